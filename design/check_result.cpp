#include "design/check_result.h"

#include <algorithm>
#include <utility>

#include "design/check_notes.h"
#include "design/commands.h"
#include "input/beam_parts.h"

namespace balka {

namespace {

// The arrangement of the deflection row with the largest utilisation (the first on a tie); 0 when no
// deflection row comes from an arrangement.
std::size_t DeflectionArrangementOf(const std::vector<SummaryRow>& rows) {
    std::size_t governing = 0;
    std::optional<double> largest;
    for (const SummaryRow& row : rows) {
        if (row.Check == SummaryCheck::Deflection && row.Utilisation && row.Arrangement &&
            (!largest || (*row.Utilisation > *largest && !IsUtilisationTie(*row.Utilisation, *largest)))) {
            largest = row.Utilisation;
            governing = *row.Arrangement;
        }
    }
    return governing;
}

// The arrangement among the result's whose loaded parts carry the live load of a least value; nothing when no
// live load is in it or the arrangements are not listed. The arrangements checked, when there are any, are
// every arrangement in the order of EveryLiveLoadArrangement.
std::optional<std::size_t> ListedArrangement(const LeastCombination& combination, const CheckResult& result) {
    const std::optional<std::size_t> arrangement =
        LeastArrangement(combination, LoadablePartCount(result.Input));
    return arrangement && *arrangement < result.Arrangements.size() ? arrangement : std::nullopt;
}

// The reactions of the result's analyses: each support's largest design and normative value over them.
void TakeReactions(CheckResult& result) {
    const auto take = [&result](const DesignInput& input, const TCalculateSection& section,
                                std::optional<std::size_t> pattern) {
        for (std::size_t k = 0; k < input.Reactions.size(); ++k) {
            const SupportReactionResult& reaction = input.Reactions[k];
            if (k == result.Reactions.size()) {
                result.Reactions.push_back(
                    {static_cast<int>(k + 1), reaction.X, reaction.Design, reaction.Normative, pattern});
                result.Bearing.push_back(section.Bearing.at(k));
                continue;
            }
            ReactionRow& row = result.Reactions[k];
            if (reaction.Design > row.Design) {
                row.Design = reaction.Design;
                row.Pattern = pattern;
                result.Bearing[k] = section.Bearing.at(k);
            }
            row.Normative = std::max(row.Normative, reaction.Normative);
        }
    };
    if (result.Arrangements.empty()) {
        take(result.Input, result.Section, std::nullopt);
    } else {
        for (std::size_t k = 0; k < result.Arrangements.size(); ++k) {
            take(result.Arrangements[k].Input, result.Arrangements[k].Section, k);
        }
    }
    const DesignInput& input = result.Input;
    for (std::size_t k = 0; k < result.Reactions.size() && k < input.LeastReactions.size(); ++k) {
        ReactionRow& row = result.Reactions[k];
        row.Least = input.LeastReactions[k].Design;
        row.LeastFrom = input.LeastReactions[k].Combination;
        row.LeastPattern = ListedArrangement(row.LeastFrom, result);
        if (input.Inclined) {
            row.Vertical = row.Design / input.CosAngle;
        }
    }
}

// The rows that come from the least design values, not from one arrangement: those of a span's hogging zone
// and of the uplift, which name the arrangement of their least value, when the arrangements are listed; and
// those of the holes, checked under the envelope of the arrangements, which name none.
void NameLeastArrangements(CheckResult& result) {
    for (SummaryRow& row : result.Rows) {
        if (row.Hole) {
            row.Arrangement.reset();
            continue;
        }
        if (row.Zone) {
            row.Arrangement = ListedArrangement(row.Zone->Combination, result);
        } else if (row.Check == SummaryCheck::Uplift && row.Support) {
            row.Arrangement = ListedArrangement(
                result.Input.LeastReactions.at(static_cast<std::size_t>(*row.Support - 1)).Combination,
                result);
        }
    }
}

}  // namespace

CheckResult MakeCheckResult(DesignInput input, TCalculateSection section,
                            std::vector<LoadArrangement> arrangements) {
    CheckResult result;
    result.Input = std::move(input);
    result.Section = std::move(section);
    result.Arrangements = std::move(arrangements);
    result.Passed = result.Section.AllPassed;
    if (result.Arrangements.empty()) {
        result.Rows = SummaryRows(result.Section, result.Input);
    } else {
        result.ArrangementRows.reserve(result.Arrangements.size());
        for (const LoadArrangement& arrangement : result.Arrangements) {
            result.ArrangementRows.push_back(SummaryRows(arrangement.Section, arrangement.Input));
            result.Passed = result.Passed && arrangement.Section.AllPassed;
        }
        result.Rows = GoverningSummaryRows(result.ArrangementRows);
        NameLeastArrangements(result);
    }
    result.Governing = GoverningRow(result.Rows);
    result.DeflectionArrangement = DeflectionArrangementOf(result.Rows);
    TakeReactions(result);
    return result;
}

Outcome<CheckResult> CalculateCheck(const FormState& form, char decimalSeparator,
                                    const SectionCatalog& catalog, DesignInput& input) {
    Outcome<CheckResult> outcome = CalculateCheckWithoutNotes(form, decimalSeparator, catalog, input);
    if (auto* result = std::get_if<CheckResult>(&outcome)) {
        result->Notes = CheckNotes(*result, form, decimalSeparator, catalog);
        result->VerdictChangingNotes = VerdictChangingNoteNumbers(result->Notes);
        result->HoleChart = HoleChartOf(*result);
    }
    return outcome;
}

std::vector<HoleChartRow> HoleChartOf(const CheckResult& result) {
    std::vector<const std::vector<ForceSegment>*> forces;
    for (const LoadArrangement& arrangement : result.Arrangements) {
        forces.push_back(&arrangement.Input.ForceSegments);
    }
    if (forces.empty()) {
        forces.push_back(&result.Input.ForceSegments);
    }
    return HoleChart(result.Section, result.Input, forces);
}

Outcome<CheckResult> CalculateCheckWithoutNotes(const FormState& form, char decimalSeparator,
                                                const SectionCatalog& catalog, DesignInput& input) {
    Outcome<TCalculateSection> prepared = PrepareCheck(form, decimalSeparator, catalog, input);
    if (auto* refusal = std::get_if<Refusal>(&prepared)) {
        return std::move(*refusal);
    }
    Outcome<std::vector<LoadArrangement>> arranged = PrepareArrangements(form, catalog, input);
    if (auto* refusal = std::get_if<Refusal>(&arranged)) {
        return std::move(*refusal);
    }
    std::vector<LoadArrangement>& arrangements = std::get<std::vector<LoadArrangement>>(arranged);
    TCalculateSection& section = std::get<TCalculateSection>(prepared);
    // The holes are checked under the envelope of the arrangements, as the first arrangement's section is.
    if (!arrangements.empty() && !input.Holes.empty()) {
        TakeHoleEnvelope(input, arrangements);
        section = arrangements.front().Section;
    }
    return MakeCheckResult(input, std::move(section), std::move(arrangements));
}

}  // namespace balka
