#include "report/title_block.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

#include "common/bidi_text.h"
#include "common/path_text.h"
#include "output/html_text.h"

namespace balka {

namespace {

// A cell of the title block: no border of its own, whatever the document's style sheet gives cells. The
// caption of the second pair of a row stands apart from the first pair.
std::string TitleCell(std::string_view content, bool apart = false) {
    return std::string(apart ? "<td style=\"border:none; padding-left:24px\">"
                             : "<td style=\"border:none\">") +
           std::string(content) + "</td>";
}

}  // namespace

std::string FormatCalculationTime(const CalculationTime& time) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%02d.%02d.%04d %02d:%02d", time.Day, time.Month, time.Year,
                  time.Hour, time.Minute);
    return text.data();
}

std::string TitleBlockHtml(const ProjectInfo& project, const DocumentStamp& stamp, const char* fileCaption) {
    // Caption and value (HTML), in the order of the block.
    std::vector<std::pair<const char*, std::string>> items;
    const auto given = [&items](const char* caption, const std::string& text) {
        if (!text.empty()) {
            items.emplace_back(caption, HtmlText(BidiContained(text)));
        }
    };
    given("Объект:", project.Object);
    given("Элемент:", project.Element);
    given("Разработал:", project.Designer);
    given("Проверил:", project.Checker);
    items.emplace_back("Дата расчета:", FormatCalculationTime(stamp.Time));
    items.emplace_back("Программа:", HtmlText(kProgramTitle));
    given(fileCaption, PathToUtf8(stamp.DesignFile.filename()));

    std::string html =
        "<table class=\"title-block\" align=\"center\" border=\"0\" cellspacing=\"0\" cellpadding=\"2\" "
        "style=\"font-size:small\">";
    for (std::size_t i = 0; i < items.size(); i += 2) {
        html += "<tr>";
        for (std::size_t k = i; k < i + 2; ++k) {
            if (k < items.size()) {
                html += TitleCell(items[k].first, k > i);
                html += TitleCell("<b>" + items[k].second + "</b>");
            } else {
                html += TitleCell("&nbsp;") + TitleCell("&nbsp;");
            }
        }
        html += "</tr>";
    }
    html += "</table><hr>";
    return html;
}

std::string RunningSignersText(const ProjectInfo& project) {
    std::string text;
    if (!project.Designer.empty()) {
        text = "Разработал: " + BidiContained(project.Designer);
    }
    if (!project.Checker.empty()) {
        text += (text.empty() ? "" : "   ") + ("Проверил: " + BidiContained(project.Checker));
    }
    return text;
}

std::string RunningHeaderText(const ProjectInfo& project) {
    // Each text within its own part of the line: the element must not read backwards for the object's sake.
    const std::string object = BidiContained(project.Object);
    const std::string element = BidiContained(project.Element);
    if (object.empty() || element.empty()) {
        return object + element;
    }
    return object + " — " + element;
}

}  // namespace balka
