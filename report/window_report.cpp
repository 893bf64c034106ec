/*
 * Builds the HTML of the check that the window shows: a caption and verdict line, the summary
 * table with one row per SummaryRow, the reactions, bearing and engineering notes, a legend of the
 * four verdict states, the pictures and, for a design with holes, the hole chart. Each verdict
 * cell pairs a colour from VerdictColours with a mark. The governing row, the notes that change
 * the verdict and the words naming them are set apart in bold or in the fail colour. Everything is
 * built as one string, which HtmlDocument wraps with the style sheet and the title block.
 */
#include "report/window_report.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "design/summary_rows.h"
#include "output/html_text.h"
#include "report/hole_chart_table.h"
#include "report/report_html.h"

namespace balka {

namespace {

// NotNeeded shares the pass colour, and a value outside the four listed states falls through to it
// as well.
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

// The mark in a verdict cell besides its colour, so that the verdict reads in greyscale and to a reader who
// does not tell the colours apart; "проверка не нужна" has the pass colour and a mark of its own.
std::string_view VerdictMark(VerdictState state) {
    switch (state) {
        case VerdictState::Pass:
            return "+";
        case VerdictState::Fail:
            return "–";
        case VerdictState::NotNeeded:
            return "н/т";
        case VerdictState::NotChecked:
            return "н/д";
    }
    // Reached only for a value outside the enumeration; such a cell is coloured but carries no
    // mark.
    return "";
}

std::string VerdictCell(VerdictState state, const VerdictColours& colours, std::string_view attributes = {}) {
    // The caller's attributes go between the centring and the colour, so a legend cell's class and
    // width join the same opening tag.
    return Cell(VerdictMark(state), std::string(kCentred) + std::string(attributes) + " bgcolor=\"" +
                                        ColourOf(state, colours) + "\"");
}

// What the program lacks for a check it does not perform, for the note under the legend.
std::string_view MissingData(SummaryCheck check) {
    switch (check) {
        case SummaryCheck::WebStability:
            return "Устойчивость стенки: нет шага ребер жесткости стенки и коэффициентов k<sub>и</sub>, "
                   "k<sub>с</sub> для OSB-3";
        case SummaryCheck::PrincipalStress:
            return "Главные растягивающие напряжения в стенке: нет расчетного сопротивления OSB-3 растяжению "
                   "под углом к волокнам";
        case SummaryCheck::Uplift:
            return "Отрыв от опоры: крепление балки к опоре на отрывающее усилие рассчитывается вне расчета "
                   "балки";
        // MissingDataNote asks only for the three checks above, so other checks never reach this.
        default:
            return "";
    }
}

// The note naming what each check marked "н/д" lacks; empty when every check was performed.
std::string MissingDataNote(const std::vector<SummaryRow>& rows) {
    std::string note;
    // A fixed order, so the note reads the same whatever order the rows come in; a check is named
    // once even when several of its parts are not checked.
    for (const SummaryCheck check :
         {SummaryCheck::WebStability, SummaryCheck::PrincipalStress, SummaryCheck::Uplift}) {
        const bool notChecked = std::any_of(rows.begin(), rows.end(), [check](const SummaryRow& row) {
            return row.Check == check && row.State == VerdictState::NotChecked;
        });
        if (notChecked) {
            note += " " + std::string(MissingData(check)) + ".";
        }
    }
    // Example: with only uplift not checked, one paragraph holds the "н/д" explanation followed by
    // " Отрыв от опоры: …."; with every check performed nothing is added.
    return note.empty()
               ? note
               : "<p align=\"center\">н/д — программе не хватает данных для проверки." + note + "</p>";
}

// The governing row stands out: its own cells are bold.
std::string Emphasised(const std::string& text, bool bold) {
    return bold ? "<b>" + text + "</b>" : text;
}

std::string ValueCells(const SummaryRow& row, const VerdictColours& colours, char separator, bool bold) {
    const std::string utilisation = ValueCell(
        Emphasised(row.Utilisation ? NoBreak(UtilisationPercent(*row.Utilisation, separator)) : "-", bold));
    // A check that is not needed has no unit, acting value or limit: one cell spanning those three
    // columns says so, so the row still has the five value cells of the others.
    if (row.State == VerdictState::NotNeeded) {
        return Cell(VerdictText(VerdictState::NotNeeded), std::string(kCentred) + " colspan=\"3\"") +
               utilisation + VerdictCell(VerdictState::NotNeeded, colours);
    }
    // The digits of the report, enough to explain the percentage (0,745 / 0,8, not 0,7 / 0,8); a value
    // the report would write as 0 keeps one significant digit instead.
    const auto value = [&](double x) {
        // The test uses the absolute value, so small negative values take the same branch; 0.001
        // itself takes the one-digit branch.
        return std::fabs(x) > 0.001 ? FormatNumber(x, separator) : FormatNumberPrecision(x, 1, separator);
    };
    // A row without a limit shows "-" in that column but still gets its verdict cell.
    const std::string limit = row.Limit ? value(*row.Limit) : std::string("-");
    return ValueCell(Emphasised(std::string(row.Unit), bold)) +
           ValueCell(Emphasised(value(row.Acting), bold)) + ValueCell(Emphasised(limit, bold)) + utilisation +
           VerdictCell(row.State, colours);
}

// A whole number of kgf as the reports write numbers.
std::string Whole(double x, char separator) {
    // Rounded to the nearest whole kgf before formatting: 349.6 becomes 350.
    return FormatNumber(std::round(x), separator);
}

// A length the support needs, rounded up as the notes round it: a shorter one would not do.
std::string RequiredMillimetres(double length, char separator) {
    // The 1e-9 keeps floating-point noise from raising a whole length: 120.0000000001 gives 120,
    // while 120.3 gives 121.
    return FormatNumber(std::ceil(length - 1e-9), separator);
}

// The design reaction of each support on one line, with its least value (and the vertical component of an
// inclined beam's, whose reactions are normal to its axis).
std::string ReactionsLine(const std::vector<ReactionRow>& reactions, bool inclined, char separator) {
    // Plain text: SupportsAndNotes escapes the whole line afterwards.
    std::string line = inclined ? "Реакции по нормали к оси балки, кгс: " : "Реакции, кгс: ";
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        const ReactionRow& reaction = reactions[i];
        // Each support reads like "опора 1 — 350 (верт. 340, наим. 120)"; a negative least
        // reaction adds ", отрыв" inside the parentheses.
        line += (i == 0 ? "" : ", ") + std::string("опора ") + std::to_string(reaction.Support) + " — " +
                Whole(reaction.Design, separator) + " (";
        if (reaction.Vertical) {
            line += "верт. " + Whole(*reaction.Vertical, separator) + ", ";
        }
        line += "наим. " + Whole(reaction.Least, separator) + (reaction.Least < 0.0 ? ", отрыв)" : ")");
    }
    return line;
}

// The bearing length each support needs; with lengths given, those first.
std::string BearingLine(const std::vector<BearingRecord>& bearing, char separator) {
    // One given length is enough to switch to the two-list form, and supports without a given
    // length show "-" in it; with none given only the required lengths are listed.
    const bool given = std::any_of(bearing.begin(), bearing.end(),
                                   [](const BearingRecord& record) { return record.Length.has_value(); });
    std::string lengths;
    std::string required;
    for (std::size_t i = 0; i < bearing.size(); ++i) {
        const std::string_view comma = i == 0 ? "" : ", ";
        lengths +=
            std::string(comma) + (bearing[i].Length ? FormatNumber(*bearing[i].Length, separator) : "-");
        required += std::string(comma) + RequiredMillimetres(bearing[i].RequiredLength, separator);
    }
    return given ? "Длина опирания, мм: задана " + lengths + "; требуется " + required
                 : "Требуемая длина опирания, мм: " + required;
}

// The colour in which the window marks what changes a verdict: a note that does, and the verdict line's words
// naming such notes. It is the fail colour, since under such a note a check fails.
std::string InNoteColour(const std::string& html, const VerdictColours& colours) {
    // The colour is escaped here because it lands inside an attribute of the font tag.
    return "<font color=\"" + HtmlText(colours.Fail) + "\">" + html + "</font>";
}

// "Вывод: проходит; определяющая проверка «Клеевой шов», использование 90 %; замечания 1, 3 меняют вывод":
// the verdict as computed, its governing check, and the notes that change it.
std::string VerdictLine(const CheckResult& check, const VerdictColours& colours, char separator) {
    std::string line = std::string("<b>Вывод: ") + (check.Passed ? "проходит" : "не проходит") + "</b>";
    // The governing index is used only when it names a row of the table; otherwise the line gives
    // the verdict alone.
    if (check.Governing && *check.Governing < check.Rows.size()) {
        const SummaryRow& row = check.Rows[*check.Governing];
        std::string name(ShortCheckName(row.Check));
        if (HasPartLabel(row)) {
            name += ", " + ShortPartLabel(row);
        }
        // A governing row without a utilisation shows kUtilisationNotGiven instead of a
        // percentage.
        line += "; определяющая проверка «" + HtmlText(name) + "», использование " +
                (row.Utilisation ? UtilisationPercent(*row.Utilisation, separator)
                                 : std::string(kUtilisationNotGiven));
    }
    if (!check.VerdictChangingNotes.empty()) {
        const std::string numbers = NoteNumberList(check.VerdictChangingNotes);
        // One note takes the singular "замечание … меняет", several take the plural; the leading
        // "; " is inside the coloured bold span too.
        line +=
            InNoteColour(std::string("<b>; ") +
                             (check.VerdictChangingNotes.size() == 1 ? "замечание " + numbers + " меняет"
                                                                     : "замечания " + numbers + " меняют") +
                             " вывод</b>",
                         colours);
    }
    return "<p align=\"center\">" + line + "</p>";
}

// The reactions, the bearing and the notes under the summary table; empty when there is none of them.
std::string SupportsAndNotes(const CheckResult& check, const VerdictColours& colours, char separator) {
    std::vector<std::string> lines;
    // Each line is escaped as a whole; when both are present they share one paragraph, split by
    // <br>.
    if (!check.Reactions.empty()) {
        lines.push_back(HtmlText(ReactionsLine(check.Reactions, check.Input.Inclined, separator)));
    }
    if (!check.Bearing.empty()) {
        lines.push_back(HtmlText(BearingLine(check.Bearing, separator)));
    }
    std::string html;
    if (!lines.empty()) {
        html += "<p>";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            html += (i == 0 ? "" : "<br>") + lines[i];
        }
        html += "</p>";
    }
    if (!check.Notes.empty()) {
        // The count line gives the total and how many change the verdict; the ordered list numbers
        // the notes from 1 in the order of check.Notes, each changing one bold in the fail colour.
        const auto changing = std::count_if(check.Notes.begin(), check.Notes.end(),
                                            [](const EngineeringNote& note) { return note.VerdictChanges; });
        html += "<p>Замечания: " + std::to_string(check.Notes.size()) +
                ", из них меняют вывод: " + std::to_string(changing) + "</p><ol>";
        for (const EngineeringNote& note : check.Notes) {
            const std::string text = HtmlText(note.Text);
            html += "<li>" + (note.VerdictChanges ? InNoteColour("<b>" + text + "</b>", colours) : text) +
                    "</li>";
        }
        html += "</ol>";
    }
    return html;
}

}  // namespace

std::string WindowReportDocument(const CheckResult& check, const VerdictColours& colours,
                                 char decimalSeparator, const std::string& caption,
                                 const std::vector<TPictureRef>& pictures, std::string_view titleBlock,
                                 std::string_view holeChart) {
    const std::vector<LoadArrangement>& arrangements = check.Arrangements;
    const std::string_view style =
        "<style>.table1 {border-collapse:collapse; border:1px solid black;} "
        ".table2 {border-collapse:collapse; border:0px;} .td1 {border-collapse:collapse; border:0px;} "
        "td {border:1px solid black;}</style>";
    // The verdict line comes right after the caption, above the table.
    std::string html =
        "<p align=\"center\">" + HtmlText(caption) + "</p>" + VerdictLine(check, colours, decimalSeparator);
    html +=
        "<table class=\"table1\" style=\"font-size:10px Tahoma\" align=\"center\" border=\"1\" "
        "cellspacing=\"0\" "
        "cellpadding=\"3\">";
    // "Наименование проверки" spans two columns: the check's name and, for rows split into parts,
    // the part label; the "Загр." column exists only when the check has load arrangements.
    html += "<thead><tr>" + Cell("Наименование проверки", std::string(kCentred) + " colspan=\"2\"") +
            Cell("Ед. изм.", Width(kCentred, 45)) + Cell("Дейст. знач.", Width(kCentred, 50)) +
            Cell("Пред. знач.", Width(kCentred, 50)) + Cell("Исп., %", Width(kCentred, 45)) +
            Cell("Закл.", Width(kCentred, 35)) +
            (arrangements.empty() ? std::string() : Cell("Загр.", Width(kCentred, 35))) + "</tr></thead>";
    const std::vector<SummaryRow>& rows = check.Rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SummaryRow& row = rows[i];
        // False for every row when there is no governing check.
        const bool bold = check.Governing == i;
        html += "<tr>";
        // A row without a part label takes both name columns.
        if (!HasPartLabel(row)) {
            html += Cell(Emphasised(std::string(ShortCheckName(row.Check)), bold),
                         std::string(kLeft) + " colspan=\"2\"");
        } else {
            // Only the first part writes the check's name, spanning PartCount rows, so the parts
            // of a check must come consecutively with Part 0 first and PartCount equal to their
            // number; otherwise later cells fall under the wrong columns.
            if (row.Part == 0) {
                html += Cell(ShortCheckName(row.Check),
                             std::string(kLeft) + " rowspan=\"" + std::to_string(row.PartCount) + "\"");
            }
            // Only the first part of the stability check gets a label cell of fixed width 50.
            const bool wideLabel = row.Check == SummaryCheck::Stability && row.Part == 0;
            const std::string label =
                ShortPartLabel(row) + (row.WithStiffeners ? ", с ребрами жесткости" : "");
            html += Cell(Emphasised(label, bold), wideLabel ? Width(kCentred, 50) : std::string(kCentred));
        }
        html += ValueCells(row, colours, decimalSeparator, bold);
        // The arrangement cell is written only for a valid index into arrangements; a row without
        // one has no cell under "Загр.".
        if (row.Arrangement && *row.Arrangement < arrangements.size()) {
            html += ValueCell(Emphasised(ArrangementShortPlace(arrangements[*row.Arrangement]), bold));
        }
        html += "</tr>";
    }
    html += "</table>";
    if (!arrangements.empty()) {
        // The note explains "Загр." as spans, or as spans and overhangs when the design has
        // overhangs.
        html += std::string("<p align=\"center\">Загр. — ") +
                (check.Input.Overhangs.empty() ? "пролеты" : "пролеты и консоли") +
                " с временной нагрузкой в загружении, определяющем проверку.</p>";
    }
    html += SupportsAndNotes(check, colours, decimalSeparator);
    html += "<br>";
    // The legend table draws no borders: its class and the td1 class set border 0, and the class
    // rule outranks the sheet's td rule.
    html +=
        "<table class=\"table2\" style=\"font-size:10px Tahoma\" align=\"center\" border=\"0\" "
        "cellspacing=\"0\" "
        "cellpadding=\"3\">";
    const std::string legendCell = " class=\"td1\"";
    // The width of 30 on the first mark cell sets that column's width for all four legend rows.
    html += "<tr>" + VerdictCell(VerdictState::Pass, colours, legendCell + " width=\"30\"") +
            Cell("&nbsp;проверка проходит", legendCell) + "</tr>";
    html += "<tr>" + VerdictCell(VerdictState::NotNeeded, colours, legendCell) +
            Cell("&nbsp;проверка не нужна", legendCell) + "</tr>";
    html += "<tr>" + VerdictCell(VerdictState::Fail, colours, legendCell) +
            Cell("&nbsp;проверка не проходит", legendCell) + "</tr>";
    html += "<tr>" + VerdictCell(VerdictState::NotChecked, colours, legendCell) +
            Cell("&nbsp;проверка не выполнялась из-за недостатка данных", legendCell) + "</tr>";
    html += "</table>";
    // Names what each check marked "н/д" lacks, under the legend.
    html += MissingDataNote(rows);
    for (const TPictureRef& picture : pictures) {
        // The caption is HTML and goes in as it stands; the alt text is the caption without its
        // tags, and the file name is escaped.
        html += "<p align=\"center\">" + picture.Caption + "<br><img src=\"" + HtmlText(picture.File) +
                "\" alt=\"" + WithoutTags(picture.Caption) + "\"></p>";
    }
    // The table of permitted holes appears only when the input has holes, and its picture only
    // when a hole chart file is given.
    if (!check.Input.Holes.empty()) {
        html +=
            "<p align=\"center\">Допустимые отверстия: участки центра круглого отверстия, мм вдоль оси "
            "балки</p>"
            "<table class=\"table1\" style=\"font-size:10px Tahoma\" align=\"center\" border=\"1\" "
            "cellspacing=\"0\" cellpadding=\"3\">" +
            HoleChartRows(check.HoleChart, decimalSeparator) + "</table>";
        if (!holeChart.empty()) {
            html += "<p align=\"center\"><img src=\"" + HtmlText(holeChart) +
                    "\" alt=\"Допустимые отверстия\"><br>зеленым — участки центра отверстия диаметром d</p>";
        }
    }
    // The caption also titles the document, after "Проверка — ".
    return HtmlDocument("Проверка — " + caption, html, style, titleBlock);
}

}  // namespace balka
