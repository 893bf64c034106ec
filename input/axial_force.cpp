#include "input/axial_force.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace balka {

namespace {

// The part of a segment within [from, to], in m from the segment's start; false when they do not overlap (a
// single point where they touch counts).
bool Overlap(const ForceSegment& s, std::int32_t from, std::int32_t to, double& t0, double& t1) {
    const std::int32_t start = std::max(s.From, from);
    const std::int32_t end = std::min(s.To, to);
    if (start > end) {
        return false;
    }
    t0 = (start - s.From) / 1000.0;
    t1 = (end - s.From) / 1000.0;
    return true;
}

}  // namespace

AxialExtremes AxialForceExtremes(const std::vector<ForceSegment>& segments, double tanAngle,
                                 std::int32_t from, std::int32_t to) {
    AxialExtremes extremes;
    for (const ForceSegment& s : segments) {
        double t0 = 0.0;
        double t1 = 0.0;
        if (!Overlap(s, from, to, t0, t1)) {
            continue;
        }
        for (const double t : {t0, t1}) {
            const double axial = s.ShearAt(t) * tanAngle;
            extremes.Compression = std::max(extremes.Compression, axial);
            extremes.Tension = std::max(extremes.Tension, -axial);
        }
    }
    return extremes;
}

FlangeDemand LargestFlangeDemand(const std::vector<ForceSegment>& segments, double tanAngle,
                                 std::int32_t from, std::int32_t to, double a, double b, bool compression) {
    const double sense = compression ? 1.0 : -1.0;
    FlangeDemand largest;
    bool any = false;
    const ForceSegment* where = nullptr;
    double whereT = 0.0;
    const auto demand = [&](const ForceSegment& s, double t) {
        return a * std::fabs(s.MomentAt(t)) + b * std::max(0.0, sense * s.ShearAt(t) * tanAngle);
    };
    const auto consider = [&](const ForceSegment& s, double t) {
        const double value = demand(s, t);
        if (!any || value > largest.Value || std::isnan(value)) {
            largest.Value = value;
            where = &s;
            whereT = t;
            any = true;
        }
    };
    for (const ForceSegment& s : segments) {
        double t0 = 0.0;
        double t1 = 0.0;
        if (!Overlap(s, from, to, t0, t1)) {
            continue;
        }
        // A segment that cannot exceed the largest so far is passed over: |M| is largest at an end or at the
        // zero of the shear, the axial force (linear) at an end.
        if (any && !std::isnan(largest.Value)) {
            double moment = std::max(std::fabs(s.MomentAt(t0)), std::fabs(s.MomentAt(t1)));
            if (s.Load != 0.0) {
                const double vertex = s.Shear / s.Load;
                if (vertex > t0 && vertex < t1) {
                    moment = std::max(moment, std::fabs(s.MomentAt(vertex)));
                }
            }
            const double axial =
                std::max({0.0, sense * s.ShearAt(t0) * tanAngle, sense * s.ShearAt(t1) * tanAngle});
            if (a * moment + b * axial <= largest.Value) {
                continue;
            }
        }
        // The pieces where neither the moment nor the axial force changes its sign: on each, the demand is a
        // polynomial of the second degree, largest at an end or where its slope is zero.
        // At most the two ends, the zero of the shear and the two zeros of the moment; no allocation, as this
        // runs for every section of a selection.
        std::array<double, 5> cuts{t0, t1};
        std::size_t count = 2;
        const auto cut = [&](double t) {
            if (t > t0 && t < t1 && std::isfinite(t)) {
                cuts[count++] = t;
            }
        };
        if (s.Load != 0.0) {
            cut(s.Shear / s.Load);
            const double discriminant = s.Shear * s.Shear + 2.0 * s.Load * s.Moment;
            if (discriminant >= 0.0) {
                const double root = std::sqrt(discriminant);
                cut((s.Shear - root) / s.Load);
                cut((s.Shear + root) / s.Load);
            }
        } else if (s.Shear != 0.0) {
            cut(-s.Moment / s.Shear);
        }
        // Insertion sort of at most five cuts (std::sort here trips GCC 12's array-bounds warning).
        for (std::size_t i = 1; i < count; ++i) {
            for (std::size_t j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) {
                std::swap(cuts[j], cuts[j - 1]);
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            consider(s, cuts[i]);
            if (i + 1 == count || s.Load == 0.0) {
                continue;
            }
            const double middle = 0.5 * (cuts[i] + cuts[i + 1]);
            const double momentSign = s.MomentAt(middle) < 0.0 ? -1.0 : 1.0;
            const bool active = sense * s.ShearAt(middle) * tanAngle > 0.0;
            // a·sign(M)·Q(t) = b·sense·tan α·q where the axial force counts.
            const double shear = active ? b * sense * tanAngle * s.Load / (a * momentSign) : 0.0;
            const double t = (s.Shear - shear) / s.Load;
            if (t > cuts[i] && t < cuts[i + 1]) {
                consider(s, t);
            }
        }
    }
    if (where != nullptr) {
        largest.Moment = where->MomentAt(whereT);
        largest.Axial = where->ShearAt(whereT) * tanAngle;
        largest.X = where->From + static_cast<std::int32_t>(std::lround(whereT * 1000.0));
    }
    return largest;
}

}  // namespace balka
