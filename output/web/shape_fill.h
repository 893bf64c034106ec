#pragma once
// Shapes of straight edges filled with anti-aliasing, as the coverage of the pixels they touch: lines of a
// width, polygons, ellipses and rings. The contours of one shape are filled together, overlaps once, so a
// polyline of several lines is as dark where they meet as along them. Coordinates are pixels, x to the
// right, y downwards, a pixel's centre half a pixel into it.

#include <span>
#include <vector>

#include "output/drawing.h"
#include "output/web/raster_image.h"
#include "output/web/truetype.h"

namespace balka {

class Shape {
public:
    // A closed polygon.
    void AddPolygon(std::span<const DrawingPoint> points);
    // A band of the width along the line, its ends cut square across it at the ends, or half the width beyond
    // them with longEnds. A line of no length adds nothing.
    void AddLine(DrawingPoint from, DrawingPoint to, double width, bool longEnds = false);
    // The ellipse with the given centre and radii.
    void AddEllipse(DrawingPoint centre, double radiusX, double radiusY);
    // The outline of that ellipse drawn with a pen of the width.
    void AddRing(DrawingPoint centre, double radiusX, double radiusY, double width);

    bool Empty() const { return Vertices.empty(); }
    // The coverage of the shape's pixels; an empty box for an empty shape.
    Coverage Fill() const;

private:
    void AddEllipseContour(DrawingPoint centre, double radiusX, double radiusY, bool reversed);
    void MoveTo(DrawingPoint point);
    void LineTo(DrawingPoint point);

    std::vector<stbtt_vertex> Vertices;
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;
};

}  // namespace balka
