#pragma once
// The formula canvas of the web build: the typesetter's three fonts from Liberation Serif (the metric twin
// of "Times New Roman" that the desktop draws with: 13 pt for text and Greek letters, 7 pt for scripts, at
// 96 dpi), read by stb_truetype, and a grey raster drawn as the desktop's canvas draws it: lines through
// pixel centres, anti-aliased, black on white.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "output/formula_canvas.h"
#include "output/web/font_face.h"
#include "output/web/raster_image.h"
#include "output/web/sized_font.h"

namespace balka {

namespace frm {

// The three fonts; measures text the way the canvas draws it, each glyph advancing by whole pixels as the
// desktop's hinted font does. A text measured is remembered. Not for use from several threads at once.
class TWebFormulaFonts : public TTextMeasurer {
public:
    // Texts kept per font; when more come, the kept ones are dropped.
    static constexpr std::size_t kMaxMeasuredTexts = 4096;

    // The face must outlive the fonts.
    explicit TWebFormulaFonts(const FontFace& serif);
    // Offset 0 and the advance width, truncated.
    TTextExtent MeasureText(std::u16string_view text, TFontKind font) const override;
    const SizedFont& Font(TFontKind font) const { return Fonts[static_cast<std::size_t>(font)]; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const {
            return std::hash<std::u16string_view>{}(text);
        }
    };

    std::array<SizedFont, 3> Fonts;
    mutable std::array<std::unordered_map<std::u16string, int, TextHash, std::equal_to<>>, 3> Measured;
};

class TWebFormulaCanvas : public TCanvas {
public:
    // A white canvas of width x height pixels (at least 1 x 1) drawing with the given fonts, which must
    // outlive it.
    TWebFormulaCanvas(const TWebFormulaFonts& fonts, int width, int height);

    void DrawText(std::u16string_view text, TFontKind font, int left, int top) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawLineF(TPointF from, TPointF to, float penWidth) override;
    void DrawPolyline(std::span<const TPoint> points) override;
    void DrawEllipse(int left, int top, int width, int height) override;
    void FillEllipse(int left, int top, int width, int height) override;
    TGreyImage Crop(int width, int height) const override;

private:
    const TWebFormulaFonts& Fonts;
    RasterImage Image;
};

}  // namespace frm

// The characters of a UTF-16 text; an unpaired surrogate reads as U+FFFD.
std::u32string Utf16ToUtf32(std::u16string_view text);

}  // namespace balka
