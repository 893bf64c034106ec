#include "design/summary_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "tests/design/design_fixtures.h"

namespace balka {

namespace {

// A two-span section with hand-set results: every verdict kind appears.
struct HandSetSummary : ::testing::Test {
    HandSetSummary() {
        section.Spans.assign(2, TCalculateSectionSpan{});
        section.TensionStress = 25.29;  // against Rp = 16.4: fails at 154.2 %
        section.Rp = 16.4;
        section.TensionPassed = false;
        section.WebShearStress = 4.0;  // against 4.8: passes at 83.3 %
        section.Rsr = 4.8;
        section.WebShearPassed = true;
        section.WebBendingStress = 1.0;
        section.Ri = 5.0;
        section.WebBendingPassed = true;
        section.GlueShearStress = 0.981;  // the glue line of the compact summary's doubt: 0.981 against 0.8
        section.Rglue = 0.8;
        section.GluePassed = false;
        section.Rc = 18.0;
        section.Spans[0].StabilityNeeded = true;  // span A: 9 against 18
        section.Spans[0].StabilityStress = 9.0;
        section.Spans[0].StabilityPassed = true;
        section.Spans[1].StabilityNeeded = false;  // span B: not needed
        section.Spans[1].StabilityPassed = true;
        section.Spans[0].Deflection = 10.0;  // against 20
        section.Spans[0].DeflectionPassed = true;
        section.Spans[1].Deflection = -3.0;  // upward, against 10: |f| counts
        section.Spans[1].DeflectionPassed = true;
        section.WebSlenderness = 11.0;  // against 50
        section.WebStabilityNeeded = false;
        input = UnitFactorInput({5000, 2500});
        input.Spans[0].DeflectionLimit = 20.0;
        input.Spans[1].DeflectionLimit = 10.0;
        input.VibrationCheck = false;
    }
    TCalculateSection section;
    DesignInput input;
};

TEST_F(HandSetSummary, EveryRowCarriesItsUtilisationOrNone) {
    const std::vector<SummaryRow> rows = SummaryRows(section, input);
    // Tension, stability A and B, shear, bending, glue, deflection A and B, vibration A and B, web
    // stability, principal stresses left and right of the support.
    ASSERT_EQ(rows.size(), 13u);
    const struct {
        std::size_t Row;
        VerdictState State;
        std::optional<double> Utilisation;
    } expected[] = {
        {0, VerdictState::Fail, 25.29 / 16.4},
        {1, VerdictState::Pass, 0.5},
        {2, VerdictState::NotNeeded, std::nullopt},
        {3, VerdictState::Pass, 4.0 / 4.8},
        {4, VerdictState::Pass, 0.2},
        {5, VerdictState::Fail, 0.981 / 0.8},
        {6, VerdictState::Pass, 0.5},
        {7, VerdictState::Pass, 0.3},
        {8, VerdictState::NotNeeded, std::nullopt},
        {9, VerdictState::NotNeeded, std::nullopt},
        {10, VerdictState::Pass, 11.0 / 50.0},
        {11, VerdictState::NotChecked, std::nullopt},
        {12, VerdictState::NotChecked, std::nullopt},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.Row);
        EXPECT_EQ(rows[e.Row].State, e.State);
        ASSERT_EQ(rows[e.Row].Utilisation.has_value(), e.Utilisation.has_value());
        if (e.Utilisation) {
            EXPECT_NEAR(*rows[e.Row].Utilisation, *e.Utilisation, 1e-12);
        }
    }
    EXPECT_EQ(GoverningRow(rows), 0u);  // the tension flange at 154 %
    EXPECT_EQ(UtilisationPercent(*rows[0].Utilisation), "155 %");
    EXPECT_EQ(UtilisationPercent(*rows[5].Utilisation), "123 %");
}

TEST_F(HandSetSummary, WebStabilityBeyondItsLimitIsNotCheckedAndHasNoUtilisation) {
    section.WebSlenderness = 60.0;
    section.WebStabilityNeeded = true;
    const std::vector<SummaryRow> rows = SummaryRows(section, input);
    EXPECT_EQ(rows[10].State, VerdictState::NotChecked);
    EXPECT_EQ(rows[10].Utilisation, std::nullopt);
}

TEST_F(HandSetSummary, BottomFlangeRowsFollowTheSpanStabilityRowsAndNameTheirSupport) {
    TBottomFlangeRecord failing;
    failing.Support = 1;
    failing.StabilityNeeded = true;
    failing.StabilityStress = 27.0;  // against R_c = 18: 150 %
    failing.StabilityPassed = false;
    TBottomFlangeRecord notNeeded;
    notNeeded.Support = 2;
    section.BottomFlange = {failing, notNeeded};
    const std::vector<SummaryRow> rows = SummaryRows(section, input);
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[2].Check, SummaryCheck::Stability);
    for (std::size_t k = 0; k < 2; ++k) {
        const SummaryRow& row = rows[3 + k];
        EXPECT_EQ(row.Check, SummaryCheck::BottomFlange);
        EXPECT_EQ(ShortCheckName(row.Check), "Сжатый нижний пояс");
        EXPECT_EQ(ShortPartLabel(row), "Оп. " + std::to_string(k + 1));
        EXPECT_EQ(FullPartLabel(row), "Опора " + std::to_string(k + 1));
    }
    EXPECT_EQ(rows[3].State, VerdictState::Fail);
    EXPECT_NEAR(*rows[3].Utilisation, 1.5, 1e-12);
    EXPECT_EQ(rows[4].State, VerdictState::NotNeeded);
    EXPECT_EQ(rows[4].Utilisation, std::nullopt);
    EXPECT_EQ(rows[5].Check, SummaryCheck::WebShear);
    EXPECT_EQ(GoverningRow(rows), 0u) << "tension at 154 % still governs";

    // A single intermediate support is still named: nothing else tells which support it is.
    section.BottomFlange = {failing};
    EXPECT_EQ(ShortPartLabel(SummaryRows(section, input)[3]), "Оп. 1");
}

TEST(GoverningRow, LargestFirstOnATieNoneWithoutUtilisation) {
    const auto rowsOf = [](std::vector<std::optional<double>> utilisations) {
        std::vector<SummaryRow> rows(utilisations.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].Utilisation = utilisations[i];
        }
        return rows;
    };
    EXPECT_EQ(GoverningRow(rowsOf({0.5, 0.9, 0.7})), 1u);
    EXPECT_EQ(GoverningRow(rowsOf({std::nullopt, 0.9, 0.9 * (1 + 5e-10)})), 1u);  // a tie: the first
    EXPECT_EQ(GoverningRow(rowsOf({0.9, 0.9 * (1 + 2e-9)})), 1u);                 // not a tie
    EXPECT_EQ(GoverningRow(rowsOf({0.0, 0.0})), 0u);
    EXPECT_EQ(GoverningRow(rowsOf({std::nullopt, std::nullopt})), std::nullopt);
    EXPECT_EQ(GoverningRow({}), std::nullopt);
}

TEST(UtilisationPercent, WholePercentNeverOnTheWrongSideOfTheLimit) {
    const struct {
        double Utilisation;
        const char* Text;
    } cases[] = {
        {1.542, "155 %"}, {1.54, "154 %"}, {1.0, "100 %"}, {0.9999, "99 %"},    {1.0000001, "101 %"},
        {0.29, "29 %"},   {0.0, "0 %"},    {0.004, "0 %"}, {12.3456, "1235 %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UtilisationPercent(c.Utilisation), c.Text) << c.Utilisation;
    }
}

}  // namespace

}  // namespace balka
