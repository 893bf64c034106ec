#pragma once
// "Проверка" and "Подбор" from the form to the written documents, as both faces of the program run
// them: validation and analysis, the checks, then the reports. A refusal writes nothing; the documents
// are written only once everything is computed.

#include <filesystem>
#include <variant>
#include <vector>

#include "design/Commands.h"
#include "design/Tcalculatesection.h"
#include "input/Designinput.h"
#include "input/Formstate.h"
#include "input/Sectioncatalog.h"
#include "input/Validation.h"

namespace balka {

class TPictureServices;

// The report folder of the program folder: <appFolder>/report.
std::filesystem::path ReportFolder(const std::filesystem::path& appFolder);

struct CheckCommandResult {
    TCalculateSection Section;
    std::filesystem::path Report;        // report.html, the full report
    std::filesystem::path WindowReport;  // window_report.html, the page the window shows
};

// Runs "Проверка" in input.AppFolder: PrepareCheck, then WriteCheckDocuments.
using CheckCommandOutcome = std::variant<FieldError, CommandRefusal, CheckCommandResult>;
CheckCommandOutcome RunCheckCommand(const FormState& form, char decimalSeparator,
                                    const SectionCatalog& catalog, DesignInput& input,
                                    TPictureServices& services);

// The documents of a check that PrepareCheck has calculated: writes scheme.jpg, the formula pictures,
// report.html and window_report.html into the report folder of input.AppFolder. The colours of the compact
// summary are the form's colour texts. Throws TFileError naming a file that cannot be written (files
// written before it stay).
CheckCommandResult WriteCheckDocuments(const FormState& form, char decimalSeparator,
                                       TCalculateSection section, DesignInput& input,
                                       TPictureServices& services);

struct SelectionCommandResult {
    std::vector<TCalculateSection> Sections;  // catalogue order
    std::filesystem::path Document;           // all_sections_report.html, the page the window shows
};

// Runs "Подбор" in input.AppFolder: writes all_sections_report.html into its report folder. Throws
// TFileError naming the document when it cannot be written.
using SelectionCommandOutcome = std::variant<FieldError, SelectionCommandResult>;
SelectionCommandOutcome RunSelectionCommand(const FormState& form, char decimalSeparator,
                                            const SectionCatalog& catalog, DesignInput& input);

}  // namespace balka
