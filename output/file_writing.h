#pragma once
// Writing the report files safely: a file is written next to its final place under a temporary name
// (its own name with a suffix drawn from `names`) and then renamed over the old one, so that a failed
// write never leaves half a file.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>

#include "output/temporary_names.h"

namespace balka {

// A file written in pieces under a temporary name beside its place, which it takes on Commit: for a
// document too large to be held whole first. A writer destroyed without Commit removes its temporary and
// leaves the old file as it was. The constructor creates a missing parent folder; it and Commit throw
// FileWriteError naming the path.
class TAtomicFileWriter {
public:
    TAtomicFileWriter(std::filesystem::path path, TTemporaryNames& names);
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;
    ~TAtomicFileWriter();

    void Write(std::string_view bytes);
    // removeOldFirst: remove an existing file just before the new one takes its name (see
    // WriteFileReplacing) instead of replacing it in one step.
    void Commit(bool removeOldFirst = false);

private:
    std::filesystem::path Path_;
    std::filesystem::path Temporary_;
    std::ofstream Out_;
    bool Committed_ = false;
};

// Writes `bytes` to `path`, replacing an existing file in one step and creating a missing parent folder.
// Throws FileWriteError naming the path. For documents.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, TTemporaryNames& names);
// The same for bytes in pieces, written one after another without joining them first.
void WritePiecesAtomically(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces,
                           TTemporaryNames& names);

// The same, except that an existing file is removed just before the new one takes its name, so the
// name is briefly absent but never holds half a file. For the many formula pictures of a report: on
// ext4 a rename over an existing file forces the new data to disk at once, which made writing a
// report's pictures take twice as long.
void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes, TTemporaryNames& names);

}  // namespace balka
