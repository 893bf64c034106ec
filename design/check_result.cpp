#include "design/check_result.h"

#include <utility>

#include "design/commands.h"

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
    }
    result.Governing = GoverningRow(result.Rows);
    result.DeflectionArrangement = DeflectionArrangementOf(result.Rows);
    return result;
}

Outcome<CheckResult> CalculateCheck(const FormState& form, char decimalSeparator,
                                    const SectionCatalog& catalog, DesignInput& input) {
    Outcome<TCalculateSection> prepared = PrepareCheck(form, decimalSeparator, catalog, input);
    if (auto* refusal = std::get_if<Refusal>(&prepared)) {
        return std::move(*refusal);
    }
    Outcome<std::vector<LoadArrangement>> arranged = PrepareArrangements(form, catalog, input);
    if (auto* refusal = std::get_if<Refusal>(&arranged)) {
        return std::move(*refusal);
    }
    return MakeCheckResult(input, std::get<TCalculateSection>(std::move(prepared)),
                           std::get<std::vector<LoadArrangement>>(std::move(arranged)));
}

}  // namespace balka
