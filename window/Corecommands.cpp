#include "window/Corecommands.h"

#include <variant>

#include "report/Reportcommands.h"

namespace balka {

CoreReportCommands::CoreReportCommands(std::unique_ptr<TPictureServices> pictures)
    : Pictures(std::move(pictures)) {}

CommandOutcome CoreReportCommands::CheckSection(const FormState& form, char decimalSeparator,
                                                const SectionCatalog& catalog, DesignInput& input) {
    CheckCommandOutcome outcome = RunCheckCommand(form, decimalSeparator, catalog, input, *Pictures);
    if (auto* error = std::get_if<FieldError>(&outcome)) {
        return CommandOutcome::Refused(std::move(*error));
    }
    if (auto* refusal = std::get_if<CommandRefusal>(&outcome)) {
        return CommandOutcome::Refused(FieldError{{}, std::move(refusal->Message)});
    }
    return CommandOutcome::Shows(std::get<CheckCommandResult>(outcome).WindowReport);
}

CommandOutcome CoreReportCommands::SelectSections(const FormState& form, char decimalSeparator,
                                                  const SectionCatalog& catalog, DesignInput& input) {
    SelectionCommandOutcome outcome = RunSelectionCommand(form, decimalSeparator, catalog, input);
    if (auto* error = std::get_if<FieldError>(&outcome)) {
        return CommandOutcome::Refused(std::move(*error));
    }
    return CommandOutcome::Shows(std::get<SelectionCommandResult>(outcome).Document);
}

}  // namespace balka
