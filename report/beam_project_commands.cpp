#include "report/beam_project_commands.h"

#include <system_error>
#include <utility>

#include "output/file_error.h"
#include "output/file_writing.h"
#include "output/picture_services.h"
#include "output/report_files.h"
#include "report/beam_project_report.h"
#include "report/output_targets.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

// The documents of a checked project, written into the transaction's staging folder: each beam's report in
// its folder, then project.html. Returns what the PDF prints: project.html, then each beam's report.
std::vector<PrintableReport> WriteProjectDocuments(const ProjectRequest& request, ProjectCheck& project,
                                                   const fs::path& staging, TPictureServices& pictures) {
    std::vector<PrintableReport> printed;
    printed.reserve(project.Beams.size() + 1);
    printed.emplace_back();
    for (std::size_t i = 0; i < project.Beams.size(); ++i) {
        ProjectBeamCheck& beam = project.Beams[i];
        beam.Form.Project = BeamProjectInfo(request.Project, beam.Beam, beam.Form.Project);
        const fs::path folder = staging / BeamReportFolderName(i + 1);
        if (std::error_code error; !fs::create_directory(folder, error)) {
            throw FileWriteError(folder, "не удалось создать папку (" + FileReason(error) + ")");
        }
        const std::string titleBlock = TitleBlockHtml(beam.Form.Project, {request.Time, beam.File});
        WrittenCheckReport written = WriteCheckReportFiles(beam.Form, beam.Check, request.DecimalSeparator,
                                                           titleBlock, folder, pictures);
        printed.push_back({std::move(written.Report), folder, RunningHeaderText(beam.Form.Project)});
    }
    // The colours of the verdicts are those of every design's form.
    const VerdictColours colours =
        project.Beams.empty() ? VerdictColours{} : project.Beams.front().Form.Colours;
    const ProjectReport document = BeamProjectReport(
        project, request.Sections, colours, request.DecimalSeparator,
        TitleBlockHtml(request.Project, {request.Time, request.ProjectFile}, "Файл проекта:"));
    SaveDocument(staging / kProjectDocumentName, document.Document, pictures.TemporaryNames());
    // project.html shows no picture: its PDF reads nothing from a folder.
    printed.front() = {CheckReport{document.Document, {}, document.PrintDocument, {}},
                       {},
                       RunningHeaderText(request.Project)};
    return printed;
}

}  // namespace

ProjectInfo BeamProjectInfo(const ProjectInfo& project, const ProjectBeam& beam, const ProjectInfo& design) {
    return {project.Object.empty() ? design.Object : project.Object,
            design.Element.empty() ? beam.Name : design.Element,
            project.Designer.empty() ? design.Designer : project.Designer};
}

Outcome<ProjectCommandResult> RunProjectCommand(const ProjectRequest& request, const SectionCatalog& catalog,
                                                const ProjectServices& services) {
    Outcome<ProjectCheck> checked =
        CheckProject(request.Beams, catalog, request.DecimalSeparator, request.Sections);
    if (auto* refusal = std::get_if<Refusal>(&checked)) {
        return std::move(*refusal);
    }
    ProjectCommandResult result;
    result.Check = std::get<ProjectCheck>(std::move(checked));
    result.Document = request.ReportFolder / kProjectDocumentName;
    // A beam's folder whose place holds the user's file, link or folder refuses the project before anything
    // is made.
    std::vector<fs::path> folders;
    for (std::size_t i = 1; i <= result.Check.Beams.size(); ++i) {
        folders.push_back(BeamReportFolderName(i));
    }
    CheckReportPlaces(request.ReportFolder, folders, ReportFolderNames());
    // The picture services are needed only now, once every design has been accepted.
    TPictureServices& pictures = services.Pictures();
    // The PDF's file is made ready before the report is written: one that cannot be written stops the
    // command with the earlier report whole.
    std::optional<TAtomicFileWriter> pdf;
    if (request.PdfFile) {
        pdf.emplace(*request.PdfFile, pictures.TemporaryNames(), FileNaming::User);
    }
    TReportTransaction transaction(request.ReportFolder, pictures.TemporaryNames(), request.FolderUse);
    const std::vector<PrintableReport> printed =
        WriteProjectDocuments(request, result.Check, transaction.Folder(), pictures);
    if (pdf) {
        // Made from the staged reports: a PDF that cannot be made or written leaves the earlier report as it
        // was.
        pdf->Write(services.MakePdf(printed, *request.PdfFile));
        pdf->Finish();
    }
    result.Discarded = transaction.Commit(ReportFolderNames());
    if (pdf) {
        try {
            pdf->Commit();
        } catch (...) {
            RemoveDiscardedReport(result.Discarded);
            throw;
        }
    }
    return result;
}

}  // namespace balka
