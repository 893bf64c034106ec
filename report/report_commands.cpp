#include "report/report_commands.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "output/file_error.h"
#include "output/file_writing.h"
#include "output/folder_lock.h"
#include "output/made_folders.h"
#include "output/picture_services.h"
#include "output/report_files.h"
#include "output/report_transaction.h"
#include "report/check_report.h"
#include "report/diagrams.h"
#include "report/report_caption.h"
#include "report/selection_report.h"
#include "report/window_report.h"

namespace balka {

std::filesystem::path ReportFolder(const std::filesystem::path& appFolder) {
    return appFolder / "report";
}

bool IsFormulaPictureName(const std::filesystem::path& name) {
    const std::string text = name.string();
    return text.size() > 5 && text.starts_with('f') && text.ends_with(".bmp") &&
           std::all_of(text.begin() + 1, text.end() - 4, [](char c) { return c >= '0' && c <= '9'; });
}

Outcome<CheckCommandResult> RunCheckCommand(const FormState& form, char decimalSeparator,
                                            const SectionCatalog& catalog,
                                            const std::filesystem::path& reportFolder, DesignInput& input,
                                            TPictureServices& services, const DocumentStamp& stamp) {
    Outcome<TCalculateSection> prepared = PrepareCheck(form, decimalSeparator, catalog, input);
    if (const auto* refusal = std::get_if<Refusal>(&prepared)) {
        return *refusal;
    }
    Outcome<std::vector<LoadArrangement>> arranged = PrepareArrangements(form, catalog, input);
    if (const auto* refusal = std::get_if<Refusal>(&arranged)) {
        return *refusal;
    }
    return WriteCheckDocuments(form, decimalSeparator, std::get<TCalculateSection>(std::move(prepared)),
                               input, reportFolder, services, stamp, ReportFolderUse::Own,
                               std::get<std::vector<LoadArrangement>>(std::move(arranged)));
}

CheckCommandResult WriteCheckDocuments(const FormState& form, char decimalSeparator,
                                       TCalculateSection section, const DesignInput& input,
                                       const std::filesystem::path& reportFolder, TPictureServices& services,
                                       const DocumentStamp& stamp, ReportFolderUse use,
                                       std::vector<LoadArrangement> arrangements) {
    CheckCommandResult result;
    result.Section = std::move(section);
    result.Arrangements = std::move(arrangements);
    result.Passed = result.Section.AllPassed;
    for (const LoadArrangement& arrangement : result.Arrangements) {
        result.Passed = result.Passed && arrangement.Section.AllPassed;
    }
    result.Report = reportFolder / kReportDocumentName;
    result.WindowReport = reportFolder / kWindowReportDocumentName;

    TReportTransaction transaction(reportFolder, services.TemporaryNames(), use);
    // The window shows smaller diagrams of its own under its summary.
    std::vector<TPictureRef> diagrams;
    const std::array<std::pair<DiagramKind, const char*>, 3> kinds{{{DiagramKind::Moment, "dw1.bmp"},
                                                                    {DiagramKind::Shear, "dw2.bmp"},
                                                                    {DiagramKind::Deflection, "dw3.bmp"}}};
    const std::vector<SummaryRow> rows = result.Arrangements.empty()
                                             ? SummaryRows(result.Section, input)
                                             : GoverningSummaryRows(result.Arrangements);
    const std::vector<TCaptionedDiagram> drawn =
        CheckDiagrams(input, result.Section, result.Arrangements, rows, decimalSeparator);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const char* file = kinds.at(i).second;
        SaveDiagramPicture(drawn[i].Diagram, kWindowDiagramSize, transaction.Folder() / file, services);
        diagrams.push_back({file, drawn[i].Caption});
    }
    const std::string titleBlock = TitleBlockHtml(form.Project, stamp);
    const std::string summary = WindowReportDocument(result.Section, input, form.Colours, decimalSeparator,
                                                     CheckCaption(form, input, decimalSeparator), diagrams,
                                                     result.Arrangements, titleBlock);
    CheckReport report = WriteCheckReport(form, result.Section, input, decimalSeparator, transaction.Folder(),
                                          result.FormulaCounter, services, result.Arrangements, titleBlock);
    SaveDocument(transaction.Folder() / kReportDocumentName, report.Document, services.TemporaryNames());
    SaveDocument(transaction.Folder() / kWindowReportDocumentName, summary, services.TemporaryNames());
    result.Discarded =
        transaction.Commit([](const std::filesystem::path& name) { return !IsFormulaPictureName(name); });
    result.Printable = {std::move(report), reportFolder, RunningHeaderText(form.Project)};
    return result;
}

Outcome<SelectionCommandResult> RunSelectionCommand(const FormState& form, char decimalSeparator,
                                                    const SectionCatalog& catalog,
                                                    const std::filesystem::path& reportFolder,
                                                    DesignInput& input, const DocumentStamp& stamp,
                                                    const SelectionVisitor& visit) {
    SelectionCommandResult result;
    std::size_t rows = 0;
    for (const SectionSet& set : catalog.Sets) {
        rows += set.Sections.size();
    }
    result.Rows.reserve(rows);
    if (std::optional<Refusal> refusal =
            VisitSelection(form, decimalSeparator, catalog, input,
                           [&](const TCalculateSection& section, const SelectionRow& row) {
                               result.Rows.push_back(row);
                               if (visit) {
                                   visit(section, result.Rows.back());
                               }
                           })) {
        return *refusal;
    }
    result.LightestPassing = LightestPassing(result.Rows);
    result.Document = reportFolder / kSelectionDocumentName;
    if (reportFolder.empty()) {
        throw FileWriteError(reportFolder, kNoReportFolderCause);
    }
    // The folder is made to be locked; a selection that fails leaves none it made.
    MadeFolders made;
    if (std::error_code error; !made.Make(reportFolder, error)) {
        throw FileWriteError(reportFolder, "не удалось создать папку (" + FileReason(error) + ")");
    }
    const TFolderLock lock(reportFolder);
    TTemporaryNames names;
    // Written as it is made: the table of a large catalogue runs to tens of megabytes.
    TAtomicFileWriter file(result.Document, names);
    WriteSelectionReportDocument(result.Rows, form.Colours, decimalSeparator,
                                 TitleBlockHtml(form.Project, stamp),
                                 [&file](std::string_view piece) { file.Write(piece); });
    file.Write(kDocumentEnding);
    file.Commit();
    made.Keep();
    return result;
}

}  // namespace balka
