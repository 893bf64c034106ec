#include "common/Numberformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace balka {

namespace {

// The decimal digits of a positive finite value rounded to `digits` significant digits, half away from
// zero, and the decimal exponent of the first digit (value = 0.d1d2... * 10^(exponent + 1)).
struct TDecimal {
    std::string Digits;
    int Exponent = 0;
};

TDecimal RoundToSignificant(double m, int digits) {
    // 17 significant digits hold every double; rounding is then done on these decimal digits, so that
    // a value that prints as an exact half (0.25, 10000.5) rounds away from zero.
    // to_chars, unlike printf, ignores the C locale: the text always has a '.' and an 'e'.
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, m, std::chars_format::scientific, 16).ptr;
    TDecimal result;
    const std::string text(buffer, end);
    const auto ePos = text.find('e');
    result.Exponent = std::atoi(text.c_str() + ePos + 1);
    for (std::size_t i = 0; i < ePos; ++i) {
        if (text[i] != '.') {
            result.Digits += text[i];
        }
    }
    if (digits >= static_cast<int>(result.Digits.size())) {
        return result;
    }
    const bool roundUp = result.Digits[digits] >= '5';
    result.Digits.resize(digits);
    if (roundUp) {
        int i = digits - 1;
        while (i >= 0 && result.Digits[i] == '9') {
            result.Digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++result.Digits[i];
        } else {
            result.Digits.insert(result.Digits.begin(), '1');
            result.Digits.pop_back();
            ++result.Exponent;
        }
    }
    return result;
}

// Positional text of a rounded decimal: trailing fractional zeros and a bare separator dropped.
std::string Positional(const TDecimal& value, char separator) {
    std::string digits = value.Digits;
    const int integerDigits = value.Exponent + 1;
    std::string integerPart;
    std::string fraction;
    if (integerDigits <= 0) {
        integerPart = "0";
        fraction = std::string(-integerDigits, '0') + digits;
    } else if (integerDigits >= static_cast<int>(digits.size())) {
        integerPart = digits + std::string(integerDigits - digits.size(), '0');
    } else {
        integerPart = digits.substr(0, integerDigits);
        fraction = digits.substr(integerDigits);
    }
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    return fraction.empty() ? integerPart : integerPart + separator + fraction;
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
