#include "web/page_fields.h"

#include <array>
#include <optional>

#include "input/design_file.h"
#include "input/design_text.h"
#include "input/ini_lines.h"

namespace balka {

namespace {

// The key of each numeric input, in the order of InputField; the further loads' are their table's.
constexpr std::array<std::string_view, 15> kFieldKeys = {"span_a",
                                                         "span_b",
                                                         "span_c",
                                                         "angle",
                                                         "step",
                                                         "permanent",
                                                         "permanent_yf",
                                                         "live",
                                                         "live_yf",
                                                         "live_kd",
                                                         "restraint_spacing",
                                                         "bottom_restraint_spacing",
                                                         "overhang_left",
                                                         "overhang_right",
                                                         "bearing"};

// The key of each column of the loads table, in the order of ExtraLoadColumn.
constexpr std::array<std::string_view, 11> kLoadKeys = {
    "type", "x", "width", "from", "to", "permanent", "live", "permanent_yf", "live_yf", "live_kd", "name"};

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
            json["key"] = kLoadKeys.at(static_cast<std::size_t>(refusal.Load->Column));
            json["load"] = refusal.Load->Row;
        }
    } else if (refusal.Field) {
        json["key"] = kFieldKeys.at(static_cast<std::size_t>(*refusal.Field));
    }
    return json;
}

}  // namespace balka
