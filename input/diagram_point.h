#pragma once

#include <cstddef>
#include <cstdint>

namespace balka {

// One point of the beam's diagrams, along its axis. At a support between two spans the beam has two
// points of the same X, one ending the left span and one starting the right one, so that a jump of the
// shear shows. Units as in TSpan.
struct TDiagramPoint {
    std::int32_t X = 0;           // mm from the left end of the beam, along its axis
    std::size_t Span = 0;         // the span the point belongs to, 0 for A
    double Moment = 0.0;          // design combination, kgf·m, sagging positive
    double Shear = 0.0;           // design combination, kgf
    double UnitDeflection = 0.0;  // EI·w of the long-term combination (the deflection check's), kgf·m³

    bool operator==(const TDiagramPoint&) const = default;
};

// Points per span at least, evenly spaced, besides the span's extreme points.
inline constexpr int kDiagramPointsPerSpan = 50;

}  // namespace balka
