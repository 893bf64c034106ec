// The points of a shear line where some section's deflection with shear can be largest: the corners of the
// hull that no other corner exceeds, or undercuts, in both parts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "input/shear_line.h"

namespace balka {

namespace {

std::vector<ShearLinePoint> Points(const std::vector<std::pair<double, double>>& parts) {
    std::vector<ShearLinePoint> points;
    for (const auto& [bending, shear] : parts) {
        points.push_back({static_cast<std::int32_t>(points.size()), bending, shear});
    }
    return points;
}

// The largest |a·Bending + b·Shear| over the points, brute force.
double Largest(const std::vector<ShearLinePoint>& points, double a, double b) {
    double best = 0.0;
    for (const ShearLinePoint& p : points) {
        best = std::max(best, std::fabs(a * p.Bending + b * p.Shear));
    }
    return best;
}

// A square keeps its corner that is largest in both parts and the one least in both; a line its ends; a
// curve whose bending and shear peak at different points the arc between them (here at a quarter and at the
// middle of a span), so that every positive pair of factors finds its largest among the points kept.
TEST(KeepExtremeCorners, KeepsThePointsWhereADeflectionWithShearIsLargest) {
    struct Case {
        const char* Name;
        std::vector<ShearLinePoint> Given;
        std::vector<std::pair<double, double>> Kept;
    };
    std::vector<ShearLinePoint> curve;
    for (int x = 0; x <= 100; ++x) {
        const double t = x / 100.0;
        curve.push_back({x, std::sin(3.14159265358979 * t), 1.0 - std::pow(4.0 * t - 1.0, 2)});
    }
    const std::vector<Case> cases = {
        {"square", Points({{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 0}, {0.5, 1.5}}), {{0, 0}, {2, 2}}},
        {"line", Points({{0, 0}, {1, 1}, {3, 3}, {2, 2}}), {{0, 0}, {3, 3}}},
        // A point given twice counts once; of two with the same bending the lower is still the least beside
        // the one before it.
        {"twice", Points({{1, 5}, {1, 5}, {-2, 3}}), {{-2, 3}, {1, 5}}},
        {"same bending", Points({{1, 2}, {0, 3}, {1, 1}}), {{0, 3}, {1, 1}, {1, 2}}},
        {"curve", curve, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<ShearLinePoint> kept = c.Given;
        KeepExtremeCorners(kept);
        if (!c.Kept.empty()) {
            ASSERT_EQ(kept.size(), c.Kept.size());
            for (std::size_t i = 0; i < kept.size(); ++i) {
                EXPECT_EQ(kept[i].Bending, c.Kept[i].first) << i;
                EXPECT_EQ(kept[i].Shear, c.Kept[i].second) << i;
            }
        } else {
            EXPECT_LT(kept.size(), c.Given.size() / 2);
        }
        for (const auto& [a, b] : {std::pair{1.0, 1e-6}, {1.0, 0.3}, {0.4, 2.0}, {1e10, 2e4}, {1e-6, 1.0}}) {
            const ShearLinePoint* largest = LargestDeflection(kept, a, b);
            ASSERT_NE(largest, nullptr);
            EXPECT_EQ(std::fabs(a * largest->Bending + b * largest->Shear), Largest(c.Given, a, b))
                << a << " " << b;
        }
    }
}

// A point that is not a number is kept and is the one found, so that the check it goes to fails; nothing is
// found among no points.
TEST(KeepExtremeCorners, APointNotANumberIsKeptAndFound) {
    std::vector<ShearLinePoint> points =
        Points({{0, 0}, {std::numeric_limits<double>::quiet_NaN(), 1}, {1, 0}, {0, 1}});
    KeepExtremeCorners(points);
    ASSERT_FALSE(points.empty());
    EXPECT_TRUE(std::isnan(points.back().Bending));
    const ShearLinePoint* found = LargestDeflection(points, 1.0, 1.0);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(std::isnan(found->Bending));
    EXPECT_EQ(LargestDeflection({}, 1.0, 1.0), nullptr);
}

// The search by runs finds the very point the plain search finds, over lists long enough for many runs:
// curves of many corners, ties between points of equal deflection (the first wins, in whichever run), upward
// deflections, a point not a number, and factors the runs cannot serve (not positive, overflowing).
TEST(LargestDeflection, TheSearchByRunsFindsThePointThePlainSearchFinds) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    std::vector<ShearLinePoint> arc;  // convex: every point a corner, the largest anywhere along it
    for (int i = 0; i < 140; ++i) {
        const double t = i / 139.0;
        arc.push_back({i, 700.0 + 70.0 * std::sin(1.5 * t), 630.0 * std::cos(1.5 * t)});
    }
    std::vector<ShearLinePoint> upward = arc;
    for (ShearLinePoint& p : upward) {
        p.Bending = -p.Bending;
        p.Shear = -p.Shear;
    }
    std::vector<ShearLinePoint> ties;  // a·B + b·S the same for a = b at points far apart
    for (int i = 0; i < 60; ++i) {
        ties.push_back({i, static_cast<double>(i % 20), static_cast<double>(19 - i % 20)});
    }
    // The same largest in two runs, the later one's bound higher: the earlier run is searched after it and
    // its point, equal, is the one found.
    std::vector<ShearLinePoint> tieAcrossRuns(32, ShearLinePoint{0, 1.0, 1.0});
    tieAcrossRuns[5] = {5, 10.0, 10.0};
    tieAcrossRuns[17] = {17, 12.0, 0.0};
    tieAcrossRuns[18] = {18, 0.0, 12.0};
    tieAcrossRuns[20] = {20, 10.0, 10.0};
    std::vector<ShearLinePoint> withNaN = arc;
    withNaN.push_back({200, kNaN, 1.0});
    std::vector<ShearLinePoint> both = arc;  // sagging and hogging points of one list
    both.insert(both.begin() + 40, upward.begin(), upward.end());
    const std::vector<std::pair<const char*, const std::vector<ShearLinePoint>*>> lists = {
        {"arc", &arc},
        {"upward", &upward},
        {"ties", &ties},
        {"tie across runs", &tieAcrossRuns},
        {"not a number", &withNaN},
        {"both", &both}};
    const double factors[][2] = {{1.0, 1.0}, {1.0, 1e-6}, {1e-6, 1.0}, {1.0, 0.09},   {0.3, 3.0},
                                 {0.0, 1.0}, {-1.0, 1.0}, {1.0, kNaN}, {1e308, 1e308}};
    for (const auto& [name, points] : lists) {
        const ShearLineRuns runs = RunsOf(*points);
        for (const auto& [a, b] : factors) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(a) + " " + std::to_string(b));
            EXPECT_EQ(LargestDeflection(*points, runs, a, b), LargestDeflection(*points, a, b));
        }
        // Over the steps of the ratio between the factors that move the largest along the arc.
        for (double ratio = 1e-3; ratio < 1e3; ratio *= 1.07) {
            ASSERT_EQ(LargestDeflection(*points, runs, 1.0, ratio), LargestDeflection(*points, 1.0, ratio))
                << name << " " << ratio;
        }
    }
    // Runs made of another list are not used for this one.
    EXPECT_EQ(LargestDeflection(ties, RunsOf(arc), 1.0, 1.0), LargestDeflection(ties, 1.0, 1.0));
    EXPECT_EQ(LargestDeflection({}, RunsOf({}), 1.0, 1.0), nullptr);
}

}  // namespace

}  // namespace balka
