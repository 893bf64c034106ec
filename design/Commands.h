#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "design/Tcalculatesection.h"
#include "input/Designinput.h"
#include "input/Formstate.h"
#include "input/Sectioncatalog.h"
#include "input/Validation.h"

namespace balka {

// The computing commands as both faces of the program run them: the window and balka-cli call these and
// then write and show the documents of the result.

inline constexpr std::string_view kNoSectionChosenMessage =
    "Сечение не выбрано: сортамент пуст или не содержит выбранную марку.";

// "Материал полок «X» не поддерживается: допустимы «Древесина» и «LVL».", X the text of the catalogue.
std::string UnsupportedFlangeMessage(std::string_view flangeMaterial);

// The command cannot be carried out on a valid input; the message is for the user.
struct CommandRefusal {
    std::string Message;

    bool operator==(const CommandRefusal&) const = default;
};

// "Проверка": RunAnalysis (a bad input ends it with its FieldError), then the section chosen in the set
// and mark lists, calculated. Refused when the catalogue has no such section, or when its flange
// material is not one the program has values for. input keeps the analysis results.
using CheckOutcome = std::variant<FieldError, CommandRefusal, TCalculateSection>;
CheckOutcome PrepareCheck(const FormState& form, char decimalSeparator, const SectionCatalog& catalog,
                          DesignInput& input);

// "Подбор": RunAnalysis once, then every catalogue row calculated, in catalogue order. Rows that cannot
// be judged (unknown flange material, zero dimensions, no web between the flanges) are listed with
// failing verdicts.
using SelectionOutcome = std::variant<FieldError, std::vector<TCalculateSection>>;
SelectionOutcome PrepareSelection(const FormState& form, char decimalSeparator, const SectionCatalog& catalog,
                                  DesignInput& input);

}  // namespace balka
