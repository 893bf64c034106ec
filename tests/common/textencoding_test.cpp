/*
 * Tests the text-encoding helpers. IsValidUtf8 accepts only well-formed UTF-8: no overlong forms,
 * surrogates, code points past U+10FFFF, cut-short sequences or stray continuation bytes.
 * Cp1251ToUtf8 maps each Windows-1251 byte to its character, and a byte with no character to
 * U+FFFD. DecodeUtf8OrCp1251 keeps valid UTF-8, otherwise it reads the whole input as
 * Windows-1251. Utf8Length and Utf8Offset count characters rather than bytes.
 */
#include "common/Textencoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IsValidUtf8, AcceptsWellFormedTextOnly) {
    struct Case {
        std::string Bytes;
        bool Valid;
    };
    const Case cases[] = {
        {"", true},
        {"abc", true},
        {"Набор 1", true},
        {"\xE2\x82\xAC", true},           // €
        {"\xF0\x9F\x98\x80", true},       // U+1F600
        {"\xC0\xAF", false},              // overlong '/'
        {"\xE0\x80\xAF", false},          // overlong, three bytes
        {"\xED\xA0\x80", false},          // surrogate
        {"\xF4\x90\x80\x80", false},      // above U+10FFFF
        {"\xC3", false},                  // cut short
        {"\x80", false},                  // lone continuation byte
        {"\xCD\xE0\xE1\xEE\xF0", false},  // "Набор" in Windows-1251
        {"\xD0\x9D\xD0", false},          // cut in the middle of a letter
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.Bytes), c.Valid) << testing::PrintToString(c.Bytes);
    }
}

TEST(Cp1251ToUtf8, MapsTheWholeCodePage) {
    EXPECT_EQ(Cp1251ToUtf8("\xCD\xE0\xE1\xEE\xF0 1 \xC1\xE0\xEB\xEA\xE0 2"), "Набор 1 Балка 2");
    EXPECT_EQ(Cp1251ToUtf8("\xA8\xB8\xB9\x88\x96\xAB\xBB"), "Ёё№€–«»");
    EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xEF\xBF\xBD");  // no character there
    EXPECT_EQ(Cp1251ToUtf8("h=0x1F4\r\n"), "h=0x1F4\r\n");
    // 0xC0..0xFF are А..я in order.
    for (int byte = 0xC0; byte <= 0xFF; ++byte) {
        const std::string converted = Cp1251ToUtf8(std::string(1, static_cast<char>(byte)));
        // Cyrillic А is U+0410, so byte 0xC0+k must map to U+0410+k.
        const char32_t expected = 0x0410 + static_cast<char32_t>(byte - 0xC0);
        ASSERT_EQ(converted.size(), 2u);
        // Rebuilds the code point from the two-byte form: the lead byte's low five bits, then the
        // continuation byte's low six.
        const char32_t decoded = ((static_cast<unsigned char>(converted[0]) & 0x1F) << 6) |
                                 (static_cast<unsigned char>(converted[1]) & 0x3F);
        EXPECT_EQ(decoded, expected) << byte;
    }
}

// Valid UTF-8 is kept with a leading byte-order mark removed. Otherwise the whole input is read as
// Windows-1251, so a mark in front of invalid text is decoded with it rather than stripped.
TEST(DecodeUtf8OrCp1251, TakesUtf8AsItIsAndFallsBackToWindows1251) {
    EXPECT_EQ(DecodeUtf8OrCp1251("[Общее]"), "[Общее]");
    EXPECT_EQ(DecodeUtf8OrCp1251("\xEF\xBB\xBF[Общее]"), "[Общее]");
    EXPECT_EQ(DecodeUtf8OrCp1251("[\xCE\xE1\xF9\xE5\xE5]"), "[Общее]");
    // A byte-order mark in front of Windows-1251 text: the whole file is Windows-1251.
    EXPECT_EQ(DecodeUtf8OrCp1251("\xEF\xBB\xBF\xCE"), "п»їО");
}

TEST(Utf8Positions, CountCharactersNotBytes) {
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(Utf8Length("ab"), 2u);
    EXPECT_EQ(Utf8Length("жa€"), 3u);
    EXPECT_EQ(Utf8Offset("жa€", 0), 0u);
    // ж takes two bytes, a one and € three, so character 1 starts at byte 2, character 2 at byte
    // 3, and the end is byte 6.
    EXPECT_EQ(Utf8Offset("жa€", 1), 2u);
    EXPECT_EQ(Utf8Offset("жa€", 2), 3u);
    EXPECT_EQ(Utf8Offset("жa€", 3), 6u);
    // An index past the last character is clamped to the byte length.
    EXPECT_EQ(Utf8Offset("жa€", 9), 6u);
}

}  // namespace
