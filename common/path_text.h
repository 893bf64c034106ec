#pragma once
// A path as text for messages: UTF-8, the encoding of every string inside the program.
// path::string() is in the platform's narrow encoding, which is UTF-8 on Linux but the ANSI code page
// on Windows with MSVC, where a Russian folder name would come out as question marks.

#include <filesystem>
#include <string>

#include "common/message_text.h"

namespace balka {

inline std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A path as a message or a line of balka-cli shows it: PathToUtf8, whole, with what a terminal would obey
// shown as values are (QuotedText): control characters and bytes that are not UTF-8 as \xNN, and the
// bidirectional controls it leaves open dropped. A path that holds none of them comes out as it is.
inline std::string ShownPath(const std::filesystem::path& path) {
    return QuotedText(PathToUtf8(path), std::string::npos);
}

}  // namespace balka
