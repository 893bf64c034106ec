#include "design/summary_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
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
        section.PrincipalSections.resize(2);  // a row each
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
    // stability, the two principal-stress records.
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
    EXPECT_EQ(UtilisationPercent(*rows[0].Utilisation, ','), "154 %");
    EXPECT_EQ(UtilisationPercent(*rows[5].Utilisation, ','), "123 %");
}

TEST_F(HandSetSummary, WebStabilityNeverGoverns) {
    // Its 11 / 50 is a ratio against the limit of condition 52, no utilisation: a slenderness of 49 outweighs
    // no check, not even at 98 %.
    section.WebSlenderness = 49.0;
    std::vector<SummaryRow> rows = SummaryRows(section, input);
    ASSERT_EQ(rows[10].Check, SummaryCheck::WebStability);
    EXPECT_NEAR(*rows[10].Utilisation, 0.98, 1e-12);
    EXPECT_EQ(WeightOf(rows[10]), std::nullopt);
    for (SummaryRow& row : rows) {
        if (row.Check != SummaryCheck::WebStability) {
            row.State = VerdictState::NotNeeded;
            row.Utilisation.reset();
        }
    }
    EXPECT_EQ(GoverningRow(rows), std::nullopt);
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

// An uplifting permanent load (permanent = -200, live = 150) makes the vibration limit negative: no
// deflection keeps to it, so the check fails, and |f| / limit would read -64 %. The utilisation is not
// given, and the failed row governs over the passing ones that have one.
TEST_F(HandSetSummary, AFailedCheckAgainstALimitThatIsNotPositiveHasNoUtilisationAndGoverns) {
    section.TensionStress = 8.2;  // 50 %, the largest utilisation of the rows that pass
    section.TensionPassed = true;
    section.GlueShearStress = 0.4;
    section.GluePassed = true;
    input.VibrationCheck = true;
    section.Spans[0].VibDeflection = -0.835;
    input.Spans[0].VibDeflectionLimit = -1.322;
    section.Spans[0].VibrationPassed = false;
    section.Spans[1].VibDeflection = 0.5;
    input.Spans[1].VibDeflectionLimit = 0.0;  // a limit of zero: failed, and no ratio at all
    section.Spans[1].VibrationPassed = false;
    const std::vector<SummaryRow> rows = SummaryRows(section, input);
    ASSERT_EQ(rows[8].Check, SummaryCheck::Vibration);
    EXPECT_EQ(rows[8].State, VerdictState::Fail);
    EXPECT_EQ(rows[8].Utilisation, std::nullopt);
    EXPECT_EQ(rows[9].Utilisation, std::nullopt);
    EXPECT_EQ(GoverningRow(rows), 8u) << "the first failed row, not the passing tension flange at 50 %";
    const std::optional<RowWeight> weight = GoverningWeight(section, input);
    ASSERT_TRUE(weight.has_value());
    EXPECT_TRUE(weight->Failed);
    EXPECT_EQ(weight->Utilisation, std::nullopt);
}

// A ratio on the other side of 1 than its verdict says nothing of the check: a pass never reads above
// 100 %, a failure never at or below it.
TEST_F(HandSetSummary, AUtilisationNeverContradictsItsVerdict) {
    section.TensionStress = -30.0;  // acting <= limit: passes, but |acting| / limit = 1.83
    section.TensionPassed = true;
    section.WebShearStress = 2.4;  // 50 % of R_ср, yet failed (a section the checks could not judge)
    section.WebShearPassed = false;
    const std::vector<SummaryRow> rows = SummaryRows(section, input);
    EXPECT_EQ(rows[0].State, VerdictState::Pass);
    EXPECT_EQ(rows[0].Utilisation, std::nullopt);
    EXPECT_EQ(rows[3].State, VerdictState::Fail);
    EXPECT_EQ(rows[3].Utilisation, std::nullopt);
    for (const SummaryRow& row : rows) {
        if (row.Utilisation) {
            EXPECT_EQ(row.State == VerdictState::Fail, *row.Utilisation > 1.0) << FullCheckName(row.Check);
        }
    }
    // The glue line (123 %) fails with a utilisation, the shear without: the one without governs.
    EXPECT_EQ(GoverningRow(rows), 3u);
}

TEST(GoverningRow, AFailedRowGovernsWheneverThereIsOne) {
    const auto rowsOf = [](std::vector<std::pair<VerdictState, std::optional<double>>> rows) {
        std::vector<SummaryRow> summary(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            summary[i].State = rows[i].first;
            summary[i].Utilisation = rows[i].second;
        }
        return summary;
    };
    constexpr VerdictState kPass = VerdictState::Pass;
    constexpr VerdictState kFail = VerdictState::Fail;
    EXPECT_EQ(GoverningRow(rowsOf({{kPass, 0.9}, {kFail, 1.2}, {kFail, 1.5}, {kPass, 0.95}})), 2u);
    EXPECT_EQ(GoverningRow(rowsOf({{kPass, 0.9}, {kFail, 1.2}, {kFail, std::nullopt}, {kFail, 2.0}})), 2u);
    EXPECT_EQ(GoverningRow(rowsOf({{kPass, 0.5}, {kFail, std::nullopt}, {kFail, std::nullopt}})), 1u);
    EXPECT_EQ(GoverningRow(rowsOf({{VerdictState::NotChecked, std::nullopt}, {kPass, 0.3}})), 1u);
    EXPECT_EQ(GoverningRow(rowsOf({{VerdictState::NotNeeded, std::nullopt}})), std::nullopt);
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

// Rounded to the nearest whole percent, with a tenth from 99 % up to 101 % that never reads on the wrong side
// of the limit: a pass at most 100,0 %, a failure at least 100,1 %.
TEST(UtilisationPercent, NearestPercentWithATenthAtTheLimit) {
    const struct {
        double Utilisation;
        const char* Text;
    } cases[] = {
        {1.542, "154 %"}, {1.545, "155 %"},       {0.369, "37 %"},    {0.4178, "42 %"},
        {0.29, "29 %"},   {0.0, "0 %"},           {0.004, "0 %"},     {12.3456, "1235 %"},
        {0.9849, "98 %"}, {0.99, "99,0 %"},       {0.996, "99,6 %"},  {0.99996, "100,0 %"},
        {1.0, "100,0 %"}, {1.0000001, "100,1 %"}, {1.004, "100,4 %"}, {1.0096, "101,0 %"},
        {1.01, "101 %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UtilisationPercent(c.Utilisation, ','), c.Text) << c.Utilisation;
    }
    EXPECT_EQ(UtilisationPercent(0.996, '.'), "99.6 %");
}

}  // namespace

}  // namespace balka
