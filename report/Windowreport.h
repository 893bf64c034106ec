#pragma once
// The compact summary of "Проверка" that the main window shows: the summary table with coloured verdict
// cells, and a legend of the colours.

#include <string>

#include "design/Tcalculatesection.h"
#include "input/Designinput.h"
#include "input/Formstate.h"

namespace balka {

// The document for a section calculated for input.
std::string WindowReportDocument(const TCalculateSection& section, const DesignInput& input,
                                 const VerdictColours& colours, char decimalSeparator);

}  // namespace balka
