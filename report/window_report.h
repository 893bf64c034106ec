#pragma once
// The compact summary of "Проверка" that the main window shows: the summary table with coloured verdict
// cells, a legend of the colours, and the diagrams.

#include <string>
#include <string_view>
#include <vector>

#include "design/load_arrangements.h"
#include "design/section_result.h"
#include "input/design_input.h"
#include "input/form_state.h"

namespace balka {

// A picture the document shows by its file name, in the same folder, with its caption.
struct TPictureRef {
    std::string File;
    std::string Caption;
};

// The document for a section calculated for input, titled and headed by one line of text naming what it
// belongs to (CheckCaption): the summary rows with their utilisation, the governing row in bold, the legend,
// and under it the pictures given (the diagrams). With the arrangements of the live load (the first being
// section and input, on every span) each row is that of its governing arrangement, which a column names.
// The title block (TitleBlockHtml), when given, opens the body.
std::string WindowReportDocument(const TCalculateSection& section, const DesignInput& input,
                                 const VerdictColours& colours, char decimalSeparator,
                                 const std::string& caption, const std::vector<TPictureRef>& pictures = {},
                                 const std::vector<LoadArrangement>& arrangements = {},
                                 std::string_view titleBlock = {});

}  // namespace balka
