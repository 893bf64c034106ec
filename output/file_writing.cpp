#include "output/file_writing.h"

#include <cerrno>
#include <fstream>
#include <initializer_list>
#include <string>
#include <system_error>
#include <utility>

#include "output/file_error.h"
#include "output/temporary_files.h"

#ifdef __linux__
#include <fcntl.h>   // AT_FDCWD, open
#include <stdio.h>   // renameat2, RENAME_EXCHANGE
#include <unistd.h>  // write, close
#endif

namespace balka {

namespace {

// Puts the written temporary in the file's place. Over an existing file, Linux swaps the two names in one
// step and the old file, now under the temporary name, is removed: a rename over it would make ext4 write
// the new file out to disk at once (its guard for files replaced without fsync), which cost a selection
// table of a large catalogue more time than building it. Where there is nothing to swap with, or the
// file system cannot swap, an ordinary rename replaces the file. A folder that has come to stand in the
// file's place (a report folder made since the file was begun) is never swapped away: the rename then fails.
void MoveIntoPlace(const std::filesystem::path& temporary, const std::filesystem::path& path,
                   std::error_code& error) {
#ifdef __linux__
    std::error_code absent;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, absent)) &&
        ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
        std::filesystem::remove(temporary, error);
        error.clear();  // the new file is in place; a leftover of the old one harms nothing
        return;
    }
#endif
    std::filesystem::rename(temporary, path, error);
}

void WriteFile(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces,
               TTemporaryNames& names, FileNaming naming = FileNaming::Program) {
    TAtomicFileWriter file(path, names, naming);
    for (const std::string_view bytes : pieces) {
        file.Write(bytes);
    }
    file.Commit();
}

// Whether an entry of this type is written into rather than replaced when a user's path names it: a
// device or a pipe.
bool WrittenInto(std::filesystem::file_type type) {
    return type == std::filesystem::file_type::character || type == std::filesystem::file_type::block ||
           type == std::filesystem::file_type::fifo;
}

void RefuseFolderName(const std::filesystem::path& path) {
    if (path.filename().empty()) {
        throw FileWriteError(
            path, "это имя папки, а не файла (путь оканчивается разделителем); укажите имя файла", {});
    }
}

Error FolderInThePlace(const std::filesystem::path& path) {
    return FileWriteError(path, "на месте файла находится папка с тем же именем; укажите другое имя", {});
}

Error SpecialFileInThePlace(const std::filesystem::path& path) {
    return FileWriteError(path,
                          "на месте файла находится устройство, канал или сокет, которые программа не "
                          "заменяет; уберите его или выберите другую папку",
                          {});
}

// Why written bytes did not reach their file: the system's reason where the write that failed left one
// (a full disk, a file larger than the system lets this program write).
std::string NotWritten(int systemError) {
    if (systemError == 0) {
        return "данные не записались (возможно, диск заполнен)";
    }
    return "данные не записались (" + FileReason(std::error_code(systemError, std::generic_category())) + ")";
}

// Makes the missing folders of the file's path; made keeps them for undoing.
void MakeParentFolder(const std::filesystem::path& path, MadeFolders& made) {
    namespace fs = std::filesystem;
    const fs::path folder = path.parent_path();
    std::error_code error;
    if (!folder.empty() && !made.Make(folder, error)) {
        std::error_code ignored;
        if (fs::is_symlink(folder, ignored) && !fs::exists(folder, ignored)) {
            throw FileWriteError(path, "его папка — символическая ссылка на несуществующую папку");
        }
        throw FileWriteError(path, "не удалось создать папку (" + FileReason(error) + ")");
    }
}

}  // namespace

TAtomicFileWriter::TAtomicFileWriter(std::filesystem::path path, TTemporaryNames& names, FileNaming naming)
    : Path_(std::move(path)), Temporaries_(names.Temporaries()) {
    namespace fs = std::filesystem;
    RefuseFolderName(Path_);
    std::error_code error;
    const fs::file_status own = fs::symlink_status(Path_, error);
    // What the name stands for, through its links (/dev/stdout is one).
    const fs::file_status named = fs::is_symlink(own) ? fs::status(Path_, error) : own;
    if (fs::is_directory(named)) {
        throw FolderInThePlace(Path_);
    }
    if (naming == FileNaming::User) {
        if (named.type() == fs::file_type::socket) {
            throw FileWriteError(Path_, "это сокет, в него нельзя записать файл; укажите другое имя", {});
        }
        if (fs::is_symlink(own) || WrittenInto(named.type())) {
            return;  // written where it leads, opened on the first write (a pipe waits for its reader)
        }
    } else if (fs::exists(own) && !fs::is_regular_file(own) && !fs::is_symlink(own)) {
        throw SpecialFileInThePlace(Path_);
    }
    // Nothing is made once a signal's removal of the run's temporaries has run: a staging folder it took is
    // never made anew.
    const auto hold = Temporaries_.Hold();
    MakeParentFolder(Path_, Made_);
    RemoveStaleTemporaries(Path_);
    Temporary_ = TemporaryFileName(Path_, names);
    MakeHeldTemporary(Held_, Temporaries_, Temporary_, [this] {
        OpenStream();
        return true;
    });
    Lock_ = TTemporaryFileLock(Temporary_, Path_);
}

TAtomicFileWriter::~TAtomicFileWriter() {
    if (!Committed_) {
        Out_.close();
        if (!Temporary_.empty()) {
            std::error_code ignored;
            std::filesystem::remove(Temporary_, ignored);
        }
        Held_.Release();
        Made_.Undo();
    }
}

void TAtomicFileWriter::OpenStream() {
    Out_.open(Temporary_.empty() ? Path_ : Temporary_, std::ios::binary | std::ios::trunc);
    if (!Out_) {
        throw FileWriteError(Path_, "не удалось создать файл");
    }
}

void TAtomicFileWriter::Write(std::string_view bytes) {
    if (!Out_.is_open()) {
        OpenStream();
    }
    errno = 0;
    Out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!Out_ && SystemError_ == 0) {
        SystemError_ = errno;
    }
}

void TAtomicFileWriter::Finish() {
    if (Finished_) {
        return;
    }
    if (!Out_.is_open()) {
        OpenStream();
    }
    errno = 0;
    Out_.close();
    if (!Out_) {
        throw FileWriteError(Path_, NotWritten(SystemError_ != 0 ? SystemError_ : errno));
    }
    Finished_ = true;
}

void TAtomicFileWriter::Commit() {
    Finish();
    if (Temporary_.empty()) {
        Committed_ = true;
        return;
    }
    std::error_code error;
    {
        const auto hold = Temporaries_.Hold();  // in its place whole, or not at all, whatever ends the run
        MoveIntoPlace(Temporary_, Path_, error);
        if (!error) {
            Held_.Release();
        }
    }
    if (error) {
        throw FileWriteError(Path_, "не удалось заменить прежний файл (" + FileReason(error) + ")");
    }
    Committed_ = true;
    Made_.Keep();
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, TTemporaryNames& names) {
    WriteFile(path, {bytes}, names);
}

void WritePiecesAtomically(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces,
                           TTemporaryNames& names) {
    WriteFile(path, pieces, names);
}

void WriteUserFile(const std::filesystem::path& path, std::string_view bytes, TTemporaryNames& names) {
    WriteFile(path, {bytes}, names, FileNaming::User);
}

#ifdef __linux__
namespace {

// Writes bytes whole into the file just created at path and closes it; a failure removes the file and
// throws, naming the system's reason.
void WriteCreatedFile(int file, const std::filesystem::path& path, std::string_view bytes) {
    int failure = 0;
    for (std::size_t done = 0; done < bytes.size() && failure == 0;) {
        const ssize_t written = ::write(file, bytes.data() + done, bytes.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
        } else if (written == 0) {
            failure = EIO;
        } else if (errno != EINTR) {
            failure = errno;
        }
    }
    if (::close(file) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure != 0) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        throw FileWriteError(path, NotWritten(failure));
    }
}

}  // namespace
#endif

void WriteStagedFile(const std::filesystem::path& path, std::string_view bytes,
                     TRunTemporaries& temporaries) {
    namespace fs = std::filesystem;
    RefuseFolderName(path);
#ifdef __linux__
    // Where nothing stands at the name yet, as for every picture of a new report, the file is made in one
    // step that follows no link and replaces nothing; whatever stands there takes the way below.
    const int created = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (created >= 0) {
        WriteCreatedFile(created, path, bytes);
        return;
    }
#endif
    std::error_code error;
    const fs::file_status own = fs::symlink_status(path, error);
    if (fs::is_directory(own)) {
        throw FolderInThePlace(path);
    }
    if (fs::is_symlink(own) || fs::is_regular_file(own)) {
        // A link is replaced, never written through. An old file goes first: ext4 writes a file truncated
        // and written anew out to disk at once, which made rewriting pictures nearly three times slower.
        fs::remove(path, error);
    } else if (fs::exists(own)) {
        throw SpecialFileInThePlace(path);
    }
    MadeFolders made;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        // A missing folder: only where the file is written outside a report (a test, a benchmark), or where a
        // signal's removal has taken the staging folder, which then waits here for the run's end.
        const auto hold = temporaries.Hold();
        MakeParentFolder(path, made);
        out.open(path, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw FileWriteError(path, "не удалось создать файл");
        }
    }
    errno = 0;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const int writeError = out ? 0 : errno;
    out.close();
    if (!out) {
        const int systemError = writeError != 0 ? writeError : errno;
        fs::remove(path, error);
        throw FileWriteError(path, NotWritten(systemError));
    }
    made.Keep();
}

}  // namespace balka
