#pragma once
// The picture services of the program on Qt: formula canvases and drawings painted with QPainter and the
// picture resources compiled into the program. Create it after the QGuiApplication (the window's, or
// balka-cli's with the "offscreen" platform). A scheme's JPEG is encoded once and its bytes kept for the
// later reports.

#include <map>
#include <string>

#include "output/picture_services.h"
#include "output/qt/drawing_painter.h"
#include "output/qt/qt_formula_canvas.h"

namespace balka {

class TQtPictureServices : public TPictureServices {
public:
    const frm::TTextMeasurer& FormulaTextMeasurer() const override { return Fonts; }
    std::unique_ptr<frm::TCanvas> CreateFormulaCanvas(int width, int height) override;
    void SaveResourceAsJpeg(const std::string& resourceName, const std::filesystem::path& path) override;
    const DrawingTextMeasurer& DrawingMeasurer() const override { return DrawingTexts; }
    void SaveDrawingAsJpeg(const Drawing& drawing, const std::filesystem::path& path) override;

private:
    frm::TQtFormulaFonts Fonts;
    QtDrawingMeasurer DrawingTexts;
    std::map<std::string, std::string> Jpegs;  // by resource name
};

}  // namespace balka
