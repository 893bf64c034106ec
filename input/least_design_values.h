#pragma once
// The least design values of a beam: where less load is worse. Each arrangement of the live load over the
// loadable parts (EveryLiveLoadArrangement, or every part loaded for a beam with one such part) is analysed
// twice: with the permanent load as given, and with the permanent load of the parts it leaves without live
// load at γf = 0.9 (SP 20.13330, 7.2). Over all these analyses each support has its least reaction, and the
// least moment marks the hogging zones of the spans, where the bottom flange is compressed.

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
