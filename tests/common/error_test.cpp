/*
 * Tests Error, which carries a kind, a message, a place (path, line and field) and a system error
 * code, together with the helpers built on it. FileReadError and FileWriteError build the Russian
 * messages for file failures, and FileReason gives the Russian reason for an error code.
 * DescribeError turns any exception_ptr that ends a command, including a null one, into an
 * ErrorReport holding a kind and a message.
 */
#include "common/error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

namespace balka {

namespace {

// An error is thrown and caught by value along the way: copying it must not throw.
static_assert(std::is_nothrow_copy_constructible_v<Error>);

TEST(Error, CarriesItsPlaceThroughCopies) {
    const Error error(ErrorKind::Input, "сообщение", ErrorPlace{"a.ini", 3, "spans"},
                      std::make_error_code(std::errc::io_error));
    // The copy must keep every part, the place and the code included, because errors travel by
    // value.
    const Error copy = error;
    EXPECT_STREQ(copy.what(), "сообщение");
    EXPECT_EQ(copy.Kind(), ErrorKind::Input);
    EXPECT_EQ(copy.Path(), "a.ini");
    EXPECT_EQ(copy.Line(), 3);
    EXPECT_EQ(copy.Field(), "spans");
    EXPECT_EQ(copy.Code(), std::errc::io_error);
}

// A read message is made of the action, the file's description, the path in guillemets, the reason
// in parentheses and the advice given by the caller.
TEST(Error, FileMessagesNameThePathTheReasonAndWhatToDo) {
    const Error read = FileReadError("/tmp/a.ini", std::make_error_code(std::errc::no_such_file_or_directory),
                                     "файл расчета", "Проверьте путь.");
    EXPECT_STREQ(read.what(),
                 "Не удалось прочитать файл расчета «/tmp/a.ini» (такого файла нет). Проверьте путь.");
    EXPECT_EQ(read.Kind(), ErrorKind::File);
    EXPECT_EQ(read.Path(), "/tmp/a.ini");
    EXPECT_EQ(read.Code(), std::errc::no_such_file_or_directory);

    // With no advice passed, FileWriteError appends kWriteAdvice after the reason.
    const Error written = FileWriteError("/tmp/r/f1.bmp", "не удалось создать файл");
    EXPECT_EQ(std::string(written.what()),
              "Не удалось записать «/tmp/r/f1.bmp»: не удалось создать файл. " + std::string(kWriteAdvice));
    EXPECT_EQ(written.Kind(), ErrorKind::File);
    EXPECT_EQ(written.Path(), "/tmp/r/f1.bmp");
}

TEST(Error, ReasonsTheProgramKnowsAreRussianTheRestTheSystems) {
    EXPECT_EQ(FileReason(std::make_error_code(std::errc::no_such_file_or_directory)), "такого файла нет");
    EXPECT_EQ(FileReason(std::make_error_code(std::errc::permission_denied)), "нет прав доступа");
    EXPECT_EQ(FileReason(std::make_error_code(std::errc::is_a_directory)), "это папка");
    EXPECT_EQ(FileReason(std::make_error_code(std::errc::no_space_on_device)), "на диске нет места");
    const std::error_code other = std::make_error_code(std::errc::broken_pipe);
    // A code the program has no reason of its own for falls back to the system's message.
    EXPECT_EQ(FileReason(other), other.message());
}

// The reasons a user meets with files and folders are told in Russian, each its own: a loop of links is no
// missing file.
TEST(Error, ReasonsAUserMeetsAreRussian) {
    std::vector<std::error_code> codes;
    for (const std::errc code :
         {std::errc::filename_too_long, std::errc::too_many_symbolic_link_levels,
          std::errc::cross_device_link, std::errc::device_or_resource_busy, std::errc::io_error,
          std::errc::file_too_large, std::errc::read_only_file_system, std::errc::text_file_busy}) {
        codes.push_back(std::make_error_code(code));
    }
#ifdef EDQUOT
    // EDQUOT is not in std::errc, so it is checked only where the platform defines it, built in
    // the generic category.
    codes.emplace_back(EDQUOT, std::generic_category());
#endif
    // The set starts with the missing-file reason, so no other code may be described with those
    // same words.
    std::set<std::string> reasons{FileReason(std::make_error_code(std::errc::no_such_file_or_directory))};
    for (const std::error_code& code : codes) {
        const std::string reason = FileReason(code);
        SCOPED_TRACE(code.message());
        // The program starts in the default C locale, where isalpha counts only ASCII letters; the
        // bytes of Cyrillic UTF-8 pass, while a system message in English fails.
        EXPECT_TRUE(std::none_of(reason.begin(), reason.end(), [](unsigned char c) {
            return std::isalpha(c) != 0;
        })) << reason;
        // insert returns false as its second member when the reason is already in the set, which
        // means two codes would read the same to the user.
        EXPECT_TRUE(reasons.insert(reason).second) << reason << " is told of another reason too";
    }
}

// Every exception that can end a command reaches the faces as a kind and a Russian message.
TEST(DescribeError, EveryExceptionGetsAKindAndARussianMessage) {
    struct Case {
        const char* Name;
        std::exception_ptr Error;
        ErrorKind Kind;
        std::string Message;
    };
    // The cases cover the program's own Error, a write error with advice, running out of memory,
    // the standard filesystem_error, a standard exception (its what() goes in parentheses), a
    // thrown non-exception and a null pointer.
    const Case cases[] = {
        {"usage", std::make_exception_ptr(Error(ErrorKind::Usage, "не указана команда.")), ErrorKind::Usage,
         "не указана команда."},
        {"file", std::make_exception_ptr(FileWriteError("r.html", "диск заполнен", "Освободите место.")),
         ErrorKind::File, "Не удалось записать «r.html»: диск заполнен. Освободите место."},
        {"memory", std::make_exception_ptr(std::bad_alloc()), ErrorKind::Internal,
         "Недостаточно памяти для выполнения команды. Закройте другие программы и повторите команду."},
        {"file of the standard library",
         std::make_exception_ptr(std::filesystem::filesystem_error(
             "cannot open the file", "s.ini", std::make_error_code(std::errc::no_such_file_or_directory))),
         ErrorKind::File,
         "Ошибка при работе с файлом «s.ini» (такого файла нет). Проверьте этот файл и права доступа к "
         "нему."},
        {"fault", std::make_exception_ptr(std::out_of_range("row 27")), ErrorKind::Internal,
         "Внутренняя ошибка программы (row 27). Сообщите о ней разработчикам программы, приложив файл "
         "расчета."},
        {"no exception class", std::make_exception_ptr(42), ErrorKind::Internal,
         "Внутренняя ошибка программы. Сообщите о ней разработчикам программы, приложив файл расчета."},
        {"nothing", std::exception_ptr(), ErrorKind::Internal,
         "Внутренняя ошибка программы. Сообщите о ней разработчикам программы, приложив файл расчета."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // DescribeError is given the pointer itself, so a null pointer and a thrown int reach it
        // as well.
        const ErrorReport report = DescribeError(c.Error);
        EXPECT_EQ(report.Kind, c.Kind);
        EXPECT_EQ(report.Message, c.Message);
    }
}

}  // namespace

}  // namespace balka
