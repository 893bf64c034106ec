#pragma once
// Reading a whole file of text into memory, never more than its caller is ready to hold: a design file,
// a catalogue, or a device that never ends (/dev/zero) all stop at a size the caller names.

#include <cstdint>
#include <filesystem>
#include <string>

namespace balka {

// The bytes of the file. Throws std::filesystem::filesystem_error naming the path when the file cannot be
// opened or read, and when it holds more than maxBytes (std::errc::file_too_large).
std::string ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace balka
