// The checks of an overhang (its bottom flange and the deflection of its tip), their summary rows, and the
// commands with overhangs and further loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "design/commands.h"
#include "design/load_arrangements.h"
#include "design/section_calculation.h"
#include "design/summary_rows.h"
#include "design_fixtures.h"
#include "tests/support/sample_forms.h"

namespace balka {

namespace {

// One span of 4 m with a right overhang of 1.5 m along the axis: its support moment -50 kgf·m (so GA·w of the
// tip from its own shear is 50 kgf·m), its tip EI·w 2 kgf·m³, its limit 2 · 1500 / 250 = 12 mm.
DesignInput WithOverhang() {
    DesignInput input = UnitFactorInput({4000}, 100.0);
    OverhangResult overhang;
    overhang.Side = OverhangSide::Right;
    overhang.Length = 1500;
    overhang.PlanLength = 1.5;
    overhang.SupportMoment = -50.0;
    overhang.UnitDeflection = 2.0;
    overhang.UnitShearDeflection = 50.0;
    overhang.DeflectionLimit = 12.0;
    input.Overhangs = {overhang};
    return input;
}

TCalculateSection Calculated(const DesignInput& input, std::size_t spans = 1) {
    TCalculateSection section = WorkedSection(spans);
    CalculateSection(section, input, FlangeRestraint{true, false});
    return section;
}

TEST(OverhangChecks, TheBottomFlangeIsHeldAtTheGivenSpacingWhenShorterElseAtTheTip) {
    struct Case {
        std::optional<double> BottomSpacing;
        double Spacing;  // l, m
        bool Needed;
    };
    const Case cases[] = {
        {std::nullopt, 1.5, true},  // the overhang's length along the axis
        {0.9, 0.9, true},           // λ = 69.0: formula 7
        {2.0, 1.5, true},           // not shorter than the overhang
        {0.3, 0.3, false},          // 7b = 0.315 m > l
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Spacing);
        DesignInput input = WithOverhang();
        input.BottomFixingLength = c.BottomSpacing;
        const TCalculateSection s = Calculated(input);
        ASSERT_EQ(s.Overhangs.size(), 1u);
        const OverhangRecord& r = s.Overhangs[0];
        EXPECT_EQ(r.Side, OverhangSide::Right);
        EXPECT_EQ(r.RestraintSpacing, c.Spacing);
        EXPECT_EQ(r.Moment, 50.0);
        EXPECT_EQ(r.StabilityNeeded, c.Needed);
        EXPECT_TRUE(r.StabilityPassed);
        if (!c.Needed) {
            EXPECT_EQ(r.StabilityStress, 0.0);
            EXPECT_EQ(r.BucklingFactor, 0.0);
            continue;
        }
        const double lambda = 1000.0 * c.Spacing / (0.29 * 45.0);
        const double phi =
            lambda <= 70.0 ? 1.0 - 0.8 * (lambda / 100.0) * (lambda / 100.0) : 3000.0 / (lambda * lambda);
        EXPECT_NEAR(r.Slenderness, lambda, 1e-9);
        EXPECT_NEAR(r.BucklingFactor, phi, 1e-12);
        EXPECT_EQ(r.CoefA, 0.8);
        EXPECT_EQ(r.CoefBigA, 3000.0);
        EXPECT_NEAR(r.StabilityStress, 1e4 * 50.0 / (phi * s.SectionModulus), 1e-9);
    }
}

// The tip deflects by the bending of the whole beam (the analysis's EI·w, with 0.7·E_п,2·I_пр,п) and by the
// shear of the overhang alone, 10⁴·GA·w / GA_ef with GA_ef = 9.6·0.7·E_п,2·I_пр,п / (c·h²). For the worked
// section c = 38.4 · 2 · 45 · 45 / (195 · 9) = 88.62; the tip's shear adds no factor of a span 2a long.
TEST(OverhangChecks, TheTipDeflectsByTheBeamsBendingAndTheOverhangsOwnShear) {
    const TCalculateSection s = Calculated(WithOverhang());
    const OverhangRecord& r = s.Overhangs.at(0);
    const double rigidity = 0.7 * 10000.0 * s.InertiaToFlange;  // N·mm², E_п,2 = 10000 MPa at unit factors
    const double c = 38.4 * 2.0 * 45.0 * 45.0 / (195.0 * 9.0);
    const double stiffness = 9.6 * rigidity / (c * 240.0 * 240.0);
    EXPECT_NEAR(s.ShearStiffness / stiffness, 1.0, 1e-12);
    EXPECT_NEAR(r.BendingDeflection, 2.0 * 1e10 / rigidity, 1e-12);
    EXPECT_NEAR(r.ShearDeflection, 1e4 * 50.0 / stiffness, 1e-12);
    EXPECT_NEAR(r.Deflection, r.BendingDeflection + r.ShearDeflection, 1e-12);
    EXPECT_EQ(r.DeflectionLimit, 12.0);
    EXPECT_TRUE(r.DeflectionPassed);
    EXPECT_TRUE(s.DeflectionPassed);

    // Just over the limit, downward or upward.
    for (const double sign : {1.0, -1.0}) {
        DesignInput input = WithOverhang();
        input.Overhangs[0].UnitShearDeflection = 0.0;
        input.Overhangs[0].UnitDeflection = sign * 12.0 / (1e10 / rigidity) * 1.001;
        const TCalculateSection failed = Calculated(input);
        EXPECT_FALSE(failed.Overhangs[0].DeflectionPassed) << sign;
        EXPECT_FALSE(failed.DeflectionPassed);
        EXPECT_FALSE(failed.AllPassed);
        EXPECT_TRUE(failed.StrengthPassed);
        EXPECT_TRUE(failed.Spans[0].DeflectionPassed) << "the span's own check is apart";
    }
}

TEST(OverhangChecks, AFailedBottomFlangeFailsTheStability) {
    DesignInput input = WithOverhang();
    input.Overhangs[0].SupportMoment = -5000.0;
    const TCalculateSection s = Calculated(input);
    EXPECT_FALSE(s.Overhangs[0].StabilityPassed);
    EXPECT_FALSE(s.StabilityPassed);
    EXPECT_FALSE(s.AllPassed);
    EXPECT_TRUE(s.Overhangs[0].DeflectionPassed);
    EXPECT_TRUE(s.DeflectionPassed);
    // The records are rebuilt by every calculation: none without overhangs.
    TCalculateSection again = s;
    CalculateSection(again, UnitFactorInput({4000}, 100.0), FlangeRestraint{true, false});
    EXPECT_TRUE(again.Overhangs.empty());
}

TEST(OverhangChecks, RowsFollowTheSupportsAndTheSpansDeflections) {
    DesignInput input = UnitFactorInput({4000, 3000}, 100.0);
    input.BottomFixingLength = 0.9;
    OverhangResult left;
    left.Side = OverhangSide::Left;
    left.Length = 1000;
    left.DeflectionLimit = 8.0;
    OverhangResult right = left;
    right.Side = OverhangSide::Right;
    input.Overhangs = {left, right};
    const std::vector<SummaryRow> rows = SummaryRows(Calculated(input, 2), input);
    using C = SummaryCheck;
    const std::vector<std::pair<C, std::optional<OverhangSide>>> expected = {
        {C::Tension, {}},
        {C::Stability, {}},
        {C::Stability, {}},
        {C::BottomFlange, {}},
        {C::OverhangBottomFlange, OverhangSide::Left},
        {C::OverhangBottomFlange, OverhangSide::Right},
        {C::WebShear, {}},
        {C::WebBending, {}},
        {C::Glue, {}},
        {C::Deflection, {}},
        {C::Deflection, {}},
        {C::OverhangDeflection, OverhangSide::Left},
        {C::OverhangDeflection, OverhangSide::Right},
        {C::Vibration, {}},
        {C::Vibration, {}},
        {C::WebStability, {}},
        // At the four support faces of the two spans.
        {C::PrincipalStress, {}},
        {C::PrincipalStress, {}},
        {C::PrincipalStress, {}},
        {C::PrincipalStress, {}},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Check, expected[i].first) << i;
        EXPECT_EQ(rows[i].Overhang, expected[i].second) << i;
    }
    const SummaryRow& deflection = rows[12];
    EXPECT_EQ(ShortCheckName(rows[4].Check), "Сжатый нижний пояс, консоль");
    EXPECT_EQ(ShortCheckName(deflection.Check), "Прогиб консоли");
    EXPECT_EQ(deflection.Part, 1u);
    EXPECT_EQ(deflection.PartCount, 2u);
    EXPECT_EQ(deflection.Unit, "мм");
    EXPECT_EQ(deflection.Limit, 8.0);
    EXPECT_EQ(ShortPartLabel(rows[4]), "слева");
    EXPECT_EQ(FullPartLabel(deflection), "Консоль справа");
    EXPECT_TRUE(HasPartLabel(deflection));
}

TEST(OverhangChecks, TheWorstVerdictsFoldTheOverhangs) {
    const TCalculateSection passed = Calculated(WithOverhang());
    DesignInput heavy = WithOverhang();
    heavy.Overhangs[0].SupportMoment = -5000.0;
    heavy.Overhangs[0].UnitDeflection = 1000.0;
    const TCalculateSection failed = Calculated(heavy);
    TCalculateSection worst = passed;
    KeepWorstVerdicts(worst, failed);
    EXPECT_FALSE(worst.Overhangs[0].StabilityPassed);
    EXPECT_FALSE(worst.Overhangs[0].DeflectionPassed);
    EXPECT_FALSE(worst.AllPassed);
    // The governing row is the overhang's failed one.
    const std::optional<RowWeight> governing = GoverningWeight(failed, heavy);
    ASSERT_TRUE(governing && governing->Failed && governing->Utilisation);
    EXPECT_NEAR(*governing->Utilisation, failed.Overhangs[0].StabilityStress / failed.Rc, 1e-12);
}

// A span of 4 m with a balcony of 2 m beyond it, the live load arranged.
FormState Balcony() {
    FormState form = WorkedForm();
    form.CBBeamSet = "Набор 1";
    form.CBBeamMarka = "Б240";
    form.LESpanA = "4";
    form.LEOverhangRight = "2";
    form.LEConstLoadValue = "50";
    form.LETempLoadValue = "200";
    form.CBLiveLoadPatterns = true;
    return form;
}

TEST(OverhangCommands, TheArrangementWithTheBackSpanUnloadedGovernsTheTip) {
    const SectionCatalog catalog = samples::WorkedCatalog();
    DesignInput input;
    const Outcome<TCalculateSection> checked = PrepareCheck(Balcony(), '.', catalog, input);
    ASSERT_TRUE(std::holds_alternative<TCalculateSection>(checked));
    EXPECT_EQ(std::get<TCalculateSection>(checked).Overhangs.size(), 1u);
    const Outcome<std::vector<LoadArrangement>> outcome = PrepareArrangements(Balcony(), catalog, input);
    const auto& arrangements = std::get<std::vector<LoadArrangement>>(outcome);
    ASSERT_EQ(arrangements.size(), 3u);
    EXPECT_EQ(arrangements[1].LiveSpans, std::vector<int>{1});
    EXPECT_TRUE(arrangements[1].LiveOverhangs.empty());
    EXPECT_TRUE(arrangements[2].LiveSpans.empty());
    EXPECT_EQ(arrangements[2].LiveOverhangs, std::vector<OverhangSide>{OverhangSide::Right});
    EXPECT_EQ(ArrangementPlace(arrangements[0]), "на всех пролетах и консолях");
    EXPECT_EQ(ArrangementPlace(arrangements[1]), "на пролете А");
    EXPECT_EQ(ArrangementPlace(arrangements[2]), "на консоли справа");
    EXPECT_EQ(ArrangementShortPlace(arrangements[2]), "консоль справа");

    const std::vector<SummaryRow> rows = GoverningSummaryRows(arrangements);
    const auto tip = std::find_if(rows.begin(), rows.end(), [](const SummaryRow& row) {
        return row.Check == SummaryCheck::OverhangDeflection;
    });
    ASSERT_NE(tip, rows.end());
    EXPECT_EQ(tip->Arrangement, 2u);
    EXPECT_EQ(tip->Overhang, OverhangSide::Right);
    EXPECT_GT(arrangements[2].Section.Overhangs[0].Deflection,
              arrangements[0].Section.Overhangs[0].Deflection);
}

// "Подбор" takes every load: a heavy post on the tip of the balcony fails the section that carries the
// balcony alone, in the selection as in the check.
TEST(OverhangCommands, TheSelectionTakesTheFurtherLoads) {
    const SectionCatalog catalog = samples::WorkedCatalog();
    FormState form = Balcony();
    form.CBLiveLoadPatterns = false;
    const auto selected = [&](const FormState& f) {
        DesignInput input;
        const Outcome<std::vector<TCalculateSection>> outcome = PrepareSelection(f, '.', catalog, input);
        return std::get<std::vector<TCalculateSection>>(outcome).at(0);
    };
    const TCalculateSection plain = selected(form);
    EXPECT_TRUE(plain.Overhangs.at(0).DeflectionPassed);
    ExtraLoadForm post;
    post.X = "6";
    post.Permanent = "400";
    form.ExtraLoads = {post};
    const TCalculateSection loaded = selected(form);
    EXPECT_FALSE(loaded.Overhangs.at(0).DeflectionPassed);
    EXPECT_FALSE(loaded.AllPassed);
    DesignInput input;
    const Outcome<TCalculateSection> checked = PrepareCheck(form, '.', catalog, input);
    EXPECT_EQ(std::get<TCalculateSection>(checked).Overhangs.at(0).Deflection,
              loaded.Overhangs.at(0).Deflection);
}

}  // namespace

}  // namespace balka
