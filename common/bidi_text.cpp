#include "common/bidi_text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "common/utf8.h"

namespace balka {

namespace {

enum class BidiControl { None, OpensEmbedding, OpensIsolate, ClosesEmbedding, ClosesIsolate };

BidiControl ControlOf(char32_t character) {
    switch (character) {
        case 0x202A:  // LRE
        case 0x202B:  // RLE
        case 0x202D:  // LRO
        case 0x202E:  // RLO
            return BidiControl::OpensEmbedding;
        case 0x202C:  // PDF
            return BidiControl::ClosesEmbedding;
        case 0x2066:  // LRI
        case 0x2067:  // RLI
        case 0x2068:  // FSI
            return BidiControl::OpensIsolate;
        case 0x2069:  // PDI
            return BidiControl::ClosesIsolate;
        default:
            return BidiControl::None;
    }
}

struct OpenControl {
    std::size_t Offset = 0;
    bool Isolate = false;
};

}  // namespace

std::string BidiContained(std::string text) {
    // Every one of these controls is three bytes led by 0xE2, a byte of no Cyrillic or Latin letter.
    if (std::string_view(text).find('\xE2') == std::string_view::npos) {
        return text;
    }
    std::vector<OpenControl> open;
    std::vector<std::size_t> stray;  // offsets of the controls to drop, in text order once sorted
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const BidiControl control = ControlOf(ReadUtf8Character(text, pos));
        switch (control) {
            case BidiControl::None:
                break;
            case BidiControl::OpensEmbedding:
            case BidiControl::OpensIsolate:
                open.push_back({start, control == BidiControl::OpensIsolate});
                break;
            case BidiControl::ClosesEmbedding:
                // Closes the innermost embedding, never across an isolate.
                if (!open.empty() && !open.back().Isolate) {
                    open.pop_back();
                } else {
                    stray.push_back(start);
                }
                break;
            case BidiControl::ClosesIsolate: {
                // Closes the innermost isolate and every embedding opened inside it.
                std::size_t isolate = open.size();
                while (isolate > 0 && !open[isolate - 1].Isolate) {
                    --isolate;
                }
                if (isolate > 0) {
                    open.resize(isolate - 1);
                } else {
                    stray.push_back(start);
                }
                break;
            }
        }
    }
    if (open.empty() && stray.empty()) {
        return text;
    }
    for (const OpenControl& control : open) {
        stray.push_back(control.Offset);
    }
    std::sort(stray.begin(), stray.end());
    constexpr std::size_t kControlBytes = 3;
    std::string contained;
    contained.reserve(text.size());
    std::size_t from = 0;
    for (const std::size_t offset : stray) {
        contained.append(text, from, offset - from);
        from = offset + kControlBytes;
    }
    contained.append(text, from, std::string::npos);
    return contained;
}

}  // namespace balka
