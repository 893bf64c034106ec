#include "input/run_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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
#include "input/coefficients.h"
#include "input/load_duration.h"

namespace balka {

namespace {

// Grid of evaluated points between the characteristic ones, mm.
constexpr int kGridStep = 10000;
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

TBeam BuildBeam(const DesignInput& input) {
    TBeam beam(input.TotalLengthMm, Pinned, Pinned);
    int spanStart = 0;
    for (std::size_t i = 0; i + 1 < input.Spans.size(); ++i) {
        spanStart += input.Spans[i].Length;
        beam.AddSupport(spanStart);
    }
    return beam;
}

void AddUniformLoad(TLoading& loading, double value, double loadFactor, double longTermShare, int length) {
    loading.AddLoad(std::make_unique<TLinearLoad>(value, loadFactor, longTermShare, 0, length));
}

// Permanent and live load per metre of the beam axis: an inclined beam carries the part of the gravity
// load normal to its axis, spread over its longer axis, hence cos². A permanent load given per m² of the
// slope itself is spread over the axis already: cos α alone. The live load lies on the spans numbered in
// liveSpans (from 1); on all of them it is one load over the whole beam.
TLoading BuildMainLoading(bool inclined, DesignInput& input, const std::vector<int>& liveSpans) {
    double reduction = 1.0;
    double permanentReduction = 1.0;
    if (inclined) {
        input.CosAngle2 = input.CosAngle * input.CosAngle;
        reduction = input.CosAngle2;
        permanentReduction = input.PermanentOnSlope ? input.CosAngle : input.CosAngle2;
    }
    TLoading loading;
    AddUniformLoad(loading, input.ConstLoadNorm * permanentReduction, input.ConstLoadYf, 1.0,
                   input.TotalLengthMm);
    if (liveSpans.size() == input.Spans.size()) {
        AddUniformLoad(loading, input.TempLoadNorm * reduction, input.TempLoadYf, input.TempLoadKd,
                       input.TotalLengthMm);
        return loading;
    }
    for (const int number : liveSpans) {
        int start = 0;
        for (int i = 0; i + 1 < number; ++i) {
            start += input.Spans.at(static_cast<std::size_t>(i)).Length;
        }
        const int end = start + input.Spans.at(static_cast<std::size_t>(number - 1)).Length;
        loading.AddLoad(std::make_unique<TLinearLoad>(input.TempLoadNorm * reduction, input.TempLoadYf,
                                                      input.TempLoadKd, start, end));
    }
    return loading;
}

std::vector<int> AllSpans(const DesignInput& input) {
    std::vector<int> spans(input.Spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        spans[i] = static_cast<int>(i + 1);
    }
    return spans;
}

// Normative loads of the vibration check. The permanent load of an inclined beam is reduced by the
// cosine alone, which keeps more of it than the main case does.
TLoading BuildVibrationLoading(bool inclined, const DesignInput& input) {
    const double permanent = inclined ? input.ConstLoadNorm * input.CosAngle : input.ConstLoadNorm;
    const double vibration = inclined ? input.VibLoadNorm * input.CosAngle2 : input.VibLoadNorm;
    TLoading loading;
    AddUniformLoad(loading, permanent, 1.0, 1.0, input.TotalLengthMm);
    AddUniformLoad(loading, vibration, 1.0, 1.0, input.TotalLengthMm);
    return loading;
}

void Calculate(TCalculateBeam& calculation, const char* what) {
    calculation.SetGridStep(kGridStep);
    if (!calculation.Calculate()) {
        throw std::logic_error(std::string("the beam calculation rejected the scheme of the ") + what +
                               " analysis although the input passed the validation");
    }
}

// Keeps the deflection of largest magnitude among the zero-slope points strictly inside the span.
void TakeLargerDeflection(const TBeamPoint& point, bool& found, double& deflection) {
    if (!found || std::fabs(point.Deflection) > std::fabs(deflection)) {
        deflection = point.Deflection;
    }
    found = true;
}

// Moments and shears of the design combination, and the long-term deflection, of every span.
void TakeMainResults(const TCalculateBeam& calculation, DesignInput& input) {
    SpanWalk design(calculation.GetCalculation(DesignCombination).Points);
    SpanWalk longTerm(calculation.GetCalculation(LongTermCombination).Points);
    int spanStart = 0;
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
            } else if (point.X > s0 && point.X < s1 && point.AtZeroShear) {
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
        longTerm.Walk(s1, [&](const TBeamPoint& point) {
            if (point.X > s0 && point.X < s1 && point.AtZeroSlope) {
                TakeLargerDeflection(point, span.HasDeflectionExtreme, span.UnitDeflection);
            }
        });
    }
}

// The diagram points of every span: evenly spaced, with the span's zero-shear and zero-slope points,
// evaluated on both combinations the checks use. The ends of a span take the values inside it.
void TakeDiagram(const TCalculateBeam& calculation, DesignInput& input) {
    const TCalculation& design = calculation.GetCalculation(DesignCombination);
    const TCalculation& longTerm = calculation.GetCalculation(LongTermCombination);
    input.Diagram.clear();
    input.Diagram.reserve(input.Spans.size() * (kDiagramPointsPerSpan + 4));
    int spanStart = 0;
    for (std::size_t i = 0; i < input.Spans.size(); ++i) {
        const TSpan& span = input.Spans[i];
        const int s0 = spanStart;
        const int s1 = s0 + span.Length;
        spanStart = s1;
        std::vector<int> xs;
        for (int k = 0; k <= kDiagramPointsPerSpan; ++k) {
            xs.push_back(s0 + static_cast<int>(std::llround(static_cast<double>(span.Length) * k /
                                                            kDiagramPointsPerSpan)));
        }
        for (const TCalculation* combination : {&design, &longTerm}) {
            for (const TBeamPoint& point : combination->Points) {
                if (point.X > s0 && point.X < s1 && (point.AtZeroShear || point.AtZeroSlope)) {
                    xs.push_back(point.X);
                }
            }
        }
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
            input.Diagram.push_back({x, i, end ? atDesign.MomentLeft : atDesign.MomentRight,
                                     end ? atDesign.ShearLeft : atDesign.ShearRight, atLongTerm.Deflection});
        }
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
    point.X = kSupportZoneX;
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
    int spanStart = 0;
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
}

void TakeFactors(const FormState& form, DesignInput& input) {
    if (const std::optional<double> mv = MvForServiceClass(form.CBKlasExpIndex)) {
        input.Mv = *mv;
    }
    input.Md1 = Md1For(input);
    input.Md2 = Md2For(input);
    input.Mt = 1.0;
    input.Mo = 1.0;
    input.Ma = 1.0;
    input.Mosb = 0.6;
    input.GammaCC = 1.0;
}

// The results of the design combination: moments, shears and long-term deflections span by span, the
// diagram points and the largest values.
void TakeDesignResults(const TCalculateBeam& analysis, DesignInput& input) {
    TakeMainResults(analysis, input);
    TakeDiagram(analysis, input);
    TakeLargestValues(input);
    TakeSupportZone(analysis, input);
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
    static constexpr const char* kLetters[] = {"А", "В", "С"};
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
                return std::string(name) + " в пролете " + kLetters[i % 3];
            }
        }
    }
    return std::nullopt;
}

std::vector<std::vector<int>> LiveLoadArrangements(const FormState& form) {
    std::vector<std::vector<int>> arrangements;
    const int spans = form.SpanCount;
    if (!form.CBLiveLoadPatterns || spans < 2 || spans > 3) {
        return arrangements;
    }
    const unsigned all = (1u << spans) - 1u;
    // All spans first, then the other sets in the order of their bit masks: {1}, {2}, {1,2}, {3}, ...
    for (unsigned step = 0; step < all; ++step) {
        const unsigned set = step == 0 ? all : step;
        std::vector<int> loaded;
        for (int span = 1; span <= spans; ++span) {
            if ((set & (1u << (span - 1))) != 0) {
                loaded.push_back(span);
            }
        }
        arrangements.push_back(std::move(loaded));
    }
    return arrangements;
}

Outcome<DesignInput> AnalyseLiveArrangement(const FormState& form, const DesignInput& allSpans,
                                            const std::vector<int>& liveSpans) {
    DesignInput input = allSpans;
    const TBeam beam = BuildBeam(input);
    const TLoading loading = BuildMainLoading(form.CBNaklon, input, liveSpans);
    TCalculateBeam analysis(beam, loading);
    Calculate(analysis, "arranged");
    TakeDesignResults(analysis, input);
    if (const std::optional<std::string> value = NonFiniteAnalysisValue(input)) {
        return Refusal{std::nullopt, NotComputableMessage(*value)};
    }
    return input;
}

std::string NotComputableMessage(std::string_view what) {
    return "Расчет невозможен: " + std::string(what) + " не является конечным числом.";
}

std::optional<Refusal> RunAnalysis(const FormState& form, char decimalSeparator, DesignInput& input) {
    if (std::optional<Refusal> error = RunValidationPass(form, decimalSeparator, input)) {
        return error;
    }

    const TBeam beam = BuildBeam(input);
    const TLoading mainLoading = BuildMainLoading(form.CBNaklon, input, AllSpans(input));
    TCalculateBeam mainAnalysis(beam, mainLoading);
    Calculate(mainAnalysis, "main");
    TakeDesignResults(mainAnalysis, input);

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
