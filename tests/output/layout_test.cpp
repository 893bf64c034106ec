#include <gtest/gtest.h>

#include <algorithm>

#include "common/utf8.h"
#include "output/formula_items.h"
#include "tests/support/fake_canvas.h"

namespace balka {

namespace frm {
namespace {

using fakes::FakeCanvas;
using fakes::FakeTextMeasurer;

// A formula parsed on the fake metrics: 7 pixels per character of text, 5 per script character,
// 9 per Greek character, offset 0.
class Layout {
public:
    explicit Layout(const std::string& formula) : Formula(formula), List(Utf8ToUtf16(formula)) {
        List.Parse(TTypesetContext{Measurer, Formula});
    }
    const TItem& First() const { return *List.Items.front(); }
    template <class T>
    const T& First() const {
        return dynamic_cast<const T&>(*List.Items.front());
    }
    // Draws the first item with its reference line at (x, y).
    std::vector<std::string> DrawFirst(int x, int y) const {
        FakeCanvas canvas;
        First().Draw(canvas, x, y);
        return canvas.Log();
    }
    std::vector<std::string> DrawAll(int x, int top) const {
        FakeCanvas canvas;
        List.Draw(canvas, x, top);
        return canvas.Log();
    }

    FakeTextMeasurer Measurer;
    std::string Formula;
    TItems List;
};

struct TMetricsCase {
    const char* Formula;  // its first item is measured
    int Width, Height, Ascent;
    int MarginLeft, MarginRight;
    int GapBefore, GapAfter, GapPriority;
    int BreakPriority;
};

class ItemMetricsTest : public ::testing::TestWithParam<TMetricsCase> {};

TEST_P(ItemMetricsTest, MatchTheTable) {
    const TMetricsCase& c = GetParam();
    const Layout layout(c.Formula);
    // A script's own metrics are those of the item after its base.
    const TItem& item = layout.List.Items.size() > 2 ? *layout.List.Items[2] : layout.First();
    EXPECT_EQ(item.Width, c.Width);
    EXPECT_EQ(item.Height, c.Height);
    EXPECT_EQ(item.Ascent(), c.Ascent);
    EXPECT_EQ(item.MarginLeft, c.MarginLeft);
    EXPECT_EQ(item.MarginRight, c.MarginRight);
    EXPECT_EQ(item.GapBefore, c.GapBefore);
    EXPECT_EQ(item.GapAfter, c.GapAfter);
    EXPECT_EQ(item.GapPriority, c.GapPriority);
    EXPECT_EQ(item.BreakPriority, c.BreakPriority);
    const bool breakable = item.BreakPriority > 0;
    const auto clone = item.CloneForBreak();
    EXPECT_EQ(clone != nullptr, breakable);
    if (clone) {
        EXPECT_EQ(typeid(*clone), typeid(item));
    }
}

INSTANTIATE_TEST_SUITE_P(
    PerClass, ItemMetricsTest,
    ::testing::Values(
        // formula, W, H, A, margins, gaps before/after/priority, break priority
        TMetricsCase{"abc", 22, 23, 11, 0, 0, 3, 3, 0, 0},                // TSymbol: text width + 1
        TMetricsCase{"&alpha&", 9, 23, 11, 0, 0, 3, 3, 0, 0},             // TGreekSymbol: text width
        TMetricsCase{"x$sub${ab}", 11, 23, 11, 1, 0, 0, 3, 1, 0},         // TSub: text width + 1
        TMetricsCase{"x$sup${abc}", 16, 23, 11, 1, 0, 0, 3, 1, 0},        // TSup
        TMetricsCase{"x$subsup${a}{bcd}", 16, 23, 11, 1, 0, 0, 3, 1, 0},  // TSubSup: the wider + 1
        TMetricsCase{"$deg$", 5, 23, 11, 1, 0, 0, 3, 1, 0},               // TDegree
        TMetricsCase{"$sp${12}", 12, 23, 11, 0, 0, 0, 0, 1, 0},           // TSpace
        TMetricsCase{"+", 11, 23, 11, 1, 1, 3, 3, 0, 1}, TMetricsCase{"-", 11, 23, 11, 1, 1, 3, 3, 0, 1},
        TMetricsCase{"$pm$", 11, 23, 11, 1, 1, 3, 3, 0, 1}, TMetricsCase{"*", 6, 23, 11, 1, 1, 2, 2, 1, 0},
        TMetricsCase{"/", 6, 23, 11, 0, 0, 3, 1, 1, 0}, TMetricsCase{"=", 17, 23, 11, 4, 4, 3, 3, 0, 2},
        TMetricsCase{"<", 17, 23, 11, 4, 4, 3, 3, 0, 2}, TMetricsCase{">", 17, 23, 11, 4, 4, 3, 3, 0, 2},
        TMetricsCase{"$le$", 17, 23, 11, 4, 4, 3, 3, 0, 2},
        TMetricsCase{"$me$", 17, 23, 11, 4, 4, 3, 3, 0, 2},
        // TFraction: wider part + 8; numerator height + denominator height + 1; ascent = numerator height
        TMetricsCase{"$frac${ab}{$frac${1}{2}}", 24, 71, 23, 1, 1, 3, 3, 0, 0},
        // TSquareBrace: content width + 14; content height and ascent
        TMetricsCase{"$squarebrace${$frac${a}{b}}", 30, 47, 23, 1, 1, 3, 3, 0, 0}));

TEST(TextItems, OffsetsComeFromTheMeasurer) {
    Layout layout("");
    layout.Measurer.Offset = {-2, -1, 3};
    const TTypesetContext context{layout.Measurer, ""};
    const TSymbol symbol(u"ab", context);
    EXPECT_EQ(symbol.TextOffset, -1);  // offset + 1
    const TGreekSymbol greek(u"\u03B1", context);
    EXPECT_EQ(greek.TextOffset, 3);
    const TSub sub(u"x", symbol, context);
    EXPECT_EQ(sub.TextOffset, -1);

    FakeCanvas canvas;
    symbol.Draw(canvas, 10, 20);
    greek.Draw(canvas, 10, 20);
    sub.Draw(canvas, 10, 20);
    EXPECT_EQ(canvas.Log(), (std::vector<std::string>{"text Text \"ab\" 9,11", "text Greek \"α\" 13,11",
                                                      "text Script \"x\" 10,19"}));
}

TEST(Fraction, ThirtyOneOverTwenty) {
    const Layout layout("$frac${$sp${31}}{$sp${20}}");
    const auto& fraction = layout.First<TFraction>();
    EXPECT_EQ(fraction.DenominatorShift, 5);
    EXPECT_EQ(fraction.NumeratorShift, 0);
    EXPECT_EQ(fraction.Width, 39);
    EXPECT_EQ(layout.DrawFirst(100, 50), std::vector<std::string>{"line 101,50-137,50"});
}

TEST(Fraction, PartsSitAboveAndBelowTheBar) {
    // numerator "ab" (15) over "a" (8): the denominator is shifted by 3
    const Layout layout("$frac${ab}{a}");
    const auto& fraction = layout.First<TFraction>();
    EXPECT_EQ(fraction.DenominatorShift, 3);
    EXPECT_EQ(layout.DrawFirst(0, 30),
              (std::vector<std::string>{"text Text \"ab\" 5,9", "text Text \"a\" 8,33", "line 1,30-21,30"}));
    const Layout wider("$frac${a}{abc}");
    EXPECT_EQ(wider.First<TFraction>().NumeratorShift, 7);
}

TEST(Root, SquareRootOfATwentyPixelRadicand) {
    const Layout layout("$root${$sp${20}}{2}");
    const auto& root = layout.First<TRoot>();
    EXPECT_EQ(root.Height, 29);
    EXPECT_EQ(root.Ascent(), 17);
    EXPECT_EQ(root.TickY, 9);
    EXPECT_NEAR(root.ShortRun, 3.78, 0.005);
    EXPECT_NEAR(root.LongRun, 7.05, 0.005);
    EXPECT_EQ(root.IndexWidth, 3);
    EXPECT_EQ(root.Width, 41);
    EXPECT_EQ(root.ContentX, 17);
    // t = 40 - 11 = 29; the tick, the thick stroke down, the thin one up, the overline and its drop
    EXPECT_EQ(layout.DrawFirst(0, 40),
              (std::vector<std::string>{"linef 1.0,38.0-4.0,37.0 w1.0", "linef 4.0,37.0-7.8,46.0 w2.5",
                                        "linef 7.8,46.0-14.8,28.0 w1.0", "linef 14.8,28.0-39.0,28.0 w1.0",
                                        "linef 39.0,28.0-39.0,29.5 w1.0"}));
}

TEST(Root, IndexIsMeasuredAndDrawnAboveTheTick) {
    const Layout layout("$root${ab}{3}");
    const auto& root = layout.First<TRoot>();
    EXPECT_EQ(root.IndexWidth, 5);
    EXPECT_EQ(root.Width, static_cast<int>(15 + 1 + 5 + root.ShortRun + root.LongRun + 7));
    EXPECT_EQ(root.ContentX, 19);
    const auto log = layout.DrawFirst(0, 40);
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[0], "linef 1.0,37.0-6.0,37.0 w1.0");  // tick one pixel higher than a square root's
    EXPECT_EQ(log[5], "text Script \"3\" 2,25");        // (x + 1 + offset + 1, t + TickY - 13)
    EXPECT_EQ(log[6], "text Text \"ab\" 20,31");        // content at x + ContentX
}

TEST(SquareBrace, BracketsEncloseTheContent) {
    const Layout layout("$squarebrace${ab}");
    EXPECT_EQ(layout.First().Width, 29);
    EXPECT_EQ(layout.DrawFirst(0, 11),
              (std::vector<std::string>{"polyline 4,3 1,3 1,19 4,19", "polyline 24,3 27,3 27,19 24,19",
                                        "text Text \"ab\" 8,2"}));
}

TEST(Scripts, PlacedAgainstTheirBase) {
    // On a single-line base a superscript's box starts 11 pixels above the line, a subscript's 1.
    EXPECT_EQ(Layout("h$sup${2}").DrawAll(0, 0),
              (std::vector<std::string>{"text Text \"h\" 1,2", "text Script \"2\" 9,0"}));
    EXPECT_EQ(Layout("h$sub${2}").DrawAll(0, 0),
              (std::vector<std::string>{"text Text \"h\" 1,2", "text Script \"2\" 9,10"}));
    // Both at once.
    EXPECT_EQ(
        Layout("h$subsup${1}{2}").DrawAll(0, 0),
        (std::vector<std::string>{"text Text \"h\" 1,2", "text Script \"1\" 9,10", "text Script \"2\" 9,0"}));
    // On a fraction (height 47, ascent 23) the superscript rises to its top, the subscript sinks.
    const Layout onFraction("$frac${a}{b}$sup${2}$sub${3}");
    const auto log = onFraction.DrawAll(0, 0);
    EXPECT_EQ(log[3], "text Script \"2\" 17,0");
    EXPECT_EQ(log[4], "text Script \"3\" 23,22");  // based on the superscript, a single-line item
}

struct TSignCase {
    const char* Formula;
    std::vector<std::string> Drawing;
};

class SignDrawingTest : public ::testing::TestWithParam<TSignCase> {};

TEST_P(SignDrawingTest, LinesAtTheirPlaces) {
    EXPECT_EQ(Layout(GetParam().Formula).DrawFirst(0, 11), GetParam().Drawing);
}

INSTANTIATE_TEST_SUITE_P(
    Signs, SignDrawingTest,
    ::testing::Values(TSignCase{"+", {"line 1,11-9,11", "line 5,7-5,15"}}, TSignCase{"-", {"line 1,11-9,11"}},
                      TSignCase{"$pm$", {"line 1,11-9,11", "line 5,7-5,15", "line 1,17-9,17"}},
                      TSignCase{"*", {"fill 1,10 3x3"}}, TSignCase{"/", {"line 0,19-5,3"}},
                      TSignCase{"=", {"line 4,13-12,13", "line 4,10-12,10"}},
                      TSignCase{"<", {"line 12,7-4,11", "line 4,11-12,15"}},
                      TSignCase{">", {"line 4,7-12,11", "line 12,11-4,15"}},
                      TSignCase{"$le$", {"line 12,7-4,11", "line 4,11-12,15", "line 4,17-12,17"}},
                      TSignCase{"$me$", {"line 4,7-12,11", "line 12,11-4,15", "line 4,17-12,17"}},
                      TSignCase{"$deg$", {"ellipse 1,4 3x3"}}, TSignCase{"$sp${5}", {}}));

TEST(Items, DrawnLeftToRightOnTheListsLine) {
    // "a" 8, spacer 3, "=" 17, spacer 3, fraction 16: the list's line is 23 below its top
    const Layout layout("a=$frac${b}{c}");
    EXPECT_EQ(
        layout.DrawAll(10, 100),
        (std::vector<std::string>{"text Text \"a\" 11,114", "line 25,125-33,125", "line 25,122-33,122",
                                  "text Text \"b\" 46,102", "text Text \"c\" 46,126", "line 42,123-55,123"}));
}

}  // namespace
}  // namespace frm

}  // namespace balka
