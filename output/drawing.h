#pragma once
// A picture as a list of plain shapes with coordinates and colours, laid out in the core and painted by
// the platform (output/qt/drawing_painter.h): lines, filled or outlined polygons and circles, and texts.
// Coordinates are pixels of the picture, x to the right, y downwards, origin at its top-left corner;
// shapes are painted in list order, anti-aliased.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace balka {

struct Rgb {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    bool operator==(const Rgb&) const = default;
};

struct DrawingPoint {
    double X = 0.0;
    double Y = 0.0;

    bool operator==(const DrawingPoint&) const = default;
};

// A straight line with flat ends.
struct DrawnLine {
    DrawingPoint From;
    DrawingPoint To;
    double Width = 1.0;
    Rgb Colour;

    bool operator==(const DrawnLine&) const = default;
};

// A closed polygon, filled and outlined as given.
struct DrawnPolygon {
    std::vector<DrawingPoint> Points;
    std::optional<Rgb> Fill;
    std::optional<Rgb> Outline;
    double OutlineWidth = 1.0;

    bool operator==(const DrawnPolygon&) const = default;
};

struct DrawnCircle {
    DrawingPoint Centre;
    double Radius = 1.0;
    std::optional<Rgb> Fill;
    std::optional<Rgb> Outline;
    double OutlineWidth = 1.0;

    bool operator==(const DrawnCircle&) const = default;
};

// The font of the drawings' texts: a sans-serif face ("Liberation Sans") at a size in pixels.
struct DrawingFont {
    int PixelSize = 10;
    bool Bold = false;

    bool operator==(const DrawingFont&) const = default;
};

// A line of text whose baseline starts at Origin.
struct DrawnText {
    std::string Text;  // UTF-8
    DrawingPoint Origin;
    DrawingFont Font;
    Rgb Colour;

    bool operator==(const DrawnText&) const = default;
};

using DrawingItem = std::variant<DrawnLine, DrawnPolygon, DrawnCircle, DrawnText>;

struct Drawing {
    int Width = 0;
    int Height = 0;
    Rgb Background{255, 255, 255};
    std::vector<DrawingItem> Items;

    bool operator==(const Drawing&) const = default;
};

// Widths of texts in the drawings' font, which the layout needs to place them.
class DrawingTextMeasurer {
public:
    virtual ~DrawingTextMeasurer() = default;
    // The advance of the text in pixels: where a text drawn after it would start.
    virtual double TextWidth(std::string_view text, const DrawingFont& font) const = 0;
};

}  // namespace balka
