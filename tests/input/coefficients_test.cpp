/*
 * Tests the coefficient tables behind the main window's dialogs: service class, limit deflection,
 * the γf of constant load, live-load rows and snow regions, together with the vibration parameters
 * and the number formatting they share. Each table is checked both as rows (caption, value label,
 * combo index) and through the lookups that turn a combo index or typed text back into a row. The
 * separator argument passed to most calls is the regional decimal character, and the tests check
 * that ',' and '.' give the same numbers, written differently.
 */
#include "input/coefficients.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace balka {

namespace {

// The four service classes map indexes 0..3 to Mv, and any index outside that range gives
// std::nullopt rather than a default factor.
TEST(ServiceClass, IndexGivesMvAndNoSelectionKeepsIt) {
    const std::optional<double> expected[] = {1.0, 0.9, 0.85, 0.75};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(MvForServiceClass(index), expected[index]) << index;
        // Row i of the table carries combo index i, so for service classes the dialog order and
        // the combo order are the same.
        EXPECT_EQ(ServiceClassRows()[index].ComboIndex, index);
        EXPECT_EQ(ServiceClassRows()[index].Mv, expected[index]);
    }
    EXPECT_EQ(MvForServiceClass(-1), std::nullopt);
    EXPECT_EQ(MvForServiceClass(4), std::nullopt);
    EXPECT_EQ(ServiceClassRows()[1].Description,
              "В отапливаемых помещениях при влажном режиме.\n"
              "В неотапливаемых помещениях в сухой и нормальной зонах влажности.");
}

// Out-of-range indexes, on both sides (-1 and 5), fall back to the divisor 200, the same as index
// 1, instead of failing.
TEST(LimitDeflection, IndexGivesTheDivisorAndTwoHundredOtherwise) {
    const struct {
        int Index;
        double Ratio;
    } cases[] = {{0, 150}, {1, 200}, {2, 250}, {3, 300}, {4, 400}, {-1, 200}, {5, 200}};
    for (const auto& c : cases) {
        EXPECT_EQ(DeflectionRatioForIndex(c.Index), c.Ratio) << c.Index;
    }
}

TEST(LimitDeflection, ListAndDialogAgree) {
    // The main window checks rows 3д), 2., 1., 3в), 4. for L/150 … L/400.
    const std::string captions[] = {"3д)", "2.", "1.", "3в)", "4."};
    for (int index = 0; index < 5; ++index) {
        // The lookup and the row's ComboIndex must round-trip: the row found for index i writes i
        // back when the dialog closes on it.
        const std::optional<std::size_t> row = LimitDeflectionRowForIndex(index);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(LimitDeflectionRows()[*row].Caption, captions[index]);
        // Closing the dialog on that row gives the index back.
        EXPECT_EQ(LimitDeflectionRows()[*row].ComboIndex, index);
    }
    // A negative index has no row to check, so the dialog opens with none checked.
    EXPECT_EQ(LimitDeflectionRowForIndex(-1), std::nullopt);
    // Every value label shows the divisor of the list item the row writes.
    for (const LimitDeflectionRow& row : LimitDeflectionRows()) {
        // The label is built from the same list item the row writes, e.g. a row with ComboIndex 0
        // must read "fu = " followed by item 0, so the label and the combo list cannot disagree.
        EXPECT_EQ(row.Value, "fu = " + std::string(kLimitDeflectionItems[row.ComboIndex])) << row.Caption;
    }
    // Nine rows but only five combo items, so several rows share a ComboIndex; the lookup above
    // picks one specific row for each index.
    EXPECT_EQ(LimitDeflectionRows().size(), 9u);
}

TEST(ConstantLoadYf, RowsWriteTheirFactorInTheRegionalFormat) {
    const struct {
        std::string Label;
        std::string Text;
    } expected[] = {{"γ<sub>f</sub> = 1,05", "1,05"}, {"γ<sub>f</sub> = 1,1", "1,1"},
                    {"γ<sub>f</sub> = 1,2", "1,2"},   {"γ<sub>f</sub> = 1,3", "1,3"},
                    {"γ<sub>f</sub> = 1,1", "1,1"},   {"γ<sub>f</sub> = 1,15", "1,15"}};
    // Six rows; rows 1 and 4 both write 1,1, which is why the typed-value lookup below needs the
    // current row to tell them apart.
    ASSERT_EQ(ConstantLoadYfRows().size(), std::size(expected));
    for (std::size_t row = 0; row < std::size(expected); ++row) {
        EXPECT_EQ(ConstantLoadYfValueLabel(row, ','), expected[row].Label);
        EXPECT_EQ(ConstantLoadYfEditText(row, ','), expected[row].Text);
    }
    // The same row with '.' differs only in the separator, in both the edit text and the label.
    EXPECT_EQ(ConstantLoadYfEditText(0, '.'), "1.05");
    EXPECT_EQ(ConstantLoadYfValueLabel(0, '.'), "γ<sub>f</sub> = 1.05");
    EXPECT_TRUE(ConstantLoadYfFootnote(',').ends_with("следует принимать γf = 1,1."));
    // Row 6 is one past the end, so callers must pass a valid row; the functions throw rather than
    // clamp.
    EXPECT_THROW(ConstantLoadYfEditText(6, ','), std::out_of_range);
}

// One expected live-load row. Q is the value label as shown, asterisk included, not the number the
// row writes.
struct LiveRowCase {
    std::string Caption;
    std::string Q;  // value label
    std::string Yf;
    std::string Kd;
    VibrationGroup Group;
};

TEST(LiveLoad, RowsCarryTheirValuesAndVibrationGroups) {
    using enum VibrationGroup;
    const LiveRowCase expected[] = {
        {"  1.", "q = 150", "γ<sub>f</sub> = 1.3", "k<sub>д</sub> = 0.35", Group1},
        {"  2а).", "q = 200", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group1},
        {"  2б).", "q = 200", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group2},
        {"  3.", "q = 200", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group1},
        {"  4а).", "q = 200", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group1},
        {"  4б).", "q = 300", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group2},
        {"  4в).", "q = 400", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group2},
        {"  4г).", "q = 400*", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group2},
        {"  4д).", "q = 400", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group3},
        {"  5.", "q = 500*", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 1", None},
        {"  6.", "q = 500*", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group3},
        {"  7а).", "q = 400", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group3},
        {"  7б).", "q = 500", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group3},
        {"  8.", "q = 70", "γ<sub>f</sub> = 1.3", "k<sub>д</sub> = 1", None},
        {"  9а).", "q = 400", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group2},
        {"  9б).", "q = 150", "γ<sub>f</sub> = 1.3", "k<sub>д</sub> = 0.35", Group1},
        {"  9в).", "q = 50", "γ<sub>f</sub> = 1.3", "k<sub>д</sub> = 1", None},
        {"  10а).", "q = 400", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group2},
        {"  10б).", "q = 200", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group1},
        {"  11.", "q = 150*", "γ<sub>f</sub> = 1.3", "k<sub>д</sub> = 1", None},
        {"  12а).", "q = 300", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group2},
        {"  12б).", "q = 400", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group2},
        {"  12в).", "q = 500", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group2},
        {"  13.", "q = 400", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", Group2},
        {"  14а).", "q = 200*", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", None},
        {"  14б).", "q = 500*", "γ<sub>f</sub> = 1.2", "k<sub>д</sub> = 0.35", None},
    };
    ASSERT_EQ(LiveLoadRows().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const LiveLoadRow& row = LiveLoadRows()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.Caption, expected[i].Caption);
        // The three labels come in a fixed order: q, then γf, then kd.
        const std::array<std::string, 3> labels = LiveLoadValueLabels(row, '.');
        EXPECT_EQ(labels[0], expected[i].Q);
        EXPECT_EQ(labels[1], expected[i].Yf);
        EXPECT_EQ(labels[2], expected[i].Kd);
        // With a comma, every full stop of the numbers becomes the comma.
        const std::array<std::string, 3> regional = LiveLoadValueLabels(row, ',');
        for (std::size_t label = 0; label < 3; ++label) {
            std::string withComma = labels[label];
            std::replace(withComma.begin(), withComma.end(), '.', ',');
            EXPECT_EQ(regional[label], withComma);
        }
        // The snow region in the choice is 0 and is not used on the Live page. Rows such as "5.",
        // "8." and "14а)." have no vibration group, so no vibration check follows from them.
        EXPECT_EQ(VibrationGroupOf({TemporaryLoadPage::Live, i, 0}), expected[i].Group);
    }
}

// The rows the dialogs open on for the values typed into the main window: the row they were closed on when it
// has those values, else the first that has them, read as numbers with either separator's meaning kept apart.
TEST(TypedValues, FindTheRowThatWritesThem) {
    struct PermanentCase {
        const char* Typed;
        std::size_t Current;
        std::optional<std::size_t> Row;
    };
    // Traces: "1,20" finds row 2 because it is compared as the number 1.2; "1,1" keeps current row
    // 4, which writes 1,1, but from row 3, which writes 1,3, moves to row 1, the first with 1,1;
    // "1.1" finds nothing, since '.' is not the separator; "1,05" with the out-of-range current
    // row 9 falls back to the first match, row 0.
    const PermanentCase permanent[] = {
        {"1,2", 0, 2},  {"1,20", 0, 2}, {"1,1", 4, 4}, {"1,1", 3, 1},
        {"1.1", 3, {}}, {"7", 0, {}},   {"", 0, {}},   {"1,05", 9, 0},
    };
    for (const PermanentCase& c : permanent) {
        EXPECT_EQ(ConstantLoadYfRowOfText(c.Typed, c.Current, ','), c.Row) << c.Typed << " " << c.Current;
    }
    using Page = TemporaryLoadPage;
    struct LiveCase {
        TemporaryLoadTexts Typed;
        TemporaryLoadChoice Current;
        std::optional<TemporaryLoadChoice> Opened;
    };
    // Traces: the current row is kept when it writes all three values; from row 0 (q = 150) the
    // first row writing 200/1,2/0,35 is row 1, and the snow region 5 is carried over;
    // 128,6/1,4/0,7 matches no live row, so the page switches to Snow region 2 and keeps live row
    // 7; 400/1,4/0,7 is region 7, because every live row with q = 400 has γf 1.2; an unknown γf or
    // an empty kd gives no choice.
    const LiveCase live[] = {
        {{"150", "1,3", "0,35"}, {Page::Live, 0, 3}, TemporaryLoadChoice{Page::Live, 0, 3}},
        {{"200", "1,2", "0,35"}, {Page::Live, 3, 0}, TemporaryLoadChoice{Page::Live, 3, 0}},
        {{"200", "1,2", "0,35"}, {Page::Live, 0, 5}, TemporaryLoadChoice{Page::Live, 1, 5}},
        {{"128,6", "1,4", "0,7"}, {Page::Live, 7, 0}, TemporaryLoadChoice{Page::Snow, 7, 2}},
        {{"400", "1,4", "0,7"}, {Page::Live, 0, 0}, TemporaryLoadChoice{Page::Snow, 0, 7}},
        {{"200", "1,25", "0,35"}, {Page::Live, 0, 0}, std::nullopt},
        {{"150", "1,3", ""}, {Page::Live, 0, 0}, std::nullopt},
    };
    for (const LiveCase& c : live) {
        EXPECT_EQ(TemporaryLoadChoiceOfTexts(c.Typed, c.Current, ','), c.Opened)
            << c.Typed.Value << " " << c.Typed.Yf << " " << c.Typed.Kd;
    }
}

TEST(LiveLoad, HeadingsStandAboveTheirNumberedRows) {
    // Heading "4." stands above "  4а).", "12." above "  12а)." and so on.
    for (const DialogHeading& heading : LiveLoadHeadings()) {
        // Drop the trailing full stop of a heading number such as "4." to build the caption "
        // 4а).".
        const std::string number(heading.Number.substr(0, heading.Number.size() - 1));
        // Checked before indexing, so a heading pointing past the table fails the test instead of
        // reading out of bounds.
        ASSERT_LT(heading.FirstRow, LiveLoadRows().size());
        EXPECT_EQ(LiveLoadRows()[heading.FirstRow].Caption, "  " + number + "а).") << heading.Number;
    }
    for (const DialogHeading& heading : ConstantLoadYfHeadings()) {
        // The constant-load and limit-deflection dialogs both put their heading above the row
        // "3а)".
        EXPECT_EQ(ConstantLoadYfRows()[heading.FirstRow].Caption, "3а)");
    }
    for (const DialogHeading& heading : LimitDeflectionHeadings()) {
        EXPECT_EQ(LimitDeflectionRows()[heading.FirstRow].Caption, "3а)");
    }
}

TEST(LiveLoad, ClosingTheDialogWritesTheRowOfTheActivePage) {
    const struct {
        TemporaryLoadChoice Choice;
        char Separator;
        TemporaryLoadTexts Expected;
    } cases[] = {
        {{TemporaryLoadPage::Live, 0, 0}, ',', {"150", "1,3", "0,35"}},
        {{TemporaryLoadPage::Live, 18, 0}, ',', {"200", "1,2", "0,35"}},  // 10б)
        {{TemporaryLoadPage::Live, 9, 0}, ',', {"500", "1,2", "1"}},      // asterisk not written
        {{TemporaryLoadPage::Live, 7, 5}, '.', {"400", "1.2", "0.35"}},   // the snow row is not looked at
        {{TemporaryLoadPage::Snow, 0, 2}, ',', {"128,6", "1,4", "0,7"}},
        {{TemporaryLoadPage::Snow, 3, 0}, ',', {"57,1", "1,4", "0,7"}},
        {{TemporaryLoadPage::Snow, 0, 7}, ',', {"400", "1,4", "0,7"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TemporaryLoadEditTexts(c.Choice, c.Separator), c.Expected)
            << c.Choice.LiveRow << " " << c.Choice.SnowRegion;
    }
    // Live row 26 and snow region 8 are each one past the end of their tables.
    EXPECT_THROW(TemporaryLoadEditTexts({TemporaryLoadPage::Live, 26, 0}, ','), std::out_of_range);
    EXPECT_THROW(TemporaryLoadEditTexts({TemporaryLoadPage::Snow, 0, 8}, ','), std::out_of_range);
}

TEST(SnowRegions, EightRegionsWithoutVibrationCheck) {
    const double q[] = {57.1, 85.7, 128.6, 171.4, 228.6, 285.7, 342.9, 400};
    const std::string numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
    ASSERT_EQ(SnowRegionRows().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const SnowRegionRow& row = SnowRegionRows()[i];
        EXPECT_EQ(row.Caption, "Снеговой район - " + numerals[i]);
        EXPECT_EQ(row.Q, q[i]);
        EXPECT_EQ(row.Yf, 1.4);
        EXPECT_EQ(row.Kd, 0.7);
        // Every snow region gives VibrationGroup::None, so the snow page never leads to a
        // vibration check.
        EXPECT_EQ(VibrationGroupOf({TemporaryLoadPage::Snow, 0, i}), VibrationGroup::None);
    }
    EXPECT_EQ(SnowRegionValueLabels(SnowRegionRows()[2], '.')[0], "q = 128.6");
    EXPECT_EQ(SnowRegionValueLabels(SnowRegionRows()[0], ','),
              (std::array<std::string, 3>{"q = 57,1", "γ<sub>f</sub> = 1,4", "k<sub>д</sub> = 0,7"}));
    EXPECT_TRUE(TemporaryLoadHeading(',').ends_with("равный 1,4."));
}

TEST(Vibration, GroupsGiveTheParametersOfTheCheck) {
    // A default choice is the Live page, row 0 ("1."), which is in Group1.
    EXPECT_EQ(VibrationGroupOf(TemporaryLoadChoice{}), VibrationGroup::Group1);
    EXPECT_THROW(VibrationGroupOf({TemporaryLoadPage::Live, 26, 0}), std::out_of_range);

    // Group1 with q = 300 and kd = 0.35: the long load is 300 × 0.35 = 105, with exciting load 25,
    // frequency 1.5 and B computed by formula.
    const auto group1 = VibrationParametersFor(VibrationGroup::Group1, 300, 0.35);
    ASSERT_TRUE(group1.has_value());
    EXPECT_EQ(group1->VibExcitingLoad, 25);
    EXPECT_DOUBLE_EQ(group1->VibLongLoad, 105);
    EXPECT_EQ(group1->VibFrequency, 1.5);
    EXPECT_TRUE(group1->VibBByFormula);

    // Group2 with q = 150: the long load is 150 × 0.35 = 52.5 and the exciting load 50; frequency
    // and B are as in Group1.
    const auto group2 = VibrationParametersFor(VibrationGroup::Group2, 150, 0.35);
    ASSERT_TRUE(group2.has_value());
    EXPECT_EQ(group2->VibExcitingLoad, 50);
    EXPECT_DOUBLE_EQ(group2->VibLongLoad, 52.5);
    EXPECT_EQ(group2->VibFrequency, 1.5);
    EXPECT_TRUE(group2->VibBByFormula);

    // Group3 with the same 300 and 0.35 does not use q × kd: the long load is 20, the exciting
    // load 150, the frequency 2.0, and B is fixed at 50 instead of computed.
    const auto group3 = VibrationParametersFor(VibrationGroup::Group3, 300, 0.35);
    ASSERT_TRUE(group3.has_value());
    EXPECT_EQ(group3->VibExcitingLoad, 150);
    EXPECT_EQ(group3->VibLongLoad, 20);
    EXPECT_EQ(group3->VibFrequency, 2.0);
    EXPECT_FALSE(group3->VibBByFormula);
    EXPECT_EQ(group3->FixedVibB, 50);

    // Rows without a group give no parameters, which means no vibration check.
    EXPECT_EQ(VibrationParametersFor(VibrationGroup::None, 300, 0.35), std::nullopt);
}

// 0.1 + 0.2 is not exactly 0.3 in binary, yet it is written as "0,3", so the general format rounds
// the representation error away; whole values get no fractional part ("200", "1"), and the sign is
// kept.
TEST(EditTextForValue, GeneralFormatWithTheRegionalSeparator) {
    const struct {
        double Value;
        char Separator;
        std::string Text;
    } cases[] = {{1.05, ',', "1,05"}, {200, ',', "200"},       {0.35, '.', "0.35"}, {342.9, ',', "342,9"},
                 {1, ',', "1"},       {0.1 + 0.2, ',', "0,3"}, {-2.5, ',', "-2,5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(EditTextForValue(c.Value, c.Separator), c.Text) << c.Value;
    }
}

}  // namespace

}  // namespace balka
