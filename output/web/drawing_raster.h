#pragma once
// The drawings laid out in the core (output/drawing.h) painted into an RGB raster, their texts in Liberation
// Sans (regular and bold) read by stb_truetype, as the desktop paints them with Qt: anti-aliased, lines
// with flat ends, shapes in list order.

#include <map>
#include <string_view>
#include <utility>

#include "output/drawing.h"
#include "output/web/font_face.h"
#include "output/web/raster_image.h"
#include "output/web/sized_font.h"

namespace balka {

// The drawings' font at each size; measures texts as they are painted. Not for use from several threads at
// once.
class DrawingFonts : public DrawingTextMeasurer {
public:
    // The faces must outlive the fonts.
    DrawingFonts(const FontFace& regular, const FontFace& bold);
    double TextWidth(std::string_view text, const DrawingFont& font) const override;
    // The font with its em the font's pixel size times scale high.
    const SizedFont& Sized(const DrawingFont& font, double scale) const;

private:
    const FontFace& Regular;
    const FontFace& Bold;
    mutable std::map<std::pair<double, bool>, SizedFont> Fonts;
};

// The drawing enlarged by scale (its pixels times scale, rounded), on its background.
RasterImage PaintDrawing(const Drawing& drawing, double scale, const DrawingFonts& fonts);

// The characters of a UTF-8 text; a byte that starts no character reads as U+FFFD.
std::u32string Utf8ToUtf32(std::string_view text);

}  // namespace balka
