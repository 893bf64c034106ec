#pragma once
// A raster as the bytes of a picture file, encoded by stb_image_write: a baseline JPEG (the scheme
// pictures) or a PNG (lossless, for the pictures a page shows).

#include <string>

#include "output/web/raster_image.h"

namespace balka {

// quality 1 to 100.
std::string EncodeJpeg(const RasterImage& image, int quality);
std::string EncodePng(const RasterImage& image);

}  // namespace balka
