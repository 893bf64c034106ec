#pragma once
// The chart of the holes ("Допустимые отверстия") as table rows, shared by the report and the window's
// summary: a row per diameter with its stretches of centres.

#include <string>
#include <vector>

#include "design/hole_places.h"

namespace balka {

// The header row and one row per diameter ("100 | 420…1210; 4790…5580", "нет" where none fits), numbers
// written with decimalSeparator.
std::string HoleChartRows(const std::vector<HoleChartRow>& chart, char decimalSeparator);

}  // namespace balka
