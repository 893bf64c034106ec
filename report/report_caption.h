#pragma once
// One line that says what a check belongs to, for the top of its summaries: the section and the scheme.

#include <string>

#include "design/section_result.h"
#include "input/design_input.h"
#include "input/form_state.h"

namespace balka {

// "ЛБ-300, набор 1": the mark and set of the form's section; plain text.
std::string SectionCaption(const FormState& form);

// "ЛБ-300, набор 1; 3 пролета 5 + 4 + 1 м, консоль справа 1,4 м, наклон 30°" — the mark and set of the
// form's section, the spans as entered, the overhangs and the inclination of an inclined beam; plain text,
// numbers by the report's rule.
std::string CheckCaption(const FormState& form, const DesignInput& input, char decimalSeparator);

}  // namespace balka
