#include "output/file_writing.h"

#include <fstream>
#include <initializer_list>
#include <string>
#include <system_error>
#include <utility>

#include "output/file_error.h"

#ifdef __linux__
#include <fcntl.h>  // AT_FDCWD
#include <stdio.h>  // renameat2, RENAME_EXCHANGE
#endif

namespace balka {

namespace {

std::filesystem::path TemporaryName(const std::filesystem::path& path, TTemporaryNames& names) {
    std::filesystem::path temporary = path;
    temporary += "." + names.Suffix() + ".tmp";
    return temporary;
}

// Puts the written temporary in the file's place. Over an existing file, Linux swaps the two names in one
// step and the old file, now under the temporary name, is removed: a rename over it would make ext4 write
// the new file out to disk at once (its guard for files replaced without fsync), which cost a selection
// table of a large catalogue more time than building it. Where there is nothing to swap with, or the
// file system cannot swap, an ordinary rename replaces the file.
void MoveIntoPlace(const std::filesystem::path& temporary, const std::filesystem::path& path,
                   std::error_code& error) {
#ifdef __linux__
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
        std::filesystem::remove(temporary, error);
        error.clear();  // the new file is in place; a leftover of the old one harms nothing
        return;
    }
#endif
    std::filesystem::rename(temporary, path, error);
}

void WriteFile(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces,
               bool removeOldFirst, TTemporaryNames& names) {
    TAtomicFileWriter file(path, names);
    for (const std::string_view bytes : pieces) {
        file.Write(bytes);
    }
    file.Commit(removeOldFirst);
}

}  // namespace

TAtomicFileWriter::TAtomicFileWriter(std::filesystem::path path, TTemporaryNames& names)
    : Path_(std::move(path)), Temporary_(TemporaryName(Path_, names)) {
    std::error_code error;
    const std::filesystem::path folder = Path_.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            std::error_code ignored;
            if (std::filesystem::is_symlink(folder, ignored) && !std::filesystem::exists(folder, ignored)) {
                throw FileWriteError(Path_, "его папка — символическая ссылка на несуществующую папку");
            }
            throw FileWriteError(Path_, "не удалось создать папку (" + error.message() + ")");
        }
    }
    if (std::filesystem::is_directory(Path_, error)) {
        throw FileWriteError(Path_, "на месте файла находится папка с тем же именем");
    }
    Out_.open(Temporary_, std::ios::binary | std::ios::trunc);
    if (!Out_) {
        throw FileWriteError(Path_, "не удалось создать файл");
    }
}

TAtomicFileWriter::~TAtomicFileWriter() {
    if (!Committed_) {
        Out_.close();
        std::error_code ignored;
        std::filesystem::remove(Temporary_, ignored);
    }
}

void TAtomicFileWriter::Write(std::string_view bytes) {
    Out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TAtomicFileWriter::Commit(bool removeOldFirst) {
    Out_.close();
    if (!Out_) {
        throw FileWriteError(Path_, "данные не записались (возможно, диск заполнен)");
    }
    std::error_code error;
    if (removeOldFirst) {
        std::filesystem::remove(Path_, error);
        std::filesystem::rename(Temporary_, Path_, error);
    } else {
        MoveIntoPlace(Temporary_, Path_, error);
    }
    if (error) {
        throw FileWriteError(Path_, "не удалось заменить прежний файл (" + error.message() + ")");
    }
    Committed_ = true;
}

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
