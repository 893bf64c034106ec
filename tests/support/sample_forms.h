#pragma once
// Designs shared by tests and benchmarks.

#include <string>

#include "input/form_state.h"
#include "input/section_catalog.h"

namespace balka::samples {

// Ten sets of a thousand sections of varied sizes, wood and LVL flanges alternating: the catalogue of
// "Подбор"'s benchmarks.
inline SectionCatalog GeneratedCatalog() {
    SectionCatalog catalog;
    for (int set = 1; set <= 10; ++set) {
        SectionSet sections;
        sections.Number = set;
        for (int row = 0; row < 1000; ++row) {
            TMarka mark;
            mark.SetName = "Набор " + std::to_string(set);
            mark.MarkName = "Б" + std::to_string(set * 1000 + row);
            mark.FlangeMaterial = row % 2 == 0 ? "Древесина" : "LVL";
            mark.WebMaterial = "OSB-3";
            mark.FlangeGrade = "1";
            mark.Height = 200 + (row % 25) * 10;
            mark.Width = 45 + (row % 4) * 15;
            mark.FlangeHeight = 45;
            mark.WebThickness = 9 + row % 4;
            sections.Sections.push_back(mark);
        }
        catalog.Sets.push_back(sections);
    }
    return catalog;
}

// The catalogue of one set holding the wood section of the worked examples, Б240.
inline SectionCatalog WorkedCatalog() {
    TMarka row;
    row.SetName = "Набор 1";
    row.MarkName = "Б240";
    row.FlangeMaterial = "Древесина";
    row.WebMaterial = "OSB-3";
    row.FlangeGrade = "1";
    row.Height = 240;
    row.Width = 45;
    row.FlangeHeight = 45;
    row.WebThickness = 9;
    SectionCatalog catalog;
    catalog.Sets.push_back({1, {row}});
    return catalog;
}

// The start-up form made three spans of 5, 4 and 1 m inclined at 30°, the compressed flange held at
// points 1.5 m apart, with the project's texts in the title block: every part of the report is there.
inline FormState ThreeSpanPointRestraintForm(const SectionCatalog& catalog) {
    FormState form = StartupFormState(catalog);
    form.SpanCount = 3;
    form.CBNaklon = true;
    form.LEAngle = "30";
    form.LESpanA = "5";
    form.LESpanB = "4";
    form.LESpanC = "1";
    form.CBContinuousFixing = false;
    form.CBPointFixing = true;
    form.LEFixingLength = "1.5";
    form.Project = {"Жилой дом, ул. Лесная, 5", "Балка перекрытия Б-1", "Иванов И. И."};
    return form;
}

// The three spans of 3, 4.5 and 6 m in plan inclined at 30 degrees, overhangs of 0.6 and 1.2 m, and 10
// further loads: point loads on both tips, over a support and in spans A and B, line loads over parts of
// every part of the beam (plan: overhang 0..0.6, spans 0.6..3.6..8.1..14.1, overhang 14.1..15.3 m).
// The compressed flange is held at points 1.2 m apart.
inline FormState InclinedFormWithOverhangsAndLoads(const SectionCatalog& catalog) {
    FormState form = StartupFormState(catalog);
    form.SpanCount = 3;
    form.CBContinuousFixing = false;
    form.CBPointFixing = true;
    form.LEFixingLength = "1.2";
    form.CBNaklon = true;
    form.LEAngle = "30";
    form.LESpanA = "3";
    form.LESpanB = "4.5";
    form.LESpanC = "6";
    form.LEOverhangLeft = "0.6";
    form.LEOverhangRight = "1.2";
    const struct {
        const char* x;
        const char* permanent;
        const char* live;
    } points[] = {
        {"0", "120", "0"}, {"2", "0", "300"}, {"8.1", "500", "0"}, {"5.5", "0", "250"}, {"15.3", "80", "0"}};
    for (const auto& p : points) {
        ExtraLoadForm load;
        load.X = p.x;
        load.Permanent = p.permanent;
        load.Live = p.live;
        form.ExtraLoads.push_back(load);
    }
    const struct {
        const char* from;
        const char* to;
        const char* permanent;
        const char* live;
    } lines[] = {{"0.9", "2.6", "80", "0"},
                 {"4.3", "6.9", "0", "120"},
                 {"7.8", "10.4", "60", "0"},
                 {"11", "13", "0", "150"},
                 {"14.1", "15.3", "90", "40"}};
    for (const auto& l : lines) {
        ExtraLoadForm load;
        load.Type = ExtraLoadType::Line;
        load.From = l.from;
        load.To = l.to;
        load.Permanent = l.permanent;
        load.Live = l.live;
        form.ExtraLoads.push_back(load);
    }
    return form;
}

// The typical floor of a reviewing engineer: one set with an LVL section of the given flange width, h = 360,
// h_п = 45, t_ст = 10 ("Б360").
inline SectionCatalog TypicalFloorCatalog(int width = 58) {
    TMarka row;
    row.SetName = "Набор 1";
    row.MarkName = "Б360";
    row.FlangeMaterial = "LVL";
    row.WebMaterial = "OSB-3";
    row.FlangeGrade = "1";
    row.Height = 360;
    row.Width = width;
    row.FlangeHeight = 45;
    row.WebThickness = 10;
    SectionCatalog catalog;
    catalog.Sets.push_back({1, {row}});
    return catalog;
}

// Its design: two spans of 4.8 m, beams at 0.6 m, permanent 150 kgf/m² (γf 1.1), live 200 kgf/m² (γf 1.2,
// Kd 0.35), class 1, L/250, the top flange held continuously; numbers typed with the given separator.
inline FormState TypicalFloor(const SectionCatalog& catalog, char separator = '.') {
    const auto typed = [separator](std::string text) {
        for (char& c : text) {
            c = c == '.' ? separator : c;
        }
        return text;
    };
    FormState form = StartupFormState(catalog);
    form.SpanCount = 2;
    form.LESpanA = form.LESpanB = typed("4.8");
    form.LEStep = typed("0.6");
    form.LEConstLoadValue = "150";
    form.LEConstLoadYf = typed("1.1");
    form.LETempLoadValue = "200";
    form.LETempLoadYf = typed("1.2");
    form.LETempLoadKd = typed("0.35");
    form.CBContinuousFixing = true;
    return form;
}

}  // namespace balka::samples
