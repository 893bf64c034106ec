#pragma once
// Where a hole in the web may stand: the stretches near the supports and the point loads where a hole draws
// a note, and the chart of the stretches where a round hole of a standard diameter passes its checks and
// draws no note. Millimetres along the beam axis from its left end.

#include <cstddef>
#include <vector>

#include "design/section_result.h"
#include "input/design_forces.h"
#include "input/design_input.h"

namespace balka {

// A stretch whose reaction or load spreads through the web: a support's bearing, or a point load's post,
// widened by the section's height h on each side. A hole overlapping it draws a note.
struct NearStretch {
    double From = 0.0;
    double To = 0.0;
    bool Support = false;   // a support's, else a point load's
    std::size_t Index = 0;  // the support or the load, from 0

    bool operator==(const NearStretch&) const = default;
};

// The stretches of every support and every point load that does not stand on a support, left to right by
// their start.
std::vector<NearStretch> NearStretches(const DesignInput& input, double sectionHeight);

// Whether the stretch [start, end] overlaps the near stretch (touching edges do not).
bool Overlaps(const NearStretch& near, double start, double end);

// The diameters of the chart: 50, 75, 100, … mm up to webHeight − 10 mm.
std::vector<double> ChartDiameters(double webHeight);

// One diameter of the chart: the stretches where its centre may stand, in whole mm, left to right.
struct HoleChartRow {
    double Diameter = 0.0;
    std::vector<std::pair<int, int>> Zones;

    bool operator==(const HoleChartRow&) const = default;
};

// The chart of section under the forces of every analysis given (the arrangements of the live load, or the
// one analysis): for each diameter, each span's and overhang's stretches of centres where a round hole lies
// within the part, off every near stretch, and passes both its rows under the largest forces over it.
std::vector<HoleChartRow> HoleChart(const TCalculateSection& section, const DesignInput& input,
                                    const std::vector<const std::vector<ForceSegment>*>& forces);

}  // namespace balka
