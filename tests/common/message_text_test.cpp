#include "common/message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace balka {

namespace {

TEST(QuotedText, ControlBytesAndBrokenUtf8AreShownAndLongTextIsCut) {
    const struct {
        std::string Text;
        std::size_t Limit;
        std::string Shown;
    } cases[] = {
        {"span_a", 80, "span_a"},
        {"Набор 1", 80, "Набор 1"},
        {"\x1B[31mred", 80, "\\x1B[31mred"},
        {"a\tb\r\x7F", 80, "a\\x09b\\x0D\\x7F"},
        {"\xD0", 80, "\\xD0"},                 // a character cut short
        {"\xEF\xBF\xBD", 80, "\xEF\xBF\xBD"},  // U+FFFD written as itself
        {"абвгд", 3, "абв…"},
        {std::string(1000000, 'x'), 5, "xxxxx…"},
        {"abc", 3, "abc"},
        // An override the text leaves open would turn the rest of the message around; one cut off from
        // its closer too.
        {"Б\u202E240", 80, "Б240"},
        {"Б\u202E240\u202C", 80, "Б\u202E240\u202C"},
        {"Б\u202E240\u202C", 3, "Б2…"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuotedText(c.Text, c.Limit), c.Shown) << c.Text.substr(0, 20);
    }
}

}  // namespace

}  // namespace balka
