#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/load_arrangements.h"
#include "design/section_result.h"
#include "design/selection_calculation.h"
#include "design/selection_row.h"
#include "input/design_input.h"
#include "input/form_state.h"
#include "input/refusal.h"
#include "input/section_catalog.h"

namespace balka {

// The computing commands as both faces of the program run them: the window and balka-cli call these and
// then write and show the documents of the result.

inline constexpr std::string_view kNoSectionChosenMessage =
    "Сечение не выбрано: сортамент пуст или не содержит выбранную марку.";

inline constexpr std::string_view kEmptyCatalogueMessage =
    "Подбор невозможен: в сортаменте нет ни одного сечения.";

// "Материал полок «X» не поддерживается: допустимы «Древесина» и «LVL».", X the text of the catalogue.
std::string UnsupportedFlangeMessage(std::string_view flangeMaterial);

// "Проверка": RunAnalysis (a bad input ends it with its refusal naming the input), then the section
// chosen in the set and mark lists, calculated. Refused without a field when the catalogue has no such
// section, or when its flange material is not one the program has values for; refused naming the hole when a
// hole leaves the section's web too little room (HoleTooDeep). input keeps the analysis results.
Outcome<TCalculateSection> PrepareCheck(const FormState& form, char decimalSeparator,
                                        const SectionCatalog& catalog, DesignInput& input);

// "Проверка" over the arrangements of the live load the form asks for, after PrepareCheck has accepted
// the form into allSpans: the chosen section checked under each arrangement (AnalyseArrangements). Empty
// when the option is off or the beam has one span; refused as PrepareCheck is.
Outcome<std::vector<LoadArrangement>> PrepareArrangements(const FormState& form,
                                                          const SectionCatalog& catalog,
                                                          const DesignInput& allSpans);

// "Подбор": RunAnalysis once, then every catalogue row calculated and handed to visit with its selection
// row, in catalogue order, one at a time, so that a catalogue of any size needs the memory of one
// section. Rows that cannot be judged (refused by the catalogue, unknown flange material) are handed over
// with failing verdicts. With the live load arranged unfavourably, a row's numbers are those of the
// live load on every span, its verdicts the worst over the arrangements and its utilisation the largest.
// The refusal of the input, when there is one, or of a catalogue without a section (a table of no rows
// would read as "no section passes"); nothing is visited then. helperThreads: the threads to calculate on
// besides the caller's; by default as many as the catalogue's size is worth (SelectionHelperThreads), none
// for a caller that shares its own work among threads already.
std::optional<Refusal> VisitSelection(const FormState& form, char decimalSeparator,
                                      const SectionCatalog& catalog, DesignInput& input,
                                      const SectionVisitor& visit,
                                      std::optional<std::size_t> helperThreads = std::nullopt,
                                      SectionDetail detail = SectionDetail::Full);

// The same, every calculated row kept.
Outcome<std::vector<TCalculateSection>> PrepareSelection(const FormState& form, char decimalSeparator,
                                                         const SectionCatalog& catalog, DesignInput& input);

}  // namespace balka
