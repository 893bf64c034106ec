#include "input/load_duration.h"

#include <gtest/gtest.h>

namespace balka {

namespace {

TEST(LoadDurationFactor, PointEightOnlyWhenTheLongTermPartExceedsPointEight) {
    const struct {
        double LongTerm;
        double Total;
        double Factor;
    } cases[] = {
        {0.81, 1.0, 0.8},    {0.8, 1.0, 1.0}, {80.0, 100.0, 1.0},
        {100.0, 100.0, 0.8}, {0.0, 0.0, 1.0},  // no load at all
        {5.0, 0.0, 1.0},                       // loads that cancel: nothing to compare with
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadDurationFactor(c.LongTerm, c.Total), c.Factor) << c.LongTerm << " / " << c.Total;
    }
}

// Moments carry the rounding of the analysis: a share within 1e-9 of 0.8 is 0.8 itself.
TEST(LoadDurationFactor, MomentsWithinTheirRoundingOfPointEightKeepOne) {
    EXPECT_EQ(LoadDurationFactorOfMoments(800.0, 1000.0), 1.0);
    EXPECT_EQ(LoadDurationFactorOfMoments(800.0 + 1e-10, 1000.0), 1.0);
    EXPECT_EQ(LoadDurationFactorOfMoments(800.001, 1000.0), 0.8);
    EXPECT_EQ(LoadDurationFactorOfMoments(-900.0, -1000.0), 0.8);  // a hogging section
    EXPECT_EQ(LoadDurationFactorOfMoments(5.0, 0.0), 1.0);
    // With the moments given they decide, whatever the area loads say.
    DesignInput input;
    input.TotalLoadDesign = input.TotalLoadNorm = 100.0;
    input.LongTermShare = LongTermMoments{2000, false, 1000.0, 900.0, 1000.0, 700.0};
    EXPECT_EQ(Md1For(input), 0.8);
    EXPECT_EQ(Md2For(input), 1.0);
}

DesignInput Loads(double constNorm, double constYf, double tempNorm, double tempYf, double kd) {
    DesignInput input;
    input.ConstLoadNorm = constNorm;
    input.TempLoadNorm = tempNorm;
    input.ConstLoadDesign = constNorm * constYf;
    input.TempLoadDesign = tempNorm * tempYf;
    input.TempLoadKd = kd;
    input.TotalLoadNorm = constNorm + tempNorm;
    input.TotalLoadDesign = input.ConstLoadDesign + input.TempLoadDesign;
    return input;
}

TEST(LoadDurationFactor, FactorsOfBothLimitStateGroups) {
    // Long-term parts of about 0.58 (design) and 0.61 (normative).
    const DesignInput typical = Loads(100, 1.1, 150, 1.3, 0.35);
    EXPECT_EQ(Md1For(typical), 1.0);
    EXPECT_EQ(Md2For(typical), 1.0);
    // The whole live load acts for long.
    const DesignInput longTerm = Loads(100, 1.1, 150, 1.3, 1.0);
    EXPECT_EQ(Md1For(longTerm), 0.8);
    EXPECT_EQ(Md2For(longTerm), 0.8);
    // Design 0.787 and normative 0.82 of the totals: the groups differ.
    const DesignInput mixed = Loads(100, 1.0, 100, 1.4, 0.64);
    EXPECT_EQ(Md1For(mixed), 1.0);
    EXPECT_EQ(Md2For(mixed), 0.8);
    const DesignInput none = Loads(0, 1.1, 0, 1.3, 0.35);
    EXPECT_EQ(Md1For(none), 1.0);
    EXPECT_EQ(Md2For(none), 1.0);
}

}  // namespace

}  // namespace balka
