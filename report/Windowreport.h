#pragma once
// The compact summary of "Проверка" that the main window shows: the summary table with coloured verdict
// cells, and a legend of the colours.

#include <string>

#include "design/Tcalculatesection.h"
#include "input/Designinput.h"
#include "input/Formstate.h"

namespace balka {

// The document for a section calculated for input, under one line of text naming what it belongs to
// (CheckCaption): the summary rows with their utilisation, the governing row in bold, and the legend.
std::string WindowReportDocument(const TCalculateSection& section, const DesignInput& input,
                                 const VerdictColours& colours, char decimalSeparator,
                                 const std::string& caption);

}  // namespace balka
