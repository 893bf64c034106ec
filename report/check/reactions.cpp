// The table of the support reactions under the forces table of the check report.

#include <string>

#include "common/number_format.h"
#include "report/check/parts.h"
#include "report/report_html.h"

namespace balka {

namespace {

// Reactions of a hundredth of a kilogram or less show as 0, as the forces do.
constexpr double kReactionZeroThreshold = 0.01;

}  // namespace

// Returns a fragment with no final punctuation; the caller adds it. The relieving γ_f is printed
// from kRelievingPermanentYf in the document's number format.
std::string LeastValueRule(const ReportDocument& d) {
    return "нагрузка по площади на каждом пролете и каждой консоли и каждая дополнительная нагрузка входят "
           "постоянной частью с ее &gamma;" +
           Index("f") + " или с &gamma;" + Index("f") + " = " + d.Number(kRelievingPermanentYf) +
           ", временной частью с расчетным значением или без нее &ndash; как меньше (п.7.2 [2]), в том числе "
           "без временной нагрузки вовсе";
}

// Writes nothing when there are no reactions. The table has support, x, design, normative and
// least columns. A vertical column is added only on an inclined beam, and an arrangement column
// only with arrangements. A legend and the list of least combinations follow.
void WriteReactionsTable(ReportDocument& d, const CheckReportData& data) {
    const std::vector<ReactionRow>& reactions = data.Check.Reactions;
    if (reactions.empty()) {
        return;
    }
    // Values at or below 0.01 show as 0, as the constant's comment says.
    const auto force = [&](double x) {
        return FormatNumberThreshold(x, kReactionZeroThreshold, d.DecimalSeparator());
    };
    const bool arranged = !data.Check.Arrangements.empty();
    const bool inclined = data.Input.Inclined;
    // A heading of its own that takes no number, as the diagrams have, so that the numbering stays.
    d.Append("<h4 align=\"left\">Опорные реакции</h4>");
    d.Append(
        "Реакции опор от расчетной и нормативной нагрузок (положительная реакция прижимает балку к "
        "опоре), координата x &ndash; от левого конца балки вдоль ее оси:<br><br>");
    if (arranged) {
        d.Append(
            "Для каждой опоры приведены наибольшие значения реакций по всем загружениям; загружение, дающее "
            "расчетное значение, указано в последнем столбце.<br><br>");
    }
    d.Append(kDataTableOpen);
    d.Append("<thead><tr>" + Cell("Опора", Width(kCentred, 90)) + Cell("x, м", Width(kCentred, 70)) +
             QuantityCell("R" + Index("р") + ", кгс") + QuantityCell("R" + Index("н") + ", кгс") +
             QuantityCell("R" + Index("р,min") + ", кгс") +
             (inclined ? QuantityCell("R" + Index("р,в") + ", кгс") : std::string()) +
             (arranged ? ValueCell("Загружение") : std::string()) + "</tr></thead>");
    for (const ReactionRow& row : reactions) {
        // X is in millimetres and is shown in metres: 2500 prints as 2.5, with the document's
        // separator.
        std::string html = "<tr>" + ValueCell("Опора " + std::to_string(row.Support)) +
                           ValueCell(d.Number(row.X / 1000.0)) + ValueCell(force(row.Design)) +
                           ValueCell(force(row.Normative)) + ValueCell(force(row.Least));
        if (inclined) {
            // A missing vertical component prints "-".
            html += ValueCell(row.Vertical ? force(*row.Vertical) : std::string("-"));
        }
        if (arranged) {
            // Pattern indexes Arrangements. A missing or out-of-range index prints "-" instead of
            // reading past the vector.
            html += ValueCell(row.Pattern && *row.Pattern < data.Check.Arrangements.size()
                                  ? ArrangementShortPlace(data.Check.Arrangements[*row.Pattern])
                                  : std::string("-"));
        }
        d.Append(html + "</tr>");
    }
    d.Append("</table>");
    d.Append(kPlainTableOpen);
    // Only the first legend row sets a width of 20 on the symbol column. On an inclined beam the
    // design and normative rows state that the reaction is normal to the axis.
    d.Append("<tr>" + Cell("R" + Index("р"), Width({}, 20) + " nowrap") + Cell("-") +
             Cell(std::string("расчетная реакция опоры") + (inclined ? " по нормали к оси балки;" : ";")) +
             "</tr>");
    d.Append("<tr>" + Cell("R" + Index("н"), " nowrap") + Cell("-") +
             Cell(std::string("нормативная реакция опоры") + (inclined ? " по нормали к оси балки;" : ";")) +
             "</tr>");
    // The least-reaction row embeds LeastValueRule. It ends with ";" on an inclined beam because
    // the vertical row follows, and with "." otherwise.
    d.Append("<tr>" + Cell("R" + Index("р,min"), " nowrap") + Cell("-") +
             Cell("наименьшая расчетная реакция опоры" +
                  std::string(inclined ? " по нормали к оси балки" : "") + ": " + LeastValueRule(d) +
                  "; отрицательная реакция отрывает балку от опоры" + (inclined ? ";" : ".")) +
             "</tr>");
    if (inclined) {
        d.Append("<tr>" + Cell("R" + Index("р,в"), " nowrap") + Cell("-") +
                 Cell("вертикальная составляющая расчетной реакции опоры, R" + Index("р") + "/cos &alpha;.") +
                 "</tr>");
    }
    d.Append("</table>");
    // What makes each least reaction.
    std::string places;
    // Entries are joined with "; ", and the first has no separator, giving for example "опора 1 –
    // …; опора 2 – …".
    for (const ReactionRow& row : reactions) {
        places += (places.empty() ? "" : "; ") + std::string("опора ") + std::to_string(row.Support) +
                  " &ndash; " + LeastCombinationPlace(row.LeastFrom, data.Input, d.DecimalSeparator());
    }
    d.Append("<br>Загружения, дающие R" + Index("р,min") + ": " + places + ".<br>");
}

}  // namespace balka
