#pragma once
// A double to text and back with the same digits on every platform and in every locale ('.' is the
// separator): what std::to_chars and std::from_chars do for a double, which the standard library of the web
// build lacks. Both are exact: the text is the value correctly rounded, and the value the text correctly
// rounded.

#include <charconv>

namespace balka {

// The value in scientific form with `precision` digits after the point ("1.2345000000000000e+02"), as
// std::to_chars(first, last, value, std::chars_format::scientific, precision) writes it;
// errc::value_too_large and the end of the buffer when the text does not fit.
std::to_chars_result ScientificChars(char* first, char* last, double value, int precision);

// The value with up to `precision` significant digits, trailing zeros dropped, in fixed or scientific form
// as the exponent decides ("1.05", "200", "1e-05"), as std::to_chars(first, last, value,
// std::chars_format::general, precision) and printf's "%.*g" write it.
std::to_chars_result GeneralChars(char* first, char* last, double value, int precision);

// Reads the number that starts at first as std::from_chars(first, last, value) does: an optional '-', digits
// with an optional '.', an optional exponent (or "inf", "nan"); ptr past it. errc::invalid_argument when no
// number starts there; errc::result_out_of_range when it is too large for a double or a non-zero number too
// small to be anything but 0. value changes only on success.
std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value);

}  // namespace balka
