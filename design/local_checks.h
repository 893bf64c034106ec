#pragma once
// The checks of forces that go into the beam at one place: the top flange crushed across the grain under a
// post, and the web carrying a support's reaction or a point load from one flange to the other against the
// capacity its maker tested.

#include <cstdint>
#include <optional>

#include "design/section_result.h"
#include "input/design_input.h"

namespace balka {

// The design value of a point load on the flange, kgf: its permanent and live parts with their own factors.
// It is taken whole, as it stands on its post, on an inclined beam too.
double DesignPointLoad(const ExtraLoad& load);

// Whether a point load stands on a support: within half the support's bearing length (where the analysis
// puts it), or right over it. The support's reaction then carries it through the web.
bool StandsOnSupport(const ExtraLoad& load, const DesignInput& input);

// The force of a point load that crushes the top flange, kgf: its design value's component normal to the
// axis, P · cos α on an inclined beam.
double CrushingPointLoad(const ExtraLoad& load, const DesignInput& input);

// The crushing of the top flange under point load `load` (its number from 1) of a section whose design
// values are calculated, against R_см.90 with the factors of R_с and the load's own m_д,1.
PointBearingRecord CheckPointBearing(const TCalculateSection& section, const DesignInput& input,
                                     const ExtraLoad& load, int number, bool soundSection);

// A force through the web against its capacity without stiffeners and, where that does not hold it, with
// them (kgf); not checked when neither is given. A negative force (a support lifted off) carries nothing.
WebForceRecord CheckWebForce(int number, double force, std::optional<std::int32_t> capacity,
                             std::optional<std::int32_t> stiffenedCapacity, bool soundSection);

// Whether the catalogue gives a capacity of the web at a support: at an end support (the first and the last,
// where the web ends or an overhang begins) or at one between them.
bool HasSupportCapacity(const WebCapacities& web);
bool HasPointLoadCapacity(const WebCapacities& web);

// The web's capacities at support k (from 0) of a beam with supportCount supports: the end support's for the
// first and the last, the intermediate one's otherwise.
std::optional<std::int32_t> SupportCapacity(const WebCapacities& web, std::size_t k,
                                            std::size_t supportCount);
std::optional<std::int32_t> StiffenedSupportCapacity(const WebCapacities& web, std::size_t k,
                                                     std::size_t supportCount);

// Fills the section's point-bearing records and its web records from input: every point load, and every
// support when the catalogue gives a capacity at a support, every point load between the supports when it
// gives one under a load. A failure clears AllPassed.
void CheckLocalForces(TCalculateSection& section, const DesignInput& input, bool soundSection);

}  // namespace balka
