#include "output/qt/qt_picture_services.h"

#include "output/file_writing.h"
#include "output/qt/jpeg_encoding.h"
#include "output/qt/picture_resources.h"

namespace balka {

std::unique_ptr<frm::TCanvas> TQtPictureServices::CreateFormulaCanvas(int width, int height) {
    return std::make_unique<frm::TQtFormulaCanvas>(Fonts, width, height);
}

void TQtPictureServices::SaveResourceAsJpeg(const std::string& resourceName,
                                            const std::filesystem::path& path) {
    auto jpeg = Jpegs.find(resourceName);
    if (jpeg == Jpegs.end()) {
        jpeg = Jpegs.emplace(resourceName, EncodeResourceAsJpeg(resourceName, path)).first;
    }
    WriteFileAtomically(path, jpeg->second, TemporaryNames());
}

void TQtPictureServices::SaveDrawingAsJpeg(const Drawing& drawing, const std::filesystem::path& path) {
    WriteFileAtomically(path, EncodeImageAsJpeg(PaintDrawing(drawing), path), TemporaryNames());
}

}  // namespace balka
