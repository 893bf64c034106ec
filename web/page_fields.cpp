#include "web/page_fields.h"

#include <string_view>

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

}  // namespace

FormState FormOfFields(const PageFields& fields, const std::string& fileName, const SectionCatalog& catalog,
                       char decimalSeparator) {
    std::string text;
    for (const auto& [section, keys] : fields.items()) {
        text += "[" + section + "]\n";
        for (const auto& [key, value] : keys.items()) {
            text += key + " = " + IniQuotedWhereNeeded(value.get<std::string>()) + "\n";
        }
    }
    return FormFromDesignText(text, fileName, catalog, decimalSeparator);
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
