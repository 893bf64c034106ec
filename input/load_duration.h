#pragma once

#include "input/design_input.h"

namespace balka {

// Factors m_д for the duration of the loads: 0.8 when the long-term part of the load exceeds 0.8 of the
// total (plain comparison), else 1.0. A total of zero (no load at all) gives 1.0: nothing acts for long.
double LoadDurationFactor(double longTermLoad, double totalLoad);

// The same for the moments of an analysis, which carry the rounding of its arithmetic: a share within
// 1e-9 of 0.8 is 0.8 and keeps 1.0.
double LoadDurationFactorOfMoments(double longTermMoment, double totalMoment);

// m_д,1 of limit-state group 1: from the design loads per metre, or with further loads from the design
// moments at the section of the largest moment (DesignInput.LongTermShare).
double Md1For(const DesignInput& input);

// m_д,2 of limit-state group 2: the same from the normative loads and moments.
double Md2For(const DesignInput& input);

}  // namespace balka
