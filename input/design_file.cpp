#include "input/design_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "common/file_reading.h"
#include "common/message_text.h"
#include "common/path_text.h"
#include "common/utf8.h"
#include "input/coefficients.h"
#include "input/number_parse.h"

namespace balka {

namespace {

// A value the key does not accept; the parser adds where it stands.
struct BadValue {
    std::string Reason;
};

using Apply = void (*)(FormState&, std::string_view);

// A number's text reaches its edit with the edit's decimal separator, whichever the file has.
enum class ValueKind { Text, Number };

struct KeyRule {
    std::string_view Section;
    std::string_view Key;
    Apply Set;
    ValueKind Kind = ValueKind::Text;
};

bool ParseFlag(std::string_view value) {
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "yes" || lower == "true" || lower == "1") {
        return true;
    }
    if (lower == "no" || lower == "false" || lower == "0") {
        return false;
    }
    throw BadValue{"expected yes/no, true/false or 1/0"};
}

// A whole number from first to last, written in plain decimal digits.
int ParseChoice(std::string_view value, int first, int last) {
    const bool digitsOnly =
        !value.empty() && value.size() <= 3 &&
        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int number = digitsOnly ? std::stoi(std::string(value)) : 0;
    if (!digitsOnly || number < first || number > last) {
        throw BadValue{"expected a whole number from " + std::to_string(first) + " to " +
                       std::to_string(last)};
    }
    return number;
}

TemporaryLoadChoice ParseLiveCategory(std::string_view value, TemporaryLoadChoice choice) {
    const int liveRows = static_cast<int>(LiveLoadRows().size());
    const int snowRegions = static_cast<int>(SnowRegionRows().size());
    const std::string expected =
        "expected 1 to " + std::to_string(liveRows) + " or S1 to S" + std::to_string(snowRegions);
    try {
        if (!value.empty() && (value.front() == 'S' || value.front() == 's')) {
            choice.Page = TemporaryLoadPage::Snow;
            choice.SnowRegion = static_cast<std::size_t>(ParseChoice(value.substr(1), 1, snowRegions) - 1);
        } else {
            choice.Page = TemporaryLoadPage::Live;
            choice.LiveRow = static_cast<std::size_t>(ParseChoice(value, 1, liveRows) - 1);
        }
    } catch (const BadValue&) {
        throw BadValue{expected};
    }
    return choice;
}

int ParseDeflection(std::string_view value) {
    const auto found = std::find(kLimitDeflectionItems.begin(), kLimitDeflectionItems.end(), value);
    if (found == kLimitDeflectionItems.end()) {
        throw BadValue{"expected L/150, L/200, L/250, L/300 or L/400"};
    }
    return static_cast<int>(found - kLimitDeflectionItems.begin());
}

// The set and mark are resolved against the catalogue after the whole file is read.
const std::array<KeyRule, 26> kKeys = {{
    {"scheme", "spans", [](FormState& f, std::string_view v) { f.SpanCount = ParseChoice(v, 1, 3); }},
    {"scheme", "inclined", [](FormState& f, std::string_view v) { f.CBNaklon = ParseFlag(v); }},
    {"scheme", "span_a", [](FormState& f, std::string_view v) { f.LESpanA = v; }, ValueKind::Number},
    {"scheme", "span_b", [](FormState& f, std::string_view v) { f.LESpanB = v; }, ValueKind::Number},
    {"scheme", "span_c", [](FormState& f, std::string_view v) { f.LESpanC = v; }, ValueKind::Number},
    {"scheme", "angle", [](FormState& f, std::string_view v) { f.LEAngle = v; }, ValueKind::Number},
    {"scheme", "step", [](FormState& f, std::string_view v) { f.LEStep = v; }, ValueKind::Number},
    {"loads", "permanent", [](FormState& f, std::string_view v) { f.LEConstLoadValue = v; },
     ValueKind::Number},
    {"loads", "permanent_yf", [](FormState& f, std::string_view v) { f.LEConstLoadYf = v; },
     ValueKind::Number},
    {"loads", "live", [](FormState& f, std::string_view v) { f.LETempLoadValue = v; }, ValueKind::Number},
    {"loads", "live_yf", [](FormState& f, std::string_view v) { f.LETempLoadYf = v; }, ValueKind::Number},
    {"loads", "live_kd", [](FormState& f, std::string_view v) { f.LETempLoadKd = v; }, ValueKind::Number},
    {"loads", "live_category",
     [](FormState& f, std::string_view v) { f.FTemporaryLoad = ParseLiveCategory(v, f.FTemporaryLoad); }},
    {"options", "service_class",
     [](FormState& f, std::string_view v) { f.CBKlasExpIndex = ParseChoice(v, 1, 4) - 1; }},
    {"options", "deflection",
     [](FormState& f, std::string_view v) { f.CBPredProgibIndex = ParseDeflection(v); }},
    {"options", "continuous_restraint",
     [](FormState& f, std::string_view v) { f.CBContinuousFixing = ParseFlag(v); }},
    {"options", "point_restraint", [](FormState& f, std::string_view v) { f.CBPointFixing = ParseFlag(v); }},
    {"options", "restraint_spacing", [](FormState& f, std::string_view v) { f.LEFixingLength = v; },
     ValueKind::Number},
    {"options", "live_load_patterns",
     [](FormState& f, std::string_view v) { f.CBLiveLoadPatterns = ParseFlag(v); }},
    {"options", "permanent_on_slope",
     [](FormState& f, std::string_view v) { f.CBPermanentOnSlope = ParseFlag(v); }},
    {"options", "bottom_restraint_spacing",
     [](FormState& f, std::string_view v) { f.LEBottomFixingLength = v; }, ValueKind::Number},
    {"section", "set", [](FormState& f, std::string_view v) { f.CBBeamSet = v; }},
    {"section", "mark", [](FormState& f, std::string_view v) { f.CBBeamMarka = v; }},
    {"project", "object", [](FormState& f, std::string_view v) { f.Project.Object = v; }},
    {"project", "element", [](FormState& f, std::string_view v) { f.Project.Element = v; }},
    {"project", "designer", [](FormState& f, std::string_view v) { f.Project.Designer = v; }},
}};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsCommentMark(char c) {
    return c == ';' || c == '#';
}

// Text before a comment: ; or # at the start or after a blank.
std::string_view WithoutComment(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsCommentMark(text[i]) && (i == 0 || IsBlank(text[i - 1]))) {
            return text.substr(0, i);
        }
    }
    return text;
}

// The text of a quoted value: from after the opening quote to the next lone quote, a doubled quote
// standing for one. Only blanks and a comment may follow it.
std::string Unquoted(std::string_view quoted) {
    std::string value;
    std::size_t i = 1;
    for (;; ++i) {
        if (i == quoted.size()) {
            throw BadValue{"the closing quote is missing"};
        }
        if (quoted[i] == '"') {
            if (i + 1 < quoted.size() && quoted[i + 1] == '"') {
                ++i;
            } else {
                break;
            }
        }
        value += quoted[i];
    }
    const std::string_view rest = Trim(quoted.substr(i + 1));
    if (!rest.empty() && !IsCommentMark(rest.front())) {
        throw BadValue{"only a comment may follow the closing quote"};
    }
    return value;
}

// What no edit or list of the window holds, and a terminal would obey when the text is shown.
void RefuseControlCharacters(std::string_view value) {
    if (!IsValidUtf8(value)) {
        throw BadValue{"the text is not UTF-8"};
    }
    if (std::any_of(value.begin(), value.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
        throw BadValue{"a control character (a tab, a line break and the like) stands in it"};
    }
}

bool IsKnownSection(std::string_view section) {
    return std::any_of(kKeys.begin(), kKeys.end(),
                       [&](const KeyRule& rule) { return rule.Section == section; });
}

const KeyRule* FindKey(std::string_view section, std::string_view key) {
    const auto found = std::find_if(kKeys.begin(), kKeys.end(), [&](const KeyRule& rule) {
        return rule.Section == section && rule.Key == key;
    });
    return found == kKeys.end() ? nullptr : &*found;
}

class Parser {
public:
    Parser(const std::string& fileName, const SectionCatalog& catalog, char decimalSeparator)
        : fileName_(fileName), decimalSeparator_(decimalSeparator), form_(StartupFormState(catalog)) {}

    void Line(std::string_view raw) {
        ++lineNumber_;
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        const std::string_view text = Trim(WithoutComment(raw));
        if (text.empty()) {
            return;
        }
        if (text.front() == '[') {
            Section(text);
        } else {
            Key(text, raw);
        }
    }

    FormState Finish(const SectionCatalog& catalog) {
        ResolveSection(catalog);
        return form_;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw DesignFileError(fileName_ + ":" + std::to_string(lineNumber_) + ": " + what);
    }

    void Section(std::string_view text) {
        if (text.back() != ']') {
            Fail("a section name must stand in square brackets: " + QuotedText(text));
        }
        const std::string name(Trim(text.substr(1, text.size() - 2)));
        if (!IsKnownSection(name)) {
            Fail("unknown section [" + QuotedText(name) + "]");
        }
        if (!sections_.insert(name).second) {
            Fail("section [" + name + "] appears twice");
        }
        section_ = name;
    }

    // text is the line without its comment, raw the whole line: a quoted value may hold ; and #.
    void Key(std::string_view text, std::string_view raw) {
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) {
            Fail("expected key = value: " + QuotedText(text));
        }
        const std::string key(Trim(text.substr(0, equals)));
        const std::string_view afterEquals = Trim(raw.substr(text.data() - raw.data() + equals + 1));
        const bool quoted = afterEquals.starts_with('"');
        const std::string_view shownValue = quoted ? afterEquals : Trim(text.substr(equals + 1));
        if (!section_) {
            Fail("key \"" + QuotedText(key) + "\" stands before any section");
        }
        const KeyRule* rule = FindKey(*section_, key);
        if (rule == nullptr) {
            Fail("unknown key \"" + QuotedText(key) + "\" in section [" + *section_ + "]");
        }
        if (!keys_.insert(*section_ + "/" + key).second) {
            Fail("key \"" + key + "\" appears twice in section [" + *section_ + "]");
        }
        try {
            const std::string value = quoted ? Unquoted(afterEquals) : std::string(shownValue);
            RefuseControlCharacters(value);
            rule->Set(form_, rule->Kind == ValueKind::Number ? WithDecimalSeparator(value, decimalSeparator_)
                                                             : value);
        } catch (const BadValue& bad) {
            Fail("bad value \"" + QuotedText(shownValue) + "\" of key \"" + key + "\": " + bad.Reason);
        }
        if (key == "set") {
            setGiven_ = true;
        } else if (key == "mark") {
            markGiven_ = true;
        }
    }

    // Like the window's lists: the first set, and the first mark of the chosen set, unless named.
    void ResolveSection(const SectionCatalog& catalog) {
        lineNumber_ = 0;
        if (setGiven_ && FindSectionSet(catalog, form_.CBBeamSet) == nullptr) {
            throw DesignFileError(fileName_ + ": the catalogue has no set \"" + QuotedText(form_.CBBeamSet) +
                                  "\"");
        }
        const std::vector<std::string> marks = MarkNames(catalog, form_.CBBeamSet);
        if (!markGiven_) {
            form_.CBBeamMarka = marks.empty() ? std::string() : marks.front();
        } else if (std::find(marks.begin(), marks.end(), form_.CBBeamMarka) == marks.end()) {
            throw DesignFileError(fileName_ + ": the set \"" + QuotedText(form_.CBBeamSet) +
                                  "\" of the catalogue has no mark \"" + QuotedText(form_.CBBeamMarka) +
                                  "\"");
        }
    }

    std::string fileName_;
    char decimalSeparator_;
    FormState form_;
    int lineNumber_ = 0;
    std::optional<std::string> section_;
    std::set<std::string> sections_;
    std::set<std::string> keys_;
    bool setGiven_ = false;
    bool markGiven_ = false;
};

}  // namespace

FormState FormFromDesignText(std::string_view text, const std::string& fileName,
                             const SectionCatalog& catalog, char decimalSeparator) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    Parser parser(fileName, catalog, decimalSeparator);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        parser.Line(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return parser.Finish(catalog);
}

std::vector<DesignFileKey> DesignFileKeys() {
    std::vector<DesignFileKey> keys;
    for (const KeyRule& rule : kKeys) {
        keys.push_back({rule.Section, rule.Key});
    }
    return keys;
}

FormState LoadDesignFile(const std::filesystem::path& path, const SectionCatalog& catalog,
                         char decimalSeparator) {
    std::string text;
    try {
        text = ReadFileBytes(path, kMaxDesignFileSize);
    } catch (const std::filesystem::filesystem_error& error) {
        if (error.code() == std::errc::file_too_large) {
            throw DesignFileError(PathToUtf8(path) +
                                  ": the file is larger than 1 MiB; a design takes a few hundred bytes");
        }
        throw FileReadError(
            path, error.code() == std::errc::is_a_directory ? "it is a folder" : error.code().message());
    }
    return FormFromDesignText(text, PathToUtf8(path), catalog, decimalSeparator);
}

}  // namespace balka
