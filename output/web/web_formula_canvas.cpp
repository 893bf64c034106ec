/*
 * Implements the formula typesetter's text measurer and canvas on a grey raster. TWebFormulaFonts
 * holds three sizes of one serif face with whole-pixel spacing and caches measured widths per
 * font. TWebFormulaCanvas draws texts through those fonts and draws lines and ellipses as Shape
 * fills, black on white, and Crop copies the result out. UTF-16 texts are converted to code points
 * first.
 */
#include "output/web/web_formula_canvas.h"

#include <algorithm>

#include "output/web/shape_fill.h"

namespace balka {

std::u32string Utf16ToUtf32(std::u16string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A high surrogate followed by a low one makes one character: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            characters.push_back(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                 (static_cast<char32_t>(text[++i]) - 0xDC00));
        } else if (unit >= 0xD800 && unit < 0xE000) {
            characters.push_back(0xFFFD);
        } else {
            characters.push_back(unit);
        }
    }
    return characters;
}

namespace frm {

namespace {

// The desktop's sizes: 13 and 7 points at 96 dpi, which Qt takes as whole pixels.
constexpr double kTextPixels = 17;
constexpr double kScriptPixels = 9;
constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kPaper{255, 255, 255};

// Line ends sit on pixel centres.
DrawingPoint Centre(double x, double y) {
    // A one-pixel line between whole coordinates then fully covers one pixel row instead of half
    // of two: at y 3 it becomes a band from 3.0 to 4.0.
    return {x + 0.5, y + 0.5};
}

}  // namespace

// Index 1 is the script size; indices 0 and 2 are both the text size.
TWebFormulaFonts::TWebFormulaFonts(const FontFace& serif)
    : Fonts{SizedFont(serif, kTextPixels, GlyphSpacing::WholePixels),
            SizedFont(serif, kScriptPixels, GlyphSpacing::WholePixels),
            SizedFont(serif, kTextPixels, GlyphSpacing::WholePixels)} {}

TTextExtent TWebFormulaFonts::MeasureText(std::u16string_view text, TFontKind font) const {
    if (text.empty()) {
        return {};
    }
    // The transparent hash and equal_to<> look up the view as it is, so a string is built only
    // when storing; a full cache is emptied at once.
    auto& measured = Measured[static_cast<std::size_t>(font)];
    if (const auto found = measured.find(text); found != measured.end()) {
        return {0, found->second};
    }
    if (measured.size() >= kMaxMeasuredTexts) {
        measured.clear();
    }
    const int width = static_cast<int>(Font(font).Advance(Utf16ToUtf32(text)));
    measured.emplace(text, width);
    return {0, width};
}

TWebFormulaCanvas::TWebFormulaCanvas(const TWebFormulaFonts& fonts, int width, int height)
    : Fonts(fonts), Image(width, height, 1, kPaper) {}

void TWebFormulaCanvas::DrawText(std::u16string_view text, TFontKind font, int left, int top) {
    const SizedFont& sized = Fonts.Font(font);
    // The baseline lies the rounded-up ascent below the given top.
    sized.Paint(Image, Utf16ToUtf32(text), left, top + sized.AscentPixels(), kInk);
}

void TWebFormulaCanvas::DrawLine(int x1, int y1, int x2, int y2) {
    Shape line;
    line.AddLine(Centre(x1, y1), Centre(x2, y2), 1.0);
    Image.Paint(line.Fill(), kInk);
}

void TWebFormulaCanvas::DrawLineF(TPointF from, TPointF to, float penWidth) {
    Shape line;
    line.AddLine(Centre(from.X, from.Y), Centre(to.X, to.Y), penWidth);
    Image.Paint(line.Fill(), kInk);
}

void TWebFormulaCanvas::DrawPolyline(std::span<const TPoint> points) {
    Shape polyline;
    // All segments are one shape, so their joints are inked once; fewer than two points give an
    // empty shape, which paints nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        polyline.AddLine(Centre(points[i - 1].X, points[i - 1].Y), Centre(points[i].X, points[i].Y), 1.0);
    }
    Image.Paint(polyline.Fill(), kInk);
}

void TWebFormulaCanvas::DrawEllipse(int left, int top, int width, int height) {
    Shape ring;
    ring.AddRing(Centre(left + width / 2.0, top + height / 2.0), width / 2.0, height / 2.0, 1.0);
    Image.Paint(ring.Fill(), kInk);
}

void TWebFormulaCanvas::FillEllipse(int left, int top, int width, int height) {
    Shape disc;
    disc.AddEllipse(Centre(left + width / 2.0, top + height / 2.0), width / 2.0, height / 2.0);
    Image.Paint(disc.Fill(), kInk);
}

// The overlap of the requested size and the canvas is copied row by row from the top-left; the
// pixels outside it stay white.
TGreyImage TWebFormulaCanvas::Crop(int width, int height) const {
    TGreyImage crop{
        width, height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 255)};
    const int rows = std::min(height, Image.Height);
    const int columns = std::min(width, Image.Width);
    for (int y = 0; y < rows; ++y) {
        std::copy_n(Image.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * Image.Width, columns,
                    crop.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    return crop;
}

}  // namespace frm

}  // namespace balka
