#pragma once

#include <cstddef>
#include <cstdint>

#include "input/support_result.h"

namespace balka {

// A stretch of a span where the least design moment (least_design_values.h) is negative, so that the bottom
// flange is compressed: it ends at a zero of that moment or at a support.
struct HoggingZone {
    std::size_t Span = 0;          // 0 for A
    std::int32_t From = 0;         // mm along the axis from the left end of the beam
    std::int32_t To = 0;           // mm
    double Moment = 0.0;           // the least design moment in it, kgf·m (negative)
    LeastCombination Combination;  // what makes Moment
    bool BesideOverhang = false;   // in a span beside an overhang's support: the back span of a cantilever
    bool AtIntermediateSupport = false;  // it ends at a support between two spans

    std::int32_t Length() const { return To - From; }

    bool operator==(const HoggingZone&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const HoggingZone& z, Visit&& visit) {
    BALKA_FIELD(visit, z, Span);
    BALKA_FIELD(visit, z, From);
    BALKA_FIELD(visit, z, To);
    BALKA_FIELD(visit, z, Moment);
    BALKA_FIELD(visit, z, Combination);
    BALKA_FIELD(visit, z, BesideOverhang);
    BALKA_FIELD(visit, z, AtIntermediateSupport);
}

}  // namespace balka
