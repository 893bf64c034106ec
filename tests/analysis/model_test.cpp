/*
 * Checks the beam and load model on its own: a beam's supports and accessors, how distributed and
 * point loads turn their stated value into an elementary load for each mode, and the order a
 * loading keeps its loads in. Each load test builds a load, asks for one mode's elementary load
 * and compares its value, kind and stretch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "analysis/beam.h"
#include "analysis/load.h"
#include "analysis/loading.h"

namespace balka {

namespace {

// Supports added out of order are read back sorted, and an index equal to the count throws rather
// than reading past the end.
TEST(TBeamTest, SupportsAreKeptAscending) {
    TBeam beam(9000, Pinned, Clamped);
    EXPECT_EQ(beam.GetSupportCount(), 0);
    beam.AddSupport(3000);
    beam.AddSupport(1500);
    beam.AddSupport(6000);
    ASSERT_EQ(beam.GetSupportCount(), 3);
    EXPECT_EQ(beam.GetSupport(0), 1500);
    EXPECT_EQ(beam.GetSupport(1), 3000);
    EXPECT_EQ(beam.GetSupport(2), 6000);
    EXPECT_EQ(beam.GetLength(), 9000);
    EXPECT_EQ(beam.GetLeftEnd(), Pinned);
    EXPECT_EQ(beam.GetRightEnd(), Clamped);
    EXPECT_THROW(beam.GetSupport(3), std::out_of_range);
}

TEST(TLinearLoadTest, ElementaryLoadOfEachCombination) {
    struct Case {
        double value, loadFactor, longTermShare;
        int mode;
        double expected;
    };
    // Normative mode returns the value as given, design multiplies it by the load factor (100 ×
    // 1.3 = 130) and long-term by the long-term share (100 × 0.35 = 35).
    const Case cases[] = {
        {100, 1.3, 0.35, NormativeMode, 100},
        {100, 1.3, 0.35, DesignMode, 130},
        {100, 1.3, 0.35, LongTermMode, 35},
        // A permanent load: the long-term intensity is the normative one.
        {250, 1.1, 1.0, NormativeMode, 250},
        {250, 1.1, 1.0, LongTermMode, 250},
        {250, 1.1, 1.0, DesignMode, 275},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " mode " << c.mode);
        const TLinearLoad load(c.value, c.loadFactor, c.longTermShare, 500, 4500);
        // Whatever the mode, the elementary load keeps the stretch and the kind 0 of a distributed
        // load.
        const std::unique_ptr<TSimpleLoad> simple = load.CreateSimpleLoad(c.mode);
        ASSERT_NE(simple, nullptr);
        EXPECT_DOUBLE_EQ(simple->GetValue(), c.expected);
        EXPECT_EQ(simple->GetKind(), 0);
        EXPECT_EQ(simple->GetStart(), 500);
        EXPECT_EQ(simple->GetEnd(), 4500);
    }
}

TEST(TLinearLoadTest, UnknownModeIsRefused) {
    const TLinearLoad load(100, 1.3, 0.35, 0, 6000);
    EXPECT_THROW(load.CreateSimpleLoad(3), std::invalid_argument);
    EXPECT_THROW(load.CreateSimpleLoad(-1), std::invalid_argument);
}

// A point load is a stretch of zero length: its start and end are both its position.
TEST(TPointLoadTest, ElementaryForceOfEachCombination) {
    const TPointLoad load(1000, 1.2, 0.4, 2500);
    EXPECT_EQ(load.GetKind(), PointLoadKind);
    EXPECT_EQ(load.GetStart(), 2500);
    EXPECT_EQ(load.GetEnd(), 2500);
    const std::pair<int, double> expected[] = {
        {NormativeMode, 1000}, {DesignMode, 1200}, {LongTermMode, 400}};
    for (const auto& [mode, value] : expected) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        const std::unique_ptr<TSimpleLoad> simple = load.CreateSimpleLoad(mode);
        ASSERT_NE(simple, nullptr);
        EXPECT_DOUBLE_EQ(simple->GetValue(), value);
        EXPECT_EQ(simple->GetKind(), PointLoadKind);
        EXPECT_EQ(simple->GetStart(), 2500);
        EXPECT_EQ(simple->GetEnd(), 2500);
    }
    EXPECT_THROW(load.CreateSimpleLoad(3), std::invalid_argument);
}

// AddLoad returns the index the load lands at: the first point load starts at 0, the distributed
// one is put before it, and the second point load goes after both, at 2.
TEST(TLoadingTest, PointLoadsFollowTheDistributedOnes) {
    TLoading loading;
    EXPECT_EQ(loading.AddLoad(std::make_unique<TPointLoad>(1, 1, 1, 1000)), 0);
    EXPECT_EQ(loading.AddLoad(std::make_unique<TLinearLoad>(2, 1, 1, 100, 200)), 0);
    EXPECT_EQ(loading.AddLoad(std::make_unique<TPointLoad>(3, 1, 1, 500)), 2);
    ASSERT_EQ(loading.GetLoadCount(), 3);
    EXPECT_EQ(loading.GetLoad(0).GetKind(), DistributedLoadKind);
    EXPECT_EQ(loading.GetLoad(1).GetValue(), 1);
    EXPECT_EQ(loading.GetLoad(2).GetValue(), 3);
}

// Distributed loads are kept by falling length: 6000 goes before 3000, 4000 lands between them at
// 1, and 100 goes last at 3.
TEST(TLoadingTest, LongerStretchComesFirst) {
    TLoading loading;
    EXPECT_EQ(loading.GetLoadCount(), 0);
    EXPECT_EQ(loading.AddLoad(std::make_unique<TLinearLoad>(1, 1, 1, 0, 3000)), 0);
    EXPECT_EQ(loading.AddLoad(std::make_unique<TLinearLoad>(2, 1, 1, 0, 6000)), 0);
    EXPECT_EQ(loading.AddLoad(std::make_unique<TLinearLoad>(3, 1, 1, 2000, 6000)), 1);
    EXPECT_EQ(loading.AddLoad(std::make_unique<TLinearLoad>(4, 1, 1, 100, 200)), 3);
    ASSERT_EQ(loading.GetLoadCount(), 4);
    EXPECT_EQ(loading.GetLoad(0).GetValue(), 2);
    EXPECT_EQ(loading.GetLoad(1).GetValue(), 3);
    EXPECT_EQ(loading.GetLoad(2).GetValue(), 1);
    EXPECT_EQ(loading.GetLoad(3).GetValue(), 4);
}

// A null load throws and leaves the loading empty.
TEST(TLoadingTest, NoLoadIsRefused) {
    TLoading loading;
    EXPECT_THROW(loading.AddLoad(nullptr), std::invalid_argument);
    EXPECT_EQ(loading.GetLoadCount(), 0);
}

}  // namespace

}  // namespace balka
