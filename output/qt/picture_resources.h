#pragma once
// The pictures compiled into the program (Qt resources made from resources/pictures/*.png):
//   "1P", "1N", "2P", "2N", "3P", "3N"   beam schemes, 273 x 193: number of spans, P horizontal, N inclined
//   "WOOD_SECTION", "LVL_SECTION"        I-sections, 170 x 170 (label places: output/section_picture.h)
//   "LOGO" (160 x 160), "LOGO_SMALL" (50 x 50)

#include <QImage>
#include <filesystem>
#include <span>
#include <string>

#include "output/temporary_names.h"

namespace balka {

// The names above.
std::span<const char* const> BitmapResourceNames();

// The picture of that name. Throws ResourceError for a name the program does not hold.
QImage LoadBitmapResource(const std::string& name);

// The named picture as a baseline JPEG with libjpeg's default settings (quality 75). Throws
// ResourceError for an unknown name and FileWriteError naming `path`, the file it is meant for, when the
// encoder fails.
std::string EncodeResourceAsJpeg(const std::string& resourceName, const std::filesystem::path& path);

// Writes the named picture to `path` as a baseline JPEG with libjpeg's default settings (quality 75),
// replacing the file and creating a missing folder (under a temporary name from `names` first). Throws
// ResourceError for an unknown name and FileWriteError naming the path when the file cannot be written.
void SaveResourceAsJpeg(const std::string& resourceName, const std::filesystem::path& path,
                        TTemporaryNames& names);

}  // namespace balka
