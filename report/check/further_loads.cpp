// Chapter 1 of the check report for a beam with overhangs or further loads: the overhangs beside the spans,
// the table of the further loads and their transformation on an inclined beam.

#include <algorithm>
#include <string>

#include "output/html_text.h"
#include "report/check/parts.h"
#include "report/report_html.h"

namespace balka {

namespace {

// The kinds of load in their narrow column, where they may break, with a hyphen, at their syllables: the
// columns of the values, which keep their units whole, leave it no more room.
constexpr const char* kPointKind = "сосредо&shy;точенная";
constexpr const char* kLineKind = "распреде&shy;ленная";

// Any type other than Point is treated in this file as a distributed load.
bool IsPoint(const ExtraLoad& load) {
    return load.Type == ExtraLoadType::Point;
}

// "кгс" for a force, "кгс/м" for a load per metre.
const char* LoadUnit(const ExtraLoad& load) {
    return IsPoint(load) ? "кгс" : "кгс/м";
}

// The design value on the beam: each part times its own load factor.
double DesignValue(const ExtraLoad& load) {
    // LiveKd does not enter the value. With Permanent 100, PermanentYf 1.1, Live 200 and LiveYf
    // 1.2, the design value is 110 + 240 = 350.
    return load.Permanent * load.PermanentYf + load.Live * load.LiveYf;
}

// "x = 2,4" or "0 – 1,2", m in plan from the left end; a point load's post with its width, "x = 2,4, w =
// 0,1".
std::string Position(const ReportDocument& d, const ExtraLoad& load) {
    // A missing coordinate prints as 0 through value_or, and the width part appears only when
    // Width is set.
    if (IsPoint(load)) {
        return "x = " + d.Number(load.X.value_or(0.0)) +
               (load.Width ? ", w = " + d.Number(*load.Width) : std::string());
    }
    return d.Number(load.From.value_or(0.0)) + " &ndash; " + d.Number(load.To.value_or(0.0));
}

// An unnamed load is labelled by its 1-based number; a given name is passed through HtmlText
// before it enters the HTML.
std::string LoadName(const ExtraLoad& load, std::size_t index) {
    return load.Name.empty() ? "Нагрузка " + std::to_string(index + 1) : HtmlText(load.Name);
}

}  // namespace

// Prints only overhangs longer than zero, with the lengths as entered in metres; it is called from
// the scheme section.
void WriteOverhangLengths(ReportDocument& d, const CheckReportData& data) {
    const DesignInput& in = data.Input;
    if (in.OverhangLeft > 0) {
        d.Append("Консоль слева: " + d.Number(in.OverhangLeft) + " м.<br>");
    }
    if (in.OverhangRight > 0) {
        d.Append("Консоль справа: " + d.Number(in.OverhangRight) + " м.<br>");
    }
}

void WriteFurtherLoadsTable(ReportDocument& d, const CheckReportData& data) {
    const DesignInput& in = data.Input;
    // The note that area loads also act on the overhangs is written before the empty check, so it
    // appears even without further loads.
    if (in.OverhangLeft > 0 || in.OverhangRight > 0) {
        d.Append("<br>Нагрузки по площади действуют и на консоли.<br>");
    }
    // Without further loads, neither the table, the support notes nor the legend is written.
    if (in.ExtraLoads.empty()) {
        return;
    }
    d.Append(
        "<br>Дополнительные нагрузки на балку (положение &ndash; в плане, от левого конца балки; "
        "сосредоточенные силы P в кгс, распределенные нагрузки q в кгс/м длины в плане):<br><br>");
    // One shared width for the narrow value columns of the header.
    const std::string head = Width(kCentred, 55);
    d.Append(kDataTableOpen);
    // Ten header cells; each data row below must write its cells in the same order.
    d.Append("<tr>" + Cell("№", Width(kCentred, 25)) + ValueCell("Наименование") + Cell("Вид", head) +
             Cell("Положение, м", Width(kCentred, 75)) +
             Cell("P" + Index("н,п") + ", q" + Index("н,п"), head) +
             Cell("P" + Index("н,в") + ", q" + Index("н,в"), head) + Cell("&gamma;" + Index("f,п"), head) +
             Cell("&gamma;" + Index("f,в"), head) + Cell("k" + Index("д"), head) +
             Cell("P" + Index("р") + ", q" + Index("р"), head) + "</tr>");
    for (std::size_t i = 0; i < in.ExtraLoads.size(); ++i) {
        const ExtraLoad& load = in.ExtraLoads[i];
        // The non-breaking space keeps each value on one line with the unit chosen by LoadUnit.
        const std::string unit = std::string("&nbsp;") + LoadUnit(load);
        d.Append("<tr>" + ValueCell(std::to_string(i + 1)) + Cell(LoadName(load, i)) +
                 ValueCell(IsPoint(load) ? kPointKind : kLineKind) + ValueCell(Position(d, load)) +
                 QuantityCell(d.Number(load.Permanent) + unit) + QuantityCell(d.Number(load.Live) + unit) +
                 ValueCell(d.Number(load.PermanentYf)) + ValueCell(d.Number(load.LiveYf)) +
                 ValueCell(d.Number(load.LiveKd)) + QuantityCell(d.Number(DesignValue(load)) + unit) +
                 "</tr>");
    }
    d.Append("</table><br>");
    // A load with OnSupport set gets a note that it is applied over that support; the support
    // number prints as stored.
    for (std::size_t i = 0; i < in.ExtraLoads.size(); ++i) {
        if (const std::optional<std::int32_t> support = in.ExtraLoads[i].OnSupport) {
            d.Append("Нагрузка " + std::to_string(i + 1) +
                     " стоит в пределах половины длины опирания опоры " + std::to_string(*support) +
                     " и передается непосредственно на нее: в расчете она приложена "
                     "над опорой.<br>");
        }
    }
    d.Append(kPlainTableOpen);
    const std::string noWrap = " nowrap";
    // The legend row for w appears only when at least one load has a width.
    const bool widths = std::any_of(in.ExtraLoads.begin(), in.ExtraLoads.end(),
                                    [](const ExtraLoad& load) { return load.Width.has_value(); });
    if (widths) {
        d.Append("<tr>" + Cell("w", Width({}, 20) + noWrap) + Cell("-") +
                 Cell("ширина стойки или опорной пластины сосредоточенной нагрузки вдоль балки, м;") +
                 "</tr>");
    }
    const std::string symbols[][2] = {
        {"P" + Index("н,п") + ", q" + Index("н,п"), "нормативное значение постоянной части нагрузки;"},
        {"P" + Index("н,в") + ", q" + Index("н,в"), "нормативное значение временной части нагрузки;"},
        {"&gamma;" + Index("f,п") + ", &gamma;" + Index("f,в"),
         "коэффициенты надежности по нагрузке постоянной и временной частей;"},
        {"k" + Index("д"), "доля длительно-действующей части временной нагрузки;"},
        {"P" + Index("р") + ", q" + Index("р"), "расчетное значение нагрузки на балку (P" + Index("н,п") +
                                                    " &middot; &gamma;" + Index("f,п") + " + P" +
                                                    Index("н,в") + " &middot; &gamma;" + Index("f,в") + ")."},
    };
    // Exactly one legend row sets the width of the symbol column: the w row when it is written,
    // otherwise the first symbol row. Every row keeps nowrap.
    bool first = !widths;
    for (const auto& [symbol, text] : symbols) {
        d.Append("<tr>" + Cell(symbol, first ? Width({}, 20) + noWrap : noWrap) + Cell("-") + Cell(text) +
                 "</tr>");
        first = false;
    }
    d.Append("</table>");
}

// Prints how the overhangs and further loads of an inclined beam go from plan to the axis. The
// converted lengths and positions come precomputed in the input; only the arithmetic is shown
// here.
void WriteInclinedFurtherLoads(ReportDocument& d, const CheckReportData& data) {
    const DesignInput& in = data.Input;
    const std::string angle = d.Number(in.Angle);
    const std::string cosine = d.Number(in.CosAngle);
    if (in.OverhangLeft > 0 || in.OverhangRight > 0) {
        d.Append("<b>Консоли.</b><br>");
        // PlanLength is in metres and Length in millimetres, hence the division by 1000.
        for (const OverhangResult& overhang : in.Overhangs) {
            const bool left = overhang.Side == OverhangSide::Left;
            d.Append("a" + Index(left ? "лев" : "прав") + " = a / cos " + angle + " = " +
                     d.Number(overhang.PlanLength) + " / " + cosine + " = " +
                     d.Number(overhang.Length / 1000.0) + " м.<br>");
        }
    }
    // Without further loads, only the overhang part is written.
    if (in.ExtraLoads.empty()) {
        return;
    }
    d.Append(
        "<b>Дополнительные нагрузки.</b><br>Нагрузки действуют вертикально. Сосредоточенная сила P, "
        "приложенная в точке x плана, действует по нормали к оси балки величиной P &bull; cos &alpha; в "
        "точке x / cos &alpha; оси; распределенная нагрузка q на 1 м плана действует величиной q &bull; "
        "cos&sup2; &alpha; на 1 м оси. Расчетные значения:<br>");
    for (std::size_t i = 0; i < in.ExtraLoads.size(); ++i) {
        const ExtraLoad& load = in.ExtraLoads[i];
        const std::string number = std::to_string(i + 1);
        const double value = DesignValue(load);
        // A point load is its design value times CosAngle, placed at the axis position StartMm in
        // millimetres. With a design value of 350 and cos 0.9 the line shows 315.
        if (IsPoint(load)) {
            const double x = load.X.value_or(0.0);
            d.Append("P" + Index(number) + " = P &bull; cos " + angle + " = " + d.Number(value) + " &bull; " +
                     cosine + " = " + d.Number(value * in.CosAngle) + " кгс в точке x = " + d.Number(x) +
                     " / " + cosine + " = " + d.Number(load.StartMm / 1000.0) + " м.<br>");
            continue;
        }
        // A distributed load is its design value times CosAngle2, for example 100 · 0.81 = 81 per
        // metre of axis. It spans StartMm to EndMm, printed in metres.
        d.Append("q" + Index(number) + " = q &bull; cos&sup2; " + angle + " = " + d.Number(value) +
                 " &bull; " + d.Number(in.CosAngle2) + " = " + d.Number(value * in.CosAngle2) +
                 " кгс/м на участке от " + d.Number(load.StartMm / 1000.0) + " до " +
                 d.Number(load.EndMm / 1000.0) + " м оси.<br>");
    }
}

}  // namespace balka
