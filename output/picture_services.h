#pragma once
// What the report writers need from the graphics platform, behind an interface so that the core holds
// no Qt: text measuring and canvases for the formula pictures, and the measuring and JPEG export of a drawing
// laid out in the core (output/drawing.h). It also
// holds the temporary names of the files the reports write, drawn from one engine for the life of the
// services. The Qt implementation is TQtPictureServices (output/qt/); tests use FakePictureServices
// (tests/support/fake_canvas.h).

#include <filesystem>
#include <memory>
#include <string>

#include "output/drawing.h"
#include "output/formula_canvas.h"
#include "output/temporary_names.h"

namespace balka {

class TPictureServices {
public:
    virtual ~TPictureServices() = default;
    // Measures text in the fonts of the formula pictures.
    virtual const frm::TTextMeasurer& FormulaTextMeasurer() const = 0;
    // A white canvas of the given size (at least 1 x 1) whose text matches FormulaTextMeasurer.
    virtual std::unique_ptr<frm::TCanvas> CreateFormulaCanvas(int width, int height) = 0;
    // Measures the texts of the drawings.
    virtual const DrawingTextMeasurer& DrawingMeasurer() const = 0;
    // Paints the drawing enlarged by scale (its pixels times scale) and writes it to `path` as a baseline
    // JPEG file. Throws FileWriteError when the file cannot be written.
    virtual void SaveDrawingAsJpeg(const Drawing& drawing, double scale,
                                   const std::filesystem::path& path) = 0;

    TTemporaryNames& TemporaryNames() { return TemporaryNames_; }

private:
    TTemporaryNames TemporaryNames_;
};

}  // namespace balka
