/*
 * Creates formula canvases that share one font set, and saves drawings as JPEG files.
 */
#include "output/qt/qt_picture_services.h"

#include "output/file_writing.h"
#include "output/qt/jpeg_encoding.h"

namespace balka {

std::unique_ptr<frm::TCanvas> TQtPictureServices::CreateFormulaCanvas(int width, int height) {
    return std::make_unique<frm::TQtFormulaCanvas>(Fonts, width, height);
}

void TQtPictureServices::SaveDrawingAsJpeg(const Drawing& drawing, double scale,
                                           const std::filesystem::path& path) {
    // Painting and encoding finish before the write starts, so the file is untouched until the
    // JPEG bytes exist.
    WriteFileAtomically(path, EncodeImageAsJpeg(PaintDrawing(drawing, scale), path), TemporaryNames());
}

}  // namespace balka
