#pragma once

#include <cstddef>

#include "input/design_input.h"

namespace balka {

// Factors m_д for the duration of the loads: 0.8 when the long-term part of the load exceeds 0.8 of the
// total (plain comparison), else 1.0. A total of zero (no load at all) gives 1.0: nothing acts for long.
double LoadDurationFactor(double longTermLoad, double totalLoad);

// The same for the forces of an analysis, which carry the rounding of its arithmetic: a share within
// 1e-9 of 0.8 is 0.8 and keeps 1.0.
double LoadDurationFactorOfMoments(double longTermMoment, double totalMoment);

// The share longTerm / total; 0 of a total of zero.
double LongTermShareOf(double longTerm, double total);

// m_д,1 of limit-state group 1: from the design loads per metre, or with further loads from the design
// moments at the section of the largest moment (DesignInput.LongTermShare).
double Md1For(const DesignInput& input);

// m_д,2 of limit-state group 2: the same from the normative loads and moments.
double Md2For(const DesignInput& input);

// m_д,1 and m_д,2 of the shear checks: with further loads from the shears at the support face of the largest
// shear (DesignInput.LongTermShearShare), else Md1For and Md2For.
double Md1ShearFor(const DesignInput& input);
double Md2ShearFor(const DesignInput& input);

// The long-term share of the design load of the area loads alone, per metre.
double AreaLoadLongTermShare(const DesignInput& input);

// m_д,1 of the checks of one support's reaction (the bearing, the web over it), support from 0: with further
// loads from the long-term share of its reaction, else Md1.
double Md1OfReaction(const DesignInput& input, std::size_t support);

// m_д,1 of the checks of one point load (the crushing under it, the web under it): from its own long-term
// share, (P·γf,п + V·γf,в·k_д) / (P·γf,п + V·γf,в).
double Md1OfLoad(const ExtraLoad& load);

// The long-term share of a further load's design value.
double LoadLongTermShare(const ExtraLoad& load);

}  // namespace balka
