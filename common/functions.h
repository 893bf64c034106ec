#pragma once

#include <array>

namespace balka {

// Small numeric helpers shared by the analysis, the input validation, the checks and the typesetter.
// Everything here is a pure function of its arguments.

// Roots of a polynomial in the order the closed formulas produce them (not sorted).
// A slot without a real root holds kMissingRoot; callers only use roots that fall inside a
// beam segment, where every coordinate is positive, so -1 is never taken for a position.
inline constexpr double kMissingRoot = -1.0;

using QuadraticRoots = std::array<double, 2>;
using CubicRoots = std::array<double, 3>;
using PolynomialRoots = std::array<double, 4>;

// Three-way comparison with the absolute tolerance 1e-9: 0 when |b - a| < 1e-9,
// otherwise 1 when b > a and -1 when b < a.
int CompareWithTolerance(double a, double b);

// a when a > b, else b.
int MaxInt(int a, int b);

// b when b < a, else a.
double MinDouble(double a, double b);

// Real roots of c4*x^4 + c3*x^3 + c2*x^2 + c1*x + c0 = 0. A leading coefficient within 1e-9 of zero
// counts as zero, so the degree drops to the first coefficient that is not.
PolynomialRoots SolvePolynomial(double c4, double c3, double c2, double c1, double c0);

// a*x^2 + b*x + c = 0, a != 0: r1 = (sqrt(D) - b) / 2a, r2 = (-b - sqrt(D)) / 2a; both missing when D < 0.
QuadraticRoots SolveQuadratic(double a, double b, double c);

// a*x^3 + b*x^2 + c*x + d = 0, a != 0, by the trigonometric and hyperbolic formulas.
// With one real root only r1 is filled. The hyperbolic branch works with e rounded to 2.7183,
// so its root carries a small error (about 1e-5 relative) that the reports inherit.
CubicRoots SolveCubic(double a, double b, double c, double d);

// a*x^4 + b*x^3 + c*x^2 + d*x + e = 0, a != 0, by Ferrari's method. A candidate root whose residual
// |a*x^4 + ... + e| exceeds 0.01 is dropped (its slot holds kMissingRoot).
PolynomialRoots SolveQuartic(double a, double b, double c, double d, double e);

}  // namespace balka
