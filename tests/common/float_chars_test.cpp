// The platform-independent digits of a double agree with the standard library's, where it has them: the
// desktop's outputs must stay as they were, and the web build, whose library lacks them, writes the same.

#include "common/float_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace balka {

namespace {

// Writes the value into a 64-byte buffer, fails the test if ScientificChars reports an error, and
// returns the text up to the end pointer (there is no terminator).
std::string Scientific(double value, int precision) {
    char buffer[64];
    const std::to_chars_result result = ScientificChars(buffer, buffer + sizeof buffer, value, precision);
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(buffer, result.ptr);
}

std::string General(double value, int precision) {
    char buffer[64];
    const std::to_chars_result result = GeneralChars(buffer, buffer + sizeof buffer, value, precision);
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(buffer, result.ptr);
}

// The reference text, from std::to_chars with the same format and precision.
std::string StdText(double value, std::chars_format format, int precision) {
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

// Values a report is made of, exact halves, the limits of a double and random bit patterns.
std::vector<double> SampleValues() {
    // The fixed values include negative zero, exact ties such as 10000.5 and -1372.5, decimals
    // that binary cannot hold exactly such as 2.675 and 1.05, magnitudes around sixteen digits,
    // subnormals, and the largest and smallest normal doubles.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  0.25,
                                  10000.5,
                                  1.05,
                                  0.1,
                                  2.675,
                                  1e-5,
                                  1e15,
                                  1e16,
                                  123456789012345678.0,
                                  5e-324,
                                  1e-310,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  -1372.5,
                                  0.30000000000000004};
    // A fixed seed makes every run test the same values, so a failure can be reproduced.
    std::mt19937_64 random(20240607);
    std::uniform_real_distribution<double> typical(-1e5, 1e5);
    for (int i = 0; i < 2000; ++i) {
        values.push_back(typical(random));
        // Random 64-bit patterns reach every exponent; the infinities and NaNs among them are
        // dropped because a separate test covers those.
        double any = std::bit_cast<double>(random());
        if (std::isfinite(any)) {
            values.push_back(any);
        }
    }
    return values;
}

TEST(FloatChars, WritesTheDigitsOfTheStandardLibrary) {
    for (const double value : SampleValues()) {
        // The precisions run from 0 up to 17, which is enough digits to tell any two doubles
        // apart.
        for (const int precision : {0, 1, 3, 6, 15, 16, 17}) {
            // ASSERT stops the test at the first mismatch, so one wrong value does not repeat
            // across thousands of samples.
            ASSERT_EQ(Scientific(value, precision), StdText(value, std::chars_format::scientific, precision))
                << value << " to " << precision << " digits";
            ASSERT_EQ(General(value, precision), StdText(value, std::chars_format::general, precision))
                << value << " to " << precision << " digits";
        }
    }
}

TEST(FloatChars, WritesInfinityAndNotANumberAsTheStandardLibrary) {
    for (const double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(General(value, 15), StdText(value, std::chars_format::general, 15));
    }
}

// Four bytes cannot hold 1234.5 in either form: at precision 3 both give "1.23e+03", eight
// characters. General at precision 3 writes 12.5 as "12.5", exactly four bytes, which fits because
// no terminator is written.
TEST(FloatChars, SaysWhenTheTextDoesNotFit) {
    char buffer[4];
    EXPECT_EQ(ScientificChars(buffer, buffer + sizeof buffer, 1234.5, 3).ec, std::errc::value_too_large);
    EXPECT_EQ(GeneralChars(buffer, buffer + sizeof buffer, 1234.5, 3).ec, std::errc::value_too_large);
    const std::to_chars_result fits = GeneralChars(buffer, buffer + sizeof buffer, 12.5, 3);
    EXPECT_EQ(fits.ec, std::errc{});
    EXPECT_EQ(std::string(buffer, fits.ptr), "12.5");
}

// The texts include malformed input, a leading '+' (std::from_chars rejects it), numbers that
// overflow or underflow, inf and nan, and "0x1p3", of which only the leading "0" is read, since
// the general format takes no hex prefix.
TEST(FloatChars, ReadsNumbersAsTheStandardLibrary) {
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "1.5",
                                      "2.675",
                                      ".5",
                                      "5.",
                                      "1e5",
                                      "1E-5",
                                      "-3.25e+2",
                                      "1e-400",
                                      "1e-310",
                                      "4e-324",
                                      "2e-324",
                                      "1e400",
                                      "0e999",
                                      "0.000",
                                      "-1e-400",
                                      "1.7976931348623157e308",
                                      "1.7976931348623159e308",
                                      "inf",
                                      "-nan",
                                      "",
                                      "-",
                                      "e5",
                                      "+1",
                                      "1.2.3",
                                      "12abc",
                                      "0x1p3",
                                      "00012",
                                      "9007199254740993"};
    // Random finite doubles are printed at 17 general digits, which round-trip, and at 20
    // scientific digits, which are longer than any double needs.
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value)) {
            texts.push_back(StdText(value, std::chars_format::general, 17));
            texts.push_back(StdText(value, std::chars_format::scientific, 20));
        }
    }
    for (const std::string& text : texts) {
        const char* first = text.data();
        const char* last = first + text.size();
        // Both start at the same sentinel: std::from_chars leaves the value unmodified on an
        // error, and ours must leave it in the same state.
        double ours = -7.0;
        double theirs = -7.0;
        const std::from_chars_result a = DoubleFromChars(first, last, ours);
        const std::from_chars_result b = std::from_chars(first, last, theirs);
        EXPECT_EQ(a.ec, b.ec) << "«" << text << "»";
        EXPECT_EQ(a.ptr - first, b.ptr - first) << "«" << text << "»";
        // NaN never equals itself and its bits may differ, so only NaN-ness is compared; every
        // other value is compared bit for bit, which tells -0 from 0.
        if (std::isnan(theirs)) {
            EXPECT_TRUE(std::isnan(ours)) << "«" << text << "»";
        } else {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(ours), std::bit_cast<std::uint64_t>(theirs))
                << "«" << text << "»";
        }
    }
}

}  // namespace

}  // namespace balka
