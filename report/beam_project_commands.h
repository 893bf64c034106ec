#pragma once
// A project from its designs to its written documents, as both faces of the program run it: every beam
// checked (CheckProject), then in the report folder, as one report, project.html with its tables for a
// spreadsheet (project.csv, material-list.csv) and each beam's full report in a folder of its own (beam-1/,
// beam-2/, …), and the PDF of them all when asked for. A refusal
// writes nothing; a run that fails leaves the earlier report whole.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/progress.h"
#include "design/beam_project_check.h"
#include "input/beam_project_file.h"
#include "input/refusal.h"
#include "input/section_catalog.h"
#include "output/report_transaction.h"
#include "report/report_commands.h"
#include "report/report_export.h"
#include "report/title_block.h"

namespace balka {

struct ProjectRequest {
    std::filesystem::path ProjectFile{};  // for the title block of project.html
    ProjectInfo Project{};                // the project file's [project]
    std::vector<ProjectBeamDesign> Beams{};
    ProjectSections Sections = ProjectSections::AsDesigned;
    char DecimalSeparator = ',';
    std::filesystem::path ReportFolder{};
    ReportFolderUse FolderUse = ReportFolderUse::Own;  // as for a check (CheckRequest)
    CalculationTime Time{};                            // of every title block
    std::optional<std::filesystem::path> PdfFile{};    // also the whole project as one PDF there
    // Told how far the command has come and asked whether to stop (CommandCancelled); none: neither.
    CommandProgress* Progress = nullptr;
};

// The bytes of one PDF of several reports, one after another, each from a new page, the pages numbered
// through the whole (ReportsPdf of report/qt/report_pdf.h), telling progress of its work and stopping when
// asked; throws FileWriteError naming the file.
using ReportsPdfMaker = std::function<std::string(const std::vector<PrintableReport>&,
                                                  const std::filesystem::path&, CommandProgress* progress)>;

struct ProjectServices {
    PictureServicesSource Pictures;
    ReportsPdfMaker MakePdf;  // needed only for a request with a PdfFile
};

struct ProjectCommandResult {
    ProjectCheck Check;
    std::filesystem::path Document;  // project.html
    // The previous report folder, moved aside: to be removed with RemoveDiscardedReport once the user no
    // longer waits. Empty when there is none.
    std::filesystem::path Discarded;
};

// The title block of a beam's report: the beam's mark, and the design's element after it in brackets when
// that says more ("Б-1 (Балка перекрытия)"); the project's object, designer and checker where the project
// gives them, else the design's.
ProjectInfo BeamProjectInfo(const ProjectInfo& project, const ProjectBeam& beam, const ProjectInfo& design);

// Runs the project: CheckProject (a refusal writes nothing and makes no picture services), then its
// documents into the report folder as one report (TReportTransaction): project.html, project.csv,
// material-list.csv and, in beam-N/, the files a check writes for beam N. With a PDF file, the PDF of
// project.html and every beam's report is written to its temporary name before the report is committed, so
// that a PDF that cannot be made leaves the earlier report as it was; it takes its name once the report is in
// place. Throws FileWriteError naming a file that cannot be written, and CommandCancelled when the request's
// progress asks it to stop: the earlier report and PDF stay whole either way.
Outcome<ProjectCommandResult> RunProjectCommand(const ProjectRequest& request, const SectionCatalog& catalog,
                                                const ProjectServices& services);

}  // namespace balka
