/*
 * Turns a calculated section into the small row that "Подбор" keeps, and picks the lightest
 * passing row from a list of them. FillUnweighedSelectionRow copies the names, fault and verdicts,
 * and sets a mass only for a row without a fault whose flange material is known. FillSelectionRow
 * then adds the governing utilisation from GoverningWeight, and only to rows that got a mass.
 * Lightest scans the rows once and skips rows that failed, have a fault or lack a mass.
 */
#include "design/selection_row.h"

#include <algorithm>

#include "design/section_calculation.h"
#include "design/summary_rows.h"

namespace balka {

double MassPerMetre(const TCalculateSection& s) {
    constexpr double kSquareMillimetresToMetres = 1e-6;
    // Areas in mm² times density in kg/m³ give kg per mm·m²; the 1e-6 turns that into kg/m. For
    // example, flange area 2000 and web area 3000 give (2·2000·500 + 3000·650)·1e-6 = 3.95 kg/m.
    return (2.0 * s.FlangeArea * kFlangeDensity + s.WebArea * kWebDensity) * kSquareMillimetresToMetres;
}

void FillUnweighedSelectionRow(SelectionRow& row, const TCalculateSection& s) {
    row.SetName = s.SetName;
    row.MarkName = s.MarkName;
    row.Fault = s.Fault;
    row.StrengthPassed = s.StrengthPassed;
    row.StabilityPassed = s.StabilityPassed;
    row.DeflectionPassed = s.DeflectionPassed;
    row.VibrationPassed = s.VibrationPassed;
    row.AllPassed = s.AllPassed;
    // The row may be reused from an earlier record, so every optional is cleared first; otherwise
    // a stale mass or utilisation would survive into a row that cannot be judged.
    row.MassPerMetre.reset();
    row.Utilisation.reset();
    row.NotesChangeVerdict.reset();
    // A row the checks could not judge has no mass or utilisation to tell.
    if (s.Fault.empty() && IsKnownFlangeMaterial(s.FlangeMaterial)) {
        row.MassPerMetre = MassPerMetre(s);
    }
}

void FillSelectionRow(SelectionRow& row, const TCalculateSection& s, const DesignInput& input) {
    FillUnweighedSelectionRow(row, s);
    // No mass means the checks could not judge the row, so it is left complete without a
    // utilisation and no weighing is run for it.
    if (!row.MassPerMetre) {
        return;
    }
    if (const std::optional<RowWeight> governing = GoverningWeight(s, input)) {
        row.Utilisation = governing->Utilisation;
    }
}

SelectionRow UnweighedSelectionRow(const TCalculateSection& s) {
    SelectionRow row;
    FillUnweighedSelectionRow(row, s);
    return row;
}

SelectionRow SelectionRowOf(const TCalculateSection& s, const DesignInput& input) {
    SelectionRow row;
    FillSelectionRow(row, s, input);
    return row;
}

namespace {

// The lightest of the passing rows that also satisfy `wanted`.
template <class Wanted>
std::optional<std::size_t> Lightest(const std::vector<SelectionRow>& rows, Wanted wanted) {
    std::optional<std::size_t> lightest;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SelectionRow& row = rows[i];
        if (!row.AllPassed || !row.Fault.empty() || !row.MassPerMetre || !wanted(row)) {
            continue;
        }
        // The strict comparison with the tie test keeps the earlier index among masses within 1e-9
        // of each other. For masses 4.0, 3.0 and 3.0, index 1 stays.
        if (!lightest || (*row.MassPerMetre < *rows[*lightest].MassPerMetre &&
                          !IsUtilisationTie(*row.MassPerMetre, *rows[*lightest].MassPerMetre))) {
            lightest = i;
        }
    }
    return lightest;
}

}  // namespace

std::optional<std::size_t> LightestPassing(const std::vector<SelectionRow>& rows) {
    return Lightest(rows, [](const SelectionRow&) { return true; });
}

std::optional<std::size_t> LightestWithoutNotes(const std::vector<SelectionRow>& rows) {
    // The optional<bool> equals false only when it holds false; a row with nothing there is passed
    // over.
    return Lightest(rows, [](const SelectionRow& row) { return row.NotesChangeVerdict == false; });
}

}  // namespace balka
