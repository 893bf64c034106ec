#pragma once
// The title block of a document (report/title_block.h) in tests: what it says, and the document without it,
// for comparing documents written at different times or from different design files.

#include <string>
#include <string_view>

namespace balka {

// The title block opens the body and ends with its rule.
inline constexpr std::string_view kTitleBlockStart = "<body><table class=\"title-block\"";
inline constexpr std::string_view kTitleBlockEnd = "</table><hr>";

// The title block of the document, or nothing when it has none.
inline std::string TitleBlockOf(std::string_view html) {
    const std::size_t start = html.find(kTitleBlockStart);
    if (start == std::string_view::npos) {
        return {};
    }
    const std::size_t from = start + std::string_view("<body>").size();
    const std::size_t end = html.find(kTitleBlockEnd, from);
    return end == std::string_view::npos ? std::string()
                                         : std::string(html.substr(from, end + kTitleBlockEnd.size() - from));
}

// The document as it would be without its title block.
inline std::string WithoutTitleBlock(std::string_view html) {
    std::string text(html);
    const std::string block = TitleBlockOf(html);
    if (!block.empty()) {
        text.erase(text.find(kTitleBlockStart) + std::string_view("<body>").size(), block.size());
    }
    return text;
}

}  // namespace balka
