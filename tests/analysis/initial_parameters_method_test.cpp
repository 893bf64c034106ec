#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/beam.h"
#include "analysis/initial_parameters_method.h"
#include "load_helpers.h"

namespace balka {

namespace {

using testing_support::MakeSimpleLoads;
using testing_support::PointForce;
using testing_support::UniformLoad;

// Reactions, moments and slopes are sums of a handful of terms of magnitude up to ~1e4; rounding
// leaves them within a few 1e-12 of the exact values, so every case uses 1e-9 absolute.
constexpr double kTolerance = 1e-9;

struct SolverCase {
    const char* name;
    int length;
    EndCondition left;
    EndCondition right;
    std::vector<int> supports;
    std::vector<UniformLoad> loads;
    std::vector<TSupportReaction> reactions;
    // An initial value not stated for a case is left unchecked.
    std::optional<double> initialSlope;
    std::optional<double> initialDeflection;
    double initialMoment;
    double endMoment;
};

void PrintTo(const SolverCase& c, std::ostream* os) {
    *os << c.name;
}

class SolverTest : public testing::TestWithParam<SolverCase> {};

TEST_P(SolverTest, ReactionsAndInitialParameters) {
    const SolverCase& c = GetParam();
    TBeam beam(c.length, c.left, c.right);
    for (int support : c.supports) {
        beam.AddSupport(support);
    }
    const auto loads = MakeSimpleLoads(c.loads);
    TInitialParameteresMethod solver(beam);
    const TIPMResults results = solver.Solve(loads);

    ASSERT_EQ(results.Reactions.size(), c.reactions.size());
    for (std::size_t i = 0; i < c.reactions.size(); ++i) {
        SCOPED_TRACE("reaction " + std::to_string(i));
        EXPECT_EQ(results.Reactions[i].Position, c.reactions[i].Position);
        EXPECT_NEAR(results.Reactions[i].Value, c.reactions[i].Value, kTolerance);
    }
    if (c.initialSlope) {
        EXPECT_NEAR(results.InitialSlope, *c.initialSlope, kTolerance);
    }
    if (c.initialDeflection) {
        EXPECT_NEAR(results.InitialDeflection, *c.initialDeflection, kTolerance);
    }
    EXPECT_NEAR(results.InitialMoment, c.initialMoment, kTolerance);
    EXPECT_NEAR(results.EndMoment, c.endMoment, kTolerance);
}

constexpr double q = 100;  // kgf/m

// Worked examples of the method with 100 kgf/m over the whole beam.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SolverTest,
    testing::Values(
        SolverCase{
            "SimpleSpan", 6000, Pinned, Pinned, {}, {{q, 0, 6000}}, {{0, 300}, {6000, 300}}, 900, 0, 0, 0},
        SolverCase{"TwoSpans",
                   6000,
                   Pinned,
                   Pinned,
                   {3000},
                   {{q, 0, 6000}},
                   {{0, 112.5}, {3000, 375}, {6000, 112.5}},
                   56.25,
                   0,
                   0,
                   0},
        SolverCase{"ThreeSpans",
                   9000,
                   Pinned,
                   Pinned,
                   {3000, 6000},
                   {{q, 0, 9000}},
                   {{0, 120}, {3000, 330}, {6000, 330}, {9000, 120}},
                   std::nullopt,
                   0,
                   0,
                   0},
        SolverCase{"Cantilever", 2000, Clamped, Free, {}, {{q, 0, 2000}}, {{0, 200}}, 0, 0, -200, 0},
        SolverCase{
            "Propped", 4000, Clamped, Pinned, {}, {{q, 0, 4000}}, {{0, 250}, {4000, 150}}, 0, 0, -200, 0},
        SolverCase{"FixedFixed",
                   4000,
                   Clamped,
                   Clamped,
                   {},
                   {{q, 0, 4000}},
                   {{0, 200}, {4000, 200}},
                   0,
                   0,
                   -q * 16 / 12,
                   -q * 16 / 12},
        SolverCase{"NoLoads",
                   9000,
                   Pinned,
                   Pinned,
                   {3000, 6000},
                   {},
                   {{0, 0}, {3000, 0}, {6000, 0}, {9000, 0}},
                   0,
                   0,
                   0,
                   0}),
    [](const testing::TestParamInfo<SolverCase>& info) { return std::string(info.param.name); });

// Textbook values of beams under uniform q, written as fractions of q*L and q*L^2 (L in metres).
INSTANTIATE_TEST_SUITE_P(
    Textbook, SolverTest,
    testing::Values(
        // Two equal spans of 4 m: 3/8, 10/8, 3/8 qL; end slope of each span qL^3/48.
        SolverCase{"TwoEqualSpans",
                   8000,
                   Pinned,
                   Pinned,
                   {4000},
                   {{q, 0, 8000}},
                   {{0, 3.0 / 8 * q * 4}, {4000, 10.0 / 8 * q * 4}, {8000, 3.0 / 8 * q * 4}},
                   q * 64 / 48,
                   0,
                   0,
                   0},
        // Three equal spans of 5 m: 0.4, 1.1, 1.1, 0.4 qL; end slope qL^3/24 - 0.1 qL^3/6 = qL^3/40.
        SolverCase{"ThreeEqualSpans",
                   15000,
                   Pinned,
                   Pinned,
                   {5000, 10000},
                   {{q, 0, 15000}},
                   {{0, 0.4 * q * 5}, {5000, 1.1 * q * 5}, {10000, 1.1 * q * 5}, {15000, 0.4 * q * 5}},
                   q * 125 / 40,
                   0,
                   0,
                   0},
        // Spans 3 and 4.5 m: support moment -q (L1^3 + L2^3) / (8 (L1 + L2)) = -196.875 kgf m,
        // outer reactions qL/2 + M/L.
        SolverCase{"TwoUnequalSpans",
                   7500,
                   Pinned,
                   Pinned,
                   {3000},
                   {{q, 0, 7500}},
                   {{0, 150 - 196.875 / 3},
                    {3000, 750 - (150 - 196.875 / 3) - (225 - 196.875 / 4.5)},
                    {7500, 225 - 196.875 / 4.5}},
                   std::nullopt,
                   0,
                   0,
                   0},
        // Propped cantilever pinned at the left: 3/8 and 5/8 qL, fixing moment -qL^2/8, end slope qL^3/48.
        SolverCase{"PinnedClamped",
                   4000,
                   Pinned,
                   Clamped,
                   {},
                   {{q, 0, 4000}},
                   {{0, 150}, {4000, 250}},
                   q * 64 / 48,
                   0,
                   0,
                   -q * 16 / 8},
        // Cantilever clamped at the right: tip deflection qL^4/8, tip slope -qL^3/6, moment -qL^2/2.
        SolverCase{"FreeClamped",
                   2000,
                   Free,
                   Clamped,
                   {},
                   {{q, 0, 2000}},
                   {{2000, 200}},
                   -q * 8 / 6,
                   q * 16 / 8,
                   0,
                   -q * 4 / 2},
        // Span of 4 m with a 2 m overhang: R_B = qL^2 / (2a) = 450, R_A = 150.
        SolverCase{"PinnedOverhang",
                   6000,
                   Pinned,
                   Free,
                   {4000},
                   {{q, 0, 6000}},
                   {{0, 150}, {4000, 450}},
                   std::nullopt,
                   0,
                   0,
                   0},
        SolverCase{"OverhangPinned",
                   6000,
                   Free,
                   Pinned,
                   {2000},
                   {{q, 0, 6000}},
                   {{2000, 450}, {6000, 150}},
                   std::nullopt,
                   std::nullopt,
                   0,
                   0},
        // Two overhangs of 1 m: each support carries half the load.
        SolverCase{"DoubleOverhang",
                   6000,
                   Free,
                   Free,
                   {1000, 5000},
                   {{q, 0, 6000}},
                   {{1000, 300}, {5000, 300}},
                   std::nullopt,
                   std::nullopt,
                   0,
                   0},
        // Fixed-fixed beam loaded on its left half: moments -11 and -5 qL^2/192, reactions 13 and 3 qL/32.
        SolverCase{"FixedFixedHalfLoaded",
                   4000,
                   Clamped,
                   Clamped,
                   {},
                   {{q, 0, 2000}},
                   {{0, 13.0 / 32 * q * 4}, {4000, 3.0 / 32 * q * 4}},
                   0,
                   0,
                   -11 * q * 16 / 192,
                   -5 * q * 16 / 192},
        // Simple span loaded on [0, 3 m]: statics; loads over one stretch add up.
        SolverCase{"SimpleSpanHalfLoaded",
                   6000,
                   Pinned,
                   Pinned,
                   {},
                   {{q, 0, 3000}},
                   {{0, 225}, {6000, 75}},
                   std::nullopt,
                   0,
                   0,
                   0},
        SolverCase{"TwoLoadsAdd",
                   6000,
                   Pinned,
                   Pinned,
                   {},
                   {{q, 0, 6000}, {50, 0, 6000}},
                   {{0, 450}, {6000, 450}},
                   1350,
                   0,
                   0,
                   0}),
    [](const testing::TestParamInfo<SolverCase>& info) { return std::string(info.param.name); });

// Beams under one point load P, textbook values: the deflection, slope, moment and shear rows of
// every end condition take the load.
struct PointLoadCase {
    const char* name;
    int length;
    EndCondition left;
    EndCondition right;
    std::vector<PointForce> points;
    std::vector<TSupportReaction> reactions;
    double initialMoment;
    double endMoment;
};

void PrintTo(const PointLoadCase& c, std::ostream* os) {
    *os << c.name;
}

class SolverPointLoadTest : public testing::TestWithParam<PointLoadCase> {};

TEST_P(SolverPointLoadTest, ReactionsAndEndMoments) {
    const PointLoadCase& c = GetParam();
    TBeam beam(c.length, c.left, c.right);
    TInitialParameteresMethod solver(beam);
    const TIPMResults results = solver.Solve(MakeSimpleLoads({}, c.points));
    ASSERT_EQ(results.Reactions.size(), c.reactions.size());
    for (std::size_t i = 0; i < c.reactions.size(); ++i) {
        SCOPED_TRACE("reaction " + std::to_string(i));
        EXPECT_EQ(results.Reactions[i].Position, c.reactions[i].Position);
        EXPECT_NEAR(results.Reactions[i].Value, c.reactions[i].Value, kTolerance);
    }
    EXPECT_NEAR(results.InitialMoment, c.initialMoment, kTolerance);
    EXPECT_NEAR(results.EndMoment, c.endMoment, kTolerance);
}

constexpr double P = 1000;  // kgf

INSTANTIATE_TEST_SUITE_P(
    Textbook, SolverPointLoadTest,
    testing::Values(
        // Fixed at both ends, P at the centre of 4 m: R = P/2, M = -PL/8 at both ends.
        PointLoadCase{"FixedFixedCentral",
                      4000,
                      Clamped,
                      Clamped,
                      {{P, 2000}},
                      {{0, P / 2}, {4000, P / 2}},
                      -P / 2,
                      -P / 2},
        // Propped cantilever, P at the centre: 11P/16 at the clamp, 5P/16 at the pin, M = -3PL/16.
        PointLoadCase{"ProppedCentral",
                      4000,
                      Clamped,
                      Pinned,
                      {{P, 2000}},
                      {{0, 11 * P / 16}, {4000, 5 * P / 16}},
                      -3 * P * 4 / 16,
                      0},
        // Cantilever, P at the free tip: the clamp carries P and -PL.
        PointLoadCase{"CantileverTip", 2000, Clamped, Free, {{P, 2000}}, {{0, P}}, -P * 2, 0},
        PointLoadCase{"FreeClampedTip", 2000, Free, Clamped, {{P, 0}}, {{2000, P}}, 0, -P * 2},
        // Fixed at both ends, P at a = 1 m of l = 4 m: M = -Pab^2/l^2 and -Pa^2b/l^2, R1 = Pb^2(3a + b)/l^3.
        PointLoadCase{"FixedFixedEccentric",
                      4000,
                      Clamped,
                      Clamped,
                      {{P, 1000}},
                      {{0, P * 9 * 6 / 64}, {4000, P * 1 * 10 / 64}},
                      -P * 1 * 9 / 16,
                      -P * 1 * 3 / 16}),
    [](const testing::TestParamInfo<PointLoadCase>& info) { return std::string(info.param.name); });

TEST(SolverReuseTest, SolveCanBeRepeatedWithOtherLoads) {
    TBeam beam(9000, Pinned, Pinned);
    beam.AddSupport(3000);
    beam.AddSupport(6000);
    TInitialParameteresMethod solver(beam);
    const TIPMResults first = solver.Solve(MakeSimpleLoads({{100, 0, 9000}}));
    const TIPMResults second = solver.Solve(MakeSimpleLoads({{250, 0, 9000}}));
    const TIPMResults third = solver.Solve(MakeSimpleLoads({{100, 0, 9000}}));
    ASSERT_EQ(second.Reactions.size(), 4u);
    EXPECT_NEAR(second.Reactions[1].Value, 2.5 * first.Reactions[1].Value, kTolerance);
    EXPECT_NEAR(second.InitialSlope, 2.5 * first.InitialSlope, kTolerance);
    for (std::size_t i = 0; i < first.Reactions.size(); ++i) {
        EXPECT_EQ(third.Reactions[i].Value, first.Reactions[i].Value);
    }
}

}  // namespace

}  // namespace balka
