#pragma once
// The least design values of a beam: where less load is worse (SP 20.13330, 7.2). Each loaded part (the area
// loads of each span and overhang, each further load) contributes its permanent part at its γf or at 0.9,
// whichever gives less, and its live part at its design value or not at all, whichever gives less; no live
// load anywhere is one of these cases. Each support has its least reaction so, and the least moment marks the
// hogging zones of the spans, where the bottom flange is compressed.

#include <vector>

#include "input/design_input.h"
#include "input/hogging_zone.h"
#include "input/support_result.h"

namespace balka {

// The least reactions (DesignInput.LeastReactions), the hogging zones of the spans
// (DesignInput.SpanHoggingZones) and the zone beside each intermediate support (DesignInput.HoggingZones)
// of the validated and analysed input. Throws std::logic_error when the beam calculation rejects a scheme
// that passed the validation (a program fault).
void TakeLeastDesignValues(bool inclined, DesignInput& input);

// The length of the hogging zone beside each intermediate support, m: the longer of the zones that end at
// it on either side, 0 where none does.
std::vector<double> SupportHoggingZones(const DesignInput& input, const std::vector<HoggingZone>& zones);

}  // namespace balka
