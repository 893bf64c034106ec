#pragma once

#include <cstddef>
#include <cstdint>

#include "common/record_fields.h"

namespace balka {

// The reaction of one support, from the left: positive pressing on the support, negative lifting off it.
struct SupportReactionResult {
    std::int32_t X = 0;      // position along the beam axis from its left end, mm
    double Design = 0.0;     // design load case, kgf
    double Normative = 0.0;  // normative load case, kgf

    bool operator==(const SupportReactionResult&) const = default;
};

// The load factor of the permanent load where less of it is worse (SP 20.13330, 7.2).
inline constexpr double kRelievingPermanentYf = 0.9;

// The analysis that gives a least design value: an arrangement of the live load over the loadable parts, as
// EveryLiveLoadArrangement lists them (0: every part loaded; the only one of a beam with one loadable part),
// with the permanent load as given or relieved (at γf = 0.9 on the parts the arrangement leaves without
// live load).
struct LeastCombination {
    std::size_t Arrangement = 0;
    bool Relieved = false;

    bool operator==(const LeastCombination&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const LeastCombination& c, Visit&& visit) {
    BALKA_FIELD(visit, c, Arrangement);
    BALKA_FIELD(visit, c, Relieved);
}

// The least design reaction of one support, from the left, over every arrangement of the live load, each
// also with the relieving permanent load.
struct LeastReactionResult {
    double Design = 0.0;  // kgf; negative: the beam lifts off the support
    LeastCombination Combination;

    bool operator==(const LeastReactionResult&) const = default;
};

}  // namespace balka
