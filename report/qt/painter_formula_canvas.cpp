/*
 * Draws formulas straight onto the given QPainter as vectors, with every coordinate moved by half
 * a unit through Centre. UsePen caches the pen width in PenWidth, so a new pen is built only when
 * a call needs another width. The brush stays black between calls, and FillEllipse relies on that.
 */
#include "report/qt/painter_formula_canvas.h"

#include <QPen>
#include <QPointF>
#include <QString>
#include <cmath>
#include <vector>

namespace balka {

namespace {

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Line ends sit on pixel centres, as on the picture canvas.
QPointF Centre(qreal x, qreal y) {
    // For example, a line from (2,5) to (6,5) is drawn at y 5.5, so a pen 1 wide covers pixel row
    // 5 exactly.
    return {x + 0.5, y + 0.5};
}

}  // namespace

TPainterFormulaCanvas::TPainterFormulaCanvas(const frm::TQtFormulaFonts& fonts, QPainter& painter)
    : Fonts(fonts), Painter(painter) {
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    Painter.setBrush(Qt::black);
    // PenWidth starts at -1, so this first call always installs the pen.
    UsePen(1);
}

void TPainterFormulaCanvas::UsePen(qreal width) {
    if (width != PenWidth) {
        // Flat caps keep a line from reaching past its end points.
        Painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        PenWidth = width;
    }
}

void TPainterFormulaCanvas::DrawText(std::u16string_view text, frm::TFontKind font, int left, int top) {
    if (text.empty()) {
        return;
    }
    Painter.setFont(Fonts.Font(font));
    // For example, top 10 with an offset of 12.6 puts the baseline on 23.
    const qreal baseline = std::round(top + Fonts.BaselineOffset(font));
    Painter.drawText(QPointF(left, baseline), ToQString(text));
}

void TPainterFormulaCanvas::DrawLine(int x1, int y1, int x2, int y2) {
    UsePen(1);
    Painter.drawLine(Centre(x1, y1), Centre(x2, y2));
}

void TPainterFormulaCanvas::DrawLineF(frm::TPointF from, frm::TPointF to, float penWidth) {
    UsePen(penWidth);
    Painter.drawLine(Centre(from.X, from.Y), Centre(to.X, to.Y));
}

void TPainterFormulaCanvas::DrawPolyline(std::span<const frm::TPoint> points) {
    UsePen(1);
    std::vector<QPointF> centres;
    centres.reserve(points.size());
    for (const frm::TPoint& p : points) {
        centres.push_back(Centre(p.X, p.Y));
    }
    Painter.drawPolyline(centres.data(), static_cast<int>(centres.size()));
}

void TPainterFormulaCanvas::DrawEllipse(int left, int top, int width, int height) {
    UsePen(1);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawEllipse(QRectF(Centre(left, top), QSizeF(width, height)));
    // Back to the black brush that FillEllipse fills with.
    Painter.setBrush(Qt::black);
}

void TPainterFormulaCanvas::FillEllipse(int left, int top, int width, int height) {
    const QPen pen = Painter.pen();
    Painter.setPen(Qt::NoPen);
    Painter.drawEllipse(QRectF(Centre(left, top), QSizeF(width, height)));
    // The saved pen goes back so that the cached PenWidth still matches it.
    Painter.setPen(pen);
}

frm::TGreyImage TPainterFormulaCanvas::Crop(int width, int height) const {
    // The size_t cast makes width*height multiply in size_t rather than int.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, 255)};
}

}  // namespace balka
