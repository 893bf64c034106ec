#pragma once
// The formula canvas on a QPainter of any device: the typesetter draws a formula as lines, curves and text
// at the painter's origin, in its coordinates, one unit to a pixel of the formula picture. On a PDF the
// formula stays sharp at any size and its text stays text. The conventions are those of the picture canvas
// (output/qt/qt_formula_canvas.h): the same fonts, line ends on pixel centres, the baseline on a whole pixel,
// so that a formula laid out for its picture is drawn the same.

#include <QPainter>

#include "output/formula_canvas.h"
#include "output/qt/qt_formula_canvas.h"

namespace balka {

class TPainterFormulaCanvas : public frm::TCanvas {
public:
    // Draws with painter, whose state it changes (pen, brush, font) and does not restore; fonts and painter
    // must outlive it.
    TPainterFormulaCanvas(const frm::TQtFormulaFonts& fonts, QPainter& painter);

    void DrawText(std::u16string_view text, frm::TFontKind font, int left, int top) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawLineF(frm::TPointF from, frm::TPointF to, float penWidth) override;
    void DrawPolyline(std::span<const frm::TPoint> points) override;
    void DrawEllipse(int left, int top, int width, int height) override;
    void FillEllipse(int left, int top, int width, int height) override;
    // The drawing is not kept as pixels: a white raster of the size.
    frm::TGreyImage Crop(int width, int height) const override;

private:
    void UsePen(qreal width);

    const frm::TQtFormulaFonts& Fonts;
    QPainter& Painter;
    qreal PenWidth = -1;
};

}  // namespace balka
