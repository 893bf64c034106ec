#include "output/qt/picture_resources.h"

#include <array>

#include "output/file_error.h"
#include "output/file_writing.h"
#include "output/qt/jpeg_encoding.h"

namespace balka {

namespace {

constexpr std::array<const char*, 10> Names{"1P", "1N",           "2P",          "2N",   "3P",
                                            "3N", "WOOD_SECTION", "LVL_SECTION", "LOGO", "LOGO_SMALL"};

}  // namespace

std::span<const char* const> BitmapResourceNames() {
    return Names;
}

QImage LoadBitmapResource(const std::string& name) {
    bool known = false;
    for (const char* candidate : Names) {
        known = known || name == candidate;
    }
    QImage image;
    if (known) {
        image.load(QStringLiteral(":/pictures/") + QString::fromStdString(name) + QStringLiteral(".png"));
    }
    if (image.isNull()) {
        throw ResourceError(name);
    }
    return image;
}

std::string EncodeResourceAsJpeg(const std::string& resourceName, const std::filesystem::path& path) {
    return EncodeImageAsJpeg(LoadBitmapResource(resourceName), path);
}

void SaveResourceAsJpeg(const std::string& resourceName, const std::filesystem::path& path,
                        TTemporaryNames& names) {
    WriteFileAtomically(path, EncodeResourceAsJpeg(resourceName, path), names);
}

}  // namespace balka
