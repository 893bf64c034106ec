/*
 * Builds the text of a design file from the window's form state. DesignWriter collects INI text
 * one section at a time: Section writes a header and remembers its name for error messages, Key
 * checks a value and appends it (quoted where the reader would otherwise change it), and Number
 * first turns the decimal separator into ".". DesignText writes [scheme], [loads], the further
 * loads and holes, [options] and [section] in that order, then [project] only when some project
 * text is given. Optional keys appear only when used, so a design without them keeps the plain
 * format. List indices are checked with InRange and written counting from 1.
 */
#include "input/design_text.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "common/error.h"
#include "common/utf8.h"
#include "input/coefficients.h"
#include "input/ini_lines.h"
#include "input/number_parse.h"

namespace balka {

namespace {

// Both ends are inclusive, and the value comes back unchanged. For example, a span count of 4
// against 1..3 throws std::out_of_range naming "number of spans".
int InRange(int value, int first, int last, const char* what) {
    if (value < first || value > last) {
        throw std::out_of_range(std::string("no design file holds ") + what + " " + std::to_string(value));
    }
    return value;
}

// Only the active page's row is written: snow region index 2 gives "S3", live-load row 0 gives
// "1".
std::string LiveCategory(const TemporaryLoadChoice& choice) {
    if (choice.Page == TemporaryLoadPage::Snow) {
        const int regions = static_cast<int>(SnowRegionRows().size());
        return "S" + std::to_string(
                         InRange(static_cast<int>(choice.SnowRegion), 0, regions - 1, "snow region") + 1);
    }
    const int rows = static_cast<int>(LiveLoadRows().size());
    return std::to_string(InRange(static_cast<int>(choice.LiveRow), 0, rows - 1, "live-load row") + 1);
}

class DesignWriter {
public:
    // Every section after the first is preceded by a blank line; section_ is kept so that Refuse
    // can name the section in its message.
    void Section(std::string_view name) {
        if (!text_.empty()) {
            text_ += '\n';
        }
        section_ = name;
        text_.append("[").append(name).append("]\n");
    }

    // Refuse runs before anything is appended, so a refused value adds nothing to the text. An
    // empty value gives "key =" with no trailing blank.
    void Key(std::string_view key, std::string_view value) {
        Refuse(key, value);
        text_.append(key).append(" =");
        if (!value.empty()) {
            text_.append(" ").append(IniQuotedWhereNeeded(value));
        }
        text_ += '\n';
    }

    void Flag(std::string_view key, bool value) { Key(key, value ? "yes" : "no"); }

    // A number's text with "." whatever separator the edit shows, so that the file reads the same in
    // every locale.
    void Number(std::string_view key, std::string_view text) { Key(key, WithDecimalSeparator(text, '.')); }

    // The && qualifier means it is called once on a temporary writer, as std::move(out).Text(),
    // moving the buffer out rather than copying it.
    std::string Text() && { return std::move(text_); }

private:
    // A tab, line break or other control character (below 0x20, or DEL) would break the
    // one-line-per-key format; invalid UTF-8 is reported first. The message is in Russian for the
    // window's user, and the key is carried as the error's field.
    void Refuse(std::string_view key, std::string_view value) const {
        const char* reason = nullptr;
        if (!IsValidUtf8(value)) {
            reason = "это не текст в кодировке UTF-8";
        } else if (std::any_of(value.begin(), value.end(),
                               [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
            reason = "в нем есть табуляция, перевод строки или другой управляющий символ";
        }
        if (reason != nullptr) {
            throw Error(ErrorKind::Input,
                        "Значение «" + std::string(key) + "» раздела [" + section_ +
                            "] нельзя записать в файл расчета: " + reason + ". Исправьте это значение.",
                        ErrorPlace{{}, 0, std::string(key)});
        }
    }

    std::string text_;
    std::string section_;
};

// The sections [load 1] … of the further loads: the type with its position, both parts, and what else is
// given, so that the form reads back as it was.
void WriteExtraLoads(DesignWriter& out, const std::vector<ExtraLoadForm>& loads) {
    // The count is checked before any [load n] section is started.
    if (loads.size() > kMaxExtraLoads) {
        throw std::out_of_range("no design file holds " + std::to_string(loads.size()) + " further loads");
    }
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const ExtraLoadForm& load = loads[i];
        const bool point = load.Type == ExtraLoadType::Point;
        out.Section("load " + std::to_string(i + 1));
        out.Key("type", ExtraLoadTypeName(load.Type));
        const std::pair<const char*, const std::string*> positions[] = {
            {"x", &load.X}, {"from", &load.From}, {"to", &load.To}};
        for (const auto& [key, text] : positions) {
            // The position of the load's own type is always written: x for a point load, from and
            // to for a line load. The other type's kept text is written only when non-empty, so a
            // line load whose X still holds "1.5" writes x = 1.5 as well.
            if ((std::string_view(key) == "x") == point || !text->empty()) {
                out.Number(key, *text);
            }
        }
        if (!load.Width.empty()) {
            out.Number("width", load.Width);
        }
        out.Number("permanent", load.Permanent);
        out.Number("live", load.Live);
        const std::pair<const char*, const std::string*> factors[] = {
            {"permanent_yf", &load.PermanentYf}, {"live_yf", &load.LiveYf}, {"live_kd", &load.LiveKd}};
        // An empty factor means the area load's factor is used, so it is left out and reads back
        // empty.
        for (const auto& [key, text] : factors) {
            if (!text->empty()) {
                out.Number(key, *text);
            }
        }
        if (!load.Name.empty()) {
            out.Key("name", load.Name);
        }
    }
}

// The sections [hole 1] … of the holes in the web: the place, the sizes of the hole's shape, the name.
void WriteHoles(DesignWriter& out, const std::vector<HoleForm>& holes) {
    if (holes.size() > kMaxHoles) {
        throw std::out_of_range("no design file holds " + std::to_string(holes.size()) + " holes");
    }
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const HoleForm& hole = holes[i];
        out.Section("hole " + std::to_string(i + 1));
        out.Number("x", hole.X);
        // Only the sizes of the hole's own shape are written: diameter for a round hole, width and
        // height otherwise.
        if (hole.Shape == HoleShape::Round) {
            out.Number("diameter", hole.Diameter);
        } else {
            out.Number("width", hole.Width);
            out.Number("height", hole.Height);
        }
        if (!hole.Name.empty()) {
            out.Key("name", hole.Name);
        }
    }
}

}  // namespace

std::string DesignText(const FormState& form) {
    DesignWriter out;
    out.Section("scheme");
    out.Key("spans", std::to_string(InRange(form.SpanCount, 1, 3, "number of spans")));
    out.Flag("inclined", form.CBNaklon);
    out.Number("span_a", form.LESpanA);
    out.Number("span_b", form.LESpanB);
    out.Number("span_c", form.LESpanC);
    out.Number("angle", form.LEAngle);
    out.Number("step", form.LEStep);
    // Like the options below: written only when given, so that a design without overhangs is the plain
    // format.
    if (!form.LEOverhangLeft.empty()) {
        out.Number("overhang_left", form.LEOverhangLeft);
    }
    if (!form.LEOverhangRight.empty()) {
        out.Number("overhang_right", form.LEOverhangRight);
    }

    out.Section("loads");
    out.Number("permanent", form.LEConstLoadValue);
    out.Number("permanent_yf", form.LEConstLoadYf);
    out.Number("live", form.LETempLoadValue);
    out.Number("live_yf", form.LETempLoadYf);
    out.Number("live_kd", form.LETempLoadKd);
    out.Key("live_category", LiveCategory(form.FTemporaryLoad));

    WriteExtraLoads(out, form.ExtraLoads);
    WriteHoles(out, form.Holes);

    out.Section("options");
    const int classes = static_cast<int>(kServiceClassItems.size());
    // The stored index counts from 0 and is written counting from 1.
    out.Key("service_class",
            std::to_string(InRange(form.CBKlasExpIndex, 0, classes - 1, "service class") + 1));
    const int limits = static_cast<int>(kLimitDeflectionItems.size());
    // The deflection limit is written as the text of its list item, not as an index.
    out.Key("deflection", kLimitDeflectionItems[static_cast<std::size_t>(
                              InRange(form.CBPredProgibIndex, 0, limits - 1, "limit deflection"))]);
    out.Flag("continuous_restraint", form.CBContinuousFixing);
    out.Flag("point_restraint", form.CBPointFixing);
    out.Number("restraint_spacing", form.LEFixingLength);
    // The options of our own are written only when they are used, so that a design saved at start-up is
    // the plain format.
    if (form.CBLiveLoadPatterns) {
        out.Flag("live_load_patterns", true);
    }
    if (form.CBPermanentOnSlope) {
        out.Flag("permanent_on_slope", true);
    }
    if (!form.LEBottomFixingLength.empty()) {
        out.Number("bottom_restraint_spacing", form.LEBottomFixingLength);
    }
    if (!form.LEBearing.empty()) {
        out.Number("bearing", form.LEBearing);
    }
    if (form.CBStrict) {
        out.Flag("strict", true);
    }

    out.Section("section");
    // An empty set means an empty catalogue; set and mark are then both omitted, and reading takes
    // the catalogue's first.
    if (!form.CBBeamSet.empty()) {
        out.Key("set", form.CBBeamSet);
        out.Key("mark", form.CBBeamMarka);
    }

    const ProjectInfo& project = form.Project;
    // Any field that differs from a default ProjectInfo writes the whole section, with object,
    // element and designer present even when empty.
    if (project != ProjectInfo{}) {
        out.Section("project");
        out.Key("object", project.Object);
        out.Key("element", project.Element);
        out.Key("designer", project.Designer);
        // Written only when given: a design saved before it existed is written as it was.
        if (!project.Checker.empty()) {
            out.Key("checker", project.Checker);
        }
    }
    return std::move(out).Text();
}

}  // namespace balka
