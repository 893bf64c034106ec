/*
 * Builds the compact check summary as HTML. A header row comes first, then one row per SummaryRows
 * entry with the check name, part label, unit, acting and limit values and a coloured verdict
 * cell. A legend table of the three colours closes the document. A check split into parts shows
 * its name once, in a cell spanning all of its rows.
 */
#include "report/Windowreport.h"

#include "common/Numberformat.h"
#include "design/Summaryrows.h"
#include "report/Reporthtml.h"

namespace balka {

namespace {

// Pass and NotNeeded share the pass colour. The return after the switch also covers any value the
// cases do not list.
const std::string& ColourOf(VerdictState state, const VerdictColours& colours) {
    switch (state) {
        case VerdictState::Fail:
            return colours.Fail;
        case VerdictState::NotChecked:
            return colours.NotChecked;
        case VerdictState::Pass:
        case VerdictState::NotNeeded:
            break;
    }
    return colours.Pass;
}

std::string ValueCells(const SummaryRow& row, const VerdictColours& colours, char separator) {
    // A check that is not needed fills the three value columns with a single spanning verdict text
    // and still gets the pass colour.
    if (row.State == VerdictState::NotNeeded) {
        return Cell(VerdictText(VerdictState::NotNeeded), std::string(kCentred) + " colspan=\"3\"") +
               ColourCell(colours.Pass);
    }
    // Small values keep one significant digit instead of turning into 0; the web's limit 50 is a plain
    // number.
    const auto value = [&](double x) { return FormatNumberPrecision(x, 1, separator); };
    // A missing limit shows as a dash. Only the web stability limit goes through FormatNumber;
    // every other limit, and every acting value, uses the one-significant-digit format.
    const std::string limit = !row.Limit                                ? std::string("-")
                              : row.Check == SummaryCheck::WebStability ? FormatNumber(*row.Limit, separator)
                                                                        : value(*row.Limit);
    return ValueCell(row.Unit) + ValueCell(value(row.Acting)) + ValueCell(limit) +
           ColourCell(ColourOf(row.State, colours));
}

}  // namespace

std::string WindowReportDocument(const TCalculateSection& section, const DesignInput& input,
                                 const VerdictColours& colours, char decimalSeparator) {
    std::string html =
        "<style>.table1 {border-collapse:collapse; border:1px solid black;} "
        ".table2 {border-collapse:collapse; border:0px;} .td1 {border-collapse:collapse; border:0px;} "
        "td {border:1px solid black;}</style><body style=\"border:none\">"
        "<table class=\"table1\" style=\"font-size:10px Tahoma\" align=\"center\" border=\"1\" "
        "cellspacing=\"0\" "
        "cellpadding=\"3\">";
    html += "<tr>" + Cell("Наименование проверки", std::string(kCentred) + " colspan=\"2\"") +
            Cell("Ед. изм.", Width(kCentred, 45)) + Cell("Дейст. знач.", Width(kCentred, 50)) +
            Cell("Пред. знач.", Width(kCentred, 50)) + Cell("Закл.", Width(kCentred, 35)) + "</tr>";
    for (const SummaryRow& row : SummaryRows(section, input)) {
        html += "<tr>";
        // A row with fewer than two parts spans both name columns. For a split check, only part 0
        // writes the name, with rowspan equal to PartCount, so later parts add only their label
        // cell. The parts of one check must therefore come in consecutive rows starting at 0.
        if (row.PartCount < 2) {
            html += Cell(ShortCheckName(row.Check), std::string(kLeft) + " colspan=\"2\"");
        } else {
            if (row.Part == 0) {
                html += Cell(ShortCheckName(row.Check),
                             std::string(kLeft) + " rowspan=\"" + std::to_string(row.PartCount) + "\"");
            }
            // Only the first part label of the stability check gets a width of 50.
            const bool wideLabel = row.Check == SummaryCheck::Stability && row.Part == 0;
            html += Cell(ShortPartLabel(row), wideLabel ? Width(kCentred, 50) : std::string(kCentred));
        }
        html += ValueCells(row, colours, decimalSeparator) + "</tr>";
    }
    html += "</table><br>";
    html +=
        "<table class=\"table2\" style=\"font-size:10px Tahoma\" align=\"center\" border=\"0\" "
        "cellspacing=\"0\" "
        "cellpadding=\"3\">";
    // Legend cells use the borderless td1 class. Only the first swatch sets a width of 30, and
    // this sizes the column for the two below it.
    const std::string legendCell = " class=\"td1\"";
    html += "<tr>" + ColourCell(colours.Pass, legendCell + " width=\"30\"") +
            Cell("&nbsp;проверка проходит", legendCell) + "</tr>";
    html += "<tr>" + ColourCell(colours.Fail, legendCell) + Cell("&nbsp;проверка не проходит", legendCell) +
            "</tr>";
    html += "<tr>" + ColourCell(colours.NotChecked, legendCell) +
            Cell("&nbsp;проверка не выполнялась из-за недостатка данных", legendCell) + "</tr>";
    html += "</table></body>";
    return html;
}

}  // namespace balka
