#include "common/error.h"

#include <new>
#include <utility>

#include "common/path_text.h"

namespace balka {

Error::Error(ErrorKind kind, const std::string& message, ErrorPlace place, std::error_code code)
    : std::runtime_error(message),
      Kind_(kind),
      Place_(std::make_shared<const ErrorPlace>(std::move(place))),
      Code_(code) {}

std::string FileReason(std::error_code code) {
    if (code == std::errc::no_such_file_or_directory) {
        return "такого файла нет";
    }
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted) {
        return "нет прав доступа";
    }
    if (code == std::errc::is_a_directory) {
        return "это папка";
    }
    if (code == std::errc::not_a_directory) {
        return "в пути стоит файл вместо папки";
    }
    if (code == std::errc::file_too_large) {
        return "файл слишком большой";
    }
    if (code == std::errc::no_space_on_device) {
        return "на диске нет места";
    }
    if (code == std::errc::read_only_file_system) {
        return "диск только для чтения";
    }
    return code.message();
}

Error FileReadError(const std::filesystem::path& path, std::error_code code, std::string_view what,
                    std::string_view advice) {
    std::string message = "Не удалось прочитать " + std::string(what) + " «" + PathToUtf8(path) + "» (" +
                          FileReason(code) + ").";
    if (!advice.empty()) {
        message.append(" ").append(advice);
    }
    return Error(ErrorKind::File, message, ErrorPlace{path, 0, {}}, code);
}

Error FileWriteError(const std::filesystem::path& path, const std::string& cause, std::string_view advice) {
    std::string message = "Не удалось записать «" + PathToUtf8(path) + "»: " + cause + ".";
    if (!advice.empty()) {
        message.append(" ").append(advice);
    }
    return Error(ErrorKind::File, message, ErrorPlace{path, 0, {}});
}

ErrorReport DescribeError(std::exception_ptr error) {
    constexpr std::string_view kReportIt = " Сообщите о ней разработчикам программы, приложив файл расчета.";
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
        return {ErrorKind::File, "Ошибка при работе с файлом «" + PathToUtf8(e.path1()) + "» (" +
                                     FileReason(e.code()) + "). Проверьте этот файл и права доступа к нему."};
    } catch (const std::exception& e) {
        return {ErrorKind::Internal,
                "Внутренняя ошибка программы (" + std::string(e.what()) + ")." + std::string(kReportIt)};
    } catch (...) {
        return {ErrorKind::Internal, "Внутренняя ошибка программы." + std::string(kReportIt)};
    }
}

}  // namespace balka
