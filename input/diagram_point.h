#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "input/overhang_result.h"

namespace balka {

// One point of the beam's diagrams, along its axis. At a support between two parts of the beam (spans,
// overhangs) it has two points of the same X, one ending the left part and one starting the right one, so
// that a jump of the shear shows; so it has at a point load inside a part, the values just left and just
// right of the load. Units as in TSpan.
struct TDiagramPoint {
    std::int32_t X = 0;           // mm from the left end of the beam, along its axis
    std::size_t Span = 0;         // the span the point belongs to, 0 for A; an overhang's: the span beside it
    double Moment = 0.0;          // design combination, kgf·m, sagging positive
    double Shear = 0.0;           // design combination, kgf
    double UnitDeflection = 0.0;  // EI·w of the long-term combination (the deflection check's), kgf·m³
    // GA·w of the shear line of the whole beam under the same combination, kgf·m: the moment less the
    // straight line between the support moments of the point's span (of the span beside, continued, on an
    // overhang).
    double UnitShearDeflection = 0.0;
    std::optional<OverhangSide> Overhang{};  // the overhang the point lies on; nothing on a span

    bool operator==(const TDiagramPoint&) const = default;
};

// Points per span at least, evenly spaced, besides the span's extreme points.
inline constexpr int kDiagramPointsPerSpan = 50;
// The same for an overhang.
inline constexpr int kDiagramPointsPerOverhang = 20;

}  // namespace balka
