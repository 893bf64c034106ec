#pragma once
// UTF-8, the encoding of every string inside the program, and its conversions to and from UTF-16, the
// code units the formula typesetter and the widgets count in.

#include <cstddef>
#include <string>
#include <string_view>

namespace balka {

// True when the bytes form well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Number of characters (code points) of a valid UTF-8 text.
std::size_t Utf8Length(std::string_view text);

// Byte offset of the character with the given index in a valid UTF-8 text; the text's size when the
// index is at or beyond its end.
std::size_t Utf8Offset(std::string_view text, std::size_t characterIndex);

// The character at `pos` of a UTF-8 text, moving `pos` past it. A byte that does not start a
// well-formed character reads as U+FFFD and moves `pos` by one.
char32_t ReadUtf8Character(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point (at most U+10FFFF, not a surrogate).
void AppendUtf8(std::string& out, char32_t codePoint);

// Malformed UTF-8 sequences become U+FFFD, one per offending byte.
std::u16string Utf8ToUtf16(std::string_view text);

// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace balka
