/*
 * Runs ParseRegionalNumber over two tables of texts: each accepted text must read as its expected
 * double under the given decimal separator, and each refused text must give no value.
 */
#include "input/number_parse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace balka {

namespace {

// One table row; the refusal table leaves Expected empty, and its test never reads it.
struct ParseCase {
    std::string Text;
    char Separator;
    std::optional<double> Expected;
};

TEST(ParseRegionalNumber, AcceptsSignDigitsSeparatorExponentAndBlanks) {
    const ParseCase cases[] = {
        {"5", ',', 5.0},         {"+5", ',', 5.0},       {"-5", ',', -5.0},       {"  5  ", ',', 5.0},
        {"1,5", ',', 1.5},       {"1.5", '.', 1.5},      {"5,", ',', 5.0},        {",5", ',', 0.5},
        {"-,25", ',', -0.25},    {"1,5e3", ',', 1500.0}, {"1,5E-3", ',', 0.0015}, {"2e+2", ',', 200.0},
        {" -0,25 ", ',', -0.25}, {"007", ',', 7.0},      {"1e-9", ',', 1e-9},
    };
    for (const ParseCase& c : cases) {
        // The trace names the text and separator, so a failure in the loop points to its row.
        SCOPED_TRACE("text '" + c.Text + "' separator '" + c.Separator + "'");
        const std::optional<double> value = ParseRegionalNumber(c.Text, c.Separator);
        // ASSERT stops the test before the empty optional is dereferenced on the next line.
        ASSERT_TRUE(value.has_value());
        EXPECT_DOUBLE_EQ(*value, *c.Expected);
    }
}

TEST(ParseRegionalNumber, RefusesEveryOtherText) {
    // Only plain spaces count as blanks ("\t5" is refused), and overflow ("1e400") is a refusal
    // rather than infinity.
    const ParseCase cases[] = {
        {"", ',', {}},      {" ", ',', {}},    {"1,2,3", ',', {}}, {"12abc", ',', {}}, {"nan", ',', {}},
        {"inf", ',', {}},   {"-inf", ',', {}}, {"0x10", ',', {}},  {"1.5", ',', {}},   {"1,5", '.', {}},
        {"1 000", ',', {}}, {"e5", ',', {}},   {"1e", ',', {}},    {"1e+", ',', {}},   {"+", ',', {}},
        {"-", ',', {}},     {",", ',', {}},    {"--1", ',', {}},   {"+-1", ',', {}},   {"1e5,5", ',', {}},
        {"1e400", ',', {}}, {"5 м", ',', {}},  {"\t5", ',', {}},   {"５", ',', {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE("text '" + c.Text + "' separator '" + c.Separator + "'");
        EXPECT_FALSE(ParseRegionalNumber(c.Text, c.Separator).has_value());
    }
}

}  // namespace

}  // namespace balka
