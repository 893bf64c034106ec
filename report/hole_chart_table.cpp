/*
 * Builds the HTML rows with the report's cell helpers: a header row, then for each chart row its
 * diameter and its stretches. Each stretch is written as from…to, and they are joined by "; ". A
 * row with no stretches gets "нет".
 */
#include "report/hole_chart_table.h"

#include "common/number_format.h"
#include "report/report_html.h"

namespace balka {

std::string HoleChartRows(const std::vector<HoleChartRow>& chart, char decimalSeparator) {
    std::string html = "<tr>" + QuantityCell("d, мм") + ValueCell("Участки центра отверстия, мм") + "</tr>";
    for (const HoleChartRow& row : chart) {
        std::string zones;
        for (const auto& [from, to] : row.Zones) {
            zones += (zones.empty() ? "" : "; ") + FormatNumber(from, decimalSeparator) + "…" +
                     FormatNumber(to, decimalSeparator);
        }
        html += "<tr>" + ValueCell(FormatNumber(row.Diameter, decimalSeparator)) +
                Cell(zones.empty() ? "нет" : zones) + "</tr>";
    }
    return html;
}

}  // namespace balka
