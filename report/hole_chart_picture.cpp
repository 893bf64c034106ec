/*
 * Lays out the chart of the holes as a list of drawing items in pixels, from top to bottom: a
 * thick beam line with a filled triangle and a grey drop line per support, then for each chart row
 * a right-aligned diameter label, a grey band and a green rectangle per stretch of allowed
 * centres. DrawHoleChart only builds the Drawing. SaveHoleChartPicture supplies the services' text
 * measurer and hands the result to them for JPEG export.
 */
#include "report/hole_chart_picture.h"

#include <algorithm>
#include <string>

#include "common/number_format.h"

namespace balka {

namespace {

constexpr double kLeft = 70.0;  // the diameters' labels stand before it
constexpr double kRightMargin = 14.0;
constexpr double kBeamY = 14.0;
constexpr double kFirstBand = 30.0;
constexpr double kBandHeight = 12.0;
constexpr double kBandPitch = 18.0;

constexpr Rgb kInk{20, 20, 20};
constexpr Rgb kBandBack{235, 235, 235};
constexpr Rgb kAllowed{60, 160, 80};
constexpr Rgb kSupportMark{120, 120, 120};
constexpr DrawingFont kLabelFont{11, false};

}  // namespace

Drawing DrawHoleChart(const std::vector<HoleChartRow>& chart, double lengthMm,
                      const std::vector<std::int32_t>& supports, const DrawingTextMeasurer& measurer,
                      char decimalSeparator, int width) {
    Drawing drawing;
    drawing.Width = width;
    const double bandRight = width - kRightMargin;
    // Height grows with the rows: 30 px down to the first band, 18 px per row and 4 px below.
    // Three rows give 30 + 54 + 4 = 88 px.
    drawing.Height = static_cast<int>(kFirstBand + kBandPitch * static_cast<double>(chart.size()) + 4.0);
    // A zero or negative length would divide by zero, so scale 0 puts every position at kLeft
    // instead. With width 660 and a length of 6000 mm, 576 px / 6000 mm = 0.096 px/mm, so a
    // support at 3000 mm lands at 70 + 288 = 358 px.
    const double scale = lengthMm > 0.0 ? (bandRight - kLeft) / lengthMm : 0.0;
    const auto x = [&](double mm) { return kLeft + mm * scale; };
    // The bottom edge of the last band (its top plus 12 px), where the supports' grey lines stop.
    const double bottom =
        kFirstBand + kBandPitch * static_cast<double>(chart.size()) - (kBandPitch - kBandHeight);
    drawing.Items.emplace_back(DrawnLine{{kLeft, kBeamY}, {bandRight, kBeamY}, 4.0, kInk});
    for (const std::int32_t support : supports) {
        const double at = x(support);
        drawing.Items.emplace_back(DrawnPolygon{
            {{at, kBeamY + 2.0}, {at - 5.0, kBeamY + 10.0}, {at + 5.0, kBeamY + 10.0}}, kInk, kInk, 1.0});
        drawing.Items.emplace_back(DrawnLine{{at, kBeamY + 10.0}, {at, bottom}, 1.0, kSupportMark});
    }
    for (std::size_t i = 0; i < chart.size(); ++i) {
        const double top = kFirstBand + kBandPitch * static_cast<double>(i);
        const std::string label = "d = " + FormatNumber(chart[i].Diameter, decimalSeparator);
        const double width = measurer.TextWidth(label, kLabelFont);
        // The label ends 6 px before the bands, but it never starts left of x = 2 when it is too
        // wide.
        drawing.Items.emplace_back(DrawnText{
            label, {std::max(2.0, kLeft - 6.0 - width), top + kBandHeight - 2.0}, kLabelFont, kInk});
        drawing.Items.emplace_back(DrawnPolygon{
            {{kLeft, top}, {bandRight, top}, {bandRight, top + kBandHeight}, {kLeft, top + kBandHeight}},
            kBandBack,
            std::nullopt,
            1.0});
        for (const auto& [from, to] : chart[i].Zones) {
            // A zone of a single centre still shows as a sliver.
            const double left = x(from);
            const double right = std::max(x(to), left + 1.0);
            drawing.Items.emplace_back(DrawnPolygon{
                {{left, top}, {right, top}, {right, top + kBandHeight}, {left, top + kBandHeight}},
                kAllowed,
                std::nullopt,
                1.0});
        }
    }
    return drawing;
}

void SaveHoleChartPicture(TPictureServices& services, const std::vector<HoleChartRow>& chart, double lengthMm,
                          const std::vector<std::int32_t>& supports, char decimalSeparator, int width,
                          const std::filesystem::path& path) {
    services.SaveDrawingAsJpeg(
        DrawHoleChart(chart, lengthMm, supports, services.DrawingMeasurer(), decimalSeparator, width), 1.0,
        path);
}

}  // namespace balka
