// The deflection and vibration checks of the check report.

#include <string>

#include "design/check_arithmetic.h"
#include "input/beam_parts.h"
#include "report/check/parts.h"
#include "report/report_html.h"

namespace balka {

namespace {

// Factors of table Е.3 of SP 64 for c = (45.3 - 6.9·β)·γ.
constexpr double kShearTermBase = 45.3;
constexpr double kShearTermBeta = 6.9;
using check_arithmetic::kRigidityFactor;
using check_arithmetic::kShearStiffnessFactor;
// g of the vibration limit, m/s².
constexpr double kGravity = 9.8;

// Shared by the section introduction and the non-strict span formula. k is always substituted as 1
// for a beam of constant section.
const char* const kFullDeflectionSymbolic =
    "f=$frac${f$sub${0}}{k}*$squarebrace${1+c*$squarebrace${$frac${h}{L}}$sup${2}}";

// GA_ef, under which the shear part of formula 55 is the shear deflection of a simply supported span under a
// uniform load: written where the shear deflection is taken along the beam (the tips, the strict reading).
void WriteShearStiffness(ReportDocument& d, const TCalculateSection& s) {
    d.Append(
        "Член формулы 55 [1], учитывающий деформации сдвига, равен прогибу от сдвига однопролетной балки под "
        "равномерно распределенной нагрузкой qL<sup>2</sup>/(8GA" +
        Index("ef") + ") при жесткости сечения на сдвиг GA" + Index("ef") +
        ". С этой жесткостью прогиб от деформаций сдвига определяется и там, где формула 55 [1] неприменима: "
        "f" +
        Index("s") + " = ∫Q dx / GA" + Index("ef") + ".<br><br>");
    // Uses the same c as formula 55, so it must come after WriteShearTerm has defined c. In the
    // strict case WriteDeflectionCheck writes it once; otherwise WriteOverhangDeflections does.
    // The result is in N.
    d.Formula("GA$sub${ef}=$frac${" + d.Number(kShearStiffnessFactor) + "*" + d.Number(kRigidityFactor) +
              "*E$sub${п,2}*I$sub${пр,п}}{c*h$sup${2}}=$frac${" + d.Number(kShearStiffnessFactor) + "*" +
              d.Number(kRigidityFactor) + "*" + d.Number(s.Ep2) + "*" + d.Number(s.InertiaToFlange) + "}{" +
              d.Number(s.ShearCoefficient) + "*" + d.Number(s.Height) +
              "$sup${2}}=" + d.Number(s.ShearStiffness) + " Н");
}

void WriteShearTerm(ReportDocument& d, const TCalculateSection& s) {
    d.Append(
        "Коэффициент k = 1 для балок постоянного сечения по длине. Величина с определяется по табл.Е.3 [1]. "
        "При ее "
        "вычислении коэффициент &beta; = 1, так как балка постоянного сечения, а коэффициент &gamma; "
        "вычисляется "
        "согласно примечания к табл.Е.3 [1]. Вычислим коэффициенты &gamma; и с:<br><br>");
    d.Formula("&gamma&=$frac${2*b*h$sub${п}}{t$sub${ст}*(h-h$sub${п})}=$frac${2*" + d.Number(s.Width) + "*" +
              d.Number(s.FlangeHeight) + "}{" + d.Number(s.WebThickness) + "*(" + d.Number(s.Height) + "-" +
              d.Number(s.FlangeHeight) + ")}=" + d.Number(s.ShearGamma));
    // With β = 1 the term reduces to 38.4·γ. For example, γ = 2 gives c = (45.3 − 6.9)·2 = 76.8.
    d.Formula("c=(" + d.Number(kShearTermBase) + "-" + d.Number(kShearTermBeta) + "*&beta&)*&gamma&=(" +
              d.Number(kShearTermBase) + "-" + d.Number(kShearTermBeta) + "*1)*" + d.Number(s.ShearGamma) +
              "=" + d.Number(s.ShearCoefficient));
}

// GA·w of the span's shear line at x, kgf·m (one of its kept points).
double ShearLineMoment(const TSpan& span, std::int32_t x) {
    // Exact match on x among the kept points. Returns 0 when no kept point has exactly that x.
    for (const ShearLinePoint& point : span.ShearLine) {
        if (point.X == x) {
            return point.Shear;
        }
    }
    return 0.0;
}

void WriteDeflectionOfSpan(ReportDocument& d, const CheckReportData& all, std::size_t i) {
    // All span output below, including the arrangement and utilisation lines, reads the data For
    // returns for this span's deflection check.
    const CheckReportData data = all.For(SummaryCheck::Deflection, i);
    const TCalculateSection& s = data.Section;
    const TCalculateSectionSpan& span = s.Spans[i];
    const TSpan& result = data.Input.Spans[i];
    const std::string ratio = d.Number(data.Input.DeflectionRatio);
    WriteSpanHeading(d, data, i);
    WriteArrangement(d, data, SummaryCheck::Deflection, i);
    d.Append("Прогиб от деформаций изгиба f" + Index("0") +
             " определен из решения дифференциального уравнения изогнутой оси, при этом согласно п.6.36 [1] "
             "жесткость балки принята равной " +
             d.Number(kRigidityFactor) + "EI" + Index("пр,п") + ".<br>");
    // The non-strict reading prints f0 on its own. The strict one prints it inside the sentence
    // about the governing section.
    if (!data.Input.Strict) {
        d.Append("f" + Index("0") + " = " + d.Number(span.BendingDeflection) + " мм.<br><br>");
    }
    if (data.Input.Strict) {
        // ShearLineX is in mm; dividing by 1000 gives the metres shown.
        d.Append("Наибольший прогиб от изгиба и сдвига вместе &ndash; в сечении x = " +
                 d.Number(span.ShearLineX / 1000.0) + " м от левого конца балки; прогиб от изгиба там f" +
                 Index("0") + " = " + d.Number(span.BendingDeflection) +
                 " мм. Прогиб от деформаций сдвига в этом сечении, отсчитанный от опор пролета: M" +
                 Index("0") +
                 " &ndash; изгибающий момент в сечении за вычетом прямой между опорными моментами пролета "
                 "(от нагрузки проверки прогиба):<br><br>");
        // The bracketed 10⁴ turns kgf·m into N·mm (10 N × 1000 mm), so dividing by GA in N gives
        // mm. For example, M0 = 50 kgf·m and GA = 10⁶ N give 0.5 mm.
        d.Formula("f$sub${s}=$frac${M$sub${0}}{GA$sub${ef}}=$frac${$squarebrace${10$sup${4}}*" +
                  d.Number(ShearLineMoment(result, span.ShearLineX)) + "}{" + d.Number(s.ShearStiffness) +
                  "}=" + d.Number(span.ShearDeflection) + " мм");
        d.Append("Полное значение прогиба:<br><br>");
        d.Formula("f=f$sub${0}+f$sub${s}=" + d.Number(span.BendingDeflection) + "+" +
                  d.Number(span.ShearDeflection) + "=" + d.Number(span.Deflection) + " мм");
    } else {
        d.Append("Вычислим полное значение прогиба:<br><br>");
        // h and L are both in mm, so h/L has no unit. For example, f0 = 10, c = 76.8, h = 300 and
        // L = 4000 give 10·(1 + 76.8·0.075²) = 14.32 mm.
        d.Formula(std::string(kFullDeflectionSymbolic) + "=$frac${" + d.Number(span.BendingDeflection) +
                  "}{1}*$squarebrace${1+" + d.Number(s.ShearCoefficient) + "*$squarebrace${$frac${" +
                  d.Number(s.Height) + "}{" + std::to_string(result.Length) +
                  "}}$sup${2}}=" + d.Number(span.Deflection) + " мм");
    }
    d.Append("Предельно-допустимый прогиб:<br><br>");
    // L in millimetres, as the limit comes out: no factor of units in brackets before a length in metres.
    d.Formula("f$sub${пред}=$frac${L}{" + ratio + "}=$frac${" + std::to_string(result.Length) + "}{" + ratio +
              "}=" + d.Number(result.DeflectionLimit) + " мм");
    d.Append(span.DeflectionPassed
                 ? "Расчетный прогиб меньше предельно-допустимого, значит жесткость балки достаточна.<br>"
                 : "Расчетный прогиб больше предельно-допустимого, значит жесткость балки недостаточна.<br>");
    WriteUtilisation(d, data, SummaryCheck::Deflection, i);
}

void WriteDeflectionOfOverhang(ReportDocument& d, const CheckReportData& all, std::size_t i) {
    const CheckReportData data = all.For(SummaryCheck::OverhangDeflection, i);
    const TCalculateSection& s = data.Section;
    // at() throws when i is outside either list, rather than reading past it.
    const OverhangRecord& record = s.Overhangs.at(i);
    const OverhangResult& overhang = data.Input.Overhangs.at(i);
    const std::string ratio = d.Number(data.Input.DeflectionRatio);
    d.Append(std::string("<br><b>Консоль ") + (record.Side == OverhangSide::Left ? "слева" : "справа") +
             ".</b><br><br>");
    WriteArrangement(d, data, SummaryCheck::OverhangDeflection, i);
    d.Append(
        "Прогиб конца консоли от деформаций изгиба f" + Index("0") +
        " определен из решения дифференциального уравнения изогнутой оси всей балки (с поворотом опорного "
        "сечения консоли) с той же жесткостью " +
        d.Number(kRigidityFactor) + "EI" + Index("пр,п") + ".<br>");
    d.Append("f" + Index("0") + " = " + d.Number(record.BendingDeflection) + " мм.<br><br>");
    // The support moment shown is the negated UnitShearDeflection of the overhang result. With it,
    // the printed formula −M_оп/GA·10⁴ reproduces the stored shear deflection.
    const double supportMoment = -overhang.UnitShearDeflection;
    // The span beside the overhang, on its side, supplies L for the rotation term.
    const TSpan& span = data.Input.Spans.at(OverhangPart(data.Input, record.Side).Span);
    const double a = overhang.Length / 1000.0;
    const double l = span.Length / 1000.0;
    // The far-support moment is recovered by inverting f_пов = a/L·(M_дал − M_оп)/GA. The printed
    // formula then yields the stored rotation term. For example, a = 1 m, L = 4 m, unit term −100
    // and M_оп = −200 give M_дал = −100/1·4 − 200 = −600.
    const double farMoment = overhang.UnitRotationShearDeflection / a * l + supportMoment;
    d.Append(
        "Прогиб от деформаций сдвига берется по линии сдвига всей балки и состоит из двух частей. Сдвиг "
        "самой консоли: f" +
        Index("s") + " = ∫Q dx / GA" + Index("ef") +
        " от опоры до конца консоли; так как на свободном конце момента нет, интеграл равен &minus;M" +
        Index("оп") + ", где M" + Index("оп") +
        " &ndash; изгибающий момент на опоре консоли от нагрузки проверки прогиба, M" + Index("оп") + " = " +
        d.Number(supportMoment) + " кгс·м:<br><br>");
    d.Formula("f$sub${s}=-$frac${M$sub${оп}}{GA$sub${ef}}=-$frac${$squarebrace${10$sup${4}}*(" +
              d.Number(supportMoment) + ")}{" + d.Number(s.ShearStiffness) +
              "}=" + d.Number(record.ShearDeflection) + " мм");
    d.Append(
        "Поворот консоли как жесткого целого от сдвига пролета рядом с ней: линия сдвига пролета "
        "длиной L = " +
        d.Number(l) + " м, равная нулю на обеих его опорах, продолжается на консоль длиной a = " +
        d.Number(a) + " м; M" + Index("дал") + " = " + d.Number(farMoment) +
        " кгс·м &ndash; изгибающий момент на дальней опоре пролета:<br><br>");
    d.Formula("f$sub${пов}=$frac${a}{L}*$frac${M$sub${дал}-M$sub${оп}}{GA$sub${ef}}=$frac${" + d.Number(a) +
              "}{" + d.Number(l) + "}*$frac${$squarebrace${10$sup${4}}*(" + d.Number(farMoment) + "-(" +
              d.Number(supportMoment) + "))}{" + d.Number(s.ShearStiffness) +
              "}=" + d.Number(record.RotationDeflection) + " мм");
    d.Append("Полное значение прогиба конца консоли:<br><br>");
    d.Formula("f=f$sub${0}+f$sub${s}+f$sub${пов}=" + d.Number(record.BendingDeflection) + "+" +
              d.Number(record.ShearDeflection) + "+" + d.Number(record.RotationDeflection) + "=" +
              d.Number(record.Deflection) + " мм");
    d.Append("Предельно-допустимый прогиб:<br><br>");
    // The limit uses twice the overhang length. For example, a = 1200 mm and n = 250 give 9.6 mm.
    d.Formula("f$sub${пред}=$frac${2*a}{" + ratio + "}=$frac${2*" + std::to_string(overhang.Length) + "}{" +
              ratio + "}=" + d.Number(record.DeflectionLimit) + " мм");
    d.Append(
        record.DeflectionPassed
            ? "Расчетный прогиб меньше предельно-допустимого, значит жесткость консоли достаточна.<br>"
            : "Расчетный прогиб больше предельно-допустимого, значит жесткость консоли недостаточна.<br>");
    WriteUtilisation(d, data, SummaryCheck::OverhangDeflection, i);
}

void WriteOverhangDeflections(ReportDocument& d, const CheckReportData& data) {
    // Without overhangs nothing is written, not even the introduction.
    if (data.Section.Overhangs.empty()) {
        return;
    }
    d.Append(
        "<br>Для консоли предельный прогиб по табл.Е.1 [2] определяется по пролету, равному удвоенному "
        "вылету консоли: f" +
        Index("пред") +
        " = 2a / n, где a &ndash; длина консоли вдоль оси балки. Прогиб конца консоли складывается из "
        "прогиба от деформаций изгиба всей балки и прогиба от деформаций сдвига по линии сдвига всей балки: "
        "сдвига самой консоли и поворота консоли от сдвига пролета рядом с ней.<br>");
    // In the strict case GA_ef was already written by WriteDeflectionCheck. Otherwise it is
    // written here once, before the overhangs whose shear terms divide by it.
    if (!data.Input.Strict) {
        WriteShearStiffness(d, data.Section);
    }
    for (std::size_t i = 0; i < data.Section.Overhangs.size(); ++i) {
        WriteDeflectionOfOverhang(d, data, i);
    }
}

void WriteVibrationLoads(ReportDocument& d, const DesignInput& in) {
    d.Append(
        "Проверка выполняется по физиологическим требованиям табл.Е.1 [2] согласно разделу Е.2.2 [2]. Прогиб "
        "определяется от нагрузок по площади, приложенных к пролетам балки (постоянной и временной по "
        "табл.Е.2 [2]); дополнительные нагрузки и нагрузки на консолях в этой проверке не участвуют. "
        "Нагрузки, от которых определяется прогиб:<br><br>");
    d.Append(kDataTableOpen);
    d.Append("<tr>" + ValueCell("Наименование") + Cell("Обознач.", Width(kCentred, 80)) +
             Cell("Ед. изм.", Width(kCentred, 80)) + Cell("Знач.", Width(kCentred, 80)) +
             Cell("Примечание", Width(kCentred, 120)) + "</tr>");
    // Every row shares the unit kgf/m², and the lambda appends straight to the document.
    const auto row = [&](const char* name, const std::string& symbol, double value, const char* note) {
        d.Append("<tr>" + Cell(name, kLeft) + ValueCell(symbol) + QuantityCell("кгс/м&sup2;") +
                 ValueCell(d.Number(value)) + ValueCell(note) + "</tr>");
    };
    row("Постоянная", "q" + Index("п"), in.ConstLoadValue, "&nbsp;");
    row("Временная (возбуждающая колебания)", "q" + Index("в"), in.VibExcitingLoad, "по табл.Е.2 [2]");
    row("Временная (длительная часть)", "q" + Index("в,1"), in.VibLongLoad, "по табл.Е.2 [2]");
    d.Append("</table><br>");
    d.Append(
        "Значение прогиба определяется аналогично тому, как это делалось при проверке по прогибам.<br><br>");
}

void WriteVibrationOfSpan(ReportDocument& d, const CheckReportData& data, std::size_t i) {
    const DesignInput& in = data.Input;
    const TCalculateSectionSpan& span = data.Section.Spans[i];
    const TSpan& result = in.Spans[i];
    const std::string exciting = d.Number(in.VibExcitingLoad);
    const std::string longTerm = d.Number(in.VibLongLoad);
    const std::string permanent = d.Number(in.ConstLoadValue);
    WriteSpanHeading(d, data, i);
    d.Append("Расчетный прогиб f = " + d.Number(span.VibDeflection) + " мм.<br><br>");
    // b is derived here only when the input asks for the formula. Otherwise the stored VibB is
    // used in the limit without a derivation.
    if (in.VibBByFormula) {
        d.Append("Вычислим параметр b из табл.Е.2 [2]:<br><br>");
        d.Formula("b=125*$root${$frac${Q}{&alpha&*p$sub${в}*s*L}}{2}=125*$root${$frac${80}{1*" + exciting +
                  "*" + d.Number(in.Step) + "*" + d.Number(result.Length / 1000.0) +
                  "}}{2}=" + d.Number(result.VibB));
    }
    d.Append("Предельно-допустимый прогиб:<br><br>");
    // The loads only form a ratio, so g/(30·n²) comes out in metres and the bracketed 10³ gives
    // mm. For example, all three loads 100, b = 1 and n = 5 give 10³·9.8·300/(30·25·300) = 13.07
    // mm.
    d.Formula(
        "f$sub${пред}=$frac${g*(q$sub${в}+q$sub${в,1}+q$sub${п})}{30*n$sup${2}*(b*q$sub${в}+q$sub${в,1}+q$"
        "sub${п})}="
        "$frac${$squarebrace${10$sup${3}}*" +
        d.Number(kGravity) + "*(" + exciting + "+" + longTerm + "+" + permanent + ")}{30*" +
        d.Number(in.VibFrequency) + "$sup${2}*(" + d.Number(result.VibB) + "*" + exciting + "+" + longTerm +
        "+" + permanent + ")}=" + d.Number(result.VibDeflectionLimit) + " мм");
    d.Append(
        span.VibrationPassed
            ? "Расчетный прогиб меньше предельно-допустимого, значит балка по зыбкости проходит.<br>"
            : "Расчетный прогиб больше предельно-допустимого, значит балка по зыбкости не проходит.<br>");
    WriteUtilisation(d, data, SummaryCheck::Vibration, i);
}

}  // namespace

void WriteDeflectionCheck(ReportDocument& d, const CheckReportData& data) {
    d.Section("Проверка по прогибам");
    d.Append(
        "Прогиб определяется от сочетания нагрузок: нормативная постоянная нагрузка и длительная часть "
        "временной нагрузки (нормативное значение временной нагрузки, умноженное на k" +
        Index("д") + ").<br>");
    d.Append("Значение прогиба будем определять по формуле 55 [1]:<br><br>");
    d.Formula(kFullDeflectionSymbolic);
    WriteShearTerm(d, data.Section);
    // The strict reading first explains the shear line and then writes GA_ef once for all spans.
    // The non-strict reading uses formula 55 alone for spans.
    if (data.Input.Strict) {
        d.Append(
            "В строгом прочтении норм прогиб пролета от деформаций сдвига определяется не по формуле 55 [1], "
            "а по линии сдвига всей балки с той же жесткостью на сдвиг, что дает формула 55 [1] для "
            "однопролетной балки под равномерной нагрузкой: f = f" +
            Index("0") + " + f" + Index("s") + " в сечении пролета, где эта сумма наибольшая.<br>");
        WriteShearStiffness(d, data.Section);
    }
    // All spans come first, in order, followed by the overhangs.
    for (std::size_t i = 0; i < data.Section.Spans.size(); ++i) {
        WriteDeflectionOfSpan(d, data, i);
    }
    WriteOverhangDeflections(d, data);
}

void WriteVibrationCheck(ReportDocument& d, const CheckReportData& data) {
    d.Section("Проверка по зыбкости");
    // When the load category has no vibration requirement, only the explanation is written: no
    // load table and no span results.
    if (!data.Input.VibrationCheck) {
        d.Append(
            "Проверка производится согласно разделу Е.2.2 [2]. Категория, к которой относится заданная "
            "временная "
            "нагрузка, отсутствует в таблице Е.2 [2], значит проверку по зыбкости выполнять не "
            "требуется.<br>");
        return;
    }
    WriteVibrationLoads(d, data.Input);
    for (std::size_t i = 0; i < data.Section.Spans.size(); ++i) {
        WriteVibrationOfSpan(d, data, i);
    }
}

}  // namespace balka
