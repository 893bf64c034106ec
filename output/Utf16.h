#pragma once
// The typesetter works on UTF-16 code units, the unit its markup rules count in; the rest of the
// program holds UTF-8.

#include <string>
#include <string_view>

namespace frm {

// Malformed UTF-8 sequences become U+FFFD, one per offending byte.
std::u16string Utf8ToUtf16(std::string_view text);

// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace frm
