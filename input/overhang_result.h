#pragma once

#include <cstdint>
#include <string_view>

namespace balka {

// An overhang: a cantilever beyond the first (Left) or the last (Right) support.
enum class OverhangSide { Left, Right };

// "left" or "right", as in the JSON.
inline std::string_view OverhangSideName(OverhangSide side) {
    return side == OverhangSide::Left ? "left" : "right";
}

// Results of the analysis for one overhang, left first; units as in TSpan. The validation pass creates the
// record with its side and lengths; the analysis set-up fills the rest.
struct OverhangResult {
    OverhangSide Side = OverhangSide::Left;
    std::int32_t Length = 0;      // a along the beam axis, mm
    double PlanLength = 0.0;      // a in plan, m, as entered
    double SupportMoment = 0.0;   // design moment at its support, kgf·m (hogging negative)
    double SupportShear = 0.0;    // design shear just beside its support on the overhang's side, kgf
    double MaxMoment = 0.0;       // largest absolute design moment over the overhang, its support included
    double MaxShear = 0.0;        // largest absolute design shear over the overhang
    double UnitDeflection = 0.0;  // EI·w of the tip, long-term combination (the deflection check's), kgf·m³
    // GA·w of the tip from the shear deformation of the overhang itself, kgf·m: ∫Q dx from its support to its
    // tip, which is minus the long-term moment at its support; the shear deflection with a shear stiffness GA
    // is 10⁴ · this / GA mm.
    double UnitShearDeflection = 0.0;
    // GA·w of the tip from the rigid rotation that the shear line of the span beside gives the overhang,
    // kgf·m: the span's shear line, straight between its supports, continued over the overhang, (a / L) ·
    // (M_far − M_support) of the long-term moments at the span's far support and at the overhang's.
    double UnitRotationShearDeflection = 0.0;
    double DeflectionLimit = 0.0;  // 2·Length / DeflectionRatio, mm

    bool operator==(const OverhangResult&) const = default;
};

}  // namespace balka
