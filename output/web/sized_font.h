#pragma once
// A font face at one size: the advance of a text, and the text's glyphs painted on an image. Glyphs are
// rendered once per place within a pixel and kept. Not for use from several threads at once.

#include <string_view>
#include <unordered_map>

#include "output/drawing.h"
#include "output/web/font_face.h"
#include "output/web/raster_image.h"

namespace balka {

// How the glyphs of a text follow each other.
enum class GlyphSpacing {
    WholePixels,  // each advance and kerning rounded to a whole pixel, as a hinted font has them
    Exact,        // the font's advances and kerning scaled as they are
};

class SizedFont {
public:
    // The face (which must outlive this) with its em emPixels high.
    SizedFont(const FontFace& face, double emPixels, GlyphSpacing spacing);

    // Pixels from the start of the text to the end of its last glyph's advance.
    double Advance(std::u32string_view text) const;
    // Whole pixels from the top of a line of text to its baseline: the font's ascent rounded up.
    int AscentPixels() const;
    // Paints the text with its baseline starting at (x, baseline).
    void Paint(RasterImage& image, std::u32string_view text, double x, double baseline, Rgb colour) const;

private:
    double GlyphAdvance(int glyph) const;
    double GlyphKerning(int left, int right) const;
    const Coverage& Glyph(int glyph, double x) const;

    const FontFace& Face;
    double Scale;
    GlyphSpacing Spacing;
    // By glyph and quarter pixel of its origin.
    mutable std::unordered_map<int, Coverage> Glyphs;
};

}  // namespace balka
