// Chapter 1 of the check report: the input data.

#include <array>
#include <string>

#include "output/html_text.h"
#include "output/picture_services.h"
#include "report/check/parts.h"
#include "report/check_report.h"
#include "report/report_html.h"
#include "report/scheme_picture.h"

namespace balka {

namespace {

// Returns the span length as entered, in plan, for index 0, 1 or 2; std::array::at throws for any
// other index.
double EnteredSpan(const DesignInput& input, std::size_t span) {
    const std::array<double, 3> spans{input.SpanA, input.SpanB, input.SpanC};
    return spans.at(span);
}

// Writes the scheme picture, then the entered spans, the overhangs, the angle of an inclined beam
// and the step between beams.
void WriteScheme(ReportDocument& d, const CheckReportData& data) {
    const DesignInput& in = data.Input;
    d.Section("Схема балки");
    // The picture is the scheme of the checked beam, whatever the window happened to show last.
    d.KeepSchemeDrawing(SaveSchemePicture(d.Services(), in, data.Form.CBNaklon, d.DecimalSeparator(),
                                          d.ReportFolder() / kSchemePictureName));
    // The img tag names the saved file without a path, so it resolves beside the report page.
    d.Append("<img src=\"" + std::string(kSchemePictureName) + "\" alt=\"Схема балки\"><br><br>");
    // The count comes from the computed spans, but the lengths shown are the entered plan lengths;
    // the axis lengths of an inclined beam follow later in their own section.
    for (std::size_t i = 0; i < in.Spans.size(); ++i) {
        d.Append("Пролет " + std::string(SpanLetter(i)) + ": " + d.Number(EnteredSpan(in, i)) + " м.<br>");
    }
    WriteOverhangLengths(d, data);
    // The angle is printed only when the inclined option is set on the form.
    if (data.Form.CBNaklon) {
        d.Append("Угол наклона: " + d.Number(in.Angle) + "&deg;.<br>");
    }
    d.Append("Шаг балок: " + d.Number(in.Step) + " м.<br>");
}

void WriteLoads(ReportDocument& d, const CheckReportData& data) {
    const DesignInput& in = data.Input;
    d.Section("Нагрузки");
    // The header cells of the value columns share one width and do not wrap.
    const std::string head = Width(kCentred, 80) + std::string(kNoWrap);
    d.Append(kDataTableOpen);
    d.Append("<tr>" + ValueCell("Наименование") + Cell("q" + Index("н1") + ", кгс/м²", head) +
             Cell("q" + Index("н2") + ", кгс/м", head) + Cell("&gamma;" + Index("f"), head) +
             Cell("k" + Index("д"), head) + Cell("q" + Index("р") + ", кгс/м", head) + "</tr>");
    // The long-term share of the permanent load is written as 1.
    d.Append("<tr>" + ValueCell("Постоянная") + ValueCell(d.Number(in.ConstLoadValue)) +
             ValueCell(d.Number(in.ConstLoadNorm)) + ValueCell(d.Number(in.ConstLoadYf)) + ValueCell("1") +
             ValueCell(d.Number(in.ConstLoadDesign)) + "</tr>");
    d.Append("<tr>" + ValueCell("Временная") + ValueCell(d.Number(in.TempLoadValue)) +
             ValueCell(d.Number(in.TempLoadNorm)) + ValueCell(d.Number(in.TempLoadYf)) +
             ValueCell(d.Number(in.TempLoadKd)) + ValueCell(d.Number(in.TempLoadDesign)) + "</tr>");
    // The total row leaves γf and kd blank, since these differ between the two loads.
    d.Append("<tr>" + ValueCell("ИТОГО") + ValueCell(d.Number(in.TotalLoadValue)) +
             ValueCell(d.Number(in.TotalLoadNorm)) + ValueCell("&nbsp;") + ValueCell("&nbsp;") +
             ValueCell(d.Number(in.TotalLoadDesign)) + "</tr>");
    d.Append("</table><br>");

    // Pairs of symbol and meaning, written below as a plain legend table.
    const std::array<std::array<std::string, 2>, 5> symbols{{
        {"q" + Index("н1"), "нормативное значение нагрузки по площади;"},
        {"q" + Index("н2"), "нормативное значение нагрузки по длине балки (q" + Index("н1") +
                                " &middot; s, где s - шаг балок);"},
        {"&gamma;" + Index("f"), "коэффициент надежности по нагрузке;"},
        {"k" + Index("д"), "доля длительно-действующей части нагрузки;"},
        {"q" + Index("р"), "расчетное значение нагрузки по длине балки (q" + Index("н2") +
                               " &middot; &gamma;" + Index("f") + ")."},
    }};
    d.Append(kPlainTableOpen);
    // The symbol column is narrower than a symbol with its index, which must not break onto two lines.
    const std::string noWrap = " nowrap";
    // Only the first legend row sets the width of the symbol column.
    bool first = true;
    for (const auto& [symbol, text] : symbols) {
        d.Append("<tr>" + Cell(symbol, first ? Width({}, 20) + noWrap : noWrap) + Cell("-") + Cell(text) +
                 "</tr>");
        first = false;
    }
    d.Append("</table>");
    // Further loads, if any, follow the area loads within this section.
    WriteFurtherLoadsTable(d, data);
}

// Called only for an inclined beam. Each span is shown as its plan length divided by cos of the
// angle, then the load is scaled to the axis.
void WriteInclinedScheme(ReportDocument& d, const CheckReportData& data) {
    const DesignInput& in = data.Input;
    d.Section("Приведение наклонной схемы к горизонтальной");
    d.Append("<b>Пролеты.</b><br>");
    for (std::size_t i = 0; i < in.Spans.size(); ++i) {
        // Length is the computed axis length in millimetres, printed in metres.
        d.Append("L" + Index(SpanLetter(i)) + " = " + SpanLetter(i) + " / cos " + d.Number(in.Angle) + " = " +
                 d.Number(EnteredSpan(in, i)) + " / " + d.Number(in.CosAngle) + " = " +
                 d.Number(in.Spans[i].Length / 1000.0) + " м.<br>");
    }
    d.Append("<b>Нагрузка.</b><br>");
    if (in.PermanentOnSlope) {
        // The permanent load is per m² of the slope: only its part normal to the axis is taken off.
        const double permanent = in.ConstLoadDesign * in.CosAngle;
        // The live load is given in plan, so it takes cos². With permanent 100, live 200 and cos
        // 0.9, the total is 90 + 162 = 252.
        const double live = in.TempLoadDesign * in.CosAngle2;
        d.Append("Постоянная нагрузка задана на 1 м² ската.<br>");
        d.Append("q = q" + Index("пост") + " &bull; cos " + d.Number(in.Angle) + " + q" + Index("вр") +
                 " &bull; cos&sup2; " + d.Number(in.Angle) + " = " + d.Number(in.ConstLoadDesign) +
                 " &bull; " + d.Number(in.CosAngle) + " + " + d.Number(in.TempLoadDesign) + " &bull; " +
                 d.Number(in.CosAngle2) + " = " + d.Number(permanent + live) + " кгс/м.<br>");
    } else {
        // Otherwise the whole design load is in plan and takes cos², for example 300 · 0.81 = 243.
        d.Append("q = q &bull; cos&sup2; " + d.Number(in.Angle) + " = " + d.Number(in.TotalLoadDesign) +
                 " &bull; " + d.Number(in.CosAngle2) + " = " + d.Number(in.TotalLoadDesign * in.CosAngle2) +
                 " кгс/м.<br>");
    }
    // The overhangs and further loads of the inclined beam follow the spans and the load.
    WriteInclinedFurtherLoads(d, data);
}

// Text values are passed through HtmlText; the four sizes are in millimetres.
void WriteSectionParameters(ReportDocument& d, const CheckReportData& data) {
    const TCalculateSection& s = data.Section;
    d.Section("Параметры сечения");
    d.Append(kDataTableOpen);
    d.Append("<tr>" + ValueCell("Наименование") + Cell("Обозн.", Width(kCentred, 70)) +
             Cell("Ед. изм.", Width(kCentred, 70)) + Cell("Значение", Width(kCentred, 120)) + "</tr>");
    const auto textRow = [&](const char* name, const std::string& value) {
        d.Append("<tr>" + Cell(name) + Cell("&nbsp;") + Cell("&nbsp;") + ValueCell(value) + "</tr>");
    };
    const auto sizeRow = [&](const char* name, const std::string& symbol, double value) {
        d.Append("<tr>" + Cell(name) + ValueCell(symbol) + ValueCell("мм") + ValueCell(d.Number(value)) +
                 "</tr>");
    };
    textRow("Марка сечения", HtmlText(s.MarkName));
    textRow("Материал полок", HtmlText(s.FlangeMaterial) + ", сорт " + HtmlText(s.FlangeGrade));
    textRow("Материал стенки", HtmlText(s.WebMaterial));
    sizeRow("Высота сечения", "h", s.Height);
    sizeRow("Ширина сечения", "b", s.Width);
    sizeRow("Высота полки", "h" + Index("п"), s.FlangeHeight);
    sizeRow("Толщина стенки", "t" + Index("ст"), s.WebThickness);
    d.Append("</table>");
}

// What the strict reading of the codes changes in this calculation.
void WriteStrictReading(ReportDocument& d, const CheckReportData& data) {
    const DesignInput& in = data.Input;
    // Nothing is written for a calculation that is not strict.
    if (!in.Strict) {
        return;
    }
    std::string changes;
    // Collects the changes into one sentence, separated by semicolons.
    const auto add = [&changes](const std::string& change) {
        changes += (changes.empty() ? "" : "; ") + change;
    };
    // The arrangement item appears only when there are arrangements.
    if (!data.Check.Arrangements.empty()) {
        add("временная нагрузка рассмотрена в невыгодных загружениях (перечислены ниже)");
    }
    add("расчетное сопротивление клеевого соединения полки со стенкой R" + Index("кл,ср") +
        " принято с коэффициентами m" + Index("в") + "&middot;m" + Index("т") + "&middot;m" + Index("д,1") +
        ", как остальные расчетные сопротивления");
    add("напряжение изгиба стенки определено у дна паза полки, на расстоянии h" + Index("ст") +
        "/2 + a от нейтральной оси");
    // The lower-flange item applies only to beams of two or more spans, and its wording depends on
    // whether BottomFixingLength is set.
    if (in.Spans.size() >= 2) {
        add(in.BottomFixingLength
                ? "проверена устойчивость сжатого нижнего пояса над каждой промежуточной опорой при заданном "
                  "расстоянии между точками его раскрепления"
                : "проверена устойчивость сжатого нижнего пояса над каждой промежуточной опорой: расстояние "
                  "между точками его раскрепления не задано, и расчетная длина принята равной длине зоны "
                  "отрицательных моментов у опоры");
    }
    add("прогиб пролетов определен с деформациями сдвига по всей длине пролета (f = f" + Index("0") + " + f" +
        Index("s") + "), а не по формуле 55 [1]");
    // The bearing item is always added; its wording depends on whether any bearing length was
    // given.
    add(in.Bearing.empty() ? "в сводку проверок включено опирание балки на опоры (длина опирания не задана, "
                             "поэтому смятие не проверено)"
                           : "в сводку проверок включено опирание балки на опоры (смятие нижнего пояса "
                             "поперек волокон)");
    d.Append("Расчет выполнен в строгом прочтении норм: " + changes + ".<br>");
}

void WriteOther(ReportDocument& d, const CheckReportData& data) {
    const FormState& form = data.Form;
    d.Section("Прочее");
    // Index 0 to 3 prints as class 1 to 4; any other index leaves the class blank.
    const int serviceClass = form.CBKlasExpIndex;
    d.Append("Класс условий эксплуатации - " +
             (serviceClass >= 0 && serviceClass <= 3 ? std::to_string(serviceClass + 1) : std::string()) +
             " (по табл.Г.2 [1]).<br>");
    // Continuous fixing takes precedence over point fixing when both are set.
    if (form.CBContinuousFixing) {
        d.Append("Сжатый пояс балки имеет сплошное раскрепление из плоскости.<br>");
    } else if (form.CBPointFixing) {
        d.Append("Сжатый пояс балки раскреплен из плоскости. Расстояние между точками раскрепления l" +
                 Index("p") + " = " + d.Number(data.Input.FixingLength) + " м.<br>");
    } else {
        d.Append("Сжатый пояс балки не имеет пролетного раскрепления из плоскости.<br>");
    }
    // Lower-flange fixing is reported only with a set length and at least two spans, the same
    // condition the strict-reading list uses.
    if (data.Input.BottomFixingLength && data.Input.Spans.size() >= 2) {
        d.Append(
            "Нижний пояс балки на промежуточных опорах раскреплен из плоскости. Расстояние между точками "
            "раскрепления l" +
            Index("p") + " = " + d.Number(*data.Input.BottomFixingLength) + " м.<br>");
    }
    // The strict-reading note comes before the list of arrangements that its first item refers to.
    WriteStrictReading(d, data);
    WriteArrangementList(d, data);
}

}  // namespace

// Sections appear in the report in call order: scheme, loads, the inclined transformation when the
// form asks for it, section parameters, then the remaining data.
void WriteInputData(ReportDocument& document, const CheckReportData& data) {
    document.Chapter("Исходные данные");
    WriteScheme(document, data);
    WriteLoads(document, data);
    if (data.Form.CBNaklon) {
        WriteInclinedScheme(document, data);
    }
    WriteSectionParameters(document, data);
    WriteOther(document, data);
}

}  // namespace balka
