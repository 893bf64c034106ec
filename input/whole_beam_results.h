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
// largest values over it, and the long-term deflection of its tip, from bending and by the shear line of the
// whole beam (the overhang's own shear and the rigid rotation the shear of the span beside gives it). Its
// limit is set with the spans'.
void TakeOverhangResults(const TCalculateBeam& calculation, DesignInput& input);

// The largest design forces over each hole's opening (DesignInput.HoleForces), from the design forces along
// the whole beam piece by piece (DesignInput.ForceSegments, taken before).
void TakeHoleForces(DesignInput& input);

}  // namespace balka
