#pragma once
// Reading a whole file of text into memory, never more than its caller is ready to hold: a design file,
// a catalogue, or a device that never ends (/dev/zero) all stop at a size the caller names.

#include <cstdint>
#include <filesystem>
#include <string>

namespace balka {

// The bytes of the file. Throws Error (common/error.h) of kind File naming the path, with the system's
// reason as its Code, when the file cannot be opened or read, and when it holds more than maxBytes
// (std::errc::file_too_large). Callers that know what the file is for say it in their own error.
std::string ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace balka
