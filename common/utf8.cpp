/*
 * Strict UTF-8 decoding and encoding. DecodeAt is the one decoder of multi-byte sequences,
 * refusing overlong forms, surrogates, values above U+10FFFF and absent or wrong continuation
 * bytes. ReadUtf8Character turns each refusal into U+FFFD and a one-byte step, which Utf8ToUtf16
 * inherits, and IsValidUtf8 handles the common short forms inline before calling it. Utf8Length
 * and Utf8Offset only tell lead bytes from continuation bytes, so they rely on valid text.
 */
#include "common/utf8.h"

namespace balka {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

// One character decoded from the bytes at `at`; Length 0 when they are not well-formed UTF-8.
struct DecodedCharacter {
    char32_t Code = 0;
    std::size_t Length = 0;
};

DecodedCharacter DecodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        return {lead, 1};
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        // minimum is the least code point that needs this many bytes: C0 80 decodes to 0, below
        // 0x80, so that overlong form is refused by the range check.
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot start a character.
        return {};
    }
    // A sequence cut short by the end of the text is malformed, and nothing past the end is read.
    if (at + length > text.size()) {
        return {};
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!IsContinuation(byte)) {
            return {};
        }
        // Six bits per continuation byte: E2 82 AC gives 0x2, then 0x82, then 0x20AC; leads F5 to
        // F7 always land above 0x10FFFF.
        code = (code << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not characters.
    if (code < minimum || code > 0x10FFFF || IsSurrogate(code)) {
        return {};
    }
    return {code, length};
}

}  // namespace

char32_t ReadUtf8Character(std::string_view text, std::size_t& pos) {
    const DecodedCharacter character = DecodeAt(text, pos);
    if (character.Length == 0) {
        // Stepping one byte, not the claimed length, lets the next byte be tried as a lead, so
        // each bad byte gives its own U+FFFD.
        ++pos;
        return kReplacement;
    }
    pos += character.Length;
    return character.Code;
}

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        // Most of a catalogue is ASCII and two-byte Cyrillic: neither needs the full decoding.
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // C2 to DF followed by a continuation byte is always a valid character from U+0080 to
        // U+07FF; C0 and C1 only make overlong forms, so they go through DecodeAt with the longer
        // leads.
        if (lead >= 0xC2 && lead <= 0xDF && i + 1 < bytes.size() &&
            (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80) {
            i += 2;
            continue;
        }
        const DecodedCharacter character = DecodeAt(bytes, i);
        if (character.Length == 0) {
            return false;
        }
        i += character.Length;
    }
    return true;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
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
            if (seen == characterIndex) {
                return i;
            }
            ++seen;
        }
    }
    return text.size();
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // Two bytes for U+0080 to U+07FF: U+0416 gives D0 96.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t code = ReadUtf8Character(text, i);
        if (code >= 0x10000) {
            // Code points above U+FFFF become a surrogate pair: U+1F600 gives offset 0xF600, then
            // D83D and DE00.
            const char32_t offset = code - 0x10000;
            result += static_cast<char16_t>(0xD800 + (offset >> 10));
            result += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        } else {
            result += static_cast<char16_t>(code);
        }
    }
    return result;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // A high surrogate combines only with a low one right after it, which is then skipped; a
        // half without its partner becomes U+FFFD.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsSurrogate(code)) {
            code = kReplacement;
        }
        AppendUtf8(result, code);
    }
    return result;
}

}  // namespace balka
