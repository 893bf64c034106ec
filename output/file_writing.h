#pragma once
// Writing the report files safely: a file is written next to its final place under a temporary name
// (its own name with a suffix drawn from `names`) and then renamed over the old one, so that a failed
// write never leaves half a file. What stands in a file's place and is not a regular file is never
// replaced: a path the user named is written into when it is a device, a pipe or a symbolic link (to
// wherever it leads: /dev/stdout is one), as a shell's redirection writes; where a name the program chose
// stands for a device, a pipe or a socket, the write is refused. The pictures of a report, written into
// its staging folder that no one sees before the report is whole, go straight under their own names
// (WriteStagedFile).

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>

#include "output/made_folders.h"
#include "output/temporary_files.h"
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
// and the temporary, so that a file that cannot be written is known before anything is; it, Finish and
// Commit throw FileWriteError naming the path. A device, pipe or link that a user's path names is opened
// only on the first write (a pipe waits for its reader) and written straight into. The temporary is held
// in the run's list of temporaries (TTemporaryNames::Temporaries) while it exists, and locked against a
// later run, which removes the temporaries of the file that killed runs left (temporary_files.h).
class TAtomicFileWriter {
public:
    TAtomicFileWriter(std::filesystem::path path, TTemporaryNames& names,
                      FileNaming naming = FileNaming::Program);
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;
    ~TAtomicFileWriter();

    void Write(std::string_view bytes);
    // Ends the writing and makes sure that every byte reached the file, which does not yet take its place:
    // for a file that must be whole before something else is done, and put in place only after it.
    void Finish();
    // Finishes the file when it is not finished and puts it in its place.
    void Commit();

private:
    void OpenStream();

    std::filesystem::path Path_;
    std::filesystem::path Temporary_;  // empty when the file is written into in place (a device, a pipe)
    TRunTemporaries& Temporaries_;
    THeldTemporary Held_;
    TTemporaryFileLock Lock_;  // tells a later run that the temporary is not a killed run's
    MadeFolders Made_;
    std::ofstream Out_;
    int SystemError_ = 0;  // the system's reason of the first write that failed; 0: none known
    bool Finished_ = false;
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

// Writes `bytes` to `path` in a report's staging folder (TReportTransaction::Folder): a folder the program
// made for one report, which takes the report folder's place only once the report is whole and is
// removed when the report fails. A file half written there is never seen, so the file is written straight
// under its own name, without a temporary and a rename: these are the many pictures of a report, whose
// temporaries and renames made a check with its report a few per cent slower. An earlier file of that name
// (a picture this report wrote before, or a link) is removed first, never written through. Refuses a
// folder, a device, a pipe or a socket in the file's place, creates a missing parent folder, and removes
// a file it could not write whole. Throws FileWriteError naming the path. A missing folder is made while
// holding the run's temporaries: a staging folder that a signal's removal took is never made anew.
void WriteStagedFile(const std::filesystem::path& path, std::string_view bytes, TRunTemporaries& temporaries);

}  // namespace balka
