#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "input/run_analysis.h"
#include "tests/input/input_fixtures.h"

namespace balka {

namespace {

constexpr char kSep = '.';

struct Expected {
    std::string Name;
    std::function<double(const DesignInput&)> Actual;
    double Value;
    double Tolerance;
};

void ExpectAll(const DesignInput& input, const std::vector<Expected>& rows) {
    for (const Expected& row : rows) {
        EXPECT_NEAR(row.Actual(input), row.Value, row.Tolerance) << row.Name;
    }
}

DesignInput Analysed(const FormState& form, DesignInput input = {}) {
    const std::optional<Refusal> error = RunAnalysis(form, kSep, input);
    EXPECT_EQ(error, std::nullopt) << (error ? error->Message : "");
    return input;
}

// EI·w in the middle of a simply supported span under q kgf/m, L in m.
double MidspanUnitDeflection(double q, double lengthMetres) {
    return 5.0 * q * std::pow(lengthMetres, 4) / 384.0;
}

TEST(RunAnalysis, SingleSpanWorkedExample) {
    const DesignInput input = Analysed(WorkedForm());
    ASSERT_EQ(input.Spans.size(), 1u);
    const TSpan& span = input.Spans[0];
    EXPECT_EQ(span.Length, 6000);
    EXPECT_TRUE(span.HasExtreme);
    EXPECT_TRUE(span.HasDeflectionExtreme);
    EXPECT_TRUE(span.HasVibDeflectionExtreme);
    EXPECT_TRUE(input.PrincipalCheck);
    EXPECT_TRUE(input.VibrationCheck);
    EXPECT_TRUE(input.VibBByFormula);

    const double q = 110.0 + 195.0;  // design intensity, kgf/m
    const double vibB = 125.0 * std::sqrt(80000.0 / (6000.0 * 25.0));
    const double vibLimit = 9800.0 * (0.25 + 0.525 + 1.0) / ((0.25 * vibB + 0.525 + 1.0) * 30.0 * 1.5 * 1.5);
    const auto at = [](double TSpan::*member) {
        return [member](const DesignInput& in) { return in.Spans[0].*member; };
    };
    const auto field = [](double DesignInput::*member) {
        return [member](const DesignInput& in) { return in.*member; };
    };
    ExpectAll(
        input,
        {
            {"ShearStart", at(&TSpan::ShearStart), 915.0, 1e-6},
            {"ShearEnd", at(&TSpan::ShearEnd), -915.0, 1e-6},
            {"MomentStart", at(&TSpan::MomentStart), 0.0, 1e-6},
            {"MomentEnd", at(&TSpan::MomentEnd), 0.0, 1e-6},
            {"ExtremeX", at(&TSpan::ExtremeX), 3000.0, 0.0},
            {"MomentExtreme", at(&TSpan::MomentExtreme), q * 36.0 / 8.0, 1e-6},
            {"ShearExtreme", at(&TSpan::ShearExtreme), 0.0, 1e-6},
            {"span MaxMoment", at(&TSpan::MaxMoment), q * 36.0 / 8.0, 1e-6},
            {"span MaxShear", at(&TSpan::MaxShear), 915.0, 1e-6},
            {"MaxMoment", field(&DesignInput::MaxMoment), 1372.5, 1e-6},
            {"MaxShear", field(&DesignInput::MaxShear), 915.0, 1e-6},
            {"SupportZoneMoment", field(&DesignInput::SupportZoneMoment), 915.0 * 0.3 - 305.0 * 0.09 / 2.0,
             1e-6},
            {"SupportZoneShear", field(&DesignInput::SupportZoneShear), 915.0 - 305.0 * 0.3, 1e-6},
            {"UnitDeflection", at(&TSpan::UnitDeflection), MidspanUnitDeflection(152.5, 6.0), 1e-6},
            {"DeflectionLimit", at(&TSpan::DeflectionLimit), 24.0, 0.0},
            {"VibExcitingLoad", field(&DesignInput::VibExcitingLoad), 25.0, 0.0},
            {"VibLongLoad", field(&DesignInput::VibLongLoad), 52.5, 1e-12},
            {"VibFrequency", field(&DesignInput::VibFrequency), 1.5, 0.0},
            {"VibB", at(&TSpan::VibB), vibB, 1e-12},
            {"VibB as printed", at(&TSpan::VibB), 91.3, 0.05},
            {"VibLoadNorm", field(&DesignInput::VibLoadNorm), 77.5, 1e-12},
            {"VibUnitDeflection", at(&TSpan::VibUnitDeflection), MidspanUnitDeflection(177.5, 6.0), 1e-6},
            {"VibDeflectionLimit", at(&TSpan::VibDeflectionLimit), vibLimit, 1e-12},
            {"VibDeflectionLimit as printed", at(&TSpan::VibDeflectionLimit), 10.6, 0.05},
            {"DeflectionRatio", field(&DesignInput::DeflectionRatio), 250.0, 0.0},
            {"Mv", field(&DesignInput::Mv), 1.0, 0.0},
            {"Md1", field(&DesignInput::Md1), 1.0, 0.0},
            {"Md2", field(&DesignInput::Md2), 1.0, 0.0},
            {"Mt", field(&DesignInput::Mt), 1.0, 0.0},
            {"Ma", field(&DesignInput::Ma), 1.0, 0.0},
            {"Mo", field(&DesignInput::Mo), 1.0, 0.0},
            {"Mosb", field(&DesignInput::Mosb), 0.6, 0.0},
            {"GammaCC", field(&DesignInput::GammaCC), 1.0, 0.0},
        });
}

TEST(RunAnalysis, SupportZoneOfASingleSpanNeedsOneMetre) {
    struct Case {
        const char* SpanText;
        bool PrincipalCheck;
        double ZoneMoment;
        double ZoneShear;
    };
    // Design intensity 305 kgf/m; for 1 m the reaction is 152.5 kgf.
    const Case cases[] = {
        {"0.999", false, 11.0, 22.0},  // left as the earlier run wrote them
        {"1", true, 152.5 * 0.3 - 305.0 * 0.09 / 2.0, 152.5 - 305.0 * 0.3},
    };
    for (const Case& c : cases) {
        FormState form = WorkedForm();
        form.LESpanA = c.SpanText;
        DesignInput before;
        before.SupportZoneMoment = 11.0;
        before.SupportZoneShear = 22.0;
        const DesignInput input = Analysed(form, before);
        EXPECT_EQ(input.PrincipalCheck, c.PrincipalCheck) << c.SpanText;
        EXPECT_NEAR(input.SupportZoneMoment, c.ZoneMoment, 1e-9) << c.SpanText;
        EXPECT_NEAR(input.SupportZoneShear, c.ZoneShear, 1e-9) << c.SpanText;
    }
}

TEST(RunAnalysis, InclinedSpanCarriesTheLoadsAlongItsAxis) {
    FormState form = WorkedForm();
    form.LESpanA = "5";
    form.CBNaklon = true;
    form.LEAngle = "30";
    const DesignInput input = Analysed(form);
    ASSERT_EQ(input.Spans.size(), 1u);
    const TSpan& span = input.Spans[0];
    EXPECT_EQ(span.Length, 5774);
    EXPECT_NEAR(input.CosAngle2, 0.75, 1e-12);

    const double length = 5.774;
    // Main case: both loads times cos²; the design shear at the support is half the span's load.
    EXPECT_NEAR(span.ShearStart, 0.75 * 305.0 * length / 2.0, 1e-6);
    EXPECT_NEAR(span.UnitDeflection, MidspanUnitDeflection(0.75 * 152.5, length), 1e-6);
    // Vibration case: the permanent load times cos 30° (about 0.87), the vibration load times cos².
    const double vibrationIntensity = std::cos(std::acos(-1.0) / 6.0) * 100.0 + 0.75 * 77.5;
    EXPECT_NEAR(span.VibUnitDeflection, MidspanUnitDeflection(vibrationIntensity, length), 1e-6);
    EXPECT_NEAR(span.VibB, 125.0 * std::sqrt(80000.0 / (5774.0 * 25.0)), 1e-12);
}

// A permanent load per m² of slope keeps 1/cos α more of it than one per m² of plan; the vibration
// case and a horizontal beam are unchanged.
TEST(RunAnalysis, PermanentLoadOnTheSlopeIsReducedByTheCosineAlone) {
    const auto analysed = [](bool inclined, bool onSlope) {
        FormState form = WorkedForm();
        form.LESpanA = "4";
        form.LETempLoadValue = "0";
        form.CBNaklon = inclined;
        form.LEAngle = "45";
        form.CBPermanentOnSlope = onSlope;
        return Analysed(form);
    };
    const DesignInput plan = analysed(true, false);
    const DesignInput slope = analysed(true, true);
    EXPECT_TRUE(slope.PermanentOnSlope);
    EXPECT_NEAR(slope.MaxMoment / plan.MaxMoment, 1.0 / std::cos(std::acos(-1.0) / 4.0), 1e-9);
    EXPECT_NEAR(slope.MaxShear / plan.MaxShear, std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(slope.Spans[0].UnitDeflection / plan.Spans[0].UnitDeflection, std::sqrt(2.0), 1e-9);
    EXPECT_EQ(slope.Spans[0].VibUnitDeflection, plan.Spans[0].VibUnitDeflection);

    const DesignInput horizontal = analysed(false, true);
    EXPECT_FALSE(horizontal.PermanentOnSlope) << "a horizontal beam has no slope";
    EXPECT_EQ(horizontal.MaxMoment, analysed(false, false).MaxMoment);
}

TEST(LiveLoadArrangements, AllSpansFirstThenEveryOtherSetOnlyWithTheOptionAndSeveralSpans) {
    FormState form = WorkedForm();
    form.CBLiveLoadPatterns = true;
    using Sets = std::vector<std::vector<int>>;
    // The spans of each arrangement of the form analysed; none of them loads an overhang.
    const auto arranged = [](const FormState& f) {
        Sets sets;
        for (const LiveParts& live : LiveLoadArrangements(f, Analysed(f))) {
            EXPECT_TRUE(live.Overhangs.empty());
            sets.push_back(live.Spans);
        }
        return sets;
    };
    form.SpanCount = 2;
    EXPECT_EQ(arranged(form), (Sets{{1, 2}, {1}, {2}}));
    form.SpanCount = 3;
    EXPECT_EQ(arranged(form), (Sets{{1, 2, 3}, {1}, {2}, {1, 2}, {3}, {1, 3}, {2, 3}}));
    form.SpanCount = 1;
    EXPECT_EQ(arranged(form), Sets{});
    form.SpanCount = 3;
    form.CBLiveLoadPatterns = false;
    EXPECT_EQ(arranged(form), Sets{});
}

// Equal spans of 4 m under a uniform live load q = 100 kgf/m alone (unit factors), against the tables of
// continuous beams (for instance the coefficient tables of Winkler, or any structural handbook):
// two spans: sagging 9/128 qL² = 0.0703 qL² with both loaded, 49/512 qL² = 0.0957 qL² with one;
// three spans: 0.080 qL² in the end span with all loaded, 0.10125 qL² with the end spans loaded (support
// moments −qL²/20), 0.075 qL² in the middle span loaded alone.
TEST(AnalyseLiveArrangement, TextbookMomentsOfEqualSpans) {
    struct Case {
        int Spans;
        std::vector<int> Loaded;
        std::size_t Span;  // whose sagging moment is looked at, from 0
        double Coefficient;
    };
    const Case cases[] = {
        {2, {1, 2}, 0, 9.0 / 128.0}, {2, {1}, 0, 49.0 / 512.0}, {2, {2}, 1, 49.0 / 512.0},
        {3, {1, 2, 3}, 0, 0.08},     {3, {1, 3}, 0, 0.10125},   {3, {1, 3}, 2, 0.10125},
        {3, {2}, 1, 0.075},
    };
    const double qL2 = 100.0 * 4.0 * 4.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Loaded) + " of " + std::to_string(c.Spans));
        FormState form = WorkedForm();
        form.SpanCount = c.Spans;
        form.LESpanA = form.LESpanB = form.LESpanC = "4";
        form.LEConstLoadValue = "0";
        form.LETempLoadValue = "100";
        form.LETempLoadYf = "1";
        form.LETempLoadKd = "1";
        form.CBLiveLoadPatterns = true;
        const DesignInput allSpans = Analysed(form);
        const Outcome<DesignInput> arranged = AnalyseLiveArrangement(form, allSpans, LiveParts{c.Loaded, {}});
        ASSERT_TRUE(std::holds_alternative<DesignInput>(arranged));
        const DesignInput& input = std::get<DesignInput>(arranged);
        EXPECT_NEAR(input.Spans[c.Span].MomentExtreme, c.Coefficient * qL2, 1e-6 * qL2);
        // What does not depend on the live load's place is the all-spans run's.
        EXPECT_EQ(input.Md1, allSpans.Md1);
        EXPECT_EQ(input.Spans[c.Span].VibUnitDeflection, allSpans.Spans[c.Span].VibUnitDeflection);
        EXPECT_EQ(input.Spans[c.Span].DeflectionLimit, allSpans.Spans[c.Span].DeflectionLimit);
    }
}

TEST(AnalyseLiveArrangement, AllSpansLoadedRepeatsTheMainAnalysisExactly) {
    FormState form = WorkedForm();
    form.SpanCount = 3;
    form.LESpanB = "4";
    form.LESpanC = "3";
    form.CBNaklon = true;
    const DesignInput allSpans = Analysed(form);
    const Outcome<DesignInput> again = AnalyseLiveArrangement(form, allSpans, LiveParts{{1, 2, 3}, {}});
    ASSERT_TRUE(std::holds_alternative<DesignInput>(again));
    const DesignInput& input = std::get<DesignInput>(again);
    EXPECT_EQ(input.MaxMoment, allSpans.MaxMoment);
    EXPECT_EQ(input.MaxShear, allSpans.MaxShear);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(input.Spans[i].UnitDeflection, allSpans.Spans[i].UnitDeflection);
        EXPECT_EQ(input.Spans[i].MomentEnd, allSpans.Spans[i].MomentEnd);
    }
    EXPECT_EQ(input.Diagram.size(), allSpans.Diagram.size());
}

TEST(RunAnalysis, TwoSpansShareTheSupportPoint) {
    FormState form = WorkedForm();
    form.SpanCount = 2;
    form.LESpanA = "3";
    form.LESpanB = "4";
    DesignInput before;
    before.SupportZoneMoment = 11.0;
    before.SupportZoneShear = 22.0;
    const DesignInput input = Analysed(form, before);
    ASSERT_EQ(input.Spans.size(), 2u);
    const TSpan& a = input.Spans[0];
    const TSpan& b = input.Spans[1];

    // Continuous beam of two spans under a uniform load: M_B = -q (L1³ + L2³) / (8 (L1 + L2)).
    const double q = 305.0;
    const double supportMoment = -q * (27.0 + 64.0) / (8.0 * 7.0);
    EXPECT_NEAR(a.MomentEnd, supportMoment, 1e-6);
    EXPECT_NEAR(b.MomentStart, supportMoment, 1e-6);
    EXPECT_NEAR(a.ShearEnd, -(q * 3.0 / 2.0 - supportMoment / 3.0), 1e-6);  // left of the support
    EXPECT_NEAR(b.ShearStart, q * 4.0 / 2.0 - supportMoment / 4.0, 1e-6);   // right of it
    EXPECT_NEAR(b.ShearEnd, -(q * 4.0 / 2.0 + supportMoment / 4.0), 1e-6);
    EXPECT_NEAR(a.MomentStart, 0.0, 1e-6);
    EXPECT_NEAR(b.MomentEnd, 0.0, 1e-6);
    EXPECT_TRUE(a.HasExtreme);
    EXPECT_TRUE(b.HasExtreme);
    EXPECT_NEAR(input.MaxShear, std::fabs(b.ShearStart), 1e-9);
    // Support-zone values belong to a single span only.
    EXPECT_TRUE(input.PrincipalCheck);
    EXPECT_EQ(input.SupportZoneMoment, 11.0);
    EXPECT_EQ(input.SupportZoneShear, 22.0);
}

TEST(RunAnalysis, ThreeEqualSpansKeepTheLargestDeflectionOfTheMiddleSpan) {
    // Three spans of 3 m under 100 kgf/m: the middle span lifts near its supports (about -3.4 kgf·m³) and
    // sags in its middle, by 5qL⁴/384 - qL⁴/80.
    FormState form = WorkedForm();
    form.SpanCount = 3;
    form.LESpanA = form.LESpanB = form.LESpanC = "3";
    form.LETempLoadValue = "0";
    const DesignInput input = Analysed(form);
    ASSERT_EQ(input.Spans.size(), 3u);
    const double sag = 100.0 * 81.0 * (5.0 / 384.0 - 1.0 / 80.0);
    EXPECT_TRUE(input.Spans[1].HasDeflectionExtreme);
    EXPECT_NEAR(input.Spans[1].UnitDeflection, sag, 1e-6);
    EXPECT_TRUE(input.Spans[1].HasVibDeflectionExtreme);
    EXPECT_GT(input.Spans[1].VibUnitDeflection, 0.0);
    // The outer spans sag: their largest deflection is downward.
    EXPECT_GT(input.Spans[0].UnitDeflection, 0.0);
    EXPECT_NEAR(input.Spans[0].UnitDeflection, input.Spans[2].UnitDeflection, 1e-6);
}

TEST(RunAnalysis, SnowPageSkipsTheVibrationCheckButKeepsItsFields) {
    DesignInput input = Analysed(WorkedForm());
    FormState snow = WorkedForm();
    snow.FTemporaryLoad.Page = TemporaryLoadPage::Snow;
    input = Analysed(snow, input);
    EXPECT_FALSE(input.VibrationCheck);
    EXPECT_EQ(input.VibExcitingLoad, 25.0);
    EXPECT_NEAR(input.VibLongLoad, 52.5, 1e-12);
    EXPECT_NEAR(input.VibLoadNorm, 77.5, 1e-12);
    const TSpan& span = input.Spans[0];
    EXPECT_EQ(span.VibB, 0.0);
    // The vibration analysis still runs under the previous vibration load, and its limit is still computed.
    EXPECT_NEAR(span.VibUnitDeflection, MidspanUnitDeflection(177.5, 6.0), 1e-6);
    EXPECT_NEAR(span.VibDeflectionLimit, 9800.0 * 1.775 / (1.525 * 30.0 * 2.25), 1e-9);
}

TEST(RunAnalysis, VibrationGroupThreeHasAFixedParameter) {
    FormState form = WorkedForm();
    form.FTemporaryLoad.LiveRow = 8;  // 4д) танцевальные залы
    const DesignInput input = Analysed(form);
    EXPECT_TRUE(input.VibrationCheck);
    EXPECT_FALSE(input.VibBByFormula);
    EXPECT_EQ(input.VibExcitingLoad, 150.0);
    EXPECT_EQ(input.VibLongLoad, 20.0);
    EXPECT_EQ(input.VibFrequency, 2.0);
    EXPECT_EQ(input.Spans[0].VibB, 50.0);
    EXPECT_NEAR(input.VibLoadNorm, 170.0, 1e-12);
}

TEST(RunAnalysis, ListsGiveTheRatioAndTheServiceFactor) {
    struct Case {
        int PredProgib;
        int KlasExp;
        double Ratio;
        double Mv;
    };
    const Case cases[] = {
        {0, 1, 150.0, 0.9},
        {2, 2, 250.0, 0.85},
        {4, 3, 400.0, 0.75},
        {-1, -1, 200.0, 0.5},  // no selection: 200, and Mv keeps its earlier value
    };
    for (const Case& c : cases) {
        FormState form = WorkedForm();
        form.CBPredProgibIndex = c.PredProgib;
        form.CBKlasExpIndex = c.KlasExp;
        DesignInput before;
        before.Mv = 0.5;
        const DesignInput input = Analysed(form, before);
        EXPECT_EQ(input.DeflectionRatio, c.Ratio) << c.PredProgib;
        EXPECT_EQ(input.Spans[0].DeflectionLimit, 6000.0 / c.Ratio) << c.PredProgib;
        EXPECT_EQ(input.Mv, c.Mv) << c.KlasExp;
    }
}

TEST(RunAnalysis, LoadDurationFactorsFollowTheLongTermShare) {
    struct Case {
        const char* Live;
        const char* Kd;
        double Md;
    };
    const Case cases[] = {
        {"150", "0.35", 1.0},  // long-term parts about 0.58 and 0.61 of the totals
        {"0", "0", 0.8},       // permanent load alone
        {"150", "1", 0.8},
    };
    for (const Case& c : cases) {
        FormState form = WorkedForm();
        form.LETempLoadValue = c.Live;
        form.LETempLoadKd = c.Kd;
        const DesignInput input = Analysed(form);
        EXPECT_EQ(input.Md1, c.Md) << c.Live << " " << c.Kd;
        EXPECT_EQ(input.Md2, c.Md) << c.Live << " " << c.Kd;
    }
}

TEST(RunAnalysis, BadInputStopsBeforeTheAnalysis) {
    DesignInput input = Analysed(WorkedForm());
    const DesignInput analysed = input;
    FormState form = WorkedForm();
    form.LESpanA = "7";
    form.LEStep = "0";
    const std::optional<Refusal> error = RunAnalysis(form, kSep, input);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Field, InputField::Step);
    EXPECT_EQ(error->Message, "Значение шага балок должно быть больше нуля.");
    // The span read before the bad value is stored; the results of the earlier run stay.
    EXPECT_EQ(input.SpanA, 7.0);
    EXPECT_EQ(input.MaxMoment, analysed.MaxMoment);
    EXPECT_EQ(input.VibLoadNorm, analysed.VibLoadNorm);
    EXPECT_EQ(input.Spans[0].Length, 7000);
    EXPECT_EQ(input.Spans[0].MaxMoment, 0.0);
}

TEST(RunAnalysis, UnloadedBeamGivesZeroResultsAndUnitDurationFactors) {
    FormState form = WorkedForm();
    form.LEConstLoadValue = "0";
    form.LETempLoadValue = "0";
    const DesignInput input = Analysed(form);
    EXPECT_EQ(input.MaxMoment, 0.0);
    EXPECT_EQ(input.MaxShear, 0.0);
    EXPECT_EQ(input.Md1, 1.0);
    EXPECT_EQ(input.Md2, 1.0);
}

// The largest input the validation lets through still gives finite forces; a value that is not finite
// anyway (the backstop behind the bounds) is named.
TEST(RunAnalysis, BoundsKeepEveryForceFiniteAndTheBackstopNamesTheOneThatIsNot) {
    FormState form = WorkedForm();
    form.SpanCount = 3;
    form.LESpanA = "700000";
    form.LESpanB = "700000";
    form.LESpanC = "700000";
    form.LEStep = "100";
    form.LEConstLoadValue = "100000";
    form.LEConstLoadYf = "10";
    form.LETempLoadValue = "100000";
    form.LETempLoadYf = "10";
    DesignInput input;
    ASSERT_EQ(RunAnalysis(form, kSep, input), std::nullopt);
    EXPECT_GT(input.MaxMoment, 1e18);
    EXPECT_EQ(NonFiniteAnalysisValue(input), std::nullopt);

    input.Spans[1].MomentExtreme = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(NonFiniteAnalysisValue(input), "изгибающий момент в пролете Б");
    input.TempLoadDesign = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NonFiniteAnalysisValue(input), "расчетная временная нагрузка на балку");
    EXPECT_EQ(NotComputableMessage("прогиб в пролете А"),
              "Расчет невозможен: прогиб в пролете А не является конечным числом.");
}

// A span ending just below the largest position a beam's millimetres can hold: the points of its shear line
// stay inside it (stepping past its end once overflowed and wrapped around).
TEST(RunAnalysis, AShearLineEndingNearTheLargestPositionStaysInsideItsSpan) {
    FormState form = WorkedForm();
    form.SpanCount = 2;
    form.LESpanA = "2147482.647";
    form.LESpanB = "1";
    form.LEStep = "100";
    DesignInput input;
    ASSERT_EQ(RunAnalysis(form, kSep, input), std::nullopt);
    const std::int32_t spanEnd = 2147482647;
    ASSERT_FALSE(input.Spans.at(0).ShearLine.empty());
    for (const ShearLinePoint& point : input.Spans[0].ShearLine) {
        EXPECT_GT(point.X, 0);
        EXPECT_LT(point.X, spanEnd);
    }
}

// The diagram points of every span: at least 50 and a few, from the span's start to its end, with the
// forces of the summary at the ends and at the extreme, and the deflection extreme of the check.
TEST(RunAnalysis, DiagramPointsAgreeWithTheSpanResults) {
    for (const int spans : {1, 2, 3}) {
        SCOPED_TRACE(spans);
        FormState form = WorkedForm();
        form.SpanCount = spans;
        form.LESpanA = "6";
        form.LESpanB = "4.5";
        form.LESpanC = "2";
        form.CBNaklon = spans == 3;
        const DesignInput input = Analysed(form);
        int start = 0;
        for (std::size_t i = 0; i < input.Spans.size(); ++i) {
            const TSpan& span = input.Spans[i];
            std::vector<TDiagramPoint> points;
            for (const TDiagramPoint& point : input.Diagram) {
                if (point.Span == i) {
                    points.push_back(point);
                }
            }
            ASSERT_GE(points.size(), static_cast<std::size_t>(kDiagramPointsPerSpan + 1));
            EXPECT_EQ(points.front().X, start);
            EXPECT_EQ(points.back().X, start + span.Length);
            for (std::size_t k = 1; k < points.size(); ++k) {
                EXPECT_LT(points[k - 1].X, points[k].X);
            }
            EXPECT_NEAR(points.front().Moment, span.MomentStart, 1e-6);
            EXPECT_NEAR(points.back().Moment, span.MomentEnd, 1e-6);
            EXPECT_NEAR(points.front().Shear, span.ShearStart, 1e-6);
            EXPECT_NEAR(points.back().Shear, span.ShearEnd, 1e-6);
            double largestMoment = 0.0;
            double largestDeflection = 0.0;
            for (const TDiagramPoint& point : points) {
                largestMoment = std::max(largestMoment, point.Moment);
                if (std::fabs(point.UnitDeflection) > std::fabs(largestDeflection)) {
                    largestDeflection = point.UnitDeflection;
                }
            }
            if (span.HasExtreme) {
                EXPECT_NEAR(largestMoment, span.MomentExtreme, 1e-6);
            }
            if (span.HasDeflectionExtreme) {
                EXPECT_NEAR(largestDeflection, span.UnitDeflection, 1e-9 * std::fabs(span.UnitDeflection));
            }
            start += span.Length;
        }
        EXPECT_EQ(start, input.TotalLengthMm);
    }
}

}  // namespace

}  // namespace balka
