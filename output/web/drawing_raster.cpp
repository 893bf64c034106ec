/*
 * Paints a laid-out Drawing into an RGB RasterImage: PaintDrawing makes the canvas and hands each
 * item to ItemPainter through std::visit, which scales every coordinate and width, fills lines,
 * polygons and circles as Shapes and paints texts with SizedFont glyphs. DrawingFonts keeps one
 * SizedFont per pixel size and weight with exact spacing, so a text is measured with the same
 * advances it is painted with.
 */
#include "output/web/drawing_raster.h"

#include <cmath>
#include <variant>
#include <vector>

#include "common/utf8.h"
#include "output/web/shape_fill.h"

namespace balka {

// The loop moves forward only as ReadUtf8Character advances pos past each character it reads.
std::u32string Utf8ToUtf32(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        characters.push_back(ReadUtf8Character(text, pos));
    }
    return characters;
}

DrawingFonts::DrawingFonts(const FontFace& regular, const FontFace& bold) : Regular(regular), Bold(bold) {}

// Cached by the pixel size the scale gives and by weight, so 12 px at scale 2 and 24 px at scale 1
// share one entry; std::map keeps the returned reference valid as later sizes are added.
const SizedFont& DrawingFonts::Sized(const DrawingFont& font, double scale) const {
    const double pixels = font.PixelSize * scale;
    const auto key = std::make_pair(pixels, font.Bold);
    if (const auto found = Fonts.find(key); found != Fonts.end()) {
        return found->second;
    }
    return Fonts.try_emplace(key, font.Bold ? Bold : Regular, pixels, GlyphSpacing::Exact).first->second;
}

double DrawingFonts::TextWidth(std::string_view text, const DrawingFont& font) const {
    return Sized(font, 1.0).Advance(Utf8ToUtf32(text));
}

namespace {

struct ItemPainter {
    RasterImage& Image;
    double Scale;
    const DrawingFonts& Fonts;

    DrawingPoint Scaled(DrawingPoint point) const { return {point.X * Scale, point.Y * Scale}; }

    // Each edge runs from a point to the next and the last back to the first, its ends extended by
    // half the width so that corners are filled; all edges are one shape, so overlapping corners
    // are inked once.
    void Outline(const std::vector<DrawingPoint>& points, Rgb colour, double width) const {
        Shape outline;
        for (std::size_t i = 0; i < points.size(); ++i) {
            outline.AddLine(Scaled(points[i]), Scaled(points[(i + 1) % points.size()]), width * Scale, true);
        }
        Image.Paint(outline.Fill(), colour);
    }

    void operator()(const DrawnLine& line) const {
        Shape shape;
        shape.AddLine(Scaled(line.From), Scaled(line.To), line.Width * Scale);
        Image.Paint(shape.Fill(), line.Colour);
    }
    // The fill is painted before the outline, so the outline lies on top of it.
    void operator()(const DrawnPolygon& polygon) const {
        if (polygon.Fill) {
            std::vector<DrawingPoint> points;
            for (const DrawingPoint point : polygon.Points) {
                points.push_back(Scaled(point));
            }
            Shape shape;
            shape.AddPolygon(points);
            Image.Paint(shape.Fill(), *polygon.Fill);
        }
        if (polygon.Outline) {
            Outline(polygon.Points, *polygon.Outline, polygon.OutlineWidth);
        }
    }
    void operator()(const DrawnCircle& circle) const {
        const DrawingPoint centre = Scaled(circle.Centre);
        const double radius = circle.Radius * Scale;
        if (circle.Fill) {
            Shape disc;
            disc.AddEllipse(centre, radius, radius);
            Image.Paint(disc.Fill(), *circle.Fill);
        }
        if (circle.Outline) {
            Shape ring;
            ring.AddRing(centre, radius, radius, circle.OutlineWidth * Scale);
            Image.Paint(ring.Fill(), *circle.Outline);
        }
    }
    void operator()(const DrawnText& text) const {
        const DrawingPoint origin = Scaled(text.Origin);
        Fonts.Sized(text.Font, Scale).Paint(Image, Utf8ToUtf32(text.Text), origin.X, origin.Y, text.Colour);
    }
};

}  // namespace

// Example: a 300 x 200 drawing at scale 1.5 gives 450 x 300 pixels; items later in the list paint
// over earlier ones.
RasterImage PaintDrawing(const Drawing& drawing, double scale, const DrawingFonts& fonts) {
    RasterImage image(static_cast<int>(std::lround(drawing.Width * scale)),
                      static_cast<int>(std::lround(drawing.Height * scale)), 3, drawing.Background);
    const ItemPainter paint{image, scale, fonts};
    for (const DrawingItem& item : drawing.Items) {
        std::visit(paint, item);
    }
    return image;
}

}  // namespace balka
