#pragma once

#include <optional>

#include "input/design_input.h"
#include "input/form_state.h"
#include "input/refusal.h"

namespace balka {

// The further loads of the form read into input.ExtraLoads, load by load and in each the position (x, or
// from and to), the permanent and live parts and the three factors: every position within the beam
// (0 to its length in plan), from before to, the parts within ±100000 kgf (kgf/m for a line load), the
// factors as those of the area loads, whose values an empty factor takes. At most kMaxExtraLoads loads.
// A point load may have the width of its post (above 0, up to 1 m; empty: not given). A point load within
// half the bearing length of a support's axis goes straight into that support (ExtraLoad.OnSupport).
// Runs after the spans, the overhangs, the area loads and the bearing lengths are read; stops at the first
// bad value with a refusal naming "Нагрузка N" and its field (Field ExtraLoad, Load the cell). Numbers of the
// messages are written with decimalSeparator.
std::optional<Refusal> ReadExtraLoads(const FormState& form, char decimalSeparator, DesignInput& input);

}  // namespace balka
