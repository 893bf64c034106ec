#include "design/selection_notes.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "common/number_format.h"
#include "design/check_notes.h"
#include "design/engineering_notes.h"
#include "input/beam_parts.h"
#include "input/run_analysis.h"

namespace balka {

namespace {

// The analysis of form with one load factor raised to its least value; nothing when it cannot be computed.
std::optional<SelectionNoteVariants::Analysis> RaisedFactor(const FormState& form, const LowLoadFactor& low,
                                                            char separator, AnalysisDetail detail) {
    const FormState raised = WithLowestFactor(form, low, separator);
    SelectionNoteVariants::Analysis analysis;
    if (RunAnalysis(raised, separator, analysis.Input, detail)) {
        return std::nullopt;
    }
    Outcome<std::vector<LoadArrangement>> arranged = AnalyseArrangements(raised, analysis.Input, detail);
    if (std::holds_alternative<Refusal>(arranged)) {
        return std::nullopt;
    }
    analysis.Arrangements = std::get<std::vector<LoadArrangement>>(std::move(arranged));
    return analysis;
}

// The analysis's input and those of its arrangements after the all-parts one.
std::vector<const DesignInput*> AnalysesOf(const DesignInput& input,
                                           const std::vector<LoadArrangement>& arrangements) {
    std::vector<const DesignInput*> analyses{&input};
    for (std::size_t k = 1; k < arrangements.size(); ++k) {
        analyses.push_back(&arrangements[k].Input);
    }
    return analyses;
}

}  // namespace

Outcome<SelectionNoteVariants> PrepareSelectionNotes(const FormState& form, char decimalSeparator,
                                                     const DesignInput& input,
                                                     const std::vector<LoadArrangement>& arrangements) {
    SelectionNoteVariants variants;
    // Only the strict reading weighs a shear line under the stricter readings.
    const AnalysisDetail detail =
        input.Strict ? AnalysisDetail::WithoutDiagram : AnalysisDetail::WithoutDiagramOrShearLine;
    for (const LowLoadFactor& low : LowLoadFactors(input, form)) {
        if (auto analysis = RaisedFactor(form, low, decimalSeparator, detail)) {
            variants.Stricter.push_back(std::move(*analysis));
        }
    }
    if (arrangements.empty() && LoadablePartCount(input) >= 2) {
        Outcome<std::vector<LoadArrangement>> every =
            AnalyseArrangements(form, input, EveryLiveLoadArrangement(input), detail);
        if (auto* refusal = std::get_if<Refusal>(&every)) {
            return std::move(*refusal);
        }
        auto& analysed = std::get<std::vector<LoadArrangement>>(every);
        // The first arrangement is the design itself, already copied without its diagram.
        DesignInput allParts = analysed.front().Input;
        variants.Stricter.push_back({std::move(allParts), std::move(analysed)});
    }
    // A section fails under some stricter analysis exactly when it fails under the envelope of them all,
    // where they share the section data: one weighing answers for every note of them.
    std::vector<const DesignInput*> stricter;
    for (const SelectionNoteVariants::Analysis& analysis : variants.Stricter) {
        variants.SharedSectionData = variants.SharedSectionData && SharesSectionData(input, analysis.Input) &&
                                     ArrangementsShareSectionData(input, analysis.Arrangements);
        stricter.push_back(&analysis.Input);
        for (std::size_t k = 1; k < analysis.Arrangements.size(); ++k) {
            stricter.push_back(&analysis.Arrangements[k].Input);
        }
    }
    // The flanges of an inclined beam weigh its moment and axial force together at each section, which no
    // envelope keeps: each stricter analysis is then calculated on its own.
    variants.SharedSectionData = variants.SharedSectionData && !input.Inclined;
    if (variants.SharedSectionData && !stricter.empty()) {
        variants.Envelope = EnvelopeOf(stricter);
    }
    const double factor = GlueJointFactor(input);
    if (!input.Strict && factor < 1.0) {
        variants.GlueFactor = factor;
    }
    variants.WebGroove = !input.Strict;
    const std::vector<const DesignInput*> analyses = AnalysesOf(input, arrangements);
    for (const DesignInput* analysis : analyses) {
        variants.MaxMoment = std::max(variants.MaxMoment, analysis->MaxMoment);
        variants.MaxShear = std::max(variants.MaxShear, analysis->MaxShear);
    }
    if (!input.Strict) {
        variants.SpanDeflectionPairs.resize(input.Spans.size());
        for (const DesignInput* analysis : analyses) {
            for (std::size_t i = 0; i < input.Spans.size(); ++i) {
                const std::vector<ShearLinePoint>& line = analysis->Spans.at(i).ShearLine;
                variants.SpanDeflectionPairs[i].insert(variants.SpanDeflectionPairs[i].end(), line.begin(),
                                                       line.end());
            }
        }
        for (std::size_t i = 0; i < input.Spans.size(); ++i) {
            std::vector<ShearLinePoint>& points = variants.SpanDeflectionPairs[i];
            KeepExtremeCorners(points);
            double largestBending = 0.0;
            double largestShear = 0.0;
            for (const ShearLinePoint& point : points) {
                // One not a number is passed over.
                largestBending = std::max(largestBending, std::fabs(point.Bending));
                largestShear = std::max(largestShear, std::fabs(point.Shear));
            }
            variants.SpanLargestBending.push_back(largestBending);
            variants.SpanLargestShear.push_back(largestShear);
            variants.SpanDeflectionRuns.push_back(RunsOf(points));
        }
    }
    if (input.Spans.size() >= 2 && !input.BottomFixingLength && !input.Strict) {
        std::vector<BottomFlangeDemand>& pairs = variants.BottomFlangePairs;
        for (const DesignInput* analysis : analyses) {
            for (std::size_t k = 0; k < analysis->HoggingZones.size(); ++k) {
                pairs.push_back({analysis->HoggingZones[k], BottomFlangeMoment(*analysis, k + 1),
                                 SupportAxial(*analysis, k + 1)});
            }
        }
        std::sort(pairs.begin(), pairs.end());
        pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    }
    return variants;
}

TSelectionNotes::TSelectionNotes(const SelectionNoteVariants& variants, const DesignInput& input,
                                 FlangeRestraint restraint)
    : Variants(variants), Input(input) {
    if (!variants.SharedSectionData) {
        Calculators.reserve(variants.Stricter.size());
        for (const SelectionNoteVariants::Analysis& analysis : variants.Stricter) {
            Calculators.emplace_back(analysis.Input, analysis.Arrangements, restraint,
                                     SectionDetail::Verdicts);
        }
    }
}

bool TSelectionNotes::ChangesVerdict(const TMarka& row, const TCalculateSection& s) {
    // The cheapest first: the answer is known at the first note that fails the section.
    // The glue's and the web's stresses grow with the largest shear and moment: those of the section under
    // its worst analysis, computed as the checks compute them.
    if (Variants.GlueFactor < 1.0) {
        const double glue =
            10.0 * Variants.MaxShear * s.FlangeStaticMoment / (s.InertiaToWeb * 2.0 * s.GrooveDepth);
        if (glue > s.RglueNorm * Variants.GlueFactor) {
            return true;
        }
    }
    if (Variants.WebGroove) {
        const double atGroove =
            1e4 * Variants.MaxMoment * (s.WebHeight / 2.0 + s.GrooveDepth) / s.InertiaToWeb;
        if (atGroove > s.Ri) {
            return true;
        }
    }
    if (DeflectionShearChanges(s)) {
        return true;
    }
    if (Variants.SharedSectionData) {
        if (!Variants.Envelope && Variants.BottomFlangePairs.empty()) {
            return false;
        }
        Checks.Prepare(s, Input);
        for (const BottomFlangeDemand& demand : Variants.BottomFlangePairs) {
            if (Checks.BottomFlangeFails(demand)) {
                return true;
            }
        }
        return Variants.Envelope && Checks.Fails(*Variants.Envelope);
    }
    for (const BottomFlangeDemand& demand : Variants.BottomFlangePairs) {
        if (!CheckBottomFlangeAt(s, 1, demand.Spacing, demand.Moment, demand.Axial).StabilityPassed) {
            return true;
        }
    }
    for (TSelectionCalculator& calculator : Calculators) {
        calculator.Calculate(row, Scratch);
        if (!Scratch.Row.AllPassed) {
            return true;
        }
    }
    return false;
}

bool TSelectionNotes::DeflectionShearChanges(const TCalculateSection& s) const {
    // As the check's note: a span's deflection by the shear line of the whole beam, the largest over the
    // analyses, well above the usual one and above the limit.
    // Each step of a point's deflection is a product, a quotient or a sum of a point's two parts; with both
    // parts' factors positive and finite every rounded step grows with its operands' magnitudes, so the
    // largest parts' deflections, added, bound every point's to the last bit. A span whose bound stays
    // within the limit or the usual deflection's raise needs no search.
    const double bendingPerUnit = BendingDeflection(s, 1.0);
    const double shearPerUnit = ShearDeflection(s, 1.0);
    const bool bounded = std::isfinite(bendingPerUnit) && bendingPerUnit > 0.0 &&
                         std::isfinite(shearPerUnit) && shearPerUnit > 0.0;
    for (std::size_t i = 0; i < Variants.SpanDeflectionPairs.size(); ++i) {
        const TSpan& span = Input.Spans.at(i);
        const double ratio = s.Height / span.Length;
        const double usual = UsualDeflection(s, i, 1.0 + s.ShearCoefficient * ratio * ratio);
        if (bounded) {
            const double bound = BendingDeflection(s, Variants.SpanLargestBending[i]) +
                                 ShearDeflection(s, Variants.SpanLargestShear[i]);
            if (bound <= span.DeflectionLimit || bound <= usual * (1.0 + kNotableDeflectionRaise)) {
                continue;
            }
        }
        // Sought here, not taken from the row's section: a selection's sections leave it out (it judges
        // nothing there).
        const DeflectionWithShear line =
            LargestDeflectionWithShear(s, Variants.SpanDeflectionPairs[i], &Variants.SpanDeflectionRuns[i]);
        const double strict = std::fabs(line.Bending + line.Shear);
        if (strict > usual * (1.0 + kNotableDeflectionRaise) && !(strict <= span.DeflectionLimit)) {
            return true;
        }
    }
    return false;
}

double TSelectionNotes::UsualDeflection(const TCalculateSection& s, std::size_t span,
                                        double shearTerm) const {
    // The largest of |f₀ · shearTerm| over the points. Each step of f₀ · shearTerm is a multiplication or a
    // division by a number of the section, and a rounded product or quotient grows in magnitude with its
    // operand's magnitude; with the section's numbers finite and not zero it is therefore largest, to the
    // last bit, at the point of the largest |EI·w|. Otherwise every point is weighed.
    const double perUnit = BendingDeflection(s, 1.0);  // finite and not zero only with a divisor so
    if (std::isfinite(perUnit) && perUnit != 0.0 && std::isfinite(shearTerm) && shearTerm != 0.0) {
        return std::fabs(BendingDeflection(s, Variants.SpanLargestBending[span]) * shearTerm);
    }
    double usual = 0.0;
    for (const ShearLinePoint& point : Variants.SpanDeflectionPairs[span]) {
        usual = std::max(usual, std::fabs(BendingDeflection(s, point.Bending) * shearTerm));
    }
    return usual;
}

}  // namespace balka
