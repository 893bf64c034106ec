#pragma once
// Reading a whole file of text into memory, never more than its caller is ready to hold: a design file or a
// catalogue stops at a size the caller names. Only a file is read: a pipe, a socket or a device (a FIFO whose
// writer never comes, /dev/zero that never ends) is refused before the read, which could wait for ever.

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace balka {

// The bytes of the file. Throws Error (common/error.h) of kind File naming the path, with the system's
// reason as its Code, when the file cannot be opened or read, when it holds more than maxBytes
// (std::errc::file_too_large), and when the path names no file (NotAFileCode). Callers that know what the
// file is for say it in their own error.
std::string ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes);

// The reason a path of this type names nothing to read as a file: a pipe, a socket or a device. Its message
// (FileReason) says which, in Russian.
std::error_code NotAFileCode(std::filesystem::file_type type);

}  // namespace balka
