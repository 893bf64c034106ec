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

CheckCommandOutcome RunCheckCommand(const FormState& form, char decimalSeparator,
                                    const SectionCatalog& catalog, DesignInput& input,
                                    TPictureServices& services) {
    CheckOutcome prepared = PrepareCheck(form, decimalSeparator, catalog, input);
    if (const auto* error = std::get_if<FieldError>(&prepared)) {
        return *error;
    }
    if (const auto* refusal = std::get_if<CommandRefusal>(&prepared)) {
        return *refusal;
    }
    return WriteCheckDocuments(form, decimalSeparator, std::get<TCalculateSection>(std::move(prepared)),
                               input, services);
}

CheckCommandResult WriteCheckDocuments(const FormState& form, char decimalSeparator,
                                       TCalculateSection section, DesignInput& input,
                                       TPictureServices& services) {
    CheckCommandResult result;
    result.Section = std::move(section);
    const std::filesystem::path folder = ReportFolder(input.AppFolder);
    result.Report = folder / "report.html";
    result.WindowReport = folder / "window_report.html";

    const std::string summary = WindowReportDocument(
        result.Section, input, VerdictColours{form.LabeledEdit2, form.LabeledEdit1, form.LabeledEdit3},
        decimalSeparator);
    const CheckReport report =
        WriteCheckReport(form, result.Section, input, decimalSeparator, folder, services);
    SaveDocument(result.Report, report.Document);
    SaveDocument(result.WindowReport, summary);
    return result;
}

SelectionCommandOutcome RunSelectionCommand(const FormState& form, char decimalSeparator,
                                            const SectionCatalog& catalog, DesignInput& input) {
    SelectionOutcome prepared = PrepareSelection(form, decimalSeparator, catalog, input);
    if (const auto* error = std::get_if<FieldError>(&prepared)) {
        return *error;
    }
    SelectionCommandResult result;
    result.Sections = std::get<std::vector<TCalculateSection>>(std::move(prepared));
    result.Document = ReportFolder(input.AppFolder) / "all_sections_report.html";
    SaveDocument(result.Document,
                 SelectionReportDocument(result.Sections, form.LabeledEdit2, form.LabeledEdit1));
    return result;
}

}  // namespace balka
