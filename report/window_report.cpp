#include "report/window_report.h"

#include "common/number_format.h"
#include "design/summary_rows.h"
#include "output/html_text.h"
#include "report/report_html.h"

namespace balka {

namespace {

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

// The governing row stands out: its own cells are bold.
std::string Emphasised(const std::string& text, bool bold) {
    return bold ? "<b>" + text + "</b>" : text;
}

std::string ValueCells(const SummaryRow& row, const VerdictColours& colours, char separator, bool bold) {
    const std::string utilisation =
        ValueCell(Emphasised(row.Utilisation ? UtilisationPercent(*row.Utilisation) : "-", bold));
    if (row.State == VerdictState::NotNeeded) {
        return Cell(VerdictText(VerdictState::NotNeeded), std::string(kCentred) + " colspan=\"3\"") +
               utilisation + ColourCell(colours.Pass);
    }
    // Small values keep one significant digit instead of turning into 0; the web's limit 50 is a plain
    // number.
    const auto value = [&](double x) { return FormatNumberPrecision(x, 1, separator); };
    const std::string limit = !row.Limit                                ? std::string("-")
                              : row.Check == SummaryCheck::WebStability ? FormatNumber(*row.Limit, separator)
                                                                        : value(*row.Limit);
    return ValueCell(Emphasised(std::string(row.Unit), bold)) +
           ValueCell(Emphasised(value(row.Acting), bold)) + ValueCell(Emphasised(limit, bold)) + utilisation +
           ColourCell(ColourOf(row.State, colours));
}

}  // namespace

std::string WindowReportDocument(const TCalculateSection& section, const DesignInput& input,
                                 const VerdictColours& colours, char decimalSeparator,
                                 const std::string& caption, const std::vector<TPictureRef>& pictures,
                                 const std::vector<LoadArrangement>& arrangements,
                                 std::string_view titleBlock) {
    const std::string_view style =
        "<style>.table1 {border-collapse:collapse; border:1px solid black;} "
        ".table2 {border-collapse:collapse; border:0px;} .td1 {border-collapse:collapse; border:0px;} "
        "td {border:1px solid black;}</style>";
    std::string html = "<p align=\"center\">" + HtmlText(caption) + "</p>";
    html +=
        "<table class=\"table1\" style=\"font-size:10px Tahoma\" align=\"center\" border=\"1\" "
        "cellspacing=\"0\" "
        "cellpadding=\"3\">";
    html += "<thead><tr>" + Cell("Наименование проверки", std::string(kCentred) + " colspan=\"2\"") +
            Cell("Ед. изм.", Width(kCentred, 45)) + Cell("Дейст. знач.", Width(kCentred, 50)) +
            Cell("Пред. знач.", Width(kCentred, 50)) + Cell("Исп., %", Width(kCentred, 45)) +
            Cell("Закл.", Width(kCentred, 35)) +
            (arrangements.empty() ? std::string() : Cell("Загр.", Width(kCentred, 35))) + "</tr></thead>";
    const std::vector<SummaryRow> rows =
        arrangements.empty() ? SummaryRows(section, input) : GoverningSummaryRows(arrangements);
    const std::optional<std::size_t> governing = GoverningRow(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SummaryRow& row = rows[i];
        const bool bold = governing == i;
        html += "<tr>";
        if (!HasPartLabel(row)) {
            html += Cell(Emphasised(std::string(ShortCheckName(row.Check)), bold),
                         std::string(kLeft) + " colspan=\"2\"");
        } else {
            if (row.Part == 0) {
                html += Cell(ShortCheckName(row.Check),
                             std::string(kLeft) + " rowspan=\"" + std::to_string(row.PartCount) + "\"");
            }
            const bool wideLabel = row.Check == SummaryCheck::Stability && row.Part == 0;
            html += Cell(Emphasised(ShortPartLabel(row), bold),
                         wideLabel ? Width(kCentred, 50) : std::string(kCentred));
        }
        html += ValueCells(row, colours, decimalSeparator, bold);
        if (row.Arrangement && *row.Arrangement < arrangements.size()) {
            html += ValueCell(Emphasised(
                ArrangementShortPlace(arrangements[*row.Arrangement].LiveSpans, input.Spans.size()), bold));
        }
        html += "</tr>";
    }
    html += "</table>";
    if (!arrangements.empty()) {
        html +=
            "<p align=\"center\">Загр. — пролеты с временной нагрузкой в загружении, определяющем "
            "проверку.</p>";
    }
    html += "<br>";
    html +=
        "<table class=\"table2\" style=\"font-size:10px Tahoma\" align=\"center\" border=\"0\" "
        "cellspacing=\"0\" "
        "cellpadding=\"3\">";
    const std::string legendCell = " class=\"td1\"";
    html += "<tr>" + ColourCell(colours.Pass, legendCell + " width=\"30\"") +
            Cell("&nbsp;проверка проходит", legendCell) + "</tr>";
    html += "<tr>" + ColourCell(colours.Fail, legendCell) + Cell("&nbsp;проверка не проходит", legendCell) +
            "</tr>";
    html += "<tr>" + ColourCell(colours.NotChecked, legendCell) +
            Cell("&nbsp;проверка не выполнялась из-за недостатка данных", legendCell) + "</tr>";
    html += "</table>";
    for (const TPictureRef& picture : pictures) {
        html += "<p align=\"center\">" + HtmlText(picture.Caption) + "<br><img src=\"" +
                HtmlText(picture.File) + "\" alt=\"" + HtmlText(picture.Caption) + "\"></p>";
    }
    return HtmlDocument("Проверка — " + caption, html, style, titleBlock);
}

}  // namespace balka
