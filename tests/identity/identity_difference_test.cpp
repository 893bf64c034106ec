/*
 * Checks DifferencePicture on small white pictures with one changed pixel and with differing
 * sizes. It also checks FirstDifference on equal text, a one-byte change, a change deep in
 * two-byte Cyrillic text, and a document cut short. White builds the inputs, and IsMarked reads
 * the red marks back.
 */
#include "tests/identity/identity_difference.h"

#include <gtest/gtest.h>

namespace balka {

namespace {

// RGB32 filled white, so an unchanged pixel's faint copy stays pure white.
QImage White(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

bool IsMarked(const QImage& difference, int x, int y) {
    return difference.pixel(x, y) == qRgb(255, 0, 0);
}

TEST(DifferencePicture, MarksExactlyTheDifferingPixels) {
    QImage reference = White(6, 4);
    reference.setPixel(1, 1, qRgb(0, 0, 0));  // the same in both: drawn faint, not marked
    QImage written = reference;
    written.setPixel(4, 2, qRgb(0, 0, 0));
    const QImage difference = DifferencePicture(reference, written);
    ASSERT_EQ(difference.size(), reference.size());
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(IsMarked(difference, x, y), x == 4 && y == 2) << x << "," << y;
        }
    }
    // A black pixel present in both gives 255 − (255 − 0)/4 = 192 with integer division.
    EXPECT_EQ(difference.pixel(1, 1), qRgb(192, 192, 192));
    EXPECT_EQ(difference.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(DifferencePicture, PixelsOnlyOnePictureHasAreMarked) {
    // A 3×2 and a 2×3 picture give a 3×3 result. Pixel (2,0) exists only in the first, (0,2) only
    // in the second.
    const QImage difference = DifferencePicture(White(3, 2), White(2, 3));
    ASSERT_EQ(difference.size(), QSize(3, 3));
    EXPECT_FALSE(IsMarked(difference, 1, 1));
    EXPECT_TRUE(IsMarked(difference, 2, 0)) << "only in the reference";
    EXPECT_TRUE(IsMarked(difference, 0, 2)) << "only in the written picture";
}

TEST(FirstDifference, NamesTheFirstDifferingByteWithItsSurroundings) {
    EXPECT_EQ(FirstDifference("<p>same</p>", "<p>same</p>"), "");
    // '5' and '6' sit at byte 7 of the 14 bytes, and the whole text is under forty bytes, so it is
    // shown entire.
    EXPECT_EQ(
        FirstDifference("<td>12,5</td>\n", "<td>12,6</td>\n"),
        "first difference at byte 7 (reference 14 bytes, written 14 bytes): reference «<td>12,5</td>\\n», "
        "written «<td>12,6</td>\\n»");
    // The bytes shown are whole characters, though 40 bytes before the difference lie inside one.
    std::string before;
    // Twenty "ж" make 40 bytes, and "б" brings them to 42. "а" and "в" differ in their second
    // byte, so the difference lies at byte 43 of 44. Forty bytes back is byte 3, the middle of the
    // second "ж", so the excerpt starts at byte 2, which substr(2) reproduces.
    for (int i = 0; i < 20; ++i) {
        before += "ж";
    }
    const std::string shown = before.substr(2);
    EXPECT_EQ(FirstDifference(before + "ба", before + "бв"),
              "first difference at byte 43 (reference 44 bytes, written 44 bytes): reference «" + shown +
                  "ба», written «" + shown + "бв»");
    // A document cut short parts where it ends.
    EXPECT_EQ(
        FirstDifference("abc", "ab"),
        "first difference at byte 2 (reference 3 bytes, written 2 bytes): reference «abc», written «ab»");
}

}  // namespace

}  // namespace balka
