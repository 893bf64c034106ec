/*
 * Builds the picture services from the bytes of three fonts. Each face is loaded once; the formula
 * fonts are built from the serif face and the drawing fonts from the two sans faces. Formula
 * canvases, painted drawings and saved JPEGs all draw through them.
 */
#include "output/web/web_picture_services.h"

#include <utility>

#include "output/file_writing.h"
#include "output/web/image_encoding.h"

namespace balka {

namespace {

// The scheme's lines and texts stay sharp at this quality, and the file small.
constexpr int kJpegQuality = 90;

}  // namespace

// Members are initialised in declaration order, so the three faces exist before FormulaFonts and
// Drawings are built from them.
TWebPictureServices::TWebPictureServices(WebFontFiles fonts)
    : Serif(std::move(fonts.Serif), "Liberation Serif"),
      Sans(std::move(fonts.Sans), "Liberation Sans"),
      SansBold(std::move(fonts.SansBold), "Liberation Sans Bold"),
      FormulaFonts(Serif),
      Drawings(Sans, SansBold) {}

std::unique_ptr<frm::TCanvas> TWebPictureServices::CreateFormulaCanvas(int width, int height) {
    return std::make_unique<frm::TWebFormulaCanvas>(FormulaFonts, width, height);
}

RasterImage TWebPictureServices::Paint(const Drawing& drawing, double scale) const {
    return PaintDrawing(drawing, scale, Drawings);
}

void TWebPictureServices::SaveDrawingAsJpeg(const Drawing& drawing, double scale,
                                            const std::filesystem::path& path) {
    // Paints at the given scale, encodes at quality 90, and hands the bytes to WriteFileAtomically
    // with the service's temporary names.
    WriteFileAtomically(path, EncodeJpeg(Paint(drawing, scale), kJpegQuality), TemporaryNames());
}

}  // namespace balka
