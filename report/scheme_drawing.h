#pragma once
// The scheme picture drawn from the model, for every design, in the window and in the report: the beam
// (black, inclined when it is), a hinged support under every support, the parts measured in plan under the
// beam with their lengths in metres, the area loads over the whole beam (blue permanent, red live), and above
// them each further load with its name or number and its normative value: a point load as an arrow to the
// beam, a line load as a band over its stretch with an arrow at each end (none where a point load's arrow
// stands). A further load is blue when it has a permanent part only, red with a live part only, violet with
// both; its arrows point up when its parts add up to less than zero. No arrow runs through a label
// (report/scheme_load_places.h), and an area load's arrow that a further load's would run over is left out.
// The parts are to scale in plan and the inclination is drawn at its true angle: a beam whose rise over the
// whole width would not fit (72 pixels, less where the labels of the further loads need the room) is drawn
// shorter from the right.

#include "output/drawing.h"
#include "report/scheme_description.h"

namespace balka {

namespace scheme {

// The picture's size: that of the window's picture box; the report draws it larger (report/scheme_picture.h).
inline constexpr int kWidth = 273;
inline constexpr int kHeight = 193;
// Where the beam begins and ends, in plan.
inline constexpr double kBeamLeft = 50.0;
inline constexpr double kBeamRight = 246.0;
// The rows the labels of the further loads stand in above the area loads; crowded labels share the top one.
inline constexpr int kMaxLoadRows = 4;

inline constexpr Rgb kInk{20, 20, 20};
inline constexpr Rgb kBeam{0, 0, 0};
inline constexpr Rgb kPermanentBlue{25, 80, 200};
inline constexpr Rgb kLiveRed{210, 30, 30};
inline constexpr Rgb kBothViolet{130, 40, 150};

}  // namespace scheme

// The picture of the scheme; numbers are written with decimalSeparator.
Drawing DrawScheme(const SchemeDescription& scheme, const DrawingTextMeasurer& measurer,
                   char decimalSeparator);

// The text of a further load on the scheme: its name or number, and its normative value (the permanent and
// live parts joined by their sign when both are there) in kg or kg/m; the name or number alone when a part
// is unknown.
std::string SchemeLoadLabel(const SchemeLoad& load, char decimalSeparator);

}  // namespace balka
