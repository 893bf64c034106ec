/*
 * Takes the form through to the written documents for the check and the selection. Each command
 * runs its Prepare step first and returns that step's Refusal as it stands, so nothing is written
 * on a refusal. Only after that are the documents built and saved under the report folder.
 * WriteCheckDocuments can also be called on its own, with a section that has already been
 * calculated.
 */
#include "report/Reportcommands.h"

#include <string>
#include <utility>

#include "output/Reportfiles.h"
#include "report/Checkreport.h"
#include "report/Selectionreport.h"
#include "report/Windowreport.h"

namespace balka {

std::filesystem::path ReportFolder(const std::filesystem::path& appFolder) {
    return appFolder / "report";
}

Outcome<CheckCommandResult> RunCheckCommand(const FormState& form, char decimalSeparator,
                                            const SectionCatalog& catalog,
                                            const std::filesystem::path& reportFolder, DesignInput& input,
                                            TPictureServices& services) {
    Outcome<TCalculateSection> prepared = PrepareCheck(form, decimalSeparator, catalog, input);
    // A refusal from preparation is passed back before any file is touched.
    if (const auto* refusal = std::get_if<Refusal>(&prepared)) {
        return *refusal;
    }
    // The prepared section is moved out of the variant into the writer rather than copied.
    return WriteCheckDocuments(form, decimalSeparator, std::get<TCalculateSection>(std::move(prepared)),
                               input, reportFolder, services);
}

CheckCommandResult WriteCheckDocuments(const FormState& form, char decimalSeparator,
                                       TCalculateSection section, const DesignInput& input,
                                       const std::filesystem::path& reportFolder,
                                       TPictureServices& services) {
    CheckCommandResult result;
    result.Section = std::move(section);
    result.Report = reportFolder / kReportDocumentName;
    result.WindowReport = reportFolder / kWindowReportDocumentName;

    // The summary is built in memory before the full report. Neither HTML document is saved until
    // both exist.
    const std::string summary = WindowReportDocument(result.Section, input, form.Colours, decimalSeparator);
    const CheckReport report = WriteCheckReport(form, result.Section, input, decimalSeparator, reportFolder,
                                                result.FormulaCounter, services);
    // The full report is saved first. If saving it throws, the summary is never written.
    SaveDocument(result.Report, report.Document);
    SaveDocument(result.WindowReport, summary);
    return result;
}

Outcome<SelectionCommandResult> RunSelectionCommand(const FormState& form, char decimalSeparator,
                                                    const SectionCatalog& catalog,
                                                    const std::filesystem::path& reportFolder,
                                                    DesignInput& input) {
    Outcome<std::vector<TCalculateSection>> prepared =
        PrepareSelection(form, decimalSeparator, catalog, input);
    // As with the check, a refusal returns before the document is built or saved.
    if (const auto* refusal = std::get_if<Refusal>(&prepared)) {
        return *refusal;
    }
    SelectionCommandResult result;
    result.Sections = std::get<std::vector<TCalculateSection>>(std::move(prepared));
    result.Document = reportFolder / kSelectionDocumentName;
    // The rows keep the order in which preparation returned the sections.
    SaveDocument(result.Document, SelectionReportDocument(result.Sections, form.Colours));
    return result;
}

}  // namespace balka
