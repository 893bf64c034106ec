/*
 * Paints core drawings with QPainter: each DrawingItem is dispatched by std::visit to the
 * ItemPainter overload for its kind, which sets its own pen and brush before drawing. PaintDrawing
 * makes a raster image of the scaled size and hands it to PaintDrawingOn, which wraps its work in
 * save and restore so the caller's painter state comes back unchanged. Texts are measured with the
 * same DrawingQFont they are painted in, so measured widths match what is drawn.
 */
#include "output/qt/drawing_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace balka {

namespace {

QColor Colour(Rgb rgb) {
    return {rgb.R, rgb.G, rgb.B};
}

QPointF Point(DrawingPoint point) {
    return {point.X, point.Y};
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Sets the pen and brush of a shape filled and outlined as given.
void Prepare(QPainter& painter, const std::optional<Rgb>& fill, const std::optional<Rgb>& outline,
             double width) {
    // An absent fill or outline means none at all, so a polygon with only a fill is drawn without
    // an edge.
    painter.setBrush(fill ? QBrush(Colour(*fill)) : QBrush(Qt::NoBrush));
    painter.setPen(outline ? QPen(Colour(*outline), width) : QPen(Qt::NoPen));
}

struct ItemPainter {
    QPainter& Painter;

    void operator()(const DrawnLine& line) const {
        // A flat cap ends the line exactly at its two points instead of extending it by half its
        // width.
        Painter.setPen(QPen(Colour(line.Colour), line.Width, Qt::SolidLine, Qt::FlatCap));
        Painter.drawLine(Point(line.From), Point(line.To));
    }
    void operator()(const DrawnPolygon& polygon) const {
        QPolygonF points;
        for (DrawingPoint point : polygon.Points) {
            points << Point(point);
        }
        Prepare(Painter, polygon.Fill, polygon.Outline, polygon.OutlineWidth);
        Painter.drawPolygon(points);
    }
    void operator()(const DrawnCircle& circle) const {
        Prepare(Painter, circle.Fill, circle.Outline, circle.OutlineWidth);
        Painter.drawEllipse(Point(circle.Centre), circle.Radius, circle.Radius);
    }
    void operator()(const DrawnText& text) const {
        Painter.setFont(DrawingQFont(text.Font));
        Painter.setPen(Colour(text.Colour));
        // QPainter's point form of drawText puts the text's baseline at the given point.
        Painter.drawText(Point(text.Origin), Text(text.Text));
    }
};

}  // namespace

QFont DrawingQFont(const DrawingFont& font) {
    QFont result(QStringLiteral("Liberation Sans"));
    result.setPixelSize(font.PixelSize);
    result.setBold(font.Bold);
    return result;
}

double QtDrawingMeasurer::TextWidth(std::string_view text, const DrawingFont& font) const {
    return QFontMetricsF(DrawingQFont(font)).horizontalAdvance(Text(text));
}

QImage PaintDrawing(const Drawing& drawing, double scale) {
    QImage image(static_cast<int>(std::lround(drawing.Width * scale)),
                 static_cast<int>(std::lround(drawing.Height * scale)), QImage::Format_RGB32);
    // With the ratio set, the painter works in drawing units: a drawing 200 wide at scale 2 gives
    // a 400-pixel image painted in 200-unit coordinates.
    image.setDevicePixelRatio(scale);
    // The whole image, its last pixels too where the scale leaves the drawing half a pixel short of them.
    image.fill(Colour(drawing.Background));
    QPainter painter(&image);
    PaintDrawingOn(painter, drawing);
    return image;
}

void PaintDrawingOn(QPainter& painter, const Drawing& drawing) {
    painter.save();
    // The hints are set after save so that restore undoes them too.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, drawing.Width, drawing.Height), Colour(drawing.Background));
    const ItemPainter paint{painter};
    // Items are painted in list order, so later ones lie over earlier ones.
    for (const DrawingItem& item : drawing.Items) {
        std::visit(paint, item);
    }
    painter.restore();
}

}  // namespace balka
