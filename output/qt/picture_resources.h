#pragma once
// The pictures compiled into the program (Qt resources made from resources/pictures/*.png):
//   "WOOD_SECTION", "LVL_SECTION"        I-sections, 170 x 170 (label places: output/section_picture.h)
//   "LOGO" (160 x 160), "LOGO_SMALL" (50 x 50): the program's sign

#include <QImage>
#include <span>
#include <string>

namespace balka {

// The names above.
std::span<const char* const> BitmapResourceNames();

// The picture of that name. Throws ResourceError for a name the program does not hold.
QImage LoadBitmapResource(const std::string& name);

}  // namespace balka
