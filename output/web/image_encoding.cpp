/*
 * Encodes a RasterImage as JPEG or PNG in memory: stb_image_write hands its output in chunks to
 * Append, which adds them to the string, and a zero result from the library is thrown as
 * std::runtime_error.
 */
#include "output/web/image_encoding.h"

#include <stb/stb_image_write.h>

#include <stdexcept>

namespace balka {

namespace {

void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

}  // namespace

std::string EncodeJpeg(const RasterImage& image, int quality) {
    std::string bytes;
    if (stbi_write_jpg_to_func(Append, &bytes, image.Width, image.Height, image.Channels, image.Pixels.data(),
                               quality) == 0) {
        throw std::runtime_error("the picture could not be encoded as JPEG");
    }
    return bytes;
}

std::string EncodePng(const RasterImage& image) {
    std::string bytes;
    // The row stride is Width times Channels, the packed layout RasterImage keeps.
    if (stbi_write_png_to_func(Append, &bytes, image.Width, image.Height, image.Channels, image.Pixels.data(),
                               image.Width * image.Channels) == 0) {
        throw std::runtime_error("the picture could not be encoded as PNG");
    }
    return bytes;
}

}  // namespace balka
