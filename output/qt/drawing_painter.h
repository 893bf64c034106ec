#pragma once
// Drawings laid out in the core (output/drawing.h) painted with QPainter, and their texts measured in the
// same font.

#include <QFont>
#include <QImage>

class QPainter;

#include "output/drawing.h"

namespace balka {

// The font of a drawing's texts.
QFont DrawingQFont(const DrawingFont& font);

class QtDrawingMeasurer : public DrawingTextMeasurer {
public:
    double TextWidth(std::string_view text, const DrawingFont& font) const override;
};

// The drawing painted anti-aliased on an image of its size times `scale`; the image carries the scale as
// its device pixel ratio, so that it shows at the drawing's size on a scaled screen, and sharp.
QImage PaintDrawing(const Drawing& drawing, double scale = 1.0);

// Paints the drawing, its background first, in the painter's coordinates: a device that prints (the PDF)
// gets it as vectors and text.
void PaintDrawingOn(QPainter& painter, const Drawing& drawing);

}  // namespace balka
