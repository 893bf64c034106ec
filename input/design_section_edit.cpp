#include "input/design_section_edit.h"

#include <array>
#include <optional>
#include <vector>

#include "common/text_encoding.h"
#include "input/ini_lines.h"

namespace balka {

namespace {

constexpr std::string_view kSection = "section";

// Where a key's value stands in its line: [Start, End).
struct ValuePlace {
    std::size_t Start = 0;
    std::size_t End = 0;
};

ValuePlace PlaceOf(std::string_view raw, const IniLine& line) {
    ValuePlace place;
    place.Start = static_cast<std::size_t>(line.Shown.data() - raw.data());
    if (!line.Quoted) {
        place.End = place.Start + line.Shown.size();
        return place;
    }
    // The closing quote: the first lone one after the opening (a doubled quote stands for one).
    std::size_t i = 1;
    while (i < line.Shown.size()) {
        if (line.Shown[i] == '"') {
            if (i + 1 < line.Shown.size() && line.Shown[i + 1] == '"') {
                i += 2;
                continue;
            }
            break;
        }
        ++i;
    }
    place.End = place.Start + std::min(i + 1, line.Shown.size());
    return place;
}

// The line with its value replaced: the text before it and after it (blanks, a comment) as they were.
std::string WithValue(std::string_view raw, const IniLine& line, const std::string& value) {
    const ValuePlace place = PlaceOf(raw, line);
    std::string text(raw.substr(0, place.Start));
    if (line.Shown.empty() && !text.empty() && text.back() == '=') {
        text += ' ';  // "mark =" with no value at all
    }
    return text + IniQuotedWhereNeeded(value) + std::string(raw.substr(place.End));
}

}  // namespace

std::string DesignTextWithSection(std::string_view text, const std::string& set, const std::string& mark) {
    std::string decoded;
    if (std::optional<std::string> utf16 = DecodeUtf16File(text)) {
        decoded = std::move(*utf16);
        text = decoded;
    }
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const bool byteOrderMark = text.starts_with(kByteOrderMark);
    const std::string_view newline = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";

    // The lines as they stand, each with its line break (the last may have none).
    std::vector<std::string> lines;
    ForEachIniLine(text, [&lines](std::string_view raw) { lines.emplace_back(raw); });
    const std::array<std::pair<std::string_view, const std::string*>, 2> keys{
        {{"set", &set}, {"mark", &mark}}};
    std::array<bool, 2> written{false, false};
    std::optional<std::size_t> sectionEnd;  // the line after the last header or key of [section]
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        IniLine line;
        try {
            line = ReadIniLine(lines[i], kSection);
        } catch (const BadIniLine&) {
            continue;
        }
        if (line.Type == IniLine::Kind::Section) {
            inSection = line.Name == kSection;
            if (inSection) {
                sectionEnd = i + 1;
            }
            continue;
        }
        if (line.Type != IniLine::Kind::Key || !inSection) {
            continue;
        }
        sectionEnd = i + 1;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (line.Name == keys[k].first) {
                lines[i] = WithValue(lines[i], line, *keys[k].second);
                written[k] = true;
            }
        }
    }
    std::vector<std::string> missing;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (!written[k]) {
            missing.push_back(std::string(keys[k].first) + " = " + IniQuotedWhereNeeded(*keys[k].second));
        }
    }
    if (!sectionEnd && !missing.empty()) {
        if (!lines.empty() && !lines.back().empty()) {
            lines.emplace_back();
        }
        lines.push_back("[" + std::string(kSection) + "]");
        sectionEnd = lines.size();
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd.value_or(lines.size())),
                 missing.begin(), missing.end());

    // Every line ends as the file's lines do; the last only when it did, or when it is new.
    const bool endsWithBreak = text.empty() || text.back() == '\n';
    const bool lastIsNew = !missing.empty() && sectionEnd.value_or(0) + missing.size() == lines.size();
    std::string result(byteOrderMark ? kByteOrderMark : "");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        result += lines[i];
        if (i + 1 < lines.size() || endsWithBreak || lastIsNew) {
            result += newline;
        }
    }
    return result;
}

}  // namespace balka
