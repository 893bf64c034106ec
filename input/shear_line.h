#pragma once
// The deflection of a beam with shear: from bending (the elastic line, EI-scaled) and from shear (the shear
// line of the whole beam, GA-scaled). A deflection in mm is a·EIw + b·GAw with a = 10¹⁰ / EI and b = 10⁴ / GA
// of the section, both positive; which point of a span deflects most therefore depends on the section, and
// the analysis keeps the few points among which it is for any section.

#include <cstdint>
#include <vector>

#include "common/record_fields.h"

namespace balka {

// One point of the beam with both parts of its deflection under the load of the deflection check.
struct ShearLinePoint {
    std::int32_t X = 0;    // mm along the axis from the left end of the beam
    double Bending = 0.0;  // EI·w, kgf·m³, downward positive
    double Shear = 0.0;    // GA·w, kgf·m, downward positive

    bool operator==(const ShearLinePoint&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const ShearLinePoint& p, Visit&& visit) {
    BALKA_FIELD(visit, p, X);
    BALKA_FIELD(visit, p, Bending);
    BALKA_FIELD(visit, p, Shear);
}

// Keeps of the points only those where a·Bending + b·Shear, for some positive a and b, can be largest or
// least: the corners of their convex hull that no other corner exceeds (or undercuts) in both parts. A linear
// function is largest at a corner of the hull, so the largest deflection in magnitude of any section is found
// among the points kept. They stay in ascending order of (Bending, Shear), then any point that is not a
// number (on which a check fails as it would among them all). Points of equal parts keep the first.
void KeepExtremeCorners(std::vector<ShearLinePoint>& points);

// The point whose deflection a·Bending + b·Shear is largest in magnitude (the first on a tie); the first
// point when one is not a number, which fails every check; nothing of an empty list. points:
// KeepExtremeCorners.
const ShearLinePoint* LargestDeflection(const std::vector<ShearLinePoint>& points, double a, double b);

// The range of both parts over a run of consecutive points.
struct ShearLineRun {
    double LeastBending = 0.0;
    double MostBending = 0.0;
    double LeastShear = 0.0;
    double MostShear = 0.0;

    bool operator==(const ShearLineRun&) const = default;
};

// A list of points cut into runs of a few, made once for the list by RunsOf: with positive factors no point
// of a run deflects more in magnitude than the corners of its ranges, so that a run whose bound stays below
// the largest deflection found is passed over. Runs of a list the record was not made of are not used.
struct ShearLineRuns {
    std::size_t Count = 0;           // the points of the list it was made of
    std::size_t FirstOther = 0;      // the first point that is not a number; Count without one
    std::vector<ShearLineRun> Runs;  // over the points before FirstOther, in order

    bool operator==(const ShearLineRuns&) const = default;
};

ShearLineRuns RunsOf(const std::vector<ShearLinePoint>& points);

// LargestDeflection, the same point to the last bit, passing over the runs that cannot hold it.
const ShearLinePoint* LargestDeflection(const std::vector<ShearLinePoint>& points, const ShearLineRuns& runs,
                                        double a, double b);

}  // namespace balka
