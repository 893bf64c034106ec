/*
 * Models each web opening once (HoleModelOf) as a clear web depth for shear and two T-sections
 * bridging it. CheckHole evaluates the stresses for given forces and copies them into a
 * HoleRecord. CheckHoles runs this over every input hole and only ever clears the section's pass
 * flags.
 */
#include "design/hole_checks.h"

#include <algorithm>
#include <array>

#include "design/section_calculation.h"
#include "input/hole_validation.h"

namespace balka {

TeeSection TeeSectionOf(const TCalculateSection& s, double bridgedDepth) {
    const double hf = s.FlangeHeight;
    const double a = s.GrooveDepth;
    const double t = s.WebThickness;
    const double b = s.Width;
    TeeSection tee;
    // The opening is centred, so the web left beside it splits evenly. For example, a web of 300
    // with 100 bridged leaves a 100 strip on each side.
    tee.StripHeight = (s.WebHeight - bridgedDepth) / 2.0;
    const double webDepth = a + tee.StripHeight;  // from the groove's bottom to the opening
    // The web's width is scaled by this modulus ratio so that the T-section is expressed in flange
    // material.
    const double ratio = s.Ew1 / s.Ep1;
    // The flange's rectangle, its groove taken out, and the web reduced; y from the flange's outer face.
    struct Part {
        double Area;
        double Y;
        double OwnInertia;
    };
    // The groove enters with negative area and inertia, so it is subtracted from the flange
    // rectangle in both sums below.
    const std::array<Part, 3> parts{{
        {b * hf, hf / 2.0, b * hf * hf * hf / 12.0},
        {-t * a, hf - a / 2.0, -t * a * a * a / 12.0},
        {ratio * t * webDepth, hf - a + webDepth / 2.0, ratio * t * webDepth * webDepth * webDepth / 12.0},
    }};
    double firstMoment = 0.0;
    for (const Part& part : parts) {
        tee.Area += part.Area;
        firstMoment += part.Area * part.Y;
    }
    // The centroid is the summed area-times-distance over the summed area, measured from the
    // flange's outer face.
    tee.Centroid = firstMoment / tee.Area;
    // Parallel axis rule: each part's own inertia plus its area times the squared distance from
    // the T-section's centroid.
    for (const Part& part : parts) {
        const double arm = part.Y - tee.Centroid;
        tee.Inertia += part.OwnInertia + part.Area * arm * arm;
    }
    // The T-section reaches from the outer face (at distance Centroid) to the opening's edge at hf
    // + StripHeight; the modulus uses the larger distance.
    const double farthest = std::max(tee.Centroid, hf + tee.StripHeight - tee.Centroid);
    tee.Modulus = tee.Inertia / farthest;
    // Both T-sections are alike, so their centroids lie Centroid inside each outer face, and the
    // lever between them is the height less twice that.
    tee.Lever = s.Height - 2.0 * tee.Centroid;
    return tee;
}

HoleModel HoleModelOf(const TCalculateSection& s, const HoleOpening& opening) {
    HoleModel m;
    m.Depth = opening.Depth;
    m.BridgedWidth = opening.BridgedWidth();
    m.BridgedDepth = opening.BridgedDepth();
    m.WebHeight = s.WebHeight;
    m.HalfStaticMoment = s.HalfStaticMoment;
    // This is the I·t divisor of the shear formula τ = V·S/(I·t) used in HoleStressesOf.
    m.WebShearDivisor = s.InertiaToWeb * s.WebThickness;
    // The web's shear and the flanges' resistances as the section's own rows take them.
    m.ShearLimit = s.Rsr;
    // The flange limit is the smaller of the tension and compression resistances.
    m.FlangeLimit = std::min(s.Rp, s.Rc);
    m.Tee = TeeSectionOf(s, m.BridgedDepth);
    // The negated test also marks a NaN depth as too deep. The 1e-6 mm tolerance lets a depth
    // equal to DeepestHole pass.
    m.TooDeep = !(opening.Depth <= DeepestHole(s.WebHeight) + 1e-6);
    m.Sound = IsSoundSection(s);
    return m;
}

HoleRecord CheckHole(const HoleModel& m, const ForceMagnitudes& forces, int number) {
    HoleRecord r;
    r.Hole = number;
    r.Shear = forces.Shear;
    r.Moment = forces.Moment;
    r.Depth = m.Depth;
    r.ShearLimit = m.ShearLimit;
    r.BridgedWidth = m.BridgedWidth;
    r.BridgedDepth = m.BridgedDepth;
    r.FlangeLimit = m.FlangeLimit;
    r.TooDeep = m.TooDeep;
    const HoleStresses stresses = HoleStressesOf(m, forces);
    // For a too-deep hole, only the infinite shear and flange stresses are recorded. The T-section
    // fields and pass flags keep the record's defaults.
    if (m.TooDeep) {
        r.ShearStress = stresses.Shear;
        r.FlangeStress = stresses.Flange;
        return r;
    }
    r.WebShearStress = stresses.WebShear;
    r.ShearStress = stresses.Shear;
    r.ShearPassed = ShearHolds(m, stresses);
    r.StripHeight = m.Tee.StripHeight;
    r.TeeArea = m.Tee.Area;
    r.TeeCentroid = m.Tee.Centroid;
    r.TeeInertia = m.Tee.Inertia;
    r.TeeModulus = m.Tee.Modulus;
    r.Lever = m.Tee.Lever;
    r.AxialStress = stresses.Axial;
    r.BendingStress = stresses.Bending;
    r.FlangeStress = stresses.Flange;
    r.FlangePassed = FlangeHolds(m, stresses);
    return r;
}

void CheckHoles(TCalculateSection& s, const DesignInput& in) {
    // Clearing first keeps repeated calls on the same section from appending duplicate records.
    s.Holes.clear();
    for (std::size_t i = 0; i < in.Holes.size(); ++i) {
        const HoleRecord record =
            CheckHole(HoleModelOf(s, in.Holes[i].Opening), in.HoleForces.at(i), static_cast<int>(i + 1));
        const bool passed = record.ShearPassed && record.FlangePassed;
        // The flags can only be cleared here, so a later passing hole never restores an earlier
        // failure.
        s.StrengthPassed = s.StrengthPassed && passed;
        s.AllPassed = s.AllPassed && passed;
        s.Holes.push_back(record);
    }
}

}  // namespace balka
