// Chapter 3 of the check report, with the summary table, and the literature.

#include <string>

#include "design/summary_rows.h"
#include "report/check/parts.h"
#include "report/report_html.h"

namespace balka {

namespace {

// The unit, acting value, limit, utilisation and verdict cells of a row.
std::string ValueCells(const ReportDocument& d, const SummaryRow& row) {
    // Computed once and shared by both branches. NoBreak keeps the percentage on one line, and a
    // dash stands in when there is no utilisation.
    const std::string utilisation = ValueCell(
        row.Utilisation ? NoBreak(UtilisationPercent(*row.Utilisation, d.DecimalSeparator())) : "-");
    // A not-needed row merges the unit, acting and limit columns into one cell with colspan 3. The
    // row keeps the same column count as the others (3 + utilisation + verdict). Its verdict cell
    // shows the pass text.
    if (row.State == VerdictState::NotNeeded) {
        return Cell(VerdictText(VerdictState::NotNeeded), std::string(kCentred) + " colspan=\"3\"") +
               utilisation + ValueCell(VerdictText(VerdictState::Pass));
    }
    // A bearing without a given length has no stress: only the bearing length it needs.
    const bool noActing = row.Check == SummaryCheck::Bearing && row.State == VerdictState::NotChecked;
    // The limit falls back to a dash when absent. The stiffener note is appended to the verdict
    // text only when WithStiffeners is set.
    return ValueCell(row.Unit) + ValueCell(noActing ? "-" : d.Number(row.Acting)) +
           ValueCell(row.Limit ? d.Number(*row.Limit) : "-") + utilisation +
           ValueCell(std::string(VerdictText(row.State)) +
                     (row.WithStiffeners ? " с ребрами жесткости" : ""));
}

// «Проверка по прогибам» (пролет А): the check as the summary table names it, with its span or section.
std::string RowName(const SummaryRow& row) {
    // The check name is wrapped in «» so it reads as a quoted title inside the conclusion
    // sentences.
    const std::string name = "«" + std::string(FullCheckName(row.Check)) + "»";
    // Part labels are tried in a fixed order: support, zone, load, overhang, hole,
    // principal-stress section, and finally span letter from Part. The first one present wins.
    if (!HasPartLabel(row)) {
        return name;
    }
    if (row.Support) {
        return name + " (опора " + std::to_string(*row.Support) + ")";
    }
    if (row.Zone) {
        return name + " (пролет " + SpanLetter(row.Zone->Span) + ")";
    }
    if (row.Load) {
        // Load, hole and section indices are zero-based and shown from one. For example, Load 0 is
        // printed as "нагрузка 1".
        return name + " (нагрузка " + std::to_string(*row.Load + 1) + ")";
    }
    if (row.Overhang) {
        return name + (*row.Overhang == OverhangSide::Left ? " (консоль слева)" : " (консоль справа)");
    }
    if (row.Hole) {
        return name + " (отверстие " + std::to_string(*row.Hole + 1) + ")";
    }
    if (row.Check == SummaryCheck::PrincipalStress) {
        return name + " (сечение " + std::to_string(row.Part + 1) + ")";
    }
    return name + " (пролет " + SpanLetter(row.Part) + ")";
}

// "временная нагрузка на пролете А": the arrangement of a row, when the live load was arranged.
std::string PlaceOf(const CheckReportData& data, const SummaryRow& row) {
    // Returns an empty string when there is no arrangement or its index is outside the list.
    // Callers then leave the arrangement part out.
    if (!row.Arrangement || *row.Arrangement >= data.Check.Arrangements.size()) {
        return {};
    }
    return "временная нагрузка " + ArrangementPlace(data.Check.Arrangements[*row.Arrangement]);
}

// Which check governs, and which failed.
void WriteGoverningAndFailed(ReportDocument& d, const CheckReportData& data) {
    const std::vector<SummaryRow>& rows = data.Check.Rows;
    // Without a governing row the sentence is left out. Without a utilisation the fixed not-given
    // text replaces the percentage.
    if (const std::optional<std::size_t> governing = data.Check.Governing) {
        const std::string place = PlaceOf(data, rows[*governing]);
        const std::optional<double>& utilisation = rows[*governing].Utilisation;
        d.Append("Определяющая проверка: " + RowName(rows[*governing]) + ", использование " +
                 (utilisation ? UtilisationPercent(*utilisation, d.DecimalSeparator())
                              : std::string(kUtilisationNotGiven)) +
                 (place.empty() ? std::string() : ", загружение: " + place) + ".<br>");
    }
    std::string failed;
    // Failed checks are joined in row order with commas, for example "«A» (пролет А), «B»". No row
    // fails means no sentence.
    for (const SummaryRow& row : rows) {
        if (row.State == VerdictState::Fail) {
            failed += (failed.empty() ? "" : ", ") + RowName(row);
        }
    }
    if (!failed.empty()) {
        d.Append("Не выполнены проверки: " + failed + ".<br>");
    }
}

// The verdict as computed and, when notes change it, which of them and how.
std::string ConclusionSentence(const CheckResult& check) {
    const std::vector<std::size_t>& changing = check.VerdictChangingNotes;
    // With no verdict-changing notes, only the computed verdict is stated.
    if (changing.empty()) {
        return check.Passed
                   ? "Прочность и жесткость балки обеспечена по всем проверкам, которые проводились в "
                     "рамках расчета.<br>"
                   : "Балка не проходит по одной или нескольким проверкам.<br>";
    }
    // The count selects the singular or plural forms of the Russian noun, verb and pronoun. One
    // note gives "замечание … меняет … в нем"; several give "замечания … меняют … в них".
    const bool one = changing.size() == 1;
    const std::string notes = (one ? "замечание " : "замечания ") + NoteNumberList(changing);
    // When the beam passed, the notes overturn the verdict. When it failed, the notes add further
    // failing checks to it.
    if (check.Passed) {
        return "Прочность и жесткость балки обеспечена по выполненным проверкам; " + notes +
               (one ? " меняет" : " меняют") + " этот вывод: с более строгим значением, которое в " +
               (one ? "нем" : "них") + " названо, не выполняется проверка, выполненная в расчете.<br>";
    }
    return "Балка не проходит по одной или нескольким проверкам; " + notes +
           (one ? " добавляет" : " добавляют") +
           " к ним проверки, которые не выполняются с более строгим значением, названным в " +
           (one ? "нем" : "них") + ".<br>";
}

void WriteSummaryTable(ReportDocument& d, const CheckReportData& data) {
    d.Append(kDataTableOpen);
    // The arrangement column header appears only when there are arrangements. A row adds its
    // arrangement cell only when its own index is valid.
    d.Append("<thead><tr>" + Cell("Наименование проверки", std::string(kCentred) + " colspan=\"2\"") +
             Cell("Ед. изм.", Width(kCentred, 60)) + Cell("Дейст. знач.", Width(kCentred, 60)) +
             Cell("Пред. знач.", Width(kCentred, 60)) + Cell("Исп., %", Width(kCentred, 60)) +
             Cell("Заключение", Width(kCentred, 120)) +
             (data.Check.Arrangements.empty() ? std::string() : Cell("Загружение", Width(kCentred, 70))) +
             "</tr></thead>");
    for (const SummaryRow& row : data.Check.Rows) {
        std::string html = "<tr>";
        // Rows of a multi-part check share one name cell. It is written only on Part 0, with
        // rowspan PartCount. So the parts of one check must follow each other from Part 0, with
        // PartCount equal to their number, or the columns shift.
        if (!HasPartLabel(row)) {
            html += Cell(FullCheckName(row.Check), std::string(kLeft) + " colspan=\"2\"");
        } else {
            if (row.Part == 0) {
                html += Cell(FullCheckName(row.Check),
                             std::string(kLeft) + " rowspan=\"" + std::to_string(row.PartCount) + "\"");
            }
            // Only the first stability part widens its label cell, to 80.
            const bool wideLabel = row.Check == SummaryCheck::Stability && row.Part == 0;
            html += Cell(FullPartLabel(row), wideLabel ? Width(kCentred, 80) : std::string(kCentred));
        }
        if (row.Arrangement && *row.Arrangement < data.Check.Arrangements.size()) {
            html += ValueCells(d, row) +
                    ValueCell(ArrangementShortPlace(data.Check.Arrangements[*row.Arrangement]));
            d.Append(html + "</tr>");
            continue;
        }
        d.Append(html + ValueCells(d, row) + "</tr>");
    }
    d.Append("</table>");
}

void WriteLiterature(ReportDocument& d) {
    d.Append("<h2 align=\"center\">Литература</h2>");
    d.Append(kPlainTableOpen);
    // The list order fixes the reference numbers cited in the text. [1] is SP 64, as in "формула
    // 55 [1]"; [2] is SP 20, as in "табл.Е.1 [2]".
    const char* const works[] = {
        "СП 64.13330.2011 Деревянные конструкции. Актуализированная редакция СНиП II-25-80.",
        "СП 20.13330.2011 Нагрузки и воздействия. Актуализированная редакция СНиП 2.01.07-85*.",
        "«Рекомендации по проектированию и применению двутавровых деревянных балок и стоек на основе "
        "ориентированно-стружечной плиты OSB-3 для строительства и реконструкции малоэтажных зданий в "
        "Российской Федерации». НПО Экотехносервис, 2010 г.",
        "ТУ 5366-002-40825173-2010 Балки перекрытий, покрытий и стойки стен деревянные двутавровые.",
    };
    const std::string top = " valign=\"top\"";
    // A number with its full stop never breaks, and its column has room for both: a narrower one put the
    // full stop on a line of its own in the PDF.
    const std::string numberCell = top + " nowrap";
    int number = 1;
    for (const char* work : works) {
        // Only the first row gives the number cell its width of 25. The other rows keep only the
        // top alignment and nowrap.
        d.Append("<tr>" +
                 Cell(std::to_string(number) + ".", number == 1 ? Width(numberCell, 25) : numberCell) +
                 Cell(work) + "</tr>");
        ++number;
    }
    d.Append("</table>");
}

}  // namespace

void WriteConclusion(ReportDocument& d, const CheckReportData& data) {
    const TCalculateSection& s = data.Section;
    d.Chapter("Заключение");
    // Every arrangement's verdict counts, not only that of the live load on every span.
    d.Append(ConclusionSentence(data.Check));
    WriteGoverningAndFailed(d, data);
    // The principal tensile stress check in the web is always reported as not performed. Web
    // stability is added only when the section needs it.
    d.Append(s.WebStabilityNeeded
                 ? "Остались невыполненными проверки на главные растягивающие напряжения в стенке и ее "
                   "устойчивость.<br><br>"
                 : "Осталась невыполненной проверка на главные растягивающие напряжения в стенке.<br><br>");
    // The first unchecked bearing row triggers one sentence, and the break keeps it from repeating
    // for other supports.
    for (const SummaryRow& row : data.Check.Rows) {
        if (row.Check == SummaryCheck::Bearing && row.State == VerdictState::NotChecked) {
            d.Append(
                "Смятие нижнего пояса на опорах не проверено: не задана длина опирания (требуемая длина "
                "приведена в разделе об опирании балки).<br><br>");
            break;
        }
    }
    std::string lifted;
    int liftedCount = 0;
    for (const ReactionRow& reaction : data.Check.Reactions) {
        // A negative least reaction means the beam lifts off that support. Supports are listed by
        // number. For example, supports 1 and 3 give "от опор 1, 3" and "к ним", while a single
        // support takes the singular forms.
        if (reaction.Least < 0.0) {
            lifted += (lifted.empty() ? "" : ", ") + std::to_string(reaction.Support);
            ++liftedCount;
        }
    }
    if (liftedCount > 0) {
        const bool one = liftedCount == 1;
        d.Append(
            std::string("Балка отрывается от опор") + (one ? "ы " : " ") + lifted + ": крепление балки к " +
            (one ? "ней" : "ним") +
            " должно воспринять отрывающее усилие (оно приведено в замечаниях), анкеровка в расчете балки "
            "не проверяется.<br><br>");
    }
    // The summary table comes after all conclusion text, and the literature list closes the
    // chapter.
    d.Append("Обобщенные данные по всем проверкам сведены в таблицу:<br><br>");
    WriteSummaryTable(d, data);
    WriteLiterature(d);
}

}  // namespace balka
