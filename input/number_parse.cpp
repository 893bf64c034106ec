/*
 * Converts numbers typed in a regional format into a double. ParseRegionalNumber trims the blanks
 * and checks the text character by character. At the same time it builds a canonical copy with '.'
 * as the separator and with any '+' signs dropped. Only a copy that has been fully checked is
 * passed to DoubleFromChars. WithDecimalSeparator just rewrites the separators in a number text.
 */
#include "input/number_parse.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "common/float_chars.h"

namespace balka {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves pos past a run of digits, copying them into out; returns how many there were.
std::size_t TakeDigits(std::string_view text, std::size_t& pos, std::string& out) {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) {
        out += text[pos++];
    }
    return pos - start;
}

}  // namespace

std::optional<double> ParseRegionalNumber(std::string_view text, char decimalSeparator) {
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return std::nullopt;
    }
    // Cannot be npos here, because begin already found a character that is not a blank.
    const std::size_t end = text.find_last_not_of(' ') + 1;
    const std::string_view number = text.substr(begin, end - begin);

    // Rebuilt in the form DoubleFromChars reads: '.' as separator, no leading '+'.
    std::string canonical;
    std::size_t pos = 0;
    // The trimmed number holds at least one character, so indexing position 0 is in range.
    if (number[pos] == '+' || number[pos] == '-') {
        if (number[pos] == '-') {
            canonical += '-';
        }
        ++pos;
    }
    std::size_t digits = TakeDigits(number, pos, canonical);
    // Only one separator is taken. For "1,5,0" with ',' the second comma is left over, and the
    // check on pos rejects the text.
    if (pos < number.size() && number[pos] == decimalSeparator) {
        canonical += '.';
        ++pos;
        digits += TakeDigits(number, pos, canonical);
    }
    // Digits on both sides of the separator count together. ",5" is read as ".5", while "-," has
    // no digits and gives nothing.
    if (digits == 0) {
        return std::nullopt;
    }
    if (pos < number.size() && (number[pos] == 'e' || number[pos] == 'E')) {
        canonical += 'e';
        ++pos;
        if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) {
            canonical += number[pos++];
        }
        // An exponent with no digits after it, as in "1e" or "1e+", gives nothing.
        if (TakeDigits(number, pos, canonical) == 0) {
            return std::nullopt;
        }
    }
    if (pos != number.size()) {
        return std::nullopt;
    }

    // Out of the range of a double (overflow or underflow) counts as not a number.
    double value = 0.0;
    const auto [last, error] = DoubleFromChars(canonical.data(), canonical.data() + canonical.size(), value);
    if (error != std::errc{} || last != canonical.data() + canonical.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string WithDecimalSeparator(std::string_view text, char decimalSeparator) {
    std::string converted(text);
    for (char& c : converted) {
        // Every full stop and every comma becomes the separator, so "1,000.5" turns into two
        // separators.
        if (c == '.' || c == ',') {
            c = decimalSeparator;
        }
    }
    return converted;
}

}  // namespace balka
