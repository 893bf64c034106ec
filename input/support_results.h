#pragma once
// What the analysis gives at the supports: the reactions.

#include "analysis/beam_calculation.h"
#include "input/design_input.h"

namespace balka {

// One reaction per support from the left (DesignInput.Reactions), of the design and the normative case.
void TakeReactions(const TCalculateBeam& calculation, DesignInput& input);

}  // namespace balka
