/*
 * Builds the program's Error exceptions and the Russian messages the user sees about them.
 * FileReason maps the file errors users commonly meet to fixed short phrases and falls back to the
 * system's own text. FileReadError and FileWriteError wrap a path together with that reason or a
 * given cause into an Error of kind File. DescribeError takes any caught exception, including none
 * at all, and turns it into a kind and a text, keeping an Error's own message as it is and wording
 * everything else.
 */
#include "common/error.h"

#include <cerrno>
#include <new>
#include <utility>

#include "common/path_text.h"

namespace balka {

// The place sits behind a shared pointer to const, so copies of the exception made while it is
// thrown and caught share one place instead of each copying it.
Error::Error(ErrorKind kind, const std::string& message, ErrorPlace place, std::error_code code)
    : std::runtime_error(message),
      Kind_(kind),
      Place_(std::make_shared<const ErrorPlace>(std::move(place))),
      Code_(code) {}

std::string FileReason(std::error_code code) {
    struct Reason {
        std::errc Code;
        const char* Text;
    };
    // The reasons a user meets with files and folders; the rest keep the system's own words.
    static constexpr Reason kReasons[] = {
        {std::errc::no_such_file_or_directory, "такого файла нет"},
        {std::errc::permission_denied, "нет прав доступа"},
        {std::errc::operation_not_permitted, "нет прав доступа"},
        {std::errc::is_a_directory, "это папка"},
        {std::errc::not_a_directory, "в пути стоит файл вместо папки"},
        {std::errc::file_too_large, "файл слишком большой"},
        {std::errc::no_space_on_device, "на диске нет места"},
        {std::errc::read_only_file_system, "диск только для чтения"},
        {std::errc::filename_too_long, "слишком длинное имя файла или путь"},
        {std::errc::too_many_symbolic_link_levels,
         "символические ссылки в пути ведут по кругу или их слишком много"},
        {std::errc::cross_device_link, "файл нельзя перенести на другой диск переименованием"},
        {std::errc::device_or_resource_busy, "файл или папка заняты другой программой или системой"},
        {std::errc::io_error, "ошибка ввода-вывода: диск или носитель неисправен или отключен"},
        {std::errc::text_file_busy, "файл занят: это запущенная программа"},
    };
    // Comparing an error_code with a std::errc goes through category equivalence, so codes the
    // system reports in its own category still match. The first match in table order wins, and
    // both permission errors give the same phrase.
    for (const Reason& reason : kReasons) {
        if (code == reason.Code) {
            return reason.Text;
        }
    }
#ifdef EDQUOT
    // No std::errc names the exceeded disk quota.
    if (code == std::error_condition(EDQUOT, std::generic_category())) {
        return "превышена квота на диске";
    }
#endif
    // Any code not listed keeps the wording of its category's message().
    return code.message();
}

Error FileReadError(const std::filesystem::path& path, std::error_code code, std::string_view what,
                    std::string_view advice) {
    std::string message = "Не удалось прочитать " + std::string(what) + " «" + ShownPath(path) + "» (" +
                          FileReason(code) + ").";
    // The advice follows the sentence after one space, only when there is any.
    if (!advice.empty()) {
        message.append(" ").append(advice);
    }
    // The place carries only the path; its other fields stay zero and empty.
    return Error(ErrorKind::File, message, ErrorPlace{path, 0, {}}, code);
}

Error FileWriteError(const std::filesystem::path& path, const std::string& cause, std::string_view advice) {
    std::string message = "Не удалось записать «" + ShownPath(path) + "»: " + cause + ".";
    if (!advice.empty()) {
        message.append(" ").append(advice);
    }
    // No error code is passed here; the reason travels only in the cause text.
    return Error(ErrorKind::File, message, ErrorPlace{path, 0, {}});
}

ErrorReport DescribeError(std::exception_ptr error) {
    constexpr std::string_view kReportIt = " Сообщите о ней разработчикам программы, приложив файл расчета.";
    // Rethrowing an empty exception_ptr is undefined, so an empty one is reported as an internal
    // error straight away.
    if (!error) {
        return {ErrorKind::Internal, "Внутренняя ошибка программы." + std::string(kReportIt)};
    }
    try {
        std::rethrow_exception(std::move(error));
    } catch (const Error& e) {
        return {e.Kind(), e.what()};
    } catch (const std::bad_alloc&) {
        return {ErrorKind::Internal,
                "Недостаточно памяти для выполнения команды. Закройте другие программы и повторите команду."};
    } catch (const std::filesystem::filesystem_error& e) {
        return {ErrorKind::File, "Ошибка при работе с файлом «" + ShownPath(e.path1()) + "» (" +
                                     FileReason(e.code()) + "). Проверьте этот файл и права доступа к нему."};
    } catch (const std::exception& e) {
        return {ErrorKind::Internal,
                "Внутренняя ошибка программы (" + std::string(e.what()) + ")." + std::string(kReportIt)};
    } catch (...) {
        return {ErrorKind::Internal, "Внутренняя ошибка программы." + std::string(kReportIt)};
    }
}

}  // namespace balka
