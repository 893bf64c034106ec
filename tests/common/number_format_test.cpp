/*
 * Checks the report number formatters against exact text and against an independent rounding rule.
 * FormatNumber picks its significant digits from the band of |x|. FormatNumberThreshold writes
 * zero at or under a given magnitude. FormatNumberPrecision keeps a requested count of significant
 * digits below one, and FormatFixed rounds to a fixed count of places. Table rows use ',' as the
 * separator. A seeded sweep compares FormatNumber and FormatNumberPrecision, written with '.',
 * with a printf-based rounding of each double's 17 significant digits, so every run checks the
 * same values.
 */
#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace balka {

namespace {

// One row of a parameterized suite: the input value and the exact text expected with ',' as the
// separator.
struct TCase {
    double X;
    const char* Expected;
};

class FormatNumberTest : public testing::TestWithParam<TCase> {};

// x is streamed with the check because the rows carry no names, so this is how a failing row is
// found.
TEST_P(FormatNumberTest, WritesTheReportText) {
    EXPECT_EQ(FormatNumber(GetParam().X, ','), GetParam().Expected) << "x = " << GetParam().X;
}

// Rows sit at band edges and on exact halves. For example, 9999.996 to five digits carries to
// 10000,0; the empty fraction and its separator are dropped, giving "10000". The double 1.0625 is
// exact, so at four digits it rounds away from zero to 1,063.
INSTANTIATE_TEST_SUITE_P(Rows, FormatNumberTest,
                         testing::Values(
                             // ten thousand and more: whole, rounded half away from zero
                             TCase{10000, "10000"}, TCase{123456.49, "123456"}, TCase{10000.5, "10001"},
                             TCase{-25000.7, "-25001"}, TCase{1e20, "100000000000000000000"},
                             // [1000, 10000): five significant digits
                             TCase{1234.56, "1234,6"}, TCase{1000, "1000"}, TCase{9999.996, "10000"},
                             TCase{-4321.04, "-4321"},
                             // [1, 1000): four significant digits
                             TCase{123.45, "123,5"}, TCase{2.5, "2,5"}, TCase{100, "100"},
                             TCase{999.96, "1000"}, TCase{1, "1"}, TCase{-5.25, "-5,25"},
                             TCase{1.0625, "1,063"},
                             // (0.001, 1): three significant digits
                             TCase{0.25, "0,25"}, TCase{0.123456, "0,123"}, TCase{0.0012345, "0,00123"},
                             TCase{0.9996, "1"}, TCase{-0.5, "-0,5"},
                             // at most one thousandth: zero, whatever the sign
                             TCase{0.001, "0"}, TCase{-0.0005, "0"}, TCase{0, "0"}, TCase{-0.0, "0"}));

// The separator only replaces the decimal point. 0.0015 to three digits is 0.00150, whose trailing
// zero drops, giving "0.0015".
TEST(FormatNumber, UsesTheGivenSeparator) {
    EXPECT_EQ(FormatNumber(123.45, '.'), "123.5");
    EXPECT_EQ(FormatNumber(0.0015, '.'), "0.0015");
}

// Just above the 0.001 cut a value is formatted, not zeroed. 0.0010001 rounds to three digits as
// 0.00100 and loses its trailing zeros.
TEST(FormatNumber, SlightlyAboveOneThousandthKeepsItsDigits) {
    EXPECT_EQ(FormatNumber(0.0010001, ','), "0,001");
    EXPECT_EQ(FormatNumber(0.00105, ','), "0,00105");
}

// Non-finite input is written by name in capitals, and only infinity keeps its sign.
TEST(FormatNumber, NonFiniteValuesAreNamed) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), ','), "NAN");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), ','), "INF");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), ','), "-INF");
}

class FormatNumberThresholdTest : public testing::TestWithParam<TCase> {};

// With threshold 0.01, the rows at or under it in magnitude (0.01 and -0.005) read "0". The others
// come out as the FormatNumber rows would, e.g. 12345.6 gives "12346" and 2345.67 gives "2345,7".
TEST_P(FormatNumberThresholdTest, ZeroBelowTheThreshold) {
    EXPECT_EQ(FormatNumberThreshold(GetParam().X, 0.01, ','), GetParam().Expected) << "x = " << GetParam().X;
}

INSTANTIATE_TEST_SUITE_P(Rows, FormatNumberThresholdTest,
                         testing::Values(TCase{-0.005, "0"}, TCase{0.05, "0,05"}, TCase{0.01, "0"},
                                         TCase{0.0105, "0,0105"}, TCase{-0.5, "-0,5"}, TCase{150, "150"},
                                         TCase{12345.6, "12346"}, TCase{2345.67, "2345,7"}));

class FormatNumberPrecisionTest : public testing::TestWithParam<TCase> {};

// With one digit asked, values below one keep one significant digit. 0.25 rounds away from zero to
// 0,3, and 0.0000099 carries up to 0,00001. Values of 1 and above, like 123.45 and -12.34, keep
// the digits the FormatNumber rows show.
TEST_P(FormatNumberPrecisionTest, OneSignificantDigitBelowOne) {
    EXPECT_EQ(FormatNumberPrecision(GetParam().X, 1, ','), GetParam().Expected) << "x = " << GetParam().X;
}

INSTANTIATE_TEST_SUITE_P(Rows, FormatNumberPrecisionTest,
                         testing::Values(TCase{1, "1"}, TCase{123.45, "123,5"}, TCase{0.5, "0,5"},
                                         TCase{0.46, "0,5"}, TCase{0.25, "0,3"}, TCase{0.04, "0,04"},
                                         TCase{0.99, "1"}, TCase{0.0001, "0,0001"}, TCase{0.00005, "0,00005"},
                                         TCase{0.0000099, "0,00001"}, TCase{0.000012, "0,00001"},
                                         TCase{0, "0"},
                                         // a negative value: its magnitude's text with a minus sign
                                         TCase{-0.46, "-0,5"}, TCase{-0.00005, "-0,00005"},
                                         TCase{-12.34, "-12,34"}));

// The count is of significant digits, not places: 0.0000123 with two digits keeps 1 and 2 after
// four zeros.
TEST(FormatNumberPrecision, MoreDigitsWhenAsked) {
    EXPECT_EQ(FormatNumberPrecision(0.123456, 3, ','), "0,123");
    EXPECT_EQ(FormatNumberPrecision(0.0000123, 2, ','), "0,000012");
}

// The rounding rule written out the long way, with printf instead of the program's own digits: the 17
// significant digits of |x|, rounded half away from zero to `digits`, written positionally with '.'
// and without trailing fractional zeros.
std::string SeventeenDigitsRounded(double x, int digits) {
    // 64 bytes hold "%.16e" of any finite double: a digit, the point, 16 digits, 'e', the sign and
    // at most three exponent digits.
    char buffer[64];
    // %.16e gives 17 significant digits of the stored double, e.g. 2.675 prints as
    // 2.6749999999999998e+00. The reference therefore rounds the double's own decimal digits, not
    // the literal's.
    std::snprintf(buffer, sizeof buffer, "%.16e", std::fabs(x));
    std::string mantissa;
    const char* c = buffer;
    // Gathers the digits before 'e' without the point, so mantissa holds 17 digits, the first
    // being the units digit of the scientific form.
    for (; *c != 'e'; ++c) {
        if (*c != '.') {
            mantissa += *c;
        }
    }
    // c stops on 'e'. The exponent is the decimal place of mantissa's first digit, e.g. -3 for
    // 0.0012345.
    int exponent = std::atoi(c + 1);
    // Only the first dropped digit decides, applied to the magnitude: 1.0625 to four digits has
    // '5' there and rounds up to 1063. digits must stay under 17 so this index exists; the sweep
    // asks for at most 8.
    const bool up = mantissa[static_cast<std::size_t>(digits)] >= '5';
    mantissa.resize(static_cast<std::size_t>(digits));
    if (up) {
        // The carry moves left, turning 9s into 0s. If every kept digit was 9, a leading 1 is
        // added and the exponent grows: 9999.996 to five digits gives "00000", then "100000" with
        // exponent 4.
        int i = digits - 1;
        for (; i >= 0 && mantissa[static_cast<std::size_t>(i)] == '9'; --i) {
            mantissa[static_cast<std::size_t>(i)] = '0';
        }
        if (i >= 0) {
            ++mantissa[static_cast<std::size_t>(i)];
        } else {
            mantissa.insert(mantissa.begin(), '1');
            ++exponent;
        }
    }
    std::string text;
    // A negative exponent puts -exponent-1 zeros after "0." before the first digit, e.g. two zeros
    // for exponent -3.
    if (exponent < 0) {
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else if (static_cast<std::size_t>(exponent) + 1 >= mantissa.size()) {
        text = mantissa + std::string(static_cast<std::size_t>(exponent) + 1 - mantissa.size(), '0');
    } else {
        text = mantissa.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
               mantissa.substr(static_cast<std::size_t>(exponent) + 1);
    }
    // Only text with a point loses trailing zeros, so whole results like 10000 keep theirs.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    // The sign is added after rounding the magnitude, which makes the rule half away from zero for
    // negatives too.
    return (x < 0 ? "-" : "") + text;
}

// Values of the kinds reports are made of: decimals of a few digits (1.2345 lies just below its half,
// 2.675 and 1.0625 on or near theirs), binary fractions (exact halves), and arbitrary doubles, over the
// whole range each formatter serves.
std::vector<double> ReportLikeValues() {
    // The fixed seed makes the 600000 values identical on every run, so a failure can be
    // reproduced.
    std::mt19937_64 random(20261213);
    std::vector<double> values;
    for (int i = 0; i < 200000; ++i) {
        // Whole parts below 10000000 are divided by a power of ten for short decimals, or by a
        // power of two for fractions held exactly.
        const auto whole = static_cast<double>(random() % 10000000);
        const double decimals[] = {1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
        const double binary[] = {2, 4, 8, 16, 32, 64, 1024, 65536};
        values.push_back(whole / decimals[random() % 8]);
        values.push_back(whole / binary[random() % 8]);
        // random() >> 11 keeps 53 bits, which ldexp by -53 turns into a double in [0, 1). A power
        // of ten from 1e-4 to 1e4 then spreads it over the bands.
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), -53) *
                         std::pow(10.0, static_cast<double>(random() % 9) - 4.0));
    }
    return values;
}

// Each value is checked with both signs. FormatNumber is checked only in (0.001, 10000), at 5, 4
// or 3 digits by band, and FormatNumberPrecision for 1 to 8 digits in [0.0001, 1). ASSERT ends the
// test at the first mismatch.
TEST(FormatNumber, AgreesWithTheSeventeenDigitRounding) {
    for (const double value : ReportLikeValues()) {
        for (const double x : {value, -value}) {
            const double m = std::fabs(x);
            if (m > 0.001 && m < 10000) {
                const int digits = m >= 1000 ? 5 : m >= 1 ? 4 : 3;
                ASSERT_EQ(FormatNumber(x, '.'), SeventeenDigitsRounded(x, digits)) << "x = " << x;
            }
            if (m >= 0.0001 && m < 1) {
                for (int digits = 1; digits <= 8; ++digits) {
                    ASSERT_EQ(FormatNumberPrecision(x, digits, '.'), SeventeenDigitsRounded(x, digits))
                        << "x = " << x << ", " << digits << " digits";
                }
            }
        }
    }
}

// Rounding goes to Decimals places at any magnitude and trailing zeros drop. A result that rounds
// to zero has no sign (-0.04 gives "0"), and -3.25 rounds away from zero to -3,3.
TEST(FormatFixed, RoundsToItsPlacesWhateverTheSize) {
    struct Case {
        double X;
        int Decimals;
        const char* Expected;
    };
    const std::vector<Case> cases{
        {4.207, 3, "4,207"},      {12.3456, 3, "12,346"}, {181.84, 3, "181,84"}, {4.0, 3, "4"},
        {1688.24, 1, "1688,2"},   {72.6327, 1, "72,6"},   {0.04, 1, "0"},        {-0.04, 1, "0"},
        {-3.25, 1, "-3,3"},       {2.675, 2, "2,68"},     {0.0005, 3, "0,001"},  {123456.5, 0, "123457"},
        {std::nan(""), 1, "NAN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFixed(c.X, c.Decimals, ','), c.Expected) << c.X << " to " << c.Decimals;
    }
}

}  // namespace

}  // namespace balka
