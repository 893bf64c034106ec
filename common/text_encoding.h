#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace balka {

// Conversions between the text encodings the program meets in its files. Strings inside the
// program are UTF-8; older catalogue files are Windows-1251.

// Windows-1251 bytes to UTF-8. The one byte without a character in that code page (0x98) becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);

// Bytes that are neither UTF-8 nor plausibly Windows-1251: UTF-8 text with a stretch in another encoding
// (a line typed elsewhere and pasted in), or a file that declares UTF-8 by its byte-order mark and breaks
// it. Read as Windows-1251, such a file would give the wrong text everywhere without a word.
class TextDecodingError : public std::runtime_error {
public:
    explicit TextDecodingError(std::size_t line);
    // Text in an encoding the program does not read at all (WideTextProblem), with the problem's words.
    explicit TextDecodingError(const std::string& problem);
    // The line, from 1, of the first byte that is not UTF-8; 0 for a whole file in another encoding.
    std::size_t Line() const { return Line_; }

private:
    std::size_t Line_;
};

// Text of a file that may be UTF-8 (with or without byte-order mark) or Windows-1251: UTF-8 when the
// bytes are valid UTF-8; Windows-1251 when they are not and the bytes that are not UTF-8 outnumber the
// well-formed characters of two bytes or more, as in any Russian text in that code page. Throws
// TextDecodingError otherwise (mostly UTF-8, or a byte-order mark before bytes that are not UTF-8). The
// result is UTF-8 without byte-order mark.
std::string DecodeUtf8OrCp1251(std::string bytes);

// What the program asks of a file in an encoding it does not read: the end of the message that refuses it.
inline constexpr std::string_view kSaveAsUtf8 = "сохраните файл в кодировке UTF-8";

// Why the bytes are no text the program reads, though they may be valid UTF-8: UTF-32, or UTF-16 without its
// byte-order mark, which put NUL bytes in every Latin letter (no text of the program's files holds one); ends
// with kSaveAsUtf8. Nothing for any other bytes, UTF-16 with its byte-order mark among them.
std::optional<std::string> WideTextProblem(std::string_view bytes);

// Text of a file that starts with the byte-order mark of UTF-16 (little or big endian), as UTF-8 without
// byte-order mark; malformed UTF-16 becomes U+FFFD. Nothing for any other bytes.
std::optional<std::string> DecodeUtf16File(std::string_view bytes);

// Text of a file in any of the encodings a catalogue file comes in: UTF-16 (little or big
// endian) when it starts with its byte-order mark, otherwise as DecodeUtf8OrCp1251 (which may throw
// TextDecodingError); throws TextDecodingError for text in UTF-32 or in UTF-16 without its mark. The result
// is UTF-8 without byte-order mark; malformed UTF-16 becomes U+FFFD. The bytes are taken over: UTF-8, by far
// the most common, is returned without a copy.
std::string DecodeTextFile(std::string bytes);

}  // namespace balka
