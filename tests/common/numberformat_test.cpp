/*
 * Pins the report text of FormatNumber, FormatNumberThreshold and FormatNumberPrecision with table
 * rows written with ',' as the separator. FormatNumber picks significant digits by the band of
 * |x|: whole numbers from 10000 up, five digits in [1000, 10000), four in [1, 1000) and three
 * above 0.001. Magnitudes at or under 0.001 read "0", and rounding is half away from zero. Each
 * parameterized suite streams x with its check so that a failing row can be told apart.
 */
#include "common/Numberformat.h"

#include <gtest/gtest.h>

#include <limits>

namespace balka {

namespace {

// Input value and the exact expected text for one parameterized row.
struct TCase {
    double X;
    const char* Expected;
};

class FormatNumberTest : public testing::TestWithParam<TCase> {};

TEST_P(FormatNumberTest, WritesTheReportText) {
    EXPECT_EQ(FormatNumber(GetParam().X, ','), GetParam().Expected) << "x = " << GetParam().X;
}

// 999.96 at four digits carries to 1000 and 0.9996 at three digits carries to 1; in both the
// emptied fraction and its separator vanish.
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

TEST(FormatNumber, UsesTheGivenSeparator) {
    EXPECT_EQ(FormatNumber(123.45, '.'), "123.5");
    EXPECT_EQ(FormatNumber(0.0015, '.'), "0.0015");
}

// 0.00105 keeps the digits 1, 0, 5 after two zeros, while 0.0010001 rounds to 0.00100 and sheds
// the zeros.
TEST(FormatNumber, SlightlyAboveOneThousandthKeepsItsDigits) {
    EXPECT_EQ(FormatNumber(0.0010001, ','), "0,001");
    EXPECT_EQ(FormatNumber(0.00105, ','), "0,00105");
}

// Non-finite values skip the digit bands, and only infinity keeps a sign.
TEST(FormatNumber, NonFiniteValuesAreNamed) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), ','), "NAN");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), ','), "INF");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), ','), "-INF");
}

class FormatNumberThresholdTest : public testing::TestWithParam<TCase> {};

TEST_P(FormatNumberThresholdTest, ZeroBelowTheThreshold) {
    // The threshold acts as the 0.001 cut does in FormatNumber: magnitudes up to and including
    // 0.01 read "0", and larger ones keep their digits.
    EXPECT_EQ(FormatNumberThreshold(GetParam().X, 0.01, ','), GetParam().Expected) << "x = " << GetParam().X;
}

INSTANTIATE_TEST_SUITE_P(Rows, FormatNumberThresholdTest,
                         testing::Values(TCase{-0.005, "0"}, TCase{0.05, "0,05"}, TCase{0.01, "0"},
                                         TCase{0.0105, "0,0105"}, TCase{-0.5, "-0,5"}, TCase{150, "150"},
                                         TCase{12345.6, "12346"}, TCase{2345.67, "2345,7"}));

class FormatNumberPrecisionTest : public testing::TestWithParam<TCase> {};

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

// Three digits of 0.123456 give 0,123, the same text FormatNumber writes for it.
TEST(FormatNumberPrecision, MoreDigitsWhenAsked) {
    EXPECT_EQ(FormatNumberPrecision(0.123456, 3, ','), "0,123");
    EXPECT_EQ(FormatNumberPrecision(0.0000123, 2, ','), "0,000012");
}

}  // namespace

}  // namespace balka
