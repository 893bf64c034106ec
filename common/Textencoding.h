#pragma once

#include <string>
#include <string_view>

// Conversions between the text encodings the program meets in its files. Strings inside the
// program are UTF-8; older catalogue files are Windows-1251.

// True when the bytes form well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Windows-1251 bytes to UTF-8. The one byte without a character in that code page (0x98) becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);

// Text of a file that may be UTF-8 (with or without byte-order mark) or Windows-1251: UTF-8 when the
// bytes are valid UTF-8, otherwise read as Windows-1251. The result is UTF-8 without byte-order mark.
std::string DecodeUtf8OrCp1251(std::string_view bytes);

// Number of characters (code points) of a valid UTF-8 text.
std::size_t Utf8Length(std::string_view text);

// Byte offset of the character with the given index in a valid UTF-8 text; the text's size when the
// index is at or beyond its end.
std::size_t Utf8Offset(std::string_view text, std::size_t characterIndex);
