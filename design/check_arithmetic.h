#pragma once
// The units and the verdict rule that every check computes with, shared so that the checks of "Подбор" under
// the arrangements come out the same to the last bit as those of a section calculated whole.

#include <cmath>

namespace balka::check_arithmetic {

// One kilogram-force is taken as 10 N: kgf·m → N·mm is ×10⁴, kgf → N is ×10, kgf·m³ → N·mm³ is ×10¹⁰.
inline constexpr double kMomentToNmm = 1e4;
inline constexpr double kForceToN = 10.0;
inline constexpr double kUnitDeflectionToNmm3 = 1e10;
// Clause 6.36 of SP 64: the bending rigidity of the deflection check is 0.7·E·I.
inline constexpr double kRigidityFactor = 0.7;
// GA_ef = 9.6·EI / (c·h²): the shear stiffness that gives a simply supported span under a uniform load the
// shear term of formula 55 of SP 64, f₀·c·(h/l)² (its shear deflection qL²/8 / GA_ef).
inline constexpr double kShearStiffnessFactor = 9.6;
// Slenderness of the web above which it needs ribs and a stability check.
inline constexpr double kWebSlendernessLimit = 50.0;

// A check holds when it can be judged at all (a sound section: known material, positive dimensions and a
// web with a clear height between the flanges; finite values) and the acting value does not exceed the
// limit; equality passes.
inline bool Holds(double acting, double limit, bool soundSection) {
    return soundSection && std::isfinite(acting) && std::isfinite(limit) && acting <= limit;
}

}  // namespace balka::check_arithmetic
