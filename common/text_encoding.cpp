#include "common/text_encoding.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "common/utf8.h"

namespace balka {

namespace {

// Code points of the bytes 0x80..0xFF of Windows-1251; 0x98 has no character there.
constexpr std::array<char16_t, 128> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// How much of a text that is not valid UTF-8 still is: its well-formed characters of two bytes or more,
// the bytes that start no character, and where the first of those stands.
struct Utf8Census {
    std::size_t Characters = 0;
    std::size_t Strays = 0;
    std::size_t FirstStray = 0;
};

Utf8Census CensusOf(std::string_view bytes) {
    Utf8Census census;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t start = pos;
        const char32_t character = ReadUtf8Character(bytes, pos);
        if (pos - start > 1) {
            ++census.Characters;
        } else if (character == 0xFFFD) {  // a real U+FFFD takes three bytes
            if (census.Strays++ == 0) {
                census.FirstStray = start;
            }
        }
    }
    return census;
}

std::size_t LineAt(std::string_view bytes, std::size_t offset) {
    return 1 + static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + offset, '\n'));
}

}  // namespace

TextDecodingError::TextDecodingError(std::size_t line)
    : std::runtime_error("Строка " + std::to_string(line) +
                         ": текст не в кодировке UTF-8, в которой записан остальной файл; файл не прочитан — "
                         "сохраните его целиком в UTF-8."),
      Line_(line) {}

TextDecodingError::TextDecodingError(const std::string& problem) : std::runtime_error(problem), Line_(0) {}

std::optional<std::string> WideTextProblem(std::string_view bytes) {
    // UTF-32's little-endian mark starts as UTF-16's does: it is told first.
    if (bytes.starts_with(std::string_view("\x00\x00\xFE\xFF", 4)) ||
        bytes.starts_with(std::string_view("\xFF\xFE\x00\x00", 4))) {
        return "текст записан в кодировке UTF-32, а программа читает UTF-8; " + std::string(kSaveAsUtf8) +
               ".";
    }
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
        bytes.find('\0') == std::string_view::npos) {
        return std::nullopt;
    }
    return "в тексте есть нулевые байты: он записан в кодировке UTF-16 без метки порядка байтов или в UTF-32 "
           "(либо это не текстовый файл), а программа читает UTF-8; " +
           std::string(kSaveAsUtf8) + ".";
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(out, byte < 0x80 ? char32_t{byte} : char32_t{kCp1251High[byte - 0x80]});
    }
    return out;
}

std::optional<std::string> DecodeUtf16File(std::string_view bytes) {
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    const bool bigEndian = bytes.starts_with("\xFE\xFF");
    if (!littleEndian && !bigEndian) {
        return std::nullopt;
    }
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(littleEndian ? first | (second << 8) : (first << 8) | second);
    }
    if (bytes.size() % 2 != 0) {
        units += u'\xFFFD';  // half a code unit at the end
    }
    return Utf16ToUtf8(units);
}

std::string DecodeTextFile(std::string bytes) {
    if (std::optional<std::string> problem = WideTextProblem(bytes)) {
        throw TextDecodingError(*problem);
    }
    if (std::optional<std::string> text = DecodeUtf16File(bytes)) {
        return std::move(*text);
    }
    return DecodeUtf8OrCp1251(std::move(bytes));
}

std::string DecodeUtf8OrCp1251(std::string bytes) {
    const bool declared = bytes.starts_with(kUtf8ByteOrderMark);
    if (IsValidUtf8(bytes)) {
        if (declared) {
            bytes.erase(0, kUtf8ByteOrderMark.size());
        }
        return bytes;
    }
    // Russian text in Windows-1251 is a stray byte for almost every letter, and makes a character of two
    // bytes only by chance ("Лё"); UTF-8 text with a line in another encoding is the other way round.
    const Utf8Census census = CensusOf(bytes);
    if (declared || census.Characters >= census.Strays) {
        throw TextDecodingError(LineAt(bytes, census.FirstStray));
    }
    return Cp1251ToUtf8(bytes);
}

}  // namespace balka
