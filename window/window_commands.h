#pragma once
// The computing commands of the main window, "Проверка", "Подбор" and the project's report, behind a seam so
// that tests can answer them: the controls' state goes in, the core's outcome comes out
// (report/report_commands.h). "Подбор" and the project's report run on a thread of their own
// (window/background_work.h). The stamp (the time and the design file) goes into the documents' title block.

#include <filesystem>

#include "input/design_input.h"
#include "input/form_state.h"
#include "input/refusal.h"
#include "input/section_catalog.h"
#include "report/beam_project_commands.h"
#include "report/report_commands.h"

namespace balka {

class WindowCommands {
public:
    virtual ~WindowCommands() = default;
    // "Проверка": checks the chosen section and writes report.html and window_report.html (RunCheckCommand).
    virtual Outcome<CheckCommandResult> CheckSection(const CheckRequest& request,
                                                     const SectionCatalog& catalog, DesignInput& input) = 0;
    // "Подбор": checks every section of the catalogue and writes all_sections_report.html, telling progress
    // of the sections and stopping when it asks (CommandCancelled).
    virtual Outcome<SelectionCommandResult> SelectSections(const FormState& form, char decimalSeparator,
                                                           const SectionCatalog& catalog,
                                                           const std::filesystem::path& reportFolder,
                                                           DesignInput& input, const DocumentStamp& stamp,
                                                           CommandProgress* progress) = 0;
    // "Отчет проекта" and "PDF проекта": checks every beam of a project and writes project.html with each
    // beam's report, and the PDF when the request names one (RunProjectCommand).
    virtual Outcome<ProjectCommandResult> CheckProject(const ProjectRequest& request,
                                                       const SectionCatalog& catalog) = 0;
};

}  // namespace balka
