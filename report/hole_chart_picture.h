#pragma once
// The chart of the holes as a picture: the beam with its supports along the top, and under it a band per
// diameter, the stretches where a round hole of that diameter may have its centre filled.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "design/hole_places.h"
#include "output/drawing.h"
#include "output/picture_services.h"

namespace balka {

// The picture's names in the report folder: the report's, and the window's, as wide as its diagrams.
inline constexpr const char* kHoleChartPictureName = "holes.jpg";
inline constexpr const char* kWindowHoleChartPictureName = "holes-window.jpg";
// The report's width of the picture, pixels.
inline constexpr int kReportHoleChartWidth = 660;

// The chart of a beam lengthMm long along its axis with its supports (mm along the axis), width pixels wide,
// numbers written with decimalSeparator.
Drawing DrawHoleChart(const std::vector<HoleChartRow>& chart, double lengthMm,
                      const std::vector<std::int32_t>& supports, const DrawingTextMeasurer& measurer,
                      char decimalSeparator, int width);

// Draws the chart and writes it to path as a JPEG file. Throws as the picture services' exports do.
void SaveHoleChartPicture(TPictureServices& services, const std::vector<HoleChartRow>& chart, double lengthMm,
                          const std::vector<std::int32_t>& supports, char decimalSeparator, int width,
                          const std::filesystem::path& path);

}  // namespace balka
