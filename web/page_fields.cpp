#include "web/page_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "input/design_file.h"
#include "input/design_text.h"
#include "input/ini_lines.h"

namespace balka {

namespace {

// The key of a numeric input's field; the further loads' are their table's (LoadKey).
std::string_view FieldKey(InputField field) {
    switch (field) {
        case InputField::SpanA:
            return "span_a";
        case InputField::SpanB:
            return "span_b";
        case InputField::SpanC:
            return "span_c";
        case InputField::Angle:
            return "angle";
        case InputField::Step:
            return "step";
        case InputField::ConstLoadValue:
            return "permanent";
        case InputField::ConstLoadYf:
            return "permanent_yf";
        case InputField::TempLoadValue:
            return "live";
        case InputField::TempLoadYf:
            return "live_yf";
        case InputField::TempLoadKd:
            return "live_kd";
        case InputField::FixingLength:
            return "restraint_spacing";
        case InputField::BottomFixingLength:
            return "bottom_restraint_spacing";
        case InputField::OverhangLeft:
            return "overhang_left";
        case InputField::OverhangRight:
            return "overhang_right";
        case InputField::Bearing:
            return "bearing";
        case InputField::ExtraLoad:
        case InputField::Hole:
            break;
    }
    return {};
}

// The key of a column of the loads table.
std::string_view LoadKey(ExtraLoadColumn column) {
    switch (column) {
        case ExtraLoadColumn::Type:
            return "type";
        case ExtraLoadColumn::X:
            return "x";
        case ExtraLoadColumn::Width:
            return "width";
        case ExtraLoadColumn::From:
            return "from";
        case ExtraLoadColumn::To:
            return "to";
        case ExtraLoadColumn::Permanent:
            return "permanent";
        case ExtraLoadColumn::Live:
            return "live";
        case ExtraLoadColumn::PermanentYf:
            return "permanent_yf";
        case ExtraLoadColumn::LiveYf:
            return "live_yf";
        case ExtraLoadColumn::LiveKd:
            return "live_kd";
        case ExtraLoadColumn::Name:
            return "name";
    }
    return {};
}

// The key of a column of the holes table.
std::string_view HoleKey(HoleColumn column) {
    switch (column) {
        case HoleColumn::Shape:
        case HoleColumn::Diameter:
            return "diameter";
        case HoleColumn::X:
            return "x";
        case HoleColumn::Width:
            return "width";
        case HoleColumn::Height:
            return "height";
        case HoleColumn::Name:
            return "name";
    }
    return {};
}

// The keys of a hole's sizes, of either shape.
constexpr std::array<const char*, 3> kSizeKeys = {"diameter", "width", "height"};

// The place (from 0) of the hole of a section [hole N]; nothing for any other section.
std::optional<std::size_t> HolePlace(std::string_view section) {
    constexpr std::string_view kPrefix = "hole ";
    if (section.substr(0, kPrefix.size()) != kPrefix) {
        return std::nullopt;
    }
    const std::string_view digits = section.substr(kPrefix.size());
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number == 0) {
        return std::nullopt;
    }
    return number - 1;
}

// Whether a hole's row has any of its sizes typed.
bool HasSizeTyped(const PageFields& hole) {
    return std::any_of(kSizeKeys.begin(), kSizeKeys.end(), [&hole](const char* key) {
        return hole.contains(key) && !hole[key].get<std::string>().empty();
    });
}

}  // namespace

FormState FormOfFields(const PageFields& fields, const std::string& fileName, const SectionCatalog& catalog,
                       char decimalSeparator) {
    // A design file tells a hole's shape by its sizes, which it must hold; a row of the holes table tells it
    // by the sizes' keys, and may have none typed yet. Such a row is read with a stand-in size and then gets
    // its empty sizes back, so that the validation asks for them by their cells, as it does in the window.
    constexpr const char* kStandInSize = "1";
    std::vector<std::size_t> unsizedHoles;
    std::string text;
    for (const auto& [section, keys] : fields.items()) {
        text += "[" + section + "]\n";
        const std::optional<std::size_t> hole = HolePlace(section);
        const bool unsized = hole && !HasSizeTyped(keys);
        if (unsized) {
            unsizedHoles.push_back(*hole);
        }
        for (const auto& [key, value] : keys.items()) {
            const bool size = std::find(kSizeKeys.begin(), kSizeKeys.end(), key) != kSizeKeys.end();
            const std::string typed = unsized && size ? kStandInSize : value.get<std::string>();
            text += key + " = " + IniQuotedWhereNeeded(typed) + "\n";
        }
    }
    FormState form = FormFromDesignText(text, fileName, catalog, decimalSeparator);
    for (const std::size_t hole : unsizedHoles) {
        HoleForm& typed = form.Holes.at(hole);
        typed.Diameter.clear();
        typed.Width.clear();
        typed.Height.clear();
    }
    return form;
}

PageFields FieldsOfForm(const FormState& form) {
    PageFields fields = PageFields::object();
    std::string section;
    ForEachIniLine(DesignText(form), [&](std::string_view raw) {
        const IniLine line = ReadIniLine(raw, "scheme");
        if (line.Type == IniLine::Kind::Section) {
            section = line.Name;
            fields[section] = PageFields::object();
        } else if (line.Type == IniLine::Kind::Key) {
            fields[section][line.Name] = IniValue(line);
        }
    });
    return fields;
}

nlohmann::ordered_json RefusalJson(const Refusal& refusal) {
    nlohmann::ordered_json json = {{"message", refusal.Message}, {"key", nullptr}, {"load", nullptr}};
    if (refusal.Field == InputField::ExtraLoad) {
        if (refusal.Load) {
            json["key"] = LoadKey(refusal.Load->Column);
            json["load"] = refusal.Load->Row;
        }
    } else if (refusal.Field == InputField::Hole) {
        if (refusal.Hole) {
            json["key"] = HoleKey(refusal.Hole->Column);
            json["hole"] = refusal.Hole->Row;
        }
    } else if (refusal.Field) {
        json["key"] = FieldKey(*refusal.Field);
    }
    return json;
}

}  // namespace balka
