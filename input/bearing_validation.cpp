/*
 * Turns the bearing-length text into one length per support. The text is split on spaces and tabs,
 * and each word is read as a number with the given decimal separator and kept only if it lies
 * above 0 and at most kMaxBearingLength. A single value is repeated for every support, and every
 * refusal is tagged with the Bearing field.
 */
#include "input/bearing_validation.h"

#include <string>

#include "input/number_parse.h"

namespace balka {

namespace {

constexpr double kMaxBearingLength = 1.0;  // m: a longer bearing is no longer a support

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Runs of spaces and tabs count as one separator, and leading or trailing blanks give no word, so
// "  0,1\t 0,2 " yields two words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) {
            ++i;
        }
        if (i > start) {
            words.push_back(text.substr(start, i - start));
        }
    }
    return words;
}

Refusal BearingRefusal(std::string message) {
    return Refusal{InputField::Bearing, std::move(message)};
}

}  // namespace

Outcome<std::vector<double>> ReadBearingLengths(std::string_view text, char decimalSeparator,
                                                int supportCount) {
    const std::vector<std::string_view> words = Words(text);
    std::vector<double> lengths;
    // An empty or all-blank text gives an empty list, not a refusal.
    if (words.empty()) {
        return lengths;
    }
    // With supportCount 3, one or three words pass and two are refused; when supportCount is 1 the
    // two tests coincide.
    if (words.size() != 1 && words.size() != static_cast<std::size_t>(supportCount)) {
        return BearingRefusal("Длину опирания нужно задать одним числом или по одному числу на каждую из " +
                              std::to_string(supportCount) + " опор.");
    }
    for (const std::string_view word : words) {
        const std::optional<double> value = ParseRegionalNumber(word, decimalSeparator);
        if (!value) {
            return BearingRefusal("Значение длины опирания не является числом.");
        }
        // Written as a negated comparison so that a NaN value is refused along with zero and
        // negatives.
        if (!(*value > 0.0)) {
            return BearingRefusal("Значение длины опирания должно быть больше нуля.");
        }
        if (*value > kMaxBearingLength) {
            return BearingRefusal("Значение длины опирания должно быть не больше 1 м.");
        }
        lengths.push_back(*value);
    }
    // A single value stands for every support: "0,2" with 3 supports gives {0.2, 0.2, 0.2}.
    if (lengths.size() == 1) {
        lengths.assign(static_cast<std::size_t>(supportCount), lengths.front());
    }
    return lengths;
}

}  // namespace balka
