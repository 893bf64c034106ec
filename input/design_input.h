#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

#include "common/record_fields.h"
#include "input/axial_force.h"
#include "input/design_forces.h"
#include "input/diagram_point.h"
#include "input/extra_load.h"
#include "input/hogging_zone.h"
#include "input/hole.h"
#include "input/long_term_moments.h"
#include "input/overhang_result.h"
#include "input/span_result.h"
#include "input/support_result.h"

namespace balka {

// The validated inputs of the main window and every value derived from them. Lengths entered by the
// user are metres, area loads kgf/m², line loads kgf/m. A validation pass overwrites only the fields it
// reads; every other field keeps the value of the last pass that wrote it.
struct DesignInput {
    double SpanA = 0.0;  // as entered, m (horizontal projection of an inclined beam)
    double SpanB = 0.0;
    double SpanC = 0.0;
    double Angle = 0.0;           // inclination, degrees
    bool Inclined = false;        // the beam is inclined (CBNaklon); Angle and CosAngle hold only then
    double Step = 0.0;            // spacing of the beams, m
    double ConstLoadValue = 0.0;  // normative permanent area load q(п), kgf/m²
    double ConstLoadYf = 0.0;     // load factor of the permanent load
    double TempLoadValue = 0.0;   // normative live area load q(в), kgf/m²
    double TempLoadYf = 0.0;      // load factor of the live load
    double TempLoadKd = 0.0;      // long-term share of the live load, 0 to 1
    double FixingLength = 0.0;    // distance between restraints of the compressed flange, m
    // Distance between the restraints of the bottom flange over each intermediate support, m, when given
    // (two or three spans).
    std::optional<double> BottomFixingLength;
    bool PermanentOnSlope = false;  // an inclined beam's permanent load per m² of slope (cos α, not cos² α)
    double CalcSpanA = 0.0;         // span along the beam axis, m
    double CalcSpanB = 0.0;
    double CalcSpanC = 0.0;
    std::int32_t TotalLengthMm = 0;  // beam length along the axis, mm
    double CosAngle = 0.0;
    double CosAngle2 = 0.0;
    double ConstLoadNorm = 0.0;      // permanent load per metre of beam, kgf/m
    double TempLoadNorm = 0.0;       // live load per metre of beam, kgf/m
    double ConstLoadDesign = 0.0;    // design permanent load per metre, kgf/m
    double TempLoadDesign = 0.0;     // design live load per metre, kgf/m
    double TotalLoadValue = 0.0;     // total normative area load, kgf/m²
    double TotalLoadNorm = 0.0;      // total normative load per metre, kgf/m
    double TotalLoadDesign = 0.0;    // total design load per metre, kgf/m
    double MaxMoment = 0.0;          // largest absolute moment over all spans, kgf·m
    double MaxShear = 0.0;           // largest absolute shear over all spans, kgf
    double SupportZoneMoment = 0.0;  // 300 mm from the support of a single span, kgf·m
    double SupportZoneShear = 0.0;   // at the same point, kgf
    double Mv = 0.0;                 // service conditions
    double Mt = 0.0;                 // temperature
    double Md1 = 0.0;                // load duration, limit-state group 1
    double Md2 = 0.0;                // load duration, limit-state group 2
    // The long-term share of the design load that m_д is taken from: of the moment at the section of the
    // largest |M| (the flanges, the web's bending), and of the shear at the support face of the largest |Q|
    // (the web's shear, the glue joint); without further loads both are the area loads' share.
    double LongTermShareMoment = 0.0;
    double LongTermShareShear = 0.0;
    double Md1Shear = 0.0;         // m_д of the shear checks, limit-state group 1
    double Md2Shear = 0.0;         // the same, group 2
    double Ma = 0.0;               // fire-retardant treatment
    double Mo = 0.0;               // weakened tension sections
    double Mosb = 0.0;             // joints of the OSB-3 web
    double GammaCC = 0.0;          // service-life reliability factor
    double DeflectionRatio = 0.0;  // n of the limit deflection L/n
    double VibExcitingLoad = 0.0;  // kgf/m²
    double VibLongLoad = 0.0;      // kgf/m²
    double VibFrequency = 0.0;     // n of the vibration limit formula
    double VibLoadNorm = 0.0;      // line load of the vibration analysis, kgf/m
    bool VibBByFormula = false;    // parameter b is computed per span (else fixed)
    bool VibrationCheck = false;
    bool PrincipalCheck = false;  // false only for a single span shorter than 1000 mm
    std::vector<TSpan> Spans;     // A, B, C
    // The design forces between the key points of the beam: of an inclined beam, for its axial force
    // N = Q · tan α and the flanges' stresses under it; of a beam with holes, for the largest forces over
    // each hole and the chart of where holes may go. Empty for a horizontal beam without holes.
    std::vector<ForceSegment> ForceSegments;
    std::int32_t SpanCount = 0;
    // The diagrams of moment, shear and deflection along the beam, part by part from its left end.
    std::vector<TDiagramPoint> Diagram;

    // Overhangs beyond the first and the last support: as entered, m in plan (0 when none), and along the
    // axis, mm. With a left overhang the beam starts at its tip: every position of the analysis is measured
    // from there, and TotalLengthMm holds the overhangs as well as the spans.
    double OverhangLeft = 0.0;
    double OverhangRight = 0.0;
    std::int32_t OverhangLeftMm = 0;
    std::int32_t OverhangRightMm = 0;
    std::vector<OverhangResult> Overhangs;  // one per overhang, left first
    std::vector<ExtraLoad> ExtraLoads;      // the further loads, "Нагрузка 1" first

    // The bearing length at each support from the left, m; empty when not given.
    std::vector<double> Bearing;
    bool Strict = false;  // the stricter reading of the codes ("Строгий расчет")
    std::vector<SupportReactionResult> Reactions;  // one per support from the left
    // The least design reaction of each support from the left (least_design_values.h). Found once for the
    // design: an arrangement's analysis keeps them.
    std::vector<LeastReactionResult> LeastReactions;
    // The hogging zones of the spans under the least design moment of the same analyses, left to right.
    std::vector<HoggingZone> SpanHoggingZones;
    // For each intermediate support, the length of the hogging zone beside it, m: from the support to the
    // nearest zero of the least design moment, the longer side (the span's length where it keeps its sign).
    std::vector<double> HoggingZones;
    // With further loads, the moments Md1 and Md2 are taken from, and the shears Md1Shear and Md2Shear are
    // taken from (X the support face, the side of the shear kept); nothing without them (the area loads'
    // share).
    std::optional<LongTermMoments> LongTermShare;
    std::optional<LongTermMoments> LongTermShearShare;
    // The long-term share of each support's design reaction, from the left: m_д of its bearing and of the web
    // over it.
    std::vector<double> ReactionLongTermShares;

    std::vector<Hole> Holes;  // the holes in the web, "Отверстие 1" first
    // The largest design forces over each hole's opening: of this analysis, or with the arrangements of the
    // live load analysed, over all of them (AnalyseArrangements makes it so).
    std::vector<ForceMagnitudes> HoleForces;
};

// The field list of the record (common/record_fields.h). The JSON of balka-cli has left out the options added
// later and the diagram's points (a "diagrams" object of their own).
template <typename Visit>
void VisitFields(const DesignInput& d, Visit&& visit) {
    BALKA_FIELD(visit, d, SpanA);
    BALKA_FIELD(visit, d, SpanB);
    BALKA_FIELD(visit, d, SpanC);
    BALKA_FIELD(visit, d, Angle);
    BALKA_FIELD_AS(visit, d, Inclined, NotWritten);
    BALKA_FIELD(visit, d, Step);
    BALKA_FIELD(visit, d, ConstLoadValue);
    BALKA_FIELD(visit, d, ConstLoadYf);
    BALKA_FIELD(visit, d, TempLoadValue);
    BALKA_FIELD(visit, d, TempLoadYf);
    BALKA_FIELD(visit, d, TempLoadKd);
    BALKA_FIELD(visit, d, FixingLength);
    BALKA_FIELD_AS(visit, d, BottomFixingLength, NotWritten);
    BALKA_FIELD_AS(visit, d, PermanentOnSlope, NotWritten);
    BALKA_FIELD(visit, d, CalcSpanA);
    BALKA_FIELD(visit, d, CalcSpanB);
    BALKA_FIELD(visit, d, CalcSpanC);
    BALKA_FIELD(visit, d, TotalLengthMm);
    BALKA_FIELD(visit, d, CosAngle);
    BALKA_FIELD(visit, d, CosAngle2);
    BALKA_FIELD(visit, d, ConstLoadNorm);
    BALKA_FIELD(visit, d, TempLoadNorm);
    BALKA_FIELD(visit, d, ConstLoadDesign);
    BALKA_FIELD(visit, d, TempLoadDesign);
    BALKA_FIELD(visit, d, TotalLoadValue);
    BALKA_FIELD(visit, d, TotalLoadNorm);
    BALKA_FIELD(visit, d, TotalLoadDesign);
    BALKA_FIELD(visit, d, MaxMoment);
    BALKA_FIELD(visit, d, MaxShear);
    BALKA_FIELD(visit, d, SupportZoneMoment);
    BALKA_FIELD(visit, d, SupportZoneShear);
    BALKA_FIELD(visit, d, Mv);
    BALKA_FIELD(visit, d, Mt);
    BALKA_FIELD(visit, d, Md1);
    BALKA_FIELD(visit, d, Md2);
    BALKA_FIELD(visit, d, LongTermShareMoment);
    BALKA_FIELD(visit, d, LongTermShareShear);
    BALKA_FIELD(visit, d, Md1Shear);
    BALKA_FIELD(visit, d, Md2Shear);
    BALKA_FIELD(visit, d, Ma);
    BALKA_FIELD(visit, d, Mo);
    BALKA_FIELD(visit, d, Mosb);
    BALKA_FIELD(visit, d, GammaCC);
    BALKA_FIELD(visit, d, DeflectionRatio);
    BALKA_FIELD(visit, d, VibExcitingLoad);
    BALKA_FIELD(visit, d, VibLongLoad);
    BALKA_FIELD(visit, d, VibFrequency);
    BALKA_FIELD(visit, d, VibLoadNorm);
    BALKA_FIELD(visit, d, VibBByFormula);
    BALKA_FIELD(visit, d, VibrationCheck);
    BALKA_FIELD(visit, d, PrincipalCheck);
    BALKA_FIELD(visit, d, Spans);
    BALKA_FIELD_AS(visit, d, ForceSegments, NotWritten);
    BALKA_FIELD(visit, d, SpanCount);
    BALKA_FIELD_AS(visit, d, Diagram, NotWritten);
    // The overhangs (as entered) and the further loads are written only when the beam has any of them, so
    // that a design without them gives the JSON it always gave; the overhangs' lengths along the axis and
    // their results go by the section's overhang records and the summary.
    BALKA_FIELD_AS(visit, d, OverhangLeft, WrittenWhenExtended);
    BALKA_FIELD_AS(visit, d, OverhangRight, WrittenWhenExtended);
    BALKA_FIELD_AS(visit, d, OverhangLeftMm, NotWritten);
    BALKA_FIELD_AS(visit, d, OverhangRightMm, NotWritten);
    BALKA_FIELD_AS(visit, d, Overhangs, NotWritten);
    BALKA_FIELD_AS(visit, d, ExtraLoads, WrittenWhenExtended);
    BALKA_FIELD_AS(visit, d, Bearing, NotWritten);
    BALKA_FIELD_AS(visit, d, Strict, NotWritten);
    BALKA_FIELD_AS(visit, d, Reactions, NotWritten);
    BALKA_FIELD_AS(visit, d, LeastReactions, NotWritten);
    BALKA_FIELD_AS(visit, d, SpanHoggingZones, NotWritten);
    BALKA_FIELD_AS(visit, d, HoggingZones, NotWritten);
    BALKA_FIELD_AS(visit, d, LongTermShare, NotWritten);
    BALKA_FIELD_AS(visit, d, LongTermShearShare, NotWritten);
    BALKA_FIELD_AS(visit, d, ReactionLongTermShares, NotWritten);
    BALKA_FIELD_AS(visit, d, Holes, NotWritten);
    BALKA_FIELD_AS(visit, d, HoleForces, NotWritten);
}

// tan α of an inclined beam, 0 of a horizontal one: the axial force is N = Q · tan α.
inline double AxialForceFactor(const DesignInput& d) {
    return d.Inclined ? std::tan(d.Angle * std::numbers::pi / 180.0) : 0.0;
}

// Whether the supports' bearing rows are checked and shown: with a bearing length given, or in the strict
// reading. Otherwise a support's record only tells the length it needs.
inline bool HasBearingRows(const DesignInput& d) {
    return !d.Bearing.empty() || d.Strict;
}

// Whether the beam has an overhang or a further load: only then does its JSON carry their fields.
inline bool WritesExtendedFields(const DesignInput& d) {
    return d.OverhangLeft > 0 || d.OverhangRight > 0 || !d.ExtraLoads.empty();
}

}  // namespace balka
