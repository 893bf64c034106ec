#pragma once
// The table of "Подбор": one row per catalogue section with a coloured cell for each group of checks,
// under a row naming its set.

#include <string>
#include <vector>

#include "design/Commands.h"
#include "input/Formstate.h"

namespace balka {

// The rows of the calculated sections, in catalogue order; the table marks passes and fails with the
// colours.
std::string SelectionReportDocument(const std::vector<SelectionRow>& rows, const VerdictColours& colours);

}  // namespace balka
