#pragma once
// project.html, the document of a checked project: the title block, the schedule of its beams (a row per
// beam: mark, count, scheme, section, governing check and its utilisation, verdict, the notes that change
// it; each mark a link to the beam's full report) and the material list (pieces, lengths and mass of each
// section, with their totals).

#include <functional>
#include <string>
#include <string_view>

#include "design/beam_project_check.h"
#include "input/form_state.h"

namespace balka {

// The name of the project's document, and of the folder of beam N's report (N from 1), in its report folder.
inline constexpr const char* kProjectDocumentName = "project.html";
std::string BeamReportFolderName(std::size_t number);
// Whether name is that of a beam's report folder: "beam-" and a number from 1 written plainly.
bool IsBeamReportFolderName(std::string_view name);

// "2 × 4,8 м", "4,5 + 3,6 м", "консоль 0,6 + 4,8 + консоль 0,9 м", "…, наклон 30°": the spans of the
// beam as entered (in plan), equal spans counted, its overhangs where they are, its inclination.
std::string BeamSchemeText(const DesignInput& input, bool inclined, char decimalSeparator);

// "Все балки проекта проходят выполненные проверки; замечания меняют вывод для Б-1, Б-3", "Не проходят
// проверки балки: Б-2": the beams that fail, or that none does, and the passing beams whose verdict-changing
// notes change it, as a beam's conclusion names its notes; each mark as shownMark gives it. Without a full
// stop.
std::string ProjectVerdictText(const ProjectCheck& project,
                               const std::function<std::string(const std::string&)>& shownMark);

struct ProjectReport {
    std::string Document;       // project.html, its marks linking the beams' reports
    std::string PrintDocument;  // the same for print (its PDF): the marks as plain text
};

// The document of the checked project. choice says whether, and how, a selection gave the beams their
// sections (which the document then says, with the design's own section beside any other). The verdicts are
// coloured as in the check's summary. The title block (TitleBlockHtml) opens the body.
ProjectReport BeamProjectReport(const ProjectCheck& project, ProjectSections choice,
                                const VerdictColours& colours, char decimalSeparator,
                                std::string_view titleBlock);

}  // namespace balka
