#pragma once
// The checks of the web's holes (HoleRecord): the web's shear on the clear depth a hole leaves, and the
// flanges bridging it as two T-sections in Vierendeel bending. The deflections ignore the holes.

#include <limits>
#include <vector>

#include "design/check_arithmetic.h"
#include "design/section_result.h"
#include "input/design_forces.h"
#include "input/design_input.h"

namespace balka {

// The T-section above (or below) an opening bridgedDepth deep, centred in the web: the flange without its
// groove, and the web from the groove's bottom to the opening's edge times E_ст,1/E_п,1, reduced to the
// flange material as the whole section is. Millimetres.
struct TeeSection {
    double StripHeight = 0.0;  // the web between the flange and the opening
    double Area = 0.0;         // A_т
    double Centroid = 0.0;     // y_т, from the flange's outer face
    double Inertia = 0.0;      // I_т about its centroid
    double Modulus = 0.0;      // W_т = I_т / the larger distance to its outer face or to the opening's edge
    double Lever = 0.0;        // z = h − 2·y_т, between the two T-sections' centroids
};
TeeSection TeeSectionOf(const TCalculateSection& section, double bridgedDepth);

// What the checks of one opening take from the section and the opening, whatever the forces: the
// stresses per unit of force and the limits. Made once per section and opening, it answers for any forces
// (the chart of allowed places asks it thousands of times).
struct HoleModel {
    double Depth = 0.0;             // d
    double BridgedWidth = 0.0;      // w
    double BridgedDepth = 0.0;      // the depth of the rectangle bridged
    double WebHeight = 0.0;         // h_ст
    double HalfStaticMoment = 0.0;  // S_пр,ст
    double WebShearDivisor = 0.0;   // I_пр,ст · t_ст
    double ShearLimit = 0.0;        // R_ср
    double FlangeLimit = 0.0;       // R_р, or R_с were it smaller
    TeeSection Tee;
    bool TooDeep = false;  // less than kLeastWebBesideHole of web to a flange
    bool Sound = false;    // the section can be judged at all (IsSoundSection)
};
HoleModel HoleModelOf(const TCalculateSection& section, const HoleOpening& opening);

// The stresses of an opening under the forces, MPa; infinite for an opening too deep for the web.
struct HoleStresses {
    double WebShear = 0.0;  // τ_web(V)
    double Shear = 0.0;     // τ
    double Axial = 0.0;     // |M|/(z·A_т)
    double Bending = 0.0;   // (|V|·w/4)/W_т
    double Flange = 0.0;    // σ
};
inline HoleStresses HoleStressesOf(const HoleModel& m, const ForceMagnitudes& forces) {
    using namespace check_arithmetic;
    HoleStresses s;
    if (m.TooDeep) {
        constexpr double kNone = std::numeric_limits<double>::infinity();
        return {kNone, kNone, kNone, kNone, kNone};
    }
    s.WebShear = kForceToN * forces.Shear * m.HalfStaticMoment / m.WebShearDivisor;
    s.Shear = s.WebShear * m.WebHeight / (m.WebHeight - m.Depth);
    s.Axial = kMomentToNmm * forces.Moment / (m.Tee.Lever * m.Tee.Area);
    s.Bending = kForceToN * forces.Shear * m.BridgedWidth / 4.0 / m.Tee.Modulus;
    s.Flange = s.Axial + s.Bending;
    return s;
}
inline bool ShearHolds(const HoleModel& m, const HoleStresses& s) {
    return !m.TooDeep && check_arithmetic::Holds(s.Shear, m.ShearLimit, m.Sound);
}
inline bool FlangeHolds(const HoleModel& m, const HoleStresses& s) {
    return !m.TooDeep && check_arithmetic::Holds(s.Flange, m.FlangeLimit, m.Sound);
}

// The record of hole `number` (from 1) under the forces over its opening.
HoleRecord CheckHole(const HoleModel& model, const ForceMagnitudes& forces, int number);

// Fills section.Holes from input's holes and the forces over them (its HoleForces); a failure clears
// StrengthPassed and AllPassed. The section's design values and geometry must be set.
void CheckHoles(TCalculateSection& section, const DesignInput& input);

}  // namespace balka
