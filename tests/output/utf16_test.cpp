/*
 * Checks UTF-8 to UTF-16 conversion both ways, and that malformed input in either direction turns
 * into U+FFFD replacement characters instead of failing.
 */
#include <gtest/gtest.h>

#include "output/Utf16.h"

namespace frm {
namespace {

TEST(Utf16, ConvertsBothWays) {
    const std::string text = "h\xD1\x81\xD1\x82=\xCE\xB3 \xF0\x9D\x9C\x8B";  // hст=γ 𝜋
    const std::u16string wide = Utf8ToUtf16(text);
    // The four-byte character becomes the surrogate pair 0xD835 0xDF0B; each two-byte one becomes
    // a single unit.
    EXPECT_EQ(wide, (std::u16string{u'h', 0x0441, 0x0442, u'=', 0x03B3, u' ', 0xD835, 0xDF0B}));
    EXPECT_EQ(Utf16ToUtf8(wide), text);
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
    EXPECT_EQ(Utf8ToUtf16("a\xFF"
                          "b"),
              (std::u16string{u'a', 0xFFFD, u'b'}));
    EXPECT_EQ(Utf8ToUtf16("\xD1"), std::u16string(1, 0xFFFD));                         // cut short
    // Each byte of a rejected sequence gets its own replacement, not one for the whole sequence.
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), (std::u16string{0xFFFD, 0xFFFD}));              // overlong
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), (std::u16string{0xFFFD, 0xFFFD, 0xFFFD}));  // surrogate
    // A lone high surrogate is written as the three UTF-8 bytes of U+FFFD.
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'x', 0xD800}), "x\xEF\xBF\xBD");
}

}  // namespace
}  // namespace frm
