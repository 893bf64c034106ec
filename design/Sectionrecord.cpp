/*
 * Turns a catalogue row into a fresh TCalculateSection. FromRow copies the row's mark, flange
 * material, dimensions and fault, sets the groove depth from kGrooveDepth and gives the section
 * one default span record per span. SectionForCheck then fixes the web material and takes the
 * flange grade; SectionForSelection takes the set name instead.
 */
#include "design/Sectionrecord.h"

namespace balka {

namespace {

TCalculateSection FromRow(const TMarka& row, std::size_t spanCount) {
    TCalculateSection section;
    section.MarkName = row.MarkName;
    section.FlangeMaterial = row.FlangeMaterial;
    section.Height = row.Height;
    section.Width = row.Width;
    section.FlangeHeight = row.FlangeHeight;
    section.WebThickness = row.WebThickness;
    section.GrooveDepth = kGrooveDepth;
    section.Fault = row.Fault;
    section.Spans.assign(spanCount, TCalculateSectionSpan{});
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
    TCalculateSection section = FromRow(row, spanCount);
    section.SetName = row.SetName;
    return section;
}

}  // namespace balka
