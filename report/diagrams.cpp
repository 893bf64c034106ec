#include "report/diagrams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>

#include "common/number_format.h"
#include "common/utf8.h"
#include "design/section_calculation.h"
#include "input/beam_parts.h"
#include "output/bmp_file.h"
#include "output/file_writing.h"
#include "output/picture_services.h"

namespace balka {

namespace {

using frm::TCanvas;
using frm::TFontKind;
using frm::TPoint;

// The beam scheme above the diagram: the axis, the supports under it, the span letters above it.
constexpr int kAxisY = 22;
constexpr int kSupportHeight = 8;
constexpr int kSupportHalfWidth = 5;
constexpr int kDiagramTop = 38;
// Room for the values written above and below the drawn area, and at the sides.
constexpr int kLabelHeight = 18;
constexpr int kSideMargin = 34;
constexpr int kHatchStep = 6;
// Values of a hundredth or less are written as 0, as in the forces table of the report.
constexpr double kZeroThreshold = 0.01;

struct Rect {
    int Left, Top, Right, Bottom;
    bool Overlaps(const Rect& other) const {
        return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
    }
};

class Layout {
public:
    Layout(const TDiagram& diagram, TDiagramSize size) : D(diagram), Size(size) {
        const double length = diagram.Length;
        XScale = length > 0 ? (Size.Width - 2.0 * kSideMargin) / length : 0.0;
        double down = 0.0;
        double up = 0.0;
        for (const std::vector<double>* values : {&diagram.Value, &diagram.Lower}) {
            for (const double v : *values) {
                const double drawn = diagram.PositiveDown ? v : -v;  // positive: below the zero line
                down = std::max(down, drawn);
                up = std::max(up, -drawn);
            }
        }
        // A value is written just beyond the curve's end on its side, so the drawing keeps a label's room
        // above and below.
        const int top = kDiagramTop + kLabelHeight + 2;
        const int plotHeight = std::max(1, Size.Height - top - kLabelHeight - 2);
        const double extent = up + down;
        YScale = extent > 0 ? plotHeight / extent : 0.0;
        ZeroY = extent > 0 ? top + static_cast<int>(std::lround(up * YScale)) : top + plotHeight / 2;
    }

    int PixelX(double x) const { return kSideMargin + static_cast<int>(std::lround(x * XScale)); }
    double BeamX(int pixel) const { return XScale > 0 ? (pixel - kSideMargin) / XScale : 0.0; }
    // Below the zero line for a value drawn downward.
    int PixelY(double value) const {
        const double drawn = D.PositiveDown ? value : -value;
        return ZeroY + static_cast<int>(std::lround(drawn * YScale));
    }
    int ZeroLine() const { return ZeroY; }

private:
    const TDiagram& D;
    TDiagramSize Size;
    double XScale = 0.0;
    double YScale = 0.0;
    int ZeroY = 0;
};

void DrawScheme(const TDiagram& d, const Layout& layout, const frm::TTextMeasurer& measurer,
                TCanvas& canvas) {
    if (d.Supports.size() < 2) {
        return;
    }
    const int left = layout.PixelX(0.0);
    const int right = layout.PixelX(d.Length);
    canvas.DrawLine(left, kAxisY, right, kAxisY);
    canvas.DrawLine(left, kAxisY + 1, right, kAxisY + 1);  // the beam drawn a little heavier than the rest
    for (const double support : d.Supports) {
        const int x = layout.PixelX(support);
        const std::array<TPoint, 4> triangle{{{x, kAxisY + 1},
                                              {x - kSupportHalfWidth, kAxisY + 1 + kSupportHeight},
                                              {x + kSupportHalfWidth, kAxisY + 1 + kSupportHeight},
                                              {x, kAxisY + 1}}};
        canvas.DrawPolyline(triangle);
    }
    for (std::size_t span = 0; span + 1 < d.Supports.size() && span < 3; ++span) {
        const int middle = (layout.PixelX(d.Supports[span]) + layout.PixelX(d.Supports[span + 1])) / 2;
        const std::u16string letter = Utf8ToUtf16(SpanLetter(span));
        const frm::TTextExtent extent = measurer.MeasureText(letter, TFontKind::Text);
        canvas.DrawText(letter, TFontKind::Text, middle - extent.Width / 2 - extent.Offset, 0);
    }
}

// The value of one curve of the diagram where a hatch line stands: on the span that holds the x.
double ValueAt(const TDiagram& d, const std::vector<double>& values, double x) {
    for (std::size_t i = 1; i < d.X.size(); ++i) {
        if (d.Span[i] == d.Span[i - 1] && x >= d.X[i - 1] && x <= d.X[i]) {
            const double width = d.X[i] - d.X[i - 1];
            const double t = width > 0 ? (x - d.X[i - 1]) / width : 0.0;
            return values[i - 1] + t * (values[i] - values[i - 1]);
        }
    }
    return 0.0;
}

void DrawOutline(const TDiagram& d, const std::vector<double>& values, const Layout& layout,
                 TCanvas& canvas) {
    const int zero = layout.ZeroLine();
    std::vector<TPoint> outline;
    outline.reserve(d.X.size() + 2);
    outline.push_back({layout.PixelX(d.X.front()), zero});
    for (std::size_t i = 0; i < d.X.size(); ++i) {
        outline.push_back({layout.PixelX(d.X[i]), layout.PixelY(values[i])});
    }
    outline.push_back({layout.PixelX(d.X.back()), zero});
    canvas.DrawPolyline(outline);
}

void DrawCurve(const TDiagram& d, const Layout& layout, TCanvas& canvas) {
    if (d.X.empty()) {
        return;
    }
    const int zero = layout.ZeroLine();
    const int left = layout.PixelX(d.X.front());
    const int right = layout.PixelX(d.X.back());
    canvas.DrawLine(left, zero, right, zero);
    DrawOutline(d, d.Value, layout, canvas);
    if (!d.Lower.empty()) {
        DrawOutline(d, d.Lower, layout, canvas);
    }
    // Hatching: vertical lines from the zero line to the curve; for an envelope, over all it covers.
    for (int x = left + kHatchStep; x < right; x += kHatchStep) {
        const double beamX = layout.BeamX(x);
        const int y = layout.PixelY(ValueAt(d, d.Value, beamX));
        if (d.Lower.empty()) {
            if (std::abs(y - zero) > 1) {
                canvas.DrawLine(x, zero, x, y);
            }
            continue;
        }
        const int other = layout.PixelY(ValueAt(d, d.Lower, beamX));
        const int top = std::min({y, other, zero});
        const int bottom = std::max({y, other, zero});
        if (bottom - top > 1) {
            canvas.DrawLine(x, top, x, bottom);
        }
    }
}

// Indices of the points whose values are written: both ends of every part (for the deflections only the
// free tip of an overhang, nothing at a support), and a part's largest and smallest value inside it where
// the diagram turns there. At a support between parts, one value when both sides agree.
std::vector<std::size_t> LabelledPoints(const TDiagram& d, const std::vector<double>& value) {
    const bool ends = d.Kind != DiagramKind::Deflection;
    std::vector<std::size_t> labelled;
    std::size_t first = 0;
    while (first < d.X.size()) {
        std::size_t last = first;
        while (last + 1 < d.X.size() && d.Span[last + 1] == d.Span[first]) {
            ++last;
        }
        const bool sameAsLeft =
            !labelled.empty() && d.X[labelled.back()] == d.X[first] &&
            std::fabs(value[labelled.back()] - value[first]) <= 1e-9 * std::max(1.0, std::fabs(value[first]));
        // The deflection of an overhang's free tip is the value its check takes.
        const bool leftTip = first == 0 && !d.Supports.empty() && d.X[first] < d.Supports.front();
        const bool rightTip = last + 1 == d.X.size() && !d.Supports.empty() && d.X[last] > d.Supports.back();
        if ((ends && !sameAsLeft) || (!ends && leftTip)) {
            labelled.push_back(first);
        }
        std::size_t highest = first;
        std::size_t lowest = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            highest = value[i] > value[highest] ? i : highest;
            lowest = value[i] < value[lowest] ? i : lowest;
        }
        // A span's deflection that its check found stands for the extreme of its sign: the points beside it
        // sample the same curve and may pass it by less than the check's own grid.
        for (const std::size_t checked : d.Checked) {
            if (&value == &d.Value && checked > first && checked < last) {
                (value[checked] >= 0.0 ? highest : lowest) = checked;
            }
        }
        const double tolerance = 1e-6 * std::max({1.0, std::fabs(value[first]), std::fabs(value[last])});
        if (highest != first && value[highest] > std::max(value[first], value[last]) + tolerance) {
            labelled.push_back(highest);
        }
        if (lowest != first && value[lowest] < std::min(value[first], value[last]) - tolerance) {
            labelled.push_back(lowest);
        }
        if (ends || rightTip) {
            labelled.push_back(last);
        }
        first = last + 1;
    }
    return labelled;
}

void DrawValues(const TDiagram& d, const std::vector<double>& value, const Layout& layout, TDiagramSize size,
                const frm::TTextMeasurer& measurer, TCanvas& canvas, std::vector<Rect>& placed) {
    const bool envelope = !d.Lower.empty();
    const bool lower = &value == &d.Lower;
    for (const std::size_t i : LabelledPoints(d, value)) {
        // An envelope's smaller value where both curves meet is written once, by the larger.
        const bool meet =
            envelope && std::fabs(d.Lower[i] - d.Value[i]) <= 1e-9 * std::max(1.0, std::fabs(d.Value[i]));
        if (lower && meet) {
            continue;
        }
        // An envelope writes its extremes only: the largest value where it is positive, the smallest where it
        // is negative.
        // A curve's value between the other curve and the zero line bounds nothing, and written there, where
        // the band is hatched, it would read as the extreme and could take the extreme's room.
        if (envelope && !meet && (lower ? value[i] >= 0.0 : value[i] < 0.0)) {
            continue;
        }
        const std::u16string text =
            Utf8ToUtf16(FormatNumberThreshold(value[i], kZeroThreshold, d.DecimalSeparator));
        const frm::TTextExtent extent = measurer.MeasureText(text, TFontKind::Text);
        const int x = layout.PixelX(d.X[i]);
        // A value at a support between spans stands on the side of its span.
        const bool spanStart =
            i + 1 < d.X.size() && d.Span[i + 1] == d.Span[i] && (i == 0 || d.Span[i - 1] != d.Span[i]);
        const bool spanEnd =
            i > 0 && d.Span[i - 1] == d.Span[i] && (i + 1 == d.X.size() || d.Span[i + 1] != d.Span[i]);
        int preferred = x - extent.Width / 2;
        if (spanStart && i > 0) {
            preferred = x + 2;
        } else if (spanEnd && i + 1 < d.X.size()) {
            preferred = x - extent.Width - 2;
        }
        const int y = layout.PixelY(value[i]);
        const bool below = y > layout.ZeroLine() || (y == layout.ZeroLine() && !d.PositiveDown);
        const auto fits = [&](const Rect& box) {
            return box.Top >= kDiagramTop && box.Bottom <= size.Height + 1;
        };
        const auto clear = [&](const Rect& box) {
            return std::none_of(placed.begin(), placed.end(), [&](const Rect& r) { return r.Overlaps(box); });
        };
        // Its own side of the point first, then the other side and centred over it; at each, away from the
        // curve one line at a time until it stands clear of the values already written. An extreme at a
        // short part (a support moment beside a short overhang) would otherwise lose its value to the
        // neighbour's, past the picture's edge.
        std::optional<Rect> chosen;
        std::optional<Rect> crowded;  // in the picture, over another value: only where no place is clear
        for (const int wanted : {preferred, x + 2, x - extent.Width - 2, x - extent.Width / 2}) {
            const int left = std::clamp(wanted, 1, std::max(1, size.Width - extent.Width - 1));
            for (int tries = 0; tries <= 3 && !chosen; ++tries) {
                const int top =
                    (below ? y + 2 : y - kLabelHeight - 1) + (below ? 1 : -1) * tries * kLabelHeight;
                const Rect box{left, top, left + extent.Width, top + kLabelHeight};
                if (!fits(box)) {
                    break;
                }
                if (clear(box)) {
                    chosen = box;
                } else if (!crowded && wanted == preferred && tries == 3) {
                    crowded = box;
                }
            }
        }
        if (!chosen && !crowded) {
            continue;  // no room left for it
        }
        const Rect box = chosen ? *chosen : *crowded;
        placed.push_back(box);
        canvas.DrawText(text, TFontKind::Text, box.Left - extent.Offset, box.Top);
    }
}

// The value of a curve at x on the given span, between the span's own points; at a point load, the value
// just left of it (side 0) or just right (side 1).
double SpanValueAt(const TDiagram& d, std::size_t span, double x, int side) {
    std::size_t previous = d.X.size();
    for (std::size_t i = 0; i < d.X.size(); ++i) {
        if (d.Span[i] != span) {
            continue;
        }
        if (d.X[i] == x) {
            const bool jump = i + 1 < d.X.size() && d.Span[i + 1] == span && d.X[i + 1] == x;
            return side > 0 && jump ? d.Value[i + 1] : d.Value[i];
        }
        if (d.X[i] > x) {
            if (previous == d.X.size()) {
                return d.Value[i];
            }
            const double t = (x - d.X[previous]) / (d.X[i] - d.X[previous]);
            return d.Value[previous] + t * (d.Value[i] - d.Value[previous]);
        }
        previous = i;
    }
    return previous == d.X.size() ? 0.0 : d.Value[previous];
}

// The deflection with shear at a point as the checks take it: a span's by the code's factor on the bending
// deflection, in the strict reading and on an overhang by the shear line of the whole beam.
double DeflectionWithShearAt(const DesignInput& input, const TCalculateSection& section,
                             const TDiagramPoint& point) {
    const double bending = BendingDeflection(section, point.UnitDeflection);
    if (point.Overhang || input.Strict) {
        return bending + ShearDeflection(section, point.UnitShearDeflection);
    }
    return bending * SpanShearTerm(section, input.Spans.at(point.Span).Length);
}

// The deflection diagram takes the checks' own values where they stand: an overhang's tip as its check sums
// its three parts, and in the strict reading each span's point of the shear line its check found, added to
// the curve (the diagram's points need not hold it) and marked Checked.
void TakeCheckedDeflections(TDiagram& d, const DesignInput& input, const TCalculateSection& section) {
    for (const OverhangRecord& overhang : section.Overhangs) {
        if (!d.Value.empty()) {
            (overhang.Side == OverhangSide::Left ? d.Value.front() : d.Value.back()) = overhang.Deflection;
        }
    }
    if (!input.Strict) {
        return;
    }
    const std::size_t firstSpan = input.OverhangLeftMm > 0 ? 1 : 0;
    for (std::size_t i = 0; i < input.Spans.size() && i < section.Spans.size(); ++i) {
        if (input.Spans[i].ShearLine.empty()) {
            continue;
        }
        const std::size_t part = firstSpan + i;
        const double x = section.Spans[i].ShearLineX;
        std::size_t at = 0;
        while (at < d.X.size() && (d.Span[at] < part || (d.Span[at] == part && d.X[at] < x))) {
            ++at;
        }
        if (at == d.X.size() || d.Span[at] != part || d.X[at] != x) {
            const auto offset = static_cast<std::ptrdiff_t>(at);
            d.X.insert(d.X.begin() + offset, x);
            d.Span.insert(d.Span.begin() + offset, part);
            d.Value.insert(d.Value.begin() + offset, section.Spans[i].Deflection);
            for (std::size_t& checked : d.Checked) {
                checked += checked >= at ? 1 : 0;
            }
        }
        d.Checked.push_back(at);
    }
}

}  // namespace

TDiagram DiagramOf(DiagramKind kind, const DesignInput& input, const TCalculateSection& section,
                   char decimalSeparator) {
    TDiagram d;
    d.Kind = kind;
    d.PositiveDown = kind != DiagramKind::Shear && kind != DiagramKind::Axial;
    const double axialFactor = AxialForceFactor(input);
    d.DecimalSeparator = decimalSeparator;
    d.X.reserve(input.Diagram.size());
    d.Value.reserve(input.Diagram.size());
    const std::size_t firstSpan = input.OverhangLeftMm > 0 ? 1 : 0;
    for (const TDiagramPoint& point : input.Diagram) {
        d.X.push_back(point.X);
        if (!point.Overhang) {
            d.Span.push_back(firstSpan + point.Span);
        } else {
            d.Span.push_back(*point.Overhang == OverhangSide::Left ? 0 : firstSpan + input.Spans.size());
        }
        switch (kind) {
            case DiagramKind::Moment:
                d.Value.push_back(point.Moment);
                break;
            case DiagramKind::Shear:
                d.Value.push_back(point.Shear);
                break;
            case DiagramKind::Deflection:
                d.Value.push_back(DeflectionWithShearAt(input, section, point));
                break;
            case DiagramKind::Axial:
                d.Value.push_back(point.Shear * axialFactor);
                break;
        }
    }
    double start = input.OverhangLeftMm;
    d.Supports.push_back(start);
    for (const TSpan& span : input.Spans) {
        start += span.Length;
        d.Supports.push_back(start);
    }
    d.Length = start + input.OverhangRightMm;
    if (kind == DiagramKind::Deflection) {
        TakeCheckedDeflections(d, input, section);
    }
    return d;
}

TDiagram EnvelopeOf(DiagramKind kind, const std::vector<LoadArrangement>& arrangements,
                    char decimalSeparator) {
    std::vector<TDiagram> curves;
    for (const LoadArrangement& arrangement : arrangements) {
        curves.push_back(DiagramOf(kind, arrangement.Input, arrangement.Section, decimalSeparator));
    }
    TDiagram envelope;
    if (curves.empty()) {
        return envelope;
    }
    envelope.Kind = kind;
    envelope.PositiveDown = curves.front().PositiveDown;
    envelope.DecimalSeparator = decimalSeparator;
    envelope.Supports = curves.front().Supports;
    envelope.Length = curves.front().Length;
    // Every point of every curve, span by span; both sides of a point load.
    std::vector<std::tuple<std::size_t, double, int>> points;
    for (const TDiagram& curve : curves) {
        for (std::size_t i = 0; i < curve.X.size(); ++i) {
            const bool rightOfLoad =
                i > 0 && curve.Span[i - 1] == curve.Span[i] && curve.X[i - 1] == curve.X[i];
            points.emplace_back(curve.Span[i], curve.X[i], rightOfLoad ? 1 : 0);
        }
    }
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    for (const auto& [span, x, side] : points) {
        double largest = 0.0;
        double smallest = 0.0;
        for (std::size_t k = 0; k < curves.size(); ++k) {
            const double value = SpanValueAt(curves[k], span, x, side);
            largest = k == 0 ? value : std::max(largest, value);
            smallest = k == 0 ? value : std::min(smallest, value);
        }
        envelope.X.push_back(x);
        envelope.Span.push_back(span);
        envelope.Value.push_back(largest);
        envelope.Lower.push_back(smallest);
    }
    return envelope;
}

std::vector<TCaptionedDiagram> CheckDiagrams(const CheckResult& check, char decimalSeparator) {
    std::vector<TCaptionedDiagram> diagrams;
    if (check.Arrangements.empty()) {
        for (const DiagramKind kind :
             {DiagramKind::Moment, DiagramKind::Shear, DiagramKind::Deflection, DiagramKind::Axial}) {
            if (kind != DiagramKind::Axial || check.Input.Inclined) {
                diagrams.push_back({DiagramOf(kind, check.Input, check.Section, decimalSeparator),
                                    DiagramCaption(kind, check.Input)});
            }
        }
        return diagrams;
    }
    diagrams.push_back({EnvelopeOf(DiagramKind::Moment, check.Arrangements, decimalSeparator),
                        "Огибающая эпюра изгибающих моментов M, кгс·м (расчетная нагрузка, все загружения)"});
    diagrams.push_back({EnvelopeOf(DiagramKind::Shear, check.Arrangements, decimalSeparator),
                        "Огибающая эпюра поперечных сил Q, кгс (расчетная нагрузка, все загружения)"});
    const LoadArrangement& arrangement = check.Arrangements.at(check.DeflectionArrangement);
    diagrams.push_back(
        {DiagramOf(DiagramKind::Deflection, arrangement.Input, arrangement.Section, decimalSeparator),
         DiagramCaption(DiagramKind::Deflection, arrangement.Input) + ", временная нагрузка " +
             ArrangementPlace(arrangement)});
    if (check.Input.Inclined) {
        diagrams.push_back(
            {EnvelopeOf(DiagramKind::Axial, check.Arrangements, decimalSeparator),
             "Огибающая эпюра продольных сил N, кгс (расчетная нагрузка, все загружения, сжатие "
             "положительно)"});
    }
    return diagrams;
}

std::string DiagramCaption(DiagramKind kind, const DesignInput& input) {
    switch (kind) {
        case DiagramKind::Moment:
            return "Эпюра изгибающих моментов M, кгс·м (расчетная нагрузка)";
        case DiagramKind::Shear:
            return "Эпюра поперечных сил Q, кгс (расчетная нагрузка)";
        case DiagramKind::Deflection: {
            // Subscripts of the text, not characters such as ₀, which the report's fonts lack.
            const std::string byShearLine =
                "f = f<sub>0</sub> + f<sub>s</sub>, f<sub>s</sub> = ∫Q dx / GA<sub>ef</sub>";
            const std::string byFactor = "f = f<sub>0</sub>·(1 + c·(h/L)<sup>2</sup>)";
            if (input.Strict) {
                return "Прогибы с учетом сдвига " + byShearLine + ", мм (нагрузка проверки по прогибам)";
            }
            if (input.Overhangs.empty()) {
                return "Прогибы с учетом сдвига " + byFactor + ", мм (нагрузка проверки по прогибам)";
            }
            return "Прогибы с учетом сдвига, мм (нагрузка проверки по прогибам): в пролетах " + byFactor +
                   ", на консолях " + byShearLine;
        }
        case DiagramKind::Axial:
            return "Эпюра продольных сил N, кгс (расчетная нагрузка, сжатие положительно)";
    }
    return {};
}

void DrawDiagram(const TDiagram& diagram, TDiagramSize size, const frm::TTextMeasurer& measurer,
                 TCanvas& canvas) {
    const Layout layout(diagram, size);
    DrawScheme(diagram, layout, measurer, canvas);
    DrawCurve(diagram, layout, canvas);
    std::vector<Rect> placed;
    DrawValues(diagram, diagram.Value, layout, size, measurer, canvas, placed);
    if (!diagram.Lower.empty()) {
        DrawValues(diagram, diagram.Lower, layout, size, measurer, canvas, placed);
    }
}

void SaveDiagramPicture(const TDiagram& diagram, TDiagramSize size, const std::filesystem::path& path,
                        TPictureServices& services) {
    const std::unique_ptr<TCanvas> canvas = services.CreateFormulaCanvas(size.Width, size.Height);
    DrawDiagram(diagram, size, services.FormulaTextMeasurer(), *canvas);
    WriteStagedFile(path, EncodeGreyBmp(canvas->Crop(size.Width, size.Height)),
                    services.TemporaryNames().Temporaries());
}

}  // namespace balka
