#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace balka {

// Reads a number typed into an edit, independent of the C locale: blanks, an optional sign, digits
// with at most one decimal separator (at least one digit in all), an optional exponent ("e" or "E",
// optional sign, digits), blanks. Any other text, and a number outside the range of a double, gives nothing.
std::optional<double> ParseRegionalNumber(std::string_view text, char decimalSeparator);

// A number text of a design file, which travels between locales, with the given decimal separator: every
// full stop and comma becomes decimalSeparator (the file has no thousands separators). Reading a file
// gives the texts the separator of the edits; writing one gives them ".".
std::string WithDecimalSeparator(std::string_view text, char decimalSeparator);

}  // namespace balka
