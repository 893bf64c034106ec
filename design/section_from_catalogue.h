#pragma once

#include <cstddef>

#include "design/section_result.h"
#include "input/section_catalog.h"

namespace balka {

// The record of the section checked by "Проверка": the catalogue row with its grade, an OSB-3 web, no
// set name, and one empty span record per span.
TCalculateSection SectionForCheck(const TMarka& row, std::size_t spanCount);

// The record of one row of "Подбор": the catalogue row with its set name, no web material or grade, and
// one empty span record per span.
TCalculateSection SectionForSelection(const TMarka& row, std::size_t spanCount);
// The same into a record that holds only what a new one holds (assign a new record to it first), using
// the storage it has: "Подбор" reuses one record for every row.
void AssignSectionForSelection(TCalculateSection& section, const TMarka& row, std::size_t spanCount);
// The same into a record that CalculateSection has filled for another row of the same selection, without
// assigning a new record first: besides what the row gives, it clears the only fields CalculateSection does
// not always write (the web material and grade the selection leaves empty), so that the record calculated
// next is that of a new one to the last bit.
void ReuseSectionForSelection(TCalculateSection& section, const TMarka& row, std::size_t spanCount);

}  // namespace balka
