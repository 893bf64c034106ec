#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/record_fields.h"
#include "input/hogging_zone.h"
#include "input/overhang_result.h"
#include "input/section_catalog.h"

namespace balka {

// Results of the design checks of one span. Stresses MPa, deflections mm, the restraint spacing m.
struct TCalculateSectionSpan {
    bool StabilityNeeded = false;  // the out-of-plane stability check is required in this span
    bool StabilityPassed = false;
    bool DeflectionPassed = false;
    bool VibrationPassed = false;
    double RestraintSpacing = 0.0;  // l_p of the compressed flange, m
    double Slenderness = 0.0;       // λ_y of the compressed flange out of plane
    double BucklingFactor = 0.0;    // φ_y
    double CoefA = 0.0;             // a of formula 7
    double CoefBigA = 0.0;          // A of formula 8
    double StabilityStress = 0.0;  // M / (φ_y · W_пр,п), MPa, with N / (φ_y · A_пр,п) on an inclined beam
    // The |M| (kgf·m) and the axial compression N (kgf) of the stability check: the span's largest |M| of a
    // horizontal beam; on an inclined one where they load the compressed flange most together.
    double StabilityMoment = 0.0;
    double StabilityAxial = 0.0;
    double BendingDeflection = 0.0;  // f₀, from bending alone, mm
    double Deflection = 0.0;         // f, with the shear term, mm
    // The deflection by the shear line of the whole beam, at the point of the span where bending plus shear
    // is largest for this section: its bending part, its shear part 10⁴·GA·w / GA_ef and the point, mm from
    // the left end of the beam. The strict reading's f₀ and f are these, the usual one keeps formula 55.
    double ShearLineBending = 0.0;
    double ShearDeflection = 0.0;
    std::int32_t ShearLineX = 0;
    double VibBendingDeflection = 0.0;  // f₀ under the vibration loads, mm
    double VibDeflection = 0.0;         // f under the vibration loads, mm

    bool operator==(const TCalculateSectionSpan&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const TCalculateSectionSpan& s, Visit&& visit) {
    BALKA_FIELD(visit, s, StabilityNeeded);
    BALKA_FIELD(visit, s, StabilityPassed);
    BALKA_FIELD(visit, s, DeflectionPassed);
    BALKA_FIELD(visit, s, VibrationPassed);
    BALKA_FIELD(visit, s, RestraintSpacing);
    BALKA_FIELD(visit, s, Slenderness);
    BALKA_FIELD(visit, s, BucklingFactor);
    BALKA_FIELD(visit, s, CoefA);
    BALKA_FIELD(visit, s, CoefBigA);
    BALKA_FIELD(visit, s, StabilityStress);
    BALKA_FIELD_AS(visit, s, StabilityMoment, NotWritten);
    BALKA_FIELD_AS(visit, s, StabilityAxial, NotWritten);
    BALKA_FIELD(visit, s, BendingDeflection);
    BALKA_FIELD(visit, s, Deflection);
    BALKA_FIELD_AS(visit, s, ShearLineBending, NotWritten);
    BALKA_FIELD_AS(visit, s, ShearDeflection, NotWritten);
    BALKA_FIELD_AS(visit, s, ShearLineX, NotWritten);
    BALKA_FIELD(visit, s, VibBendingDeflection);
    BALKA_FIELD(visit, s, VibDeflection);
}

// Stability of the bottom flange over one intermediate support, compressed there by the support moment
// and held out of plane only at points RestraintSpacing apart: the check of the compressed flange with
// that spacing and moment.
struct TBottomFlangeRecord {
    int Support = 0;                // the support's number from the left, from 1: 2 and 3
    double RestraintSpacing = 0.0;  // l, m
    bool StabilityNeeded = false;   // false when 7b > l
    double Slenderness = 0.0;       // λ, 0 when not needed
    double BucklingFactor = 0.0;    // φ, 0 when not needed
    double Moment = 0.0;            // |M| over the support, kgf·m
    double Axial = 0.0;             // the axial compression there of an inclined beam, kgf
    double StabilityStress = 0.0;  // 10⁴·|M| / (φ·W_пр,п) + 10·N / (φ·A_пр,п), MPa; 0 when not needed
    bool StabilityPassed = true;

    bool operator==(const TBottomFlangeRecord&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const TBottomFlangeRecord& r, Visit&& visit) {
    BALKA_FIELD(visit, r, Support);
    BALKA_FIELD(visit, r, RestraintSpacing);
    BALKA_FIELD(visit, r, StabilityNeeded);
    BALKA_FIELD(visit, r, Slenderness);
    BALKA_FIELD(visit, r, BucklingFactor);
    BALKA_FIELD(visit, r, Moment);
    BALKA_FIELD_AS(visit, r, Axial, NotWritten);
    BALKA_FIELD(visit, r, StabilityStress);
    BALKA_FIELD(visit, r, StabilityPassed);
}

// Stability of the bottom flange over a hogging zone of a span (HoggingZone of the analysis), held out of
// plane at its ends only or at points the given spacing apart when that is shorter: the check of the
// compressed flange with that spacing and the zone's largest |M|. Summary rows "Сжатый нижний пояс, пролет".
struct HoggingZoneRecord {
    HoggingZone Zone;
    double RestraintSpacing = 0.0;  // l, m
    bool StabilityNeeded = false;   // false when 7b > l
    double Slenderness = 0.0;       // λ, 0 when not needed
    double BucklingFactor = 0.0;    // φ, 0 when not needed
    double CoefA = 0.0;             // a of formula 7, 0 when not needed
    double CoefBigA = 0.0;          // A of formula 8, 0 when not needed
    double Moment = 0.0;            // |M|, kgf·m
    // The largest axial compression over the zone of an inclined beam under the design load, kgf.
    double Axial = 0.0;
    double StabilityStress = 0.0;  // 10⁴·|M| / (φ·W_пр,п) + 10·N / (φ·A_пр,п), MPa; 0 when not needed
    bool StabilityPassed = true;

    bool operator==(const HoggingZoneRecord&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const HoggingZoneRecord& r, Visit&& visit) {
    BALKA_FIELD(visit, r, Zone);
    BALKA_FIELD(visit, r, RestraintSpacing);
    BALKA_FIELD(visit, r, StabilityNeeded);
    BALKA_FIELD(visit, r, Slenderness);
    BALKA_FIELD(visit, r, BucklingFactor);
    BALKA_FIELD(visit, r, CoefA);
    BALKA_FIELD(visit, r, CoefBigA);
    BALKA_FIELD(visit, r, Moment);
    BALKA_FIELD_AS(visit, r, Axial, NotWritten);
    BALKA_FIELD(visit, r, StabilityStress);
    BALKA_FIELD(visit, r, StabilityPassed);
}

// Checks of one overhang, left first (OverhangResult of the analysis): its bottom flange, compressed by the
// hogging moment at its support, as the compressed flange of a span with l the restraint spacing of the
// bottom flange when given and shorter than the overhang, else the overhang's length along the axis (which
// takes its tip as held out of plane); and the deflection of its tip, from bending of the whole beam and by
// the shear line of the whole beam (the overhang's own shear and the rigid rotation the shear of the span
// beside gives it), against 2a / n. Summary rows "Сжатый нижний пояс, консоль" and
// "Прогиб консоли".
struct OverhangRecord {
    OverhangSide Side = OverhangSide::Left;
    double RestraintSpacing = 0.0;  // l, m
    bool StabilityNeeded = false;   // false when 7b > l
    double Slenderness = 0.0;       // λ, 0 when not needed
    double BucklingFactor = 0.0;    // φ, 0 when not needed
    double CoefA = 0.0;             // a of formula 7, 0 when not needed
    double CoefBigA = 0.0;          // A of formula 8, 0 when not needed
    double Moment = 0.0;            // |M| at its support, kgf·m
    double Axial = 0.0;             // the largest axial compression over it of an inclined beam, kgf
    double StabilityStress = 0.0;  // 10⁴·|M| / (φ·W_пр,п) + 10·N / (φ·A_пр,п), MPa; 0 when not needed
    bool StabilityPassed = true;
    double BendingDeflection = 0.0;  // f₀ of the tip, mm, downward positive
    double ShearDeflection = 0.0;  // f_s of the overhang's own shear, 10⁴·GA·w / GA_ef, mm, downward positive
    double RotationDeflection =
        0.0;                  // f_φ of the span's shear line continued to the tip, mm, downward positive
    double Deflection = 0.0;  // f = f₀ + f_s + f_φ, mm
    double DeflectionLimit = 0.0;  // 2a / n, mm
    bool DeflectionPassed = true;

    bool operator==(const OverhangRecord&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const OverhangRecord& r, Visit&& visit) {
    BALKA_FIELD(visit, r, Side);
    BALKA_FIELD(visit, r, RestraintSpacing);
    BALKA_FIELD(visit, r, StabilityNeeded);
    BALKA_FIELD(visit, r, Slenderness);
    BALKA_FIELD(visit, r, BucklingFactor);
    BALKA_FIELD(visit, r, CoefA);
    BALKA_FIELD(visit, r, CoefBigA);
    BALKA_FIELD(visit, r, Moment);
    BALKA_FIELD_AS(visit, r, Axial, NotWritten);
    BALKA_FIELD(visit, r, StabilityStress);
    BALKA_FIELD(visit, r, StabilityPassed);
    BALKA_FIELD(visit, r, BendingDeflection);
    BALKA_FIELD(visit, r, ShearDeflection);
    BALKA_FIELD(visit, r, RotationDeflection);
    BALKA_FIELD(visit, r, Deflection);
    BALKA_FIELD(visit, r, DeflectionLimit);
    BALKA_FIELD(visit, r, DeflectionPassed);
}

// Crushing of the bottom flange across the grain at one support: σ = 10·R / (b·l) against R_см.90 with the
// factors of R_с; the bearing length it needs is 10·R / (b·R_см.90). Length, Stress and Passed are nothing
// when the bearing length is not given.
struct BearingRecord {
    int Support = 0;               // from 1, left first
    double Reaction = 0.0;         // design reaction R, kgf (positive pressing on the support)
    double Width = 0.0;            // b, mm
    std::optional<double> Length;  // l, mm
    double Resistance = 0.0;  // R_см.90 · K1 / γ_н(сс), MPa, m_д,1 of the reaction's long-term share
    std::optional<double> Stress;  // σ, MPa
    double RequiredLength = 0.0;   // mm; 0 for a support that the beam lifts off
    std::optional<bool> Passed;

    bool operator==(const BearingRecord&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const BearingRecord& r, Visit&& visit) {
    BALKA_FIELD(visit, r, Support);
    BALKA_FIELD(visit, r, Reaction);
    BALKA_FIELD(visit, r, Width);
    BALKA_FIELD(visit, r, Length);
    BALKA_FIELD(visit, r, Resistance);
    BALKA_FIELD(visit, r, Stress);
    BALKA_FIELD(visit, r, RequiredLength);
    BALKA_FIELD(visit, r, Passed);
}

// Crushing of the top flange across the grain under a point load standing on a post or plate: σ = 10·P /
// (b·w) against R_см.90 with the factors of R_с, as at a support. Every point load has its record, with the
// width of post it needs (10·P / (b·R_см.90)); only a given width is checked.
struct PointBearingRecord {
    int Load = 0;  // the further load's number, from 1
    // design load P, kgf, the permanent and live parts with their factors; on an inclined beam its component
    // normal to the axis, P · cos α
    double Force = 0.0;
    double Width = 0.0;            // b, mm
    std::optional<double> Length;  // w, mm, the post's width along the beam
    double Resistance = 0.0;  // R_см.90 · K1 / γ_н(сс), MPa, m_д,1 of the load's own long-term share
    std::optional<double> Stress;  // σ, MPa
    double RequiredLength = 0.0;   // mm; 0 for a load that does not press on the flange
    std::optional<bool> Passed;

    bool operator==(const PointBearingRecord&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const PointBearingRecord& r, Visit&& visit) {
    BALKA_FIELD(visit, r, Load);
    BALKA_FIELD(visit, r, Force);
    BALKA_FIELD(visit, r, Width);
    BALKA_FIELD(visit, r, Length);
    BALKA_FIELD(visit, r, Resistance);
    BALKA_FIELD(visit, r, Stress);
    BALKA_FIELD(visit, r, RequiredLength);
    BALKA_FIELD(visit, r, Passed);
}

// A force the web carries from one flange to the other: the reaction of a support, or a point load on the
// flange, against the capacity of the web its maker gives (WebCapacities) without stiffeners and, failing
// that, with them. Passed is nothing where the catalogue gives neither capacity.
struct WebForceRecord {
    int Number = 0;                  // the support's or the further load's number, from 1
    double Force = 0.0;              // design value, kgf; a support the beam lifts off carries nothing
    std::optional<double> Capacity;  // without stiffeners, kgf
    std::optional<double> StiffenedCapacity;  // with stiffeners, kgf
    std::optional<bool> Passed;
    bool Stiffeners = false;  // passes only with stiffeners

    // The capacity the verdict rests on: the one without stiffeners where it holds the force (or is the only
    // one given), else the one with them, which a failing force exceeds too; nothing when neither is given.
    std::optional<double> Limit() const {
        const bool stiffened = Stiffeners || !Capacity || (Passed == false && StiffenedCapacity);
        return stiffened ? StiffenedCapacity : Capacity;
    }

    bool operator==(const WebForceRecord&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const WebForceRecord& r, Visit&& visit) {
    BALKA_FIELD(visit, r, Number);
    BALKA_FIELD(visit, r, Force);
    BALKA_FIELD(visit, r, Capacity);
    BALKA_FIELD(visit, r, StiffenedCapacity);
    BALKA_FIELD(visit, r, Passed);
    BALKA_FIELD(visit, r, Stiffeners);
}

// A hole in the web (its opening: the hole, or the one opening of a group of close holes) under the largest
// design forces over it. The web's shear: τ = τ_web(V) · h_ст / (h_ст − d), the web's shear stress under |V|
// on the clear depth the hole leaves. The flanges across it: each T-section above and below (a flange with
// its strip of web, reduced to the flange material as the whole section is) carries ±|M|/z and bends under
// V/2 with the moment V·w/4 at the opening's corners: σ = |M|/(z·A_т) + (|V|·w/4)/W_т against the flange's
// resistance, R_р on the tension side (both T-sections are stressed alike, R_р ≤ R_с). A round hole is
// bridged as a rectangle 0.45·d wide and 0.9·d deep. A hole that leaves less than kLeastWebBesideHole of web
// to a flange fails both.
struct HoleRecord {
    int Hole = 0;                 // the hole's number, from 1
    double Shear = 0.0;           // |V|, kgf
    double Moment = 0.0;          // |M|, kgf·m
    double Depth = 0.0;           // d, the depth of web the opening takes out, mm
    double WebShearStress = 0.0;  // τ_web(V), MPa
    double ShearStress = 0.0;     // τ, MPa
    double ShearLimit = 0.0;      // the web's shear resistance R_ср, MPa
    bool ShearPassed = false;
    double BridgedWidth = 0.0;   // w, mm
    double BridgedDepth = 0.0;   // the depth of the rectangle bridged, mm
    double StripHeight = 0.0;    // the web of a T-section between its flange and the opening, mm
    double TeeArea = 0.0;        // A_т, mm², reduced to the flange material
    double TeeCentroid = 0.0;    // y_т, mm from the flange's outer face
    double TeeInertia = 0.0;     // I_т about its centroid, mm⁴
    double TeeModulus = 0.0;     // W_т, the smaller of its two section moduli, mm³
    double Lever = 0.0;          // z = h − 2·y_т, mm
    double AxialStress = 0.0;    // |M|/(z·A_т), MPa
    double BendingStress = 0.0;  // (|V|·w/4)/W_т, MPa
    double FlangeStress = 0.0;   // σ, MPa
    double FlangeLimit = 0.0;    // R_р (or R_с, were it the smaller), MPa
    bool FlangePassed = false;
    bool TooDeep = false;  // less than kLeastWebBesideHole of web to a flange: nothing else of it is computed

    bool operator==(const HoleRecord&) const = default;
};

template <typename Visit>
void VisitFields(const HoleRecord& r, Visit&& visit) {
    BALKA_FIELD(visit, r, Hole);
    BALKA_FIELD(visit, r, Shear);
    BALKA_FIELD(visit, r, Moment);
    BALKA_FIELD(visit, r, Depth);
    BALKA_FIELD(visit, r, WebShearStress);
    BALKA_FIELD(visit, r, ShearStress);
    BALKA_FIELD(visit, r, ShearLimit);
    BALKA_FIELD(visit, r, ShearPassed);
    BALKA_FIELD(visit, r, BridgedWidth);
    BALKA_FIELD(visit, r, BridgedDepth);
    BALKA_FIELD(visit, r, StripHeight);
    BALKA_FIELD(visit, r, TeeArea);
    BALKA_FIELD(visit, r, TeeCentroid);
    BALKA_FIELD(visit, r, TeeInertia);
    BALKA_FIELD(visit, r, TeeModulus);
    BALKA_FIELD(visit, r, Lever);
    BALKA_FIELD(visit, r, AxialStress);
    BALKA_FIELD(visit, r, BendingStress);
    BALKA_FIELD(visit, r, FlangeStress);
    BALKA_FIELD(visit, r, FlangeLimit);
    BALKA_FIELD(visit, r, FlangePassed);
    BALKA_FIELD(visit, r, TooDeep);
}

// Stresses in the web at the flange-to-web junction of one section of the beam: a face of a support, on the
// side of one span.
struct PrincipalStressRecord {
    int Support = 0;             // from 1, the left first
    bool LeftOfSupport = false;  // the face on the support's left (the end of the span there), else its right
    double Moment = 0.0;         // |M|, kgf·m
    double Shear = 0.0;          // |Q|, kgf
    double NormalStress = 0.0;   // σ_ст, MPa
    double ShearStress = 0.0;    // τ_ст, MPa
    double PrincipalStress = 0.0;  // principal tensile stress, MPa
    double PrincipalAngle = 0.0;   // α, degrees

    bool operator==(const PrincipalStressRecord&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const PrincipalStressRecord& r, Visit&& visit) {
    BALKA_FIELD_AS(visit, r, Support, NotWritten);
    BALKA_FIELD_AS(visit, r, LeftOfSupport, NotWritten);
    BALKA_FIELD(visit, r, Moment);
    BALKA_FIELD(visit, r, Shear);
    BALKA_FIELD(visit, r, NormalStress);
    BALKA_FIELD(visit, r, ShearStress);
    BALKA_FIELD(visit, r, PrincipalStress);
    BALKA_FIELD(visit, r, PrincipalAngle);
}

// One catalogue section with its design values, reduced properties, check results and verdicts.
// Dimensions mm, strengths and moduli MPa, areas mm², first moments and section moduli mm³, second
// moments mm⁴.
struct TCalculateSection {
    std::string SetName;  // catalogue set of the mark (selection only)
    std::string MarkName;
    std::string FlangeMaterial;  // "Древесина" or "LVL"
    std::string WebMaterial;     // "OSB-3" in the check report
    std::string FlangeGrade;     // сорт of the flange timber (check report only)
    double Height = 0.0;         // h
    double Width = 0.0;          // b
    double FlangeHeight = 0.0;   // h_п
    double WebThickness = 0.0;   // t_ст
    double GrooveDepth = 0.0;    // a, depth of the web in each flange; also the length of one glue line

    // Normative material values.
    double RcNorm = 0.0;     // R_с,н, flange compression
    double RpNorm = 0.0;     // R_р,н, flange tension
    double RiNorm = 0.0;     // R_и,н, OSB-3 bending
    double RsrNorm = 0.0;    // R_ср,н, OSB-3 shear
    double RglueNorm = 0.0;  // R_кл,ср,н, glue joint shear
    double Ep1Norm = 0.0;    // E_п,1,н, flange, limit-state group 1
    double Ep2Norm = 0.0;    // E_п,2,н, flange, limit-state group 2
    double EwNorm = 0.0;     // E_ст,н, OSB-3

    // Design values.
    double Rc = 0.0;
    double Rp = 0.0;
    double Ri = 0.0;
    double Rsr = 0.0;
    double Rglue = 0.0;
    double Ep1 = 0.0;
    double Ep2 = 0.0;
    double Ew1 = 0.0;
    double Ew2 = 0.0;

    // Reduced geometry.
    double FlangeArea = 0.0;          // A_п, one flange without its groove
    double WebArea = 0.0;             // A_ст, the parts in the grooves included
    double ReducedArea = 0.0;         // A_пр,п
    double WebHeight = 0.0;           // h_ст, clear between the flanges
    double FlangeCentroid = 0.0;      // y_п, from the outer face
    double FlangeInertia = 0.0;       // I_п, one flange about the section's axis
    double WebInertia = 0.0;          // I_ст
    double InertiaToFlange = 0.0;     // I_пр,п, group-2 moduli
    double InertiaToWeb = 0.0;        // I_пр,ст, group-1 moduli
    double HalfStaticMoment = 0.0;    // S_пр,ст
    double FlangeStaticMoment = 0.0;  // S_п,пр,ст, flange with the glued web edge
    double SectionModulus = 0.0;      // W_пр,п

    // Verdicts.
    bool AllPassed = false;
    bool TensionPassed = false;
    bool WebShearPassed = false;
    bool WebBendingPassed = false;
    bool GluePassed = false;
    bool VibrationPassed = false;
    bool StabilityPassed = false;
    bool DeflectionPassed = false;
    bool StrengthPassed = false;      // tension, web shear, glue, web bending and the holes together
    bool WebStabilityNeeded = false;  // the web would need ribs and a check the program does not make

    // Acting values, MPa.
    double TensionStress = 0.0;  // 10⁴·|M| / W_пр,п, with 10·N / A_пр,п of the axial tension where it adds
    // The |M| (kgf·m) and axial tension N (kgf) of the tension flange's check: the largest |M| of a
    // horizontal beam; on an inclined one where they load the flange most together.
    double TensionMoment = 0.0;
    double TensionAxial = 0.0;
    double WebShearStress = 0.0;
    double GlueShearStress = 0.0;
    double WebBendingStress = 0.0;
    double WebSlenderness = 0.0;  // h_ст / t_ст

    std::vector<TCalculateSectionSpan> Spans;  // one per span, in span order
    // At every face of a support on the side of a span, from the left: the start of span A, its end, the
    // start of span B, …
    std::vector<PrincipalStressRecord> PrincipalSections;
    // The bottom flange over each intermediate support, when its restraint spacing is given.
    std::vector<TBottomFlangeRecord> BottomFlange;
    // The bottom flange over the hogging zones of the spans that are always checked: those of a span beside
    // an overhang's support, and those that touch no intermediate support.
    std::vector<HoggingZoneRecord> SpanBottomFlange;
    double ShearGamma = 0.0;        // γ of table Е.3 of SP 64
    double ShearCoefficient = 0.0;  // c of formula 55 of SP 64
    // GA_ef = 9.6·0.7·E_п,2·I_пр,п / (c·h²), N: the shear stiffness under which a beam's shear deflection is
    // formula 55's shear term for a simply supported span under a uniform load.
    double ShearStiffness = 0.0;

    // One record per overhang, left first; none without overhangs.
    std::vector<OverhangRecord> Overhangs;

    // One record per support from the left.
    std::vector<BearingRecord> Bearing;
    // One record per point load, in the order of the further loads.
    std::vector<PointBearingRecord> PointBearing;
    // The capacities of the web the catalogue gives, and the forces the web carries against them: one record
    // per support when a capacity at a support is given, one per point load standing between the supports
    // when the capacity under a load is given.
    WebCapacities Web;
    std::vector<WebForceRecord> WebAtSupports;
    std::vector<WebForceRecord> WebUnderLoads;
    // The factor of the glue joint's resistance, m_в·m_т·m_д,1 in the strict reading, else 1.
    double GlueFactor = 1.0;
    // The lever of the web's bending stress, mm: h_ст/2, or h_ст/2 + a (the bottom of the groove) in the
    // strict reading.
    double WebBendingLever = 0.0;

    // One record per hole in the web, in the order of the holes; none without holes.
    std::vector<HoleRecord> Holes;

    // Why the catalogue row cannot be checked (TMarka::Fault); every check fails then.
    std::string Fault;

    bool operator==(const TCalculateSection&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const TCalculateSection& s, Visit&& visit) {
    BALKA_FIELD(visit, s, SetName);
    BALKA_FIELD(visit, s, MarkName);
    BALKA_FIELD(visit, s, FlangeMaterial);
    BALKA_FIELD(visit, s, WebMaterial);
    BALKA_FIELD(visit, s, FlangeGrade);
    BALKA_FIELD(visit, s, Height);
    BALKA_FIELD(visit, s, Width);
    BALKA_FIELD(visit, s, FlangeHeight);
    BALKA_FIELD(visit, s, WebThickness);
    BALKA_FIELD(visit, s, GrooveDepth);
    BALKA_FIELD(visit, s, RcNorm);
    BALKA_FIELD(visit, s, RpNorm);
    BALKA_FIELD(visit, s, RiNorm);
    BALKA_FIELD(visit, s, RsrNorm);
    BALKA_FIELD(visit, s, RglueNorm);
    BALKA_FIELD(visit, s, Ep1Norm);
    BALKA_FIELD(visit, s, Ep2Norm);
    BALKA_FIELD(visit, s, EwNorm);
    BALKA_FIELD(visit, s, Rc);
    BALKA_FIELD(visit, s, Rp);
    BALKA_FIELD(visit, s, Ri);
    BALKA_FIELD(visit, s, Rsr);
    BALKA_FIELD(visit, s, Rglue);
    BALKA_FIELD(visit, s, Ep1);
    BALKA_FIELD(visit, s, Ep2);
    BALKA_FIELD(visit, s, Ew1);
    BALKA_FIELD(visit, s, Ew2);
    BALKA_FIELD(visit, s, FlangeArea);
    BALKA_FIELD(visit, s, WebArea);
    BALKA_FIELD(visit, s, ReducedArea);
    BALKA_FIELD(visit, s, WebHeight);
    BALKA_FIELD(visit, s, FlangeCentroid);
    BALKA_FIELD(visit, s, FlangeInertia);
    BALKA_FIELD(visit, s, WebInertia);
    BALKA_FIELD(visit, s, InertiaToFlange);
    BALKA_FIELD(visit, s, InertiaToWeb);
    BALKA_FIELD(visit, s, HalfStaticMoment);
    BALKA_FIELD(visit, s, FlangeStaticMoment);
    BALKA_FIELD(visit, s, SectionModulus);
    BALKA_FIELD(visit, s, AllPassed);
    BALKA_FIELD(visit, s, TensionPassed);
    BALKA_FIELD(visit, s, WebShearPassed);
    BALKA_FIELD(visit, s, WebBendingPassed);
    BALKA_FIELD(visit, s, GluePassed);
    BALKA_FIELD(visit, s, VibrationPassed);
    BALKA_FIELD(visit, s, StabilityPassed);
    BALKA_FIELD(visit, s, DeflectionPassed);
    BALKA_FIELD(visit, s, StrengthPassed);
    BALKA_FIELD(visit, s, WebStabilityNeeded);
    BALKA_FIELD(visit, s, TensionStress);
    BALKA_FIELD_AS(visit, s, TensionMoment, NotWritten);
    BALKA_FIELD_AS(visit, s, TensionAxial, NotWritten);
    BALKA_FIELD(visit, s, WebShearStress);
    BALKA_FIELD(visit, s, GlueShearStress);
    BALKA_FIELD(visit, s, WebBendingStress);
    BALKA_FIELD(visit, s, WebSlenderness);
    BALKA_FIELD(visit, s, Spans);
    BALKA_FIELD(visit, s, PrincipalSections);
    BALKA_FIELD_AS(visit, s, BottomFlange, WrittenWhenNotEmpty);
    BALKA_FIELD_AS(visit, s, SpanBottomFlange, NotWritten);
    BALKA_FIELD(visit, s, ShearGamma);
    BALKA_FIELD(visit, s, ShearCoefficient);
    BALKA_FIELD_AS(visit, s, ShearStiffness, NotWritten);
    BALKA_FIELD_AS(visit, s, Overhangs, WrittenWhenNotEmpty);
    BALKA_FIELD(visit, s, Bearing);
    BALKA_FIELD_AS(visit, s, PointBearing, NotWritten);
    BALKA_FIELD_AS(visit, s, Web, NotWritten);
    BALKA_FIELD_AS(visit, s, WebAtSupports, NotWritten);
    BALKA_FIELD_AS(visit, s, WebUnderLoads, NotWritten);
    BALKA_FIELD_AS(visit, s, GlueFactor, NotWritten);
    BALKA_FIELD_AS(visit, s, WebBendingLever, NotWritten);
    BALKA_FIELD_AS(visit, s, Holes, NotWritten);
    BALKA_FIELD_AS(visit, s, Fault, NotWritten);
}

}  // namespace balka
