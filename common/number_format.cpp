#include "common/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "common/float_chars.h"

namespace balka {

namespace {

// The decimal digits of a positive finite value rounded to `digits` significant digits, half away from
// zero, and the decimal exponent of the first digit (value = 0.d1d2... * 10^(exponent + 1)). The digits
// are kept in place, not in a string: the selection table formats a number for each of its thousands of
// rows.
struct TDecimal {
    std::array<char, 17> Digits{};
    int Count = 0;
    int Exponent = 0;
};

// Powers of ten that a double holds exactly.
constexpr std::array<double, 16> kExactPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// RoundToSignificant without writing out 17 digits, for the values a report is made of: a few digits of
// a value between 1e-15 and 1e15. The value is scaled by one exact power of ten, so that the digits
// kept are its integer part; the error of that one rounding and the 17-digit text's own rounding are
// below 1e-9 of a unit there. Nothing when the fraction lies within a safe margin of one half (where the
// two ways could round apart, exact halves among them), or when the rounding carries into a new digit
// or the exponent was misjudged: the full way then decides.
std::optional<TDecimal> RoundToFewSignificant(double m, int digits) {
    if (digits < 1 || digits > 6 || !(m >= 1e-15 && m < 1e15)) {
        return std::nullopt;
    }
    int exponent = 0;  // of the first digit: 10^exponent <= m, roughly below 1
    if (m >= 1) {
        while (exponent < 15 && m >= kExactPowersOfTen[static_cast<std::size_t>(exponent) + 1]) {
            ++exponent;
        }
    } else {
        while (exponent > -15 && m * kExactPowersOfTen[static_cast<std::size_t>(-exponent)] < 1) {
            --exponent;
        }
    }
    const int shift = digits - 1 - exponent;
    if (std::abs(shift) > 15) {
        return std::nullopt;
    }
    const double scaled = shift >= 0 ? m * kExactPowersOfTen[static_cast<std::size_t>(shift)]
                                     : m / kExactPowersOfTen[static_cast<std::size_t>(-shift)];
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-6) {
        return std::nullopt;
    }
    const auto rounded = static_cast<std::int64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    const auto lowest = static_cast<std::int64_t>(kExactPowersOfTen[static_cast<std::size_t>(digits) - 1]);
    if (rounded < lowest || rounded >= lowest * 10) {
        return std::nullopt;
    }
    TDecimal result;
    result.Count = digits;
    result.Exponent = exponent;
    std::int64_t rest = rounded;
    for (int i = digits - 1; i >= 0; --i) {
        result.Digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    return result;
}

TDecimal RoundToSignificant(double m, int digits) {
    if (const std::optional<TDecimal> quick = RoundToFewSignificant(m, digits)) {
        return *quick;
    }
    // 17 significant digits hold every double; rounding is then done on these decimal digits, so that
    // a value that prints as an exact half (0.25, 10000.5) rounds away from zero.
    // Unlike printf, ScientificChars ignores the C locale: the text always has a '.' and an 'e'.
    char buffer[40];
    const char* const begin = buffer;
    const char* const end = ScientificChars(buffer, buffer + sizeof buffer, m, 16).ptr;
    const char* const e = std::find(begin, end, 'e');
    TDecimal result;
    for (const char* c = begin; c != e; ++c) {
        if (*c != '.') {
            result.Digits[static_cast<std::size_t>(result.Count++)] = *c;
        }
    }
    const char* exponent = e + 1;
    if (exponent != end && *exponent == '+') {
        ++exponent;
    }
    std::from_chars(exponent, end, result.Exponent);
    if (digits >= result.Count) {
        return result;
    }
    const bool roundUp = result.Digits[static_cast<std::size_t>(digits)] >= '5';
    result.Count = digits;
    if (roundUp) {
        int i = digits - 1;
        while (i >= 0 && result.Digits[static_cast<std::size_t>(i)] == '9') {
            result.Digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++result.Digits[static_cast<std::size_t>(i)];
        } else {
            // All nines: 1 followed by the zeros, one place up.
            result.Digits[0] = '1';
            ++result.Exponent;
        }
    }
    return result;
}

// Positional text of a rounded decimal: trailing fractional zeros and a bare separator dropped.
std::string Positional(const TDecimal& value, char separator) {
    const std::string_view digits(value.Digits.data(), static_cast<std::size_t>(value.Count));
    const int integerDigits = value.Exponent + 1;
    std::string text;
    std::string_view fraction;
    int leadingZeros = 0;  // of the fraction, before its digits
    if (integerDigits <= 0) {
        text = "0";
        leadingZeros = -integerDigits;
        fraction = digits;
    } else if (integerDigits >= value.Count) {
        text = digits;
        text.append(static_cast<std::size_t>(integerDigits - value.Count), '0');
    } else {
        text = digits.substr(0, static_cast<std::size_t>(integerDigits));
        fraction = digits.substr(static_cast<std::size_t>(integerDigits));
    }
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    if (!fraction.empty()) {
        text += separator;
        text.append(static_cast<std::size_t>(leadingZeros), '0');
        text += fraction;
    }
    return text;
}

std::string Signed(double x, std::string text) {
    return x < 0 ? "-" + text : text;
}

std::string General(double x, int digits, char separator) {
    return Signed(x, Positional(RoundToSignificant(std::fabs(x), digits), separator));
}

std::string Whole(double x) {
    const double m = std::fabs(x);
    const TDecimal probe = RoundToSignificant(m, 17);
    // Keeping as many digits as the integer part has rounds to a whole number.
    const TDecimal whole = RoundToSignificant(m, std::max(1, probe.Exponent + 1));
    return Signed(x, Positional(whole, '.'));
}

std::string NonFinite(double x) {
    if (std::isnan(x)) {
        return "NAN";
    }
    return x < 0 ? "-INF" : "INF";
}

// The rows shared by the three formatters: |x| >= 1.
std::string FormatAtLeastOne(double x, char separator) {
    const double m = std::fabs(x);
    if (m >= 10000) {
        return Whole(x);
    }
    if (m >= 1000) {
        return General(x, 5, separator);
    }
    return General(x, 4, separator);
}

}  // namespace

std::string FormatNumber(double x, char decimalSeparator) {
    return FormatNumberThreshold(x, 0.001, decimalSeparator);
}

std::string FormatNumberThreshold(double x, double t, char decimalSeparator) {
    if (!std::isfinite(x)) {
        return NonFinite(x);
    }
    const double m = std::fabs(x);
    if (m >= 1) {
        return FormatAtLeastOne(x, decimalSeparator);
    }
    if (m > t) {
        return General(x, 3, decimalSeparator);
    }
    return "0";
}

std::string FormatNumberPrecision(double x, int d, char decimalSeparator) {
    if (!std::isfinite(x)) {
        return NonFinite(x);
    }
    d = std::clamp(d, 1, 17);
    const double m = std::fabs(x);
    if (m >= 1) {
        return FormatAtLeastOne(x, decimalSeparator);
    }
    if (m >= 0.0001) {
        return General(x, d, decimalSeparator);
    }
    if (m == 0) {
        return "0";
    }
    // Tiny values: scale into [0.01, 0.1), write "0,0d..." and put the scaled-away zeros back after "0,".
    double scaled = m;
    int k = 0;
    while (scaled < 0.01) {
        scaled *= 10;
        ++k;
    }
    std::string text = General(scaled, d, decimalSeparator);
    text.insert(2, std::string(k, '0'));
    return Signed(x, text);
}

}  // namespace balka
