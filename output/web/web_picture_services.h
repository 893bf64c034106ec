#pragma once
// The picture services of the web build, without Qt: the formula pictures and the diagrams drawn with
// Liberation Serif, the drawings with Liberation Sans, all read by stb_truetype from the fonts' bytes (the
// page carries them), the scheme picture written as a JPEG by stb_image_write.

#include <filesystem>
#include <memory>
#include <string>

#include "output/picture_services.h"
#include "output/web/drawing_raster.h"
#include "output/web/font_face.h"
#include "output/web/web_formula_canvas.h"

namespace balka {

// The bytes of the TrueType files of the three faces.
struct WebFontFiles {
    std::string Serif;     // LiberationSerif-Regular.ttf
    std::string Sans;      // LiberationSans-Regular.ttf
    std::string SansBold;  // LiberationSans-Bold.ttf
};

class TWebPictureServices : public TPictureServices {
public:
    // Throws Error (kind Internal) when a file is no TrueType font.
    explicit TWebPictureServices(WebFontFiles fonts);

    const frm::TTextMeasurer& FormulaTextMeasurer() const override { return FormulaFonts; }
    std::unique_ptr<frm::TCanvas> CreateFormulaCanvas(int width, int height) override;
    const DrawingTextMeasurer& DrawingMeasurer() const override { return Drawings; }
    void SaveDrawingAsJpeg(const Drawing& drawing, double scale, const std::filesystem::path& path) override;

    // The drawing enlarged by scale, as SaveDrawingAsJpeg paints it.
    RasterImage Paint(const Drawing& drawing, double scale) const;

private:
    FontFace Serif;
    FontFace Sans;
    FontFace SansBold;
    frm::TWebFormulaFonts FormulaFonts;
    DrawingFonts Drawings;
};

}  // namespace balka
