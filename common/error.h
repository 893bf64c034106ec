#pragma once
// The one family of errors that end a command: a file that cannot be read or written, a design file or a
// command line that cannot be used as it stands, a fault of the program itself. Each carries a Russian
// message for the user that names the file (and line) or the field at fault and says what to do, and a
// kind from which both faces decide alone: balka-cli its exit status, the window its message box.
// A refused input value is no error but a value (Refusal of input/refusal.h).

#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace balka {

enum class ErrorKind {
    Usage,     // the command line of balka-cli fits none of its forms
    Input,     // a design file, or a text of the form, that cannot be used as it stands
    File,      // a file that cannot be read or written
    Internal,  // a fault of the program itself: a picture it lacks, a formula it cannot typeset
};

// Where an error lies; every part is optional.
struct ErrorPlace {
    std::filesystem::path File;
    int Line = 0;       // the line of File at fault, 1 for the first; 0: no line
    std::string Field;  // the key, picture or formula at fault
};

class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, const std::string& message, ErrorPlace place = {}, std::error_code code = {});

    ErrorKind Kind() const noexcept { return Kind_; }
    const std::filesystem::path& Path() const noexcept { return Place_->File; }
    int Line() const noexcept { return Place_->Line; }
    const std::string& Field() const noexcept { return Place_->Field; }
    // The system's reason for a file error; empty otherwise.
    std::error_code Code() const noexcept { return Code_; }

private:
    ErrorKind Kind_;
    std::shared_ptr<const ErrorPlace> Place_;  // shared, so that copying an error cannot throw
    std::error_code Code_;
};

// The system's reason a file could not be used, in Russian where the program knows it ("такого файла нет",
// "это папка"), else in the system's own words.
std::string FileReason(std::error_code code);

// "Не удалось прочитать <what> «<path>» (<reason>). <advice>", kind File. what names the file for the user
// ("файл расчета", "файл сортамента").
Error FileReadError(const std::filesystem::path& path, std::error_code code, std::string_view what,
                    std::string_view advice);

// The advice of a file that cannot be written when its cause gives none.
inline constexpr std::string_view kWriteAdvice =
    "Проверьте, что в это место можно писать и на диске есть свободное место.";

// "Не удалось записать «<path>»: <cause>. <advice>", kind File.
Error FileWriteError(const std::filesystem::path& path, const std::string& cause,
                     std::string_view advice = kWriteAdvice);

// What a face tells its user about the exception that ended a command: an Error as it stands, running out
// of memory, a file error of the standard library with its path, and anything else as a fault of the
// program with its own words in brackets.
struct ErrorReport {
    ErrorKind Kind = ErrorKind::Internal;
    std::string Message;
};
ErrorReport DescribeError(std::exception_ptr error);

}  // namespace balka
