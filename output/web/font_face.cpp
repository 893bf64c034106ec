/*
 * Wraps stb_truetype for one font: the constructor keeps the file's bytes and sets up the
 * library's font info over them, and the other methods pass glyph indices and scales to the
 * library and return its font-unit metrics or a rendered coverage box.
 */
#include "output/web/font_face.h"

#include <utility>

#include "common/error.h"

namespace balka {

// Bytes is moved in before anything else because the font info points into its buffer; index 0 is
// the file's first font.
FontFace::FontFace(std::string bytes, const std::string& name) : Bytes(std::move(bytes)) {
    const auto* data = reinterpret_cast<const unsigned char*>(Bytes.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (Bytes.size() < 12 || offset < 0 || stbtt_InitFont(&Info, data, offset) == 0) {
        throw Error(ErrorKind::Internal, "Шрифт «" + name + "» не прочитан: это не шрифт TrueType.");
    }
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&Info, &Ascent_, &descent, &lineGap);
}

double FontFace::ScaleForEm(double emPixels) const {
    return stbtt_ScaleForMappingEmToPixels(&Info, static_cast<float>(emPixels));
}

int FontFace::Glyph(char32_t character) const {
    return stbtt_FindGlyphIndex(&Info, static_cast<int>(character));
}

int FontFace::Advance(int glyph) const {
    int advance = 0;
    int leftBearing = 0;
    stbtt_GetGlyphHMetrics(&Info, glyph, &advance, &leftBearing);
    return advance;
}

int FontFace::Kerning(int left, int right) const {
    return stbtt_GetGlyphKernAdvance(&Info, left, right);
}

Coverage FontFace::GlyphCoverage(int glyph, double scale, double shiftX) const {
    const auto s = static_cast<float>(scale);
    const auto shift = static_cast<float>(shiftX);
    Coverage coverage;
    int right = 0;
    int bottom = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(&Info, glyph, s, s, shift, 0.0f, &coverage.Left, &coverage.Top, &right,
                                    &bottom);
    coverage.Width = right - coverage.Left;
    coverage.Height = bottom - coverage.Top;
    // A glyph with no outline gives a box of no area and returns an empty coverage, which paints
    // nothing.
    if (coverage.Width <= 0 || coverage.Height <= 0) {
        return {};
    }
    coverage.Pixels.resize(static_cast<std::size_t>(coverage.Width) *
                           static_cast<std::size_t>(coverage.Height));
    // Rows are packed: the stride passed is the box width.
    stbtt_MakeGlyphBitmapSubpixel(&Info, coverage.Pixels.data(), coverage.Width, coverage.Height,
                                  coverage.Width, s, s, shift, 0.0f, glyph);
    return coverage;
}

}  // namespace balka
