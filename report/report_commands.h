#pragma once
// "Проверка" and "Подбор" from the form to the written documents, as both faces of the program run
// them: validation and analysis, the checks, then the reports. A refusal writes nothing; the documents
// are written only once everything is computed.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "design/commands.h"
#include "design/section_result.h"
#include "design/selection_row.h"
#include "input/design_input.h"
#include "input/form_state.h"
#include "input/refusal.h"
#include "input/section_catalog.h"
#include "output/report_transaction.h"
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

struct CheckCommandResult {
    TCalculateSection Section;  // with the live load on every span
    // Every arrangement of the live load checked, when the form asks for them (the first on every span).
    std::vector<LoadArrangement> Arrangements;
    bool Passed = false;                 // every performed check passed, in every arrangement
    std::filesystem::path Report;        // report.html, the full report
    std::filesystem::path WindowReport;  // window_report.html, the page the window shows
    int FormulaCounter = 0;              // one above the number of the last formula picture
    PrintableReport Printable;           // report.html as written, for its PDF and its copies
    // The previous report folder, moved aside: to be removed with RemoveDiscardedReport once the user
    // no longer waits. Empty when there is none.
    std::filesystem::path Discarded;
};

// Runs "Проверка" into reportFolder: PrepareCheck and PrepareArrangements, then WriteCheckDocuments.
Outcome<CheckCommandResult> RunCheckCommand(const FormState& form, char decimalSeparator,
                                            const SectionCatalog& catalog,
                                            const std::filesystem::path& reportFolder, DesignInput& input,
                                            TPictureServices& services, const DocumentStamp& stamp);

// The documents of a check that PrepareCheck has calculated: writes scheme.jpg, the formula pictures,
// report.html and window_report.html as one report folder (TReportTransaction): the folder holds either
// the whole earlier report or the whole new one, and the files of the earlier report are gone with it;
// other files of the folder (the selection table, what the user put there) stay. The colours of the
// compact summary are the form's. Both documents open with the title block of the form's project and the
// stamp. Throws FileWriteError naming a file that cannot be written; the earlier report then stays. A folder
// the user named (ReportFolderUse::Shared) is filled in place and never moved. With the arrangements of the
// live load (PrepareArrangements), each check shows its governing arrangement.
CheckCommandResult WriteCheckDocuments(const FormState& form, char decimalSeparator,
                                       TCalculateSection section, const DesignInput& input,
                                       const std::filesystem::path& reportFolder, TPictureServices& services,
                                       const DocumentStamp& stamp, ReportFolderUse use = ReportFolderUse::Own,
                                       std::vector<LoadArrangement> arrangements = {});

struct SelectionCommandResult {
    std::vector<SelectionRow> Rows;              // catalogue order
    std::optional<std::size_t> LightestPassing;  // index into Rows
    std::filesystem::path Document;              // all_sections_report.html, the page the window shows
};

// A calculated section with its row, as "Подбор" makes them.
using SelectionVisitor = std::function<void(const TCalculateSection&, const SelectionRow&)>;

// Runs "Подбор" into reportFolder: writes all_sections_report.html there, holding the folder's lock; the
// document opens with the title block of the form's project and the stamp. Every calculated section also
// goes to visit, when given, as it is made (VisitSelection). Throws FileWriteError naming the document when
// it cannot be written.
Outcome<SelectionCommandResult> RunSelectionCommand(const FormState& form, char decimalSeparator,
                                                    const SectionCatalog& catalog,
                                                    const std::filesystem::path& reportFolder,
                                                    DesignInput& input, const DocumentStamp& stamp,
                                                    const SelectionVisitor& visit = {});

}  // namespace balka
