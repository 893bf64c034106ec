/*
 * Reads a design file, an INI-style text, into a FormState that starts from the catalogue's
 * startup values, so keys left out keep those values. The ordinary keys, the numbered [load N]
 * sections and the [hole N] sections are each driven by a table of rules. Each rule names a key, a
 * setter into the form and how its value is written, and number values get the caller's decimal
 * separator. Parser is fed one line at a time and tracks the current section, the sections and
 * keys already seen, and the lines needed for later messages. Finish must be called once after the
 * last line; every problem is thrown as a DesignFileError carrying the file name, the line and,
 * where one applies, the key.
 */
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
#include "input/coefficients.h"
#include "input/ini_lines.h"
#include "input/number_parse.h"

namespace balka {

namespace {

using BadValue = BadIniValue;

using Apply = void (*)(FormState&, std::string_view);

// A number's text reaches its edit with the edit's decimal separator, whichever the file has; so do the
// numbers of a list, separated by blanks (spaces or tabs).
enum class ValueKind { Text, Number, Numbers };

// One table entry: Set receives the value text after the kind's conversion and may throw BadValue
// to refuse it.
struct KeyRule {
    std::string_view Section;
    std::string_view Key;
    Apply Set;
    ValueKind Kind = ValueKind::Text;
};

// Case does not matter: "Yes", "TRUE" and "1" all give true; anything outside the six spellings is
// refused with a BadValue.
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
    throw BadValue{"нужно «yes» или «no» («true» или «false», «1» или «0»)"};
}

// A whole number from first to last, written in plain decimal digits.
int ParseChoice(std::string_view value, int first, int last) {
    // At most three digits keeps std::stoi far from overflow; leading zeros pass here, so "007"
    // reads as 7, while a sign, blanks or an empty text are refused.
    const bool digitsOnly =
        !value.empty() && value.size() <= 3 &&
        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int number = digitsOnly ? std::stoi(std::string(value)) : 0;
    // Example: "2" with first 1 and last 3 gives 2; "4" is refused with the allowed range in the
    // message.
    if (!digitsOnly || number < first || number > last) {
        throw BadValue{"нужно целое число от " + std::to_string(first) + " до " + std::to_string(last)};
    }
    return number;
}

// Only the page and the index for that page change; the other page's index is kept from the
// incoming choice. "S3" gives the snow page with region index 2, and "12" gives the live page with
// row index 11.
TemporaryLoadChoice ParseLiveCategory(std::string_view value, TemporaryLoadChoice choice) {
    const int liveRows = static_cast<int>(LiveLoadRows().size());
    const int snowRegions = static_cast<int>(SnowRegionRows().size());
    const std::string expected = "нужно число от 1 до " + std::to_string(liveRows) +
                                 " (строка таблицы временных нагрузок) или от «S1» до «S" +
                                 std::to_string(snowRegions) + "» (снеговой район)";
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

// The match is exact and case-sensitive, so "l/200" is refused; the result is the position in
// kLimitDeflectionItems, which is the index of CBPredProgib.
int ParseDeflection(std::string_view value) {
    const auto found = std::find(kLimitDeflectionItems.begin(), kLimitDeflectionItems.end(), value);
    if (found == kLimitDeflectionItems.end()) {
        throw BadValue{"нужно «L/150», «L/200», «L/250», «L/300» или «L/400»"};
    }
    return static_cast<int>(found - kLimitDeflectionItems.begin());
}

// The set and mark are resolved against the catalogue after the whole file is read.
const std::array<KeyRule, 29> kKeys = {{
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
    {"options", "bearing", [](FormState& f, std::string_view v) { f.LEBearing = v; }, ValueKind::Numbers},
    {"options", "strict", [](FormState& f, std::string_view v) { f.CBStrict = ParseFlag(v); }},
    {"section", "set", [](FormState& f, std::string_view v) { f.CBBeamSet = v; }},
    {"section", "mark", [](FormState& f, std::string_view v) { f.CBBeamMarka = v; }},
    {"project", "object", [](FormState& f, std::string_view v) { f.Project.Object = v; }},
    {"project", "element", [](FormState& f, std::string_view v) { f.Project.Element = v; }},
    {"project", "designer", [](FormState& f, std::string_view v) { f.Project.Designer = v; }},
    {"project", "checker", [](FormState& f, std::string_view v) { f.Project.Checker = v; }},
}};

// The overhangs, in [scheme] besides the keys above.
const std::array<KeyRule, 2> kOverhangKeys = {{
    {"scheme", "overhang_left", [](FormState& f, std::string_view v) { f.LEOverhangLeft = v; },
     ValueKind::Number},
    {"scheme", "overhang_right", [](FormState& f, std::string_view v) { f.LEOverhangRight = v; },
     ValueKind::Number},
}};

// Every rule of the sections of one name, [load N] apart, in order.
template <class Visit>
void ForEachKeyRule(Visit visit) {
    // The general keys come before the overhang keys, so FindKey and SectionOfKey take a match in
    // kKeys first.
    for (const KeyRule& rule : kKeys) {
        visit(rule);
    }
    for (const KeyRule& rule : kOverhangKeys) {
        visit(rule);
    }
}

// The further loads, sections [load 1] … [load 20] numbered without gaps, each with these keys.
constexpr std::string_view kLoadSection = "load N";

using ApplyLoad = void (*)(ExtraLoadForm&, std::string_view);

// Like KeyRule, but it serves every [load N] section and its setter writes into the load being
// read.
struct LoadKeyRule {
    std::string_view Key;
    ApplyLoad Set;
    ValueKind Kind = ValueKind::Text;
};

// Compared in lower case against ExtraLoadTypeName of each type, so the case of the file's text
// does not matter.
ExtraLoadType ParseLoadType(std::string_view value) {
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == ExtraLoadTypeName(ExtraLoadType::Point)) {
        return ExtraLoadType::Point;
    }
    if (lower == ExtraLoadTypeName(ExtraLoadType::Line)) {
        return ExtraLoadType::Line;
    }
    throw BadValue{"нужно «point» (сосредоточенная сила) или «line» (равномерная нагрузка на участке)"};
}

const std::array<LoadKeyRule, 11> kLoadKeys = {{
    {"type", [](ExtraLoadForm& l, std::string_view v) { l.Type = ParseLoadType(v); }},
    {"x", [](ExtraLoadForm& l, std::string_view v) { l.X = v; }, ValueKind::Number},
    {"width", [](ExtraLoadForm& l, std::string_view v) { l.Width = v; }, ValueKind::Number},
    {"from", [](ExtraLoadForm& l, std::string_view v) { l.From = v; }, ValueKind::Number},
    {"to", [](ExtraLoadForm& l, std::string_view v) { l.To = v; }, ValueKind::Number},
    {"permanent", [](ExtraLoadForm& l, std::string_view v) { l.Permanent = v; }, ValueKind::Number},
    {"live", [](ExtraLoadForm& l, std::string_view v) { l.Live = v; }, ValueKind::Number},
    {"permanent_yf", [](ExtraLoadForm& l, std::string_view v) { l.PermanentYf = v; }, ValueKind::Number},
    {"live_yf", [](ExtraLoadForm& l, std::string_view v) { l.LiveYf = v; }, ValueKind::Number},
    {"live_kd", [](ExtraLoadForm& l, std::string_view v) { l.LiveKd = v; }, ValueKind::Number},
    {"name", [](ExtraLoadForm& l, std::string_view v) { l.Name = v; }},
}};

// Nothing for a key that no load section has.
const LoadKeyRule* FindLoadKey(std::string_view key) {
    const auto found = std::find_if(kLoadKeys.begin(), kLoadKeys.end(),
                                    [&](const LoadKeyRule& rule) { return rule.Key == key; });
    return found == kLoadKeys.end() ? nullptr : &*found;
}

// The holes in the web, sections [hole 1] … [hole 20] numbered without gaps in any order: a round hole
// by its diameter, a rectangular one by its width and height.
constexpr std::string_view kHoleSection = "hole N";

struct HoleKeyRule {
    std::string_view Key;
    void (*Set)(HoleForm&, std::string_view);
    ValueKind Kind = ValueKind::Text;
};

const std::array<HoleKeyRule, 5> kHoleKeys = {{
    {"x", [](HoleForm& h, std::string_view v) { h.X = v; }, ValueKind::Number},
    {"diameter",
     [](HoleForm& h, std::string_view v) {
         // Giving diameter makes the hole round, and width or height makes it rectangular. The
         // last such key read sets Shape, and TakeHoles later refuses a section that gives both
         // kinds of size.
         h.Shape = HoleShape::Round;
         h.Diameter = v;
     },
     ValueKind::Number},
    {"width",
     [](HoleForm& h, std::string_view v) {
         h.Shape = HoleShape::Rectangular;
         h.Width = v;
     },
     ValueKind::Number},
    {"height",
     [](HoleForm& h, std::string_view v) {
         h.Shape = HoleShape::Rectangular;
         h.Height = v;
     },
     ValueKind::Number},
    {"name", [](HoleForm& h, std::string_view v) { h.Name = v; }},
}};

// Nothing for a key that no hole section has.
const HoleKeyRule* FindHoleKey(std::string_view key) {
    const auto found = std::find_if(kHoleKeys.begin(), kHoleKeys.end(),
                                    [&](const HoleKeyRule& rule) { return rule.Key == key; });
    return found == kHoleKeys.end() ? nullptr : &*found;
}

// The number N of a section named prefix + "N" with N written plainly (no sign, no leading zero); nothing
// for another name.
std::optional<int> NumberedSection(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(prefix.size());
    // Examples with prefix "load ": "load 12" gives 12, while "load 012", "load 0", "load +1" and
    // "load 1000" give nothing and fall through to the unknown-section message.
    if (digits.empty() || digits.size() > 3 || digits.front() == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(std::string(digits));
}

std::optional<int> LoadSectionNumber(std::string_view name) {
    return NumberedSection(name, "load ");
}

std::optional<int> HoleSectionNumber(std::string_view name) {
    return NumberedSection(name, "hole ");
}

// The overhang keys need no check of their own here, since their section, scheme, also appears in
// kKeys.
bool IsKnownSection(std::string_view section) {
    return std::any_of(kKeys.begin(), kKeys.end(),
                       [&](const KeyRule& rule) { return rule.Section == section; });
}

// Nothing when the key is not a rule of that section.
const KeyRule* FindKey(std::string_view section, std::string_view key) {
    const KeyRule* found = nullptr;
    ForEachKeyRule([&](const KeyRule& rule) {
        if (found == nullptr && rule.Section == section && rule.Key == key) {
            found = &rule;
        }
    });
    return found;
}

// The section a key belongs to; empty for a key of none.
std::string_view SectionOfKey(std::string_view key) {
    // Looks through the general rules, then the load keys, then the hole keys, and keeps the first
    // section found. Thus "x" gives "load N" although holes have it too, and "permanent" gives
    // "loads" although load sections have it.
    std::string_view section;
    ForEachKeyRule([&](const KeyRule& rule) {
        if (section.empty() && rule.Key == key) {
            section = rule.Section;
        }
    });
    if (section.empty() && FindLoadKey(key) != nullptr) {
        section = kLoadSection;
    }
    if (section.empty() && FindHoleKey(key) != nullptr) {
        section = kHoleSection;
    }
    return section;
}

// "[scheme], [loads], …" for the messages.
std::string SectionList() {
    std::string list;
    std::string_view last;
    for (const KeyRule& rule : kKeys) {
        // Consecutive rules of one section give one entry, so kKeys must keep each section's rules
        // together or the section is listed twice.
        if (rule.Section != last) {
            list.append(list.empty() ? "[" : ", [").append(rule.Section).append("]");
            last = rule.Section;
        }
    }
    return list + ", [load 1] … [load " + std::to_string(kMaxExtraLoads) + "], [hole 1] … [hole " +
           std::to_string(kMaxHoles) + "]";
}

// "spans, inclined, …": the keys of a section, for the messages.
std::string KeyList(std::string_view section) {
    std::string list;
    // Any [load N] or [hole N] name lists that table's keys; other names list the general and
    // overhang keys of that section, empty for a section with none.
    if (LoadSectionNumber(section)) {
        for (const LoadKeyRule& rule : kLoadKeys) {
            list.append(list.empty() ? "" : ", ").append(rule.Key);
        }
        return list;
    }
    if (HoleSectionNumber(section)) {
        for (const HoleKeyRule& rule : kHoleKeys) {
            list.append(list.empty() ? "" : ", ").append(rule.Key);
        }
        return list;
    }
    ForEachKeyRule([&](const KeyRule& rule) {
        if (rule.Section == section) {
            list.append(list.empty() ? "" : ", ").append(rule.Key);
        }
    });
    return list;
}

class Parser {
public:
    // The form starts from the catalogue's startup state, so any key the file leaves out keeps
    // that value.
    Parser(const std::string& fileName, const SectionCatalog& catalog, char decimalSeparator)
        : fileName_(fileName), decimalSeparator_(decimalSeparator), form_(StartupFormState(catalog)) {}

    void Line(std::string_view raw) {
        // Counted before the line is read, so Fail reports the 1-based number of the line in hand.
        ++lineNumber_;
        IniLine line;
        try {
            line = ReadIniLine(raw, "scheme");
        } catch (const BadIniLine& bad) {
            Fail(bad.Problem);
        }
        // Other kinds of line carry nothing to apply and are passed over.
        if (line.Type == IniLine::Kind::Section) {
            Section(line.Name);
        } else if (line.Type == IniLine::Kind::Key) {
            Key(line);
        }
    }

    // The last [load N] has no following header to check its type, and the holes and the section
    // choice need the whole file, so these steps wait for this call.
    FormState Finish(const SectionCatalog& catalog) {
        RequireLoadType();
        TakeHoles();
        ResolveSection(catalog);
        return form_;
    }

private:
    // Every error thrown here carries the current line number.
    [[noreturn]] void Fail(const std::string& problem, const std::string& key = {}) const {
        throw DesignFileError(fileName_, lineNumber_, problem, key);
    }

    void Section(const std::string& name) {
        const std::optional<int> load = LoadSectionNumber(name);
        const std::optional<int> hole = HoleSectionNumber(name);
        // Numbered load and hole sections are accepted by their form alone; any other name must be
        // a section of kKeys.
        if (!load && !hole && !IsKnownSection(name)) {
            Fail("неизвестный раздел [" + QuotedText(name) + "]. Допустимые разделы: " + SectionList() + ".");
        }
        // Sections are compared by exact name, so [hole 1] given twice is refused here, which also
        // keeps each hole number read once.
        if (!sections_.insert(name).second) {
            Fail("раздел [" + name + "] встречается второй раз. Соберите его ключи в одном разделе.");
        }
        // Leaving a [load N] for any header checks that the load named its type before the next
        // section starts.
        RequireLoadType();
        if (load) {
            LoadSection(*load);
        }
        // Reset on every header, so keys after a non-hole header never reach a hole's form.
        hole_ = hole;
        if (hole) {
            if (*hole > static_cast<int>(kMaxHoles)) {
                Fail("раздел [hole " + std::to_string(*hole) + "]: отверстий может быть не больше " +
                     std::to_string(kMaxHoles) + ". Уберите лишние отверстия.");
            }
            // Holes are stored by number, so their sections may stand in any order; TakeHoles
            // checks the numbering later.
            holes_[*hole] = HoleSectionRead{lineNumber_, {}};
        }
        section_ = name;
    }

    // The holes, numbered 1 … n in whatever order their sections stand, each with its sizes of one shape.
    void TakeHoles() {
        // holes_ is ordered by number, so a gap is found at the next hole present: with [hole 1]
        // and [hole 3], [hole 3] is reported because [hole 2] is absent.
        int expected = 1;
        for (auto& [number, read] : holes_) {
            const std::string section = "[hole " + std::to_string(number) + "]";
            if (number != expected) {
                throw DesignFileError(fileName_, read.Line,
                                      "раздел " + section + " есть, а раздела [hole " +
                                          std::to_string(expected) +
                                          "] нет: отверстия нумеруются с 1 без пропусков. Исправьте номер.");
            }
            const HoleForm& h = read.Form;
            // One of width and height is enough to count as rectangular here. The error cites the
            // key diameter when both kinds are given, and no key when no size is given.
            const bool round = !h.Diameter.empty();
            const bool rectangular = !h.Width.empty() || !h.Height.empty();
            if (round == rectangular) {
                throw DesignFileError(
                    fileName_, read.Line,
                    "в разделе " + section +
                        (round ? " указаны и диаметр, и ширина или высота отверстия. Оставьте "
                                 "ключ diameter (круглое отверстие) или ключи width и height "
                                 "(прямоугольное)."
                               : " не указаны размеры отверстия. Добавьте ключ diameter "
                                 "(круглое отверстие) или ключи width и height (прямоугольное)."),
                    round ? "diameter" : "");
            }
            form_.Holes.push_back(h);
            ++expected;
        }
    }

    // The further loads are numbered from 1 in the order of their sections, without gaps.
    void LoadSection(int number) {
        // With two loads read, next is 3, so [load 5] is refused and [load 3] accepted.
        const int next = static_cast<int>(form_.ExtraLoads.size()) + 1;
        // The limit is checked first, so a number past kMaxExtraLoads gets the limit message even
        // when it is also out of order.
        if (number > static_cast<int>(kMaxExtraLoads)) {
            Fail("раздел [load " + std::to_string(number) + "]: нагрузок может быть не больше " +
                 std::to_string(kMaxExtraLoads) + ". Уберите лишние нагрузки.");
        }
        if (number != next) {
            Fail("раздел [load " + std::to_string(number) + "] стоит на месте раздела [load " +
                 std::to_string(next) +
                 "]: нагрузки нумеруются по порядку с 1 без пропусков. Исправьте номер.");
        }
        // The new empty load becomes back(), which the load keys write into until the next header.
        form_.ExtraLoads.emplace_back();
        loadLine_ = lineNumber_;
        loadTyped_ = false;
    }

    // A further load says what it is: a point load and a line load read different positions, and a
    // section that leaves it out would be taken for either without a word.
    void RequireLoadType() const {
        // loadLine_ stays 0 until a [load N] has been read, and loadTyped_ is reset for each load;
        // the error points at that load's header line, not at the line being read.
        if (loadLine_ != 0 && !loadTyped_) {
            const std::string section = "[load " + std::to_string(form_.ExtraLoads.size()) + "]";
            throw DesignFileError(
                fileName_, loadLine_,
                "в разделе " + section +
                    " не указан тип нагрузки. Добавьте в него ключ type = point "
                    "(сосредоточенная сила) или type = line (равномерная нагрузка на участке).",
                "type");
        }
    }

    void Key(const IniLine& line) {
        const std::string& key = line.Name;
        const std::string_view shownValue = line.Shown;
        // Found even for a key in the wrong section, so the message can name where it belongs.
        const std::string_view home = SectionOfKey(key);
        if (!section_) {
            Fail("ключ «" + QuotedText(key) + "» стоит до первого заголовка раздела. Поставьте перед ним " +
                     (home.empty() ? std::string("заголовок его раздела")
                                   : "заголовок его раздела [" + std::string(home) + "]") +
                     ".",
                 key);
        }
        const bool inLoad = LoadSectionNumber(*section_).has_value();
        const bool inHole = hole_.has_value();
        // Inside a numbered section only that section's table applies, so a general key there is
        // not found.
        const KeyRule* rule = inLoad || inHole ? nullptr : FindKey(*section_, key);
        const LoadKeyRule* loadRule = inLoad ? FindLoadKey(key) : nullptr;
        const HoleKeyRule* holeRule = inHole ? FindHoleKey(key) : nullptr;
        // For example, "x" in [scheme] is refused with the advice to move it to [load N], the home
        // SectionOfKey found.
        if (rule == nullptr && loadRule == nullptr && holeRule == nullptr) {
            Fail("в разделе [" + *section_ + "] нет ключа «" + QuotedText(key) + "». " +
                     (home.empty() ? "Ключи этого раздела: " + KeyList(*section_) + "."
                                   : "Этот ключ относится к разделу [" + std::string(home) +
                                         "]: перенесите его туда."),
                 key);
        }
        // Duplicates are tracked as "section/key", so the same key in two different load sections
        // is allowed.
        if (!keys_.insert(*section_ + "/" + key).second) {
            Fail("ключ «" + key + "» раздела [" + *section_ +
                     "] встречается второй раз. Оставьте одно значение.",
                 key);
        }
        try {
            std::string value = IniValue(line);
            // Exactly one of the three rules is set by now, since the sections exclude each other
            // and Fail has thrown otherwise.
            const ValueKind kind = loadRule != nullptr   ? loadRule->Kind
                                   : holeRule != nullptr ? holeRule->Kind
                                                         : rule->Kind;
            // The replacement comes before RefuseIniControlCharacters, so that check sees spaces
            // where the list had tabs.
            if (kind == ValueKind::Numbers) {
                std::replace(value.begin(), value.end(), '\t', ' ');  // a tab is a blank between numbers
            }
            RefuseIniControlCharacters(value);
            // Text values pass unchanged; numbers and number lists are rewritten with the
            // separator of the edits.
            const std::string typed =
                kind == ValueKind::Text ? value : WithDecimalSeparator(value, decimalSeparator_);
            if (loadRule != nullptr) {
                loadRule->Set(form_.ExtraLoads.back(), typed);
            } else if (holeRule != nullptr) {
                // The entry exists, since the section header created it.
                holeRule->Set(holes_[*hole_].Form, typed);
            } else {
                rule->Set(form_, typed);
            }
        } catch (const BadValue& bad) {
            // Both conversion refusals and setter refusals end here, shown with the value as the
            // file wrote it.
            Fail("значение «" + QuotedText(shownValue) + "» ключа «" + key + "» не подходит: " + bad.Reason +
                     ".",
                 key);
        }
        // Marked only after the value was accepted, so a refused type value never counts as given.
        if (loadRule != nullptr && loadRule->Key == "type") {
            loadTyped_ = true;
        }
        // The lines are kept for ResolveSection, which checks the names only after the whole file
        // is read; set and mark occur only as keys of [section].
        if (key == "set") {
            setLine_ = lineNumber_;
        } else if (key == "mark") {
            markLine_ = lineNumber_;
        }
    }

    // Like the window's lists: the first set, and the first mark of the chosen set, unless named.
    void ResolveSection(const SectionCatalog& catalog) {
        // Without a set key the startup set stays and is not checked here.
        if (setLine_ != 0 && FindSectionSet(catalog, form_.CBBeamSet) == nullptr) {
            throw DesignFileError(fileName_, setLine_,
                                  "в сортаменте нет набора «" + QuotedText(form_.CBBeamSet) +
                                      "». Укажите набор сортамента или уберите ключ set, чтобы взять первый.",
                                  "set");
        }
        const std::vector<std::string> marks = MarkNames(catalog, form_.CBBeamSet);
        // Without a mark key the first mark of the set is taken, or an empty text when the set has
        // none; a named mark must be one of the set's marks.
        if (markLine_ == 0) {
            form_.CBBeamMarka = marks.empty() ? std::string() : marks.front();
        } else if (std::find(marks.begin(), marks.end(), form_.CBBeamMarka) == marks.end()) {
            throw DesignFileError(
                fileName_, markLine_,
                "в наборе «" + QuotedText(form_.CBBeamSet) + "» сортамента нет марки «" +
                    QuotedText(form_.CBBeamMarka) +
                    "». Укажите марку этого набора или уберите ключ mark, чтобы взять первую.",
                "mark");
        }
    }

    std::string fileName_;
    char decimalSeparator_;
    FormState form_;
    int lineNumber_ = 0;
    std::optional<std::string> section_;
    std::set<std::string> sections_;
    std::set<std::string> keys_;
    int setLine_ = 0;  // the lines of the set and mark keys; 0 when not given
    int markLine_ = 0;
    int loadLine_ = 0;  // the header line of the last [load N]; 0 before the first
    bool loadTyped_ = false;
    // The holes read so far by their numbers, each with the line of its header.
    struct HoleSectionRead {
        int Line = 0;
        HoleForm Form;
    };
    // Keyed and ordered by hole number; Section creates the entries and Key fills them.
    std::map<int, HoleSectionRead> holes_;
    std::optional<int> hole_;  // the number of the [hole N] being read
};

}  // namespace

Error DesignFileError(const std::string& fileName, int line, const std::string& problem,
                      const std::string& key) {
    std::string message = "Файл расчета «" + QuotedText(fileName, std::string::npos) + "»";
    if (line > 0) {
        message += ", строка " + std::to_string(line);
    }
    return Error(ErrorKind::Input, message + ": " + problem,
                 {std::filesystem::path(std::u8string(fileName.begin(), fileName.end())), line, key});
}

FormState FormFromDesignText(std::string_view text, const std::string& fileName,
                             const SectionCatalog& catalog, char decimalSeparator) {
    std::string decoded;
    try {
        // decoded is declared outside the try and lives until the parse ends, so a view into it
        // left in text stays valid while the lines are read.
        text = IniFileText(text, decoded);
    } catch (const BadIniText& bad) {
        throw DesignFileError(fileName, 0, bad.Problem);
    }
    Parser parser(fileName, catalog, decimalSeparator);
    // Each line goes to the parser in order, and the first problem throws out of the loop.
    ForEachIniLine(text, [&parser](std::string_view raw) { parser.Line(raw); });
    return parser.Finish(catalog);
}

// Only the general keys are listed here; the overhang, load and hole keys come from the next two
// functions.
std::vector<DesignFileKey> DesignFileKeys() {
    std::vector<DesignFileKey> keys;
    for (const KeyRule& rule : kKeys) {
        keys.push_back({rule.Section, rule.Key});
    }
    return keys;
}

// The overhang keys are listed with the load keys under their own section, scheme, and the load
// keys all carry the section "load N".
std::vector<DesignFileKey> DesignFileLoadKeys() {
    std::vector<DesignFileKey> keys;
    for (const KeyRule& rule : kOverhangKeys) {
        keys.push_back({rule.Section, rule.Key});
    }
    for (const LoadKeyRule& rule : kLoadKeys) {
        keys.push_back({kLoadSection, rule.Key});
    }
    return keys;
}

std::vector<DesignFileKey> DesignFileHoleKeys() {
    std::vector<DesignFileKey> keys;
    for (const HoleKeyRule& rule : kHoleKeys) {
        keys.push_back({kHoleSection, rule.Key});
    }
    return keys;
}

FormState LoadDesignFile(const std::filesystem::path& path, const SectionCatalog& catalog,
                         char decimalSeparator) {
    std::string text;
    try {
        // An oversized file gets its own message, whose size is written into the text rather than
        // read from kMaxDesignFileSize.
        text = ReadFileBytes(path, kMaxDesignFileSize);
    } catch (const Error& error) {
        if (error.Code() == std::errc::file_too_large) {
            throw DesignFileError(
                PathToUtf8(path), 0,
                "файл больше 1 МиБ, а расчет занимает несколько сотен байт. Проверьте, тот ли "
                "это файл.");
        }
        // Any other read failure reports the path and the error code.
        throw FileReadError(path, error.Code(), "файл расчета",
                            "Проверьте путь к файлу и права на его чтение.");
    }
    // The path becomes UTF-8 text for the messages.
    return FormFromDesignText(text, PathToUtf8(path), catalog, decimalSeparator);
}

}  // namespace balka
