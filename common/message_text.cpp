/*
 * Builds a quotable copy of text by reading it one UTF-8 character at a time. Control characters
 * and malformed sequences are escaped, the copy is cut after maxCharacters with "…" appended, and
 * the result is passed through BidiContained.
 */
#include "common/message_text.h"

#include <cstdio>
#include <utility>

#include "common/bidi_text.h"
#include "common/utf8.h"

namespace balka {

std::string QuotedText(std::string_view text, std::size_t maxCharacters) {
    std::string shown;
    std::size_t characters = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (characters == maxCharacters) {
            return BidiContained(std::move(shown)) + "…";
        }
        const std::size_t start = pos;
        const char32_t character = ReadUtf8Character(text, pos);
        // A decoded U+FFFD that does not come from its own bytes EF BF BD marks a malformed
        // sequence; a real U+FFFD in the text is kept.
        const bool malformed = character == 0xFFFD && !text.substr(start).starts_with("\xEF\xBF\xBD");
        if (character < 0x20 || character == 0x7F || malformed) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[start]));
            shown += escaped;
        } else {
            shown.append(text.substr(start, pos - start));
        }
        ++characters;
    }
    return BidiContained(std::move(shown));
}

}  // namespace balka
