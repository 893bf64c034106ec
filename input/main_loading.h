#pragma once
// The beam of a validated design and its main load case: the permanent load on every part, the live load on
// the parts of an arrangement, the further loads with their permanent and live parts.

#include <cstddef>
#include <vector>

#include "analysis/beam.h"
#include "analysis/loading.h"
#include "input/beam_parts.h"
#include "input/design_input.h"
#include "input/support_result.h"

namespace balka {

// Pinned at the end supports; an overhang's tip is a free end, its support one between the ends.
TBeam BuildBeam(const DesignInput& input);

// The main load case of the validated input with the live load on the parts of live. Sets input.CosAngle2
// of an inclined beam.
TLoading BuildMainLoading(bool inclined, DesignInput& input, const LiveParts& live);

// The loads of the main load case on one part of the beam: its permanent load with its own factors or
// relieved (kRelievingPermanentYf in place of every permanent load factor), or its live load. The main load
// case of an arrangement is the sum of the live and permanent loads of the parts it loads and the permanent
// loads of the others. input.CosAngle2 must be set (BuildMainLoading).
enum class PartLoad { Permanent, RelievedPermanent, Live };
TLoading BuildPartLoading(bool inclined, const DesignInput& input, const std::vector<BeamPart>& parts,
                          std::size_t part, PartLoad load);

}  // namespace balka
