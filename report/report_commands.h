#pragma once
// "Проверка" and "Подбор" from the form to the written documents, as both faces of the program run
// them: validation and analysis, the checks, then the reports. A refusal writes nothing; the documents
// are written only once everything is computed.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/progress.h"
#include "design/check_result.h"
#include "design/commands.h"
#include "design/section_result.h"
#include "design/selection_row.h"
#include "input/design_input.h"
#include "input/form_state.h"
#include "input/refusal.h"
#include "input/section_catalog.h"
#include "output/report_transaction.h"
#include "report/check_report.h"
#include "report/report_export.h"
#include "report/title_block.h"

namespace balka {

class TPictureServices;

// The documents of the report folder.
inline constexpr const char* kReportDocumentName = "report.html";                  // the full report
inline constexpr const char* kWindowReportDocumentName = "window_report.html";     // the compact summary
inline constexpr const char* kSelectionDocumentName = "all_sections_report.html";  // the selection

// The report folder of the program folder: <appFolder>/report.
std::filesystem::path ReportFolder(const std::filesystem::path& appFolder);

// A formula picture of a check report: f<N>.bmp.
bool IsFormulaPictureName(const std::filesystem::path& name);

// What "Проверка" is asked to do, by the window and by balka-cli alike: one record, one call
// (RunCheckCommand). Every member has its default, so that a caller names only what it sets.
struct CheckRequest {
    FormState Form{};
    char DecimalSeparator = ',';
    std::filesystem::path ReportFolder{};  // where the report goes
    // The program's own report folder, swapped whole, or a folder the user named (balka-cli --out), which
    // only gains the report's files and loses the earlier report's pictures.
    ReportFolderUse FolderUse = ReportFolderUse::Own;
    DocumentStamp Stamp{};                           // the title block's time and design file
    std::optional<std::filesystem::path> PdfFile{};  // also the report as a PDF there (balka-cli --pdf)
};

// Gives the picture services on the first call that needs them, so that a refused check needs no graphics
// platform.
using PictureServicesSource = std::function<TPictureServices&()>;
// The bytes of the PDF of a check report, for the file named (ReportPdf of report/qt/report_pdf.h); throws
// FileWriteError naming the file.
using ReportPdfMaker = std::function<std::string(const PrintableReport&, const std::filesystem::path&)>;

// What the check takes from the platform, which this layer does not link.
struct CheckServices {
    PictureServicesSource Pictures;
    ReportPdfMaker MakePdf;  // needed only for a request with a PdfFile
};

// Picture services that are already made, and no PDF writer.
CheckServices CheckServicesOf(TPictureServices& pictures);

// The compact summary of a check that the window shows (window_report.html's text, opening with titleBlock),
// its diagrams written into folder (dw1.bmp …, an inclined beam's axial force the fourth) and with holes the
// chart of the holes (kHoleChartPictureName), which it shows by their bare names. The colours are the
// form's. Throws FileWriteError naming a picture that cannot be written.
std::string WriteWindowReportFiles(const FormState& form, const CheckResult& check, char decimalSeparator,
                                   const std::string& titleBlock, const std::filesystem::path& folder,
                                   TPictureServices& services);

// A check's report as written into its folder.
struct WrittenCheckReport {
    CheckReport Report;      // report.html as written
    int FormulaCounter = 0;  // one above the number of the last formula picture
};

// The files of the report of a check into folder, the staging folder of a report being written
// (TReportTransaction::Folder): scheme.jpg, the formula pictures, the report's diagrams and the window's
// (dw1.bmp …), report.html and window_report.html, both opening with titleBlock. The colours of the compact
// summary are the form's. Throws FileWriteError naming a file that cannot be written.
WrittenCheckReport WriteCheckReportFiles(const FormState& form, const CheckResult& check,
                                         char decimalSeparator, const std::string& titleBlock,
                                         const std::filesystem::path& folder, TPictureServices& services);

struct CheckCommandResult {
    CheckResult Check;                   // what the check computed, which every document shows
    std::filesystem::path Report;        // report.html, the full report
    std::filesystem::path WindowReport;  // window_report.html, the page the window shows
    int FormulaCounter = 0;              // one above the number of the last formula picture
    PrintableReport Printable;           // report.html as written, for its PDF and its copies
    // The previous report folder, moved aside: to be removed with RemoveDiscardedReport once the user
    // no longer waits. Empty when there is none.
    std::filesystem::path Discarded;
};

// Runs "Проверка": CalculateCheck (a refusal writes nothing and makes no picture services), then the
// documents of its result written into the report folder as one report (TReportTransaction): scheme.jpg,
// the formula pictures, the diagrams, report.html and window_report.html. The folder holds either the whole
// earlier report or the whole new one, and the earlier report's pictures are gone with it; other files of
// the folder (the selection table) stay. The colours of the compact summary are the form's; both documents
// open with the title block of the form's project and the stamp. The PDF, when the request asks for one,
// is made from the staged report and written whole under its temporary name before the report takes its
// place, and takes its own place after it: a PDF that cannot be made or written leaves the earlier report
// as it was. input is the validation pass's record (CalculateCheck). Throws
// FileWriteError naming a file that cannot be written (the PDF among them); when that is a file of the
// report folder the earlier report stays.
Outcome<CheckCommandResult> RunCheckCommand(const CheckRequest& request, const SectionCatalog& catalog,
                                            DesignInput& input, const CheckServices& services);

struct SelectionCommandResult {
    std::vector<SelectionRow> Rows;              // catalogue order
    std::optional<std::size_t> LightestPassing;  // index into Rows
    // The lightest passing with no note changing its verdict (LightestWithoutNotes), index into Rows.
    std::optional<std::size_t> LightestWithoutNotes;
    std::filesystem::path Document;  // all_sections_report.html, the page the window shows
};

// A calculated section with its row, as "Подбор" makes them.
using SelectionVisitor = std::function<void(const TCalculateSection&, const SelectionRow&)>;

// Runs "Подбор" into reportFolder: writes all_sections_report.html there, holding the folder's lock; the
// document opens with the title block of the form's project and the stamp. Every calculated section also
// goes to visit, when given, as it is made (VisitSelection). The document's temporary is held in
// temporaries when given (TRunTemporaries). progress, when given, counts the sections ("Подбор", "сечение")
// and may stop the selection before its table is written (CommandCancelled): the earlier table stays. Throws
// FileWriteError naming the document when it cannot be written.
Outcome<SelectionCommandResult> RunSelectionCommand(const FormState& form, char decimalSeparator,
                                                    const SectionCatalog& catalog,
                                                    const std::filesystem::path& reportFolder,
                                                    DesignInput& input, const DocumentStamp& stamp,
                                                    const SelectionVisitor& visit = {},
                                                    TRunTemporaries* temporaries = nullptr,
                                                    CommandProgress* progress = nullptr);

}  // namespace balka
