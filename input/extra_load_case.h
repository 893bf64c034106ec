#pragma once
// The parts of the main load case that depend on where the live load lies: the live area load on the parts
// of an arrangement and the further loads, each with its permanent and its live part.

#include <vector>

#include "analysis/loading.h"
#include "input/beam_parts.h"
#include "input/design_input.h"

namespace balka {

// A uniform load per metre of axis on the parts the arrangement loads, part by part from the left; one load
// over the whole beam when it loads every part.
void AddArrangedUniformLoad(TLoading& loading, const std::vector<BeamPart>& parts, const LiveParts& live,
                            double value, double loadFactor, double longTermShare);

// Every further load of input: its permanent part where it stands, with its own factor and long-term share
// 1; its live part with its own factor and share (live_kd) where the arrangement loads the part it stands
// on (a line load split at the supports). Loads act vertically: on an inclined beam a point load P acts
// with P · cos α normal to the axis, a line load q per m of plan with q · cos² α per m of axis.
void AddExtraLoads(TLoading& loading, const DesignInput& input, bool inclined,
                   const std::vector<BeamPart>& parts, const LiveParts& live);

// One further load's permanent or live part over its whole extent, with the given load factor and its own
// long-term share (1 for the permanent part, live_kd for the live one); reduced as AddExtraLoads reduces it.
void AddExtraLoadPart(TLoading& loading, const DesignInput& input, bool inclined, const ExtraLoad& load,
                      bool live, double loadFactor);

}  // namespace balka
