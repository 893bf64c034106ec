#pragma once

#include <cstdint>

namespace balka {

// The reaction of one support, from the left: positive pressing on the support, negative lifting off it.
struct SupportReactionResult {
    std::int32_t X = 0;      // position along the beam axis from its left end, mm
    double Design = 0.0;     // design load case, kgf
    double Normative = 0.0;  // normative load case, kgf

    bool operator==(const SupportReactionResult&) const = default;
};

}  // namespace balka
