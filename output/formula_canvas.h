#pragma once
// The drawing surface of the formula typesetter. The typesetter measures text through TTextMeasurer
// while it lays a formula out, then draws the finished rows on a TCanvas of exactly the picture's size.
// The real implementation draws with QPainter (output/qt/); tests use the fake of
// tests/support/fake_canvas.h.
//
// Coordinates are integer pixels, x to the right, y downwards, origin at the top-left of the canvas.
// A line with integer ends covers the pixels whose centres lie on it (a horizontal 1-pixel line at y
// blackens row y only); all drawing is black on white and anti-aliased.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace balka {

namespace frm {

// The three fonts of the typesetter: text runs (13 pt), scripts and root index (7 pt), Greek letters
// (13 pt).
enum class TFontKind { Text, Script, Greek };

// Horizontal extent of a text: `Width` is the extent of its characters without any blank margin the
// graphics library adds around a drawn string; drawing the text with its layout point at x + `Offset`
// makes the first character begin at x.
struct TTextExtent {
    int Offset = 0;
    int Width = 0;
};

class TTextMeasurer {
public:
    virtual ~TTextMeasurer() = default;
    virtual TTextExtent MeasureText(std::u16string_view text, TFontKind font) const = 0;
};

struct TPoint {
    int X = 0;
    int Y = 0;
};

struct TPointF {
    float X = 0;
    float Y = 0;
};

// An 8-bit grey raster, rows from the top, 0 black, 255 white.
struct TGreyImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;  // Width * Height bytes
};

class TCanvas {
public:
    virtual ~TCanvas() = default;
    // Text in the given font with (left, top) as the top-left corner of its layout box, as GDI+ places
    // a string: the baseline lies the font's ascent below `top`.
    virtual void DrawText(std::u16string_view text, TFontKind font, int left, int top) = 0;
    // A 1-pixel line with flat ends.
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    // A line with fractional ends and the given pen width (the root sign uses 1 and 2.5).
    virtual void DrawLineF(TPointF from, TPointF to, float penWidth) = 0;
    // 1-pixel segments joining the points in order.
    virtual void DrawPolyline(std::span<const TPoint> points) = 0;
    // Outline (1 pixel) or filled disc of the ellipse inscribed in the box.
    virtual void DrawEllipse(int left, int top, int width, int height) = 0;
    virtual void FillEllipse(int left, int top, int width, int height) = 0;
    // The rectangle (0, 0, width, height) of the canvas as grey pixels; parts outside the canvas white.
    virtual TGreyImage Crop(int width, int height) const = 0;
};

}  // namespace frm

}  // namespace balka
