#pragma once
// The formula canvas on Qt: QPainter on a QImage, anti-aliased, black on white, with the typesetter's
// fonts ("Times New Roman" 13 pt for text and Greek letters, 7 pt for scripts, at 96 dpi; fontconfig
// puts Liberation Serif in its place on Linux). Needs a QGuiApplication (any platform plugin,
// "offscreen" included).

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "output/formula_canvas.h"

namespace balka {

namespace frm {

// A text shaped in one of the fonts: the glyphs the canvas draws and the width the typesetter measures.
struct TShapedText {
    QList<QGlyphRun> Runs;  // glyph positions relative to the start of the baseline
    int Width = 0;          // advance width, truncated
};

// The three fonts; measures text the way the canvas draws it. A text is shaped once: the glyphs found
// when it is measured are kept and drawn, and a text that comes again (the same symbols and numbers
// recur across the formulas of a report) is neither shaped nor measured anew. Not for use from several
// threads at once.
class TQtFormulaFonts : public TTextMeasurer {
public:
    // Texts kept per font; when more come, the kept ones are dropped.
    static constexpr std::size_t kMaxShapedTexts = 4096;

    TQtFormulaFonts();
    // Offset 0 (Qt adds no blank margin around a string) and the advance width, truncated.
    TTextExtent MeasureText(std::u16string_view text, TFontKind font) const override;
    // The text (not empty) shaped in the font; valid until the next call.
    const TShapedText& Shaped(std::u16string_view text, TFontKind font) const;
    const QFont& Font(TFontKind font) const { return Set().Fonts[static_cast<std::size_t>(font)]; }
    // Distance from the top of a string's layout box to its baseline.
    qreal BaselineOffset(TFontKind font) const {
        return Set().Metrics[static_cast<std::size_t>(font)].ascent();
    }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const {
            return std::hash<std::u16string_view>{}(text);
        }
    };
    using ShapedTexts = std::unordered_map<std::u16string, TShapedText, TextHash, std::equal_to<>>;

    struct TFontSet {
        std::array<QFont, 3> Fonts;
        std::array<QFontMetricsF, 3> Metrics;
    };
    // Made when first used: the window's start does not wait for the family to be looked up.
    const TFontSet& Set() const;

    mutable std::optional<TFontSet> Set_;
    mutable std::array<ShapedTexts, 3> Shaped_;
};

class TQtFormulaCanvas : public TCanvas {
public:
    // A white canvas of width x height pixels (at least 1 x 1) drawing with the given fonts, which must
    // outlive it.
    TQtFormulaCanvas(const TQtFormulaFonts& fonts, int width, int height);
    ~TQtFormulaCanvas() override;

    void DrawText(std::u16string_view text, TFontKind font, int left, int top) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawLineF(TPointF from, TPointF to, float penWidth) override;
    void DrawPolyline(std::span<const TPoint> points) override;
    void DrawEllipse(int left, int top, int width, int height) override;
    void FillEllipse(int left, int top, int width, int height) override;
    TGreyImage Crop(int width, int height) const override;

    const QImage& Image() const { return Image_; }

private:
    void UsePen(qreal width);

    const TQtFormulaFonts& Fonts;
    QImage Image_;
    QPainter Painter;
    qreal PenWidth = -1;
};

}  // namespace frm

}  // namespace balka
