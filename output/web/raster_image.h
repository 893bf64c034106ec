#pragma once
// The pixels the web build's pictures are drawn into: grey (one channel) or RGB, rows from the top, and the
// anti-aliased coverage of a shape or glyph painted on them in one colour.

#include <cstdint>
#include <vector>

#include "output/drawing.h"

namespace balka {

// How much of each pixel of a box a shape covers, 0 to 255, rows from the top.
struct Coverage {
    int Left = 0;  // the box's top-left pixel
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;  // Width * Height
};

struct RasterImage {
    // width x height pixels (at least 1 x 1) of `channels` (1 grey, 3 RGB) bytes, all of the background.
    RasterImage(int width, int height, int channels, Rgb background);

    // Blends the colour into the pixels by their coverage, its box moved by the offset; a grey image takes
    // the colour's red. Pixels outside the image are left out.
    void Paint(const Coverage& coverage, Rgb colour, int offsetX = 0, int offsetY = 0);

    int Width = 1;
    int Height = 1;
    int Channels = 1;
    std::vector<std::uint8_t> Pixels;  // Width * Height * Channels
};

}  // namespace balka
