// The out-of-plane stability checks of the check report: the compressed flange span by span, and the
// bottom flange over each intermediate support when its restraint spacing is given.

#include <cmath>
#include <cstdint>
#include <string>

#include "design/section_calculation.h"
#include "report/check/parts.h"
#include "report/report_html.h"

namespace balka {

namespace {

// Coefficient of the flange width in the slenderness λ = l_p / (0.29 · b).
constexpr double kGyrationFactor = 0.29;
// Formula 7 holds up to this slenderness, formula 8 above it.
constexpr double kSlendernessFormulaLimit = 70.0;

// Explains how the span's l_p was taken; it only prints span.RestraintSpacing and never computes
// it. With point fixing, text appears only when the span is shorter than the given spacing, for
// example a 2400 mm span against a 2.5 m spacing (2500 mm). Otherwise the given spacing stands and
// nothing is written. Without point fixing only the supports are held, so l_p is stated as taken
// from the span.
void WriteRestraintDistance(ReportDocument& d, const CheckReportData& data, std::size_t i) {
    const TCalculateSectionSpan& span = data.Section.Spans[i];
    const std::int32_t spanMm = data.Input.Spans[i].Length;
    if (data.Form.CBPointFixing) {
        // Whole millimetres, rounded, kept as a double so that no spacing can overflow an integer.
        const double fixingMm = std::floor(data.Input.FixingLength * 1000.0 + 0.5);
        // spanMm is promoted to double, so both sides are whole millimetres. The comparison is
        // strict: a span exactly equal to the spacing prints nothing.
        if (spanMm < fixingMm) {
            d.Append("Так как длина пролета (" + d.Number(spanMm / 1000.0) +
                     " м) меньше заданного расстояния между точками раскрепления сжатого пояса (" +
                     d.Number(data.Input.FixingLength) +
                     " м), то в качестве расчетного расстояния между точками раскрепления принимаем длину "
                     "пролета, l" +
                     Index("p") + " = " + d.Number(span.RestraintSpacing) + " м.<br><br>");
        }
        // The return keeps the no-restraint sentence below from being appended after a
        // point-fixing case.
        return;
    }
    d.Append(
        "Балка не имеет пролетного раскрепления сжатого пояса. Закреплены только опорные сечения, значит l" +
        Index("p") + " = " + d.Number(span.RestraintSpacing) + " м.<br><br>");
}

// Prints how φ_y was obtained. The value itself arrives precomputed in factor, and only the text
// is chosen here. Both coefficients are passed, but each branch uses one: coefA in formula 7 and
// coefBigA in formula 8. Example with illustrative numbers: λ = 50 and a = 0.8 give 1 −
// 0.8·(50/100)² = 0.8.
void WriteBucklingFactor(ReportDocument& d, double slenderness, double coefA, double coefBigA,
                         double factor) {
    d.Append("Определим коэффициент продольного изгиба &phi;" + Index("y") + " по п.6.3 [1]. ");
    // A slenderness of exactly 70 takes the formula 7 branch.
    if (slenderness <= kSlendernessFormulaLimit) {
        d.Append("Так как &lambda;" + Index("y") + " &lt; 70, коэффициент &phi;" + Index("y") +
                 " вычислим по формуле 7 [1]:<br><br>");
        d.Formula("&phi&$sub${y}=1-a*$squarebrace${$frac${&lambda&$sub${y}}{100}}$sup${2}=1-" +
                  d.Number(coefA) + "*$squarebrace${$frac${" + d.Number(slenderness) +
                  "}{100}}$sup${2}=" + d.Number(factor));
    } else {
        d.Append("Так как &lambda;" + Index("y") + " > 70, коэффициент &phi;" + Index("y") +
                 " вычислим по формуле 8 [1]:<br><br>");
        d.Formula("&phi&$sub${y}=$frac${A}{&lambda&$subsup${y}{2}}=$frac${" + d.Number(coefBigA) + "}{" +
                  d.Number(slenderness) + "$sup${2}}=" + d.Number(factor));
    }
}

// Condition 27: whether the flange, held at points lp apart, needs the stability check.
void WriteStabilityNeedCondition(ReportDocument& d, const TCalculateSection& s, double lp) {
    d.Append(
        "Проверим условие 27 [1], чтобы выяснить нужен ли расчет устойчивости плоской формы "
        "деформирования:<br><br>");
    // Only the condition is printed; the decision is span.StabilityNeeded, read by the caller. b
    // is in millimetres, so 0.007·b gives 7·b in metres: b = 200 gives 1.4 m.
    d.Formula("l$sub${p}$me$7$sp${2}b;$sp${50}l$sub${p}=" + d.Number(lp) +
              " м;$sp${50}7$sp${2}b=$squarebrace${10$sup${-3}}*7*" + d.Number(s.Width) + "=" +
              d.Number(s.Width * 0.007) + " м");
}

// Prints λ_y with l_p scaled from metres to millimetres so it matches b. For example, l_p = 3 m
// and b = 200 give 3000 / (0.29·200) ≈ 51.7. The result shown is the slenderness argument, not
// recomputed here.
void WriteSlenderness(ReportDocument& d, const TCalculateSection& s, double lp, double slenderness) {
    d.Append("Вычислим гибкость сжатого пояса из плоскости балки:<br><br>");
    d.Formula("&lambda&$sub${y}=$frac${l$sub${p}}{" + d.Number(kGyrationFactor) +
              "*b}=$frac${$squarebrace${10$sup${3}}*" + d.Number(lp) + "}{" + d.Number(kGyrationFactor) +
              "*" + d.Number(s.Width) + "}=" + d.Number(slenderness));
}

// "M/(φ·W) = … МПа < R_c = … МПа" of a compressed flange, with "+ N/(φ·A)" where the axial compression of an
// inclined beam adds to it; moment names M's index.
void WriteCompressedFlangeStress(ReportDocument& d, const TCalculateSection& s, const std::string& moment,
                                 double momentValue, double axial, double factor, double stress) {
    // An empty moment string leaves M with an empty subscript, which the inclined-beam caller
    // uses.
    std::string symbolic = "$frac${M$sub${" + moment + "}}{&phi&$sub${y}*W$sub${пр,п}}";
    std::string values = "$frac${$squarebrace${10$sup${4}}*" + d.Number(momentValue) + "}{" +
                         d.Number(factor) + "*" + d.Number(s.SectionModulus) + "}";
    // The N/(φ·A) term is added to both the symbolic and the numeric halves only for a positive,
    // compressive axial force. Zero or negative leaves the plain bending form.
    if (axial > 0.0) {
        symbolic += "+$frac${N}{&phi&$sub${y}*A$sub${пр,п}}";
        values += "+$frac${$squarebrace${10}*" + d.Number(axial) + "}{" + d.Number(factor) + "*" +
                  d.Number(s.ReducedArea) + "}";
    }
    // This R carries the Latin c.
    d.Formula(symbolic + "=" + values + "=" + d.Number(stress) + " МПа" + ComparisonSign(stress, s.Rc) +
              "R$sub${c}=" + d.Number(s.Rc) + " МПа");
}

// Writes the stability part for span i in a fixed order: heading, load arrangement, l_p, condition
// 27. When the check is not needed it stops there, so no slenderness, verdict or utilisation line
// follows. Otherwise it goes on with slenderness, φ_y, the inclined-beam note, the stress line,
// the verdict and the utilisation.
void WriteSpan(ReportDocument& d, const CheckReportData& all, std::size_t i) {
    // For narrows the report data to this check and span; the result is held by value for the rest
    // of the method.
    const CheckReportData data = all.For(SummaryCheck::Stability, i);
    const TCalculateSection& s = data.Section;
    const TCalculateSectionSpan& span = s.Spans[i];
    WriteSpanHeading(d, data, i);
    WriteArrangement(d, data, SummaryCheck::Stability, i);
    WriteRestraintDistance(d, data, i);
    WriteStabilityNeedCondition(d, s, span.RestraintSpacing);
    // StabilityNeeded comes precomputed with the section; the printed condition only explains it.
    if (!span.StabilityNeeded) {
        d.Append("Условие не выполняется, значит проверка устойчивости не требуется.<br>");
        return;
    }
    d.Append("Условие выполняется, значит проверка устойчивости необходима.<br><br>");
    WriteSlenderness(d, s, span.RestraintSpacing, span.Slenderness);
    WriteBucklingFactor(d, span.Slenderness, span.CoefA, span.CoefBigA, span.BucklingFactor);
    if (data.Input.Inclined) {
        d.Append(
            "Балка наклонная: в сечении, где момент и сжимающая продольная сила вместе нагружают сжатый "
            "пояс сильнее всего, M = " +
            d.Number(span.StabilityMoment) + " кгс·м, N = " + d.Number(span.StabilityAxial) + " кгс.<br>");
    }
    d.Append("Проверим устойчивость сжатого пояса из плоскости:<br><br>");
    // For an inclined beam the moment is the one of the governing combined section, not the span
    // maximum, so the subscript is left empty.
    WriteCompressedFlangeStress(d, s, data.Input.Inclined ? "" : "max", span.StabilityMoment,
                                span.StabilityAxial, span.BucklingFactor, span.StabilityStress);
    d.Append(
        span.StabilityPassed
            ? "Условие выполняется, значит устойчивость плоской формы деформирования обеспечена.<br>"
            : "Условие не выполняется, значит устойчивость плоской формы деформирования не обеспечена.<br>");
    WriteUtilisation(d, data, SummaryCheck::Stability, i);
}

// The stability of a bottom flange compressed by the moment over a support (of a span or of an overhang):
// whether it is needed, the slenderness, the buckling factor, the stress against R_c and the verdict.
struct BottomFlangeStability {
    // The three writers below build this struct by positional brace initialisation. Reordering
    // these same-typed doubles would silently swap values in the report without any compile error.
    double RestraintSpacing;
    // When false, WriteBottomFlangeStability stops right after condition 27.
    bool Needed;
    double Slenderness;
    double CoefA;
    double CoefBigA;
    double BucklingFactor;
    double Moment;
    double Axial;
    double Stress;
    bool Passed;
};

// heading and verdict name the flange in the sentences ("консоли "; "на опоре "), moment the index of the
// moment's symbol ("оп", "max").
void WriteBottomFlangeStability(ReportDocument& d, const TCalculateSection& s, const BottomFlangeStability& c,
                                const std::string& heading, const std::string& verdict,
                                const std::string& moment = "оп") {
    // Same sequence as WriteSpan but without heading, arrangement or utilisation; each caller
    // writes those itself around this call.
    WriteStabilityNeedCondition(d, s, c.RestraintSpacing);
    if (!c.Needed) {
        d.Append("Условие не выполняется, значит проверка устойчивости не требуется.<br>");
        return;
    }
    d.Append("Условие выполняется, значит проверка устойчивости необходима.<br><br>");
    WriteSlenderness(d, s, c.RestraintSpacing, c.Slenderness);
    WriteBucklingFactor(d, c.Slenderness, c.CoefA, c.CoefBigA, c.BucklingFactor);
    // heading is joined with no separator, so it must be empty or end with a space; the same holds
    // for verdict below.
    d.Append("Проверим устойчивость сжатого нижнего пояса " + heading + "из плоскости:<br><br>");
    WriteCompressedFlangeStress(d, s, moment, c.Moment, c.Axial, c.BucklingFactor, c.Stress);
    d.Append(c.Passed ? "Условие выполняется, значит устойчивость сжатого нижнего пояса " + verdict +
                            "обеспечена.<br>"
                      : "Условие не выполняется, значит устойчивость сжатого нижнего пояса " + verdict +
                            "не обеспечена.<br>");
}

// ", наибольшая сжимающая продольная сила там N = … кгс (расчетная нагрузка)" of an inclined beam, which the
// compressed bottom flange takes with the moment; nothing without one.
std::string AxialText(const ReportDocument& d, double axial) {
    // The negated comparison also treats NaN as absent. Zero and negative values, meaning no
    // compression, give an empty string, so the sentence simply ends.
    if (!(axial > 0.0)) {
        return {};
    }
    return ", наибольшая сжимающая продольная сила там N = " + d.Number(axial) + " кгс (расчетная нагрузка)";
}

// Whether the row over a support takes the least moment of a span's hogging zone that has a row of its own.
bool TakesZoneMoment(const CheckReportData& data, const TBottomFlangeRecord& record) {
    // record.Support is numbered from 1, while ZoneMomentAtSupport takes a 0-based support index.
    // Only the presence of a value matters here.
    return ZoneMomentAtSupport(data.Input, static_cast<std::size_t>(record.Support - 1)).has_value();
}

// Writes the check over support record i of s.BottomFlange. Every block after the first gets a
// leading break. The zone-length sentence is written only when no bottom restraint spacing is
// given, because only then is l_p the hogging zone length.
void WriteSupport(ReportDocument& d, const CheckReportData& all, std::size_t i) {
    const CheckReportData data = all.For(SummaryCheck::BottomFlange, i);
    const TCalculateSection& s = data.Section;
    const TBottomFlangeRecord& record = s.BottomFlange[i];
    d.Append(std::string(i == 0 ? "" : "<br>") + "<b>Опора " + std::to_string(record.Support) +
             ".</b><br><br>");
    WriteArrangement(d, data, SummaryCheck::BottomFlange, i);
    // BottomFixingLength is tested as a flag here and dereferenced elsewhere, so an empty value
    // means no spacing was given.
    if (!data.Input.BottomFixingLength) {
        d.Append("Длина зоны отрицательных моментов у опоры l" + Index("p") + " = " +
                 d.Number(record.RestraintSpacing) + " м.<br>");
    }
    d.Append("Изгибающий момент на опоре M" + Index("оп") + " = " + d.Number(record.Moment) + " кгс·м" +
             (TakesZoneMoment(data, record)
                  ? " &ndash; наименьший расчетный момент зоны отрицательных моментов "
                    "пролета у этой опоры, с которым проверяется и нижний пояс в этой "
                    "зоне"
                  : "") +
             AxialText(d, record.Axial) + ".<br><br>");
    // The support record carries no buckling coefficients of its own, so they are taken from the
    // flange material. Overhang and zone records supply their own.
    const BucklingConstants constants = BucklingConstantsOf(s.FlangeMaterial);
    WriteBottomFlangeStability(d, s,
                               {record.RestraintSpacing, record.StabilityNeeded, record.Slenderness,
                                constants.CoefA, constants.CoefBigA, record.BucklingFactor, record.Moment,
                                record.Axial, record.StabilityStress, record.StabilityPassed},
                               "", "на опоре ");
    WriteUtilisation(d, data, SummaryCheck::BottomFlange, i);
}

// Writes the check for overhang i. The section record and the input overhang are fetched with
// at(), so lists of different lengths throw std::out_of_range instead of reading past the end.
void WriteOverhang(ReportDocument& d, const CheckReportData& all, std::size_t i) {
    const CheckReportData data = all.For(SummaryCheck::OverhangBottomFlange, i);
    const TCalculateSection& s = data.Section;
    const OverhangRecord& record = s.Overhangs.at(i);
    const OverhangResult& overhang = data.Input.Overhangs.at(i);
    const bool left = record.Side == OverhangSide::Left;
    d.Append(std::string(i == 0 ? "" : "<br>") + "<b>Консоль " + (left ? "слева" : "справа") +
             ".</b><br><br>");
    WriteArrangement(d, data, SummaryCheck::OverhangBottomFlange, i);
    // Overhang length is held in millimetres; l_p is in metres.
    const double axisLength = overhang.Length / 1000.0;
    // A spacing shorter than the overhang along its axis means the given restraint spacing
    // governs. For example, 1.2 m against a 1.5 m overhang prints the first sentence; otherwise
    // l_p is the full overhang length.
    if (record.RestraintSpacing < axisLength) {
        d.Append(
            "Заданное расстояние между точками раскрепления нижнего пояса меньше длины консоли вдоль оси (" +
            d.Number(axisLength) + " м), значит l" + Index("p") + " = " + d.Number(record.RestraintSpacing) +
            " м.<br>");
    } else {
        d.Append(
            "Нижний пояс консоли считается закрепленным из плоскости на опоре и на конце консоли, значит l" +
            Index("p") + " равно длине консоли вдоль оси: l" + Index("p") + " = " +
            d.Number(record.RestraintSpacing) + " м.<br>");
    }
    d.Append("Изгибающий момент на опоре консоли M" + Index("оп") + " = " + d.Number(record.Moment) +
             " кгс·м" + AxialText(d, record.Axial) + ".<br><br>");
    WriteBottomFlangeStability(
        d, s,
        {record.RestraintSpacing, record.StabilityNeeded, record.Slenderness, record.CoefA, record.CoefBigA,
         record.BucklingFactor, record.Moment, record.Axial, record.StabilityStress, record.StabilityPassed},
        "консоли ", "консоли ");
    WriteUtilisation(d, data, SummaryCheck::OverhangBottomFlange, i);
}

// Writes hogging zone i of s.SpanBottomFlange. Unlike the other writers it uses the data as
// passed, without narrowing through For. Zone bounds From and To are in millimetres, converted to
// metres for the heading.
void WriteZone(ReportDocument& d, const CheckReportData& data, std::size_t i) {
    const TCalculateSection& s = data.Section;
    const HoggingZoneRecord& record = s.SpanBottomFlange[i];
    const HoggingZone& zone = record.Zone;
    const double zoneMetres = zone.Length() / 1000.0;
    d.Append(std::string(i == 0 ? "" : "<br>") + "<b>Пролет " + SpanLetter(zone.Span) + ", x = " +
             d.Number(zone.From / 1000.0) + "&hellip;" + d.Number(zone.To / 1000.0) + " м.</b><br><br>");
    d.Append("Наибольший по модулю изгибающий момент в зоне дает загружение: " +
             LeastCombinationPlace(zone.Combination, data.Input, d.DecimalSeparator()) + ".<br>");
    // Same rule as for overhangs. With a 1.2 m zone and a 1.0 m spacing, l_p is printed as the
    // spacing; otherwise as the zone length.
    if (record.RestraintSpacing < zoneMetres) {
        d.Append(
            "Заданное расстояние между точками раскрепления нижнего пояса меньше длины зоны вдоль оси (" +
            d.Number(zoneMetres) + " м), значит l" + Index("p") + " = " + d.Number(record.RestraintSpacing) +
            " м.<br>");
    } else {
        d.Append("Нижний пояс в зоне закреплен из плоскости только на ее концах, значит l" + Index("p") +
                 " равно длине зоны вдоль оси: l" + Index("p") + " = " + d.Number(record.RestraintSpacing) +
                 " м.<br>");
    }
    d.Append("Наибольший по модулю изгибающий момент в зоне M" + Index("max") + " = " +
             d.Number(record.Moment) + " кгс·м" + AxialText(d, record.Axial) + ".<br><br>");
    // Zones use the "max" subscript because their moment is the largest in the zone, not a support
    // moment.
    WriteBottomFlangeStability(
        d, s,
        {record.RestraintSpacing, record.StabilityNeeded, record.Slenderness, record.CoefA, record.CoefBigA,
         record.BucklingFactor, record.Moment, record.Axial, record.StabilityStress, record.StabilityPassed},
        "в пролете ", "в пролете ", "max");
    WriteUtilisation(d, data, SummaryCheck::SpanBottomFlange, i);
}

}  // namespace

// A single-span beam gets no span heading at all. In a multi-span beam every heading after the
// first is preceded by a break.
void WriteSpanHeading(ReportDocument& d, const CheckReportData& data, std::size_t span) {
    if (data.Input.Spans.size() < 2) {
        return;
    }
    d.Append(std::string(span == 0 ? "" : "<br>") + "<b>Пролет " + SpanLetter(span) + ".</b><br><br>");
}

// The section title is always written. Continuous restraint of the compressed flange ends the
// section after one sentence, with no per-span output. Otherwise condition 28 is shown once and
// each span of data.Section.Spans follows.
void WriteStabilityCheck(ReportDocument& d, const CheckReportData& data) {
    d.Section("Проверка устойчивости плоской формы деформирования");
    if (data.Form.CBContinuousFixing) {
        d.Append(
            "Так как сжатый пояс балки имеет сплошное раскрепление из плоскости, устойчивость плоской формы "
            "деформирования обеспечена.<br>");
        return;
    }
    d.Append("Проверка устойчивости из плоскости выполняется по условию 28 [1]:<br><br>");
    d.Formula("$frac${M$sub${max}}{&phi&$sub${y}*W$sub${пр,п}}$le$R$sub${с}");
    for (std::size_t i = 0; i < data.Section.Spans.size(); ++i) {
        WriteSpan(d, data, i);
    }
}

// The whole section, title included, is omitted when there are no support records. The
// introduction explains l_p either as the given spacing or as the hogging zone length.
void WriteBottomFlangeCheck(ReportDocument& d, const CheckReportData& data) {
    if (data.Section.BottomFlange.empty()) {
        return;
    }
    d.Section("Проверка устойчивости сжатого нижнего пояса на промежуточных опорах");
    if (data.Input.BottomFixingLength) {
        d.Append(
            "Над промежуточными опорами нижний пояс балки сжат опорным моментом и раскреплен из плоскости "
            "только в "
            "точках, расстояние между которыми l" +
            Index("p") + " = " + d.Number(*data.Input.BottomFixingLength) +
            " м. Проверка устойчивости из плоскости выполняется по условию 28 [1]:<br><br>");
    } else {
        d.Append(
            "Над промежуточными опорами нижний пояс балки сжат опорным моментом. Расстояние между точками "
            "его "
            "раскрепления из плоскости не задано, поэтому в строгом прочтении норм нижний пояс считается "
            "закрепленным только на опоре, а l" +
            Index("p") +
            " принимается равным длине зоны отрицательных моментов у опоры: от опоры до ближайшей точки, где "
            "наименьший расчетный изгибающий момент (" +
            LeastValueRule(d) +
            ") равен нулю, с той стороны опоры, где эта зона длиннее. Проверка устойчивости из плоскости "
            "выполняется по условию 28 [1]:<br><br>");
    }
    d.Formula("$frac${M$sub${оп}}{&phi&$sub${y}*W$sub${пр,п}}$le$R$sub${с}");
    for (std::size_t i = 0; i < data.Section.BottomFlange.size(); ++i) {
        WriteSupport(d, data, i);
    }
}

// Omitted entirely when the section has no overhang records; otherwise one block per overhang
// follows the shared introduction.
void WriteOverhangBottomFlangeCheck(ReportDocument& d, const CheckReportData& data) {
    if (data.Section.Overhangs.empty()) {
        return;
    }
    d.Section("Проверка устойчивости сжатого нижнего пояса консолей");
    d.Append(
        "На консоли нижний пояс балки сжат опорным моментом. Расчетная длина сжатого нижнего пояса консоли "
        "нормами [1] не установлена. Расстояние между точками раскрепления l" +
        Index("p") +
        " принимаем равным длине консоли вдоль оси балки, а если задано расстояние между точками "
        "раскрепления нижнего пояса и оно меньше длины консоли, &mdash; этому расстоянию. Это предполагает, "
        "что конец консоли закреплен из плоскости (например, лобовой доской); при свободном конце расчетная "
        "длина сжатого пояса консоли больше, и проверка ниже не выполнена. Проверка устойчивости из "
        "плоскости "
        "выполняется по условию 28 [1], как для сжатого пояса пролета:<br><br>");
    d.Formula("$frac${M$sub${оп}}{&phi&$sub${y}*W$sub${пр,п}}$le$R$sub${с}");
    for (std::size_t i = 0; i < data.Section.Overhangs.size(); ++i) {
        WriteOverhang(d, data, i);
    }
}

}  // namespace balka

namespace balka {

// Omitted entirely when there are no span hogging zones; each zone is written by WriteZone after
// one introduction and formula.
void WriteSpanBottomFlangeCheck(ReportDocument& d, const CheckReportData& data) {
    if (data.Section.SpanBottomFlange.empty()) {
        return;
    }
    d.Section("Проверка устойчивости сжатого нижнего пояса в пролетах");
    d.Append(
        "Нижний пояс балки сжат там, где изгибающий момент отрицателен. Наименьший расчетный изгибающий "
        "момент определен так: " +
        LeastValueRule(d) +
        ". Зона отрицательных моментов ограничена точками, где этот момент равен нулю, опорами и "
        "концами балки. Здесь проверяются зоны в пролетах рядом с опорами консолей и зоны, не примыкающие к "
        "промежуточным опорам. Нижний пояс в зоне считается закрепленным из плоскости только на ее концах: "
        "l" +
        Index("p") +
        " равно длине зоны вдоль оси балки, а если задано расстояние между точками раскрепления нижнего "
        "пояса и оно меньше, &mdash; этому расстоянию. Проверка устойчивости из плоскости выполняется по "
        "условию 28 [1]:<br><br>");
    d.Formula("$frac${M$sub${max}}{&phi&$sub${y}*W$sub${пр,п}}$le$R$sub${с}");
    for (std::size_t i = 0; i < data.Section.SpanBottomFlange.size(); ++i) {
        WriteZone(d, data, i);
    }
}

}  // namespace balka
