#pragma once
// Writing the report files safely: a file is written next to its final place under a temporary name
// (its own name with a suffix drawn from `names`) and then renamed over the old one, so that a failed
// write never leaves half a file. What stands in a file's place and is not a regular file is never
// replaced: a path the user named is written into when it is a device, a pipe or a symbolic link (to
// wherever it leads: /dev/stdout is one), as a shell's redirection writes; where a name the program chose
// stands for a device, a pipe or a socket, the write is refused.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>

#include "output/made_folders.h"
#include "output/temporary_names.h"

namespace balka {

// Who named the file a writer writes.
enum class FileNaming {
    Program,  // a name the program chose, in a folder: replaced in one step; a device, pipe or socket there
              // is refused
    User,     // a path the user named: a device, pipe or link there is written into, a socket refused
};

// A file written in pieces under a temporary name beside its place, which it takes on Commit: for a
// document too large to be held whole first. A writer destroyed without Commit removes its temporary and
// the folders it made, and leaves the old file as it was. The constructor creates a missing parent folder
// and the temporary, so that a file that cannot be written is known before anything is; it and Commit
// throw FileWriteError naming the path. A device, pipe or link that a user's path names is opened only on the
// first write (a pipe waits for its reader) and written straight into.
class TAtomicFileWriter {
public:
    TAtomicFileWriter(std::filesystem::path path, TTemporaryNames& names,
                      FileNaming naming = FileNaming::Program);
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;
    ~TAtomicFileWriter();

    void Write(std::string_view bytes);
    // removeOldFirst: remove an existing file just before the new one takes its name (see
    // WriteFileReplacing) instead of replacing it in one step.
    void Commit(bool removeOldFirst = false);

private:
    void OpenStream();

    std::filesystem::path Path_;
    std::filesystem::path Temporary_;  // empty when the file is written into in place (a device, a pipe)
    MadeFolders Made_;
    std::ofstream Out_;
    bool Committed_ = false;
};

// Writes `bytes` to `path`, replacing an existing file in one step and creating a missing parent folder.
// Throws FileWriteError naming the path. For documents.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, TTemporaryNames& names);
// The same for a path the user named (FileNaming::User): a device, pipe or link there is written into.
void WriteUserFile(const std::filesystem::path& path, std::string_view bytes, TTemporaryNames& names);
// The same for bytes in pieces, written one after another without joining them first.
void WritePiecesAtomically(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces,
                           TTemporaryNames& names);

// The same, except that an existing file is removed just before the new one takes its name, so the
// name is briefly absent but never holds half a file. For the many formula pictures of a report: on
// ext4 a rename over an existing file forces the new data to disk at once, which made writing a
// report's pictures take twice as long.
void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes, TTemporaryNames& names);

}  // namespace balka
