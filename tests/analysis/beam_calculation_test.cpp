#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "analysed_beam.h"
#include "analysis/beam_calculation.h"

namespace balka {

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::AnalysedBeam;
using testing_support::PointPositions;
using testing_support::UniformLoad;

constexpr double q = 100;  // kgf/m
// Values are sums of a few terms up to ~1e4; rounding stays far below 1e-9 (kgf, kgf*m, EI-scaled).
constexpr double kTolerance = 1e-9;

void ExpectExtremes(const TMaxValues& actual, const TMaxValues& expected) {
    EXPECT_NEAR(actual.AbsMax, expected.AbsMax, kTolerance);
    EXPECT_NEAR(actual.Max, expected.Max, kTolerance);
    EXPECT_NEAR(actual.Min, expected.Min, kTolerance);
    EXPECT_EQ(actual.AbsMaxX, expected.AbsMaxX);
    EXPECT_EQ(actual.MaxX, expected.MaxX);
    EXPECT_EQ(actual.MinX, expected.MinX);
}

// EI*w of a span of length L (m) pinned at x = 0 and clamped at x = L under q: q x (L^3 - 3 L x^2 + 2 x^3)
// / 48.
double ProppedSpanDeflection(double L, double x) {
    return q * x * (L * L * L - 3 * L * x * x + 2 * x * x * x) / 48;
}

TEST(TCalculateBeamTest, SimpleSpan) {
    AnalysedBeam b(6000, Pinned, Pinned, {}, {{q, 0, 6000}});
    ASSERT_TRUE(b.calculation.Calculate());
    EXPECT_TRUE(b.calculation.IsCalculated());
    EXPECT_THAT(b.calculation.GetKeyPoints(), ElementsAre(0, 6000));

    const TCalculation& c = b.Normative();
    EXPECT_THAT(c.ZeroShearPoints, ElementsAre(3000));
    EXPECT_TRUE(c.ZeroMomentPoints.empty());  // the roots 0 and 6000 are not strictly inside
    EXPECT_THAT(c.ZeroSlopePoints, ElementsAre(3000));
    EXPECT_THAT(PointPositions(c), ElementsAre(0, 3000, 6000));

    const TBeamPoint& start = c.Points[0];
    const TBeamPoint& middle = c.Points[1];
    const TBeamPoint& end = c.Points[2];
    EXPECT_NEAR(start.ShearRight, 300, kTolerance);
    EXPECT_EQ(start.ShearLeft, 0);
    EXPECT_EQ(start.Deflection, 0);
    EXPECT_NEAR(start.Slope, 900, kTolerance);
    EXPECT_NEAR(middle.MomentLeft, 450, kTolerance);
    EXPECT_NEAR(middle.MomentRight, 450, kTolerance);
    EXPECT_NEAR(middle.Deflection, 5 * q * 6 * 6 * 6 * 6 / 384, kTolerance);
    EXPECT_NEAR(middle.Slope, 0, kTolerance);
    EXPECT_NEAR(end.ShearLeft, -300, kTolerance);
    EXPECT_NEAR(end.ShearRight, 0, kTolerance);
    EXPECT_EQ(end.Deflection, 0);

    EXPECT_TRUE(middle.AtZeroShear);
    EXPECT_TRUE(middle.AtZeroSlope);
    EXPECT_FALSE(middle.AtZeroMoment || middle.AtSupport || middle.AtLoadEdge || middle.OnGrid);
    EXPECT_FALSE(start.AtSupport || start.AtLoadEdge || end.AtSupport || end.AtLoadEdge);

    ExpectExtremes(c.MomentExtremes, {450, 450, 0, 3000, 3000, 0});
    ExpectExtremes(c.ShearExtremes, {300, 300, -300, 0, 0, 6000});
    ExpectExtremes(c.DeflectionExtremes, {1687.5, 1687.5, 0, 3000, 3000, 0});
    ASSERT_EQ(c.SpanDeflectionExtremes.size(), 1u);
    ExpectExtremes(c.SpanDeflectionExtremes[0], c.DeflectionExtremes);
}

TEST(TCalculateBeamTest, TwoSpans) {
    AnalysedBeam b(6000, Pinned, Pinned, {3000}, {{q, 0, 6000}});
    ASSERT_TRUE(b.calculation.Calculate());
    const TCalculation& c = b.Normative();
    EXPECT_THAT(c.ZeroShearPoints, ElementsAre(1125, 4875));
    EXPECT_THAT(c.ZeroMomentPoints, ElementsAre(2250, 3750));
    EXPECT_THAT(c.ZeroSlopePoints, ElementsAre(1265, 4735));
    EXPECT_THAT(PointPositions(c), ElementsAre(0, 1125, 1265, 2250, 3000, 3750, 4735, 4875, 6000));

    const TBeamPoint* support = b.PointAt(3000);
    ASSERT_NE(support, nullptr);
    EXPECT_TRUE(support->AtSupport);
    EXPECT_FALSE(support->AtLoadEdge);
    EXPECT_NEAR(support->ShearLeft, -187.5, kTolerance);
    EXPECT_NEAR(support->ShearRight, 187.5, kTolerance);
    EXPECT_NEAR(support->MomentLeft, -112.5, kTolerance);
    EXPECT_NEAR(support->MomentRight, -112.5, kTolerance);
    EXPECT_EQ(support->Deflection, 0);

    const TBeamPoint* zeroShear = b.PointAt(1125);
    ASSERT_NE(zeroShear, nullptr);
    EXPECT_NEAR(zeroShear->MomentRight, 63.28125, kTolerance);  // 112.5 * 1.125 - 100 * 1.125^2 / 2
    const TBeamPoint* zeroMoment = b.PointAt(2250);
    ASSERT_NE(zeroMoment, nullptr);
    EXPECT_TRUE(zeroMoment->AtZeroMoment);
    EXPECT_NEAR(zeroMoment->MomentLeft, 0, kTolerance);

    // Each span deflects like a span clamped at the middle support; the largest deflection is
    // 43.87 kgf*m^3 at 0.4215 L from the outer end, rounded to whole millimetres.
    ASSERT_EQ(c.SpanDeflectionExtremes.size(), 2u);
    const double spanMaximum = ProppedSpanDeflection(3, 1.265);
    EXPECT_NEAR(spanMaximum, 43.87, 0.005);
    ExpectExtremes(c.SpanDeflectionExtremes[0], {spanMaximum, spanMaximum, 0, 1265, 1265, 0});
    EXPECT_NEAR(c.SpanDeflectionExtremes[1].AbsMax, spanMaximum, kTolerance);
    EXPECT_EQ(c.SpanDeflectionExtremes[1].AbsMaxX, 4735);
}

TEST(TCalculateBeamTest, GridPointsJoinTheCharacteristicOnes) {
    AnalysedBeam b(6000, Pinned, Pinned, {}, {{q, 0, 6000}}, 100);
    ASSERT_TRUE(b.calculation.Calculate());
    const TCalculation& c = b.Normative();
    ASSERT_EQ(c.Points.size(), 61u);  // 0, 100, ..., 6000
    for (std::size_t i = 0; i < c.Points.size(); ++i) {
        const TBeamPoint& point = c.Points[i];
        SCOPED_TRACE("X = " + std::to_string(point.X));
        EXPECT_EQ(point.X, static_cast<int>(i) * 100);
        EXPECT_EQ(point.OnGrid, point.X != 0 && point.X != 6000);
        EXPECT_EQ(point.AtZeroShear, point.X == 3000);
        // The grid does not disturb the values: the parabola of the moment holds at every point.
        const double x = point.X * 0.001;
        EXPECT_NEAR(point.MomentRight, 300 * x - q * x * x / 2, kTolerance);
    }
    // A beam longer than the grid step gets grid points at its multiples.
    AnalysedBeam longBeam(25000, Pinned, Pinned, {}, {{q, 0, 25000}}, 10000);
    ASSERT_TRUE(longBeam.calculation.Calculate());
    EXPECT_THAT(PointPositions(longBeam.Normative()), ElementsAre(0, 10000, 12500, 20000, 25000));
}

TEST(TCalculateBeamTest, LoadEdgeIsAKeyPoint) {
    AnalysedBeam b(6000, Pinned, Pinned, {}, {{q, 0, 6000}, {50, 2000, 6000}});
    ASSERT_TRUE(b.calculation.Calculate());
    EXPECT_THAT(b.calculation.GetKeyPoints(), ElementsAre(0, 2000, 6000));
    const TBeamPoint* edge = b.PointAt(2000);
    ASSERT_NE(edge, nullptr);
    EXPECT_TRUE(edge->AtLoadEdge);
    EXPECT_FALSE(edge->AtSupport);
    // Statics: R0 = (600 * 3 + 200 * 2) / 6; the moment at the load edge is R0 * 2 - q * 2^2 / 2.
    const double R0 = (600.0 * 3 + 200.0 * 2) / 6;
    EXPECT_NEAR(edge->MomentLeft, R0 * 2 - q * 2, kTolerance);
    EXPECT_NEAR(b.Normative().Reactions.front().Value, R0, kTolerance);
}

TEST(TCalculateBeamTest, CombinationsUseTheirOwnIntensity) {
    TBeam beam(6000, Pinned, Pinned);
    TLoading loading;
    loading.AddLoad(std::make_unique<TLinearLoad>(100, 1.3, 0.35, 0, 6000));
    TCalculateBeam calculation(beam, loading);
    calculation.SetGridStep(10000);
    ASSERT_TRUE(calculation.Calculate());
    const std::pair<int, double> expectedLeftReaction[] = {
        {DesignCombination, 390}, {NormativeCombination, 300}, {LongTermCombination, 105}};
    for (const auto& [index, reaction] : expectedLeftReaction) {
        SCOPED_TRACE("combination " + std::to_string(index));
        const TCalculation& c = calculation.GetCalculation(index);
        ASSERT_EQ(c.SimpleLoads.size(), 1u);
        EXPECT_NEAR(c.Reactions.front().Value, reaction, kTolerance);
        EXPECT_NEAR(c.MomentExtremes.Max, reaction * 3 - reaction / 3 * 9 / 2, kTolerance);
    }
    EXPECT_THROW(calculation.GetCalculation(3), std::out_of_range);
}

// The design forces alone: the design combination's reactions, sign changes of shear and moment and its
// values as Calculate gives them, no sign changes of the slope, and nothing of the other two combinations,
// not even what an earlier Calculate left.
TEST(TCalculateBeamTest, DesignForcesAloneAreThoseOfTheWholeCalculation) {
    TBeam beam(9000, Pinned, Free);
    beam.AddSupport(3000);
    beam.AddSupport(7000);
    TLoading loading;
    loading.AddLoad(std::make_unique<TLinearLoad>(100, 1.3, 0.35, 0, 9000));
    loading.AddLoad(std::make_unique<TPointLoad>(250, 1.2, 1.0, 5000));
    TCalculateBeam whole(beam, loading);
    whole.SetGridStep(10000);
    ASSERT_TRUE(whole.Calculate());
    TCalculateBeam design(beam, loading);
    design.SetGridStep(10000);
    ASSERT_TRUE(design.Calculate());
    ASSERT_TRUE(design.CalculateDesignForces());
    const TCalculation& expected = whole.GetCalculation(DesignCombination);
    const TCalculation& actual = design.GetCalculation(DesignCombination);
    ASSERT_EQ(actual.Reactions.size(), expected.Reactions.size());
    for (std::size_t i = 0; i < actual.Reactions.size(); ++i) {
        EXPECT_EQ(actual.Reactions[i].Value, expected.Reactions[i].Value);
    }
    EXPECT_EQ(actual.ZeroShearPoints, expected.ZeroShearPoints);
    EXPECT_EQ(actual.ZeroMomentPoints, expected.ZeroMomentPoints);
    EXPECT_TRUE(actual.ZeroSlopePoints.empty());
    EXPECT_EQ(actual.MomentExtremes.Min, expected.MomentExtremes.Min);
    EXPECT_EQ(actual.ShearExtremes.AbsMax, expected.ShearExtremes.AbsMax);
    for (const int x : {0, 1500, 3000, 5000, 8000, 9000}) {
        const TBeamPoint a = design.EvaluateAt(actual, x);
        const TBeamPoint e = whole.EvaluateAt(expected, x);
        EXPECT_EQ(a.MomentLeft, e.MomentLeft) << x;
        EXPECT_EQ(a.MomentRight, e.MomentRight) << x;
        EXPECT_EQ(a.ShearRight, e.ShearRight) << x;
    }
    for (const int index : {NormativeCombination, LongTermCombination}) {
        const TCalculation& other = design.GetCalculation(index);
        EXPECT_TRUE(other.Reactions.empty() && other.Points.empty() && other.ZeroShearPoints.empty() &&
                    other.ZeroSlopePoints.empty() && other.SpanDeflectionExtremes.empty())
            << index;
        EXPECT_EQ(other.MomentExtremes.AbsMax, 0.0) << index;
    }
}

TEST(TCalculateBeamTest, RepeatedCalculateRebuildsEverything) {
    AnalysedBeam b(9000, Pinned, Pinned, {3000, 6000}, {{q, 0, 9000}, {40, 1000, 5000}}, 500);
    ASSERT_TRUE(b.calculation.Calculate());
    const std::vector<int> firstPoints = PointPositions(b.Normative());
    const std::vector<double> firstZeros = b.Normative().ZeroSlopePoints;
    const double firstMax = b.Normative().MomentExtremes.Max;
    ASSERT_TRUE(b.calculation.Calculate());
    EXPECT_EQ(b.Normative().SimpleLoads.size(), 2u);
    EXPECT_EQ(PointPositions(b.Normative()), firstPoints);
    EXPECT_EQ(b.Normative().ZeroSlopePoints, firstZeros);
    EXPECT_EQ(b.Normative().MomentExtremes.Max, firstMax);
    EXPECT_EQ(b.Normative().SpanDeflectionExtremes.size(), 3u);
}

struct RejectedCase {
    const char* name;
    int length;
    EndCondition left;
    EndCondition right;
    std::vector<int> supports;
};

void PrintTo(const RejectedCase& c, std::ostream* os) {
    *os << c.name;
}

class RejectedSchemeTest : public testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedSchemeTest, CalculateReturnsFalseAndComputesNothing) {
    const RejectedCase& c = GetParam();
    AnalysedBeam b(c.length, c.left, c.right, c.supports, {{q, 0, c.length > 0 ? c.length : 0}});
    EXPECT_FALSE(b.calculation.ValidateScheme());
    EXPECT_FALSE(b.calculation.Calculate());
    EXPECT_FALSE(b.calculation.IsCalculated());
    for (int index = 0; index < 3; ++index) {
        const TCalculation& calculation = b.calculation.GetCalculation(index);
        EXPECT_TRUE(calculation.Points.empty());
        EXPECT_TRUE(calculation.Reactions.empty());
        EXPECT_TRUE(calculation.ZeroShearPoints.empty());
        EXPECT_TRUE(calculation.SimpleLoads.empty());
        EXPECT_TRUE(calculation.SpanDeflectionExtremes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, RejectedSchemeTest,
    testing::Values(RejectedCase{"ZeroLength", 0, Pinned, Pinned, {}},
                    RejectedCase{"PinnedFree", 6000, Pinned, Free, {}},
                    RejectedCase{"FreePinned", 6000, Free, Pinned, {}},
                    RejectedCase{"FreeFree", 6000, Free, Free, {}},
                    RejectedCase{"FreeFreeOneSupport", 6000, Free, Free, {3000}},
                    // Schemes whose equation system would be singular.
                    RejectedCase{"NegativeLength", -6000, Clamped, Clamped, {}},
                    RejectedCase{"TwoSupportsAtOnePoint", 6000, Pinned, Pinned, {3000, 3000}},
                    RejectedCase{"SupportAtLeftEnd", 6000, Pinned, Pinned, {0}},
                    RejectedCase{"SupportAtRightEnd", 6000, Pinned, Pinned, {6000}},
                    RejectedCase{"SupportBeyondTheEnd", 6000, Clamped, Free, {7000}}),
    [](const testing::TestParamInfo<RejectedCase>& info) { return std::string(info.param.name); });

TEST(TCalculateBeamTest, RejectionKeepsTheLastResults) {
    AnalysedBeam b(6000, Pinned, Pinned, {}, {{q, 0, 6000}});
    ASSERT_TRUE(b.calculation.Calculate());
    b.beam.AddSupport(6000);
    EXPECT_FALSE(b.calculation.Calculate());
    EXPECT_FALSE(b.calculation.IsCalculated());
    EXPECT_THAT(PointPositions(b.Normative()), ElementsAre(0, 3000, 6000));
}

TEST(TCalculateBeamTest, GridStepMustBePositive) {
    AnalysedBeam b(6000, Pinned, Pinned, {}, {{q, 0, 6000}});
    EXPECT_THROW(b.calculation.SetGridStep(0), std::invalid_argument);
    EXPECT_THROW(b.calculation.SetGridStep(-100), std::invalid_argument);
    EXPECT_EQ(b.calculation.GetGridStep(), 10000);
}

TEST(TCalculateBeamTest, FreeEndsAreNotForcedToZero) {
    // Cantilever of 2 m clamped at the left: tip deflection qL^4/8, tip slope qL^3/6.
    AnalysedBeam cantilever(2000, Clamped, Free, {}, {{q, 0, 2000}});
    ASSERT_TRUE(cantilever.calculation.Calculate());
    const TBeamPoint* tip = cantilever.PointAt(2000);
    const TBeamPoint* root = cantilever.PointAt(0);
    ASSERT_TRUE(tip != nullptr && root != nullptr);
    EXPECT_NEAR(tip->Deflection, q * 16 / 8, kTolerance);
    EXPECT_NEAR(tip->Slope, q * 8 / 6, kTolerance);
    EXPECT_NEAR(tip->MomentLeft, 0, kTolerance);
    EXPECT_NEAR(tip->ShearLeft, 0, kTolerance);
    EXPECT_EQ(root->Deflection, 0);
    EXPECT_EQ(root->Slope, 0);
    EXPECT_NEAR(root->MomentRight, -200, kTolerance);
    EXPECT_EQ(root->MomentLeft, 0);
    EXPECT_NEAR(root->ShearRight, 200, kTolerance);
    ExpectExtremes(cantilever.Normative().DeflectionExtremes, {200, 200, 0, 2000, 2000, 0});

    // The mirror image, clamped at the right.
    AnalysedBeam mirrored(2000, Free, Clamped, {}, {{q, 0, 2000}});
    ASSERT_TRUE(mirrored.calculation.Calculate());
    const TBeamPoint* freeStart = mirrored.PointAt(0);
    ASSERT_NE(freeStart, nullptr);
    EXPECT_NEAR(freeStart->Deflection, q * 16 / 8, kTolerance);
    EXPECT_NEAR(freeStart->Slope, -q * 8 / 6, kTolerance);
    EXPECT_NEAR(mirrored.Normative().EndMoment, -200, kTolerance);
}

// Textbook moments of beams under uniform q: zero-shear points and the moments there, and moments
// at supports (at x = 0 the moment just right, elsewhere just left).
struct TextbookCase {
    const char* name;
    int length;
    EndCondition left;
    EndCondition right;
    std::vector<int> supports;
    std::vector<double> zeroShear;
    std::vector<std::pair<int, double>> moments;  // X mm, kgf*m
};

void PrintTo(const TextbookCase& c, std::ostream* os) {
    *os << c.name;
}

class TextbookMomentTest : public testing::TestWithParam<TextbookCase> {};

TEST_P(TextbookMomentTest, ZeroShearPointsAndMoments) {
    const TextbookCase& c = GetParam();
    AnalysedBeam b(c.length, c.left, c.right, c.supports, {{q, 0, c.length}});
    ASSERT_TRUE(b.calculation.Calculate());
    EXPECT_THAT(b.Normative().ZeroShearPoints, ElementsAreArray(c.zeroShear));
    for (const auto& [x, moment] : c.moments) {
        SCOPED_TRACE("X = " + std::to_string(x));
        const TBeamPoint* point = b.PointAt(x);
        ASSERT_NE(point, nullptr);
        EXPECT_NEAR(x == 0 ? point->MomentRight : point->MomentLeft, moment, kTolerance);
    }
}

// L is the span in metres; q*L^2 fractions as the tables give them.
INSTANTIATE_TEST_SUITE_P(
    UniformLoad, TextbookMomentTest,
    testing::Values(
        // Two spans of 4 m: support -qL^2/8, span maxima 9/128 qL^2 at 3L/8 from the outer ends.
        TextbookCase{"TwoEqualSpans",
                     8000,
                     Pinned,
                     Pinned,
                     {4000},
                     {1500, 6500},
                     {{1500, 9.0 / 128 * q * 16}, {4000, -q * 16 / 8}, {6500, 9.0 / 128 * q * 16}}},
        // Three spans of 5 m: supports -0.1 qL^2, outer maxima 0.08 qL^2 at 0.4 L, middle 0.025 qL^2.
        TextbookCase{"ThreeEqualSpans",
                     15000,
                     Pinned,
                     Pinned,
                     {5000, 10000},
                     {2000, 7500, 13000},
                     {{2000, 0.08 * q * 25},
                      {5000, -0.1 * q * 25},
                      {7500, 0.025 * q * 25},
                      {10000, -0.1 * q * 25},
                      {13000, 0.08 * q * 25}}},
        // Fixed-fixed 4 m: ends -qL^2/12, middle qL^2/24.
        TextbookCase{"FixedFixed",
                     4000,
                     Clamped,
                     Clamped,
                     {},
                     {2000},
                     {{0, -q * 16 / 12}, {2000, q * 16 / 24}, {4000, -q * 16 / 12}}},
        // Propped cantilever 4 m: clamp -qL^2/8, maximum 9/128 qL^2 at 3L/8 from the pinned end.
        TextbookCase{"ProppedCantilever",
                     4000,
                     Clamped,
                     Pinned,
                     {},
                     {2500},
                     {{0, -q * 16 / 8}, {2500, 9.0 / 128 * q * 16}}},
        // Cantilever 2 m: -qL^2/2 at the clamp, the shear vanishes only at the free end.
        TextbookCase{"Cantilever", 2000, Clamped, Free, {}, {}, {{0, -q * 4 / 2}, {2000, 0}}},
        // 4 m span with a 2 m overhang: -q c^2 / 2 over the support, R_A^2 / 2q at R_A / q.
        TextbookCase{"Overhang",
                     6000,
                     Pinned,
                     Free,
                     {4000},
                     {1500},  // the jump over the support is no root
                     {{1500, 150.0 * 150 / (2 * q)}, {4000, -q * 4 / 2}, {6000, 0}}}),
    [](const testing::TestParamInfo<TextbookCase>& info) { return std::string(info.param.name); });

TEST(TCalculateBeamTest, MiddleOfThreeShortSpansLiftsBesideItsSupports) {
    // Three spans of 3 m: the middle span has three zero-slope points, deflecting up, down, up.
    AnalysedBeam b(9000, Pinned, Pinned, {3000, 6000}, {{q, 0, 9000}});
    ASSERT_TRUE(b.calculation.Calculate());
    const TCalculation& c = b.Normative();
    const std::vector<std::pair<int, double>> middleSpan = {{3338, -3.4}, {4500, 4.2}, {5662, -3.4}};
    for (const auto& [x, deflection] : middleSpan) {
        SCOPED_TRACE("X = " + std::to_string(x));
        const TBeamPoint* point = b.PointAt(x);
        ASSERT_NE(point, nullptr);
        EXPECT_TRUE(point->AtZeroSlope);
        EXPECT_NEAR(point->Deflection, deflection, 0.05);  // quoted to one decimal
    }
    // At its middle: the simple-span 5qL^4/384 less M L^2 / 8 of the support moments M = -0.1 qL^2.
    EXPECT_NEAR(b.PointAt(4500)->Deflection, 5 * q * 81 / 384 - 0.1 * q * 9 * 9 / 8, kTolerance);
    ASSERT_EQ(c.SpanDeflectionExtremes.size(), 3u);
    EXPECT_EQ(c.SpanDeflectionExtremes[1].MaxX, 4500);
    EXPECT_EQ(c.SpanDeflectionExtremes[1].MinX, 3338);  // the first of two equal minima
    EXPECT_EQ(c.SpanDeflectionExtremes[0].MaxX, c.SpanDeflectionExtremes[0].AbsMaxX);
}

// The solver's answers, read back through the point evaluation, satisfy every support condition:
// zero deflection at the supports and a held end, zero slope at a clamped end, zero moment at a
// pinned or free end and zero shear at a free one. Checked for every stable arrangement of ends and
// supports under two partial loads.
TEST(TCalculateBeamTest, SupportConditionsHoldForEveryScheme) {
    const EndCondition ends[] = {Pinned, Clamped, Free};
    const std::vector<std::vector<int>> supportSets = {{}, {4000}, {3000, 6500}};
    const std::vector<UniformLoad> loads = {{80, 500, 4200}, {130, 2500, 9000}};
    // Values are of order q L^4 ~ 1e6; rounding of the sums stays below 1e-6. The conditions at the
    // right end are read by extrapolating the cubic polynomials from 1, 2 and 3 mm inside the beam,
    // which leaves an error of order h^3 times the third derivative, well under 1e-5.
    constexpr double kConditionTolerance = 1e-5;
    int checked = 0;
    for (EndCondition left : ends) {
        for (EndCondition right : ends) {
            for (const std::vector<int>& supports : supportSets) {
                AnalysedBeam b(9000, left, right, supports, loads);
                if (!b.calculation.ValidateScheme()) {
                    continue;
                }
                SCOPED_TRACE(testing::Message()
                             << "ends " << left << "-" << right << ", " << supports.size() << " supports");
                ASSERT_TRUE(b.calculation.Calculate());
                ++checked;
                for (int support : supports) {
                    EXPECT_NEAR(b.Evaluate(support).Deflection, 0, kConditionTolerance)
                        << "support " << support;
                }
                const auto atEnd = [&](double TBeamPoint::*value) {
                    return 3 * (b.Evaluate(8999).*value) - 3 * (b.Evaluate(8998).*value) +
                           b.Evaluate(8997).*value;
                };
                const TBeamPoint end = b.Evaluate(9000);
                const TBeamPoint start = b.Evaluate(0);
                const TCalculation& c = b.Normative();
                if (left == Clamped) {
                    EXPECT_EQ(c.InitialSlope, 0);
                    EXPECT_NEAR(start.MomentRight, c.InitialMoment, kConditionTolerance);
                } else {
                    EXPECT_EQ(c.InitialMoment, 0);
                }
                if (left != Free) {
                    EXPECT_EQ(c.InitialDeflection, 0);
                } else {
                    EXPECT_NEAR(start.ShearRight, 0, kConditionTolerance);
                }
                switch (right) {
                    case Pinned:
                        EXPECT_NEAR(end.MomentLeft, 0, kConditionTolerance);
                        EXPECT_NEAR(atEnd(&TBeamPoint::Deflection), 0, kConditionTolerance);
                        break;
                    case Clamped:
                        EXPECT_NEAR(end.MomentLeft, c.EndMoment, kConditionTolerance);
                        EXPECT_NEAR(atEnd(&TBeamPoint::Deflection), 0, kConditionTolerance);
                        EXPECT_NEAR(atEnd(&TBeamPoint::Slope), 0, kConditionTolerance);
                        break;
                    case Free:
                        EXPECT_NEAR(end.MomentLeft, 0, kConditionTolerance);
                        EXPECT_NEAR(end.ShearLeft, 0, kConditionTolerance);
                        break;
                }
                // Vertical equilibrium: the reactions carry 80 * 3.7 + 130 * 6.5 kgf.
                double reactions = 0;
                for (const TSupportReaction& reaction : c.Reactions) {
                    reactions += reaction.Value;
                }
                EXPECT_NEAR(reactions, 80 * 3.7 + 130 * 6.5, kConditionTolerance);
            }
        }
    }
    EXPECT_EQ(checked, 23);  // 27 arrangements less the four unstable ones
}

}  // namespace

}  // namespace balka
