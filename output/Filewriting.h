#pragma once
// Writing the report files safely: a file is written next to its final place under a temporary name
// (its own name with a suffix drawn from `names`) and then renamed over the old one, so that a failed
// write never leaves half a file.

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "output/Temporarynames.h"

namespace balka {

// Writes `bytes` to `path`, replacing an existing file in one step and creating a missing parent folder.
// Throws TFileError naming the path. For documents.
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
