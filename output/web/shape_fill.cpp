/*
 * Builds a shape as a list of stb_truetype vertices, each contour opened by a move and continued
 * by lines, and tracks its bounding box. Fill hands the whole list to stb_truetype's rasterizer,
 * which closes each contour and sums the windings of all of them, so overlapping contours that
 * turn the same way fill once and a reversed contour cuts a hole. Lines become four-cornered bands
 * and ellipses become polygons.
 */
#include "output/web/shape_fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace balka {

// The first vertex starts the bounding box at its own point, so the box never takes in the initial
// zeros.
void Shape::MoveTo(DrawingPoint point) {
    if (Vertices.empty()) {
        MinX = MaxX = point.X;
        MinY = MaxY = point.Y;
    }
    stbtt_vertex vertex{};
    vertex.type = STBTT_vmove;
    vertex.x = static_cast<float>(point.X);
    vertex.y = static_cast<float>(point.Y);
    Vertices.push_back(vertex);
    MinX = std::min(MinX, point.X);
    MaxX = std::max(MaxX, point.X);
    MinY = std::min(MinY, point.Y);
    MaxY = std::max(MaxY, point.Y);
}

void Shape::LineTo(DrawingPoint point) {
    MoveTo(point);
    Vertices.back().type = STBTT_vline;
}

void Shape::AddPolygon(std::span<const DrawingPoint> points) {
    if (points.size() < 3) {
        return;
    }
    MoveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        LineTo(points[i]);
    }
}

void Shape::AddLine(DrawingPoint from, DrawingPoint to, double width, bool longEnds) {
    const double length = std::hypot(to.X - from.X, to.Y - from.Y);
    if (length == 0.0 || width <= 0.0) {
        return;
    }
    // Along the line and to its left, each half the width long; every band turns the same way, so that
    // bands that overlap fill their overlap once.
    const double alongX = (to.X - from.X) / length * width / 2;
    const double alongY = (to.Y - from.Y) / length * width / 2;
    if (longEnds) {
        from = {from.X - alongX, from.Y - alongY};
        to = {to.X + alongX, to.Y + alongY};
    }
    // Example: from (0, 0) to (10, 0) at width 2 gives along (1, 0) and left (0, -1), so the band
    // runs (0, -1), (10, -1), (10, 1), (0, 1); with longEnds it spans x from -1 to 11.
    const double leftX = alongY;
    const double leftY = -alongX;
    const DrawingPoint band[] = {{from.X + leftX, from.Y + leftY},
                                 {to.X + leftX, to.Y + leftY},
                                 {to.X - leftX, to.Y - leftY},
                                 {from.X - leftX, from.Y - leftY}};
    AddPolygon(band);
}

void Shape::AddEllipseContour(DrawingPoint centre, double radiusX, double radiusY, bool reversed) {
    // Edges of about a pixel and a half: at these sizes they stay within a hundredth of a pixel of the curve.
    const double perimeter = 2 * std::numbers::pi * std::max(radiusX, radiusY);
    // Example: radius 10 gives a perimeter of 62.8 and ceil(41.9) = 42 edges.
    const int edges = std::clamp(static_cast<int>(std::ceil(perimeter / 1.5)), 12, 720);
    std::vector<DrawingPoint> points;
    points.reserve(static_cast<std::size_t>(edges));
    for (int i = 0; i < edges; ++i) {
        // A reversed contour starts at the same point (angle 2π for i 0) and runs the other way
        // round, so inside a ring it cancels the outer contour and leaves a hole.
        const double angle = 2 * std::numbers::pi * (reversed ? edges - i : i) / edges;
        points.push_back({centre.X + radiusX * std::cos(angle), centre.Y + radiusY * std::sin(angle)});
    }
    AddPolygon(points);
}

void Shape::AddEllipse(DrawingPoint centre, double radiusX, double radiusY) {
    if (radiusX > 0 && radiusY > 0) {
        AddEllipseContour(centre, radiusX, radiusY, false);
    }
}

void Shape::AddRing(DrawingPoint centre, double radiusX, double radiusY, double width) {
    AddEllipse(centre, radiusX + width / 2, radiusY + width / 2);
    // Without a positive inner radius the ring is a filled disc. Example: radius 3 and width 1
    // give contours of radius 3.5 and 2.5.
    if (radiusX > width / 2 && radiusY > width / 2) {
        AddEllipseContour(centre, radiusX - width / 2, radiusY - width / 2, true);
    }
}

Coverage Shape::Fill() const {
    if (Vertices.empty()) {
        return {};
    }
    Coverage coverage;
    // The box runs from the floor of the minima to the ceiling of the maxima plus one pixel: MinX
    // 2.3 and MaxX 5.7 give Left 2 and Width 5.
    coverage.Left = static_cast<int>(std::floor(MinX));
    coverage.Top = static_cast<int>(std::floor(MinY));
    coverage.Width = static_cast<int>(std::ceil(MaxX)) - coverage.Left + 1;
    coverage.Height = static_cast<int>(std::ceil(MaxY)) - coverage.Top + 1;
    coverage.Pixels.assign(
        static_cast<std::size_t>(coverage.Width) * static_cast<std::size_t>(coverage.Height), 0);
    // Scale 1 and no shift keep the shape's pixel coordinates, the offset of Left and Top places
    // them in the box, and invert 0 keeps y pointing downwards.
    stbtt__bitmap bitmap{coverage.Width, coverage.Height, coverage.Width, coverage.Pixels.data()};
    // stb_truetype takes the vertices as it would a glyph's, and changes none of them.
    stbtt_Rasterize(&bitmap, 0.25f, const_cast<stbtt_vertex*>(Vertices.data()),
                    static_cast<int>(Vertices.size()), 1.0f, 1.0f, 0.0f, 0.0f, coverage.Left, coverage.Top, 0,
                    nullptr);
    return coverage;
}

}  // namespace balka
