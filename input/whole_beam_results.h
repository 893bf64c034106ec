#pragma once
// Results of a design with further loads or overhangs that the walk span by span does not give: a point
// load or an upward load can give a span several extremes, and the overhangs lie outside every span.

#include "analysis/beam_calculation.h"
#include "input/design_input.h"

namespace balka {

// The largest absolute design moment and shear of every span (TSpan.MaxMoment, MaxShear) and of the whole
// beam, overhangs and both sides of every point load included (DesignInput.MaxMoment, MaxShear), from the
// extremes over each stretch.
void TakeWholeBeamExtremes(const TCalculateBeam& calculation, DesignInput& input);

// The analysis results of every overhang record: the design moment and shear at its support and their
// largest values over it, and the long-term deflection of its tip, from bending and from the shear of the
// overhang alone. Its limit is set with the spans'.
void TakeOverhangResults(const TCalculateBeam& calculation, DesignInput& input);

// The design forces along the whole beam piece by piece (DesignInput.DesignForces), which the chart of the
// holes reads, and the largest over each hole's opening (DesignInput.HoleForces).
void TakeHoleForces(const TCalculateBeam& calculation, DesignInput& input);

}  // namespace balka
