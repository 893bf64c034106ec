#include <gtest/gtest.h>

#include <cstdint>

#include "output/bmp_file.h"

namespace balka {

namespace {

std::uint32_t Field(const std::string& bytes, std::size_t offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

TEST(GreyBmp, HeaderPaletteAndBottomUpPaddedRows) {
    // 3 x 2: top row black, grey, white; bottom row 10, 20, 30
    const frm::TGreyImage image{3, 2, {0, 128, 255, 10, 20, 30}};
    const std::string bmp = EncodeGreyBmp(image);
    const std::size_t pixels = 14 + 40 + 1024;
    ASSERT_EQ(bmp.size(), pixels + 2 * 4);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(Field(bmp, 2, 4), bmp.size());
    EXPECT_EQ(Field(bmp, 10, 4), pixels);
    EXPECT_EQ(Field(bmp, 14, 4), 40u);
    EXPECT_EQ(Field(bmp, 18, 4), 3u);
    EXPECT_EQ(Field(bmp, 22, 4), 2u);
    EXPECT_EQ(Field(bmp, 28, 2), 8u);
    EXPECT_EQ(Field(bmp, 30, 4), 0u);
    // palette entry 200 is grey 200 (blue, green, red, 0)
    EXPECT_EQ(Field(bmp, 54 + 4 * 200, 4), 0x00C8C8C8u);
    // the bottom row comes first, each row padded to four bytes
    EXPECT_EQ(bmp.substr(pixels), std::string("\x0a\x14\x1e\x00\x00\x80\xff\x00", 8));
}

}  // namespace

}  // namespace balka
