/*
 * Copies the results of a beam calculation into the input record: the largest forces of each span
 * and of the whole beam, each overhang's support forces and tip deflection parts, and the largest
 * forces over each hole. The first two functions walk BeamParts(input) in beam order and index
 * Spans by part.Span. Overhang records are filled in the order overhang parts appear.
 * TakeHoleForces reads ForceSegments, which must already be filled.
 */
#include "input/whole_beam_results.h"

#include <vector>

#include "input/beam_parts.h"

namespace balka {

void TakeWholeBeamExtremes(const TCalculateBeam& calculation, DesignInput& input) {
    const TCalculation& design = calculation.GetCalculation(DesignCombination);
    for (const BeamPart& part : BeamParts(input)) {
        if (part.Kind != BeamPartKind::Span) {
            continue;
        }
        const TStretchExtremes extremes = calculation.ExtremesOver(design, part.Start, part.End);
        TSpan& span = input.Spans.at(part.Span);
        span.MaxMoment = extremes.Moment.AbsMax;
        span.MaxShear = extremes.Shear.AbsMax;
    }
    const TStretchExtremes whole = calculation.ExtremesOver(design, 0, input.TotalLengthMm);
    input.MaxMoment = whole.Moment.AbsMax;
    input.MaxShear = whole.Shear.AbsMax;
}

void TakeOverhangResults(const TCalculateBeam& calculation, DesignInput& input) {
    const TCalculation& design = calculation.GetCalculation(DesignCombination);
    const TCalculation& longTerm = calculation.GetCalculation(LongTermCombination);
    // next counts the overhang parts met so far, so the first one met fills Overhangs[0]; at()
    // throws if there are fewer records than overhangs.
    std::size_t next = 0;
    for (const BeamPart& part : BeamParts(input)) {
        const std::optional<OverhangSide> side = part.Overhang();
        if (!side) {
            continue;
        }
        OverhangResult& overhang = input.Overhangs.at(next++);
        const bool left = *side == OverhangSide::Left;
        // A left overhang ends at its support and a right one starts there; e.g. a left overhang
        // over 0..1200 has its support at 1200.
        const int support = left ? part.End : part.Start;
        const TBeamPoint atSupport = calculation.EvaluateAt(design, support);
        overhang.SupportMoment = left ? atSupport.MomentLeft : atSupport.MomentRight;
        overhang.SupportShear = left ? atSupport.ShearLeft : atSupport.ShearRight;
        const TStretchExtremes extremes = calculation.ExtremesOver(design, part.Start, part.End);
        overhang.MaxMoment = extremes.Moment.AbsMax;
        overhang.MaxShear = extremes.Shear.AbsMax;
        overhang.UnitDeflection = calculation.EvaluateAt(longTerm, left ? part.Start : part.End).Deflection;
        // The shear line of the whole beam at the tip: the overhang's own ∫Q dx from the support to the tip,
        // with no moment at the free tip minus the moment at the support, and the straight line of the span
        // beside (zero at both its supports) continued to the tip.
        const TBeamPoint atSupportLongTerm = calculation.EvaluateAt(longTerm, support);
        const double supportMoment = left ? atSupportLongTerm.MomentLeft : atSupportLongTerm.MomentRight;
        // With no moment at the free tip, the overhang's own ∫Q dx from support to tip is 0 minus
        // the support moment.
        overhang.UnitShearDeflection = -supportMoment;
        const TSpan& span = input.Spans.at(part.Span);
        const int farSupport = left ? support + span.Length : support - span.Length;
        const double farMoment = calculation.EvaluateAt(longTerm, farSupport).MomentLeft;
        // The span's straight shear line changes by farMoment − supportMoment over span.Length,
        // and this continues for the overhang's length; e.g. Length 1200 beside a 6000 span gives
        // 0.2 × that difference.
        overhang.UnitRotationShearDeflection =
            static_cast<double>(overhang.Length) / span.Length * (farMoment - supportMoment);
    }
}

void TakeHoleForces(DesignInput& input) {
    input.HoleForces.clear();
    input.HoleForces.reserve(input.Holes.size());
    for (const Hole& hole : input.Holes) {
        input.HoleForces.push_back(
            LargestForcesOver(input.ForceSegments, hole.Opening.Start, hole.Opening.End));
    }
}

}  // namespace balka
