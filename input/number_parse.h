#pragma once

#include <optional>
#include <string_view>

namespace balka {

// Reads a number typed into an edit, independent of the C locale: blanks, an optional sign, digits
// with at most one decimal separator (at least one digit in all), an optional exponent ("e" or "E",
// optional sign, digits), blanks. Any other text, and a number outside the range of a double, gives nothing.
std::optional<double> ParseRegionalNumber(std::string_view text, char decimalSeparator);

}  // namespace balka
