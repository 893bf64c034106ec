#pragma once

#include <ostream>
#include <vector>

#include "design/beam_project_check.h"
#include "design/check_result.h"
#include "design/selection_row.h"

namespace balka {

// Short human-readable results, numbers with the given decimal separator.

// One line per row of the check's summary: check | span or section | unit | acting | limit | verdict |
// utilisation, "-" where a row has no such value; then a line naming the governing check, and one naming
// the notes that change the verdict, when some do. With the live
// load arranged unfavourably each row is its governing arrangement's and ends with where the live load
// lies in it.
void PrintCheckSummary(std::ostream& out, const CheckResult& check, char decimalSeparator);

// One line per catalogue section: set | mark | its four verdicts (strength, stability, deflection,
// vibration); then the lightest passing section and the lightest that passes with no note changing its
// verdict.
void PrintSelectionSummary(std::ostream& out, const std::vector<SelectionRow>& rows,
                           std::optional<std::size_t> lightestPassing,
                           std::optional<std::size_t> lightestWithoutNotes, char decimalSeparator);

// One line per beam: mark | count | scheme | section | governing check and utilisation | verdict, and the
// notes that change the verdict; then the material list, a line per section and length with its totals.
void PrintProjectSummary(std::ostream& out, const ProjectCheck& project, char decimalSeparator);

}  // namespace balka
