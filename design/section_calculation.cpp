#include "design/section_calculation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/functions.h"
#include "common/portable_math.h"
#include "design/check_arithmetic.h"
#include "design/hole_checks.h"
#include "design/local_checks.h"
#include "input/beam_parts.h"
#include "input/load_duration.h"

namespace balka {

namespace {

using namespace check_arithmetic;

constexpr double kRadiansToDegrees = 57.29577951308232;

bool IsSound(const TCalculateSection& section) {
    return section.Fault.empty() && IsKnownFlangeMaterial(section.FlangeMaterial) && section.Height > 0.0 &&
           section.Width > 0.0 && section.FlangeHeight > 0.0 && section.WebThickness > 0.0 &&
           section.Height > 2.0 * section.FlangeHeight;
}

void SetMaterialValues(TCalculateSection& s) {
    s.RiNorm = 11.0;
    s.RsrNorm = 6.0;
    s.RglueNorm = 0.8;
    s.EwNorm = 3500.0;
    s.RcNorm = 0.0;
    s.RpNorm = 0.0;
    s.Ep1Norm = 0.0;
    s.Ep2Norm = 0.0;
    if (s.FlangeMaterial == kWoodFlange) {
        s.RcNorm = 13.0;
        s.RpNorm = 7.0;
        s.Ep1Norm = 10000.0;
        s.Ep2Norm = 10000.0;
    } else if (s.FlangeMaterial == kLvlFlange) {
        s.RcNorm = 21.0;
        s.RpNorm = 20.5;
        s.Ep1Norm = 10000.0;
        s.Ep2Norm = 12000.0;
    }
}

void SetDesignValues(TCalculateSection& s, const DesignInput& in) {
    // m_д of each resistance follows the force it resists: the flanges and the web's bending the moment, the
    // web's shear and the glue joint the shear.
    const double k1 = in.Mv * in.Mt * in.Md1 * in.Mo * in.Ma;
    const double k1Shear = in.Mv * in.Mt * in.Md1Shear * in.Mo * in.Ma;
    s.Rc = s.RcNorm * k1 / in.GammaCC;
    s.Rp = s.RpNorm * k1 / in.GammaCC;
    s.Ri = s.RiNorm * k1 * in.Mosb / in.GammaCC;
    s.Rsr = s.RsrNorm * k1Shear / in.GammaCC;
    // The glue's value is the maker's and taken as it stands, unless the strict reading gives it the
    // factors of service class, temperature and duration that every other resistance has.
    s.GlueFactor = in.Strict ? GlueJointFactor(in) : 1.0;
    s.Rglue = in.Strict ? s.RglueNorm * s.GlueFactor : s.RglueNorm;
    s.Ep1 = s.Ep1Norm * in.Mv * in.Mt * in.Md1;
    s.Ep2 = s.Ep2Norm * in.Mv * in.Mt * in.Md2;
    s.Ew1 = s.EwNorm * in.Mv * in.Mt * in.Md1;
    s.Ew2 = s.EwNorm * in.Mv * in.Mt * in.Md2;
}

void SetGeometry(TCalculateSection& s) {
    const double h = s.Height;
    const double b = s.Width;
    const double hf = s.FlangeHeight;
    const double t = s.WebThickness;
    const double a = s.GrooveDepth;

    s.FlangeArea = hf * b - t * a;
    s.WebArea = (h - 2.0 * (hf - a)) * t;
    s.ReducedArea = 2.0 * s.FlangeArea + s.WebArea * s.Ew1 / s.Ep1;
    s.WebHeight = h - 2.0 * hf;
    s.FlangeCentroid = (0.5 * b * hf * hf - t * a * (hf - 0.5 * a)) / s.FlangeArea;
    // Own inertia of the flange: the full rectangle less the groove, each about its own middle; only the
    // net flange as a whole is moved to the section's axis.
    const double armToAxis = h / 2.0 - s.FlangeCentroid;
    s.FlangeInertia = b * hf * hf * hf / 12.0 - t * a * a * a / 12.0 + s.FlangeArea * armToAxis * armToAxis;
    const double webDepth = s.WebHeight + 2.0 * a;  // the web reaches a into each flange
    s.WebInertia = t * webDepth * webDepth * webDepth / 12.0;
    s.InertiaToFlange = 2.0 * s.FlangeInertia + s.WebInertia * s.Ew2 / s.Ep2;
    s.InertiaToWeb = 2.0 * s.FlangeInertia * s.Ep1 / s.Ew1 + s.WebInertia;
    const double flangeFirstMoment = s.FlangeArea * (s.Ep1 / s.Ew1) * (h - 2.0 * s.FlangeCentroid) / 2.0;
    s.HalfStaticMoment = flangeFirstMoment + t * webDepth * webDepth / 8.0;
    s.FlangeStaticMoment = flangeFirstMoment + t * a * (s.WebHeight + a) / 2.0;
    s.SectionModulus = 2.0 * s.InertiaToFlange / h;
}

// Every verdict starts as passed, except for a section the catalogue refused: nothing of it passes, not
// even a check that would not be needed.
void ResetVerdicts(TCalculateSection& s) {
    const bool judged = s.Fault.empty();
    s.AllPassed = judged;
    s.TensionPassed = judged;
    s.WebShearPassed = judged;
    s.WebBendingPassed = judged;
    s.GluePassed = judged;
    s.VibrationPassed = judged;
    s.StabilityPassed = judged;
    s.DeflectionPassed = judged;
    s.StrengthPassed = judged;
    for (TCalculateSectionSpan& span : s.Spans) {
        span.StabilityPassed = judged;
        span.DeflectionPassed = judged;
        span.VibrationPassed = judged;
    }
}

// A failed strength check clears its own verdict, the strength group and the overall verdict.
void FailStrength(TCalculateSection& s, bool TCalculateSection::*verdict) {
    s.*verdict = false;
    s.StrengthPassed = false;
    s.AllPassed = false;
}

void CheckStrength(TCalculateSection& s, const DesignInput& in, bool sound) {
    // Tension flange, condition 17 of SP 64.
    const FlangeForces tension = TensionFlangeForces(s, in);
    s.TensionMoment = tension.Moment;
    s.TensionAxial = tension.Axial;
    s.TensionStress = FlangeStress(s, tension);
    if (!Holds(s.TensionStress, s.Rp, sound)) {
        FailStrength(s, &TCalculateSection::TensionPassed);
    }
    // Web shear, condition 47.
    s.WebShearStress = kForceToN * in.MaxShear * s.HalfStaticMoment / (s.InertiaToWeb * s.WebThickness);
    if (!Holds(s.WebShearStress, s.Rsr, sound)) {
        FailStrength(s, &TCalculateSection::WebShearPassed);
    }
    // Glue joint: condition 47 over the two glue lines of a flange, 2a long.
    s.GlueShearStress =
        kForceToN * in.MaxShear * s.FlangeStaticMoment / (s.InertiaToWeb * 2.0 * s.GrooveDepth);
    if (!Holds(s.GlueShearStress, s.Rglue, sound)) {
        FailStrength(s, &TCalculateSection::GluePassed);
    }
}

}  // namespace

BucklingConstants BucklingConstantsOf(std::string_view flangeMaterial) {
    return flangeMaterial == kWoodFlange ? BucklingConstants{0.8, 3000.0} : BucklingConstants{1.0, 2500.0};
}

Buckling BucklingAt(double width, BucklingConstants constants, double lp) {
    Buckling b;
    if (7.0 * width / 1000.0 > lp) {
        return b;
    }
    b.Needed = true;
    b.Slenderness = 1000.0 * lp / (0.29 * width);
    b.CoefA = constants.CoefA;
    b.CoefBigA = constants.CoefBigA;
    const double lambda = b.Slenderness;
    b.Factor =
        lambda <= 70.0 ? 1.0 - b.CoefA * (lambda / 100.0) * (lambda / 100.0) : b.CoefBigA / (lambda * lambda);
    return b;
}

namespace {

// The buckling factor of the section's compressed flange held at points lp apart (m): the pair a = 0.8 with
// A = 3000 for sawn timber and a = 1 with A = 2500 for LVL.
Buckling BucklingOf(const TCalculateSection& s, double lp) {
    return BucklingAt(s.Width, BucklingConstantsOf(s.FlangeMaterial), lp);
}

// The compressed bottom flange of a hogging zone or an overhang, held record.RestraintSpacing apart under
// record.Moment: its buckling factor, stress and verdict; a failure fails the section's stability.
template <class Record>
void CheckHeldFlange(TCalculateSection& s, Record& record, bool sound) {
    const Buckling b = BucklingOf(s, record.RestraintSpacing);
    record.StabilityNeeded = b.Needed;
    if (b.Needed) {
        record.Slenderness = b.Slenderness;
        record.BucklingFactor = b.Factor;
        record.CoefA = b.CoefA;
        record.CoefBigA = b.CoefBigA;
        record.StabilityStress = CompressedFlangeStress(s, record.Moment, record.Axial, b.Factor);
        record.StabilityPassed = Holds(record.StabilityStress, s.Rc, sound);
    } else {
        record.StabilityPassed = s.Fault.empty();
    }
    if (!record.StabilityPassed) {
        s.StabilityPassed = false;
        s.AllPassed = false;
    }
}

// The bottom flange over every intermediate support, compressed by the support moment: held at points the
// given spacing apart, or in the strict reading without one over the length of the hogging zone.
void CheckBottomFlange(TCalculateSection& s, const DesignInput& in) {
    s.BottomFlange.clear();
    if ((!in.BottomFixingLength && !in.Strict) || in.Spans.size() < 2) {
        return;
    }
    for (std::size_t k = 1; k < in.Spans.size(); ++k) {
        const double lp = in.BottomFixingLength ? *in.BottomFixingLength : in.HoggingZones.at(k - 1);
        // The supports are numbered from the left: the first intermediate one is the second.
        const TBottomFlangeRecord record = CheckBottomFlangeAt(
            s, static_cast<int>(k + 1), lp, BottomFlangeMoment(in, k), SupportAxial(in, k));
        if (!record.StabilityPassed) {
            s.StabilityPassed = false;
            s.AllPassed = false;
        }
        s.BottomFlange.push_back(record);
    }
}

// The bottom flange over the hogging zones of the spans that are always checked: held at the ends of the
// zone, or at points the given spacing apart when that is shorter.
void CheckSpanBottomFlange(TCalculateSection& s, const DesignInput& in, bool sound) {
    s.SpanBottomFlange.clear();
    for (const HoggingZone& zone : in.SpanHoggingZones) {
        if (!IsAlwaysCheckedZone(zone)) {
            continue;
        }
        HoggingZoneRecord record;
        record.Zone = zone;
        record.RestraintSpacing = ZoneRestraintSpacing(zone, in.BottomFixingLength);
        record.Moment = std::fabs(zone.Moment);
        record.Axial = ZoneAxial(in, zone);
        CheckHeldFlange(s, record, sound);
        s.SpanBottomFlange.push_back(record);
    }
}

}  // namespace

TBottomFlangeRecord CheckBottomFlangeAt(const TCalculateSection& s, int support, double spacing,
                                        double moment, double axial) {
    TBottomFlangeRecord record;
    record.Support = support;
    record.RestraintSpacing = spacing;
    record.Moment = moment;
    record.Axial = axial;
    const Buckling b = BucklingOf(s, spacing);
    record.StabilityNeeded = b.Needed;
    if (b.Needed) {
        record.Slenderness = b.Slenderness;
        record.BucklingFactor = b.Factor;
        record.StabilityStress = CompressedFlangeStress(s, record.Moment, record.Axial, b.Factor);
        record.StabilityPassed = Holds(record.StabilityStress, s.Rc, IsSound(s));
    } else {
        record.StabilityPassed = s.Fault.empty();
    }
    return record;
}

namespace {

// Out-of-plane stability of the compressed flange, conditions 27 and 28 with formulas 7 and 8 of SP 64.
void CheckStability(TCalculateSection& s, const DesignInput& in, FlangeRestraint restraint, bool sound) {
    const BucklingConstants constants = BucklingConstantsOf(s.FlangeMaterial);
    // Spans held at the same spacing share their buckling factor (a beam held at points mostly has one).
    std::optional<double> lastSpacing;
    Buckling b;
    for (std::size_t i = 0; i < s.Spans.size(); ++i) {
        TCalculateSectionSpan& span = s.Spans[i];
        const TSpan& result = in.Spans[i];
        if (restraint.Continuous) {
            span.StabilityNeeded = false;
            continue;
        }
        const double spanMetres = result.Length / 1000.0;
        const double lp = restraint.AtPoints ? MinDouble(spanMetres, in.FixingLength) : spanMetres;
        span.RestraintSpacing = lp;
        if (lastSpacing != lp) {
            b = BucklingAt(s.Width, constants, lp);
            lastSpacing = lp;
        }
        if (!b.Needed) {
            span.StabilityNeeded = false;
            continue;
        }
        span.StabilityNeeded = true;
        span.Slenderness = b.Slenderness;
        span.CoefA = b.CoefA;
        span.CoefBigA = b.CoefBigA;
        span.BucklingFactor = b.Factor;
        const FlangeForces forces = SpanStabilityForces(s, in, i);
        span.StabilityMoment = forces.Moment;
        span.StabilityAxial = forces.Axial;
        span.StabilityStress = CompressedFlangeStress(s, forces.Moment, forces.Axial, span.BucklingFactor);
        if (!Holds(span.StabilityStress, s.Rc, sound)) {
            span.StabilityPassed = false;
            s.StabilityPassed = false;
            s.AllPassed = false;
        }
    }
}

// Deflection of an EI-scaled deflection: bending part f₀ and the full value f with the shear term of
// formula 55 of SP 64 (k = 1).
struct DeflectionPair {
    double Bending;
    double Full;
};

DeflectionPair DeflectionOf(const TCalculateSection& s, double unitDeflection, int spanLength) {
    const double bending = BendingDeflection(s, unitDeflection);
    return {bending, bending * SpanShearTerm(s, spanLength)};
}

void CheckDeflections(TCalculateSection& s, const DesignInput& in, bool sound, SectionDetail detail) {
    // Table Е.3 of SP 64 for a constant section, β = 1.
    s.ShearGamma = 2.0 * s.FlangeHeight * s.Width / ((s.Height - s.FlangeHeight) * s.WebThickness);
    s.ShearCoefficient = (45.3 - 6.9 * 1.0) * s.ShearGamma;
    s.ShearStiffness = ShearStiffnessOf(s);

    for (std::size_t i = 0; i < s.Spans.size(); ++i) {
        TCalculateSectionSpan& span = s.Spans[i];
        const TSpan& result = in.Spans[i];
        const DeflectionPair f = DeflectionOf(s, result.UnitDeflection, result.Length);
        // The usual reading only shows the shear line's deflection, in the check's note.
        const DeflectionWithShear line =
            in.Strict || detail == SectionDetail::Full
                ? LargestDeflectionWithShear(s, result.ShearLine, &result.ShearRuns)
                : DeflectionWithShear{};
        span.ShearLineBending = line.Bending;
        span.ShearDeflection = line.Shear;
        span.ShearLineX = line.X;
        // The strict reading takes the shear line of the whole beam, not formula 55's share of f₀.
        span.BendingDeflection = in.Strict ? line.Bending : f.Bending;
        span.Deflection = in.Strict ? line.Bending + line.Shear : f.Full;
        if (!Holds(std::fabs(span.Deflection), result.DeflectionLimit, sound)) {
            span.DeflectionPassed = false;
            s.DeflectionPassed = false;
            s.AllPassed = false;
        }
    }

    // Vibration, section Е.2.2 of SP 20, only for the live-load categories that call for it.
    if (!in.VibrationCheck) {
        return;
    }
    for (std::size_t i = 0; i < s.Spans.size(); ++i) {
        TCalculateSectionSpan& span = s.Spans[i];
        const TSpan& result = in.Spans[i];
        const DeflectionPair f = DeflectionOf(s, result.VibUnitDeflection, result.Length);
        span.VibBendingDeflection = f.Bending;
        span.VibDeflection = f.Full;
        if (!Holds(std::fabs(span.VibDeflection), result.VibDeflectionLimit, sound)) {
            span.VibrationPassed = false;
            s.VibrationPassed = false;
            s.AllPassed = false;
        }
    }
}

// Every overhang: the stability of its bottom flange under the moment at its support, and the deflection of
// its tip: its bending deflection from the elastic line of the whole beam (the rotation of the support
// included) and its shear deflection by the shear line of the whole beam. Its limit is that of a span 2a
// long.
void CheckOverhangs(TCalculateSection& s, const DesignInput& in, bool sound) {
    s.Overhangs.clear();
    for (const OverhangResult& result : in.Overhangs) {
        OverhangRecord record;
        record.Side = result.Side;
        const double axisMetres = result.Length / 1000.0;
        record.RestraintSpacing = in.BottomFixingLength && *in.BottomFixingLength < axisMetres
                                      ? *in.BottomFixingLength
                                      : axisMetres;
        record.Moment = std::fabs(result.SupportMoment);
        record.Axial = OverhangAxial(in, result.Side);
        CheckHeldFlange(s, record, sound);

        record.BendingDeflection = BendingDeflection(s, result.UnitDeflection);
        record.ShearDeflection = ShearDeflection(s, result.UnitShearDeflection);
        record.RotationDeflection = ShearDeflection(s, result.UnitRotationShearDeflection);
        record.Deflection = record.BendingDeflection + record.ShearDeflection + record.RotationDeflection;
        record.DeflectionLimit = result.DeflectionLimit;
        record.DeflectionPassed = Holds(std::fabs(record.Deflection), record.DeflectionLimit, sound);
        if (!record.DeflectionPassed) {
            s.DeflectionPassed = false;
            s.AllPassed = false;
        }
        s.Overhangs.push_back(record);
    }
}

// The web's outermost fibre lies at the bottom of the groove; the usual reading takes the stress at the
// clear edge of the web, the strict one at the groove's bottom.
void CheckWebBending(TCalculateSection& s, const DesignInput& in, bool sound) {
    s.WebBendingLever = in.Strict ? s.WebHeight / 2.0 + s.GrooveDepth : s.WebHeight / 2.0;
    s.WebBendingStress = kMomentToNmm * in.MaxMoment * s.WebBendingLever / s.InertiaToWeb;
    if (!Holds(s.WebBendingStress, s.Ri, sound)) {
        FailStrength(s, &TCalculateSection::WebBendingPassed);
    }
}

// Crushing of the bottom flange across the grain at every support. Every support gets its record with the
// bearing length it needs; only a given length is checked.
void CheckBearing(TCalculateSection& s, const DesignInput& in, bool sound) {
    s.Bearing.clear();
    for (std::size_t k = 0; k < in.Reactions.size(); ++k) {
        const double resistance = CrushingResistance(in, Md1OfReaction(in, k));
        BearingRecord record;
        record.Support = static_cast<int>(k + 1);
        record.Reaction = in.Reactions[k].Design;
        record.Width = s.Width;
        record.Resistance = resistance;
        record.RequiredLength = kForceToN * std::max(record.Reaction, 0.0) / (s.Width * resistance);
        if (k < in.Bearing.size()) {
            record.Length = 1000.0 * in.Bearing[k];
            record.Stress = BearingStress(record.Reaction, s.Width, *record.Length);
            record.Passed = Holds(*record.Stress, resistance, sound);
            if (!*record.Passed) {
                s.AllPassed = false;
            }
        }
        s.Bearing.push_back(record);
    }
}

// Principal tensile stresses, conditions 50 and 51 of SP 64: at both supports of every span, on its side.
void CalculatePrincipalStresses(TCalculateSection& s, const DesignInput& in) {
    s.PrincipalSections.resize(2 * in.Spans.size());
    for (std::size_t i = 0; i < in.Spans.size(); ++i) {
        const TSpan& span = in.Spans[i];
        PrincipalStressRecord& start = s.PrincipalSections[2 * i];
        start.Support = static_cast<int>(i + 1);
        start.LeftOfSupport = false;
        start.Moment = std::fabs(span.MomentStart);
        start.Shear = std::fabs(span.ShearStart);
        PrincipalStressRecord& end = s.PrincipalSections[2 * i + 1];
        end.Support = static_cast<int>(i + 2);
        end.LeftOfSupport = true;
        end.Moment = std::fabs(span.MomentEnd);
        end.Shear = std::fabs(span.ShearEnd);
        CalculatePrincipalStress(s, 2 * i);
        CalculatePrincipalStress(s, 2 * i + 1);
    }
}

// Condition 52 of SP 64. Within 1e-9 of the limit counts as the limit; a slenderness that cannot be
// computed is not taken as slender enough.
void CheckWebSlenderness(TCalculateSection& s) {
    s.WebSlenderness = s.WebHeight / s.WebThickness;
    s.WebStabilityNeeded =
        !std::isfinite(s.WebSlenderness) || CompareWithTolerance(kWebSlendernessLimit, s.WebSlenderness) == 1;
}

}  // namespace

double FlangeStress(const TCalculateSection& s, FlangeForces forces) {
    const double bending = kMomentToNmm * forces.Moment / s.SectionModulus;
    return forces.Axial > 0.0 ? bending + kForceToN * forces.Axial / s.ReducedArea : bending;
}

double CompressedFlangeStress(const TCalculateSection& s, double moment, double axial, double factor) {
    const double bending = kMomentToNmm * moment / (factor * s.SectionModulus);
    return axial > 0.0 ? bending + kForceToN * axial / (factor * s.ReducedArea) : bending;
}

namespace {

// Where the moment and the axial force of an inclined beam load a flange most over [from, to], as
// FlangeStress weighs them: the axial force's compression (or tension) with them.
FlangeForces LargestFlangeForces(const TCalculateSection& s, const DesignInput& in, std::int32_t from,
                                 std::int32_t to, bool compression) {
    const FlangeDemand demand =
        LargestFlangeDemand(in.ForceSegments, AxialForceFactor(in), from, to, kMomentToNmm / s.SectionModulus,
                            kForceToN / s.ReducedArea, compression);
    return {std::fabs(demand.Moment), std::max(0.0, compression ? demand.Axial : -demand.Axial)};
}

}  // namespace

FlangeForces TensionFlangeForces(const TCalculateSection& s, const DesignInput& in) {
    if (!in.Inclined || in.ForceSegments.empty()) {
        return {in.MaxMoment, 0.0};
    }
    return LargestFlangeForces(s, in, 0, in.TotalLengthMm, false);
}

FlangeForces SpanStabilityForces(const TCalculateSection& s, const DesignInput& in, std::size_t span) {
    if (!in.Inclined || in.ForceSegments.empty()) {
        return {in.Spans.at(span).MaxMoment, 0.0};
    }
    const std::vector<std::int32_t> supports = SupportPositions(in);
    return LargestFlangeForces(s, in, supports.at(span), supports.at(span + 1), true);
}

double ZoneAxial(const DesignInput& in, const HoggingZone& zone) {
    return AxialForceExtremes(in.ForceSegments, AxialForceFactor(in), zone.From, zone.To).Compression;
}

double OverhangAxial(const DesignInput& in, OverhangSide side) {
    if (!in.Inclined || in.ForceSegments.empty()) {
        return 0.0;
    }
    const BeamPart part = OverhangPart(in, side);
    return AxialForceExtremes(in.ForceSegments, AxialForceFactor(in), part.Start, part.End).Compression;
}

double SupportAxial(const DesignInput& in, std::size_t support) {
    if (!in.Inclined || in.ForceSegments.empty()) {
        return 0.0;
    }
    const std::int32_t x = SupportPositions(in).at(support);
    return AxialForceExtremes(in.ForceSegments, AxialForceFactor(in), x, x).Compression;
}

std::optional<double> ZoneMomentAtSupport(const DesignInput& in, std::size_t support) {
    const std::int32_t x = SupportPositions(in).at(support);
    std::optional<double> moment;
    for (const HoggingZone& zone : in.SpanHoggingZones) {
        if (IsAlwaysCheckedZone(zone) && (zone.From == x || zone.To == x)) {
            moment = std::max(moment.value_or(0.0), std::fabs(zone.Moment));
        }
    }
    return moment;
}

double BottomFlangeMoment(const DesignInput& in, std::size_t support) {
    return ZoneMomentAtSupport(in, support).value_or(std::fabs(in.Spans.at(support - 1).MomentEnd));
}

double GlueJointFactor(const DesignInput& in) {
    return in.Mv * in.Mt * in.Md1Shear;
}

double CrushingResistance(const DesignInput& in, double md1) {
    const double k1 = in.Mv * in.Mt * md1 * in.Mo * in.Ma;
    return kCrushingAcrossGrain * k1 / in.GammaCC;
}

double ZoneRestraintSpacing(const HoggingZone& zone, const std::optional<double>& bottomRestraintSpacing) {
    const double zoneMetres = zone.Length() / 1000.0;
    return bottomRestraintSpacing && *bottomRestraintSpacing < zoneMetres ? *bottomRestraintSpacing
                                                                          : zoneMetres;
}

bool IsKnownFlangeMaterial(std::string_view flangeMaterial) {
    return flangeMaterial == kWoodFlange || flangeMaterial == kLvlFlange;
}

FlangeRestraint FlangeRestraintOf(const FormState& form) {
    return FlangeRestraint{form.CBContinuousFixing, form.CBPointFixing};
}

void CalculateSection(TCalculateSection& section, const DesignInput& input, FlangeRestraint restraint,
                      SectionDetail detail) {
    if (section.Spans.size() != input.Spans.size()) {
        throw std::invalid_argument("section \"" + section.MarkName + "\" has " +
                                    std::to_string(section.Spans.size()) + " span records for " +
                                    std::to_string(input.Spans.size()) + " spans");
    }
    SetMaterialValues(section);
    SetDesignValues(section, input);
    SetGeometry(section);

    const bool sound = IsSound(section);
    ResetVerdicts(section);
    CheckStrength(section, input, sound);
    CheckStability(section, input, restraint, sound);
    CheckBottomFlange(section, input);
    CheckSpanBottomFlange(section, input, sound);
    CheckDeflections(section, input, sound, detail);
    CheckOverhangs(section, input, sound);
    CheckWebBending(section, input, sound);
    // Without bearing rows a support's record judges and weighs nothing: only a report shows it.
    if (detail == SectionDetail::Full || HasBearingRows(input)) {
        CheckBearing(section, input, sound);
    } else {
        section.Bearing.clear();
    }
    CheckLocalForces(section, input, sound);
    CheckHoles(section, input);
    if (detail == SectionDetail::Full) {
        CalculatePrincipalStresses(section, input);
    } else {
        section.PrincipalSections.clear();
    }
    CheckWebSlenderness(section);
}

bool IsSoundSection(const TCalculateSection& section) {
    return IsSound(section);
}

double BendingDeflection(const TCalculateSection& s, double unitDeflection) {
    return unitDeflection * kUnitDeflectionToNmm3 / (kRigidityFactor * s.Ep2 * s.InertiaToFlange);
}

double ShearStiffnessOf(const TCalculateSection& s) {
    return kShearStiffnessFactor * kRigidityFactor * s.Ep2 * s.InertiaToFlange /
           (s.ShearCoefficient * s.Height * s.Height);
}

double ShearDeflection(const TCalculateSection& s, double unitShearDeflection) {
    return kMomentToNmm * unitShearDeflection / s.ShearStiffness;
}

double SpanShearTerm(const TCalculateSection& s, int spanLength) {
    const double ratio = s.Height / spanLength;
    return 1.0 + s.ShearCoefficient * ratio * ratio;
}

DeflectionWithShear LargestDeflectionWithShear(const TCalculateSection& s,
                                               const std::vector<ShearLinePoint>& line,
                                               const ShearLineRuns* runs) {
    const double a = kUnitDeflectionToNmm3 / (kRigidityFactor * s.Ep2 * s.InertiaToFlange);
    const double b = kMomentToNmm / s.ShearStiffness;
    const ShearLinePoint* largest =
        runs != nullptr ? LargestDeflection(line, *runs, a, b) : LargestDeflection(line, a, b);
    if (largest == nullptr) {
        return {};
    }
    return {largest->X, BendingDeflection(s, largest->Bending), ShearDeflection(s, largest->Shear)};
}

std::optional<std::string> NonFiniteResult(const TCalculateSection& s) {
    const std::pair<double, const char*> stresses[] = {
        {s.TensionStress, "напряжение в растянутом поясе"},
        {s.WebShearStress, "касательное напряжение в стенке"},
        {s.WebBendingStress, "напряжение изгиба стенки"},
        {s.GlueShearStress, "напряжение в клеевом шве"},
    };
    for (const auto& [value, name] : stresses) {
        if (!std::isfinite(value)) {
            return std::string(name);
        }
    }
    for (std::size_t i = 0; i < s.Spans.size(); ++i) {
        const TCalculateSectionSpan& span = s.Spans[i];
        const std::string where = std::string(" в пролете ") + SpanLetter(i);
        if (span.StabilityNeeded && !std::isfinite(span.StabilityStress)) {
            return "напряжение в сжатом поясе" + where;
        }
        if (!std::isfinite(span.Deflection)) {
            return "прогиб" + where;
        }
        if (!std::isfinite(span.VibDeflection)) {
            return "прогиб от нагрузки зыбкости" + where;
        }
    }
    for (const TBottomFlangeRecord& record : s.BottomFlange) {
        if (record.StabilityNeeded && !std::isfinite(record.StabilityStress)) {
            return "напряжение в нижнем поясе над опорой " + std::to_string(record.Support);
        }
    }
    for (const HoggingZoneRecord& record : s.SpanBottomFlange) {
        if (record.StabilityNeeded && !std::isfinite(record.StabilityStress)) {
            return std::string("напряжение в нижнем поясе в пролете ") + SpanLetter(record.Zone.Span);
        }
    }
    for (const OverhangRecord& record : s.Overhangs) {
        const std::string where = record.Side == OverhangSide::Left ? " консоли слева" : " консоли справа";
        if (record.StabilityNeeded && !std::isfinite(record.StabilityStress)) {
            return "напряжение в нижнем поясе" + where;
        }
        if (!std::isfinite(record.Deflection)) {
            return "прогиб" + where;
        }
    }
    return std::nullopt;
}

void CalculatePrincipalStress(TCalculateSection& section, std::size_t index) {
    PrincipalStressRecord& r = section.PrincipalSections.at(index);
    r.NormalStress = kMomentToNmm * r.Moment * (section.WebHeight / 2.0) / section.InertiaToWeb;
    r.ShearStress =
        kForceToN * r.Shear * section.FlangeStaticMoment / (section.InertiaToWeb * section.WebThickness);
    const double halfSigma = r.NormalStress / 2.0;
    r.PrincipalStress = std::sqrt(halfSigma * halfSigma + r.ShearStress * r.ShearStress) + halfSigma;
    r.PrincipalAngle = Atan(2.0 * r.ShearStress / r.NormalStress) * kRadiansToDegrees * 0.5;
}

}  // namespace balka
