#pragma once

#include "input/design_input.h"

namespace balka {

// Factors m_д for the duration of the loads: 0.8 when the long-term part of the load exceeds 0.8 of the
// total (plain comparison), else 1.0. A total of zero (no load at all) gives 1.0: nothing acts for long.
double LoadDurationFactor(double longTermLoad, double totalLoad);

// m_д,1 from the design loads per metre (limit-state group 1).
double Md1For(const DesignInput& input);

// m_д,2 from the normative loads per metre (limit-state group 2).
double Md2For(const DesignInput& input);

}  // namespace balka
