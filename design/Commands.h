#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/Tcalculatesection.h"
#include "input/Designinput.h"
#include "input/Formstate.h"
#include "input/Refusal.h"
#include "input/Sectioncatalog.h"

namespace balka {

// The computing commands as both faces of the program run them: the window and balka-cli call these and
// then write and show the documents of the result.

inline constexpr std::string_view kNoSectionChosenMessage =
    "Сечение не выбрано: сортамент пуст или не содержит выбранную марку.";

// "Материал полок «X» не поддерживается: допустимы «Древесина» и «LVL».", X the text of the catalogue.
std::string UnsupportedFlangeMessage(std::string_view flangeMaterial);

// "Проверка": RunAnalysis (a bad input ends it with its refusal naming the input), then the section
// chosen in the set and mark lists, calculated. Refused without a field when the catalogue has no such
// section, or when its flange material is not one the program has values for. input keeps the analysis
// results.
Outcome<TCalculateSection> PrepareCheck(const FormState& form, char decimalSeparator,
                                        const SectionCatalog& catalog, DesignInput& input);

// "Подбор": RunAnalysis once, then every catalogue row calculated, in catalogue order. Rows that cannot
// be judged (unknown flange material, zero dimensions, no web between the flanges) are listed with
// failing verdicts.
Outcome<std::vector<TCalculateSection>> PrepareSelection(const FormState& form, char decimalSeparator,
                                                         const SectionCatalog& catalog, DesignInput& input);

}  // namespace balka
