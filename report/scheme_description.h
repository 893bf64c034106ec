#pragma once
// The beam as its scheme picture shows it, in plain numbers: the spans and overhangs in plan, the
// inclination, whether the area loads are there, and the further loads with their positions, parts and
// names. It is taken from the window's form as typed (to draw while the user types) or from a validated
// design (for the report); both give the same description of a design that passes the validation.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "input/design_input.h"
#include "input/extra_load.h"
#include "input/form_state.h"

namespace balka {

// A further load on the scheme.
struct SchemeLoad {
    std::size_t Number = 1;  // of "Нагрузка N"
    std::string Name;        // shown instead of the number when given
    ExtraLoadType Type = ExtraLoadType::Point;
    double From = 0.0;  // m in plan from the left end of the beam; a point load's x
    double To = 0.0;    // a line load's end; a point load's x again
    // The normative parts, kgf or kgf per m of plan; nothing where the form's text is no number.
    std::optional<double> Permanent;
    std::optional<double> Live;

    bool operator==(const SchemeLoad&) const = default;
};

// A hole in the web on the scheme, drawn to scale on the beam.
struct SchemeHole {
    double X = 0.0;       // its centre, m in plan from the left end of the beam
    double Length = 0.0;  // mm along the axis: the diameter or the width
    bool Round = true;

    bool operator==(const SchemeHole&) const = default;
};

struct SchemeDescription {
    std::vector<double> Spans;  // m in plan, left to right
    // The spans whose typed text is no positive number (a span of 0 too): drawn as long as the mean of the
    // others, labelled "?" so that the sketch never shows a length that was not typed.
    std::vector<bool> SpansUnread;
    double OverhangLeft = 0.0;      // m in plan; 0 when there is none
    double OverhangRight = 0.0;     // m in plan
    std::optional<double> Angle;    // degrees of an inclined beam; nothing for a horizontal one
    bool PermanentAreaLoad = true;  // the area loads are drawn unless they are zero
    bool LiveAreaLoad = true;
    std::vector<SchemeLoad> Loads;  // those whose position is known, in the order of their numbers
    std::vector<SchemeHole> Holes;  // those whose place and size are known

    // The length of the beam in plan, overhangs included.
    double PlanLength() const;

    bool operator==(const SchemeDescription&) const = default;
};

// The scheme of the form as typed. Read leniently, since the user may be typing: an overhang is a number of 0
// to 6 m (anything else is none); a span that is no positive number takes the mean of the spans that are (1 m
// when none is) and is marked unread; an angle that is no number of 0 to 60 degrees is drawn as 30; an area
// load is drawn unless its text reads as 0; a further load whose position is no number within the beam (from
// before to for a line load) is left out, and a part that is no number of at most 100000 in size is unknown;
// so is a hole whose place is no number within the beam or whose size is no positive number.
SchemeDescription SchemeOfForm(const FormState& form, char decimalSeparator);

// The scheme of a validated design; `inclined` as the form that gave it says.
SchemeDescription SchemeOfDesign(const DesignInput& input, bool inclined);

}  // namespace balka
