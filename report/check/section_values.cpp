// Chapter 2 of the check report up to its checks: internal forces, material values, section properties.

#include <array>
#include <string>

#include "common/number_format.h"
#include "design/section_calculation.h"
#include "input/beam_parts.h"
#include "input/load_duration.h"
#include "report/check/parts.h"
#include "report/diagrams.h"
#include "report/report_html.h"

namespace balka {

namespace {

// Moments and shears of the forces table: values of a hundredth or less show as 0.
constexpr double kForceZeroThreshold = 0.01;

// A beam with further loads or overhangs gets the table along the beam and returns. Otherwise one
// table gives three columns per span for M and Q at the start, at the extreme and at the end.
void WriteInternalForces(ReportDocument& d, const CheckReportData& data) {
    const std::vector<TSpan>& spans = data.Input.Spans;
    const auto force = [&](double x) {
        return FormatNumberThreshold(x, kForceZeroThreshold, d.DecimalSeparator());
    };
    // Lengths are stored in millimetres, so 6000 prints as 6.
    const auto metres = [&](double mm) { return d.Number(mm / 1000.0); };

    d.Section("Внутренние усилия в сечениях балки");
    if (HasExtraLoadsOrOverhangs(data.Input)) {
        WriteForcesAlongBeam(d, data);
        return;
    }
    d.Append(
        "Результат статического расчета балки представлен ниже в табличной форме. В таблице приведены "
        "значения "
        "изгибающих моментов и поперечных сил на опорах (X" +
        Index("1") + ", X" + Index("3") + ") и в пролетной части (X" + Index("2") +
        "), если там эпюра моментов имеет экстремальное значение.<br><br>");
    // The note about arrangements is added only when the check has any.
    if (!data.Check.Arrangements.empty()) {
        d.Append(
            "Значения в таблице соответствуют загружению временной нагрузкой всех пролетов; значения других "
            "загружений приведены в проверках, для которых они определяющие, и на огибающих эпюрах.<br><br>");
    }
    d.Append(kDataTableOpen);

    // The three rows of spans and positions head the table on every printed page.
    std::string row = "<thead><tr>" + Cell("Усилия", std::string(kCentred) + " rowspan=\"3\"");
    // Each span heading spans its three columns. "Усилия" spans the three header rows, so the
    // three header rows must stay in step with the two value rows.
    for (std::size_t i = 0; i < spans.size(); ++i) {
        row += Cell("Пролет " + std::string(SpanLetter(i)) + " (L = " + metres(spans[i].Length) + " м)",
                    std::string(kCentred) + " colspan=\"3\"");
    }
    d.Append(row + "</tr>");

    row = "<tr>";
    for (std::size_t i = 0; i < spans.size(); ++i) {
        row += ValueCell("X" + Index("1") + ", м") + ValueCell("X" + Index("2") + ", м") +
               ValueCell("X" + Index("3") + ", м");
    }
    d.Append(row + "</tr>");

    row = "<tr>";
    for (const TSpan& span : spans) {
        // X1 is always 0 and X3 is the span length. X2 is the extreme's position, or "-" when the
        // span has no extreme.
        row += ValueCell("0") + ValueCell(span.HasExtreme ? metres(span.ExtremeX) : "-") +
               ValueCell(metres(span.Length));
    }
    d.Append(row + "</tr></thead>");

    // The cells go start, extreme or "-", end for each span, matching the header columns' order.
    row = "<tr>" + QuantityCell("M, кгс·м");
    for (const TSpan& span : spans) {
        row += ValueCell(force(span.MomentStart)) +
               ValueCell(span.HasExtreme ? force(span.MomentExtreme) : "-") +
               ValueCell(force(span.MomentEnd));
    }
    d.Append(row + "</tr>");

    // The shear row follows the same column order as the moment row and closes the table.
    row = "<tr>" + QuantityCell("Q, кгс");
    for (const TSpan& span : spans) {
        row += ValueCell(force(span.ShearStart)) +
               ValueCell(span.HasExtreme ? force(span.ShearExtreme) : "-") + ValueCell(force(span.ShearEnd));
    }
    d.Append(row + "</tr></table>");
}

// What the axial force of an inclined beam is and its extremes, under its diagram.
void WriteAxialForce(ReportDocument& d, const CheckReportData& data) {
    // Folds the largest compression and the largest tension over the check's own input and every
    // arrangement's input, each over the whole length from 0 to TotalLengthMm. The printed angle
    // comes from data.Input.
    AxialExtremes extremes;
    const auto take = [&extremes](const DesignInput& input) {
        const AxialExtremes own =
            AxialForceExtremes(input.ForceSegments, AxialForceFactor(input), 0, input.TotalLengthMm);
        extremes.Compression = std::max(extremes.Compression, own.Compression);
        extremes.Tension = std::max(extremes.Tension, own.Tension);
    };
    take(data.Check.Input);
    for (const LoadArrangement& arrangement : data.Check.Arrangements) {
        take(arrangement.Input);
    }
    // "все загружения" is added only when arrangements exist, because only then were more inputs
    // folded in.
    d.Append(
        "Опорные реакции наклонной балки вертикальны, поэтому в сечении действует продольная сила N = Q·tg "
        "&alpha; = Q·tg " +
        d.Number(data.Input.Angle) +
        "&deg;: сжатие выше нижней (левой) опоры, растяжение ниже верхней. Наибольшее сжатие N = " +
        d.Number(extremes.Compression) + " кгс, наибольшее растяжение N = " + d.Number(extremes.Tension) +
        " кгс (расчетная нагрузка" + (data.Check.Arrangements.empty() ? "" : ", все загружения") +
        "). Пояса воспринимают ее вместе с изгибающим моментом: &sigma; = M/W" + Index("пр,п") +
        " &plusmn; N/A" + Index("пр,п") + " в каждом сечении, где это больше, чем M/W" + Index("пр,п") +
        " без продольной силы.<br>");
}

// The diagrams along the whole beam, under the forces table of the same section (a heading of its own
// that takes no number, so that the numbering of the report's sections stays).
void WriteDiagrams(ReportDocument& d, const CheckReportData& data) {
    d.Append("<h4 align=\"left\">Эпюры</h4>");
    // At most four diagrams are written, the i-th under file name d{i+1}.bmp. Any diagrams past
    // the fourth are dropped.
    const std::array<const char*, 4> files{"d1.bmp", "d2.bmp", "d3.bmp", "d4.bmp"};
    const std::vector<TCaptionedDiagram> diagrams = CheckDiagrams(data.Check, d.DecimalSeparator());
    for (std::size_t i = 0; i < diagrams.size() && i < files.size(); ++i) {
        d.Diagram(diagrams[i].Diagram, diagrams[i].Caption, files[i]);
    }
    // The axial force text follows the diagrams only on an inclined beam.
    if (data.Input.Inclined) {
        WriteAxialForce(d, data);
    }
}

void WriteMaterialTable(ReportDocument& d, const TCalculateSection& s) {
    // An LVL flange switches the material word and the source table of [1] from 3 to 4. The OSB-3
    // rows do not depend on it.
    const bool lvl = s.FlangeMaterial == kLvlFlange;
    const std::string word = lvl ? "LVL" : "древесины";
    const std::string table = lvl ? "4" : "3";

    d.Append(kDataTableOpen);
    d.Append("<tr>" + ValueCell("Наименование") + Cell("Обозн.", Width(kCentred, 70)) +
             Cell("Ед. изм.", Width(kCentred, 70)) + Cell("Значение", Width(kCentred, 70)) +
             Cell("Источник", Width(kCentred, 100)) + "</tr>");
    // Every row is in МПа, so the unit column is fixed here.
    const auto row = [&](const std::string& name, const std::string& symbol, double value,
                         const std::string& source) {
        d.Append("<tr>" + Cell(name) + ValueCell(symbol) + ValueCell("МПа") + ValueCell(d.Number(value)) +
                 ValueCell(source) + "</tr>");
    };
    row("Табличное расчетное сопротивление " + word + " на сжатие", "R" + Index("с,н"), s.RcNorm,
        "табл." + table + " [1]");
    row("Табличное расчетное сопротивление " + word + " на растяжение", "R" + Index("р,н"), s.RpNorm,
        "табл." + table + " [1]");
    row("Табличное расчетное сопротивление OSB-3 на изгиб", "R" + Index("и,н"), s.RiNorm, "табл.1 [3]");
    row("Табличное расчетное сопротивление OSB-3 на срез", "R" + Index("ср,н"), s.RsrNorm, "табл.1 [3]");
    row("Табличное расчетное сопротивление клеевого соединения полки со стенкой на срез",
        "R" + Index("кл,ср,н"), s.RglueNorm, "п.1.2.4 [4]");
    row("Модуль упругости " + word + " для расчетов по 1 группе предельных состояний", "E" + Index("п,1,н"),
        s.Ep1Norm, "п.5.3 [1]");
    // The second-group flange modulus cites табл.13 for LVL and п.5.3 otherwise. The first-group
    // one always cites п.5.3.
    row("Модуль упругости " + word + " для расчетов по 2 группе предельных состояний", "E" + Index("п,2,н"),
        s.Ep2Norm, std::string(lvl ? "табл.13" : "п.5.3") + " [1]");
    row("Модуль упругости OSB-3", "E" + Index("ст,н"), s.EwNorm, "табл.13 [1]");
    d.Append("</table><br>");
}

void WriteFactorTable(ReportDocument& d, const DesignInput& in) {
    d.Append(
        "В соответствии с п.5.2 [1] в расчетах прочностные и жесткостные характеристики используются с "
        "учетом "
        "коэффициентов условий работы:<br><br>");
    d.Append(kPlainTableOpen);
    // There are seven factors in report order. Every text ends with ";" except the last, which
    // ends with ".", closing the list.
    const std::array<std::array<std::string, 2>, 7> factors{{
        {"m" + Index("в"),
         "коэффициент, учитывающий условия эксплуатации конструкции (п.5.2а [1]), принимаем равным " +
             d.Number(in.Mv) + ";"},
        {"m" + Index("т"),
         "коэффициент, учитывающий температуру среды эксплуатации (п.5.2б [1]), принимаем равным " +
             d.Number(in.Mt) + ";"},
        {"m" + Index("д"),
         "коэффициент, учитывающий длительность действия нагрузок (п.5.3в [1]), принимаем для расчетов по 1 "
         "группе "
         "предельных состояний m" +
             Index("д,1") + " = " + d.Number(in.Md1) + ", для расчетов по 2 группе предельных состояний m" +
             Index("д,2") + " = " + d.Number(in.Md2) + ";"},
        {"m" + Index("о"),
         "коэффициент, учитывающий ослабление сечения растянутых элементов (п.5.2е [1]), принимаем равным " +
             d.Number(in.Mo) + ";"},
        {"m" + Index("а"),
         "коэффициент, учитывающий обработку конструкции антипиренами под давлением (п.5.2ж [1]), принимаем "
         "равным " +
             d.Number(in.Ma) + ";"},
        {"m" + Index("osb"),
         "коэффициент, учитывающий снижение расчетного сопротивления OSB-3 на изгиб и растяжение в стыках по "
         "длине "
         "стенки (п.6.26 [1]), принимаем равным " +
             d.Number(in.Mosb) + ";"},
        {"&gamma;" + Index("н(сс)"), "коэффициент надежности по сроку службы (п.5.2 [1]), принимаем равным " +
                                         d.Number(in.GammaCC) + "."},
    }};
    const std::string top = " valign=\"top\"";
    const std::string noWrap = " nowrap";
    bool first = true;
    // Only the first row sets a width of 40 on the symbol column. All cells are top-aligned, and
    // the symbol is kept unwrapped.
    for (const auto& [symbol, text] : factors) {
        d.Append("<tr>" + Cell(symbol, first ? Width(top, 40) + noWrap : top + noWrap) + Cell("-", top) +
                 Cell(text) + "</tr>");
        first = false;
    }
    d.Append("</table><br>");
}

// The sign between a long-term share and 0.8 as the factor was decided: within 1e-9 of 0.8 is 0.8.
const char* ShareSign(double share) {
    // The 1e-9 tolerance makes a ratio of 0.8000000001 print "=", while 0.81 prints ">" and 0.79
    // prints "<".
    constexpr double kLimit = 0.8;
    if (share > kLimit + 1e-9) {
        return ">";
    }
    return share < kLimit - 1e-9 ? "<" : "=";
}

// With further loads the long-term share of each check is that of the force it checks: the two ratios the
// factors m_д,1 and m_д,2 come from, typeset, of the moments at the section of the largest moment and of the
// shears at the support face of the largest shear.
void WriteLongTermShare(ReportDocument& d, const DesignInput& in) {
    // Returns unless both the moment shares and the shear shares are present.
    if (!in.LongTermShare || !in.LongTermShearShare) {
        return;
    }
    const LongTermMoments& m = *in.LongTermShare;
    const LongTermMoments& q = *in.LongTermShearShare;
    const auto n = [&](double x) { return d.Number(x); };
    // Each ratio comes from LongTermShareOf and is printed at precision 4, followed by its sign
    // against 0.8.
    const auto share = [&](double longTerm, double total) {
        const double ratio = LongTermShareOf(longTerm, total);
        return FormatNumberPrecision(ratio, 4, d.DecimalSeparator()) + ShareSign(ratio) + n(0.8);
    };
    d.Append(
        "На балку действуют дополнительные нагрузки, поэтому доля длительно действующей части нагрузки "
        "(п.5.3в [1]) определяется для каждой проверки по тому усилию, которое она проверяет: M, Q, R "
        "&ndash; усилие от всей нагрузки, с индексом «дл» &ndash; от постоянной нагрузки и длительной части "
        "временной.<br><br>");
    // The section's X is in millimetres and is printed in metres.
    d.Append("По изгибающему моменту в сечении с наибольшим расчетным моментом, x = " + n(m.X / 1000.0) +
             " м от левого конца балки (пояса и изгиб стенки), для расчетов по 1 группе предельных состояний "
             "(расчетные нагрузки):<br><br>");
    d.Formula("$frac${M$sub${дл}}{M}=$frac${" + n(m.DesignLongTerm) + "}{" + n(m.Design) +
              "}=" + share(m.DesignLongTerm, m.Design) + ",$sp${50}m$sub${д,1}=" + n(in.Md1));
    d.Append("Для расчетов по 2 группе предельных состояний (нормативные нагрузки):<br><br>");
    d.Formula("$frac${M$subsup${дл}{н}}{M$sup${н}}=$frac${" + n(m.NormativeLongTerm) + "}{" + n(m.Normative) +
              "}=" + share(m.NormativeLongTerm, m.Normative) + ",$sp${50}m$sub${д,2}=" + n(in.Md2));
    // Left chooses whether the shear is taken to the left or to the right of the support.
    d.Append("По поперечной силе у опоры с наибольшей по модулю расчетной поперечной силой, x = " +
             n(q.X / 1000.0) + " м, " + (q.Left ? "слева" : "справа") +
             " от опоры (срез стенки, клеевой шов), для расчетов по 1 группе предельных состояний:<br><br>");
    d.Formula("$frac${Q$sub${дл}}{Q}=$frac${" + n(q.DesignLongTerm) + "}{" + n(q.Design) +
              "}=" + share(q.DesignLongTerm, q.Design) + ",$sp${50}m$sub${д,1,Q}=" + n(in.Md1Shear));
    d.Append("Для расчетов по 2 группе предельных состояний:<br><br>");
    d.Formula("$frac${Q$subsup${дл}{н}}{Q$sup${н}}=$frac${" + n(q.NormativeLongTerm) + "}{" + n(q.Normative) +
              "}=" + share(q.NormativeLongTerm, q.Normative) + ",$sp${50}m$sub${д,2,Q}=" + n(in.Md2Shear));
    d.Append(
        "Смятие пояса на опоре берет m" + Index("д,1") +
        " по доле длительной части опорной реакции, смятие под сосредоточенной нагрузкой &ndash; по доле "
        "длительной части самой нагрузки (см. эти проверки).<br><br>");
}

void WriteDesignValues(ReportDocument& d, const CheckReportData& data) {
    const TCalculateSection& s = data.Section;
    const DesignInput& in = data.Input;
    const auto n = [&](double x) { return d.Number(x); };
    // The factor symbols and their values are shared by the compression, tension and bending
    // formulas, so the order of symbols and numbers must stay the same in both strings.
    const std::string factors = "*m$sub${в}*m$sub${т}*m$sub${д,1}*m$sub${о}*m$sub${а}";
    const std::string values =
        "*" + n(in.Mv) + "*" + n(in.Mt) + "*" + n(in.Md1) + "*" + n(in.Mo) + "*" + n(in.Ma);

    // The pictures of chapter 2 are numbered from here.
    d.RestartFormulaNumbering();
    // The long-term shares go first, so the m_д values are explained before the formulas use them.
    WriteLongTermShare(d, in);
    d.Append("Вычислим расчетные значения прочностных и жесткостных характеристик материалов.<br><br>");
    d.Append("Расчетное сопротивление материала полок на сжатие:<br>");
    d.Formula("R$sub${с}=R$sub${с,н}" + factors + "/&gamma&$sub${н(сс)}=" + n(s.RcNorm) + values + "/" +
              n(in.GammaCC) + "=" + n(s.Rc) + " МПа");
    d.Append("Расчетное сопротивление материала полок на растяжение:<br>");
    d.Formula("R$sub${р}=R$sub${р,н}" + factors + "/&gamma&$sub${н(сс)}=" + n(s.RpNorm) + values + "/" +
              n(in.GammaCC) + "=" + n(s.Rp) + " МПа");
    d.Append("Расчетное сопротивление материала стенки на изгиб:<br>");
    // Only the web's bending resistance adds m_osb.
    d.Formula("R$sub${и}=R$sub${и,н}" + factors + "*m$sub${osb}/&gamma&$sub${н(сс)}=" + n(s.RiNorm) + values +
              "*" + n(in.Mosb) + "/" + n(in.GammaCC) + "=" + n(s.Ri) + " МПа");
    // The shear checks take m_д of the shear; without further loads it is the moment's.
    const std::string shearDuration = in.LongTermShearShare ? "m$sub${д,1,Q}" : "m$sub${д,1}";
    d.Append("Расчетное сопротивление материала стенки на срез:<br>");
    // Only the symbol depends on LongTermShearShare; the number is always in.Md1Shear.
    d.Formula("R$sub${ср}=R$sub${ср,н}*m$sub${в}*m$sub${т}*" + shearDuration + "*m$sub${о}*m$sub${а}" +
              "/&gamma&$sub${н(сс)}=" + n(s.RsrNorm) + "*" + n(in.Mv) + "*" + n(in.Mt) + "*" +
              n(in.Md1Shear) + "*" + n(in.Mo) + "*" + n(in.Ma) + "/" + n(in.GammaCC) + "=" + n(s.Rsr) +
              " МПа");
    d.Append("Расчетное сопротивление клеевого соединения полки со стенкой на срез:<br>");
    // In Strict mode the glue resistance takes m_в, m_т and m_д; otherwise the normative value is
    // used unchanged.
    if (in.Strict) {
        d.Formula("R$sub${кл,ср}=R$sub${кл,ср,н}*m$sub${в}*m$sub${т}*" + shearDuration + "=" +
                  n(s.RglueNorm) + "*" + n(in.Mv) + "*" + n(in.Mt) + "*" + n(in.Md1Shear) + "=" + n(s.Rglue) +
                  " МПа");
    } else {
        d.Formula("R$sub${кл,ср}=R$sub${кл,ср,н}=" + n(s.Rglue) + " МПа");
    }
    // The second E of each modulus formula is the Cyrillic Е.
    d.Append("Модуль упругости материала полок для расчетов по 1 группе предельных состояний:<br>");
    // The first-group moduli take m_д,1 and the second-group moduli take m_д,2. No γ_н(сс) and no
    // m_о or m_а appear here.
    d.Formula("E$sub${п,1}=Е$sub${п,1,н}*m$sub${в}*m$sub${т}*m$sub${д,1}=" + n(s.Ep1Norm) + "*" + n(in.Mv) +
              "*" + n(in.Mt) + "*" + n(in.Md1) + "=" + n(s.Ep1) + " МПа");
    d.Append("Модуль упругости материала полок для расчетов по 2 группе предельных состояний:<br>");
    d.Formula("E$sub${п,2}=Е$sub${п,2,н}*m$sub${в}*m$sub${т}*m$sub${д,2}=" + n(s.Ep2Norm) + "*" + n(in.Mv) +
              "*" + n(in.Mt) + "*" + n(in.Md2) + "=" + n(s.Ep2) + " МПа");
    d.Append("Модуль упругости материала стенки для расчетов по 1 группе предельных состояний:<br>");
    d.Formula("E$sub${ст,1}=Е$sub${ст,н}*m$sub${в}*m$sub${т}*m$sub${д,1}=" + n(s.EwNorm) + "*" + n(in.Mv) +
              "*" + n(in.Mt) + "*" + n(in.Md1) + "=" + n(s.Ew1) + " МПа");
    d.Append("Модуль упругости материала стенки для расчетов по 2 группе предельных состояний:<br>");
    // The last formula of this part uses the variant without a break.
    d.FormulaWithoutBreak("E$sub${ст,2}=Е$sub${ст,н}*m$sub${в}*m$sub${т}*m$sub${д,2}=" + n(s.EwNorm) + "*" +
                          n(in.Mv) + "*" + n(in.Mt) + "*" + n(in.Md2) + "=" + n(s.Ew2) + " МПа");
}

// Each value is formatted once and reused, so a number appears the same in every formula that
// cites it.
void WriteGeometry(ReportDocument& d, const TCalculateSection& s) {
    const auto n = [&](double x) { return d.Number(x); };
    const std::string h = n(s.Height);
    const std::string b = n(s.Width);
    const std::string hf = n(s.FlangeHeight);
    const std::string t = n(s.WebThickness);
    const std::string a = n(s.GrooveDepth);
    const std::string af = n(s.FlangeArea);
    const std::string hw = n(s.WebHeight);
    const std::string yf = n(s.FlangeCentroid);
    const std::string If = n(s.FlangeInertia);
    const std::string Iw = n(s.WebInertia);
    // A number written into the formula itself follows the separator of the numbers put into it.
    const std::string half = n(0.5);

    d.Section("Геометрические характеристики сечения");
    d.Append("Площадь полки:<br><br>");
    // The groove cut into the flange is subtracted. For h_п 45, b 90, t 9 and a 15 the area is
    // 4050 − 135 = 3915.
    d.Formula("A$sub${п}=h$sub${п}*b-t$sub${ст}*a=" + hf + "*" + b + "-" + t + "*" + a + "=" + af +
              " мм$sup${2}");
    d.Append("Площадь стенки:<br><br>");
    // The web runs into both grooves, so its height is h − 2h_п + 2a.
    d.Formula("A$sub${ст}=t$sub${ст}*(h-2*h$sub${п}+2*a)=" + t + "*(" + h + "-2*" + hf + "+2*" + a +
              ")=" + n(s.WebArea) + " мм$sup${2}");
    d.Append("Площадь сечения, приведенная к материалу полок:<br><br>");
    // The reduced area uses the first-group moduli, while the reduced inertia to the flanges below
    // uses the second-group moduli.
    d.Formula("A$sub${пр,п}=2*A$sub${п}+A$sub${ст}*$frac${E$sub${ст,1}}{E$sub${п,1}}=2*" + af + "+" +
              n(s.WebArea) + "*$frac${" + n(s.Ew1) + "}{" + n(s.Ep1) + "}=" + n(s.ReducedArea) +
              " мм$sup${2}");
    d.Append("Расстояние между полками в свету:<br><br>");
    // For h 300 and h_п 45, h_ст is 300 − 90 = 210.
    d.Formula("h$sub${ст}=h-2*h$sub${п}=" + h + "-2*" + hf + "=" + hw + " мм");
    d.Append("Положение центра тяжести полки относительно края сечения:<br><br>");
    d.Formula("y$sub${п}=$frac${" + half + "*b*h$subsup${п}{2}-t$sub${ст}*a*(h$sub${п}-" + half +
              "*a)}{A$sub${п}}=$frac${" + half + "*" + b + "*" + hf + "$sup${2}-" + t + "*" + a + "*(" + hf +
              "-" + half + "*" + a + ")}{" + af + "}=" + yf + " мм");
    d.Append("Момент инерции полки относительно оси х (горизонталь):<br><br>");
    d.Formula(
        "I$sub${п}=$frac${b*h$subsup${п}{3}}{12}-$frac${t$sub${ст}*a$sup${3}}{12}+A$sub${п}*$squarebrace${$"
        "frac${h}{2}-"
        "y$sub${п}}$sup${2}=$frac${" +
        b + "*" + hf + "$sup${3}}{12}-$frac${" + t + "*" + a + "$sup${3}}{12}+" + af +
        "*$squarebrace${$frac${" + h + "}{2}-" + yf + "}$sup${2}=" + If + " мм$sup${4}");
    d.Append("Момент инерции стенки относительно оси х (горизонталь):<br><br>");
    // The web inertia takes the full web height h_ст + 2a, grooves included.
    d.Formula("I$sub${ст}=$frac${t$sub${ст}*(h$sub${ст}+2*a)$sup${3}}{12}=$frac${" + t + "*(" + hw + "+2*" +
              a + ")$sup${3}}{12}=" + Iw + " мм$sup${4}");
    d.Append("Момент инерции сечения, приведенный к материалу полок:<br><br>");
    d.Formula("I$sub${пр,п}=2*I$sub${п}+I$sub${ст}*$frac${E$sub${ст,2}}{E$sub${п,2}}=2*" + If + "+" + Iw +
              "*$frac${" + n(s.Ew2) + "}{" + n(s.Ep2) + "}=" + n(s.InertiaToFlange) + " мм$sup${4}");
    d.Append("Момент инерции сечения, приведенный к материалу стенки:<br><br>");
    // The inertia reduced to the web uses the first-group moduli, inverted against the ratio in
    // the area formula.
    d.Formula("I$sub${пр,ст}=I$sub${ст}+2*I$sub${п}*$frac${E$sub${п,1}}{E$sub${ст,1}}=" + Iw + "+2*" + If +
              "*$frac${" + n(s.Ep1) + "}{" + n(s.Ew1) + "}=" + n(s.InertiaToWeb) + " мм$sup${4}");
    d.Append("Статический момент полусечения, приведенный к материалу стенки:<br><br>");
    d.Formula(
        "S$sub${пр,ст}=A$sub${п}*$frac${h-2*y$sub${п}}{2}*$frac${E$sub${п,1}}{E$sub${ст,1}}+$frac${t$sub${ст}"
        "*(h$sub${"
        "ст}+2*a)$sup${2}}{8}=" +
        af + "*$frac${" + h + "-2*" + yf + "}{2}*$frac${" + n(s.Ep1) + "}{" + n(s.Ew1) + "}+$frac${" + t +
        "*(" + hw + "+2*" + a + ")$sup${2}}{8}=" + n(s.HalfStaticMoment) + " мм$sup${3}");
    d.Append("Статический момент полки, приведенный к материалу стенки:<br><br>");
    d.Formula(
        "S$sub${п,пр,ст}=A$sub${п}*$frac${h-2*y$sub${п}}{2}*$frac${E$sub${п,1}}{E$sub${ст,1}}+$frac${t$sub${"
        "ст}*a*(h$"
        "sub${ст}+a)}{2}=" +
        af + "*$frac${" + h + "-2*" + yf + "}{2}*$frac${" + n(s.Ep1) + "}{" + n(s.Ew1) + "}+$frac${" + t +
        "*" + a + "*(" + hw + "+" + a + ")}{2}=" + n(s.FlangeStaticMoment) + " мм$sup${3}");
    d.Append("Момент сопротивления сечения, приведенный к материалу полок:<br><br>");
    // Half the height is the extreme fibre's distance from the axis, so W = I/(h/2) = 2I/h.
    d.FormulaWithoutBreak("W$sub${пр,п}=$frac${2*I$sub${пр,п}}{h}=$frac${2*" + n(s.InertiaToFlange) + "}{" +
                          h + "}=" + n(s.SectionModulus) + " мм$sup${3}");
}

}  // namespace

// The part order is fixed: forces, then reactions under them, then diagrams, then the materials
// section with its factor table and design values, and the geometry last.
void WriteSectionValues(ReportDocument& document, const CheckReportData& data) {
    document.Chapter("Расчет");
    document.Append("Расчет балки будем производить по СП 64.13330.2011 «Деревянные конструкции».");
    WriteInternalForces(document, data);
    WriteReactionsTable(document, data);
    WriteDiagrams(document, data);
    document.Section("Прочностные характеристики");
    WriteMaterialTable(document, data.Section);
    WriteFactorTable(document, data.Input);
    WriteDesignValues(document, data);
    WriteGeometry(document, data.Section);
}

}  // namespace balka
