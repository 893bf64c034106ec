#pragma once
// The compact summary of "Проверка" that the main window shows: the summary table with coloured verdict
// cells, the reactions, the bearing and the engineering notes, a legend of the colours, and the diagrams.

#include <string>
#include <string_view>
#include <vector>

#include "design/check_result.h"
#include "input/form_state.h"

namespace balka {

// A picture the document shows by its file name, in the same folder, with its caption.
struct TPictureRef {
    std::string File;
    std::string Caption;  // HTML
};

// The document of a check, titled and headed by one line of text naming what it belongs to (CheckCaption):
// the summary rows with their utilisation, the governing row in bold, the legend, and under it the pictures
// given (the diagrams), and with holes the chart of the holes as a table with its picture holeChart, when
// given. With the arrangements of the live load a column names each row's governing arrangement. Under the
// table one line of the design reactions, one of the bearing lengths needed (and given), and the notes,
// counted, those that change a verdict in bold. The title block (TitleBlockHtml), when given, opens the body.
std::string WindowReportDocument(const CheckResult& check, const VerdictColours& colours,
                                 char decimalSeparator, const std::string& caption,
                                 const std::vector<TPictureRef>& pictures = {},
                                 std::string_view titleBlock = {}, std::string_view holeChart = {});

}  // namespace balka
