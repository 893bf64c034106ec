/*
 * Loads compiled-in PNG pictures from the ":/pictures/" resource prefix, only for names in Names;
 * any other name, or a picture that fails to load, throws ResourceError.
 */
#include "output/qt/picture_resources.h"

#include <array>

#include "output/file_error.h"

namespace balka {

namespace {

constexpr std::array<const char*, 4> Names{"WOOD_SECTION", "LVL_SECTION", "LOGO", "LOGO_SMALL"};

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

}  // namespace balka
