#include "window/error_text.h"

#include <filesystem>
#include <new>

#include "output/file_error.h"
#include "window/qt_text.h"

namespace balka {

QString ErrorText(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        return QStringLiteral("Недостаточно памяти для выполнения команды.");
    }
    // The program's own file and resource errors speak Russian already.
    if (dynamic_cast<const TFileError*>(&error) != nullptr ||
        dynamic_cast<const TResourceError*>(&error) != nullptr) {
        return QString::fromUtf8(error.what());
    }
    if (const auto* file = dynamic_cast<const std::filesystem::filesystem_error*>(&error)) {
        return QStringLiteral("Ошибка при работе с файлом «%1»: %2.")
            .arg(FromPath(file->path1()), QString::fromStdString(file->code().message()));
    }
    return QStringLiteral("Внутренняя ошибка программы: %1").arg(QString::fromUtf8(error.what()));
}

QString UnknownErrorText() {
    return QStringLiteral("Внутренняя ошибка программы.");
}

}  // namespace balka
