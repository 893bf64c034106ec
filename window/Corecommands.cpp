/*
 * Runs the window's check and selection commands on the core; the object owns the picture services
 * and passes them to the check command.
 */
#include "window/Corecommands.h"

namespace balka {

CoreCommands::CoreCommands(std::unique_ptr<TPictureServices> pictures) : Pictures(std::move(pictures)) {}

Outcome<CheckCommandResult> CoreCommands::CheckSection(const FormState& form, char decimalSeparator,
                                                       const SectionCatalog& catalog,
                                                       const std::filesystem::path& reportFolder,
                                                       DesignInput& input) {
    return RunCheckCommand(form, decimalSeparator, catalog, reportFolder, input, *Pictures);
}

Outcome<SelectionCommandResult> CoreCommands::SelectSections(const FormState& form, char decimalSeparator,
                                                             const SectionCatalog& catalog,
                                                             const std::filesystem::path& reportFolder,
                                                             DesignInput& input) {
    // Only the check receives the picture services; the selection runs without them.
    return RunSelectionCommand(form, decimalSeparator, catalog, reportFolder, input);
}

}  // namespace balka
