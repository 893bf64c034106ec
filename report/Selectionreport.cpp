/*
 * Builds the selection table as one HTML string. It writes a header row, then for each section a
 * set row whenever the set name changes, followed by a row with the mark and four coloured verdict
 * cells. The pass and fail cells are built once and reused for every row.
 */
#include "report/Selectionreport.h"

#include <array>

#include "output/Htmltext.h"

namespace balka {

namespace {

std::string ColourAttribute(const std::string& colour) {
    return " bgcolor=\"" + colour + "\"";
}

// The four verdicts of a section row: strength, stability, deflection, vibration.
std::array<bool, 4> ColumnVerdicts(const SelectionRow& s) {
    return {s.StrengthPassed, s.StabilityPassed, s.DeflectionPassed, s.VibrationPassed};
}

}  // namespace

std::string SelectionReportDocument(const std::vector<SelectionRow>& sections,
                                    const VerdictColours& colours) {
    const std::string pass = ColourAttribute(colours.Pass);
    const std::string fail = ColourAttribute(colours.Fail);
    const std::string passCell = "<td align=\"center\"" + pass + ">&nbsp;</td>";
    const std::string failCell = "<td align=\"center\"" + fail + ">&nbsp;</td>";
    std::string html =
        "<style type=\"text/css\">TABLE {border-collapse:collapse; border:1px solid black;}"
        "TD {border:1px solid black;}</style>"
        "<body style=\"border:none\">"
        "<table style=\"font-size:10px Tahoma\" align=\"center\" border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"1\" "
        "width=\"100%\">";
    html += "<tr><td align=\"center\">Марка</td>";
    for (const char* header : {"Прочн.", "Устойч.<br>балки", "Прогиб", "Зыбк."}) {
        html += "<td width=\"60\" align=\"center\">" + std::string(header) + "</td>";
    }
    html += "</tr>";
    // Reserves an estimated 260 characters per row so that appending rarely reallocates; the
    // string still grows past the estimate if needed.
    html.reserve(html.size() + sections.size() * 260);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const SelectionRow& s = sections[i];
        // A set row is written each time the name differs from the previous row's, so rows of one
        // set must be adjacent. For example, sets A, A, B give two set rows, while A, B, A give
        // three.
        if (i == 0 || s.SetName != sections[i - 1].SetName) {
            html += "<tr><td align=\"center\" colspan=\"5\">";
            // Set, mark and fault texts are escaped through HtmlText; the fixed header texts go in
            // as they stand.
            html += HtmlText(s.SetName);
            html += "</td></tr>";
        }
        html += "<tr><td align=\"center\">";
        html += HtmlText(s.MarkName);
        html += "</td>";
        if (!s.Fault.empty()) {
            // A row the program cannot judge says why instead of showing four fails.
            html += "<td colspan=\"4\" align=\"center\"" + fail + ">не проверено: " + HtmlText(s.Fault) +
                    "</td></tr>";
            // Skips the four verdict cells; this row's closing tag has already been written.
            continue;
        }
        // ColumnVerdicts returns the verdicts in the headers' order, so each colour lands under
        // its own column.
        for (bool passed : ColumnVerdicts(s)) {
            html += passed ? passCell : failCell;
        }
        html += "</tr>";
    }
    return html;
}

}  // namespace balka
