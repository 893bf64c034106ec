#include "common/float_chars.h"

#include <algorithm>
#include <cmath>
#include <system_error>

// Header-only: this file compiles the parts of fmt that it uses.
#define FMT_HEADER_ONLY
#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace balka {

namespace {

std::to_chars_result Formatted(char* first, char* last, fmt::string_view format, double value,
                               int precision) {
    const auto capacity = static_cast<std::size_t>(last - first);
    const fmt::format_to_n_result<char*> result =
        fmt::format_to_n(first, capacity, fmt::runtime(format), value, precision);
    if (result.size > capacity) {
        return {last, std::errc::value_too_large};
    }
    return {result.out, std::errc{}};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::to_chars_result ScientificChars(char* first, char* last, double value, int precision) {
    return Formatted(first, last, "{:.{}e}", value, precision);
}

std::to_chars_result GeneralChars(char* first, char* last, double value, int precision) {
    return Formatted(first, last, "{:.{}g}", value, precision);
}

std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
    double parsed = 0.0;
    const fast_float::from_chars_result result = fast_float::from_chars(first, last, parsed);
    if (result.ec != std::errc{}) {
        return {result.ptr, result.ec};
    }
    // The library gives a number out of range as infinity or zero; a text of digits is then out of range
    // ("inf" and "0.000" are not).
    const char* number = first != last && *first == '-' ? first + 1 : first;
    const bool digits = number != result.ptr && (IsDigit(*number) || *number == '.');
    const char* const exponent =
        std::find_if(number, result.ptr, [](char c) { return c == 'e' || c == 'E'; });
    const bool nonZeroDigit = std::any_of(number, exponent, [](char c) { return c >= '1' && c <= '9'; });
    if (digits && (std::isinf(parsed) || (parsed == 0.0 && nonZeroDigit))) {
        return {result.ptr, std::errc::result_out_of_range};
    }
    value = parsed;
    return {result.ptr, std::errc{}};
}

}  // namespace balka
