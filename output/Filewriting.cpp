/*
 * Writes each file under a temporary name in the same folder and then renames it onto the target,
 * so every failure surfaces as a TFileError naming the final path. The three public writers differ
 * only in whether the bytes come in pieces and whether the old file is removed before the rename.
 */
#include "output/Filewriting.h"

#include <fstream>
#include <initializer_list>
#include <string>
#include <system_error>

#include "output/Fileerror.h"

namespace balka {

namespace {

std::filesystem::path TemporaryName(const std::filesystem::path& path, TTemporaryNames& names) {
    std::filesystem::path temporary = path;
    // E.g. report.html with suffix s becomes report.html.s.tmp in the same folder as the target.
    temporary += "." + names.Suffix() + ".tmp";
    return temporary;
}

void WriteFile(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces,
               bool removeOldFirst, TTemporaryNames& names) {
    std::error_code error;
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            std::error_code ignored;
            // A dangling symlink makes create_directories fail, and this case gets its own
            // message.
            if (std::filesystem::is_symlink(folder, ignored) && !std::filesystem::exists(folder, ignored)) {
                throw TFileError(path, "его папка — символическая ссылка на несуществующую папку");
            }
            throw TFileError(path, "не удалось создать папку (" + error.message() + ")");
        }
    }
    if (std::filesystem::is_directory(path, error)) {
        throw TFileError(path, "на месте файла находится папка с тем же именем");
    }
    const std::filesystem::path temporary = TemporaryName(path, names);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw TFileError(path, "не удалось создать файл");
        }
        for (const std::string_view bytes : pieces) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        // close flushes the stream, so a write error such as a full disk shows up here; the
        // temporary is then removed so that no .tmp file is left behind.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            throw TFileError(path, "данные не записались (возможно, диск заполнен)");
        }
    }
    if (removeOldFirst) {
        std::filesystem::remove(path, error);
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // cause is copied before the remove call, because that call reuses error and would
        // overwrite the message.
        const std::string cause = error.message();
        std::filesystem::remove(temporary, error);
        throw TFileError(path, "не удалось заменить прежний файл (" + cause + ")");
    }
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, TTemporaryNames& names) {
    WriteFile(path, {bytes}, false, names);
}

void WritePiecesAtomically(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces,
                           TTemporaryNames& names) {
    WriteFile(path, pieces, false, names);
}

void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes, TTemporaryNames& names) {
    WriteFile(path, {bytes}, true, names);
}

}  // namespace balka
