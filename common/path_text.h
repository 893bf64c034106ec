#pragma once
// A path as text for messages: UTF-8, the encoding of every string inside the program.
// path::string() is in the platform's narrow encoding, which is UTF-8 on Linux but the ANSI code page
// on Windows with MSVC, where a Russian folder name would come out as question marks.

#include <filesystem>
#include <string>

namespace balka {

inline std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace balka
