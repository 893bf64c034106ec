/*
 * Fills a new raster with its background and blends coverage boxes into it in one colour, clipped
 * to the image.
 */
#include "output/web/raster_image.h"

#include <algorithm>
#include <array>

namespace balka {

RasterImage::RasterImage(int width, int height, int channels, Rgb background)
    : Width(std::max(width, 1)), Height(std::max(height, 1)), Channels(channels) {
    const std::size_t pixels = static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height);
    if (Channels == 1) {
        Pixels.assign(pixels, background.R);
        return;
    }
    const std::array<std::uint8_t, 3> colour{background.R, background.G, background.B};
    Pixels.resize(pixels * 3);
    for (std::size_t i = 0; i < Pixels.size(); i += 3) {
        std::copy(colour.begin(), colour.end(), Pixels.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void RasterImage::Paint(const Coverage& coverage, Rgb colour, int offsetX, int offsetY) {
    const std::array<int, 3> ink{colour.R, colour.G, colour.B};
    const int left = coverage.Left + offsetX;
    const int top = coverage.Top + offsetY;
    // The box is clipped to the image, and source is set back by left so that source[x] is the
    // coverage at image column x: with left -2, column 0 reads coverage column 2.
    const int firstX = std::max(left, 0);
    const int lastX = std::min(left + coverage.Width, Width);
    const int firstY = std::max(top, 0);
    const int lastY = std::min(top + coverage.Height, Height);
    for (int y = firstY; y < lastY; ++y) {
        const std::uint8_t* source =
            coverage.Pixels.data() + static_cast<std::size_t>(y - top) * coverage.Width - left;
        std::uint8_t* target = Pixels.data() + (static_cast<std::size_t>(y) * Width) * Channels;
        for (int x = firstX; x < lastX; ++x) {
            const int alpha = source[x];
            if (alpha == 0) {
                continue;
            }
            std::uint8_t* pixel = target + static_cast<std::size_t>(x) * Channels;
            for (int c = 0; c < Channels; ++c) {
                // Computes pixel + (ink - pixel) * alpha / 255 rounded to nearest; the sum never
                // goes negative because alpha is at most 255. Example: white 255 under black ink
                // at alpha 128 gives (65025 - 32640 + 127) / 255 = 127.
                const int blended = pixel[c] * 255 + (ink[static_cast<std::size_t>(c)] - pixel[c]) * alpha;
                pixel[c] = static_cast<std::uint8_t>((blended + 127) / 255);
            }
        }
    }
}

}  // namespace balka
