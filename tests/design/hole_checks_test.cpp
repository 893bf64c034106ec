// The holes in the web as a user gets them from "Проверка" and "Подбор": the T-section over a hole, the two
// rows of each hole worked by hand, the notes, the refusals and the chart of the stretches where round holes
// may go.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "design/check_result.h"
#include "design/commands.h"
#include "design/hole_checks.h"
#include "design/summary_rows.h"
#include "design_fixtures.h"
#include "tests/input/input_fixtures.h"
#include "tests/support/sample_forms.h"

namespace balka {

namespace {

constexpr char kSep = '.';

// The worked form (one span of 6 m, q = 100·1.1 + 150·1.3 = 305 kgf/m) on the worked section Б240.
FormState WorkedFormOnB240() {
    FormState form = WorkedForm();
    form.CBBeamSet = "Набор 1";
    form.CBBeamMarka = "Б240";
    return form;
}

HoleForm Round(const char* x, const char* diameter) {
    HoleForm hole;
    hole.X = x;
    hole.Diameter = diameter;
    return hole;
}

HoleForm Rectangle(const char* x, const char* width, const char* height) {
    HoleForm hole = Round(x, "");
    hole.Shape = HoleShape::Rectangular;
    hole.Width = width;
    hole.Height = height;
    return hole;
}

Outcome<CheckResult> Check(const FormState& form) {
    DesignInput input;
    return CalculateCheck(form, kSep, samples::WorkedCatalog(), input);
}

const SummaryRow& RowOf(const CheckResult& result, SummaryCheck check, std::size_t hole) {
    for (const SummaryRow& row : result.Rows) {
        if (row.Check == check && row.Hole == hole) {
            return row;
        }
    }
    throw std::out_of_range("no such row");
}

bool HasNote(const CheckResult& result, NoteKind kind) {
    for (const EngineeringNote& note : result.Notes) {
        if (note.Kind == kind) {
            return true;
        }
    }
    return false;
}

// A hole 60 mm deep in the worked section (h = 240, b = h_п = 45, t = 9, a = 15, h_ст = 150, E_ст/E_п =
// 3500/10000): the strip of web 45, the web from the groove's bottom 60.
//   A = 45·45 − 9·15 + 0.35·9·60 = 2025 − 135 + 189 = 2079
//   y = (2025·22.5 − 135·37.5 + 189·60) / 2079 = 51840 / 2079 = 24.9351
//   I = 341718.75 + 2025·2.4351² − 2531.25 − 135·12.5649² + 56700 + 189·35.0649² = 618966.2
//   W = I / max(24.9351, 90 − 24.9351) = 9513.05,  z = 240 − 2·24.9351 = 190.1299
// Under |M| = 1000 kgf·m and |V| = 500 kgf over a hole 200 wide:
//   σ = 10⁷ / (190.1299·2079) + 500·10·200/4 / 9513.05 = 25.2985 + 26.2797 = 51.5782 MPa
TEST(HoleChecks, TheTeeSectionAndItsStressByHand) {
    TCalculateSection section = WorkedSection();
    CalculateSection(section, UnitFactorInput(), FlangeRestraint{true, false});
    const HoleModel model = HoleModelOf(section, HoleOpening{1000, 1200, 60, false});
    EXPECT_DOUBLE_EQ(model.Tee.StripHeight, 45.0);
    EXPECT_NEAR(model.Tee.Area, 2079.0, 1e-9);
    EXPECT_NEAR(model.Tee.Centroid, 24.935065, 1e-6);
    EXPECT_NEAR(model.Tee.Inertia, 618966.23, 0.01);
    EXPECT_NEAR(model.Tee.Modulus, 9513.054, 0.001);
    EXPECT_NEAR(model.Tee.Lever, 190.12987, 1e-5);
    const HoleStresses stresses = HoleStressesOf(model, ForceMagnitudes{500.0, 1000.0});
    EXPECT_NEAR(stresses.Axial, 25.2985, 1e-4);
    EXPECT_NEAR(stresses.Bending, 26.2797, 1e-4);
    EXPECT_NEAR(stresses.Flange, 51.5782, 1e-4);
    // The shear on the clear 90 mm of 150: τ_web · 150/90.
    EXPECT_NEAR(stresses.Shear, stresses.WebShear * 150.0 / 90.0, 1e-12);
    // A round hole is bridged as 0.45·d × 0.9·d.
    const HoleModel round = HoleModelOf(section, HoleOpening{0, 100, 100, true});
    EXPECT_DOUBLE_EQ(round.BridgedWidth, 45.0);
    EXPECT_DOUBLE_EQ(round.BridgedDepth, 90.0);
    EXPECT_DOUBLE_EQ(round.Tee.StripHeight, 30.0);
}

// On the 6 m span under 305 kgf/m: a round hole of 50 at 0.6 m takes the shear at its left edge, 575 mm
// from the support: 305·(3 − 0.575) = 739.625 kgf, τ = 10·739.625·S/(I·t) · 150/(150 − 50). A rectangle
// 200 × 60 at mid-span takes M = 305·6²/8 = 1372.5 kgf·m and the shear at its edges, 305·0.1 = 30.5 kgf.
TEST(HoleChecks, RowsOfARoundHoleNearASupportAndARectangleAtMidSpanByHand) {
    FormState form = WorkedFormOnB240();
    form.Holes = {Round("0.6", "50"), Rectangle("3", "200", "60")};
    const Outcome<CheckResult> outcome = Check(form);
    const auto* result = std::get_if<CheckResult>(&outcome);
    ASSERT_NE(result, nullptr);
    const TCalculateSection& s = result->Section;
    ASSERT_EQ(s.Holes.size(), 2u);

    const HoleRecord& round = s.Holes[0];
    EXPECT_NEAR(round.Shear, 739.625, 1e-6);
    const double tau =
        10.0 * 739.625 * s.HalfStaticMoment / (s.InertiaToWeb * s.WebThickness) * 150.0 / 100.0;
    EXPECT_NEAR(round.ShearStress, tau, 1e-9);
    // 10·739.625·568.7·10³/(111.2·10⁶·9) = 4.203 MPa on the whole web, 6.30 MPa on the clear 100 mm.
    EXPECT_NEAR(tau, 6.30, 0.01);
    const SummaryRow& shearRow = RowOf(*result, SummaryCheck::HoleShear, 0);
    EXPECT_EQ(shearRow.Acting, round.ShearStress);
    EXPECT_EQ(shearRow.Limit, s.Rsr);
    EXPECT_EQ(shearRow.State == VerdictState::Pass, tau <= s.Rsr);
    EXPECT_FALSE(result->Passed && tau > s.Rsr);

    const HoleRecord& rectangle = s.Holes[1];
    EXPECT_NEAR(rectangle.Moment, 1372.5, 1e-6);
    EXPECT_NEAR(rectangle.Shear, 30.5, 1e-6);
    // The T-section of the 60 mm hole above: σ = 1372.5·10⁴/(190.1299·2079) + 30.5·10·200/4/9513.05
    // = 34.7222 + 1.6031.
    EXPECT_NEAR(rectangle.FlangeStress, 34.7222 + 1.6031, 1e-3);
    const SummaryRow& flangeRow = RowOf(*result, SummaryCheck::HoleFlange, 1);
    EXPECT_EQ(flangeRow.Acting, rectangle.FlangeStress);
    EXPECT_EQ(flangeRow.Limit, s.Rp);
    EXPECT_EQ(ShortPartLabel(flangeRow), "Отв. 2");
}

TEST(HoleChecks, HolesAreRefusedOutsideTheBeamOverABearingTooDeepOrOverlapping) {
    struct Case {
        const char* Name;
        std::vector<HoleForm> Holes;
        const char* Bearing;
        const char* Overhang;
        std::size_t Row;
        HoleColumn Column;
        const char* Message;
    };
    const Case cases[] = {
        {"outside",
         {Round("0.02", "50")},
         "",
         "",
         0,
         HoleColumn::X,
         "Отверстие 1: отверстие выходит за левый конец балки: его центр должен отстоять от конца балки не "
         "меньше чем на половину размера отверстия вдоль балки, 25 мм."},
        {"over a bearing",
         {Round("5.9", "100")},
         "0.12",
         "",
         0,
         HoleColumn::X,
         "Отверстие 1: отверстие заходит на опирание балки над опорой 2 (длина опирания 120 мм): над опорой "
         "стенка передает опорную реакцию, отверстия в ней не допускаются."},
        {"over a support's axis",
         {Round("3", "50"), Rectangle("1.05", "200", "50")},
         "",
         "1",
         1,
         HoleColumn::X,
         "Отверстие 2: отверстие проходит над опорой 1: над опорой стенка передает опорную реакцию, "
         "отверстия в "
         "ней не допускаются."},
        {"too deep",
         {Round("1", "141")},
         "",
         "",
         0,
         HoleColumn::Diameter,
         "Отверстие 1: диаметр отверстия 141 мм оставляет между отверстием и полкой меньше 5 мм стенки: у "
         "сечения Б240 стенка высотой в свету 150 мм, отверстие в ней — не больше 140 мм."},
        {"overlapping",
         {Round("1", "100"), Rectangle("1.12", "150", "50")},
         "",
         "",
         1,
         HoleColumn::X,
         "Отверстие 2: отверстие перекрывается с отверстием 1. Раздвиньте их или опишите как одно "
         "отверстие."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FormState form = WorkedFormOnB240();
        form.Holes = c.Holes;
        form.LEBearing = c.Bearing;
        form.LEOverhangLeft = c.Overhang;
        const Outcome<CheckResult> outcome = Check(form);
        const auto* refusal = std::get_if<Refusal>(&outcome);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->Message, c.Message);
        EXPECT_EQ(refusal->Field, InputField::Hole);
        EXPECT_EQ(refusal->Hole, (HoleCell{c.Row, c.Column}));
    }
    // A hole of the deepest size fits: 140 mm leaves 5 mm to each flange.
    FormState deepest = WorkedFormOnB240();
    deepest.Holes = {Round("3", "140")};
    EXPECT_TRUE(std::holds_alternative<CheckResult>(Check(deepest)));
}

TEST(HoleChecks, NotesOfHolesNearASupportNearALoadAndCloseToEachOther) {
    struct Case {
        const char* Name;
        std::vector<HoleForm> Holes;
        NoteKind Expected;
    };
    const Case cases[] = {
        // The edge 0.3 − 0.025 = 275 mm from the support's axis is beyond h = 240; 0.26 − 0.025 is not.
        {"near a support", {Round("0.26", "50")}, NoteKind::HoleNearSupport},
        // The point load stands at 2 m: the edge 2.2 − 0.025 m is 175 mm from it.
        {"near a load", {Round("2.2", "50")}, NoteKind::HoleNearLoad},
        // Clear 100 mm between holes of 60: below 2·60.
        {"close", {Round("4", "60"), Round("4.16", "60")}, NoteKind::HolesClose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FormState form = WorkedFormOnB240();
        ExtraLoadForm post;
        post.X = "2";
        post.Permanent = "10";
        post.Live = "0";
        form.ExtraLoads = {post};
        form.Holes = c.Holes;
        const Outcome<CheckResult> outcome = Check(form);
        const auto* result = std::get_if<CheckResult>(&outcome);
        ASSERT_NE(result, nullptr);
        for (const NoteKind kind :
             {NoteKind::HoleNearSupport, NoteKind::HoleNearLoad, NoteKind::HolesClose}) {
            EXPECT_EQ(HasNote(*result, kind), kind == c.Expected) << NoteKindName(kind);
        }
    }
    // Two close holes are checked as one opening across both, as deep as the deeper.
    FormState form = WorkedFormOnB240();
    form.Holes = {Round("4", "60"), Rectangle("4.16", "80", "40")};
    const Outcome<CheckResult> outcome = Check(form);
    const auto* result = std::get_if<CheckResult>(&outcome);
    ASSERT_NE(result, nullptr);
    const HoleOpening& opening = result->Input.Holes[0].Opening;
    EXPECT_DOUBLE_EQ(opening.Start, 3970.0);
    EXPECT_DOUBLE_EQ(opening.End, 4200.0);
    EXPECT_DOUBLE_EQ(opening.Depth, 60.0);
    EXPECT_FALSE(opening.Round);
    EXPECT_EQ(result->Input.Holes[1].Opening, opening);
}

// The chart of a span of 3 m under 50·1.1 + 150·1.3 = 250 kgf/m on Б240: every diameter's stretches lie
// within the smaller one's; the 50 mm hole's first stretch begins where its edge is h = 240 mm from the
// support's axis (240 + 25) and ends where the flanges over it stop holding the moment. A hole whose centre
// stands at either end passes with no note, one a millimetre beyond draws the note or fails.
TEST(HoleChart, StretchesShrinkAsTheDiameterGrowsAndTheirEndsAreSharp) {
    FormState form = WorkedFormOnB240();
    form.LESpanA = "3";
    form.LEConstLoadValue = "50";
    const auto checked = [&form](int centre) {
        FormState withHole = form;
        withHole.Holes = {Round("", "50")};
        withHole.Holes[0].X = std::to_string(centre / 1000.0);
        return std::get<CheckResult>(Check(withHole));
    };
    const CheckResult plain = checked(1500);
    const std::vector<HoleChartRow>& chart = plain.HoleChart;
    ASSERT_EQ(chart.size(), 4u);  // 50, 75, 100 and 125 mm within 150 − 10
    EXPECT_EQ(chart.front().Diameter, 50.0);
    EXPECT_EQ(chart.back().Diameter, 125.0);
    const auto covers = [](const HoleChartRow& row, int x) {
        for (const auto& [from, to] : row.Zones) {
            if (from <= x && x <= to) {
                return true;
            }
        }
        return false;
    };
    const auto length = [](const HoleChartRow& row) {
        int sum = 0;
        for (const auto& [from, to] : row.Zones) {
            sum += to - from + 1;
        }
        return sum;
    };
    for (std::size_t k = 1; k < chart.size(); ++k) {
        SCOPED_TRACE(chart[k].Diameter);
        ASSERT_FALSE(chart[k - 1].Zones.empty());
        for (const auto& [from, to] : chart[k].Zones) {
            EXPECT_TRUE(covers(chart[k - 1], from) && covers(chart[k - 1], to));
        }
        EXPECT_LT(length(chart[k]), length(chart[k - 1]));
    }

    const auto [from, to] = chart.front().Zones.front();
    EXPECT_EQ(from, 265);
    ASSERT_LT(to, 1500);
    const auto passes = [](const CheckResult& result) {
        return result.Section.Holes.at(0).ShearPassed && result.Section.Holes.at(0).FlangePassed;
    };
    for (const int inside : {from, to}) {
        SCOPED_TRACE(inside);
        const CheckResult result = checked(inside);
        EXPECT_TRUE(passes(result));
        EXPECT_FALSE(HasNote(result, NoteKind::HoleNearSupport));
    }
    const CheckResult beforeFrom = checked(from - 1);
    EXPECT_TRUE(passes(beforeFrom));
    EXPECT_TRUE(HasNote(beforeFrom, NoteKind::HoleNearSupport));
    const CheckResult afterTo = checked(to + 1);
    EXPECT_FALSE(afterTo.Section.Holes.at(0).FlangePassed);
    EXPECT_FALSE(HasNote(afterTo, NoteKind::HoleNearSupport));
}

}  // namespace

}  // namespace balka
