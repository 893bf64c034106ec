#pragma once
// The table of "Подбор": one row per catalogue section with a coloured cell for each group of checks,
// under a row naming its set.

#include <string>
#include <vector>

#include "design/Tcalculatesection.h"

namespace balka {

// passColour and failColour are HTML colour texts (the main window's hidden edits LabeledEdit2 and
// LabeledEdit1). The sections are calculated, in catalogue order.
std::string SelectionReportDocument(const std::vector<TCalculateSection>& sections,
                                    const std::string& passColour, const std::string& failColour);

}  // namespace balka
