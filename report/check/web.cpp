// The web stability and principal-stress parts of the check report.

#include <string>

#include "common/functions.h"
#include "input/beam_parts.h"
#include "report/check/parts.h"
#include "report/report_html.h"

namespace balka {

namespace {

// The symbolic left side of condition 50, used both alone in the condition and as the head of each
// section's worked formula, so the two read alike.
const char* const kPrincipalStressSymbolic =
    "$frac${&sigma&$sub${ст}}{2}+$root${$squarebrace${$frac${&sigma&$sub${ст}}{2}}$sup${2}+&tau&$subsup${ст}{"
    "2}}{2}";

// "<", ">" or "==" of the web slenderness against 50, equal within 1e-9.
const char* WebSlendernessSign(double slenderness) {
    // Any result other than 1 and -1 falls to "==".
    switch (CompareWithTolerance(50.0, slenderness)) {
        case 1:
            return ">";
        case -1:
            return "<";
        default:
            return "==";
    }
}

// The principal stresses of one section of the beam, PrincipalSections[index].
void WritePrincipalStressSection(ReportDocument& d, const TCalculateSection& s, std::size_t index) {
    // at() throws std::out_of_range for an index past the records instead of reading beyond them.
    const PrincipalStressRecord& r = s.PrincipalSections.at(index);
    // Formatted once, so the same text of σ and τ appears in the formulas of the normal, shear and
    // principal stresses and of the angle.
    const std::string sigma = d.Number(r.NormalStress);
    const std::string tau = d.Number(r.ShearStress);
    // On one line, so that no page ends with the words that introduce the forces.
    d.Append("Значение внутренних усилий: M = " + d.Number(r.Moment) + " кгс·м, Q = " + d.Number(r.Shear) +
             " кгс.<br><br>");
    d.Append("Вычислим нормальные напряжения:<br><br>");
    // The formula only prints numbers already stored in the record and section: the stress after
    // "=" is NormalStress as calculated elsewhere, so editing this text changes nothing in the
    // result.
    d.Formula("$frac${M*(h$sub${ст}/2)}{I$sub${пр.ст}}=$frac${$squarebrace${10$sup${4}}*" +
              d.Number(r.Moment) + "*(" + d.Number(s.WebHeight) + "/2)}{" + d.Number(s.InertiaToWeb) +
              "}=" + sigma + " МПа");
    d.Append("Вычислим касательные напряжения:<br><br>");
    d.Formula("$frac${Q$sub${max}*S$sub${п,пр,ст}}{I$sub${пр,ст}*t$sub${ст}}=$frac${$squarebrace${10}*" +
              d.Number(r.Shear) + "*" + d.Number(s.FlangeStaticMoment) + "}{" + d.Number(s.InertiaToWeb) +
              "*" + d.Number(s.WebThickness) + "}=" + tau + " МПа");
    d.Append("Вычислим главные растягивающие напряжения:<br><br>");
    d.Formula(std::string(kPrincipalStressSymbolic) + "=$frac${" + sigma +
              "}{2}+$root${$squarebrace${$frac${" + sigma + "}{2}}$sup${2}+" + tau +
              "$sup${2}}{2}=" + d.Number(r.PrincipalStress) + " МПа");
    d.Append("Вычислим угол действия главных растягивающих напряжений из формулы 51 [1]:<br><br>");
    // The angle is likewise the stored PrincipalAngle, not derived here from the σ and τ printed
    // beside it.
    d.Formula(
        "&alpha&=$frac${arctg$squarebrace${$frac${2*&tau&$sub${ст}}{&sigma&$sub${ст}}}}{2}=$frac${arctg$"
        "squarebrace${"
        "$frac${2*" +
        tau + "}{" + sigma + "}}}{2}=" + d.Number(r.PrincipalAngle) + "$deg$");
    d.Append(
        "Полученное значение главных растягивающих напряжений нужно сравнить с расчетным сопротивлением "
        "стенки на "
        "растяжение под углом " +
        d.Number(r.PrincipalAngle) + "&deg; к волокнам.<br>");
}

}  // namespace

void WriteWebStabilityCheck(ReportDocument& d, const CheckReportData& data) {
    const TCalculateSection& s = data.Section;
    d.Section("Проверка стенки на устойчивость");
    d.Append("Стенку на устойчивость нужно проверять если выполняется условие 52 [1]:<br><br>");
    d.Formula("$frac${h$sub${ст}}{t$sub${ст}}>50");
    d.Append("Проверим это условие:<br><br>");
    d.Formula("$frac${" + d.Number(s.WebHeight) + "}{" + d.Number(s.WebThickness) +
              "}=" + d.Number(s.WebSlenderness) + WebSlendernessSign(s.WebSlenderness) + "50");
    // The branch follows the section's WebStabilityNeeded flag, not the sign printed above;
    // condition 53 is shown only in symbols, with no values put in.
    if (s.WebStabilityNeeded) {
        d.Append(
            "Условие выполняется, значит стенку нужно укреплять ребрами и проверять по условию 53 "
            "[1]:<br><br>");
        d.Formula(
            "$frac${&sigma&$sub${ст}}{k$sub${и}*$squarebrace${$frac${100*t$sub${ст}}{h$sub${ст}}}$sup${2}}+"
            "$frac${&tau&$sub${ст}}{k$sub${с}*$squarebrace${$frac${100*t$sub${ст}}{h$sub${рас}}}$sup${2}}$le$"
            "1");
    } else {
        d.Append("Условие не выполняется, значит устойчивость стенки обеспечена.<br>");
        // The summary's percentage of this row is the web's slenderness against the 50 of condition 52, no
        // utilisation of a strength: it is named as what it is.
        for (const SummaryRow& row : data.Check.Rows) {
            if (row.Check == SummaryCheck::WebStability && row.Utilisation) {
                d.Append("Отношение h" + Index("ст") + "/t" + Index("ст") + " составляет " +
                         UtilisationPercent(*row.Utilisation, d.DecimalSeparator()) +
                         " от предельного значения 50.<br>");
            }
        }
    }
}

// With PrincipalCheck off, only the heading and the note on short beams are written. Otherwise the
// part gets condition 50, its terms, and one worked block for each record of PrincipalSections, in
// their order.
void WritePrincipalStressCheck(ReportDocument& d, const CheckReportData& data) {
    const TCalculateSection& s = data.Section;
    d.Section("Проверка стенки на главные растягивающие напряжения");
    if (!data.Input.PrincipalCheck) {
        d.Append(
            "Так как балка длиной меньше 1 м - проверку стенки на главные растягивающие напряжения можно не "
            "производить.<br>");
        return;
    }
    d.Append("Прочность стенки проверяется по условию 50 [1]:<br><br>");
    d.Formula(std::string(kPrincipalStressSymbolic) + "$le$R$sub${рa,ст}  ,");
    d.Append(
        "где R" + Index("р&alpha;,ст") +
        " - расчетное сопротивление стенки на растяжение под углом &alpha; к волокнам, с учетом понижающего "
        "коэффициента m" +
        Index("obs") + " .<br><br>");
    d.Append(
        "Главные растягивающие напряжения определяем у каждой опоры каждого пролета (у промежуточной опоры "
        "&ndash; с обеих сторон), где поперечная сила наибольшая, а по высоте сечения &ndash; на уровне "
        "стыка "
        "полки и стенки, где нормальные и касательные напряжения близки к максимальным значениям.<br><br>");
    // An empty PrincipalSections leaves the part with the condition and its explanation but no
    // sections.
    for (std::size_t i = 0; i < s.PrincipalSections.size(); ++i) {
        const PrincipalStressRecord& r = s.PrincipalSections[i];
        // Every header but the first starts with a break. The span letter is taken as i / 2, which
        // pairs the sections: i = 3 gives "Сечение 4" in span SpanLetter(1). LeftOfSupport decides
        // both the side of the support and whether it is the span's end or its start.
        d.Append(std::string(i == 0 ? "" : "<br>") + "<b>Сечение " + std::to_string(i + 1) + ": у опоры " +
                 std::to_string(r.Support) + (r.LeftOfSupport ? " слева" : " справа") + " (" +
                 (r.LeftOfSupport ? "конец" : "начало") + " пролета " + SpanLetter(i / 2) + ").</b><br><br>");
        // i is passed as an index, and the record is read again from s.PrincipalSections by it.
        WritePrincipalStressSection(d, s, i);
    }
}

}  // namespace balka
