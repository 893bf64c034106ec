#include "design/selection_notes.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "common/number_format.h"
#include "design/engineering_notes.h"
#include "input/beam_parts.h"
#include "input/run_analysis.h"

namespace balka {

namespace {

// The analysis of form with one load factor's text raised; nothing when it cannot be computed.
std::optional<SelectionNoteVariants::Analysis> RaisedFactor(const FormState& form,
                                                            std::string FormState::*factor, double value,
                                                            char separator) {
    FormState raised = form;
    raised.*factor = FormatNumberPrecision(value, 6, separator);
    SelectionNoteVariants::Analysis analysis;
    if (RunAnalysis(raised, separator, analysis.Input)) {
        return std::nullopt;
    }
    Outcome<std::vector<LoadArrangement>> arranged = AnalyseArrangements(raised, analysis.Input);
    if (std::holds_alternative<Refusal>(arranged)) {
        return std::nullopt;
    }
    analysis.Arrangements = std::get<std::vector<LoadArrangement>>(std::move(arranged));
    return analysis;
}

}  // namespace

Outcome<SelectionNoteVariants> PrepareSelectionNotes(const FormState& form, char decimalSeparator,
                                                     const DesignInput& input,
                                                     const std::vector<LoadArrangement>& arrangements) {
    SelectionNoteVariants variants;
    const bool snow = form.FTemporaryLoad.Page == TemporaryLoadPage::Snow;
    const double lowestLive = snow ? kLowestSnowYf : kLowestLiveYf;
    if (input.ConstLoadYf < kLowestPermanentYf) {
        if (auto analysis =
                RaisedFactor(form, &FormState::LEConstLoadYf, kLowestPermanentYf, decimalSeparator)) {
            variants.Stricter.push_back(std::move(*analysis));
        }
    }
    if (input.TempLoadYf < lowestLive) {
        if (auto analysis = RaisedFactor(form, &FormState::LETempLoadYf, lowestLive, decimalSeparator)) {
            variants.Stricter.push_back(std::move(*analysis));
        }
    }
    if (arrangements.empty() && LoadablePartCount(input) >= 2) {
        Outcome<std::vector<LoadArrangement>> every =
            AnalyseArrangements(form, input, EveryLiveLoadArrangement(input));
        if (auto* refusal = std::get_if<Refusal>(&every)) {
            return std::move(*refusal);
        }
        variants.Stricter.push_back({input, std::get<std::vector<LoadArrangement>>(std::move(every))});
    }
    const double factor = input.Mv * input.Mt * input.Md1;
    if (!input.Strict && factor < 1.0) {
        variants.GlueFactor = factor;
    }
    variants.WebGroove = !input.Strict;
    std::vector<const DesignInput*> analyses{&input};
    for (std::size_t k = 1; k < arrangements.size(); ++k) {
        analyses.push_back(&arrangements[k].Input);
    }
    for (const DesignInput* analysis : analyses) {
        variants.MaxMoment = std::max(variants.MaxMoment, analysis->MaxMoment);
        variants.MaxShear = std::max(variants.MaxShear, analysis->MaxShear);
    }
    if (input.Spans.size() >= 2 && !input.BottomFixingLength && !input.Strict) {
        variants.BottomFlangeAnalyses = std::move(analyses);
    }
    return variants;
}

TSelectionNotes::TSelectionNotes(const SelectionNoteVariants& variants, const DesignInput& input,
                                 FlangeRestraint restraint)
    : Variants(variants), Input(input) {
    for (const SelectionNoteVariants::Analysis& analysis : variants.Stricter) {
        SharedSectionData = SharedSectionData && SharesSectionData(input, analysis.Input) &&
                            ArrangementsShareSectionData(input, analysis.Arrangements);
    }
    if (!SharedSectionData) {
        Calculators.reserve(variants.Stricter.size());
        for (const SelectionNoteVariants::Analysis& analysis : variants.Stricter) {
            Calculators.emplace_back(analysis.Input, analysis.Arrangements, restraint);
        }
    }
}

bool TSelectionNotes::FailsUnder(const SelectionNoteVariants::Analysis& analysis) const {
    // A failed row outweighs every other: the governing weight tells whether any check failed.
    if (Checks.Check(analysis.Input, nullptr, true).Failed) {
        return true;
    }
    for (std::size_t k = 1; k < analysis.Arrangements.size(); ++k) {
        if (Checks.Check(analysis.Arrangements[k].Input, nullptr, true).Failed) {
            return true;
        }
    }
    return false;
}

int TSelectionNotes::VerdictChanging(const TMarka& row, const TCalculateSection& s) {
    int count = 0;
    if (SharedSectionData) {
        if (!Variants.Stricter.empty()) {
            Checks.Prepare(s, Input);
        }
        for (const SelectionNoteVariants::Analysis& analysis : Variants.Stricter) {
            count += FailsUnder(analysis) ? 1 : 0;
        }
    } else {
        for (TSelectionCalculator& calculator : Calculators) {
            calculator.Calculate(row, Scratch);
            count += Scratch.Row.AllPassed ? 0 : 1;
        }
    }
    // The glue's and the web's stresses grow with the largest shear and moment: those of the section under
    // its worst analysis, computed as the checks compute them.
    if (Variants.GlueFactor < 1.0) {
        const double glue =
            10.0 * Variants.MaxShear * s.FlangeStaticMoment / (s.InertiaToWeb * 2.0 * s.GrooveDepth);
        count += glue > s.RglueNorm * Variants.GlueFactor ? 1 : 0;
    }
    if (Variants.WebGroove) {
        const double atGroove =
            1e4 * Variants.MaxMoment * (s.WebHeight / 2.0 + s.GrooveDepth) / s.InertiaToWeb;
        count += atGroove > s.Ri ? 1 : 0;
    }
    const auto failsOverSupports = [&s](const DesignInput& analysis) {
        for (std::size_t k = 0; k < analysis.HoggingZones.size(); ++k) {
            const double moment = std::fabs(analysis.Spans.at(k).MomentEnd);
            if (!CheckBottomFlangeAt(s, static_cast<int>(k + 1), analysis.HoggingZones[k], moment)
                     .StabilityPassed) {
                return true;
            }
        }
        return false;
    };
    const auto& bottom = Variants.BottomFlangeAnalyses;
    count +=
        std::any_of(bottom.begin(), bottom.end(), [&](const DesignInput* a) { return failsOverSupports(*a); })
            ? 1
            : 0;
    return count;
}

}  // namespace balka
