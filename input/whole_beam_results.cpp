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
    std::size_t next = 0;
    for (const BeamPart& part : BeamParts(input)) {
        const std::optional<OverhangSide> side = part.Overhang();
        if (!side) {
            continue;
        }
        OverhangResult& overhang = input.Overhangs.at(next++);
        const bool left = *side == OverhangSide::Left;
        const int support = left ? part.End : part.Start;
        const TBeamPoint atSupport = calculation.EvaluateAt(design, support);
        overhang.SupportMoment = left ? atSupport.MomentLeft : atSupport.MomentRight;
        overhang.SupportShear = left ? atSupport.ShearLeft : atSupport.ShearRight;
        const TStretchExtremes extremes = calculation.ExtremesOver(design, part.Start, part.End);
        overhang.MaxMoment = extremes.Moment.AbsMax;
        overhang.MaxShear = extremes.Shear.AbsMax;
        overhang.UnitDeflection = calculation.EvaluateAt(longTerm, left ? part.Start : part.End).Deflection;
        // The shear deformation of the overhang alone: GA·w of its tip is ∫Q dx from the support to the tip,
        // and with no moment at the free tip that is minus the moment at the support.
        const TBeamPoint longTermAtSupport = calculation.EvaluateAt(longTerm, support);
        overhang.UnitShearDeflection = -(left ? longTermAtSupport.MomentLeft : longTermAtSupport.MomentRight);
    }
}

void TakeHoleForces(const TCalculateBeam& calculation, DesignInput& input) {
    input.DesignForces.clear();
    input.HoleForces.clear();
    const TCalculation& design = calculation.GetCalculation(DesignCombination);
    const std::vector<int>& keys = calculation.GetKeyPoints();
    input.DesignForces.reserve(keys.size());
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const TBeamPoint from = calculation.EvaluateAt(design, keys[i]);
        const TBeamPoint to = calculation.EvaluateAt(design, keys[i + 1]);
        input.DesignForces.push_back({keys[i], keys[i + 1], from.ShearRight, to.ShearLeft, from.MomentRight});
    }
    input.HoleForces.reserve(input.Holes.size());
    for (const Hole& hole : input.Holes) {
        input.HoleForces.push_back(
            LargestForcesOver(input.DesignForces, hole.Opening.Start, hole.Opening.End));
    }
}

}  // namespace balka
