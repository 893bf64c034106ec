#pragma once
// BMP encoding of the formula pictures: 8 bits per pixel with a 256-entry grey palette, the smallest
// BMP form that keeps the anti-aliased greys and that every browser shows.

#include <string>

#include "output/formula_canvas.h"

namespace balka {

// The bytes of a BMP file (BITMAPINFOHEADER, bottom-up rows padded to 4 bytes).
std::string EncodeGreyBmp(const frm::TGreyImage& image);

}  // namespace balka
