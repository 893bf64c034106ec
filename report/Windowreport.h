#pragma once
// The compact summary of "Проверка" that the main window shows: the summary table with coloured verdict
// cells, and a legend of the colours.

#include <string>

#include "design/Tcalculatesection.h"
#include "input/Designinput.h"

namespace balka {

// The HTML colour texts of the verdicts (the main window's hidden colour edits).
struct VerdictColours {
    std::string Pass;        // LabeledEdit2
    std::string Fail;        // LabeledEdit1
    std::string NotChecked;  // LabeledEdit3
};

// The document for a section calculated for input.
std::string WindowReportDocument(const TCalculateSection& section, const DesignInput& input,
                                 const VerdictColours& colours, char decimalSeparator);

}  // namespace balka
