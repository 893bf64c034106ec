/*
 * Tells UTF-8 from Windows-1251 in a file's bytes and converts the latter to UTF-8, then counts
 * and indexes UTF-8 text by code point. DecodeUtf8OrCp1251 runs IsValidUtf8 on the bytes, after
 * any byte-order mark, and either returns them unchanged or maps every byte through the code-page
 * table and AppendUtf8. Utf8Length and Utf8Offset only look at which bytes are continuation bytes,
 * so they depend on the text already being valid.
 */
#include "common/Textencoding.h"

#include <array>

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

// Writes at most three bytes: every value passed in comes from a byte below 0x80 or from the
// char16_t table, so nothing above U+FFFF arrives. For U+00E9 the lead is 0xC0 | 3 = 0xC3 and the
// tail is 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // Allowed range of the second byte rules out overlong forms, surrogates and values above U+10FFFF.
        unsigned char secondLow = 0x80;
        unsigned char secondHigh = 0xBF;
        // The leads 0xC0 and 0xC1 fall to the failing branch, since they could only start an
        // overlong two-byte form; leads from 0xF5 up would go past U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After 0xE0 a second byte below 0xA0 would give an overlong form; after 0xED one
            // above 0x9F would give a surrogate, U+D800 to U+DFFF.
            if (lead == 0xE0) {
                secondLow = 0xA0;
            } else if (lead == 0xED) {
                secondHigh = 0x9F;
            }
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F
            // would go past U+10FFFF.
            if (lead == 0xF0) {
                secondLow = 0x90;
            } else if (lead == 0xF4) {
                secondHigh = 0x8F;
            }
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid; this check comes before any byte
        // after the lead is read.
        if (i + length > bytes.size()) {
            return false;
        }
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        if (second < secondLow || second > secondHigh) {
            return false;
        }
        // From the third byte on, any continuation byte is accepted; the narrower ranges concern
        // only the second byte, which was checked above.
        for (std::size_t k = 2; k < length; ++k) {
            if (!IsContinuation(static_cast<unsigned char>(bytes[i + k]))) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    // Each input byte becomes one to three output bytes, so this is only a starting size.
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(out, byte < 0x80 ? char32_t{byte} : char32_t{kCp1251High[byte - 0x80]});
    }
    return out;
}

std::string DecodeUtf8OrCp1251(std::string_view bytes) {
    // The mark is dropped only when what follows it is valid UTF-8.
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        const std::string_view rest = bytes.substr(kUtf8ByteOrderMark.size());
        if (IsValidUtf8(rest)) {
            return std::string(rest);
        }
        // A byte-order mark followed by invalid UTF-8 is an odd file; read all of it as Windows-1251.
        return Cp1251ToUtf8(bytes);
    }
    // Plain ASCII is valid UTF-8 and comes back byte for byte.
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    return Cp1251ToUtf8(bytes);
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Every byte that is not a continuation byte starts a character: "é" as C3 A9 counts once.
        if (!IsContinuation(static_cast<unsigned char>(c))) {
            ++count;
        }
    }
    return count;
}

std::size_t Utf8Offset(std::string_view text, std::size_t characterIndex) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            // In "aéb", characters start at bytes 0, 1 and 3, so index 2 gives 3 and index 3 gives
            // the size, 4.
            if (seen == characterIndex) {
                return i;
            }
            ++seen;
        }
    }
    return text.size();
}
