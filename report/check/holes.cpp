// The holes in the web of the check report: the model, each hole's shear and the flanges across it, and the
// chart of the stretches where round holes may go.

#include <string>

#include "design/hole_checks.h"
#include "input/beam_parts.h"
#include "output/html_text.h"
#include "report/check/parts.h"
#include "report/hole_chart_picture.h"
#include "report/hole_chart_table.h"
#include "report/report_html.h"

namespace balka {

namespace {

// "Отверстие 2 «Вентиляция»: круглое, d = 150 мм, центр в 1,8 м от левого конца балки (в плане)".
std::string HoleHeading(ReportDocument& d, const Hole& hole, std::size_t index) {
    // Holes are numbered from 1 in input order; a name, when present, is passed through HtmlText
    // and put in guillemets.
    std::string heading = "<b>Отверстие " + std::to_string(index + 1);
    if (!hole.Name.empty()) {
        heading += " «" + HtmlText(hole.Name) + "»";
    }
    heading += "</b>: ";
    // A round hole shows Depth as its diameter; a rectangular one shows Length × Depth in
    // millimetres. The centre X prints in metres as stored.
    heading += hole.Shape == HoleShape::Round ? "круглое, d = " + d.Number(hole.Depth) + " мм"
                                              : "прямоугольное, " + d.Number(hole.Length) + " × " +
                                                    d.Number(hole.Depth) + " мм (ширина × высота)";
    return heading + ", центр в " + d.Number(hole.X) + " м от левого конца балки (в плане).<br>";
}

// Fixed text describing the model that every hole record below follows; it takes no data.
void WriteModel(ReportDocument& d) {
    d.Append(
        "Стенка воспринимает поперечную силу, поэтому отверстие высотой d оставляет ее стенке высотой в "
        "свету "
        "h" +
        Index("ст") +
        " − d. Над и под прямоугольным отверстием шириной w поперечную силу передают два "
        "тавра (пояс с полосой стенки): каждый воспринимает Q/2 и изгибается моментом Q·w/4 у углов "
        "отверстия, а кроме того несет свою долю ±M/z общего изгибающего момента (z — расстояние между "
        "центрами тяжести тавров). Тавр приводится к материалу пояса так же, как все сечение: паз вычитается "
        "из пояса, стенка, включая ее часть в пазу, умножается на E" +
        Index("ст") + "/E" + Index("п") +
        ". Круглое отверстие диаметром d для проверки поясов принимается прямоугольником шириной 0,45·d и "
        "высотой 0,9·d. Усилия — наибольшие по модулю на длине отверстия" +
        " (по огибающей загружений, если они рассматриваются). Отверстия, расстояние между которыми в свету "
        "меньше двух размеров большего из них, проверяются как одно отверстие.<br>"
        "Прогибы вычислены без учета ослабления стенки отверстиями.<br><br>");
}

// Only prints. Every force, stress, limit and pass flag comes from the record r and the section s,
// so this text must stay in step with the check that fills them.
void WriteHoleRecord(ReportDocument& d, const CheckReportData& data, const HoleRecord& r, std::size_t index) {
    const TCalculateSection& s = data.Section;
    d.Append("Наибольшие расчетные усилия на длине отверстия: |Q| = " + d.Number(r.Shear) +
             " кгс, |M| = " + d.Number(r.Moment) + " кгс·м.<br><br>");
    d.Append("Прочность стенки на срез у отверстия проверяем по условию:<br><br>");
    // The general condition, in the markup read by d.Formula; the next formula repeats it with
    // numbers.
    d.Formula(
        "&tau&=$frac${Q*S$sub${пр,ст}}{I$sub${пр,ст}*t$sub${ст}}*$frac${h$sub${ст}}{h$sub${ст}-d}$le$R$sub${"
        "ср}");
    d.Formula("&tau&=$frac${$squarebrace${10}*" + d.Number(r.Shear) + "*" + d.Number(s.HalfStaticMoment) +
              "}{" + d.Number(s.InertiaToWeb) + "*" + d.Number(s.WebThickness) + "}*$frac${" +
              d.Number(s.WebHeight) + "}{" + d.Number(s.WebHeight) + "-" + d.Number(r.Depth) +
              "}=" + d.Number(r.WebShearStress) + "*" + d.Number(s.WebHeight / (s.WebHeight - r.Depth)) +
              "=" + d.Number(r.ShearStress) + " МПа" + ComparisonSign(r.ShearStress, r.ShearLimit) +
              "R$sub${ср}=" + d.Number(r.ShearLimit) + " МПа");
    d.Append(Verdict(r.ShearPassed, "прочность стенки на срез у отверстия"));
    // Adds this hole's shear utilisation, keyed by SummaryCheck::HoleShear and the hole's index.
    WriteUtilisation(d, data, SummaryCheck::HoleShear, index);
    // The strip height is (web height − BridgedDepth)/2. BridgedDepth is the height the flanges
    // span, which for a round hole the model text takes as 0.9·d. A web of 300 with a bridged
    // depth of 90 gives 105 mm. n converts the web to the flange material.
    d.Append("<br>Тавр над отверстием: полоса стенки высотой h" + Index("т") + " = (h" + Index("ст") + " − " +
             d.Number(r.BridgedDepth) + ")/2 = " + d.Number(r.StripHeight) +
             " мм, стенка приведена к материалу пояса множителем n = E" + Index("ст") + "/E" + Index("п") +
             " = " + d.Number(s.Ew1 / s.Ep1) + ":<br><br>");
    // The tee area is the flange minus the groove, plus the web's groove part and strip times n,
    // as the model text describes.
    d.Formula("A$sub${т}=b*h$sub${п}-t$sub${ст}*a+n*t$sub${ст}*(a+h$sub${т})=" + d.Number(s.Width) + "*" +
              d.Number(s.FlangeHeight) + "-" + d.Number(s.WebThickness) + "*" + d.Number(s.GrooveDepth) +
              "+" + d.Number(s.Ew1 / s.Ep1) + "*" + d.Number(s.WebThickness) + "*(" +
              d.Number(s.GrooveDepth) + "+" + d.Number(r.StripHeight) + ")=" + d.Number(r.TeeArea) +
              " мм$sup${2}");
    d.Append("Центр тяжести тавра на расстоянии y" + Index("т") + " = " + d.Number(r.TeeCentroid) +
             " мм от наружной грани пояса, его момент инерции I" + Index("т") + " = " +
             d.Number(r.TeeInertia) + " мм<sup>4</sup>.<br><br>");
    // The modulus divides by the larger distance from the centroid to the tee's outer edges.
    d.Formula("W$sub${т}=$frac${I$sub${т}}{max(y$sub${т};h$sub${п}+h$sub${т}-y$sub${т})}=$frac${" +
              d.Number(r.TeeInertia) + "}{max(" + d.Number(r.TeeCentroid) + ";" + d.Number(s.FlangeHeight) +
              "+" + d.Number(r.StripHeight) + "-" + d.Number(r.TeeCentroid) + ")}=" + d.Number(r.TeeModulus) +
              " мм$sup${3}");
    // z = h − 2·y takes the two tees as mirror images about mid-height.
    d.Formula("z=h-2*y$sub${т}=" + d.Number(s.Height) + "-2*" + d.Number(r.TeeCentroid) + "=" +
              d.Number(r.Lever) + " мм");
    d.Append("Прочность поясов над отверстием шириной w = " + d.Number(r.BridgedWidth) +
             " мм проверяем по условию:<br><br>");
    d.Formula("&sigma&=$frac${M}{z*A$sub${т}}+$frac${Q*w/4}{W$sub${т}}$le$R$sub${р}");
    // The flange stress is the sum of the axial part M/(z·A) and the local bending part Q·w/4 over
    // W, both taken from the record.
    d.Formula("&sigma&=$frac${$squarebrace${10$sup${4}}*" + d.Number(r.Moment) + "}{" + d.Number(r.Lever) +
              "*" + d.Number(r.TeeArea) + "}+$frac${$squarebrace${10}*" + d.Number(r.Shear) + "*" +
              d.Number(r.BridgedWidth) + "/4}{" + d.Number(r.TeeModulus) + "}=" + d.Number(r.AxialStress) +
              "+" + d.Number(r.BendingStress) + "=" + d.Number(r.FlangeStress) + " МПа" +
              ComparisonSign(r.FlangeStress, r.FlangeLimit) + "R$sub${р}=" + d.Number(r.FlangeLimit) +
              " МПа");
    d.Append(Verdict(r.FlangePassed, "прочность поясов над отверстием"));
    WriteUtilisation(d, data, SummaryCheck::HoleFlange, index);
    d.Append("<br>");
}

// Only the lead-in text and the table shell are written here; HoleChartRows builds the rows with
// the report's decimal separator.
void WriteChartTable(ReportDocument& d, const std::vector<HoleChartRow>& chart) {
    d.Append(
        "<b>Допустимые отверстия.</b> Участки, на которых может стоять центр круглого отверстия "
        "данного диаметра: отверстие проходит обе проверки и не ближе высоты сечения к граням опор и "
        "краям сосредоточенных нагрузок; мм вдоль оси балки от ее левого конца.<br><br>");
    d.Append(std::string(kDataTableOpen) + HoleChartRows(chart, d.DecimalSeparator()) + "</table><br>");
}

// The chart as a picture: a band per diameter under the beam, the allowed stretches filled.
void WriteChartPicture(ReportDocument& d, const CheckReportData& data) {
    // The picture is saved into the report folder under kHoleChartPictureName. The img tag refers
    // to it by that bare name, so the HTML page must sit in the same folder.
    SaveHoleChartPicture(d.Services(), data.Check.HoleChart, data.Input.TotalLengthMm,
                         SupportPositions(data.Input), d.DecimalSeparator(), kReportHoleChartWidth,
                         d.ReportFolder() / kHoleChartPictureName);
    d.Append("<img src=\"" + std::string(kHoleChartPictureName) +
             "\" alt=\"Допустимые отверстия\"><br>Допустимые отверстия: зеленым — участки центра отверстия "
             "диаметром d.<br><br>");
}

}  // namespace

void WriteHoleChecks(ReportDocument& d, const CheckReportData& data) {
    const std::vector<Hole>& holes = data.Input.Holes;
    // Without holes the whole section is left out.
    if (holes.empty()) {
        return;
    }
    d.Section("Отверстия в стенке");
    WriteModel(d);
    for (std::size_t i = 0; i < holes.size(); ++i) {
        d.Append(HoleHeading(d, holes[i], i));
        // Grouped holes are checked as one opening. The indices in Group start at 0 and print from
        // 1, and the width is End − Start of the shared opening.
        if (!holes[i].Group.empty()) {
            std::string numbers;
            for (const std::size_t j : holes[i].Group) {
                numbers += (numbers.empty() ? "" : ", ") + std::to_string(j + 1);
            }
            d.Append("Отверстия " + numbers + " проверяются как одно отверстие шириной " +
                     d.Number(holes[i].Opening.End - holes[i].Opening.Start) + " мм и высотой " +
                     d.Number(holes[i].Opening.Depth) + " мм.<br>");
        }
        // Records in data.Section.Holes are read by the same index as the input holes, through at.
        WriteHoleRecord(d, data, data.Section.Holes.at(i), i);
    }
    WriteChartTable(d, data.Check.HoleChart);
    WriteChartPicture(d, data);
}

}  // namespace balka
