// The analysis set-up with further loads and overhangs: textbook beams through the whole way from the form,
// the diagrams, and the arrangements of the live load over the spans and the overhangs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "input/beam_parts.h"
#include "input/run_analysis.h"
#include "tests/input/input_fixtures.h"

namespace balka {

namespace {

constexpr char kSep = '.';
constexpr double P = 1000.0;  // kgf
constexpr double q = 100.0;   // kgf/m

DesignInput Analysed(const FormState& form) {
    DesignInput input;
    const std::optional<Refusal> error = RunAnalysis(form, kSep, input);
    EXPECT_EQ(error, std::nullopt) << (error ? error->Message : "");
    return input;
}

// One horizontal span of the given length with no area load and unit factors: the further loads alone act,
// and the design, normative and long-term cases are alike.
FormState Bare(const char* span) {
    FormState form = WorkedForm();
    form.LESpanA = span;
    form.LEConstLoadValue = "0";
    form.LETempLoadValue = "0";
    form.LEConstLoadYf = "1";
    form.LETempLoadYf = "1";
    form.LETempLoadKd = "1";
    return form;
}

ExtraLoadForm PointLoad(const char* x, double permanent) {
    ExtraLoadForm load;
    load.X = x;
    load.Permanent = std::to_string(permanent);
    return load;
}

ExtraLoadForm LineLoad(const char* from, const char* to, double permanent) {
    ExtraLoadForm load;
    load.Type = ExtraLoadType::Line;
    load.From = from;
    load.To = to;
    load.Permanent = std::to_string(permanent);
    return load;
}

// One value of the analysed input.
struct Value {
    const char* Name;
    std::function<double(const DesignInput&)> Of;
    double Expected;
    double Tolerance = 1e-6;
};

struct TextbookCase {
    const char* Name;
    const char* Source;
    std::function<FormState()> Form;
    std::vector<Value> Values;
};

void PrintTo(const TextbookCase& c, std::ostream* os) {
    *os << c.Name;
}

double MaxMoment(const DesignInput& in) {
    return in.MaxMoment;
}
double MaxShear(const DesignInput& in) {
    return in.MaxShear;
}
std::function<double(const DesignInput&)> Span(std::size_t i, double TSpan::*member) {
    return [i, member](const DesignInput& in) { return in.Spans.at(i).*member; };
}
// The largest GA·w of a span's shear line.
std::function<double(const DesignInput&)> LargestShearLine(std::size_t i) {
    return [i](const DesignInput& input) {
        double largest = 0.0;
        for (const ShearLinePoint& point : input.Spans.at(i).ShearLine) {
            largest = std::max(largest, point.Shear);
        }
        return largest;
    };
}
std::function<double(const DesignInput&)> Overhang(std::size_t i, double OverhangResult::*member) {
    return [i, member](const DesignInput& in) { return in.Overhangs.at(i).*member; };
}

class TextbookSetUpTest : public testing::TestWithParam<TextbookCase> {};

TEST_P(TextbookSetUpTest, ResultsOfTheSetUp) {
    const TextbookCase& c = GetParam();
    SCOPED_TRACE(c.Source);
    const DesignInput input = Analysed(c.Form());
    for (const Value& value : c.Values) {
        EXPECT_NEAR(value.Of(input), value.Expected, value.Tolerance) << value.Name;
    }
}

// Deflections are EI·w (kgf·m³), lengths in the formulas in metres.
INSTANTIATE_TEST_SUITE_P(
    Loads, TextbookSetUpTest,
    testing::Values(
        TextbookCase{"SimpleSpanCentralPoint",
                     "beam tables, simple beam, concentrated load at the centre: M = PL/4, w = PL^3/48EI",
                     [] {
                         FormState form = Bare("6");
                         form.ExtraLoads = {PointLoad("3", P)};
                         return form;
                     },
                     {{"MaxMoment", MaxMoment, P * 6 / 4},
                      {"MaxShear", MaxShear, P / 2},
                      {"MomentExtreme", Span(0, &TSpan::MomentExtreme), P * 6 / 4},
                      {"ExtremeX", Span(0, &TSpan::ExtremeX), 3000, 0},
                      {"span MaxMoment", Span(0, &TSpan::MaxMoment), P * 6 / 4},
                      {"UnitDeflection", Span(0, &TSpan::UnitDeflection), P * 216 / 48},
                      // GA·w of the shear line at the middle: the moment there, PL/4.
                      {"shear line", LargestShearLine(0), P * 6 / 4}}},
        TextbookCase{
            "CombinationsOfAPointLoad",
            "the same beam: the design case takes each part times its factor, the long-term case the "
            "permanent part and Kd times the live part",
            [] {
                FormState form = Bare("6");
                ExtraLoadForm load = PointLoad("3", 600);
                load.Live = "400";
                load.PermanentYf = "1.2";
                load.LiveYf = "1.4";
                load.LiveKd = "0.5";
                form.ExtraLoads = {load};
                return form;
            },
            {{"MaxMoment", MaxMoment, (600 * 1.2 + 400 * 1.4) * 6 / 4},
             {"UnitDeflection", Span(0, &TSpan::UnitDeflection), (600 + 0.5 * 400) * 216 / 48}}},
        TextbookCase{"SimpleSpanEccentricPoint",
                     "beam tables, simple beam, concentrated load at any point: R1 = Pb/l, M = Pab/l",
                     [] {
                         FormState form = Bare("6");
                         form.ExtraLoads = {PointLoad("2", P)};
                         return form;
                     },
                     {{"MaxMoment", MaxMoment, P * 2 * 4 / 6},
                      {"MaxShear", MaxShear, P * 4 / 6},
                      {"ShearStart", Span(0, &TSpan::ShearStart), P * 4 / 6},
                      {"ExtremeX", Span(0, &TSpan::ExtremeX), 2000, 0}}},
        TextbookCase{"SimpleSpanPartialUniform",
                     "beam tables, simple beam, uniform load partially distributed (a = 1, b = 3, c = 2 m): "
                     "R1 = qb(2c + b)/2l, M = R1(a + R1/2q)",
                     [] {
                         FormState form = Bare("6");
                         form.ExtraLoads = {LineLoad("1", "4", q)};
                         return form;
                     },
                     {{"MaxMoment", MaxMoment, 175 * (1 + 175 / (2 * q))},
                      {"MaxShear", MaxShear, 175},
                      {"ExtremeX", Span(0, &TSpan::ExtremeX), 2750, 0}}},
        TextbookCase{
            "CantileverTipLoad",
            "beam tables, beam overhanging one support, concentrated load at the end of the overhang "
            "(l = 4, a = 2 m): M = -Pa at the support, w at the tip = Pa^2(l + a)/3EI",
            [] {
                FormState form = Bare("4");
                form.LEOverhangRight = "2";
                form.ExtraLoads = {PointLoad("6", P)};
                return form;
            },
            {{"SupportMoment", Overhang(0, &OverhangResult::SupportMoment), -P * 2},
             {"SupportShear", Overhang(0, &OverhangResult::SupportShear), P},
             {"overhang MaxMoment", Overhang(0, &OverhangResult::MaxMoment), P * 2},
             {"MaxMoment", MaxMoment, P * 2},
             {"MaxShear", MaxShear, P},
             {"tip", Overhang(0, &OverhangResult::UnitDeflection), P * 4 * 6 / 3},
             // GA·w of the tip from the overhang's own shear: ∫Q dx = Pa = -M at the support; from the back
             // span's shear line continued, (a / l) · (0 - M) = Pa² / l.
             {"tip shear", Overhang(0, &OverhangResult::UnitShearDeflection), P * 2},
             {"tip rotation", Overhang(0, &OverhangResult::UnitRotationShearDeflection), P * 2 * 2 / 4},
             {"DeflectionLimit", Overhang(0, &OverhangResult::DeflectionLimit), 2 * 2000 / 250.0}}},
        TextbookCase{
            "CantileverUniformLoad",
            "beam tables, beam overhanging one support, uniform load on the overhang: M = -qa^2/2 at "
            "the support, w at the tip = qa^3(4l + 3a)/24EI",
            [] {
                FormState form = Bare("4");
                form.LEOverhangRight = "2";
                form.ExtraLoads = {LineLoad("4", "6", q)};
                return form;
            },
            {{"SupportMoment", Overhang(0, &OverhangResult::SupportMoment), -q * 4 / 2},
             {"tip", Overhang(0, &OverhangResult::UnitDeflection), q * 8 * 22 / 24},
             {"tip shear", Overhang(0, &OverhangResult::UnitShearDeflection), q * 4 / 2},
             {"tip rotation", Overhang(0, &OverhangResult::UnitRotationShearDeflection), 2.0 / 4 * q * 4 / 2},
             // The span bent by the support moment alone has no moment of its own beyond the straight line
             // between its supports': no shear deformation.
             {"span shear", LargestShearLine(0), 0.0},
             // The span is bent by the support moment alone: the far support pulls down.
             {"ShearStart", Span(0, &TSpan::ShearStart), -q * 4 / 2 / 4}}},
        TextbookCase{
            "SpanWithOneOverhang",
            "beam tables, beam overhanging one support, uniform load (l = 4, a = 2 m): R1 = q(l + a)^2/2l, "
            "M = -qa^2/2 at R1, M = q(l + a)^2(l - a)^2/8l^2 in the span, "
            "w at the tip = qa(4a^2l - l^3 + 3a^3)/24EI",
            [] {
                FormState form = Bare("4");
                form.LEConstLoadValue = "100";  // the area load acts on the overhang too
                form.LEOverhangLeft = "2";
                return form;
            },
            {{"SupportMoment", Overhang(0, &OverhangResult::SupportMoment), -q * 4 / 2},
             {"SupportShear", Overhang(0, &OverhangResult::SupportShear), -q * 2},
             {"ShearStart", Span(0, &TSpan::ShearStart), q * 36 / 8 - q * 2},
             {"MomentStart", Span(0, &TSpan::MomentStart), -q * 4 / 2},
             {"MomentExtreme", Span(0, &TSpan::MomentExtreme), q * 36 * 4 / (8 * 16)},
             {"ExtremeX", Span(0, &TSpan::ExtremeX), 2500, 0},
             {"MaxMoment", MaxMoment, q * 4 / 2},
             {"MaxShear", MaxShear, q * 36 / 8 - q * 2},
             {"tip", Overhang(0, &OverhangResult::UnitDeflection), q * 2 * 24 / 24},
             {"tip shear", Overhang(0, &OverhangResult::UnitShearDeflection), q * 4 / 2}}},
        TextbookCase{
            "TwoSpansPointInOne",
            "beam tables, continuous beam of two equal spans, concentrated load at the centre of one "
            "span: M = 13PL/64 at the load, -3PL/32 at the support",
            [] {
                FormState form = Bare("4");
                form.SpanCount = 2;
                form.LESpanB = "4";
                form.ExtraLoads = {PointLoad("2", P)};
                return form;
            },
            {{"MomentEnd A", Span(0, &TSpan::MomentEnd), -3 * P * 4 / 32},
             {"MomentStart B", Span(1, &TSpan::MomentStart), -3 * P * 4 / 32},
             {"MomentExtreme A", Span(0, &TSpan::MomentExtreme), 13 * P * 4 / 64},
             {"MaxMoment", MaxMoment, 13 * P * 4 / 64},
             {"MaxShear", MaxShear, 19 * P / 32}}},
        // cos α = 0.8: a plan span of 4.8 m is 6 m along the axis, a load at 1.6 m in plan stands at 2 m.
        TextbookCase{
            "InclinedBeamPointLoad",
            "statics of an inclined beam under a vertical load P: P cos α normal to the axis at "
            "x / cos α, the moments those of its plan, P x (l - x) / l",
            [] {
                FormState form = Bare("4.8");
                form.CBNaklon = true;
                form.LEAngle = "36.86989764584402";
                form.ExtraLoads = {PointLoad("1.6", P)};
                return form;
            },
            {{"MaxMoment", MaxMoment, P * 1.6 * 3.2 / 4.8},
             {"MaxShear", MaxShear, P * 0.8 * 4 / 6},
             {"ExtremeX", Span(0, &TSpan::ExtremeX), 2000, 0},
             {"StartMm", [](const DesignInput& in) { return in.ExtraLoads.at(0).StartMm; }, 2000, 0}}},
        TextbookCase{"InclinedBeamLineLoad",
                     "an inclined beam under a vertical line load q per m of plan: q cos^2 α per m of axis, "
                     "M = q l^2 / 8 with the plan span",
                     [] {
                         FormState form = Bare("4.8");
                         form.CBNaklon = true;
                         form.LEAngle = "36.86989764584402";
                         form.ExtraLoads = {LineLoad("0", "4.8", q)};
                         return form;
                     },
                     {{"MaxMoment", MaxMoment, q * 4.8 * 4.8 / 8}}}),
    [](const testing::TestParamInfo<TextbookCase>& info) { return std::string(info.param.Name); });

// Without further loads and overhangs nothing of them shows: the results are those of the plain design.
TEST(RunAnalysisLoads, ALoadOfNothingChangesNoResult) {
    FormState form = WorkedForm();
    form.SpanCount = 2;
    form.LESpanB = "4";
    const DesignInput plain = Analysed(form);
    EXPECT_TRUE(plain.Overhangs.empty());
    EXPECT_TRUE(plain.ExtraLoads.empty());
    form.ExtraLoads = {PointLoad("2", 0), LineLoad("1", "9", 0)};
    const DesignInput loaded = Analysed(form);
    EXPECT_NEAR(loaded.MaxMoment, plain.MaxMoment, 1e-9);
    EXPECT_NEAR(loaded.MaxShear, plain.MaxShear, 1e-9);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(loaded.Spans[i].MaxMoment, plain.Spans[i].MaxMoment, 1e-9);
        EXPECT_NEAR(loaded.Spans[i].UnitDeflection, plain.Spans[i].UnitDeflection, 1e-9);
        EXPECT_NEAR(loaded.Spans[i].VibUnitDeflection, plain.Spans[i].VibUnitDeflection, 1e-9);
    }
}

// With further loads the long-term share is that of the moments at the section of the largest moment. Worked
// by hand: a span of 4 m, a live area load of 100 kgf/m (γf 1, nothing of it for long) and a permanent post
// of P kgf at mid-span: M = 100 · 4² / 8 + P · 4 / 4 = 200 + P, of which P acts for long. P = 800 gives 0.8
// exactly, which keeps m_д = 1; P = 801 gives 801 / 1001 > 0.8, and m_д = 0.8 for both groups, though the
// area loads alone act for long not at all.
TEST(RunAnalysisLoads, TheLongTermShareIsThatOfTheMomentsOfEveryLoad) {
    const struct {
        double Post;
        double Md;
    } cases[] = {{800.0, 1.0}, {801.0, 0.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Post);
        FormState form = Bare("4");
        form.LETempLoadValue = "100";
        form.LETempLoadKd = "0";
        form.ExtraLoads = {PointLoad("2", c.Post)};
        const DesignInput input = Analysed(form);
        ASSERT_TRUE(input.LongTermShare);
        const LongTermMoments& m = *input.LongTermShare;
        EXPECT_EQ(m.X, 2000);
        EXPECT_NEAR(m.Design, 200.0 + c.Post, 1e-9);
        EXPECT_NEAR(m.DesignLongTerm, c.Post, 1e-9);
        EXPECT_NEAR(m.Normative, 200.0 + c.Post, 1e-9);
        EXPECT_NEAR(m.NormativeLongTerm, c.Post, 1e-9);
        EXPECT_EQ(input.Md1, c.Md);
        EXPECT_EQ(input.Md2, c.Md);
    }
    // The design and the normative share part where the factors differ: with γf 1.3 on the live load the
    // design share of a post of 801 kgf falls to 801 / (260 + 801) < 0.8, the normative one stays above.
    FormState form = Bare("4");
    form.LETempLoadValue = "100";
    form.LETempLoadYf = "1.3";
    form.LETempLoadKd = "0";
    form.ExtraLoads = {PointLoad("2", 801.0)};
    const DesignInput input = Analysed(form);
    EXPECT_NEAR(input.LongTermShare->Design, 260.0 + 801.0, 1e-9);
    EXPECT_EQ(input.Md1, 1.0);
    EXPECT_EQ(input.Md2, 0.8);
    // Without further loads the share is the area loads' as it always was.
    FormState plain = Bare("4");
    plain.LEConstLoadValue = "100";
    EXPECT_FALSE(Analysed(plain).LongTermShare);
    EXPECT_EQ(Analysed(plain).Md1, 0.8);
}

// The diagrams run from the tip of the left overhang: at least 20 points on each overhang, two at a support
// and two at a point load inside a part, the values just left and just right of it.
TEST(RunAnalysisLoads, DiagramsCoverTheOverhangsAndShowThePointLoadsJump) {
    FormState form = Bare("4");
    form.LEConstLoadValue = "100";
    form.LEOverhangLeft = "1";
    form.LEOverhangRight = "1.5";
    form.ExtraLoads = {PointLoad("2.5", P), PointLoad("0", 200)};
    const DesignInput input = Analysed(form);
    const std::vector<TDiagramPoint>& d = input.Diagram;
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.front().X, 0);
    EXPECT_EQ(d.back().X, 6500);
    EXPECT_TRUE(std::is_sorted(d.begin(), d.end(),
                               [](const TDiagramPoint& a, const TDiagramPoint& b) { return a.X < b.X; }));
    const auto count = [&](std::optional<OverhangSide> side) {
        return std::count_if(d.begin(), d.end(), [&](const TDiagramPoint& p) { return p.Overhang == side; });
    };
    EXPECT_GE(count(OverhangSide::Left), 21);
    EXPECT_GE(count(OverhangSide::Right), 21);
    EXPECT_GE(count(std::nullopt), 51);
    for (const TDiagramPoint& point : d) {
        EXPECT_EQ(point.Span, 0u);
        if (point.X < 1000) {
            EXPECT_EQ(point.Overhang, OverhangSide::Left) << point.X;
        } else if (point.X > 5000) {
            EXPECT_EQ(point.Overhang, OverhangSide::Right) << point.X;
        } else if (point.X > 1000 && point.X < 5000) {
            EXPECT_EQ(point.Overhang, std::nullopt) << point.X;
        }
    }
    // The point load at 2.5 m in plan, 1.5 m into the span: the shear jumps by P there.
    std::vector<TDiagramPoint> atLoad;
    std::copy_if(d.begin(), d.end(), std::back_inserter(atLoad),
                 [](const TDiagramPoint& p) { return p.X == 2500; });
    ASSERT_EQ(atLoad.size(), 2u);
    EXPECT_NEAR(atLoad[0].Shear - atLoad[1].Shear, P, 1e-9);
    EXPECT_NEAR(atLoad[0].Moment, atLoad[1].Moment, 1e-9);
    // The supports: the overhang's end and the span's start, the reaction between them.
    std::vector<TDiagramPoint> atSupport;
    std::copy_if(d.begin(), d.end(), std::back_inserter(atSupport),
                 [](const TDiagramPoint& p) { return p.X == 1000; });
    ASSERT_EQ(atSupport.size(), 2u);
    EXPECT_EQ(atSupport[0].Overhang, OverhangSide::Left);
    EXPECT_EQ(atSupport[1].Overhang, std::nullopt);
    EXPECT_NEAR(atSupport[0].Moment, -q * 1 * 1 / 2 - 200 * 1, 1e-9);
    // A load on a tip is one point: the values inside the beam.
    EXPECT_EQ(std::count_if(d.begin(), d.end(), [](const TDiagramPoint& p) { return p.X == 0; }), 1);
    EXPECT_NEAR(d.front().Shear, -200, 1e-9);
}

TEST(RunAnalysisLoads, ExtremesOverTheWholeBeamIncludeTheOverhangs) {
    // A heavy load on a short overhang: its support moment and the shear beside it exceed the span's values.
    FormState form = Bare("5");
    form.LEConstLoadValue = "100";
    form.LEOverhangRight = "1";
    form.ExtraLoads = {PointLoad("6", 2000)};
    const DesignInput input = Analysed(form);
    EXPECT_NEAR(input.MaxMoment, 2000 * 1 + q * 1 * 1 / 2, 1e-6);
    EXPECT_NEAR(input.MaxShear, 2000 + q * 1, 1e-6);
    // The span's largest moment is that over its right support, the hogging one.
    EXPECT_NEAR(input.Spans[0].MaxMoment, 2000 * 1 + q * 1 * 1 / 2, 1e-6);
}

// Upward loads give a span two extremes of its moment; the span keeps the one of largest magnitude, and
// its largest moment is the largest over it.
TEST(RunAnalysisLoads, ASpanWithSeveralExtremesKeepsTheLargest) {
    FormState form = Bare("6");
    form.ExtraLoads = {PointLoad("1", 1000), PointLoad("3", -800), PointLoad("5", 600)};
    const DesignInput input = Analysed(form);
    // Reactions: R1 = (1000 · 5 - 800 · 3 + 600 · 1) / 6 = 533.3; M(1) = 533.3, M(3) = 533.3 · 3 - 1000 · 2 =
    // -400, M(5) = R2 · 1 = (800 - 533.3 ... ) = 266.7.
    const double r1 = (1000.0 * 5 - 800 * 3 + 600 * 1) / 6;
    EXPECT_NEAR(input.Spans[0].MomentExtreme, r1 * 1, 1e-6);
    EXPECT_EQ(input.Spans[0].ExtremeX, 1000);
    EXPECT_NEAR(input.Spans[0].MaxMoment, r1 * 1, 1e-6);
    EXPECT_NEAR(input.MaxShear, std::max(r1, 1000 - r1), 1e-6);
}

TEST(BeamParts, PointLoadsOverASupportBelongToThePartOnItsLeft) {
    FormState form = Bare("4");
    form.SpanCount = 2;
    form.LESpanB = "3";
    form.LEOverhangLeft = "1";
    form.LEOverhangRight = "1";
    const DesignInput input = Analysed(form);
    const std::vector<BeamPart> parts = BeamParts(input);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].Kind, BeamPartKind::LeftOverhang);
    EXPECT_EQ(parts[3].Kind, BeamPartKind::RightOverhang);
    EXPECT_EQ(parts[3].Span, 1u);
    const std::pair<int, std::size_t> cases[] = {
        {0, 0},     // the left tip
        {500, 0},   // on the overhang
        {1000, 1},  // over the first support: the part on its right
        {3000, 1},  // in span A
        {5000, 1},  // over the middle support: the part on its left
        {8000, 2},  // over the last support
        {8500, 3},  // on the right overhang
        {9000, 3},  // the right tip
    };
    for (const auto& [x, part] : cases) {
        EXPECT_EQ(PartOfPoint(parts, x), part) << x;
    }
    // Without a left overhang the first support is the left end of the beam.
    form.LEOverhangLeft = "";
    EXPECT_EQ(PartOfPoint(BeamParts(Analysed(form)), 0), 0u);
}

// A span with an overhang under the live load arranged: the tip deflects most with the back span unloaded,
// since the load on the back span lifts the tip.
TEST(RunAnalysisLoads, TheTipDeflectsMostWithTheBackSpanUnloaded) {
    FormState form = Bare("4");
    form.LEConstLoadValue = "100";
    form.LETempLoadValue = "200";
    form.LEOverhangRight = "2";
    form.CBLiveLoadPatterns = true;
    const DesignInput all = Analysed(form);
    const std::vector<LiveParts> arrangements = LiveLoadArrangements(form, all);
    ASSERT_EQ(arrangements.size(), 3u);
    EXPECT_EQ(arrangements[0], (LiveParts{{1}, {OverhangSide::Right}}));
    EXPECT_EQ(arrangements[1], (LiveParts{{1}, {}}));
    EXPECT_EQ(arrangements[2], (LiveParts{{}, {OverhangSide::Right}}));
    const auto tip = [&](const LiveParts& live) {
        const Outcome<DesignInput> arranged = AnalyseLiveArrangement(form, all, live);
        return std::get<DesignInput>(arranged).Overhangs.at(0).UnitDeflection;
    };
    // l = 4, a = 2: q a (4 a^2 l - l^3 + 3 a^3) / 24 under q everywhere, q a^3 (4 l + 3 a) / 24 from the
    // overhang's load, -q l^3 a / 24 from the span's.
    EXPECT_NEAR(tip(arrangements[0]), 300 * 2 * 24 / 24.0, 1e-6);
    EXPECT_NEAR(tip(arrangements[1]), 100 * 2 * 24 / 24.0 - 200 * 64 * 2 / 24.0, 1e-6);
    EXPECT_NEAR(tip(arrangements[2]), 100 * 2 * 24 / 24.0 + 200 * 8 * 22 / 24.0, 1e-6);
    EXPECT_EQ(all.Overhangs.at(0).UnitDeflection, tip(arrangements[0]));
}

TEST(RunAnalysisLoads, ArrangementsOfEveryLoadablePartInBinaryOrder) {
    FormState form = Bare("4");
    form.SpanCount = 3;
    form.LESpanB = form.LESpanC = "4";
    form.LEOverhangLeft = "1";
    form.LEOverhangRight = "1";
    form.CBLiveLoadPatterns = true;
    const DesignInput input = Analysed(form);
    EXPECT_EQ(LoadablePartCount(input), 5u);
    const std::vector<LiveParts> arrangements = LiveLoadArrangements(form, input);
    ASSERT_EQ(arrangements.size(), 31u);
    using Side = OverhangSide;
    EXPECT_EQ(arrangements[0], (LiveParts{{1, 2, 3}, {Side::Left, Side::Right}}));
    EXPECT_EQ(arrangements[1], (LiveParts{{}, {Side::Left}}));
    EXPECT_EQ(arrangements[2], (LiveParts{{1}, {}}));
    EXPECT_EQ(arrangements[3], (LiveParts{{1}, {Side::Left}}));
    EXPECT_EQ(arrangements[16], (LiveParts{{}, {Side::Right}}));
    EXPECT_EQ(arrangements[30], (LiveParts{{1, 2, 3}, {Side::Right}}));
    // One span and one overhang are two loadable parts.
    form.SpanCount = 1;
    form.LEOverhangLeft = "";
    EXPECT_EQ(LiveLoadArrangements(form, Analysed(form)).size(), 3u);
    form.LEOverhangRight = "";
    EXPECT_TRUE(LiveLoadArrangements(form, Analysed(form)).empty());
}

// The live part of a further load follows the part it stands on; a line load crossing a support is split
// there. With span A alone loaded, a live line load over both spans acts as one over span A's part of it.
TEST(RunAnalysisLoads, ALineLoadCrossingASupportIsSplitThere) {
    const auto withLiveLine = [](const char* to) {
        FormState form = Bare("4");
        form.SpanCount = 2;
        form.LESpanB = "4";
        form.CBLiveLoadPatterns = true;
        ExtraLoadForm line = LineLoad("2", to, 20);
        line.Live = "100";
        form.ExtraLoads = {line};
        return form;
    };
    const FormState crossing = withLiveLine("6");
    const DesignInput all = Analysed(crossing);
    const Outcome<DesignInput> spanA = AnalyseLiveArrangement(crossing, all, LiveParts{{1}, {}});
    ASSERT_TRUE(std::holds_alternative<DesignInput>(spanA));
    // The same loads written out: the live part over 2..4, the permanent part over 2..6.
    FormState split = withLiveLine("4");
    ExtraLoadForm rest = LineLoad("4", "6", 20);
    split.ExtraLoads.push_back(rest);
    const DesignInput expected = Analysed(split);
    const DesignInput& arranged = std::get<DesignInput>(spanA);
    EXPECT_NEAR(arranged.MaxMoment, expected.MaxMoment, 1e-9);
    EXPECT_NEAR(arranged.Spans[0].MomentEnd, expected.Spans[0].MomentEnd, 1e-9);
    EXPECT_NEAR(arranged.Spans[1].MomentExtreme, expected.Spans[1].MomentExtreme, 1e-9);
    EXPECT_NEAR(arranged.Spans[0].UnitDeflection, expected.Spans[0].UnitDeflection, 1e-9);
    // And unlike the whole load over both spans.
    EXPECT_GT(std::fabs(all.Spans[1].UnitDeflection - expected.Spans[1].UnitDeflection), 1.0);
}

// The vibration check looks at the floor between the supports: its loads lie on the spans alone, and the
// further loads are not among them.
TEST(RunAnalysisLoads, TheVibrationLoadsLieOnTheSpansOnly) {
    FormState form = WorkedForm();
    form.LESpanA = "4";
    const DesignInput plain = Analysed(form);
    form.LEOverhangLeft = "1.5";
    form.LEOverhangRight = "2";
    form.ExtraLoads = {PointLoad("3", 500)};
    const DesignInput withOverhangs = Analysed(form);
    EXPECT_NEAR(withOverhangs.Spans[0].VibUnitDeflection, plain.Spans[0].VibUnitDeflection, 1e-9);
    EXPECT_EQ(withOverhangs.Spans[0].VibDeflectionLimit, plain.Spans[0].VibDeflectionLimit);
    EXPECT_NE(withOverhangs.Spans[0].UnitDeflection, plain.Spans[0].UnitDeflection);
}

}  // namespace

}  // namespace balka
