#pragma once
// What "Подбор" keeps of each calculated catalogue row: enough for its table and its lines, a small part
// of the section's record, so that a catalogue of any size needs little memory.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "design/section_result.h"
#include "input/design_input.h"

namespace balka {

// Densities of the mass per metre: the flanges (sawn timber and LVL alike) and the OSB-3 web, kg/m³.
inline constexpr double kFlangeDensity = 500.0;
inline constexpr double kWebDensity = 650.0;

struct SelectionRow {
    std::string SetName;
    std::string MarkName;
    std::string Fault;  // why the row could not be checked; empty when it was
    bool StrengthPassed = false;
    bool StabilityPassed = false;
    bool DeflectionPassed = false;
    bool VibrationPassed = false;
    bool AllPassed = false;
    std::optional<double> MassPerMetre;  // kg/m; nothing for a row that could not be judged
    std::optional<double> Utilisation;   // that of its governing check (GoverningRow), when it has one
    // For a row that passes: whether some engineering note would fail it ("Замеч."); nothing otherwise.
    std::optional<bool> NotesChangeVerdict{};

    bool operator==(const SelectionRow&) const = default;
};

// kg/m of the section over the areas the checks use: two flanges without their grooves, the web with
// the parts in the grooves.
double MassPerMetre(const TCalculateSection& section);

// The row of a section calculated for input.
SelectionRow SelectionRowOf(const TCalculateSection& section, const DesignInput& input);
// The same without the utilisation, for a caller that weighs the rows itself: a row the checks could
// judge has its mass and waits for its utilisation, any other row is complete.
SelectionRow UnweighedSelectionRow(const TCalculateSection& section);
// Both into a row that holds another, keeping the storage of its texts: "Подбор" reuses one row per record.
void FillSelectionRow(SelectionRow& row, const TCalculateSection& section, const DesignInput& input);
void FillUnweighedSelectionRow(SelectionRow& row, const TCalculateSection& section);

// The lightest row that passes every performed check, the first of rows within 1e-9 (relative) of its
// mass; nothing when no row passes.
std::optional<std::size_t> LightestPassing(const std::vector<SelectionRow>& rows);

// The same among the rows that pass with no note changing their verdict (NotesChangeVerdict false); nothing
// when there is none. The section a design had best take.
std::optional<std::size_t> LightestWithoutNotes(const std::vector<SelectionRow>& rows);

}  // namespace balka
