#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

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

// What a least design value is made of (SP 20.13330, 7.2): each loaded part (the area loads of each span and
// overhang, each further load) contributes its permanent part at its γf or at γf = 0.9, whichever gives less,
// and its live part at its design value or not at all, whichever gives less. Said by the parts of the beam
// (BeamParts, the leftmost the lowest bit): those whose live load (area or further) is in the sum, and those
// whose permanent load is taken at γf = 0.9.
struct LeastCombination {
    unsigned LiveParts = 0;
    unsigned RelievedParts = 0;

    bool operator==(const LeastCombination&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const LeastCombination& c, Visit&& visit) {
    BALKA_FIELD(visit, c, LiveParts);
    BALKA_FIELD(visit, c, RelievedParts);
}

// The arrangement of the live load (as EveryLiveLoadArrangement lists them: every part first, then the other
// sets in the order of their bit masks) whose loaded parts are those of a least value; nothing when no live
// load is in it or the beam has fewer than two loadable parts (partCount).
inline std::optional<std::size_t> LeastArrangement(const LeastCombination& combination,
                                                   std::size_t partCount) {
    const unsigned all = (1u << partCount) - 1u;
    if (partCount < 2 || combination.LiveParts == 0) {
        return std::nullopt;
    }
    return combination.LiveParts == all ? 0 : static_cast<std::size_t>(combination.LiveParts);
}

// The least design reaction of one support, from the left.
struct LeastReactionResult {
    double Design = 0.0;  // kgf; negative: the beam lifts off the support
    LeastCombination Combination;

    bool operator==(const LeastReactionResult&) const = default;
};

}  // namespace balka
