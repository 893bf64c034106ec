#pragma once
// One TrueType font read from its file's bytes: its glyphs, their advances and kerning in font units, and a
// glyph's coverage at a size. The bytes are kept for the life of the face.

#include <string>

#include "output/web/raster_image.h"
#include "output/web/truetype.h"

namespace balka {

class FontFace {
public:
    // Throws Error (kind Internal) naming the font when the bytes are no TrueType font.
    FontFace(std::string bytes, const std::string& name);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Pixels per font unit for a font whose em is emPixels high (the size of CSS and of Qt's pixel size).
    double ScaleForEm(double emPixels) const;
    // Font units above the baseline.
    int Ascent() const { return Ascent_; }
    // The glyph of a character; 0 (the missing glyph) when the font has none.
    int Glyph(char32_t character) const;
    // Font units from the glyph's origin to the next glyph's.
    int Advance(int glyph) const;
    // The kerning between two glyphs in font units, 0 when none.
    int Kerning(int left, int right) const;
    // The glyph's anti-aliased coverage at the scale, its box placed relative to the glyph's origin on the
    // baseline (y downwards), the origin shiftX pixels (0 to 1) right of a pixel's left edge.
    Coverage GlyphCoverage(int glyph, double scale, double shiftX) const;

private:
    std::string Bytes;
    stbtt_fontinfo Info{};
    int Ascent_ = 0;
};

}  // namespace balka
