/*
 * Builds a TCalculateSection from a catalogue row for "Проверка" or for "Подбор". It copies the
 * row's dimensions, materials, fault and web capacities, sets the groove depth from the constant,
 * and gives the record one empty span record per span. The check version adds an OSB-3 web and the
 * flange grade; the selection versions add the set name and can fill an existing record in place.
 */
#include "design/section_from_catalogue.h"

namespace balka {

namespace {

// Assigning into the record keeps the storage of its texts and lists.
void AssignFromRow(TCalculateSection& section, const TMarka& row, std::size_t spanCount) {
    section.MarkName = row.MarkName;
    section.FlangeMaterial = row.FlangeMaterial;
    section.Height = row.Height;
    section.Width = row.Width;
    section.FlangeHeight = row.FlangeHeight;
    section.WebThickness = row.WebThickness;
    section.GrooveDepth = kGrooveDepth;
    section.Fault = row.Fault;
    section.Web = row.Web;
    // assign replaces every span record with a default one, so no result of an earlier row
    // survives: for 3 spans, 3 zeroed records.
    section.Spans.assign(spanCount, TCalculateSectionSpan{});
}

TCalculateSection FromRow(const TMarka& row, std::size_t spanCount) {
    TCalculateSection section;
    AssignFromRow(section, row, spanCount);
    return section;
}

}  // namespace

TCalculateSection SectionForCheck(const TMarka& row, std::size_t spanCount) {
    TCalculateSection section = FromRow(row, spanCount);
    section.WebMaterial = "OSB-3";
    section.FlangeGrade = row.FlangeGrade;
    return section;
}

TCalculateSection SectionForSelection(const TMarka& row, std::size_t spanCount) {
    TCalculateSection section;
    AssignSectionForSelection(section, row, spanCount);
    return section;
}

void AssignSectionForSelection(TCalculateSection& section, const TMarka& row, std::size_t spanCount) {
    AssignFromRow(section, row, spanCount);
    section.SetName = row.SetName;
}

void ReuseSectionForSelection(TCalculateSection& section, const TMarka& row, std::size_t spanCount) {
    // AssignFromRow writes neither field, so without this a reused record would keep another row's
    // values.
    section.WebMaterial.clear();
    section.FlangeGrade.clear();
    AssignSectionForSelection(section, row, spanCount);
}

}  // namespace balka
