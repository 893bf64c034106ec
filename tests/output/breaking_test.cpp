#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/formula_to_picture.h"
#include "tests/output/describe.h"
#include "tests/support/fake_canvas.h"

namespace balka {

namespace frm {
namespace {

// Blanks ("$sp${n}") have exact widths and no spacers around them or around a relation (0-pixel
// spacers), so "$sp${300}=$sp${373}" is 300 + 17 + 373 = 690 pixels wide.
class Picture {
public:
    explicit Picture(const std::string& formula) : Layout(formula, Measurer) {}

    std::vector<std::string> RowTrees() const {
        std::vector<std::string> trees;
        for (const auto& row : Layout.Rows()) {
            TItems view(u"");
            std::string tree;
            for (const auto& item : row->Items) {
                tree += (tree.empty() ? "" : " ") + fakes::Describe(*item, view);
            }
            trees.push_back(tree);
        }
        return trees;
    }
    std::vector<int> RowWidths() const {
        std::vector<int> widths;
        for (const auto& row : Layout.Rows()) {
            widths.push_back(row->Width);
        }
        return widths;
    }

    fakes::FakeTextMeasurer Measurer;
    TFormulaToPicture Layout;
};

TEST(Breaking, ExactlyMaxRowWidthStaysOneRow) {
    const Picture picture("$sp${300}=$sp${373}");
    EXPECT_EQ(picture.RowWidths(), std::vector<int>{690});
    EXPECT_EQ(picture.Layout.PictureWidth(), 690);
    EXPECT_EQ(picture.Layout.PictureHeight(), 23);
}

TEST(Breaking, OnePixelMoreBreaksAtTheSignAndRepeatsIt) {
    const Picture picture("$sp${300}=$sp${374}");
    EXPECT_EQ(picture.RowTrees(), (std::vector<std::string>{"_300 _0 =", "= _0 _374"}));
    EXPECT_EQ(picture.RowWidths(), (std::vector<int>{317, 391}));
    EXPECT_EQ(picture.Layout.PictureWidth(), 391);
    EXPECT_EQ(picture.Layout.PictureHeight(), 23 + 15 + 23);
}

TEST(Breaking, RelationBeatsPlusInTheLookBackWindow) {
    const Picture picture("$sp${400}=$sp${100}+$sp${180}");
    EXPECT_EQ(picture.RowTrees(), (std::vector<std::string>{"_400 _0 =", "= _0 _100 _0 + _0 _180"}));
}

TEST(Breaking, RightmostOfTwoRelations) {
    const Picture picture("$sp${400}=$sp${100}<$sp${180}");
    EXPECT_EQ(picture.RowTrees(), (std::vector<std::string>{"_400 _0 = _0 _100 _0 <", "< _0 _180"}));
}

// A sign that would itself overflow the row moves to the next row whole, instead of ending a row it
// sticks out of (where the picture would cut it off).
struct OverflowingSignCase {
    const char* Formula;
    std::vector<std::string> Rows;
    std::vector<int> Widths;
};

class OverflowingSign : public ::testing::TestWithParam<OverflowingSignCase> {};

TEST_P(OverflowingSign, MovesToTheNextRow) {
    const OverflowingSignCase& c = GetParam();
    const Picture picture(c.Formula);
    EXPECT_EQ(picture.RowTrees(), c.Rows);
    EXPECT_EQ(picture.RowWidths(), c.Widths);
    for (const int width : picture.RowWidths()) {
        EXPECT_LE(width, MaxRowWidth);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signs, OverflowingSign,
    ::testing::Values(
        // 674 + 17 = 691: the "=" alone is one pixel too many.
        OverflowingSignCase{"$sp${674}=$sp${5}", {"_674 _0", "= _0 _5"}, {674, 22}},
        // 680 + 11 = 691 with the plus, no relation in reach.
        OverflowingSignCase{"$sp${680}+$sp${5}", {"_680 _0", "+ _0 _5"}, {680, 16}},
        // An earlier relation within reach: the row keeps it and breaks before the overflowing one.
        OverflowingSignCase{"$sp${400}=$sp${270}=$sp${5}", {"_400 _0 = _0 _270 _0", "= _0 _5"}, {687, 22}},
        // Exactly 690 with the sign: it stays, and ends its row when the next item overflows.
        OverflowingSignCase{"$sp${673}=$sp${5}", {"_673 _0 =", "= _0 _5"}, {690, 22}}));

TEST(Breaking, PlusWhenTheRelationIsOutOfReach) {
    // The window reaches 300 pixels plus the 28 of overflow back from the end: the plus, not the "=".
    const Picture picture("$sp${200}=$sp${300}+$sp${190}");
    EXPECT_EQ(picture.RowTrees(), (std::vector<std::string>{"_200 _0 = _0 _300 _0 +", "+ _0 _190"}));
}

TEST(Breaking, NearestSignBehindTheWindowWhenNoneIsInIt) {
    const Picture picture("$sp${10}-$sp${650}$sp${40}");
    EXPECT_EQ(picture.RowTrees(), (std::vector<std::string>{"_10 _0 -", "- _0 _650 _0 _40"}));
}

TEST(Breaking, FirstItemIsNoBreakPlaceSoTheRowGrowsToTheNextSign) {
    // The second row starts with the repeated "=" and overflows with no other sign: it keeps the items up
    // to the next "=", which then starts the third row.
    const Picture picture("$sp${50}=$sp${660}$sp${30}=$sp${40}");
    EXPECT_EQ(picture.RowTrees(),
              (std::vector<std::string>{"_50 _0 =", "= _0 _660 _0 _30 _0 =", "= _0 _40"}));
    EXPECT_EQ(picture.RowWidths(), (std::vector<int>{67, 724, 57}));
    EXPECT_EQ(picture.Layout.PictureWidth(), 690);
    EXPECT_EQ(picture.Layout.PictureHeight(), 3 * 23 + 2 * 15);
}

TEST(Breaking, NoSignMeansOneRowCutAtMaxRowWidth) {
    const Picture picture(
        "abcdefghij*abcdefghij*abcdefghij*abcdefghij*abcdefghij*abcdefghij*abcdefghij*"
        "abcdefghij*abcdefghij*abcdefghij*");
    EXPECT_EQ(picture.Layout.Rows().size(), 1u);
    EXPECT_GT(picture.Layout.Rows()[0]->Width, 690);
    EXPECT_EQ(picture.Layout.PictureWidth(), 690);
    EXPECT_EQ(picture.Layout.PictureHeight(), 23);
}

TEST(Breaking, LongFormulaBreaksRepeatedlyAndEveryItemIsKeptOnce) {
    std::string formula = "x";
    for (int i = 0; i < 60; ++i) {
        formula += "+abcdefghij";
    }
    const Picture picture(formula);
    int pluses = 0;
    for (const auto& row : picture.Layout.Rows()) {
        EXPECT_LE(row->Width, 690);
        for (const auto& item : row->Items) {
            pluses += dynamic_cast<const TPlus*>(item.get()) != nullptr;
        }
    }
    const int rows = static_cast<int>(picture.Layout.Rows().size());
    EXPECT_GT(rows, 1);
    EXPECT_EQ(pluses, 60 + rows - 1);  // one repeated sign per break
}

TEST(RowMetrics, TallestItemAndDeepestLine) {
    const Picture picture("a=$frac${b}{c}+$root${d}{2}");
    ASSERT_EQ(picture.Layout.Rows().size(), 1u);
    EXPECT_EQ(picture.Layout.Rows()[0]->Height, 47);
    EXPECT_EQ(picture.Layout.Rows()[0]->Ascent, 23);
    EXPECT_EQ(picture.Layout.PictureHeight(), 47);
}

TEST(Picture, RowsAreDrawnFifteenPixelsApart) {
    const Picture picture("$sp${300}=$sp${374}a");
    fakes::FakeCanvas canvas;
    picture.Layout.Draw(canvas);
    // first row: "=" at x 300 on line 11; second row (top 38): "=" at 0 on line 49, "a" after the blank
    EXPECT_EQ(canvas.Log(),
              (std::vector<std::string>{"line 304,13-312,13", "line 304,10-312,10", "line 4,51-12,51",
                                        "line 4,48-12,48", "text Text \"a\" 392,40"}));
}

TEST(Picture, EmptyFormulaGivesOneWhitePixel) {
    const Picture picture("");
    EXPECT_EQ(picture.Layout.PictureWidth(), 1);
    EXPECT_EQ(picture.Layout.PictureHeight(), 1);
    const Picture blank("$sp${0}");
    EXPECT_EQ(blank.Layout.PictureWidth(), 1);
    EXPECT_EQ(blank.Layout.PictureHeight(), 23);
}

TEST(Picture, TallFormulaIsCutAtMaxPictureHeight) {
    // 60 rows of fractions 47 pixels high
    std::string formula;
    for (int i = 0; i < 60; ++i) {
        formula += "$frac${$sp${600}}{1}=";
    }
    const Picture picture(formula);
    EXPECT_GT(picture.Layout.Rows().size(), 40u);
    EXPECT_EQ(picture.Layout.PictureHeight(), MaxPictureHeight);
}

}  // namespace
}  // namespace frm

}  // namespace balka
