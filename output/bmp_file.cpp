/*
 * Encodes a grey image as an uncompressed 8-bit BMP: a 14-byte file header, a 40-byte info header,
 * a 256-entry grey palette, then the rows bottom-up, each padded to a multiple of 4 bytes.
 */
#include "output/bmp_file.h"

#include <cstdint>

namespace balka {

namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

}  // namespace

std::string EncodeGreyBmp(const frm::TGreyImage& image) {
    constexpr std::uint32_t FileHeaderSize = 14;
    constexpr std::uint32_t InfoHeaderSize = 40;
    constexpr std::uint32_t PaletteSize = 256 * 4;
    constexpr std::uint32_t PixelsPerMetre = 3780;  // 96 dpi
    const auto width = static_cast<std::uint32_t>(image.Width);
    const auto height = static_cast<std::uint32_t>(image.Height);
    // A row is padded up to a multiple of 4 bytes: a width of 10 gives a stride of 12.
    const std::uint32_t stride = (width + 3) / 4 * 4;
    // 14 + 40 + 1024 = 1078, the offset where the pixels begin.
    const std::uint32_t pixelOffset = FileHeaderSize + InfoHeaderSize + PaletteSize;
    const std::uint32_t imageSize = stride * height;

    std::string out;
    out.reserve(pixelOffset + imageSize);
    out += "BM";
    PutLittleEndian(out, pixelOffset + imageSize, 4);
    PutLittleEndian(out, 0, 4);  // reserved
    PutLittleEndian(out, pixelOffset, 4);

    PutLittleEndian(out, InfoHeaderSize, 4);
    PutLittleEndian(out, width, 4);
    PutLittleEndian(out, height, 4);  // positive: rows stored bottom-up
    PutLittleEndian(out, 1, 2);       // planes
    PutLittleEndian(out, 8, 2);       // bits per pixel
    PutLittleEndian(out, 0, 4);       // no compression
    PutLittleEndian(out, imageSize, 4);
    PutLittleEndian(out, PixelsPerMetre, 4);
    PutLittleEndian(out, PixelsPerMetre, 4);
    PutLittleEndian(out, 256, 4);  // colours used
    PutLittleEndian(out, 0, 4);    // all of them important

    // Entry i holds blue, green and red all equal to i, plus a zero byte, so a pixel value reads
    // directly as its grey level.
    for (std::uint32_t grey = 0; grey < 256; ++grey) {
        out += static_cast<char>(grey);
        out += static_cast<char>(grey);
        out += static_cast<char>(grey);
        out += '\0';
    }
    // row-- > 0 counts from height−1 down to 0 without wrapping the unsigned counter, so the
    // image's top row is written last.
    for (std::uint32_t row = height; row-- > 0;) {
        const auto* line = image.Pixels.data() + static_cast<std::size_t>(row) * width;
        out.append(reinterpret_cast<const char*>(line), width);
        out.append(stride - width, '\0');
    }
    return out;
}

}  // namespace balka
