#pragma once
// Writing the report files safely: a file is written next to its final place under a temporary name
// and then renamed over the old one, so that a failed write never leaves half a file.

#include <filesystem>
#include <string_view>

// Writes `bytes` to `path`, replacing an existing file and creating a missing parent folder.
// Throws TFileError naming the path.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
