#pragma once
// The two computing commands of the main window, "Проверка" and "Подбор", as the window sees them: the
// controls' state goes in; out comes either the refusal the user is shown or the document that the
// window's browser shows. Validation, analysis, checks and report writing happen behind this seam.

#include <filesystem>
#include <optional>

#include "input/Designinput.h"
#include "input/Formstate.h"
#include "input/Sectioncatalog.h"
#include "input/Validation.h"

namespace balka {

struct CommandOutcome {
    // Set when the command was refused: the message, and the edit at fault (empty Field when the
    // refusal concerns no edit). Nothing was written then.
    std::optional<FieldError> Refusal;
    // The page to show when the command ran.
    std::filesystem::path Document;

    static CommandOutcome Refused(FieldError error) { return {std::move(error), {}}; }
    static CommandOutcome Shows(std::filesystem::path document) {
        return {std::nullopt, std::move(document)};
    }
};

class ReportCommands {
public:
    virtual ~ReportCommands() = default;
    // "Проверка": checks the chosen section and writes report.html and window_report.html.
    virtual CommandOutcome CheckSection(const FormState& form, char decimalSeparator,
                                        const SectionCatalog& catalog, DesignInput& input) = 0;
    // "Подбор": checks every section of the catalogue and writes all_sections_report.html.
    virtual CommandOutcome SelectSections(const FormState& form, char decimalSeparator,
                                          const SectionCatalog& catalog, DesignInput& input) = 0;
};

}  // namespace balka
