#pragma once
// What the analysis gives at the supports: the reactions, and the hogging zones beside the intermediate
// supports over which the bottom flange is compressed.

#include "analysis/beam_calculation.h"
#include "input/design_input.h"

namespace balka {

// One reaction per support from the left (DesignInput.Reactions), of the design and the normative case.
void TakeReactions(const TCalculateBeam& calculation, DesignInput& input);

// The hogging zone beside every intermediate support (DesignInput.HoggingZones), from the zeros of the
// design moment.
void TakeHoggingZones(const TCalculateBeam& calculation, DesignInput& input);

}  // namespace balka
