/*
 * Builds the two semicolon-separated tables a spreadsheet opens beside project.html, from a
 * checked project. Field makes each text safe as one field, Line joins fields and ends the line in
 * CR LF, and Length, Mass and Percent write numbers with a decimal comma and no quoting.
 * ProjectScheduleCsv writes one line per beam in the project's order. MaterialListCsv walks the
 * material rows and the section subtotals together with one cursor, so the two lists must agree in
 * order.
 */
#include "report/beam_project_csv.h"

#include <string_view>
#include <vector>

#include "common/number_format.h"
#include "design/engineering_notes.h"
#include "design/summary_rows.h"
#include "report/beam_project_report.h"

namespace balka {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kDecimalComma = ',';

// A text as a field: quoted where it holds what would end it; one a spreadsheet would take for a formula kept
// a text.
std::string Field(std::string_view text) {
    std::string field;
    // The apostrophe goes in first, so the quoting test below sees it: "-5;x" becomes "'-5;x" and
    // then, since it holds ";", is quoted as a whole. Numbers go through Length, Mass and Percent
    // rather than Field, so a negative value stays a number.
    if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos) {
        field += '\'';
    }
    field += text;
    if (field.find_first_of(";\"\r\n") == std::string::npos) {
        return field;
    }
    std::string quoted = "\"";
    // Each double quote is doubled inside the quotes: a"b becomes "a""b".
    for (const char c : field) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// A line of fields, each already a field.
std::string Line(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) {
        // A separator goes before a field only once the line already holds some text.
        line += (line.empty() ? "" : ";") + field;
    }
    return line + "\r\n";
}

std::string Length(double metres) {
    return FormatFixed(metres, 3, kDecimalComma);
}

std::string Mass(double kilograms) {
    return FormatFixed(kilograms, 1, kDecimalComma);
}

// The utilisation in per cent as the schedule shows it, without its sign: a number for the spreadsheet.
std::string Percent(double utilisation) {
    std::string text = UtilisationPercent(utilisation, kDecimalComma);
    constexpr std::string_view kSign = " %";
    // A text without the trailing " %" is returned as it is.
    if (text.ends_with(kSign)) {
        text.resize(text.size() - kSign.size());
    }
    return text;
}

}  // namespace

std::string ProjectScheduleCsv(const ProjectCheck& project) {
    std::string csv(kByteOrderMark);
    csv += Line({"№", "Марка", "Кол., шт.", "Группа", "Схема", "Набор", "Сечение", "Определяющая проверка",
                 "Исп., %", "Вывод", "Замечания, меняющие вывод", "Длина шт., м", "Масса шт., кг"});
    for (std::size_t i = 0; i < project.Beams.size(); ++i) {
        const ProjectBeamCheck& beam = project.Beams[i];
        const CheckResult& check = beam.Check;
        // With no governing row, the check and utilisation columns stay empty; at() throws when
        // Governing indexes past Rows.
        const SummaryRow* governing = check.Governing ? &check.Rows.at(*check.Governing) : nullptr;
        csv += Line(
            {std::to_string(i + 1), Field(beam.Beam.Name), std::to_string(beam.Beam.Count),
             Field(beam.Beam.Group), Field(BeamSchemeText(check.Input, beam.Form.CBNaklon, kDecimalComma)),
             Field(beam.Form.CBBeamSet), Field(beam.Form.CBBeamMarka),
             governing != nullptr ? Field(GoverningCheckText(*governing)) : std::string(),
             governing != nullptr && governing->Utilisation ? Percent(*governing->Utilisation)
                                                            : std::string(),
             beam.Passed ? "проходит" : "не проходит",
             Field(check.VerdictChangingNotes.empty() ? "" : NoteNumberList(check.VerdictChangingNotes)),
             Length(beam.PieceLength), Mass(beam.PieceMass)});
    }
    return csv;
}

std::string MaterialListCsv(const ProjectCheck& project) {
    std::string csv(kByteOrderMark);
    csv += Line({"Набор", "Сечение", "Кол., шт.", "Длина шт., м", "Общая длина, м", "Масса, кг"});
    std::size_t row = 0;
    // row is one cursor shared by all sections. It only moves forward and stops at the first
    // material row of another set or mark. Materials must therefore hold each section's rows
    // together, in BySection's order, or the rows after a mismatch are never written.
    for (const SectionSubtotal& section : project.BySection) {
        for (; row < project.Materials.size() && project.Materials[row].SetName == section.SetName &&
               project.Materials[row].MarkName == section.MarkName;
             ++row) {
            const MaterialRow& pieces = project.Materials[row];
            csv += Line({Field(pieces.SetName), Field(pieces.MarkName), std::to_string(pieces.Pieces),
                         Length(pieces.PieceLength), Length(pieces.TotalLength), Mass(pieces.Mass)});
        }
        csv += Line({Field(section.SetName), Field(section.MarkName), std::to_string(section.Pieces), "итого",
                     Length(section.TotalLength), Mass(section.Mass)});
    }
    const MaterialTotals& totals = project.Totals;
    csv +=
        Line({"Итого", "", std::to_string(totals.Pieces), "", Length(totals.TotalLength), Mass(totals.Mass)});
    return csv;
}

}  // namespace balka
