#pragma once
// The design shear and moment along the whole beam as exact pieces: between two neighbouring key points of
// the analysis (load edges, point loads, supports, the ends) every load is uniform, so the shear is a
// straight line and the moment its integral, a parabola. From the pieces the largest forces over any
// stretch of the beam follow exactly, without another analysis: what the holes in the web need wherever
// they stand.

#include <vector>

#include "input/axial_force.h"  // ForceSegment

namespace balka {

// The magnitudes of the largest design shear and moment over a stretch.
struct ForceMagnitudes {
    double Shear = 0.0;   // kgf
    double Moment = 0.0;  // kgf·m

    bool operator==(const ForceMagnitudes&) const = default;
};

// The larger of each.
inline ForceMagnitudes Larger(const ForceMagnitudes& a, const ForceMagnitudes& b) {
    return {a.Shear > b.Shear ? a.Shear : b.Shear, a.Moment > b.Moment ? a.Moment : b.Moment};
}

// The largest |Q| and |M| over [from, to] (mm, from ≤ to) of the pieces, which run ascending and without
// gaps: every piece that meets the stretch counts over the part of it within the stretch, so that at a key
// point on the stretch's edge both sides of a jump count. Nothing (zeros) outside the pieces.
ForceMagnitudes LargestForcesOver(const std::vector<ForceSegment>& segments, double from, double to);

}  // namespace balka
