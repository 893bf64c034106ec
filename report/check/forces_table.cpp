// The forces table of a beam with overhangs or further loads: one row per characteristic section, part by
// part, read from the points of the diagrams (which hold both sides of every point load).

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "input/beam_parts.h"
#include "report/check/parts.h"
#include "report/report_html.h"

namespace balka {

namespace {

// Moments and shears of the forces table: values of a hundredth or less show as 0, as in the table of the
// spans.
constexpr double kForceZeroThreshold = 0.01;

// One row of the table. X is in millimetres from the left end and is printed divided by 1000 as
// metres. ShearRight is set only on the row of a point load, so only those rows print two shears.
struct ForceRow {
    std::string Place;
    std::int32_t X = 0;
    double Moment = 0.0;
    double Shear = 0.0;
    std::optional<double> ShearRight{};  // beside a point load: the shear just right of it
};

// Overhangs get fixed names. A span falls out of the switch and is named by the letter of its
// index, so a span part needs a usable Span.
std::string PartName(const BeamPart& part) {
    switch (part.Kind) {
        case BeamPartKind::LeftOverhang:
            return "Консоль слева";
        case BeamPartKind::RightOverhang:
            return "Консоль справа";
        case BeamPartKind::Span:
            break;
    }
    return "Пролет " + std::string(SpanLetter(part.Span));
}

// A diagram point belongs to a part only when both its span index and its overhang flag match
// those of the part.
bool OnPart(const TDiagramPoint& point, const BeamPart& part) {
    return point.Span == part.Span && point.Overhang == part.Overhang();
}

// "сила 2" or its name: the point load standing at x.
std::string PointLoadPlace(const DesignInput& in, std::int32_t x) {
    // Takes the first further load of point type whose StartMm equals x exactly. Its number is its
    // 1-based place among all further loads, distributed ones included. Without a match the place
    // is the bare word.
    for (std::size_t i = 0; i < in.ExtraLoads.size(); ++i) {
        const ExtraLoad& load = in.ExtraLoads[i];
        if (load.Type == ExtraLoadType::Point && load.StartMm == x) {
            return "сила " + std::to_string(i + 1);
        }
    }
    return "сила";
}

std::vector<ForceRow> RowsOf(const DesignInput& in, const BeamPart& part) {
    std::vector<const TDiagramPoint*> points;
    for (const TDiagramPoint& point : in.Diagram) {
        if (OnPart(point, part)) {
            points.push_back(&point);
        }
    }
    std::vector<ForceRow> rows;
    // A part with no diagram points yields no rows, so the writer prints nothing for it, not even
    // its name.
    if (points.empty()) {
        return rows;
    }
    // Only the outer end of an overhang is a free end. Every other end of a part, both ends of a
    // span included, is labelled a support.
    const auto endName = [&](bool left) {
        const bool tip =
            left ? part.Kind == BeamPartKind::LeftOverhang : part.Kind == BeamPartKind::RightOverhang;
        return std::string(tip ? "свободный конец" : "опора");
    };
    std::optional<std::int32_t> extreme;
    // ExtremeX is measured from the span's start and rounded to whole millimetres so that it can
    // equal a point's X exactly. With Start 3000 and ExtremeX 1499.6 the extreme row is sought at
    // X 4500. If no interior point lies there, no extreme row is written.
    if (part.Kind == BeamPartKind::Span && in.Spans.at(part.Span).HasExtreme) {
        extreme = part.Start + static_cast<std::int32_t>(std::llround(in.Spans[part.Span].ExtremeX));
    }
    rows.push_back({endName(true), points.front()->X, points.front()->Moment, points.front()->Shear});
    // Walks only the interior points, because the first and last points become the two end rows.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const TDiagramPoint& point = *points[i];
        // Two neighbouring points at the same X are the two sides of a point load. The first gives
        // the moment and the left shear, the next gives the right shear, so 500 and -300 at X 1200
        // show as "500 / -300". ++i then skips the second point.
        if (i + 1 < points.size() && points[i + 1]->X == point.X) {
            rows.push_back(
                {PointLoadPlace(in, point.X), point.X, point.Moment, point.Shear, points[i + 1]->Shear});
            ++i;
            continue;
        }
        // Interior points that are neither one side of a load pair nor the extreme give no row.
        if (extreme && point.X == *extreme) {
            rows.push_back({"экстремум M", point.X, point.Moment, point.Shear});
        }
    }
    rows.push_back({endName(false), points.back()->X, points.back()->Moment, points.back()->Shear});
    return rows;
}

}  // namespace

// Writes one five-column table, part by part in the order BeamParts returns them; the first column
// of each part spans all of its rows.
void WriteForcesAlongBeam(ReportDocument& d, const CheckReportData& data) {
    const DesignInput& in = data.Input;
    // Moments and shears go through the zero threshold, while the coordinate column uses plain
    // d.Number.
    const auto force = [&](double x) {
        return FormatNumberThreshold(x, kForceZeroThreshold, d.DecimalSeparator());
    };
    d.Append(
        "Результат статического расчета балки представлен ниже в табличной форме. В таблице приведены "
        "значения изгибающих моментов и поперечных сил по концам каждого пролета и консоли, в пролете, если "
        "там эпюра моментов имеет экстремальное значение, и в точках приложения сосредоточенных сил, где "
        "поперечная сила изменяется скачком (ее значения слева / справа от силы). Координата x отсчитывается "
        "от левого конца балки вдоль ее оси.<br><br>");
    // When there are load arrangements, the table holds only the case with live load on every span
    // and overhang, so a note says where the other cases appear.
    if (!data.Check.Arrangements.empty()) {
        d.Append(
            "Значения в таблице соответствуют загружению временной нагрузкой всех пролетов и консолей; "
            "значения других загружений приведены в проверках, для которых они определяющие, и на огибающих "
            "эпюрах.<br><br>");
    }
    d.Append(kDataTableOpen);
    d.Append("<thead><tr>" + Cell("Участок", Width(kCentred, 110)) + Cell("Сечение", Width(kCentred, 130)) +
             Cell("x, м", Width(kCentred, 70)) +
             Cell("M, кгс·м", Width(kCentred, 90) + std::string(kNoWrap)) + QuantityCell("Q, кгс") +
             "</tr></thead>");
    for (const BeamPart& part : BeamParts(in)) {
        const std::vector<ForceRow> rows = RowsOf(in, part);
        bool first = true;
        for (const ForceRow& row : rows) {
            std::string html = "<tr>";
            // Only the first row of a part writes the merged part cell, with rowspan equal to the
            // part's row count. Later rows of that part have one cell fewer.
            if (first) {
                html += Cell(PartName(part),
                             std::string(kLeft) + " rowspan=\"" + std::to_string(rows.size()) + "\"");
                first = false;
            }
            // A point-load row shows the shear left and right of the load, separated by a slash.
            const std::string shear =
                row.ShearRight ? force(row.Shear) + " / " + force(*row.ShearRight) : force(row.Shear);
            d.Append(html + ValueCell(row.Place) + ValueCell(d.Number(row.X / 1000.0)) +
                     ValueCell(force(row.Moment)) + ValueCell(shear) + "</tr>");
        }
    }
    d.Append("</table>");
}

}  // namespace balka
