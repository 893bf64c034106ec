// Point loads, loads over part of the beam and overhangs (free ends beyond the end supports).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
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
using testing_support::PointForce;
using testing_support::UniformLoad;

constexpr double P = 1000;  // kgf
constexpr double q = 100;   // kgf/m
// Values up to ~1e4 from sums of a few terms: rounding stays far below 1e-9.
constexpr double kTolerance = 1e-9;

// One value of a stored point: the point must be in the calculation's point list.
struct PointValue {
    int x;
    double TBeamPoint::*value;
    double expected;
    double tolerance = kTolerance;
};

struct LoadCase {
    const char* name;
    const char* source;
    int length;
    EndCondition left;
    EndCondition right;
    std::vector<int> supports;
    std::vector<UniformLoad> uniform;
    std::vector<PointForce> points;
    std::vector<TSupportReaction> reactions;  // left to right
    std::vector<double> zeroShear;            // where the moment has its extremes
    std::optional<std::vector<double>> zeroSlope;
    std::vector<PointValue> values;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class TextbookLoadTest : public testing::TestWithParam<LoadCase> {};

TEST_P(TextbookLoadTest, ReactionsExtremePointsAndValues) {
    const LoadCase& c = GetParam();
    SCOPED_TRACE(c.source);
    AnalysedBeam b(c.length, c.left, c.right, c.supports, c.uniform, c.points);
    ASSERT_TRUE(b.calculation.Calculate());
    const TCalculation& normative = b.Normative();

    ASSERT_EQ(normative.Reactions.size(), c.reactions.size());
    for (std::size_t i = 0; i < c.reactions.size(); ++i) {
        SCOPED_TRACE("reaction " + std::to_string(i));
        EXPECT_EQ(normative.Reactions[i].Position, c.reactions[i].Position);
        EXPECT_NEAR(normative.Reactions[i].Value, c.reactions[i].Value, kTolerance);
    }
    EXPECT_THAT(normative.ZeroShearPoints, ElementsAreArray(c.zeroShear));
    if (c.zeroSlope) {
        EXPECT_THAT(normative.ZeroSlopePoints, ElementsAreArray(*c.zeroSlope));
    }
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        const PointValue& v = c.values[i];
        SCOPED_TRACE("value " + std::to_string(i) + " at X = " + std::to_string(v.x));
        const TBeamPoint* point = b.PointAt(v.x);
        ASSERT_NE(point, nullptr);
        EXPECT_NEAR(point->*v.value, v.expected, v.tolerance);
    }
}

constexpr auto kMomentLeft = &TBeamPoint::MomentLeft;
constexpr auto kMomentRight = &TBeamPoint::MomentRight;
constexpr auto kShearLeft = &TBeamPoint::ShearLeft;
constexpr auto kShearRight = &TBeamPoint::ShearRight;
constexpr auto kDeflection = &TBeamPoint::Deflection;

// Largest deflection of a simple span l under P at a from the left, a < b: at sqrt(b (b + 2a) / 3) from
// the right end. Read at the whole millimetre nearest, where it is smaller by about M (0.5 mm)^2 / 2.
double EccentricMaximumDeflection(double a, double b) {
    const double l = a + b;
    return P * a * b * (b + 2 * a) * std::sqrt(3 * b * (b + 2 * a)) / (27 * l);
}

// Deflections are EI*w (kgf*m^3), lengths in the formulas in metres.
INSTANTIATE_TEST_SUITE_P(
    Loads, TextbookLoadTest,
    testing::Values(
        LoadCase{"SimpleSpanCentralPoint",
                 "beam tables, simple beam with a concentrated load at the centre: R = P/2, M = PL/4, "
                 "w = PL^3/48EI",
                 6000,
                 Pinned,
                 Pinned,
                 {},
                 {},
                 {{P, 3000}},
                 {{0, P / 2}, {6000, P / 2}},
                 // The shear jumps from +P/2 to -P/2 across the load; the slope is 0 on the load itself.
                 {3000},
                 std::vector<double>{3000},
                 {{3000, kShearLeft, P / 2},
                  {3000, kShearRight, -P / 2},
                  {3000, kMomentLeft, P * 6 / 4},
                  {3000, kMomentRight, P * 6 / 4},
                  {3000, kDeflection, P * 216 / 48}}},
        LoadCase{"SimpleSpanEccentricPoint",
                 "beam tables, simple beam with a concentrated load at any point: R1 = Pb/l, M = Pab/l, "
                 "w at the load = Pa^2b^2/3EIl",
                 6000,
                 Pinned,
                 Pinned,
                 {},
                 {},
                 {{P, 2000}},
                 {{0, P * 4 / 6}, {6000, P * 2 / 6}},
                 {2000},
                 // 6 - sqrt(4 * 8 / 3) m from the left.
                 std::vector<double>{2734},
                 {{2000, kMomentLeft, P * 2 * 4 / 6},
                  {2000, kDeflection, P * 4 * 16 / (3 * 6)},
                  {2734, kDeflection, EccentricMaximumDeflection(2, 4), 1e-3}}},
        LoadCase{"SimpleSpanPartialUniform",
                 "beam tables, simple beam with a uniform load partially distributed: R1 = wb(2c + b)/2l, "
                 "M = R1(a + R1/2w) at a + R1/w",
                 6000,
                 Pinned,
                 Pinned,
                 {},
                 {{q, 1000, 4000}},  // a = 1, b = 3, c = 2 m
                 {},
                 {{0, q * 3 * 7 / 12}, {6000, q * 3 * 5 / 12}},
                 {2750},
                 std::nullopt,
                 {{1000, kMomentLeft, 175 * 1.0}, {2750, kMomentRight, 175 * (1 + 175 / (2 * q))}}},
        LoadCase{"ZeroShearOnALoadEdge",
                 "statics: two equal loads q over 1..3 m and 3..5 m of a 6 m span, R = 2q, M(3) = 3R - 2q",
                 6000,
                 Pinned,
                 Pinned,
                 {},
                 {{q, 1000, 3000}, {q, 3000, 5000}},
                 {},
                 {{0, 2 * q}, {6000, 2 * q}},
                 {3000},  // a zero on the key point between the two loads, in neither segment
                 std::vector<double>{3000},
                 {{3000, kMomentLeft, 3 * 2 * q - 2 * q}}},
        LoadCase{"TwoEqualPointsAtThirds",
                 "beam tables, simple beam with two equal loads symmetrically placed: M = Pa between the "
                 "loads, w = Pa(3l^2 - 4a^2)/24EI at the centre",
                 6000,
                 Pinned,
                 Pinned,
                 {},
                 {},
                 {{P, 2000}, {P, 4000}},
                 {{0, P}, {6000, P}},
                 {2000, 4000},  // the shear is 0 between the loads: both ends of that stretch
                 std::vector<double>{3000},
                 {{2000, kMomentRight, P * 2},
                  {4000, kMomentLeft, P * 2},
                  {3000, kDeflection, P * 2 * (3 * 36 - 4 * 4) / 24}}},
        LoadCase{"CantileverTipPoint",
                 "beam tables, cantilever with a concentrated load at the free end: M = -Pa, w = Pa^3/3EI",
                 2000,
                 Free,
                 Clamped,
                 {},
                 {},
                 {{P, 0}},
                 {{2000, P}},
                 {},
                 std::nullopt,
                 {{0, kShearLeft, 0},
                  {0, kShearRight, -P},
                  {0, kDeflection, P * 8 / 3},
                  {2000, kMomentLeft, -P * 2},
                  {2000, kShearLeft, -P}}},
        LoadCase{"CantileverUniform",
                 "beam tables, cantilever with a uniform load: M = -qa^2/2, w = qa^4/8EI",
                 2000,
                 Free,
                 Clamped,
                 {},
                 {{q, 0, 2000}},
                 {},
                 {{2000, q * 2}},
                 {},
                 std::nullopt,
                 {{0, kDeflection, q * 16 / 8}, {2000, kMomentLeft, -q * 4 / 2}}},
        LoadCase{"SpanWithLeftOverhang",
                 "beam tables, beam overhanging one support, uniform load: R1 = w(l + a)^2/2l, "
                 "R2 = w(l^2 - a^2)/2l, M = -wa^2/2 at R1, M = w(l + a)^2(l - a)^2/8l^2 in the span, "
                 "w at the tip = wa(4a^2l - l^3 + 3a^3)/24EI; l = 4, a = 2 m",
                 6000,
                 Free,
                 Pinned,
                 {2000},
                 {{q, 0, 6000}},
                 {},
                 {{2000, q * 36 / 8}, {6000, q * 12 / 8}},
                 // The shear changes sign across the support too, but a support is no extreme of a span.
                 {4500},
                 std::nullopt,
                 {{2000, kMomentLeft, -q * 4 / 2},
                  {4500, kMomentRight, q * 36 * 4 / (8 * 16)},  // 112.5 < ql^2/8 = 200
                  {0, kDeflection, q * 2 * (4 * 4 * 4 - 64 + 3 * 8) / 24},
                  {2000, kShearLeft, -q * 2},
                  {2000, kShearRight, -q * 2 + q * 36 / 8}}},
        LoadCase{"OverhangOnlyLoaded",
                 "beam tables, beam overhanging one support, uniform load on the overhang: "
                 "w at the tip = wa^3(4l + 3a)/24EI, R at the far support = -wa^2/2l",
                 6000,
                 Pinned,
                 Free,
                 {4000},
                 {{q, 4000, 6000}},
                 {},
                 {{0, -q * 4 / 8}, {4000, q * 2 + q * 4 / 8}},
                 {},
                 std::nullopt,
                 {{6000, kDeflection, q * 8 * (16 + 6) / 24}, {4000, kMomentLeft, -q * 4 / 2}}},
        LoadCase{"BackSpanOnlyLoaded",
                 "beam tables, beam overhanging one support, uniform load between the supports: "
                 "w at the tip = -wl^3a/24EI (the tip rises)",
                 6000,
                 Pinned,
                 Free,
                 {4000},
                 {{q, 0, 4000}},
                 {},
                 {{0, q * 2}, {4000, q * 2}},
                 {2000},
                 std::nullopt,
                 {{6000, kDeflection, -q * 64 * 2 / 24}, {2000, kMomentLeft, q * 16 / 8}}},
        LoadCase{
            "BothOverhangs",
            "statics and the conjugate beam: span l = 4 between overhangs a = 1 m under q: R = q(l + 2a)/2, "
            "M = -qa^2/2 at the supports, ql^2/8 - qa^2/2 in the middle, "
            "w at a tip = qa(3a^3 + 6a^2l - l^3)/24EI",
            6000,
            Free,
            Free,
            {1000, 5000},
            {{q, 0, 6000}},
            {},
            {{1000, q * 3}, {5000, q * 3}},
            {3000},
            std::nullopt,
            {{1000, kMomentLeft, -q / 2},
             {3000, kMomentLeft, q * 16 / 8 - q / 2},
             {0, kDeflection, q*(3 + 24 - 64) / 24},
             {6000, kDeflection, q*(3 + 24 - 64) / 24},
             {6000, kShearLeft, 0},
             {6000, kMomentLeft, 0}}},
        LoadCase{"TwoSpansPointInOne",
                 "beam tables, continuous beam of two equal spans with a concentrated load at the centre of "
                 "one span: R1 = 13P/32, R2 = 11P/16, R3 = -3P/32, M = 13PL/64 at the load, -3PL/32 at the "
                 "support",
                 8000,
                 Pinned,
                 Pinned,
                 {4000},
                 {},
                 {{P, 2000}},
                 {{0, 13 * P / 32}, {4000, 11 * P / 16}, {8000, -3 * P / 32}},
                 {2000},
                 std::nullopt,
                 {{2000, kMomentLeft, 13 * P * 4 / 64}, {4000, kMomentLeft, -3 * P * 4 / 32}}},
        LoadCase{
            "PointOverASupport",
            "statics: a load standing on a support goes into its reaction and bends nothing",
            8000,
            Pinned,
            Pinned,
            {4000},
            {},
            {{P, 4000}},
            {{0, 0}, {4000, P}, {8000, 0}},
            {},
            std::vector<double>{},
            {{4000, kShearLeft, 0}, {4000, kShearRight, 0}, {4000, kMomentLeft, 0}, {8000, kShearLeft, 0}}},
        LoadCase{"PointOverAnEndSupport",
                 "statics: a load on the end support of a span with an overhang",
                 6000,
                 Pinned,
                 Free,
                 {4000},
                 {},
                 {{P, 0}, {P, 6000}},
                 // The tip load P at a = 2 m: R1 = P + (-Pa/l), R2 = P(l + a)/l.
                 {{0, P - P * 2 / 4}, {4000, P * 6 / 4}},
                 {},
                 std::nullopt,
                 {{0, kShearLeft, 0},
                  {0, kShearRight, -P * 2 / 4},
                  {4000, kMomentLeft, -P * 2},
                  {6000, kShearLeft, P},
                  {6000, kShearRight, 0}}},
        // An inclined beam with a vertical load P at x in plan carries P cos(alpha) normal to its axis at
        // x / cos(alpha): with cos(alpha) = 0.8, plan l = 4.8 m and x = 1.6 m become 6 m and 2 m on the
        // axis, and the moment is that of the plan span, P x (l - x) / l.
        LoadCase{"InclinedSpanPoint",
                 "statics of an inclined beam under a vertical load: the moments are those of its plan",
                 6000,
                 Pinned,
                 Pinned,
                 {},
                 {},
                 {{P * 0.8, 2000}},
                 {{0, P * 0.8 * 4 / 6}, {6000, P * 0.8 * 2 / 6}},
                 {2000},
                 std::nullopt,
                 {{2000, kMomentLeft, P * 1.6 * 3.2 / 4.8}}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(TCalculateBeamLoadsTest, PointLoadPositionIsAFlaggedKeyPoint) {
    AnalysedBeam b(6000, Pinned, Pinned, {}, {{q, 0, 6000}}, {{P, 2500}, {P, 0}});
    ASSERT_TRUE(b.calculation.Calculate());
    EXPECT_THAT(b.calculation.GetKeyPoints(), ElementsAre(0, 2500, 6000));
    EXPECT_THAT(b.calculation.GetPointLoadPositions(), ElementsAre(0, 2500));
    for (const TBeamPoint& point : b.Normative().Points) {
        SCOPED_TRACE("X = " + std::to_string(point.X));
        EXPECT_EQ(point.AtPointLoad, point.X == 0 || point.X == 2500);
        EXPECT_EQ(point.AtLoadEdge, point.X == 2500);
    }
    // A load on the pinned end goes straight into its reaction: just right of the end the shear is the
    // span's own.
    const TBeamPoint start = b.calculation.EvaluateAt(b.Normative(), 0);
    EXPECT_TRUE(start.AtPointLoad);
    EXPECT_NEAR(start.ShearRight, q * 3 + P * 3.5 / 6, kTolerance);
    EXPECT_EQ(start.ShearLeft, 0);
}

TEST(TCalculateBeamLoadsTest, ExtremesOverAStretchTakeTheSidesWithinIt) {
    // Simple 6 m span, P at 3 m: shear +P/2 left of the load, -P/2 right of it.
    AnalysedBeam b(6000, Pinned, Pinned, {}, {}, {{P, 3000}});
    ASSERT_TRUE(b.calculation.Calculate());
    const TCalculation& c = b.Normative();

    const TStretchExtremes whole = b.calculation.ExtremesOver(c, 0, 6000);
    EXPECT_NEAR(whole.Shear.Max, P / 2, kTolerance);
    EXPECT_NEAR(whole.Shear.Min, -P / 2, kTolerance);
    EXPECT_NEAR(whole.Moment.Max, P * 6 / 4, kTolerance);
    EXPECT_EQ(whole.Moment.MaxX, 3000);
    EXPECT_NEAR(whole.Deflection.Max, P * 216 / 48, kTolerance);
    EXPECT_EQ(whole.Deflection.MaxX, 3000);

    // Ending at the load, the stretch sees only the shear left of it; starting there, only the right.
    const TStretchExtremes left = b.calculation.ExtremesOver(c, 0, 3000);
    EXPECT_NEAR(left.Shear.Max, P / 2, kTolerance);
    EXPECT_EQ(left.Shear.Min, 0);
    const TStretchExtremes right = b.calculation.ExtremesOver(c, 3000, 6000);
    EXPECT_EQ(right.Shear.Max, 0);
    EXPECT_NEAR(right.Shear.Min, -P / 2, kTolerance);
    EXPECT_NEAR(right.Moment.Max, P * 6 / 4, kTolerance);

    // A stretch between points of the list: its ends are evaluated where they are.
    const TStretchExtremes inner = b.calculation.ExtremesOver(c, 4000, 5000);
    EXPECT_NEAR(inner.Moment.Max, P / 2 * 2, kTolerance);
    EXPECT_EQ(inner.Moment.MaxX, 4000);
    EXPECT_NEAR(inner.Moment.Min, 0, kTolerance);
    EXPECT_EQ(inner.Moment.MinX, 0);  // nothing below 0

    EXPECT_THROW(b.calculation.ExtremesOver(c, 3000, 3000), std::invalid_argument);
    EXPECT_THROW(b.calculation.ExtremesOver(c, -1, 3000), std::invalid_argument);
    EXPECT_THROW(b.calculation.ExtremesOver(c, 0, 6001), std::invalid_argument);
}

TEST(TCalculateBeamLoadsTest, ExtremesOverAnOverhangReachItsSupportAndTip) {
    // Left overhang of 2 m before a 4 m span, uniform q: the overhang's moment is largest at its support,
    // its shear just left of it, its deflection at the tip.
    AnalysedBeam b(6000, Free, Pinned, {2000}, {{q, 0, 6000}});
    ASSERT_TRUE(b.calculation.Calculate());
    const TStretchExtremes overhang = b.calculation.ExtremesOver(b.Normative(), 0, 2000);
    EXPECT_NEAR(overhang.Moment.Min, -q * 4 / 2, kTolerance);
    EXPECT_EQ(overhang.Moment.MinX, 2000);
    EXPECT_NEAR(overhang.Shear.AbsMax, q * 2, kTolerance);
    EXPECT_EQ(overhang.Shear.AbsMaxX, 2000);
    EXPECT_NEAR(overhang.Deflection.AbsMax, q * 2 * 24 / 24, kTolerance);
    EXPECT_EQ(overhang.Deflection.AbsMaxX, 0);
    // The deflections of the list per stretch between supports: the overhang is the first.
    const std::vector<TMaxValues>& stretches = b.Normative().SpanDeflectionExtremes;
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_EQ(stretches[0].AbsMax, overhang.Deflection.AbsMax);
    EXPECT_EQ(stretches[0].AbsMaxX, 0);
    // The span's shear starts right of the support, the reaction included.
    const TStretchExtremes span = b.calculation.ExtremesOver(b.Normative(), 2000, 6000);
    EXPECT_NEAR(span.Shear.Max, q * 36 / 8 - q * 2, kTolerance);
    EXPECT_EQ(span.Shear.MaxX, 2000);
    EXPECT_NEAR(span.Moment.Max, q * 36 * 4 / (8 * 16), kTolerance);
}

// Live-load arrangements of a span with an overhang: the permanent load on both parts, the live load on
// the parts of each arrangement. The tip deflects most with the back span unloaded, since the load on the
// back span lifts the tip.
TEST(TCalculateBeamLoadsTest, TipDeflectsMostWithTheBackSpanUnloaded) {
    const UniformLoad permanent = {q, 0, 6000};
    const UniformLoad liveOnSpan = {2 * q, 0, 4000};
    const UniformLoad liveOnOverhang = {2 * q, 4000, 6000};
    const auto tipDeflection = [&](const std::vector<UniformLoad>& loads) {
        AnalysedBeam b(6000, Pinned, Free, {4000}, loads);
        EXPECT_TRUE(b.calculation.Calculate());
        return b.calculation.EvaluateAt(b.Normative(), 6000).Deflection;
    };
    const double both = tipDeflection({permanent, liveOnSpan, liveOnOverhang});
    const double overhangOnly = tipDeflection({permanent, liveOnOverhang});
    const double spanOnly = tipDeflection({permanent, liveOnSpan});
    // l = 4, a = 2 m: q a (4 a^2 l - l^3 + 3 a^3) / 24 under q everywhere, q a^3 (4 l + 3 a) / 24 from the
    // overhang's load, -q l^3 a / 24 from the span's.
    EXPECT_NEAR(overhangOnly, q * 2 * 24 / 24 + 2 * q * 8 * 22 / 24, kTolerance);
    EXPECT_NEAR(both, 3 * q * 2 * 24 / 24, kTolerance);
    EXPECT_NEAR(spanOnly, q * 2 * 24 / 24 - 2 * q * 64 * 2 / 24, kTolerance);
    EXPECT_GT(overhangOnly, both);
    EXPECT_GT(both, spanOnly);
}

// The solver's answers read back through the point evaluation satisfy every condition of the schemes
// with overhangs, under uniform, partial and point loads, a point load on a tip and one over a support
// among them.
TEST(TCalculateBeamLoadsTest, OverhangSchemesMeetTheirConditions) {
    struct Scheme {
        EndCondition left;
        EndCondition right;
        std::vector<int> supports;
    };
    const Scheme schemes[] = {
        {Free, Free, {1500, 9000}}, {Free, Free, {1500, 5000, 9000}}, {Free, Free, {1500, 4000, 7000, 9000}},
        {Free, Pinned, {1500}},     {Free, Pinned, {1500, 5000}},     {Free, Pinned, {1500, 4000, 7000}},
        {Pinned, Free, {9000}},     {Pinned, Free, {3000, 9000}},     {Pinned, Free, {3000, 6000, 9000}},
    };
    const std::vector<UniformLoad> uniform = {{100, 0, 10000}, {60, 800, 4200}, {130, 6600, 10000}};
    const std::vector<PointForce> points = {{250, 0}, {400, 2600}, {300, 9000}, {150, 10000}};
    const double totalLoad = 100 * 10 + 60 * 3.4 + 130 * 3.4 + 250 + 400 + 300 + 150;
    // Moment of every load about the left end, kgf*m.
    const double loadMoment =
        100 * 10 * 5 + 60 * 3.4 * 2.5 + 130 * 3.4 * 8.3 + 400 * 2.6 + 300 * 9 + 150 * 10;
    constexpr double kConditionTolerance = 1e-6;  // sums of terms up to ~1e5
    for (const Scheme& scheme : schemes) {
        AnalysedBeam b(10000, scheme.left, scheme.right, scheme.supports, uniform, points);
        SCOPED_TRACE(testing::Message() << "ends " << scheme.left << "-" << scheme.right << ", "
                                        << scheme.supports.size() << " supports");
        ASSERT_TRUE(b.calculation.Calculate());
        const TCalculation& c = b.Normative();
        for (int support : scheme.supports) {
            EXPECT_NEAR(b.Evaluate(support).Deflection, 0, kConditionTolerance) << "support " << support;
        }
        const TBeamPoint start = b.Evaluate(0);
        const TBeamPoint end = b.Evaluate(10000);
        EXPECT_NEAR(start.MomentRight, 0, kConditionTolerance);
        EXPECT_NEAR(end.MomentLeft, 0, kConditionTolerance);
        if (scheme.left == Free) {
            EXPECT_NEAR(start.ShearRight, -250, kConditionTolerance);  // only the tip load
        }
        if (scheme.right == Free) {
            EXPECT_NEAR(end.ShearLeft, 150, kConditionTolerance);  // only the tip load
        }
        EXPECT_EQ(c.Reactions.size(),
                  scheme.supports.size() + (scheme.left == Free ? 0 : 1) + (scheme.right == Free ? 0 : 1));
        double reactions = 0;
        double reactionMoment = 0;
        for (const TSupportReaction& reaction : c.Reactions) {
            reactions += reaction.Value;
            reactionMoment += reaction.Value * reaction.Position * 0.001;
        }
        EXPECT_NEAR(reactions, totalLoad, kConditionTolerance);
        EXPECT_NEAR(reactionMoment, loadMoment, kConditionTolerance);
        // Every point load is a point of the list, and every moment extreme of the list lies at a
        // zero-shear point, a key point or an end.
        for (const PointForce& point : points) {
            EXPECT_NE(b.PointAt(point.x), nullptr);
        }
        EXPECT_TRUE(c.MomentExtremes.MaxX == 0 || c.MomentExtremes.MaxX == 10000 ||
                    b.PointAt(c.MomentExtremes.MaxX)->AtZeroShear ||
                    b.PointAt(c.MomentExtremes.MaxX)->AtSupport)
            << "largest moment at " << c.MomentExtremes.MaxX;
    }
}

// Against a fine grid of evaluated points, the characteristic points miss no extreme of the moment or
// the deflection: within each stretch between supports, the extremes over the stored points equal
// those over every millimetre, up to the rounding of the extreme's position to whole millimetres.
TEST(TCalculateBeamLoadsTest, CharacteristicPointsHoldTheExtremesOfEveryStretch) {
    const std::vector<UniformLoad> uniform = {{80, 0, 12000}, {200, 1300, 3900}, {150, 7100, 11000}};
    const std::vector<PointForce> points = {{300, 0}, {900, 2400}, {700, 4500}, {500, 8200}, {200, 12000}};
    AnalysedBeam b(12000, Free, Free, {1000, 4500, 10800}, uniform, points);
    ASSERT_TRUE(b.calculation.Calculate());
    const TCalculation& c = b.Normative();
    const std::vector<int> bounds = {0, 1000, 4500, 10800, 12000};
    for (std::size_t i = 1; i < bounds.size(); ++i) {
        SCOPED_TRACE("stretch " + std::to_string(bounds[i - 1]) + ".." + std::to_string(bounds[i]));
        const TStretchExtremes stored = b.calculation.ExtremesOver(c, bounds[i - 1], bounds[i]);
        TMaxValues moment;
        TMaxValues deflection;
        for (int x = bounds[i - 1]; x <= bounds[i]; ++x) {
            const TBeamPoint point = b.calculation.EvaluateAt(c, x);
            for (double value : {point.MomentLeft, point.MomentRight}) {
                moment.Max = std::max(moment.Max, value);
                moment.Min = std::min(moment.Min, value);
            }
            deflection.Max = std::max(deflection.Max, point.Deflection);
            deflection.Min = std::min(deflection.Min, point.Deflection);
        }
        // A shift of 0.5 mm from an extreme of M changes it by Q' (0.5 mm)^2 / 2, of EI*w by M (0.5 mm)^2
        // / 2.
        EXPECT_NEAR(stored.Moment.Max, moment.Max, 1e-3);
        EXPECT_NEAR(stored.Moment.Min, moment.Min, 1e-3);
        EXPECT_NEAR(stored.Deflection.Max, deflection.Max, 1e-3);
        EXPECT_NEAR(stored.Deflection.Min, deflection.Min, 1e-3);
    }
}

TEST(TCalculateBeamLoadsTest, LoadsOutsideTheBeamAreRejected) {
    struct Case {
        const char* name;
        std::vector<UniformLoad> uniform;
        std::vector<PointForce> points;
        bool accepted;
    };
    const Case cases[] = {
        {"point at the right end", {}, {{P, 6000}}, true},
        {"point beyond the right end", {}, {{P, 6001}}, false},
        {"point before the left end", {}, {{P, -1}}, false},
        {"line past the right end", {{q, 5000, 6001}}, {}, false},
        {"line reversed", {{q, 4000, 3000}}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysedBeam b(6000, Pinned, Pinned, {}, c.uniform, c.points);
        EXPECT_EQ(b.calculation.ValidateLoads(), c.accepted);
        EXPECT_EQ(b.calculation.Calculate(), c.accepted);
        EXPECT_EQ(b.calculation.IsCalculated(), c.accepted);
        EXPECT_EQ(b.Normative().Points.empty(), !c.accepted);
    }
}

TEST(TCalculateBeamLoadsTest, CombinationsScaleThePointLoad) {
    TBeam beam(6000, Pinned, Pinned);
    TLoading loading;
    loading.AddLoad(std::make_unique<TPointLoad>(1000, 1.2, 0.5, 3000));
    TCalculateBeam calculation(beam, loading);
    ASSERT_TRUE(calculation.Calculate());
    const std::pair<int, double> expectedMoment[] = {{DesignCombination, 1200 * 1.5},
                                                     {NormativeCombination, 1000 * 1.5},
                                                     {LongTermCombination, 500 * 1.5}};
    for (const auto& [index, moment] : expectedMoment) {
        SCOPED_TRACE("combination " + std::to_string(index));
        EXPECT_NEAR(calculation.GetCalculation(index).MomentExtremes.Max, moment, kTolerance);
        EXPECT_EQ(calculation.GetCalculation(index).MomentExtremes.MaxX, 3000);
    }
}

}  // namespace

}  // namespace balka
