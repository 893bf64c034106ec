#pragma once

#include <functional>
#include <optional>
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

// "Подбор": RunAnalysis once, then every catalogue row calculated and handed to visit, in catalogue
// order, one at a time, so that a catalogue of any size needs the memory of one section. Rows that
// cannot be judged (refused by the catalogue, unknown flange material) are handed over with failing
// verdicts. The refusal of the input, when there is one; nothing is visited then.
using SectionVisitor = std::function<void(const TCalculateSection&)>;
std::optional<Refusal> VisitSelection(const FormState& form, char decimalSeparator,
                                      const SectionCatalog& catalog, DesignInput& input,
                                      const SectionVisitor& visit);

// The same, every calculated row kept.
Outcome<std::vector<TCalculateSection>> PrepareSelection(const FormState& form, char decimalSeparator,
                                                         const SectionCatalog& catalog, DesignInput& input);

}  // namespace balka
