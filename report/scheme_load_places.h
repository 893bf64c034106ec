#pragma once
// Where the labels of the further loads stand on the scheme picture. Each load has a label (its name or
// number and value) in one of a few rows above the area loads, the lowest row 0, and arrows that run from
// its row down to the beam: a point load's one arrow at its x, a line load's arrows at both ends of its
// band. The places are chosen so that no arrow runs through another load's label and no two labels or bands
// of one row meet: the line loads first, in the lowest rows where they fit, then the point loads, each in
// the lowest row where a place beside or over its arrow is free. A load that finds no such place takes the
// highest row, centred, as before the rule.

#include <string>
#include <vector>

#include "input/extra_load.h"

namespace balka {

// A further load to place, in the picture's pixels.
struct SchemeLoadMark {
    ExtraLoadType Type = ExtraLoadType::Point;
    double X1 = 0.0;  // its stretch: a point load's x twice
    double X2 = 0.0;
    double LabelWidth = 0.0;
};

struct SchemeLoadPlace {
    int Row = 0;
    double Left = 0.0;    // of the label
    bool Beside = false;  // the label stands beside the arrow's top, not over it
};

// The places of the marks, in their order. pictureWidth bounds the labels, edgeRoom apart from its edges;
// spacing keeps two things of one row and an arrow and a label apart.
std::vector<SchemeLoadPlace> PlaceSchemeLoads(const std::vector<SchemeLoadMark>& marks, int rows,
                                              double pictureWidth, double edgeRoom, double spacing);

}  // namespace balka
