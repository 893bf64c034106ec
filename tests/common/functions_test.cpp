#include "common/functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace balka {

namespace {

constexpr double M = kMissingRoot;

template <std::size_t N>
void ExpectRoots(const std::array<double, N>& actual, const std::array<double, N>& expected,
                 double tolerance) {
    for (std::size_t i = 0; i < N; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "root slot r" << i + 1;
    }
}

TEST(CompareWithToleranceTest, AbsoluteToleranceOfOneBillionth) {
    struct Case {
        double a;
        double b;
        int expected;
    };
    const std::vector<Case> cases = {
        {0, 5e-10, 0},
        {0, 2e-9, 1},
        {0, -2e-9, -1},
        {1, 1, 0},
        {5, 3, -1},
        {-3, 4, 1},
        {0, 9.99e-10, 0},
        {0, -9.99e-10, 0},
        // The tolerance does not scale with the magnitude.
        {1e12, 1e12 + 1, 1},
        {1e6, 1e6 + 1e-10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("a=" + std::to_string(c.a) + " b=" + std::to_string(c.b));
        EXPECT_EQ(CompareWithTolerance(c.a, c.b), c.expected);
    }
}

TEST(MinMaxTest, PickTheRightArgument) {
    EXPECT_EQ(MaxInt(3, 2), 3);
    EXPECT_EQ(MaxInt(2, 3), 3);
    EXPECT_EQ(MaxInt(-4, -4), -4);
    EXPECT_EQ(MinDouble(1.5, 2.5), 1.5);
    EXPECT_EQ(MinDouble(2.5, 1.5), 1.5);
    EXPECT_EQ(MinDouble(-1.0, -1.0), -1.0);
}

struct PolynomialCase {
    const char* name;
    std::array<double, 5> coefficients;  // c4, c3, c2, c1, c0
    PolynomialRoots expected;
    double tolerance;
};

void PrintTo(const PolynomialCase& c, std::ostream* os) {
    *os << c.name;
}

class SolvePolynomialTest : public testing::TestWithParam<PolynomialCase> {};

TEST_P(SolvePolynomialTest, RootsInFormulaOrder) {
    const PolynomialCase& c = GetParam();
    const auto& k = c.coefficients;
    ExpectRoots(SolvePolynomial(k[0], k[1], k[2], k[3], k[4]), c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Degrees, SolvePolynomialTest,
    testing::Values(
        // Exact arithmetic on small integers: the roots come out exact.
        PolynomialCase{"Quadratic", {0, 0, 1, -5, 6}, {3, 2, M, M}, 0},
        PolynomialCase{"Linear", {0, 0, 0, 2, -4}, {2, M, M, M}, 0},
        PolynomialCase{"Constant", {0, 0, 0, 0, 7}, {M, M, M, M}, 0},
        PolynomialCase{"AllZero", {0, 0, 0, 0, 0}, {M, M, M, M}, 0},
        PolynomialCase{"TinyQuarticTermDropped", {1e-10, 0, 1, -5, 6}, {3, 2, M, M}, 0},
        PolynomialCase{"TinyQuadraticTermDropped", {0, 0, -5e-10, 2, -4}, {2, M, M, M}, 0},
        PolynomialCase{"NoRealRoots", {0, 0, 1, 0, 1}, {M, M, M, M}, 0},
        // Trigonometric branch and Ferrari: rounding of a few ulps.
        PolynomialCase{"Cubic", {0, 1, -6, 11, -6}, {1, 3, 2, M}, 1e-12},
        PolynomialCase{"Quartic", {1, -10, 35, -50, 24}, {4, 3, 2, 1}, 1e-9}),
    [](const testing::TestParamInfo<PolynomialCase>& info) { return std::string(info.param.name); });

TEST(SolveQuadraticTest, DiscriminantSign) {
    ExpectRoots(SolveQuadratic(2, -4, -6), {3, -1}, 0);
    ExpectRoots(SolveQuadratic(-1, 0, 4), {-2, 2}, 0);  // a < 0 swaps the order of the two formulas
    ExpectRoots(SolveQuadratic(1, -4, 4), {2, 2}, 0);   // D = 0: the double root twice
    ExpectRoots(SolveQuadratic(1, 1, 1), {M, M}, 0);
}

struct CubicCase {
    const char* name;
    std::array<double, 4> coefficients;  // a, b, c, d
    CubicRoots expected;
    double tolerance;
};

void PrintTo(const CubicCase& c, std::ostream* os) {
    *os << c.name;
}

class SolveCubicTest : public testing::TestWithParam<CubicCase> {};

TEST_P(SolveCubicTest, Branches) {
    const CubicCase& c = GetParam();
    const auto& k = c.coefficients;
    ExpectRoots(SolveCubic(k[0], k[1], k[2], k[3]), c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Branches, SolveCubicTest,
    testing::Values(
        // S > 0: three real roots in the order of the cosine formulas.
        CubicCase{"ThreeRoots", {1, -6, 11, -6}, {1, 3, 2}, 1e-12},
        CubicCase{"ThreeRootsScaled", {-2, 12, -22, 12}, {1, 3, 2}, 1e-12},
        // S = 0 exactly: triple root, and a simple root with a double one, (x - 1)^2 (x - 4).
        CubicCase{"TripleRoot", {1, -3, 3, -1}, {1, 1, 1}, 0},
        CubicCase{"DoubleRoot", {1, -6, 9, -4}, {4, 1, 1}, 1e-12},
        // S < 0, Q = 0: x^3 - 8 = 0 has the single real root 2.
        CubicCase{"OneRootQZero", {1, 0, 0, -8}, {2, M, M}, 1e-12},
        CubicCase{"OneRootQZeroShifted", {1, -3, 3, 7}, {-1, M, M}, 1e-12},  // (x - 1)^3 + 8
        // S < 0, Q > 0: x^3 - 3x - 4, real root cbrt(2 + sqrt 3) + cbrt(2 - sqrt 3); the rounded e
        // shifts it by about 3e-6.
        CubicCase{"OneRootQPositive", {1, 0, -3, -4}, {2.1958233454456, M, M}, 1e-4}),
    [](const testing::TestParamInfo<CubicCase>& info) { return std::string(info.param.name); });

TEST(SolveCubicTest, HyperbolicBranchCarriesTheRoundedE) {
    // x^3 + x - 2 = (x - 1)(x^2 + x + 2): Q < 0 and S < 0. With e taken as 2.7183 the root lands a
    // little above 1; the reports print this value, so it is pinned here.
    const CubicRoots roots = SolveCubic(1, 0, 1, -2);
    EXPECT_GT(roots[0] - 1, 7e-6);
    EXPECT_LT(roots[0] - 1, 9e-6);
    EXPECT_EQ(roots[1], M);
    EXPECT_EQ(roots[2], M);
}

std::vector<double> FoundRoots(const PolynomialRoots& roots) {
    std::vector<double> found;
    for (double r : roots) {
        if (r != M) {
            found.push_back(r);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(SolveQuarticTest, FerrariWithResidualFilter) {
    // (x - 1)(x - 2)(x - 3)(x - 4): all four kept, in the order of the two quadratics.
    ExpectRoots(SolveQuartic(1, -10, 35, -50, 24), {4, 3, 2, 1}, 1e-9);
    // 2 (x - 1)(x - 3)(x^2 + 1): the two complex roots show as missing. The resolvent cubic has one
    // real root here, found by the hyperbolic branch with the rounded e, so the roots are off by ~6e-6.
    const std::vector<double> twoReal = FoundRoots(SolveQuartic(2, -8, 8, -8, 6));
    ASSERT_EQ(twoReal.size(), 2u);
    EXPECT_NEAR(twoReal[0], 1, 1e-5);
    EXPECT_NEAR(twoReal[1], 3, 1e-5);
    // x^4 + 1 has no real root: every slot is missing.
    ExpectRoots(SolveQuartic(1, 0, 0, 0, 1), {M, M, M, M}, 0);
}

}  // namespace

}  // namespace balka
