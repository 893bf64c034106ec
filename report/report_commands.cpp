#include "report/report_commands.h"

#include <algorithm>
#include <string>
#include <utility>

#include "input/beam_parts.h"
#include "output/file_error.h"
#include "output/file_writing.h"
#include "output/folder_lock.h"
#include "output/made_folders.h"
#include "output/picture_services.h"
#include "output/report_files.h"
#include "output/report_transaction.h"
#include "report/check_report.h"
#include "report/diagrams.h"
#include "report/hole_chart_picture.h"
#include "report/output_targets.h"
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

CheckServices CheckServicesOf(TPictureServices& pictures) {
    return {[&pictures]() -> TPictureServices& { return pictures; }, {}};
}

std::string WriteWindowReportFiles(const FormState& form, const CheckResult& check, char decimalSeparator,
                                   const std::string& titleBlock, const std::filesystem::path& folder,
                                   TPictureServices& services) {
    // The window shows smaller diagrams of its own under its summary, and the report's chart of the holes as
    // wide as they are.
    std::vector<TPictureRef> diagrams;
    const std::vector<TCaptionedDiagram> drawn = CheckDiagrams(check, decimalSeparator);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const std::string file = "dw" + std::to_string(i + 1) + ".bmp";
        SaveDiagramPicture(drawn[i].Diagram, kWindowDiagramSize, folder / file, services);
        diagrams.push_back({file, drawn[i].Caption});
    }
    std::string holeChart;
    if (!check.Input.Holes.empty()) {
        holeChart = kWindowHoleChartPictureName;
        SaveHoleChartPicture(services, check.HoleChart, check.Input.TotalLengthMm,
                             SupportPositions(check.Input), decimalSeparator, kWindowDiagramSize.Width,
                             folder / holeChart);
    }
    return WindowReportDocument(check, form.Colours, decimalSeparator,
                                CheckCaption(form, check.Input, decimalSeparator), diagrams, titleBlock,
                                holeChart);
}

WrittenCheckReport WriteCheckReportFiles(const FormState& form, const CheckResult& check,
                                         char decimalSeparator, const std::string& titleBlock,
                                         const std::filesystem::path& folder, TPictureServices& services) {
    const std::string summary =
        WriteWindowReportFiles(form, check, decimalSeparator, titleBlock, folder, services);
    WrittenCheckReport written;
    written.Report =
        WriteCheckReport(form, check, decimalSeparator, folder, written.FormulaCounter, services, titleBlock);
    SaveDocument(folder / kReportDocumentName, written.Report.Document, services.TemporaryNames());
    SaveDocument(folder / kWindowReportDocumentName, summary, services.TemporaryNames());
    return written;
}

namespace {

// The PDF of a check report, written whole under its temporary name before the report takes its place.
struct PdfOfReport {
    TAtomicFileWriter& File;
    const ReportPdfMaker& Make;
};

// The documents of a check's result, written into the request's report folder as one report, with the
// PDF when asked for.
CheckCommandResult WriteCheckDocuments(const CheckRequest& request, CheckResult check,
                                       TPictureServices& services, const std::optional<PdfOfReport>& pdf) {
    const FormState& form = request.Form;
    CheckCommandResult result;
    result.Check = std::move(check);
    result.Report = request.ReportFolder / kReportDocumentName;
    result.WindowReport = request.ReportFolder / kWindowReportDocumentName;

    TReportTransaction transaction(request.ReportFolder, services.TemporaryNames(), request.FolderUse);
    WrittenCheckReport written =
        WriteCheckReportFiles(form, result.Check, request.DecimalSeparator,
                              TitleBlockHtml(form.Project, request.Stamp), transaction.Folder(), services);
    result.FormulaCounter = written.FormulaCounter;
    if (pdf) {
        // Made from the staged report: a PDF that cannot be made or written leaves the earlier report as it
        // was.
        pdf->File.Write(pdf->Make({written.Report, transaction.Folder(), RunningHeaderText(form.Project),
                                   RunningSignersText(form.Project)},
                                  *request.PdfFile));
        pdf->File.Finish();
    }
    result.Discarded = transaction.Commit(ReportFolderNames());
    result.Printable = {std::move(written.Report), request.ReportFolder, RunningHeaderText(form.Project),
                        RunningSignersText(form.Project)};
    return result;
}

}  // namespace

Outcome<CheckCommandResult> RunCheckCommand(const CheckRequest& request, const SectionCatalog& catalog,
                                            DesignInput& input, const CheckServices& services) {
    Outcome<CheckResult> calculated = CalculateCheck(request.Form, request.DecimalSeparator, catalog, input);
    if (auto* refusal = std::get_if<Refusal>(&calculated)) {
        return std::move(*refusal);
    }
    // What stands in the report's places and must stay refuses the check before anything is made.
    CheckReportPlaces(request.ReportFolder, {}, ReportFolderNames());
    // The picture services are needed only now, once the input has been accepted.
    TPictureServices& pictures = services.Pictures();
    // The PDF's file is made ready before the report is written: one that cannot be written stops the
    // command with the earlier report whole.
    std::optional<TAtomicFileWriter> pdfFile;
    std::optional<PdfOfReport> pdf;
    if (request.PdfFile) {
        pdfFile.emplace(*request.PdfFile, pictures.TemporaryNames(), FileNaming::User);
        pdf.emplace(PdfOfReport{*pdfFile, services.MakePdf});
    }
    CheckCommandResult result =
        WriteCheckDocuments(request, std::get<CheckResult>(std::move(calculated)), pictures, pdf);
    if (pdfFile) {
        try {
            pdfFile->Commit();
        } catch (...) {
            RemoveDiscardedReport(result.Discarded);
            throw;
        }
    }
    return result;
}

Outcome<SelectionCommandResult> RunSelectionCommand(const FormState& form, char decimalSeparator,
                                                    const SectionCatalog& catalog,
                                                    const std::filesystem::path& reportFolder,
                                                    DesignInput& input, const DocumentStamp& stamp,
                                                    const SelectionVisitor& visit,
                                                    TRunTemporaries* temporaries, CommandProgress* progress) {
    SelectionCommandResult result;
    std::size_t rows = 0;
    for (const SectionSet& set : catalog.Sets) {
        rows += set.Sections.size();
    }
    result.Rows.reserve(rows);
    StartStage(progress, "Подбор", "сечение", rows);
    if (std::optional<Refusal> refusal = VisitSelection(
            form, decimalSeparator, catalog, input,
            [&](const TCalculateSection& section, const SelectionRow& row) {
                StopIfCancelled(progress);
                result.Rows.push_back(row);
                if (visit) {
                    visit(section, result.Rows.back());
                }
                AdvanceStage(progress);
            },
            std::nullopt, visit ? SectionDetail::Full : SectionDetail::Verdicts)) {
        return *refusal;
    }
    result.LightestPassing = LightestPassing(result.Rows);
    result.LightestWithoutNotes = LightestWithoutNotes(result.Rows);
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
    if (temporaries != nullptr) {
        names.HoldIn(*temporaries);
    }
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
