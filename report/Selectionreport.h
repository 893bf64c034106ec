#pragma once
// The table of "Подбор": one row per catalogue section with a coloured cell for each group of checks,
// under a row naming its set.

#include <string>
#include <vector>

#include "design/Tcalculatesection.h"
#include "input/Formstate.h"

namespace balka {

// The sections are calculated, in catalogue order; the table marks passes and fails with the colours.
std::string SelectionReportDocument(const std::vector<TCalculateSection>& sections,
                                    const VerdictColours& colours);

}  // namespace balka
