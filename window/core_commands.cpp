#include "window/core_commands.h"

#include "report/qt/report_pdf.h"

namespace balka {

CoreCommands::CoreCommands(std::unique_ptr<TPictureServices> pictures) : Pictures(std::move(pictures)) {}

Outcome<CheckCommandResult> CoreCommands::CheckSection(const CheckRequest& request,
                                                       const SectionCatalog& catalog, DesignInput& input) {
    return RunCheckCommand(request, catalog, input, CheckServicesOf(*Pictures));
}

Outcome<SelectionCommandResult> CoreCommands::SelectSections(const FormState& form, char decimalSeparator,
                                                             const SectionCatalog& catalog,
                                                             const std::filesystem::path& reportFolder,
                                                             DesignInput& input, const DocumentStamp& stamp) {
    return RunSelectionCommand(form, decimalSeparator, catalog, reportFolder, input, stamp);
}

Outcome<ProjectCommandResult> CoreCommands::CheckProject(const ProjectRequest& request,
                                                         const SectionCatalog& catalog) {
    return RunProjectCommand(request, catalog,
                             {[this]() -> TPictureServices& { return *Pictures; }, ReportsPdf});
}

}  // namespace balka
