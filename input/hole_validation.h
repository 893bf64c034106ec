#pragma once

#include <optional>
#include <vector>

#include "input/design_input.h"
#include "input/form_state.h"
#include "input/refusal.h"

namespace balka {

// The holes of the form read into input.Holes, hole by hole and in each its place (x, m in plan within the
// beam) and its sizes (a diameter, or a width and a height, mm, each above 0). A hole must lie within the
// beam, keep off every support's bearing (off the support's axis where no bearing length is given) and off
// every hole before it. At most kMaxHoles holes. Holes whose clear distance is below twice the larger one's
// size (HolesTooClose) are given the one opening that spans them (Hole.Opening, Hole.Group). Runs after the
// further loads are read; stops at the first bad value with a refusal naming "Отверстие N" and its field
// (Field Hole, Hole the cell). Numbers of the messages are written with decimalSeparator. Whether a hole
// leaves web enough to the flanges depends on the section: HoleTooDeep.
std::optional<Refusal> ReadHoles(const FormState& form, char decimalSeparator, DesignInput& input);

// Whether two holes are too close to be checked one by one: their clear distance along the beam is below
// twice the larger size (the larger of width and height, or the diameter) of the two.
bool HolesTooClose(const Hole& a, const Hole& b);

// The stretch a support bears on, mm along the axis: its bearing length about its axis, or its axis alone
// where no bearing length is given.
struct BearingStretch {
    int Support = 0;  // from 1, the left first
    double From = 0.0;
    double To = 0.0;
};
std::vector<BearingStretch> BearingStretches(const DesignInput& input);

// The refusal of a hole (index from 0) deeper than a section's web leaves room for, kLeastWebBesideHole to
// each flange of a web webHeight mm clear between the flanges; nothing when it fits. The message names the
// section's mark.
std::optional<Refusal> HoleTooDeep(const Hole& hole, std::size_t index, double webHeight,
                                   const std::string& mark, char decimalSeparator);

// The deepest a hole may be in a web webHeight mm clear between the flanges, mm.
inline double DeepestHole(double webHeight) {
    return webHeight - 2.0 * kLeastWebBesideHole;
}

}  // namespace balka
