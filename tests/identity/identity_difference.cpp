/*
 * Builds the two views of how a written report file departs from its reference. The first is a
 * picture with the differing pixels in red over a faint copy of the reference. The second is a
 * one-line message giving the first differing byte, with up to forty bytes of each side around it.
 * Excerpt widens that window to whole UTF-8 characters and writes line breaks as \n, so the
 * message stays on one line. IsPictureFile tells by the name's ending which of the two views suits
 * a file.
 */
#include "tests/identity/identity_difference.h"

#include <QColor>
#include <algorithm>
#include <cstddef>

namespace balka {

namespace {

// Bytes shown before and after the first difference.
constexpr std::size_t kContext = 40;

// A UTF-8 continuation byte has the bit pattern 10xxxxxx, so masking with 0xC0 leaves 0x80 only
// for such bytes.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The bytes around at, widened to whole UTF-8 characters.
std::string Excerpt(std::string_view bytes, std::size_t at) {
    // Start steps back to the first byte of a character so none is cut. For example, with at = 43
    // in two-byte Cyrillic text, 43 − 40 = 3 falls inside a character and start moves back to 2.
    std::size_t start = at > kContext ? at - kContext : 0;
    while (start > 0 && IsContinuationByte(bytes[start])) {
        --start;
    }
    // End is clamped to the size and then moved forward past continuation bytes, so the last
    // character shown is whole. At may equal the size when one side is cut short, which gives an
    // excerpt ending at its last byte.
    std::size_t end = std::min(bytes.size(), at + kContext);
    while (end < bytes.size() && IsContinuationByte(bytes[end])) {
        ++end;
    }
    std::string shown;
    for (const char c : bytes.substr(start, end - start)) {
        if (c == '\n') {
            shown += "\\n";
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

QImage DifferencePicture(const QImage& reference, const QImage& written) {
    const int width = std::max(reference.width(), written.width());
    const int height = std::max(reference.height(), written.height());
    QImage difference(width, height, QImage::Format_RGB32);
    const QRgb marked = qRgb(255, 0, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inReference = reference.valid(x, y);
            const bool inWritten = written.valid(x, y);
            // Valid() is false outside a picture, so a pixel that only one picture has is marked
            // without reading the other.
            if (!inReference || !inWritten || reference.pixel(x, y) != written.pixel(x, y)) {
                difference.setPixel(x, y, marked);
                continue;
            }
            // A quarter of the reference's darkness, so that its shapes show without hiding the marks.
            const int faint = 255 - (255 - qGray(reference.pixel(x, y))) / 4;
            // A black reference pixel (gray 0) gives 255 − 255/4 = 255 − 63 = 192, and white stays
            // 255.
            difference.setPixel(x, y, qRgb(faint, faint, faint));
        }
    }
    return difference;
}

bool IsPictureFile(std::string_view name) {
    // The match is case-sensitive, so a name ending in .BMP or .jpeg is not taken for a picture.
    return name.ends_with(".bmp") || name.ends_with(".jpg");
}

std::string FirstDifference(std::string_view reference, std::string_view written) {
    // With both ranges given, std::mismatch stops at the end of the shorter one. A document cut
    // short therefore parts where it ends, and only both iterators at their ends means equal bytes
    // and the empty result.
    const auto [r, w] = std::mismatch(reference.begin(), reference.end(), written.begin(), written.end());
    if (r == reference.end() && w == written.end()) {
        return {};
    }
    // Both iterators advance by the same count, so the reference side gives the position for both.
    const auto at = static_cast<std::size_t>(r - reference.begin());
    return "first difference at byte " + std::to_string(at) + " (reference " +
           std::to_string(reference.size()) + " bytes, written " + std::to_string(written.size()) +
           " bytes): reference «" + Excerpt(reference, at) + "», written «" + Excerpt(written, at) + "»";
}

}  // namespace balka
