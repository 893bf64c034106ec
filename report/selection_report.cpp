/*
 * Writes the selection table as HTML into one growing string that is handed to the caller's write
 * callback in pieces, then adds the legend of the marks and the paragraph naming the lightest
 * passing section. LightestPassing and LightestWithoutNotes pick the rows named under the table.
 * Every mark links to kLinkPrefix plus the row's index, and SelectionRowOfLink turns such a link
 * back into that index, so both rely on the same prefix. A set caption row is written before each
 * row whose set name differs from the previous row's.
 */
#include "report/selection_report.h"

#include <array>
#include <charconv>
#include <functional>
#include <utility>

#include "common/number_format.h"
#include "design/summary_rows.h"
#include "design/verdicts.h"
#include "output/html_text.h"
#include "report/report_html.h"

namespace balka {

namespace {

// Used both by the links the table writes and by SelectionRowOfLink, which accepts only links that
// begin with it.
constexpr std::string_view kLinkPrefix = "#section-";
constexpr std::string_view kPassMark = "+";
// An en dash, not a hyphen; the legend under the table explains it with the same character.
constexpr std::string_view kFailMark = "–";

std::string ColourAttribute(const std::string& colour) {
    return " bgcolor=\"" + colour + "\"";
}

// The four verdicts of a section row: strength, stability, deflection, vibration.
std::array<bool, 4> ColumnVerdicts(const SelectionRow& s) {
    // The order matches the four verdict headers that follow "Марка".
    return {s.StrengthPassed, s.StabilityPassed, s.DeflectionPassed, s.VibrationPassed};
}

std::string Emphasised(std::string text, bool bold) {
    return bold ? "<b>" + text + "</b>" : text;
}

// "есть" where some note would change the verdict of a passing row, "нет" where none would, "-" for a row
// that does not pass.
std::string NotesCell(const SelectionRow& row) {
    return row.NotesChangeVerdict ? (*row.NotesChangeVerdict ? "есть" : "нет") : "-";
}

// "<b>ЛБ-360</b> (Набор 1), 5,2 кг/м"
std::string Named(const SelectionRow& row, char decimalSeparator) {
    // Dereferences MassPerMetre without a check; in this file it is called only for rows picked by
    // LightestPassing and LightestWithoutNotes.
    return "<b>" + HtmlText(row.MarkName) + "</b> (" + HtmlText(row.SetName) + "), " +
           FormatNumber(*row.MassPerMetre, decimalSeparator) + " кг/м";
}

}  // namespace

void WriteSelectionReportDocument(const std::vector<SelectionRow>& sections, const VerdictColours& colours,
                                  char decimalSeparator, std::string_view titleBlock,
                                  const std::function<void(std::string_view)>& write) {
    // Pieces of about this size: small enough to stay in the processor's cache, large enough that each
    // write costs nothing beside them.
    constexpr std::size_t kPieceSize = 1 << 18;
    const std::string pass = ColourAttribute(colours.Pass);
    const std::string fail = ColourAttribute(colours.Fail);
    // Each verdict has its mark besides its colour, the marks of the check's summary, said in words under
    // the table: a print in black and white keeps them, and the columns stay as narrow as the window's pane.
    const std::string passCell = "<td align=\"center\"" + pass + ">" + std::string(kPassMark) + "</td>";
    const std::string failCell = "<td align=\"center\"" + fail + ">" + std::string(kFailMark) + "</td>";
    // Empty when no row passes, and then the comparison with each index below is false, so no row
    // is bold.
    const std::optional<std::size_t> lightest = LightestPassing(sections);
    const std::string_view style =
        "<style type=\"text/css\">TABLE {border-collapse:collapse; border:1px solid black;}"
        "TD {border:1px solid black;}</style>";
    std::string html = HtmlDocumentStart("Проверка сечений сортамента", style, titleBlock);
    // The 4096 extra bytes leave room for the row that carries a piece past kPieceSize; clearing
    // after a write keeps this storage for the next piece.
    html.reserve(html.size() + kPieceSize + 4096);
    html +=
        "<table style=\"font-size:10px Tahoma\" align=\"center\" border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"1\" "
        "width=\"100%\">";
    html += "<thead><tr><td align=\"center\">Марка</td>";
    for (const char* header :
         {"Прочн.", "Устойч.<br>балки", "Прогиб", "Зыбк.", "Масса,<br>кг/м", "Исп., %", "Замеч."}) {
        html += "<td width=\"60\" align=\"center\">" + std::string(header) + "</td>";
    }
    html += "</tr></thead>";
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // Tested before a row, so a piece never ends inside a row; every piece but the last holds
        // at least kPieceSize bytes.
        if (html.size() >= kPieceSize) {
            write(html);
            html.clear();
        }
        const SelectionRow& s = sections[i];
        // An empty optional compares unequal to every index.
        const bool bold = lightest == i;
        // Example: set names A, A, B give caption rows before rows 0 and 2; colspan 8 covers the
        // mark column and the seven headers.
        if (i == 0 || s.SetName != sections[i - 1].SetName) {
            html += "<tr><td align=\"center\" colspan=\"8\">";
            html += HtmlText(s.SetName);
            html += "</td></tr>";
        }
        html += "<tr><td align=\"center\"><a href=\"";
        html += kLinkPrefix;
        // The link carries the row's index into sections, not the mark name, so a click maps back
        // to this row even when two marks share a name.
        html += std::to_string(i);
        html += "\">";
        html += Emphasised(HtmlText(s.MarkName), bold);
        html += "</a></td>";
        // The fault cell spans the seven columns after the mark, so a row that was not judged is
        // as wide as one that was.
        if (!s.Fault.empty()) {
            // A row the program cannot judge says why instead of showing its verdicts.
            html += "<td colspan=\"7\" align=\"center\"" + fail + ">не проверено: " + HtmlText(s.Fault) +
                    "</td></tr>";
            continue;
        }
        for (bool passed : ColumnVerdicts(s)) {
            html += passed ? passCell : failCell;
        }
        html += "<td align=\"center\">";
        // A missing mass or utilisation shows "-" in its column.
        html += Emphasised(s.MassPerMetre ? FormatNumber(*s.MassPerMetre, decimalSeparator) : "-", bold);
        html += "</td><td align=\"center\">";
        html += Emphasised(
            s.Utilisation ? NoBreak(UtilisationPercent(*s.Utilisation, decimalSeparator)) : "-", bold);
        html += "</td><td align=\"center\">";
        html += Emphasised(NotesCell(s), bold);
        html += "</td></tr>";
    }
    html += "</table>";
    // The explanation of the marks appears only when the table has rows.
    if (!sections.empty()) {
        html += "<p align=\"center\">" + std::string(kPassMark) + " &mdash; " +
                std::string(VerdictText(VerdictState::Pass)) + ", " + std::string(kFailMark) + " &mdash; " +
                std::string(VerdictText(VerdictState::Fail)) + ".</p>";
    }
    if (lightest) {
        html += "<p align=\"center\">Самое легкое сечение, проходящее все выполненные проверки: " +
                Named(sections[*lightest], decimalSeparator) + ".";
        const std::optional<std::size_t> withoutNotes = LightestWithoutNotes(sections);
        const std::optional<bool>& noted = sections[*lightest].NotesChangeVerdict;
        if (!noted) {  // the notes were not weighed
            html += "</p>";
        } else if (!*noted) {
            html += "<br>Замечаний, меняющих вывод, у него нет.</p>";
        } else if (withoutNotes) {
            html += "<br>У него есть замечания, меняющие вывод; самое легкое сечение без таких замечаний: " +
                    Named(sections[*withoutNotes], decimalSeparator) + ".</p>";
        } else {
            html +=
                "<br>У него есть замечания, меняющие вывод; сечения, проходящего без таких замечаний, в "
                "сортаменте нет.</p>";
        }
        // The explanation of the "Замеч." column is added only when the lightest row's notes were
        // weighed.
        if (noted) {
            html +=
                "<p align=\"center\">Замеч. &mdash; есть ли у проходящего сечения замечания, меняющие "
                "вывод (их перечисляет отчет его проверки).</p>";
        }
    } else if (!sections.empty()) {
        // Rows exist but none passes; with no rows at all neither paragraph is written.
        html += "<p align=\"center\">Ни одно сечение сортамента не проходит все выполненные проверки.</p>";
    }
    EndHtmlDocument(html);
    // The last piece, whatever its size, including the end of the document.
    write(html);
}

// Example: "#section-12" gives 12; "#section-", "#section-3a", "#section--1" and a number too
// large for size_t give nothing, as does a link with another prefix.
std::optional<std::size_t> SelectionRowOfLink(std::string_view link) {
    if (!link.starts_with(kLinkPrefix)) {
        return std::nullopt;
    }
    const std::string_view digits = link.substr(kLinkPrefix.size());
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars must consume every character: a trailing non-digit leaves end short of the
    // string's end.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    return index;
}

}  // namespace balka
