/*
 * Checks the fixed label places of the section picture against the picture's bounds and the drawn
 * section; both tests walk every entry of LabelPlaces, so a new place is checked with no change
 * here.
 */
#include <gtest/gtest.h>

#include "output/section_picture.h"

namespace balka {

namespace {

using namespace sectionpicture;

TEST(SectionPicture, LabelBoxesLieInsideThePictureAndApart) {
    for (const TLabelPlace& a : LabelPlaces) {
        EXPECT_GE(a.X, 0) << a.Label;
        EXPECT_GE(a.Y, 0) << a.Label;
        EXPECT_LE(a.X + a.Width, Size) << a.Label;
        EXPECT_LE(a.Y + a.Height, Size) << a.Label;
        for (const TLabelPlace& b : LabelPlaces) {
            if (&a == &b) {
                continue;
            }
            // Two boxes are apart when one ends at or before the other starts on either axis, so
            // boxes that only share an edge pass.
            const bool apart = a.X + a.Width <= b.X || b.X + b.Width <= a.X || a.Y + a.Height <= b.Y ||
                               b.Y + b.Height <= a.Y;
            EXPECT_TRUE(apart) << a.Label << " and " << b.Label;
        }
    }
}

TEST(SectionPicture, LabelBoxesStayOffTheSection) {
    for (const TLabelPlace& place : LabelPlaces) {
        // A box passes when it lies wholly left, right, above or below the flanges' outer bounds;
        // otherwise it must sit right of the web, below the top flange and above WebLineY.
        const bool clearOfFlanges = place.X + place.Width <= FlangeLeft || place.X >= FlangeRight ||
                                    place.Y + place.Height <= TopFlangeTop || place.Y >= BottomFlangeBottom;
        const bool besideWeb =
            place.X >= WebRight && place.Y + place.Height <= WebLineY && place.Y >= TopFlangeBottom;
        EXPECT_TRUE(clearOfFlanges || besideWeb) << place.Label;
    }
}

}  // namespace

}  // namespace balka
