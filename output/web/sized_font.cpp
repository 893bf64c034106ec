/*
 * Lays out and paints a text at one size: each glyph moves the pen by its scaled advance plus its
 * kerning with the glyph before, and painting blends each glyph's coverage at the pen. Coverages
 * are rendered by the face at a quarter-pixel shift and cached by glyph and quarter.
 */
#include "output/web/sized_font.h"

#include <cmath>

namespace balka {

namespace {

constexpr int kPlacesInPixel = 4;

}  // namespace

SizedFont::SizedFont(const FontFace& face, double emPixels, GlyphSpacing spacing)
    : Face(face), Scale(face.ScaleForEm(emPixels)), Spacing(spacing) {}

int SizedFont::AscentPixels() const {
    return static_cast<int>(std::ceil(Face.Ascent() * Scale));
}

double SizedFont::GlyphAdvance(int glyph) const {
    const double advance = Face.Advance(glyph) * Scale;
    return Spacing == GlyphSpacing::WholePixels ? std::round(advance) : advance;
}

double SizedFont::GlyphKerning(int left, int right) const {
    const double kerning = Face.Kerning(left, right) * Scale;
    return Spacing == GlyphSpacing::WholePixels ? std::round(kerning) : kerning;
}

double SizedFont::Advance(std::u32string_view text) const {
    double width = 0.0;
    int previous = -1;
    for (const char32_t character : text) {
        const int glyph = Face.Glyph(character);
        width += (previous >= 0 ? GlyphKerning(previous, glyph) : 0.0) + GlyphAdvance(glyph);
        previous = glyph;
    }
    return width;
}

// Example: x 10.6 gives place 2, so the glyph is rendered shifted 0.5 pixel and kept under key
// glyph * 4 + 2; the map keeps the reference valid as more glyphs are added.
const Coverage& SizedFont::Glyph(int glyph, double x) const {
    const int place = static_cast<int>(std::floor((x - std::floor(x)) * kPlacesInPixel));
    const int key = glyph * kPlacesInPixel + place;
    if (const auto found = Glyphs.find(key); found != Glyphs.end()) {
        return found->second;
    }
    return Glyphs.emplace(key, Face.GlyphCoverage(glyph, Scale, static_cast<double>(place) / kPlacesInPixel))
        .first->second;
}

void SizedFont::Paint(RasterImage& image, std::u32string_view text, double x, double baseline,
                      Rgb colour) const {
    const int baselineRow = static_cast<int>(std::lround(baseline));
    int previous = -1;
    double pen = x;
    for (const char32_t character : text) {
        const int glyph = Face.Glyph(character);
        if (previous >= 0) {
            pen += GlyphKerning(previous, glyph);
        }
        // The box goes at the whole pixel under the pen and at the baseline row; the pen's
        // fraction lies in the cached glyph's shift.
        image.Paint(Glyph(glyph, pen), colour, static_cast<int>(std::floor(pen)), baselineRow);
        pen += GlyphAdvance(glyph);
        previous = glyph;
    }
}

}  // namespace balka
