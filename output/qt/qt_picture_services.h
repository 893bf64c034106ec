#pragma once
// The picture services of the program on Qt: formula canvases and drawings painted with QPainter and the
// fonts they need. Create it after the QGuiApplication (the window's, or balka-cli's with the "offscreen"
// platform).

#include "output/picture_services.h"
#include "output/qt/drawing_painter.h"
#include "output/qt/qt_formula_canvas.h"

namespace balka {

class TQtPictureServices : public TPictureServices {
public:
    const frm::TTextMeasurer& FormulaTextMeasurer() const override { return Fonts; }
    std::unique_ptr<frm::TCanvas> CreateFormulaCanvas(int width, int height) override;
    const DrawingTextMeasurer& DrawingMeasurer() const override { return DrawingTexts; }
    void SaveDrawingAsJpeg(const Drawing& drawing, double scale, const std::filesystem::path& path) override;

private:
    frm::TQtFormulaFonts Fonts;
    QtDrawingMeasurer DrawingTexts;
};

}  // namespace balka
