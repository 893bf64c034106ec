/*
 * Tests the UTF-8 helpers: validation, character counts, mapping character indices to byte
 * offsets, and conversion between UTF-8 and UTF-16. Malformed UTF-8 converts to U+FFFD replacement
 * characters instead of failing. An unpaired UTF-16 surrogate converts to the UTF-8 form of
 * U+FFFD.
 */
#include "common/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace balka {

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
        // PrintToString shows the failing case's bytes escaped, since many are not printable.
        EXPECT_EQ(IsValidUtf8(c.Bytes), c.Valid) << testing::PrintToString(c.Bytes);
    }
}

TEST(Utf8Positions, CountCharactersNotBytes) {
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(Utf8Length("ab"), 2u);
    EXPECT_EQ(Utf8Length("жa€"), 3u);
    EXPECT_EQ(Utf8Offset("жa€", 0), 0u);
    EXPECT_EQ(Utf8Offset("жa€", 1), 2u);
    EXPECT_EQ(Utf8Offset("жa€", 2), 3u);
    EXPECT_EQ(Utf8Offset("жa€", 3), 6u);
    EXPECT_EQ(Utf8Offset("жa€", 9), 6u);
}

TEST(Utf8ToUtf16, ConvertsBothWays) {
    const std::string text = "h\xD1\x81\xD1\x82=\xCE\xB3 \xF0\x9D\x9C\x8B";  // hст=γ 𝜋
    const std::u16string wide = Utf8ToUtf16(text);
    // U+1D70B lies above the 16-bit range, so it becomes the surrogate pair D835 DF0B; each other
    // character takes one unit.
    EXPECT_EQ(wide, (std::u16string{u'h', 0x0441, 0x0442, u'=', 0x03B3, u' ', 0xD835, 0xDF0B}));
    EXPECT_EQ(Utf16ToUtf8(wide), text);
}

TEST(Utf8ToUtf16, MalformedInputBecomesReplacementCharacters) {
    EXPECT_EQ(Utf8ToUtf16("a\xFF"
                          "b"),
              (std::u16string{u'a', 0xFFFD, u'b'}));
    EXPECT_EQ(Utf8ToUtf16("\xD1"), std::u16string(1, 0xFFFD));                         // cut short
    // Each rejected byte yields its own U+FFFD, so the two-byte overlong form gives two and the
    // three-byte surrogate gives three.
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), (std::u16string{0xFFFD, 0xFFFD}));              // overlong
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), (std::u16string{0xFFFD, 0xFFFD, 0xFFFD}));  // surrogate
    // A high surrogate with nothing after it becomes U+FFFD, written as the bytes EF BF BD.
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'x', 0xD800}), "x\xEF\xBF\xBD");
}

}  // namespace

}  // namespace balka
