/*
 * Escapes byte by byte into a string reserved at the input's size; bytes of multi-byte UTF-8
 * characters never equal these four ASCII values, so they pass through unchanged.
 */
#include "output/html_text.h"

namespace balka {

std::string HtmlText(std::string_view text) {
    std::string html;
    html.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '"':
                html += "&quot;";
                break;
            default:
                html += c;
        }
    }
    return html;
}

}  // namespace balka
