#include "report/Selectionreport.h"

#include <array>

#include "output/Htmltext.h"

namespace balka {

namespace {

std::string ColourAttribute(const std::string& colour) {
    return " bgcolor=\"" + colour + "\"";
}

// The four verdicts of a section row: strength, stability, deflection, vibration.
std::array<bool, 4> ColumnVerdicts(const TCalculateSection& s) {
    return {s.StrengthPassed, s.StabilityPassed, s.DeflectionPassed, s.VibrationPassed};
}

}  // namespace

std::string SelectionReportDocument(const std::vector<TCalculateSection>& sections,
                                    const VerdictColours& colours) {
    const std::string pass = ColourAttribute(colours.Pass);
    const std::string fail = ColourAttribute(colours.Fail);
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
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const TCalculateSection& s = sections[i];
        if (i == 0 || s.SetName != sections[i - 1].SetName) {
            html += "<tr><td align=\"center\" colspan=\"5\">" + HtmlText(s.SetName) + "</td></tr>";
        }
        html += "<tr><td align=\"center\">" + HtmlText(s.MarkName) + "</td>";
        if (!s.Fault.empty()) {
            // A row the program cannot judge says why instead of showing four fails.
            html += "<td colspan=\"4\" align=\"center\"" + fail + ">не проверено: " + HtmlText(s.Fault) +
                    "</td></tr>";
            continue;
        }
        for (bool passed : ColumnVerdicts(s)) {
            html += "<td align=\"center\"" + (passed ? pass : fail) + ">&nbsp;</td>";
        }
        html += "</tr>";
    }
    return html;
}

}  // namespace balka
