#pragma once
// The axial force of an inclined beam. Both reactions are vertical, so a section carries the component along
// the axis of the vertical force on either side of it: N = Q · tan α, compression above the lower (left)
// support, tension below the upper one. The flanges take it beside the bending moment, σ = M / W ± N / A.

#include <cstdint>
#include <vector>

#include "common/record_fields.h"

namespace balka {

// The design forces of a stretch of the beam between consecutive key points (supports, load edges, point
// loads, ends), where only a uniform load q acts: Q(t) = Q₀ − q·t, M(t) = M₀ + Q₀·t − q·t²/2, t in m from
// From.
struct ForceSegment {
    std::int32_t From = 0;  // mm along the axis from the left end of the beam
    std::int32_t To = 0;
    double Moment = 0.0;  // M₀, kgf·m, just right of From
    double Shear = 0.0;   // Q₀, kgf, just right of From
    double Load = 0.0;    // q, kgf/m normal to the axis, downward positive

    double ShearAt(double t) const { return Shear - Load * t; }
    double MomentAt(double t) const { return Moment + (Shear - 0.5 * Load * t) * t; }

    bool operator==(const ForceSegment&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const ForceSegment& s, Visit&& visit) {
    BALKA_FIELD(visit, s, From);
    BALKA_FIELD(visit, s, To);
    BALKA_FIELD(visit, s, Moment);
    BALKA_FIELD(visit, s, Shear);
    BALKA_FIELD(visit, s, Load);
}

// The largest compression and tension of the axial force over the segments, kgf, both at least 0.
struct AxialExtremes {
    double Compression = 0.0;
    double Tension = 0.0;
};
// tanAngle: tan α. Only the segments that overlap [from, to] (mm) count, at the points within it.
AxialExtremes AxialForceExtremes(const std::vector<ForceSegment>& segments, double tanAngle,
                                 std::int32_t from, std::int32_t to);

// Where a·|M| + b·N⁺ is largest over [from, to] (mm) of the segments, a and b positive, N⁺ the axial force's
// compression (or tension) where it is one and 0 elsewhere: the stress of the flange that the moment and the
// axial force compress (or stretch) together. With the moment and the axial force there (compression
// positive); the first such point on a tie.
struct FlangeDemand {
    double Value = 0.0;  // a·|M| + b·N⁺
    double Moment = 0.0;
    double Axial = 0.0;
    std::int32_t X = 0;
};
FlangeDemand LargestFlangeDemand(const std::vector<ForceSegment>& segments, double tanAngle,
                                 std::int32_t from, std::int32_t to, double a, double b, bool compression);

}  // namespace balka
