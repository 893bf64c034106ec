#include "common/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace balka {

namespace {

TEST(Cp1251ToUtf8, MapsTheWholeCodePage) {
    EXPECT_EQ(Cp1251ToUtf8("\xCD\xE0\xE1\xEE\xF0 1 \xC1\xE0\xEB\xEA\xE0 2"), "Набор 1 Балка 2");
    EXPECT_EQ(Cp1251ToUtf8("\xA8\xB8\xB9\x88\x96\xAB\xBB"), "Ёё№€–«»");
    EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xEF\xBF\xBD");  // no character there
    EXPECT_EQ(Cp1251ToUtf8("h=0x1F4\r\n"), "h=0x1F4\r\n");
    // 0xC0..0xFF are А..я in order.
    for (int byte = 0xC0; byte <= 0xFF; ++byte) {
        const std::string converted = Cp1251ToUtf8(std::string(1, static_cast<char>(byte)));
        const char32_t expected = 0x0410 + static_cast<char32_t>(byte - 0xC0);
        ASSERT_EQ(converted.size(), 2u);
        const char32_t decoded = ((static_cast<unsigned char>(converted[0]) & 0x1F) << 6) |
                                 (static_cast<unsigned char>(converted[1]) & 0x3F);
        EXPECT_EQ(decoded, expected) << byte;
    }
}

TEST(DecodeUtf8OrCp1251, TakesUtf8AsItIsAndFallsBackToWindows1251) {
    EXPECT_EQ(DecodeUtf8OrCp1251("[Общее]"), "[Общее]");
    EXPECT_EQ(DecodeUtf8OrCp1251("\xEF\xBB\xBF[Общее]"), "[Общее]");
    EXPECT_EQ(DecodeUtf8OrCp1251("[\xCE\xE1\xF9\xE5\xE5]"), "[Общее]");
    // A byte-order mark in front of Windows-1251 text: the whole file is Windows-1251.
    EXPECT_EQ(DecodeUtf8OrCp1251("\xEF\xBB\xBF\xCE"), "п»їО");
}

}  // namespace

}  // namespace balka
