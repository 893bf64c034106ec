/*
 * Renders the HTML document of a checked project, and the texts it shares with the project's other
 * outputs. Body lays out, in order, the heading, the selection note, the schedule of beams with
 * the project's conclusion, and the material list. BeamProjectReport builds it twice: once with
 * each mark linking to its beam's report, and once with plain marks for print. Every text of the
 * user's goes through UserText before it reaches the markup. BeamReportFolderName and the
 * schedule's links share one numbering, the beam's position from 1, so each link lands in the
 * folder written under that name.
 */
#include "report/beam_project_report.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/bidi_text.h"
#include "common/number_format.h"
#include "design/engineering_notes.h"
#include "design/summary_rows.h"
#include "output/html_text.h"
#include "report/report_caption.h"
#include "report/report_commands.h"
#include "report/report_html.h"

namespace balka {

namespace {

constexpr std::string_view kBeamFolderPrefix = "beam-";

// A text of the user's in the document: escaped, its bidirectional controls kept to itself.
std::string UserText(const std::string& text) {
    return HtmlText(BidiContained(text));
}

// The first letter in lower case, for a Cyrillic capital (two bytes in UTF-8) starting a label mid-sentence.
std::string LowerFirst(std::string text) {
    // Only a text whose first byte is 0xD0 changes. For a second byte in the first range, the lead
    // byte is kept and the second is raised by 0x20. In the second range, the lead byte becomes
    // 0xD1 and the second drops by 0x20. Any other text, a Latin first letter for one, is returned
    // unchanged.
    if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xD0) {
        const auto second = static_cast<unsigned char>(text[1]);
        if (second >= 0x90 && second <= 0x9F) {  // А … П
            text[1] = static_cast<char>(second + 0x20);
        } else if (second >= 0xA0 && second <= 0xAF) {  // Р … Я
            text[0] = static_cast<char>(0xD1);
            text[1] = static_cast<char>(second - 0x20);
        }
    }
    return text;
}

// "Прогиб (пролет А)": the governing check with the part it concerns.
std::string GoverningText(const SummaryRow& row) {
    std::string text(ShortCheckName(row.Check));
    // Without a part label, the check's short name stands alone.
    if (HasPartLabel(row)) {
        text += " (" + LowerFirst(FullPartLabel(row)) + ")";
    }
    return text;
}

std::string VerdictCell(bool passed, const VerdictColours& colours) {
    return Cell(passed ? "проходит" : "не проходит",
                std::string(kCentred) + " bgcolor=\"" + (passed ? colours.Pass : colours.Fail) + "\"");
}

// The section the beam was checked with, and what the selection made of the design's own.
std::string SectionText(const ProjectBeamCheck& beam) {
    std::string text = UserText(SectionCaption(beam.Form));
    // A FormState holding only the design's set and mark lets SectionCaption name the design's
    // section the same way it names the checked one.
    FormState design;
    design.CBBeamSet = beam.DesignSetName;
    design.CBBeamMarka = beam.DesignMarkName;
    if (beam.Taken == SectionTaken::NonePasses) {
        text += "<br><small>ни одно сечение сортамента не проходит</small>";
    } else if (beam.Taken == SectionTaken::Selected &&
               (beam.Form.CBBeamSet != beam.DesignSetName || beam.Form.CBBeamMarka != beam.DesignMarkName)) {
        text += "<br><small>в файле расчета: " + UserText(SectionCaption(design)) + "</small>";
    }
    return text;
}

std::string ScheduleTable(const ProjectCheck& project, const VerdictColours& colours, char separator,
                          bool links) {
    // The group column appears only when some beam has a group; a beam without one then shows "-".
    const bool groups = std::any_of(project.Beams.begin(), project.Beams.end(),
                                    [](const ProjectBeamCheck& beam) { return !beam.Beam.Group.empty(); });
    std::string html(kDataTableOpen);
    html += "<thead><tr>" + Cell("№", Width(kCentred, 25)) + Cell("Марка", kCentred) +
            Cell("Кол., шт.", Width(kCentred, 40)) + (groups ? Cell("Группа", kCentred) : std::string()) +
            Cell("Схема", kCentred) + Cell("Сечение", kCentred) + Cell("Определяющая проверка", kCentred) +
            Cell("Исп., %", Width(kCentred, 45)) + Cell("Вывод", Width(kCentred, 70)) +
            Cell("Замечания, меняющие вывод", Width(kCentred, 75)) + "</tr></thead>";
    for (std::size_t i = 0; i < project.Beams.size(); ++i) {
        const ProjectBeamCheck& beam = project.Beams[i];
        const CheckResult& check = beam.Check;
        const std::string mark = UserText(beam.Beam.Name);
        // The governing row is copied out of Rows; at() throws when Governing points past its end.
        const std::optional<SummaryRow> governing =
            check.Governing ? std::optional(check.Rows.at(*check.Governing)) : std::nullopt;
        html +=
            "<tr>" + ValueCell(std::to_string(i + 1)) +
            ValueCell(links ? "<a href=\"" + BeamReportFolderName(i + 1) + "/" + kReportDocumentName + "\">" +
                                  mark + "</a>"
                            : mark) +
            ValueCell(std::to_string(beam.Beam.Count)) +
            (groups ? ValueCell(beam.Beam.Group.empty() ? "-" : UserText(beam.Beam.Group)) : std::string()) +
            ValueCell(HtmlText(BeamSchemeText(check.Input, beam.Form.CBNaklon, separator))) +
            ValueCell(SectionText(beam)) + Cell(governing ? GoverningText(*governing) : "-", kLeft) +
            ValueCell(governing && governing->Utilisation
                          ? NoBreak(UtilisationPercent(*governing->Utilisation))
                          : "-") +
            VerdictCell(beam.Passed, colours) +
            ValueCell(check.VerdictChangingNotes.empty() ? "-" : NoteNumberList(check.VerdictChangingNotes)) +
            "</tr>";
    }
    return html + "</table>";
}

std::string MaterialListTable(const ProjectCheck& project, char separator) {
    // Unlike the CSV, numbers here go through FormatNumber with the requested separator rather
    // than a fixed count of decimals. There is no subtotal per section, only the rows and the
    // totals.
    const auto number = [separator](double x) { return FormatNumber(x, separator); };
    std::string html(kDataTableOpen);
    html += "<thead><tr>" + Cell("Набор", kCentred) + Cell("Марка", kCentred) +
            Cell(NoBreak("Кол., шт."), Width(kCentred, 60)) +
            Cell(NoBreak("Длина шт., м"), Width(kCentred, 90)) +
            Cell(NoBreak("Общая длина, м"), Width(kCentred, 100)) +
            Cell(NoBreak("Масса, кг"), Width(kCentred, 90)) + "</tr></thead>";
    for (const MaterialRow& row : project.Materials) {
        html += "<tr>" + ValueCell(UserText(row.SetName)) + ValueCell(UserText(row.MarkName)) +
                ValueCell(std::to_string(row.Pieces)) + ValueCell(number(row.PieceLength)) +
                ValueCell(number(row.TotalLength)) + ValueCell(number(row.Mass)) + "</tr>";
    }
    const MaterialTotals& totals = project.Totals;
    // "Итого" spans the set and mark columns; the piece-length cell stays blank, since a total has
    // no single length.
    html += "<tr>" + Cell("<b>Итого</b>", std::string(kLeft) + " colspan=\"2\"") +
            ValueCell("<b>" + std::to_string(totals.Pieces) + "</b>") + ValueCell("&nbsp;") +
            ValueCell("<b>" + number(totals.TotalLength) + "</b>") +
            ValueCell("<b>" + number(totals.Mass) + "</b>") + "</tr>";
    return html + "</table>";
}

// What the selection did, when there was one.
std::string SelectionNote(ProjectSections choice) {
    // AsDesigned, and any value outside the three cases, adds no note.
    switch (choice) {
        case ProjectSections::AsDesigned:
            break;
        case ProjectSections::Lightest:
            return "<p>Сечения подобраны по сортаменту: каждой балке — самое легкое сечение, которое "
                   "проходит все "
                   "проверки без замечаний, меняющих вывод (если такого нет — самое легкое из проходящих). "
                   "Файлы "
                   "расчета не изменены.</p>";
        case ProjectSections::LightestPerGroup:
            return "<p>Сечения подобраны по сортаменту, одно на группу: балкам группы — самое легкое "
                   "сечение, "
                   "которое проходит все проверки без замечаний, меняющих вывод, у каждой балки группы (если "
                   "такого "
                   "нет — самое легкое из проходящих у каждой); балка без группы — группа сама по себе. "
                   "Файлы "
                   "расчета не изменены.</p>";
    }
    return {};
}

std::string ConclusionText(const ProjectCheck& project) {
    return "<p><b>" + ProjectVerdictText(project, UserText) + ".</b></p>";
}

std::string Body(const ProjectCheck& project, ProjectSections choice, const VerdictColours& colours,
                 char separator, bool links) {
    std::string html = "<h1 align=\"center\">Балки проекта</h1>";
    html += SelectionNote(choice);
    html += "<h2 align=\"center\">1 Ведомость балок</h2>";
    html += ScheduleTable(project, colours, separator, links);
    html +=
        "<p>Исп. — использование несущей способности в определяющей проверке. Замечания нумеруются, как в "
        "отчете балки" +
        std::string(links ? " (марка — ссылка на отчет)" : "") + ".</p>";
    html += ConclusionText(project);
    html += "<h2 align=\"center\">2 Спецификация</h2>";
    html += MaterialListTable(project, separator);
    html +=
        "<p>Длина штуки — длина балки по ее оси, с консолями. Масса — по площадям сечения, принятым в "
        "проверках: полки 500 кг/м³, стенка из OSB-3 650 кг/м³.</p>";
    return html;
}

}  // namespace

std::string BeamReportFolderName(std::size_t number) {
    return std::string(kBeamFolderPrefix) + std::to_string(number);
}

bool IsBeamReportFolderName(std::string_view name) {
    // Accepts beam-1 to beam-9999. A leading zero (beam-01, beam-0), an empty number, more than
    // four digits or any other character refuses the name.
    if (!name.starts_with(kBeamFolderPrefix)) {
        return false;
    }
    const std::string_view digits = name.substr(kBeamFolderPrefix.size());
    return !digits.empty() && digits.size() <= 4 && digits.front() != '0' &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string BeamSchemeText(const DesignInput& input, bool inclined, char decimalSeparator) {
    const auto number = [decimalSeparator](double x) { return FormatNumber(x, decimalSeparator); };
    const std::array<double, 3> entered{input.SpanA, input.SpanB, input.SpanC};
    // Only three spans have entered lengths (SpanA to SpanC), so a beam with more spans is
    // described by its first three.
    const std::size_t count = std::min(input.Spans.size(), entered.size());
    std::string text;
    // An overhang of zero or less is left out.
    if (input.OverhangLeft > 0) {
        text += "консоль " + number(input.OverhangLeft) + " + ";
    }
    // Spans count as equal only when there are two or more and all match exactly. Spans of 4,8 and
    // 4,8 give "2 × 4,8"; a single span of 4,8 is written "4,8"; spans of 4,5 and 3,6 give "4,5 +
    // 3,6".
    const bool equal = count > 1 && std::all_of(entered.begin(), entered.begin() + static_cast<long>(count),
                                                [&](double span) { return span == entered[0]; });
    if (equal) {
        text += std::to_string(count) + " × " + number(entered[0]);
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            text += (i == 0 ? "" : " + ") + number(entered[i]);
        }
    }
    if (input.OverhangRight > 0) {
        text += " + консоль " + number(input.OverhangRight);
    }
    text += " м";
    // The angle is written only for an inclined beam, whatever input.Angle holds.
    if (inclined) {
        text += ", наклон " + number(input.Angle) + "°";
    }
    return text;
}

std::string ProjectVerdictText(const ProjectCheck& project,
                               const std::function<std::string(const std::string&)>& shownMark) {
    std::string failing;
    std::string changed;
    const auto add = [&shownMark](std::string& marks, const ProjectBeamCheck& beam) {
        marks += (marks.empty() ? "" : ", ") + shownMark(beam.Beam.Name);
    };
    for (const ProjectBeamCheck& beam : project.Beams) {
        // A note changes the verdict of a passing beam only: a failing one it gives more checks that fail.
        if (!beam.Passed) {
            add(failing, beam);
        } else if (!beam.Check.VerdictChangingNotes.empty()) {
            add(changed, beam);
        }
    }
    // Failing beams decide the opening, and the changed list follows either way. With Б-2 failing
    // and Б-1 passing with such notes, the text is "Не проходят проверки балки: Б-2; замечания
    // меняют вывод для Б-1".
    std::string text = failing.empty() ? "Все балки проекта проходят выполненные проверки"
                                       : "Не проходят проверки балки: " + failing;
    if (!changed.empty()) {
        text += "; замечания меняют вывод для " + changed;
    }
    return text;
}

ProjectReport BeamProjectReport(const ProjectCheck& project, ProjectSections choice,
                                const VerdictColours& colours, char decimalSeparator,
                                std::string_view titleBlock) {
    const std::string title = "Балки проекта";
    // The linked document comes first and the print one second, in the order of ProjectReport's
    // fields; both carry the same title block.
    return {HtmlDocument(title, Body(project, choice, colours, decimalSeparator, true), {}, titleBlock),
            HtmlDocument(title, Body(project, choice, colours, decimalSeparator, false), {}, titleBlock)};
}

}  // namespace balka
