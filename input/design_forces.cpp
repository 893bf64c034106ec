#include "input/design_forces.h"

#include <algorithm>
#include <cmath>

namespace balka {

ForceMagnitudes LargestForcesOver(const std::vector<ForceSegment>& segments, double from, double to) {
    ForceMagnitudes largest;
    // The first piece that reaches from.
    auto segment = std::lower_bound(segments.begin(), segments.end(), from,
                                    [](const ForceSegment& s, double x) { return s.To < x; });
    for (; segment != segments.end() && segment->From <= to; ++segment) {
        const double slope = -segment->Load / 1000.0;  // kgf per mm
        const double shearFrom = segment->Shear;
        // The moment at s mm into the piece: M0 + ∫Q, the shear in kgf and s in m.
        const auto shear = [&](double s) { return shearFrom + slope * s; };
        const auto moment = [&](double s) {
            return segment->Moment + (shearFrom * s + slope * s * s / 2.0) / 1000.0;
        };
        const double a = std::max(from, static_cast<double>(segment->From)) - segment->From;
        const double b = std::min(to, static_cast<double>(segment->To)) - segment->From;
        largest.Shear = std::max({largest.Shear, std::fabs(shear(a)), std::fabs(shear(b))});
        largest.Moment = std::max({largest.Moment, std::fabs(moment(a)), std::fabs(moment(b))});
        // The moment's extreme inside, where the shear passes zero.
        if (slope != 0.0) {
            const double zero = -shearFrom / slope;
            if (zero > a && zero < b) {
                largest.Moment = std::max(largest.Moment, std::fabs(moment(zero)));
            }
        }
    }
    return largest;
}

}  // namespace balka
