#pragma once
// Designs shared by tests and benchmarks.

#include "input/form_state.h"
#include "input/section_catalog.h"

namespace balka::samples {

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

}  // namespace balka::samples
