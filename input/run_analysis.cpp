#include "input/run_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/beam.h"
#include "analysis/beam_calculation.h"
#include "analysis/load.h"
#include "analysis/loading.h"
#include "input/beam_parts.h"
#include "input/coefficients.h"
#include "input/extra_load_case.h"
#include "input/least_design_values.h"
#include "input/load_duration.h"
#include "input/main_loading.h"
#include "input/support_results.h"
#include "input/whole_beam_results.h"

namespace balka {

namespace {

// Grid of evaluated points between the characteristic ones, mm.
constexpr int kGridStep = 10000;
// Grid of a span's shear line, mm: fine enough that the largest deflection with shear between its points is
// missed by a few millionths at most; on a span longer than this many steps, that many points.
constexpr int kShearLineStep = 10;
constexpr int kShearLinePoints = 2000;
// Section of a single span where the principal stresses are looked at, mm from the left support.
constexpr int kSupportZoneX = 300;
// A single span shorter than this has no support zone of its own, mm.
constexpr int kShortestSpanWithSupportZone = 1000;

// One cursor over a point list that walks span by span: each span starts at the point where the previous
// one stopped, which is normally the point at their common support.
class SpanWalk {
public:
    explicit SpanWalk(const std::vector<TBeamPoint>& points) : points_(points) {}

    // Calls visit for every point from the cursor up to the span end s1; stops at the first point beyond
    // it and leaves the cursor on the point before that one.
    template <typename Visit>
    void Walk(int s1, Visit visit) {
        while (cursor_ < points_.size()) {
            const TBeamPoint& point = points_[cursor_];
            if (point.X > s1) {
                if (cursor_ > 0) {
                    --cursor_;
                }
                return;
            }
            visit(point);
            ++cursor_;
        }
    }

private:
    const std::vector<TBeamPoint>& points_;
    std::size_t cursor_ = 0;
};

void AddUniformLoad(TLoading& loading, double value, double loadFactor, double longTermShare, int start,
                    int end) {
    loading.AddLoad(std::make_unique<TLinearLoad>(value, loadFactor, longTermShare, start, end));
}

// The main load case with each load's design value as its value and its long-term share kept: its long-term
// combination is the permanent and long-term live part of the design load.
TLoading DesignValuesLoading(const TLoading& loading) {
    TLoading designed;
    for (int i = 0; i < loading.GetLoadCount(); ++i) {
        const TLoad& load = loading.GetLoad(i);
        const double value = load.GetValue() * load.GetLoadFactor();
        if (load.GetKind() == PointLoadKind) {
            designed.AddLoad(
                std::make_unique<TPointLoad>(value, 1.0, load.GetLongTermShare(), load.GetStart()));
        } else {
            AddUniformLoad(designed, value, 1.0, load.GetLongTermShare(), load.GetStart(), load.GetEnd());
        }
    }
    return designed;
}

// Normative loads of the vibration check. The permanent load of an inclined beam is reduced by the
// cosine alone, which keeps more of it than the main case does. The loads lie on the spans only: the check
// is of the floor between the supports, whose deflection a load on an overhang would lessen, and its limit
// knows the area loads alone, not the further loads.
TLoading BuildVibrationLoading(bool inclined, const DesignInput& input) {
    const double permanent = inclined ? input.ConstLoadNorm * input.CosAngle : input.ConstLoadNorm;
    const double vibration = inclined ? input.VibLoadNorm * input.CosAngle2 : input.VibLoadNorm;
    const int start = input.OverhangLeftMm;
    const int end = input.TotalLengthMm - input.OverhangRightMm;
    TLoading loading;
    AddUniformLoad(loading, permanent, 1.0, 1.0, start, end);
    AddUniformLoad(loading, vibration, 1.0, 1.0, start, end);
    return loading;
}

void Calculate(TCalculateBeam& calculation, const char* what) {
    calculation.SetGridStep(kGridStep);
    if (!calculation.Calculate()) {
        throw std::logic_error(std::string("the beam calculation rejected the scheme of the ") + what +
                               " analysis although the input passed the validation");
    }
}

// The forces the long-term shares of a beam with further loads are taken from: the moments at the section of
// the largest design moment of the main analysis, the shears at the support face of its largest design shear
// and every support's reaction. The design forces of the permanent and long-term live parts come from a
// second analysis under the design values, the normative ones from the main analysis itself.
void TakeLongTermShares(const TBeam& beam, const TLoading& loading, const TCalculateBeam& main,
                        DesignInput& input) {
    const TCalculation& design = main.GetCalculation(DesignCombination);
    const TCalculation& normative = main.GetCalculation(NormativeCombination);
    const TCalculation& longTerm = main.GetCalculation(LongTermCombination);
    const TLoading designValues = DesignValuesLoading(loading);
    TCalculateBeam designed(beam, designValues);
    Calculate(designed, "long-term share");
    const TCalculation& designedLongTerm = designed.GetCalculation(LongTermCombination);

    LongTermMoments moments;
    moments.X = main.ExtremesOver(design, 0, input.TotalLengthMm).Moment.AbsMaxX;
    moments.Design = main.EvaluateAt(design, moments.X).MomentRight;
    moments.DesignLongTerm = designed.EvaluateAt(designedLongTerm, moments.X).MomentRight;
    moments.Normative = main.EvaluateAt(normative, moments.X).MomentRight;
    moments.NormativeLongTerm = main.EvaluateAt(longTerm, moments.X).MomentRight;
    input.LongTermShare = moments;

    // The support face of the largest |Q|: just left or just right of a support, within the beam.
    LongTermMoments shears;
    double largest = -1.0;
    for (const std::int32_t x : SupportPositions(input)) {
        const TBeamPoint point = main.EvaluateAt(design, x);
        if (x > 0 && std::fabs(point.ShearLeft) > largest) {
            largest = std::fabs(point.ShearLeft);
            shears.X = x;
            shears.Left = true;
        }
        if (x < input.TotalLengthMm && std::fabs(point.ShearRight) > largest) {
            largest = std::fabs(point.ShearRight);
            shears.X = x;
            shears.Left = false;
        }
    }
    const auto shear = [&shears](const TCalculateBeam& calculation, const TCalculation& combination) {
        const TBeamPoint point = calculation.EvaluateAt(combination, shears.X);
        return shears.Left ? point.ShearLeft : point.ShearRight;
    };
    shears.Design = shear(main, design);
    shears.DesignLongTerm = shear(designed, designedLongTerm);
    shears.Normative = shear(main, normative);
    shears.NormativeLongTerm = shear(main, longTerm);
    input.LongTermShearShare = shears;

    input.ReactionLongTermShares.clear();
    for (std::size_t k = 0; k < design.Reactions.size() && k < designedLongTerm.Reactions.size(); ++k) {
        input.ReactionLongTermShares.push_back(
            LongTermShareOf(designedLongTerm.Reactions[k].Value, design.Reactions[k].Value));
    }
}

// Keeps the deflection of largest magnitude among the zero-slope points strictly inside the span.
// Whether it took the point's.
bool TakeLargerDeflection(const TBeamPoint& point, bool& found, double& deflection) {
    const bool larger = !found || std::fabs(point.Deflection) > std::fabs(deflection);
    if (larger) {
        deflection = point.Deflection;
    }
    found = true;
    return larger;
}

// The straight line between a span's long-term support moments, from which the shear line of the whole beam
// is measured on the span and on an overhang beside it.
struct SupportMomentChord {
    int Start = 0;
    int End = 0;
    double StartMoment = 0.0;
    double EndMoment = 0.0;

    double At(int x) const {
        return StartMoment + static_cast<double>(x - Start) / (End - Start) * (EndMoment - StartMoment);
    }
};

SupportMomentChord ChordOf(const TCalculateBeam& calculation, int s0, int s1) {
    const TCalculation& longTerm = calculation.GetCalculation(LongTermCombination);
    return {s0, s1, calculation.EvaluateAt(longTerm, s0).MomentRight,
            calculation.EvaluateAt(longTerm, s1).MomentLeft};
}

// The span's shear line by the whole beam (the long-term moment less its straight line between the support
// moments) beside the elastic line, at every point of a fine grid and at the span's zero-slope points and
// point loads; of these only the points where some section's deflection with shear can be largest are kept.
void TakeShearLine(const TCalculateBeam& calculation, int s0, int s1, TSpan& span) {
    const TCalculation& longTerm = calculation.GetCalculation(LongTermCombination);
    std::vector<int> xs;
    const int step = std::max(kShearLineStep, (s1 - s0) / kShearLinePoints);
    // Compared by what is left of the span: a span ending near the largest position never steps past it.
    for (int x = s0; s1 - x > step;) {
        x += step;
        xs.push_back(x);
    }
    for (const TBeamPoint& point : longTerm.Points) {
        if (point.X > s0 && point.X < s1 && (point.AtZeroSlope || point.AtPointLoad)) {
            xs.push_back(point.X);
        }
    }
    const SupportMomentChord chord = ChordOf(calculation, s0, s1);
    std::vector<ShearLinePoint>& line = span.ShearLine;
    line.reserve(xs.size());
    for (const int x : xs) {
        TBeamPoint point;
        point.X = x;
        calculation.EvaluatePoint(longTerm, point);
        line.push_back({x, point.Deflection, point.MomentRight - chord.At(x)});
    }
    KeepExtremeCorners(line);
    span.ShearRuns = RunsOf(line);
}

// Moments and shears of the design combination, and the long-term deflection, of every span.
void TakeMainResults(const TCalculateBeam& calculation, DesignInput& input, bool withShearLine) {
    SpanWalk design(calculation.GetCalculation(DesignCombination).Points);
    SpanWalk longTerm(calculation.GetCalculation(LongTermCombination).Points);
    int spanStart = input.OverhangLeftMm;
    for (TSpan& span : input.Spans) {
        const int s0 = spanStart;
        const int s1 = s0 + span.Length;
        spanStart = s1;

        span.HasExtreme = false;
        span.ExtremeX = 0.0;
        span.MomentExtreme = 0.0;
        span.ShearExtreme = 0.0;
        design.Walk(s1, [&](const TBeamPoint& point) {
            if (point.X == s0) {
                span.MomentStart = point.MomentRight;
                span.ShearStart = point.ShearRight;
            } else if (point.X > s0 && point.X < s1 && point.AtZeroShear &&
                       (!span.HasExtreme || std::fabs(point.MomentRight) > std::fabs(span.MomentExtreme))) {
                // Point loads and upward loads can give a span several extremes: the largest is kept.
                span.HasExtreme = true;
                span.ExtremeX = point.X - s0;
                span.MomentExtreme = point.MomentRight;
                span.ShearExtreme = point.ShearRight;
            } else if (point.X == s1) {
                span.MomentEnd = point.MomentLeft;
                span.ShearEnd = point.ShearLeft;
            }
        });

        span.HasDeflectionExtreme = false;
        span.UnitDeflection = 0.0;
        span.ShearLine.clear();
        longTerm.Walk(s1, [&](const TBeamPoint& point) {
            if (point.X > s0 && point.X < s1 && point.AtZeroSlope) {
                TakeLargerDeflection(point, span.HasDeflectionExtreme, span.UnitDeflection);
            }
        });
        if (withShearLine) {
            TakeShearLine(calculation, s0, s1, span);
        } else {
            span.ShearRuns = {};  // runs of the empty line, none of another analysis's
        }
    }
}

// The diagram points of every part of the beam: evenly spaced, with the part's zero-shear and zero-slope
// points, evaluated on both combinations the checks use. The ends of a part take the values inside it; a
// point load inside it has two points, the values just left and just right of it.
void TakeDiagram(const TCalculateBeam& calculation, DesignInput& input) {
    const TCalculation& design = calculation.GetCalculation(DesignCombination);
    const TCalculation& longTerm = calculation.GetCalculation(LongTermCombination);
    const std::vector<int>& pointLoads = calculation.GetPointLoadPositions();
    const std::vector<BeamPart> parts = BeamParts(input);
    input.Diagram.clear();
    input.Diagram.reserve(parts.size() * (kDiagramPointsPerSpan + 4) + 2 * pointLoads.size());
    std::vector<SupportMomentChord> chords;
    for (const BeamPart& part : parts) {
        if (part.Kind == BeamPartKind::Span) {
            chords.push_back(ChordOf(calculation, part.Start, part.End));
        }
    }
    for (const BeamPart& part : parts) {
        const SupportMomentChord& chord = chords.at(part.Span);
        const int s0 = part.Start;
        const int s1 = part.End;
        const int length = s1 - s0;
        const int count = part.Overhang() ? kDiagramPointsPerOverhang : kDiagramPointsPerSpan;
        const auto inside = [&](int x) { return x > s0 && x < s1; };
        std::vector<int> xs;
        for (int k = 0; k <= count; ++k) {
            xs.push_back(s0 + static_cast<int>(std::llround(static_cast<double>(length) * k / count)));
        }
        for (const TCalculation* combination : {&design, &longTerm}) {
            for (const TBeamPoint& point : combination->Points) {
                if (inside(point.X) && (point.AtZeroShear || point.AtZeroSlope)) {
                    xs.push_back(point.X);
                }
            }
        }
        std::copy_if(pointLoads.begin(), pointLoads.end(), std::back_inserter(xs), inside);
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        for (const int x : xs) {
            TBeamPoint atDesign;
            atDesign.X = x;
            calculation.EvaluatePoint(design, atDesign);
            TBeamPoint atLongTerm;
            atLongTerm.X = x;
            calculation.EvaluatePoint(longTerm, atLongTerm);
            const bool end = x == s1;
            const bool jump = inside(x) && std::binary_search(pointLoads.begin(), pointLoads.end(), x);
            const double shearLine = (end ? atLongTerm.MomentLeft : atLongTerm.MomentRight) - chord.At(x);
            if (jump) {
                input.Diagram.push_back({x, part.Span, atDesign.MomentLeft, atDesign.ShearLeft,
                                         atLongTerm.Deflection, shearLine, part.Overhang()});
            }
            input.Diagram.push_back({x, part.Span, end ? atDesign.MomentLeft : atDesign.MomentRight,
                                     end ? atDesign.ShearLeft : atDesign.ShearRight, atLongTerm.Deflection,
                                     shearLine, part.Overhang()});
        }
    }
}

// The design forces between consecutive key points, where only a uniform load acts: of an inclined beam or
// one with holes; none for a horizontal beam without holes.
void TakeForceSegments(const TCalculateBeam& calculation, DesignInput& input) {
    input.ForceSegments.clear();
    if (!input.Inclined && input.Holes.empty()) {
        return;
    }
    const TCalculation& design = calculation.GetCalculation(DesignCombination);
    const std::vector<int>& keys = calculation.GetKeyPoints();
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const TBeamPoint start = calculation.EvaluateAt(design, keys[i]);
        const TBeamPoint end = calculation.EvaluateAt(design, keys[i + 1]);
        const double length = (keys[i + 1] - keys[i]) / 1000.0;
        input.ForceSegments.push_back({keys[i], keys[i + 1], start.MomentRight, start.ShearRight,
                                       (start.ShearRight - end.ShearLeft) / length});
    }
}

void TakeLargestValues(DesignInput& input) {
    input.MaxMoment = 0.0;
    input.MaxShear = 0.0;
    for (TSpan& span : input.Spans) {
        span.MaxMoment = 0.0;
        span.MaxShear = 0.0;
        for (double moment : {span.MomentStart, span.MomentExtreme, span.MomentEnd}) {
            if (std::fabs(moment) > span.MaxMoment) {
                span.MaxMoment = std::fabs(moment);
            }
        }
        for (double shear : {span.ShearStart, span.ShearExtreme, span.ShearEnd}) {
            if (std::fabs(shear) > span.MaxShear) {
                span.MaxShear = std::fabs(shear);
            }
        }
        if (span.MaxMoment > input.MaxMoment) {
            input.MaxMoment = span.MaxMoment;
        }
        if (span.MaxShear > input.MaxShear) {
            input.MaxShear = span.MaxShear;
        }
    }
}

// Moment and shear near the support of a single span, where the principal stresses are looked at.
void TakeSupportZone(const TCalculateBeam& calculation, DesignInput& input) {
    input.PrincipalCheck = true;
    if (input.Spans.size() != 1) {
        return;
    }
    if (input.Spans.front().Length < kShortestSpanWithSupportZone) {
        input.PrincipalCheck = false;
        return;
    }
    TBeamPoint point;
    point.X = input.OverhangLeftMm + kSupportZoneX;
    calculation.EvaluatePoint(calculation.GetCalculation(DesignCombination), point);
    input.SupportZoneMoment = std::fabs(point.MomentLeft);
    input.SupportZoneShear = std::fabs(point.ShearLeft);
}

void TakeVibrationParameters(const FormState& form, DesignInput& input) {
    const std::optional<VibrationParameters> parameters =
        VibrationParametersFor(VibrationGroupOf(form.FTemporaryLoad), input.TempLoadValue, input.TempLoadKd);
    if (parameters) {
        input.VibExcitingLoad = parameters->VibExcitingLoad;
        input.VibLongLoad = parameters->VibLongLoad;
        input.VibFrequency = parameters->VibFrequency;
        input.VibBByFormula = parameters->VibBByFormula;
        input.VibrationCheck = true;
        for (TSpan& span : input.Spans) {
            // b of table Е.2: Length in mm, Step in m, a unit load factor α.
            span.VibB =
                parameters->VibBByFormula
                    ? 125.0 * std::sqrt(80000.0 / (span.Length * input.VibExcitingLoad * 1.0 * input.Step))
                    : parameters->FixedVibB;
        }
    } else {
        input.VibrationCheck = false;
    }
    input.VibLoadNorm = (input.VibExcitingLoad + input.VibLongLoad) * input.Step;
}

void TakeVibrationDeflections(const TCalculateBeam& calculation, DesignInput& input) {
    SpanWalk walk(calculation.GetCalculation(0).Points);
    int spanStart = input.OverhangLeftMm;
    for (TSpan& span : input.Spans) {
        const int s0 = spanStart;
        const int s1 = s0 + span.Length;
        spanStart = s1;
        span.HasVibDeflectionExtreme = false;
        span.VibUnitDeflection = 0.0;
        walk.Walk(s1, [&](const TBeamPoint& point) {
            if (point.X > s0 && point.X < s1 && point.AtZeroSlope) {
                TakeLargerDeflection(point, span.HasVibDeflectionExtreme, span.VibUnitDeflection);
            }
        });
    }
}

void TakeLimitDeflections(DesignInput& input) {
    for (TSpan& span : input.Spans) {
        span.DeflectionLimit = span.Length / input.DeflectionRatio;
        // Limit of formula Е.2 of SP 20 with g = 9.8 m/s² and the loads in kPa (kgf/m² × 0.01).
        const double exciting = 0.01 * input.VibExcitingLoad;
        const double longTerm = 0.01 * input.VibLongLoad;
        const double permanent = 0.01 * input.ConstLoadValue;
        span.VibDeflectionLimit =
            9800.0 * (exciting + longTerm + permanent) /
            ((exciting * span.VibB + longTerm + permanent) * 30.0 * input.VibFrequency * input.VibFrequency);
    }
    // An overhang deflects as a span of twice its length: its limit is that of a span 2a long.
    for (OverhangResult& overhang : input.Overhangs) {
        overhang.DeflectionLimit = 2.0 * overhang.Length / input.DeflectionRatio;
    }
}

void TakeFactors(const FormState& form, DesignInput& input) {
    if (const std::optional<double> mv = MvForServiceClass(form.CBKlasExpIndex)) {
        input.Mv = *mv;
    }
    input.Md1 = Md1For(input);
    input.Md2 = Md2For(input);
    input.Md1Shear = Md1ShearFor(input);
    input.Md2Shear = Md2ShearFor(input);
    const double areaShare = AreaLoadLongTermShare(input);
    input.LongTermShareMoment = input.LongTermShare ? LongTermShareOf(input.LongTermShare->DesignLongTerm,
                                                                      input.LongTermShare->Design)
                                                    : areaShare;
    input.LongTermShareShear =
        input.LongTermShearShare
            ? LongTermShareOf(input.LongTermShearShare->DesignLongTerm, input.LongTermShearShare->Design)
            : areaShare;
    input.Mt = 1.0;
    input.Mo = 1.0;
    input.Ma = 1.0;
    input.Mosb = 0.6;
    input.GammaCC = 1.0;
}

// The results of the design combination: moments, shears and long-term deflections span by span, the
// diagram points and the largest values; with further loads or overhangs, the largest values over every
// stretch and the overhangs' results; with holes, the forces over each hole.
void TakeDesignResults(const TCalculateBeam& analysis, DesignInput& input, AnalysisDetail detail) {
    TakeMainResults(analysis, input, detail != AnalysisDetail::WithoutDiagramOrShearLine);
    if (detail == AnalysisDetail::Full) {
        TakeDiagram(analysis, input);
    } else {
        input.Diagram.clear();  // none rather than another analysis's
    }
    TakeLargestValues(input);
    if (HasExtraLoadsOrOverhangs(input)) {
        TakeWholeBeamExtremes(analysis, input);
        TakeOverhangResults(analysis, input);
    }
    TakeSupportZone(analysis, input);
    TakeReactions(analysis, input);
    TakeForceSegments(analysis, input);
    TakeHoleForces(input);
}

}  // namespace

std::optional<std::string> NonFiniteAnalysisValue(const DesignInput& input) {
    const std::pair<double, const char*> loads[] = {
        {input.ConstLoadDesign, "расчетная постоянная нагрузка на балку"},
        {input.TempLoadDesign, "расчетная временная нагрузка на балку"},
        {input.TotalLoadNorm, "нормативная нагрузка на балку"},
        {input.VibLoadNorm, "нагрузка для проверки зыбкости"},
    };
    for (const auto& [value, name] : loads) {
        if (!std::isfinite(value)) {
            return std::string(name);
        }
    }
    // The support zone is analysed for a single span only; otherwise its fields keep an earlier pass's
    // values.
    if (input.Spans.size() == 1 && input.PrincipalCheck) {
        if (!std::isfinite(input.SupportZoneMoment)) {
            return std::string("изгибающий момент в опорной зоне");
        }
        if (!std::isfinite(input.SupportZoneShear)) {
            return std::string("поперечная сила в опорной зоне");
        }
    }
    for (std::size_t i = 0; i < input.Spans.size(); ++i) {
        const TSpan& span = input.Spans[i];
        const std::pair<double, const char*> values[] = {
            {span.MomentStart, "изгибающий момент"}, {span.MomentExtreme, "изгибающий момент"},
            {span.MomentEnd, "изгибающий момент"},   {span.ShearStart, "поперечная сила"},
            {span.ShearExtreme, "поперечная сила"},  {span.ShearEnd, "поперечная сила"},
            {span.UnitDeflection, "прогиб"},         {span.VibUnitDeflection, "прогиб от нагрузки зыбкости"},
        };
        for (const auto& [value, name] : values) {
            if (!std::isfinite(value)) {
                return std::string(name) + " в пролете " + SpanLetter(i);
            }
        }
    }
    for (const OverhangResult& overhang : input.Overhangs) {
        const char* const where =
            overhang.Side == OverhangSide::Left ? " на консоли слева" : " на консоли справа";
        const std::pair<double, const char*> values[] = {
            {overhang.SupportMoment, "изгибающий момент"}, {overhang.MaxMoment, "изгибающий момент"},
            {overhang.SupportShear, "поперечная сила"},    {overhang.MaxShear, "поперечная сила"},
            {overhang.UnitDeflection, "прогиб"},
        };
        for (const auto& [value, name] : values) {
            if (!std::isfinite(value)) {
                return std::string(name) + where;
            }
        }
    }
    return std::nullopt;
}

std::vector<LiveParts> LiveLoadArrangements(const FormState& form, const DesignInput& input) {
    if (!form.CBLiveLoadPatterns && !form.CBStrict) {
        return {};
    }
    return EveryLiveLoadArrangement(input);
}

std::vector<LiveParts> EveryLiveLoadArrangement(const DesignInput& input) {
    std::vector<LiveParts> arrangements;
    const std::size_t count = LoadablePartCount(input);
    if (count < 2) {
        return arrangements;
    }
    const std::vector<BeamPart> parts = BeamParts(input);
    const unsigned all = (1u << parts.size()) - 1u;
    // All parts first, then the other sets in the order of their bit masks, the leftmost part the lowest
    // bit: {1}, {2}, {1,2}, {3}, ... for three spans.
    for (unsigned step = 0; step < all; ++step) {
        const unsigned set = step == 0 ? all : step;
        LiveParts loaded;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if ((set & (1u << i)) == 0) {
                continue;
            }
            if (const std::optional<OverhangSide> side = parts[i].Overhang()) {
                loaded.Overhangs.push_back(*side);
            } else {
                loaded.Spans.push_back(static_cast<int>(parts[i].Span + 1));
            }
        }
        arrangements.push_back(std::move(loaded));
    }
    return arrangements;
}

Outcome<DesignInput> AnalyseLiveArrangement(const FormState& form, const DesignInput& allSpans,
                                            const LiveParts& live, AnalysisDetail detail) {
    DesignInput input = allSpans;
    const TBeam beam = BuildBeam(input);
    const TLoading loading = BuildMainLoading(form.CBNaklon, input, live);
    TCalculateBeam analysis(beam, loading);
    Calculate(analysis, "arranged");
    TakeDesignResults(analysis, input, detail);
    if (const std::optional<std::string> value = NonFiniteAnalysisValue(input)) {
        return Refusal{std::nullopt, NotComputableMessage(*value)};
    }
    return input;
}

std::string NotComputableMessage(std::string_view what) {
    return "Расчет невозможен: " + std::string(what) + " не является конечным числом.";
}

std::optional<Refusal> RunAnalysis(const FormState& form, char decimalSeparator, DesignInput& input,
                                   AnalysisDetail detail) {
    if (std::optional<Refusal> error = RunValidationPass(form, decimalSeparator, input)) {
        return error;
    }

    const TBeam beam = BuildBeam(input);
    const TLoading mainLoading = BuildMainLoading(form.CBNaklon, input, AllParts(input));
    TCalculateBeam mainAnalysis(beam, mainLoading);
    Calculate(mainAnalysis, "main");
    TakeDesignResults(mainAnalysis, input, detail);
    input.LongTermShare.reset();
    input.LongTermShearShare.reset();
    input.ReactionLongTermShares.clear();
    if (!input.ExtraLoads.empty()) {
        TakeLongTermShares(beam, mainLoading, mainAnalysis, input);
    }
    TakeLeastDesignValues(form.CBNaklon, input);

    TakeVibrationParameters(form, input);
    const TLoading vibrationLoading = BuildVibrationLoading(form.CBNaklon, input);
    TCalculateBeam vibrationAnalysis(beam, vibrationLoading);
    Calculate(vibrationAnalysis, "vibration");
    TakeVibrationDeflections(vibrationAnalysis, input);

    input.DeflectionRatio = DeflectionRatioForIndex(form.CBPredProgibIndex);
    TakeLimitDeflections(input);
    TakeFactors(form, input);
    if (const std::optional<std::string> value = NonFiniteAnalysisValue(input)) {
        return Refusal{std::nullopt, NotComputableMessage(*value)};
    }
    return std::nullopt;
}

}  // namespace balka
