// The strength checks of the check report: tension flange, web shear, web bending, glue joint.

#include <string>

#include "report/check/parts.h"
#include "report/report_html.h"

namespace balka {

// Returns the sign placed between the acting value and the limit. Equality gives "=", and so does
// NaN, since both comparisons are false for it.
const char* ComparisonSign(double acting, double limit) {
    if (acting < limit) {
        return "<";
    }
    if (acting > limit) {
        return ">";
    }
    return "=";
}

// Appends one line for every summary row matching both the check and the part that carries a
// utilisation. No match writes nothing; several matches write several lines.
void WriteUtilisation(ReportDocument& d, const CheckReportData& data, SummaryCheck check, std::size_t part) {
    for (const SummaryRow& row : data.Check.Rows) {
        if (row.Check == check && row.Part == part && row.Utilisation) {
            d.Append("Использование " + UtilisationPercent(*row.Utilisation, d.DecimalSeparator()) + "<br>");
        }
    }
}

// Builds the closing sentence around what. For example, Verdict(true, "X") gives "Условие
// выполняется, значит X обеспечена.<br>".
std::string Verdict(bool passed, const char* what) {
    return std::string(passed ? "Условие выполняется, значит " : "Условие не выполняется, значит ") + what +
           (passed ? " обеспечена.<br>" : " не обеспечена.<br>");
}

namespace {

// The tension flange of an inclined beam: the bending moment and the axial tension together, in the section
// where they stretch the flange most.
void WriteInclinedTension(ReportDocument& d, const CheckReportData& data) {
    // Uses the section's TensionMoment and TensionAxial, taken at the section where the two
    // together stretch the flange most. It does not use Input.MaxMoment as the straight-beam
    // branch does.
    const TCalculateSection& s = data.Section;
    d.Append(
        "Балка наклонная, и растянутый пояс, кроме изгиба, растягивается продольной силой N (см. эпюру "
        "продольных сил). Прочность будем проверять по условию 17 [1] с учетом п.6.30 [1] в сечении, "
        "где напряжение от момента и растягивающей продольной силы вместе наибольшее; сжимающая "
        "продольная сила растянутый пояс разгружает и не учитывается:<br><br>");
    d.Formula("$frac${M}{W$sub${пр,п}}+$frac${N}{A$sub${пр,п}}$le$R$sub${р}");
    d.Append("В этом сечении M = " + d.Number(s.TensionMoment) + " кгс·м, N = " + d.Number(s.TensionAxial) +
             " кгс (растяжение).<br><br>");
    d.Formula("$frac${M}{W$sub${пр,п}}+$frac${N}{A$sub${пр,п}}=$frac${$squarebrace${10$sup${4}}*" +
              d.Number(s.TensionMoment) + "}{" + d.Number(s.SectionModulus) + "}+$frac${$squarebrace${10}*" +
              d.Number(s.TensionAxial) + "}{" + d.Number(s.ReducedArea) + "}=" + d.Number(s.TensionStress) +
              " МПа" + ComparisonSign(s.TensionStress, s.Rp) + "R$sub${р}=" + d.Number(s.Rp) + " МПа");
}

}  // namespace

// Narrows the data to the tension check. An inclined beam goes through WriteInclinedTension; a
// straight one shows M_max/W directly. Both paths end with the same verdict and utilisation, read
// from TensionPassed and TensionStress.
void WriteTensionCheck(ReportDocument& d, const CheckReportData& all) {
    const CheckReportData data = all.For(SummaryCheck::Tension);
    const TCalculateSection& s = data.Section;
    d.Section("Проверка прочности растянутого пояса балки");
    WriteArrangement(d, data, SummaryCheck::Tension);
    if (data.Input.Inclined) {
        WriteInclinedTension(d, data);
    } else {
        d.Append("Прочность будем проверять по условию 17 [1] с учетом п.6.30 [1]:<br><br>");
        d.Formula("$frac${M$sub${max}}{W$sub${пр.п}}$le$R$sub${р}");
        d.Formula("$frac${M$sub${max}}{W$sub${пр,п}}=$frac${$squarebrace${10$sup${4}}*" +
                  d.Number(data.Input.MaxMoment) + "}{" + d.Number(s.SectionModulus) +
                  "}=" + d.Number(s.TensionStress) + " МПа" + ComparisonSign(s.TensionStress, s.Rp) +
                  "R$sub${р}=" + d.Number(s.Rp) + " МПа");
    }
    d.Append(Verdict(s.TensionPassed, "прочность растянутого пояса балки"));
    WriteUtilisation(d, data, SummaryCheck::Tension);
}

// Shows the web shear stress Q_max·S/(I·t) against R_ср. The stress and the verdict are
// precomputed in the section; only the formula text is assembled here.
void WriteWebShearCheck(ReportDocument& d, const CheckReportData& all) {
    const CheckReportData data = all.For(SummaryCheck::WebShear);
    const TCalculateSection& s = data.Section;
    d.Section("Проверка прочности стенки на срез");
    WriteArrangement(d, data, SummaryCheck::WebShear);
    d.Append("Прочность будем проверять по условию 47 [1] с учетом п.6.31 [1]:<br><br>");
    d.Formula("$frac${Q$sub${max}*S$sub${пр,ст}}{I$sub${пр,ст}*t$sub${ст}}$le$R$sub${ср}");
    d.Formula("$frac${Q$sub${max}*S$sub${пр,ст}}{I$sub${пр,ст}*t$sub${ст}}=$frac${$squarebrace${10}*" +
              d.Number(data.Input.MaxShear) + "*" + d.Number(s.HalfStaticMoment) + "}{" +
              d.Number(s.InertiaToWeb) + "*" + d.Number(s.WebThickness) + "}=" + d.Number(s.WebShearStress) +
              " МПа" + ComparisonSign(s.WebShearStress, s.Rsr) + "R$sub${ср}=" + d.Number(s.Rsr) + " МПа");
    d.Append(Verdict(s.WebShearPassed, "прочность стенки на срез"));
    WriteUtilisation(d, data, SummaryCheck::WebShear);
}

void WriteWebBendingCheck(ReportDocument& d, const CheckReportData& all) {
    const CheckReportData data = all.For(SummaryCheck::WebBending);
    const TCalculateSection& s = data.Section;
    d.Section("Проверка прочности стенки на изгиб");
    WriteArrangement(d, data, SummaryCheck::WebBending);
    // The strict reading takes the stress at the bottom of the groove, the outermost fibre of the web.
    const bool groove = data.Input.Strict;
    // The groove case adds the groove depth a to the lever arm h_ст/2. Both the symbolic and the
    // numeric strings below test the same flag, so they always agree.
    if (groove) {
        d.Append(
            "Крайнее волокно стенки находится у дна паза полки, на расстоянии h" + Index("ст") +
            "/2 + a от нейтральной оси, поэтому напряжение изгиба стенки определяем там. Прочность будем "
            "проверять по условию:<br><br>");
    } else {
        d.Append("Прочность будем проверять по условию:<br><br>");
    }
    const std::string lever = groove ? "(h$sub${ст}/2+a)" : "(h$sub${ст}/2)";
    const std::string leverValue = groove
                                       ? "(" + d.Number(s.WebHeight) + "/2+" + d.Number(s.GrooveDepth) + ")"
                                       : "(" + d.Number(s.WebHeight) + "/2)";
    d.Formula("$frac${M$sub${max}*" + lever + "}{I$sub${пр.ст}}$le$R$sub${и}");
    d.Formula("$frac${M$sub${max}*" + lever + "}{I$sub${пр.ст}}=$frac${$squarebrace${10$sup${4}}*" +
              d.Number(data.Input.MaxMoment) + "*" + leverValue + "}{" + d.Number(s.InertiaToWeb) +
              "}=" + d.Number(s.WebBendingStress) + " МПа" + ComparisonSign(s.WebBendingStress, s.Ri) +
              "R$sub${и}=" + d.Number(s.Ri) + " МПа");
    d.Append(Verdict(s.WebBendingPassed, "прочность стенки на изгиб"));
    WriteUtilisation(d, data, SummaryCheck::WebBending);
}

// The same layout as the web shear check. Here the flange static moment replaces S, the glue line
// length 2·GrooveDepth replaces t, and the glue resistance Rglue is the limit.
void WriteGlueCheck(ReportDocument& d, const CheckReportData& all) {
    const CheckReportData data = all.For(SummaryCheck::Glue);
    const TCalculateSection& s = data.Section;
    d.Section("Проверка прочности клеевого соединения полки со стенкой");
    WriteArrangement(d, data, SummaryCheck::Glue);
    d.Append("Прочность будем проверять по условию 47 [1], заменив статический момент полусечения S" +
             Index("пр,ст") + " на статический момент полки S" + Index("п,пр,ст") + " , толщину стенки t" +
             Index("ст") + " на длину клеевого шва 2a, расчетное сопротивление стенки срезу R" + Index("ср") +
             " на расчетное сопротивления клея срезу R" + Index("кл,ср") + ":<br><br>");
    d.Formula("$frac${Q$sub${max}*S$sub${п,пр,ст}}{I$sub${пр,ст}*2*a}$le$R$sub${кл,ср}");
    d.Formula("$frac${Q$sub${max}*S$sub${п,пр,ст}}{I$sub${пр,ст}*2*a}=$frac${$squarebrace${10}*" +
              d.Number(data.Input.MaxShear) + "*" + d.Number(s.FlangeStaticMoment) + "}{" +
              d.Number(s.InertiaToWeb) + "*2*" + d.Number(s.GrooveDepth) +
              "}=" + d.Number(s.GlueShearStress) + " МПа" + ComparisonSign(s.GlueShearStress, s.Rglue) +
              "R$sub${кл,ср}=" + d.Number(s.Rglue) + " МПа");
    d.Append(Verdict(s.GluePassed, "прочность клеевого соединения полки со стенкой"));
    WriteUtilisation(d, data, SummaryCheck::Glue);
}

}  // namespace balka
