// The bearing of the beam on its supports in the check report: the crushing resistance of the flange across
// the grain, the bearing length each support needs, and the check of a given length.

#include <string>

#include "common/number_format.h"
#include "design/section_calculation.h"
#include "input/load_duration.h"
#include "report/check/parts.h"
#include "report/report_html.h"

namespace balka {

namespace {

// Returns true as soon as one support has a length, and false for an empty list. The section then
// either states the check condition or says the check is skipped; each support still decides for
// itself in WriteSupport.
bool AnyLengthGiven(const std::vector<BearingRecord>& bearing) {
    for (const BearingRecord& record : bearing) {
        if (record.Length) {
            return true;
        }
    }
    return false;
}

// R_см.90 with the factors of R_с, m_д,1 being md1.
void WriteResistanceFormula(ReportDocument& d, const DesignInput& in, double md1, double resistance) {
    // Formats each value with the document's own number settings, so the formula matches the rest
    // of the report.
    const auto n = [&](double x) { return d.Number(x); };
    // The resistance is passed in, not recomputed from the shown factors. The printed product is
    // only as consistent as the value the caller supplies.
    d.Formula(
        "R$sub${см.90}=R$sub${см.90,н}*m$sub${в}*m$sub${т}*m$sub${д,1}*m$sub${о}*m$sub${а}/&gamma&$sub${"
        "н(сс)}=" +
        n(kCrushingAcrossGrain) + "*" + n(in.Mv) + "*" + n(in.Mt) + "*" + n(md1) + "*" + n(in.Mo) + "*" +
        n(in.Ma) + "/" + n(in.GammaCC) + "=" + n(resistance) + " МПа");
}

// Without further loads every reaction has the area loads' long-term share: one resistance for all supports.
// With them each support's own, under its heading.
bool OwnResistances(const DesignInput& in) {
    return in.LongTermShearShare.has_value();
}

void WriteResistance(ReportDocument& d, const CheckReportData& data, double resistance) {
    const DesignInput& in = data.Input;
    // The sentence ends in one of two ways. With per-support resistances it promises values under
    // each support. Otherwise it ends in a colon, and the single formula follows at once.
    d.Append(
        "Нижний пояс балки на опоре сминается опорной реакцией поперек волокон. Расчетное сопротивление "
        "местному смятию поперек волокон R" +
        Index("см.90,н") + " = " + d.Number(kCrushingAcrossGrain) +
        " МПа (СП 64.13330.2011, табл. 3, п. 4а &mdash; местное смятие поперек волокон в опорных частях "
        "конструкций). Его расчетное значение, с теми же коэффициентами условий работы, что и у R" +
        Index("с") +
        (OwnResistances(in)
             ? ", но с m" + Index("д,1") +
                   " по доле длительной части реакции каждой опоры, приведено ниже для каждой опоры.<br><br>"
             : std::string(":<br><br>")));
    // Only the shared case prints the formula here, with the input's m_д,1. In the other case
    // WriteSupport prints one formula per support instead.
    if (!OwnResistances(in)) {
        WriteResistanceFormula(d, in, in.Md1, resistance);
    }
}

void WriteSupport(ReportDocument& d, const CheckReportData& data, std::size_t k) {
    const BearingRecord& record = data.Check.Bearing[k];
    const auto n = [&](double x) { return d.Number(x); };
    // The heading shows the support's own number, not its position k in the list.
    d.Append("<br><b>Опора " + std::to_string(record.Support) + ".</b><br><br>");
    // Bearing and Reactions are read in parallel by k. Both bounds checks must hold for the
    // governing arrangement line to appear: k inside Reactions, and the pattern inside
    // Arrangements.
    if (k < data.Check.Reactions.size()) {
        const std::optional<std::size_t> pattern = data.Check.Reactions[k].Pattern;
        if (pattern && *pattern < data.Check.Arrangements.size()) {
            d.Append("Определяющее загружение: временная нагрузка " +
                     ArrangementPlace(data.Check.Arrangements[*pattern]) + ".<br><br>");
        }
    }
    // The negated comparison also catches NaN, not only zero and negative reactions. Such a
    // support gets no required length and no check.
    if (!(record.Reaction > 0.0)) {
        d.Append("Расчетная реакция опоры N = " + n(record.Reaction) +
                 " кгс не прижимает балку к опоре, смятия нижнего пояса на ней нет.<br>");
        return;
    }
    const DesignInput& in = data.Input;
    // When the shares list is shorter than k, the per-support formula is left out, but
    // record.Resistance is still used in the formulas below.
    if (OwnResistances(in) && k < in.ReactionLongTermShares.size()) {
        const double md1 = Md1OfReaction(in, k);
        // The share is printed with four digits through FormatNumberPrecision rather than
        // d.Number, so small differences between supports stay visible.
        d.Append("Доля длительной части опорной реакции R" + Index("дл") +
                 "/R = " + FormatNumberPrecision(in.ReactionLongTermShares[k], 4, d.DecimalSeparator()) +
                 ", m" + Index("д,1") + " = " + n(md1) + ":<br><br>");
        WriteResistanceFormula(d, in, md1, record.Resistance);
    }
    d.Append("Требуемая длина опирания:<br><br>");
    // The bracketed 10 takes the reaction from kgf to N. With b in mm and R in MPa (N/mm²) the
    // result is in mm. For example, N = 500 kgf, b = 45 mm and R = 3 MPa give 10·500/(45·3) = 37.0
    // mm. The shown result is the stored RequiredLength.
    d.Formula("l$sub${тр}=$frac${N}{b*R$sub${см.90}}=$frac${$squarebrace${10}*" + n(record.Reaction) + "}{" +
              n(record.Width) + "*" + n(record.Resistance) + "}=" + n(record.RequiredLength) + " мм");
    // Both a given length and a computed stress are needed. Without either, the support ends with
    // its required length: no verdict and no utilisation line.
    if (!record.Length || !record.Stress) {
        return;
    }
    d.Append("Проверим смятие при заданной длине опирания l = " + n(*record.Length) + " мм:<br><br>");
    d.Formula("$frac${N}{b*l}=$frac${$squarebrace${10}*" + n(record.Reaction) + "}{" + n(record.Width) + "*" +
              n(*record.Length) + "}=" + n(*record.Stress) + " МПа" +
              ComparisonSign(*record.Stress, record.Resistance) + "R$sub${см.90}=" + n(record.Resistance) +
              " МПа");
    // A missing Passed counts as a failed check.
    const bool passed = record.Passed.value_or(false);
    d.Append(std::string(passed ? "Условие выполняется, значит прочность нижнего пояса на смятие на опоре "
                                  "обеспечена.<br>"
                                : "Условие не выполняется, значит прочность нижнего пояса на смятие на опоре "
                                  "не обеспечена.<br>"));
    // The utilisation line is written only for supports that were actually checked.
    WriteUtilisation(d, data, SummaryCheck::Bearing, k);
}

}  // namespace

void WriteBearingCheck(ReportDocument& d, const CheckReportData& data) {
    const std::vector<BearingRecord>& bearing = data.Check.Bearing;
    // With no bearing records the whole section is left out, heading included.
    if (bearing.empty()) {
        return;
    }
    d.Section("Опирание балки на опоры");
    // The first record's resistance stands for all supports in the shared case, where every
    // support has the same one.
    WriteResistance(d, data, bearing.front().Resistance);
    // The explanation of N adapts to the input. On an inclined beam the reaction is taken normal
    // to the axis. With arrangements present, it is the largest reaction over all of them.
    d.Append(std::string("Требуемая длина опирания определяется из условия смятия нижнего пояса, где N "
                         "&ndash; расчетная реакция опоры") +
             (data.Input.Inclined ? " по нормали к оси балки (ее и сминает пояс, а не вертикальная "
                                    "составляющая)"
                                  : "") +
             (data.Check.Arrangements.empty() ? "" : " (наибольшая по загружениям)") +
             ", b &ndash; ширина сечения:<br><br>");
    d.Formula("l$sub${тр}=$frac${N}{b*R$sub${см.90}}");
    if (AnyLengthGiven(bearing)) {
        d.Append("При заданной длине опирания l смятие проверяется по условию:<br><br>");
        d.Formula("$frac${N}{b*l}$le$R$sub${см.90}");
    } else {
        d.Append(
            "Длина опирания не задана, поэтому смятие не проверяется: ниже приведена требуемая длина "
            "опирания на каждой опоре.<br>");
    }
    // Supports are written in the order of the Bearing list, each under its own heading.
    for (std::size_t k = 0; k < bearing.size(); ++k) {
        WriteSupport(d, data, k);
    }
}

}  // namespace balka
