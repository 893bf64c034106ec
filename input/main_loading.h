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

// One load of the main load case that a least design value takes or leaves on its own: the permanent or the
// live area load of one part of the beam, or the permanent or the live part of one further load.
struct LoadComponent {
    bool Live = false;
    bool Further = false;   // a further load's part, else the area load of a part of the beam
    std::size_t Index = 0;  // the further load (from 0), or the part of the beam (BeamParts)
};

// The loads of one component: a permanent part at its normative value (load factor 1), a live part with its
// load factor. input.CosAngle2 must be set (BuildMainLoading).
TLoading BuildComponentLoading(bool inclined, const DesignInput& input, const std::vector<BeamPart>& parts,
                               const LoadComponent& component);

}  // namespace balka
