#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "design/section_from_catalogue.h"
#include "design/section_result.h"
#include "tests/input/input_fixtures.h"

namespace balka {

// The wood section of the worked examples: h = 240, b = 45, h_п = 45, t_ст = 9, a = 15.
inline TCalculateSection WorkedSection(std::size_t spanCount = 1, std::string flange = "Древесина") {
    TMarka row;
    row.MarkName = "Б240";
    row.FlangeMaterial = std::move(flange);
    row.FlangeGrade = "1";
    row.Height = 240;
    row.Width = 45;
    row.FlangeHeight = 45;
    row.WebThickness = 9;
    return SectionForCheck(row, spanCount);
}

}  // namespace balka
