/*
 * Formats the text summaries of the check, selection and project commands for the terminal. Each
 * result row becomes one line of fields joined by " | ", with "-" wherever a value is absent or
 * not needed, followed by closing lines: the governing check, the lightest sections, or the
 * project's verdict and material list. Every number goes through the number formatters with the
 * decimal separator passed in. Part turns a summary row into the name of the place its check
 * refers to, and both the check and the project summaries use it, comparing it with "-" to decide
 * whether to show it.
 */
#include "cli/summary_output.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/bidi_text.h"
#include "common/number_format.h"
#include "design/summary_rows.h"
#include "input/beam_parts.h"
#include "report/beam_project_report.h"
#include "report/report_caption.h"

namespace balka {

namespace {

constexpr std::string_view kSeparator = " | ";

// The span of a check made span by span (even a single one) or of a hogging zone, the overhang of an
// overhang's check, the support of a row at a support (bottom flange, bearing, uplift, web), the further
// load of a row under a load, the section of the beam of the principal stresses, the hole of a hole's row,
// "-" for a check of the whole beam.
std::string Part(const SummaryRow& row) {
    // Spans 0 to 2 are shown by their letter and later ones by number counting from one, so Part 3
    // gives "Пролет 4". Supports are printed as stored, while loads and holes add one: Load 0
    // gives "Нагрузка 1". A missing support, load or hole falls back to 0.
    switch (row.Check) {
        case SummaryCheck::Stability:
        case SummaryCheck::Deflection:
        case SummaryCheck::Vibration:
            return row.Part < 3 ? "Пролет " + std::string(SpanLetter(row.Part))
                                : "Пролет " + std::to_string(row.Part + 1);
        case SummaryCheck::BottomFlange:
        case SummaryCheck::Bearing:
        case SummaryCheck::WebAtSupport:
        case SummaryCheck::Uplift:
            return "Опора " + std::to_string(row.Support.value_or(0));
        case SummaryCheck::PointBearing:
        case SummaryCheck::WebUnderLoad:
            return "Нагрузка " + std::to_string(row.Load.value_or(0) + 1);
        case SummaryCheck::SpanBottomFlange:
            // Unlike the other span checks, a zone on span 3 or later, or no zone at all, shows
            // "-" rather than a number.
            return row.Zone && row.Zone->Span < 3 ? "Пролет " + std::string(SpanLetter(row.Zone->Span)) : "-";
        case SummaryCheck::PrincipalStress:
            return "Сечение " + std::to_string(row.Part + 1);
        case SummaryCheck::HoleShear:
        case SummaryCheck::HoleFlange:
            return "Отверстие " + std::to_string(row.Hole.value_or(0) + 1);
        case SummaryCheck::OverhangBottomFlange:
        case SummaryCheck::OverhangDeflection:
            // Any side other than Right is shown as the left overhang.
            return row.Overhang == OverhangSide::Right ? "Консоль справа" : "Консоль слева";
        default:
            return "-";
    }
}

// An absent value prints as "-", matching the other empty fields of a line.
std::string Number(const std::optional<double>& value, char decimalSeparator) {
    return value ? FormatNumber(*value, decimalSeparator) : "-";
}

std::string_view PassText(bool passed) {
    return passed ? "проходит" : "не проходит";
}

}  // namespace

void PrintCheckSummary(std::ostream& out, const CheckResult& check, char decimalSeparator) {
    // "временная нагрузка на пролете А" after a row of an arrangement.
    const auto place = [&](const SummaryRow& row) {
        return row.Arrangement
                   ? "временная нагрузка " + ArrangementPlace(check.Arrangements.at(*row.Arrangement))
                   : std::string();
    };
    // Each line gives the check name, part, unit, acting value, limit, verdict with the stiffeners
    // note, and utilisation; the arrangement's place is added only for rows that have one.
    for (const SummaryRow& row : check.Rows) {
        // A check that is not needed has no values to show.
        const bool needed = row.State != VerdictState::NotNeeded;
        // A row that is not needed prints "-" for both values whatever they hold; the limit is
        // optional in itself, so it can also be "-" on a row that is needed.
        out << FullCheckName(row.Check) << kSeparator << Part(row) << kSeparator << row.Unit << kSeparator
            << Number(needed ? std::optional<double>(row.Acting) : std::nullopt, decimalSeparator)
            << kSeparator << Number(needed ? row.Limit : std::nullopt, decimalSeparator) << kSeparator
            << VerdictText(row.State) << (row.WithStiffeners ? " с ребрами жесткости" : "") << kSeparator
            << (row.Utilisation ? UtilisationPercent(*row.Utilisation, decimalSeparator) : "-");
        if (row.Arrangement) {
            out << kSeparator << place(row);
        }
        out << '\n';
    }
    // Governing is an index into Rows; at() is used to reach it.
    if (check.Governing) {
        const SummaryRow& row = check.Rows.at(*check.Governing);
        // Without a utilisation the parenthesis gives the verdict with the not-given utilisation
        // text in place of the percent.
        out << "Определяющая проверка: " << FullCheckName(row.Check)
            << (Part(row) == "-" ? std::string() : ", " + Part(row)) << " ("
            << (row.Utilisation ? UtilisationPercent(*row.Utilisation, decimalSeparator)
                                : std::string(VerdictText(row.State)) + ", использование " +
                                      std::string(kUtilisationNotGiven))
            << (row.Arrangement ? ", " + place(row) : std::string()) << ")\n";
    }
    if (!check.VerdictChangingNotes.empty()) {
        out << "Замечания, меняющие вывод: " << NoteNumberList(check.VerdictChangingNotes) << '\n';
    }
}

void PrintSelectionSummary(std::ostream& out, const std::vector<SelectionRow>& rows,
                           std::optional<std::size_t> lightestPassing,
                           std::optional<std::size_t> lightestWithoutNotes, char decimalSeparator) {
    for (const SelectionRow& s : rows) {
        // A row with a fault was not checked: its line carries only the names and the fault, with
        // no verdicts, mass or utilisation.
        if (!s.Fault.empty()) {
            out << s.SetName << kSeparator << s.MarkName << kSeparator << "не проверено: " << s.Fault << '\n';
            continue;
        }
        out << s.SetName << kSeparator << s.MarkName << kSeparator << "Прочн.: " << PassText(s.StrengthPassed)
            << kSeparator << "Устойч.: " << PassText(s.StabilityPassed) << kSeparator
            << "Прогиб: " << PassText(s.DeflectionPassed) << kSeparator
            << "Зыбк.: " << PassText(s.VibrationPassed) << kSeparator
            << "Масса: " << (s.MassPerMetre ? FormatNumber(*s.MassPerMetre, decimalSeparator) + " кг/м" : "-")
            << kSeparator
            << "Исп.: " << (s.Utilisation ? UtilisationPercent(*s.Utilisation, decimalSeparator) : "-")
            << '\n';
    }
    if (lightestPassing) {
        // The mass is dereferenced without the "-" fallback used above, so the row named as
        // lightest has to carry a mass per metre; the same holds for the row without notes.
        const SelectionRow& s = rows[*lightestPassing];
        out << "Самое легкое проходящее сечение: " << s.SetName << kSeparator << s.MarkName << " ("
            << FormatNumber(*s.MassPerMetre, decimalSeparator) << " кг/м)\n";
        // The section without verdict-changing notes is looked at only once some section passes at
        // all.
        if (lightestWithoutNotes) {
            const SelectionRow& w = rows[*lightestWithoutNotes];
            out << "Самое легкое проходящее сечение без замечаний, меняющих вывод: " << w.SetName
                << kSeparator << w.MarkName << " (" << FormatNumber(*w.MassPerMetre, decimalSeparator)
                << " кг/м)\n";
        } else {
            out << "Ни одно проходящее сечение не обходится без замечаний, меняющих вывод\n";
        }
    } else {
        out << "Ни одно сечение не проходит все выполненные проверки\n";
    }
}

// Each beam line gives the mark, the count, the scheme, the section, the governing check with its
// utilisation or "-", and the verdict, followed by the optional notes; the verdict, the material
// list, the subtotals per section and the totals come after all the beams.
void PrintProjectSummary(std::ostream& out, const ProjectCheck& project, char decimalSeparator) {
    for (const ProjectBeamCheck& beam : project.Beams) {
        const CheckResult& check = beam.Check;
        // A mark is the user's text: its bidirectional controls stay within it on the terminal.
        out << BidiContained(beam.Beam.Name) << kSeparator << beam.Beam.Count << " шт." << kSeparator
            << BeamSchemeText(check.Input, beam.Form.CBNaklon, decimalSeparator) << kSeparator
            << SectionCaption(beam.Form) << kSeparator;
        if (check.Governing) {
            const SummaryRow& row = check.Rows.at(*check.Governing);
            out << FullCheckName(row.Check) << (Part(row) == "-" ? std::string() : ", " + Part(row)) << ' '
                << (row.Utilisation ? UtilisationPercent(*row.Utilisation, decimalSeparator)
                                    : std::string(kUtilisationNotGiven));
        } else {
            out << '-';
        }
        out << kSeparator << PassText(beam.Passed);
        if (beam.Taken == SectionTaken::NonePasses) {
            out << kSeparator << "ни одно сечение сортамента не проходит";
        }
        if (!beam.Check.VerdictChangingNotes.empty()) {
            out << kSeparator
                << "замечания, меняющие вывод: " << NoteNumberList(beam.Check.VerdictChangingNotes);
        }
        out << '\n';
    }
    // Gets BidiContained as well, the same treatment the marks receive above.
    out << ProjectVerdictText(project, BidiContained) << ".\n";
    // Lengths to the millimetre, masses to the tenth of a kilogram, as the material list orders them.
    const auto length = [decimalSeparator](double x) { return FormatFixed(x, 3, decimalSeparator); };
    const auto mass = [decimalSeparator](double x) { return FormatFixed(x, 1, decimalSeparator); };
    out << "Спецификация:\n";
    for (const MaterialRow& row : project.Materials) {
        out << row.SetName << kSeparator << row.MarkName << kSeparator << row.Pieces << " шт." << kSeparator
            << length(row.PieceLength) << " м" << kSeparator << length(row.TotalLength) << " м" << kSeparator
            << mass(row.Mass) << " кг\n";
    }
    for (const SectionSubtotal& section : project.BySection) {
        out << "Итого " << section.SetName << kSeparator << section.MarkName << ": " << section.Pieces
            << " шт., " << length(section.TotalLength) << " м, " << mass(section.Mass) << " кг\n";
    }
    const MaterialTotals& totals = project.Totals;
    out << "Итого: " << totals.Pieces << " шт., " << length(totals.TotalLength) << " м, " << mass(totals.Mass)
        << " кг\n";
}

}  // namespace balka
