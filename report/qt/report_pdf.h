#pragma once
// The full check report as an A4 PDF, as the window's "Сохранить отчет в PDF…" and balka-cli's --pdf write
// it. The pages hold the report's print document (the title block and the report without its browser frame)
// in Liberation Serif for "Times New Roman", embedded, as real text; the formulas are drawn as vectors by
// the formula typesetter with the fonts and layout of their pictures; the scheme and the diagrams are the
// report folder's pictures. Pages: margins of 20 mm (10 mm on the right), the project's object and element
// in the header when given, "стр. N из M" in the footer. A heading and the line introducing a picture or a
// table stay on the page of what follows them, the header rows of the data tables repeat on every page of
// the table, and no picture or formula is split.

#include <filesystem>
#include <string>
#include <vector>

#include "common/progress.h"
#include "report/output_targets.h"
#include "report/report_export.h"

namespace balka {

// Writes the PDF of the report into file, replacing it in one step, so that a failure leaves no half file;
// a device, pipe or link that file names is written into (FileNaming::User). Reads the pictures from the
// report folder while holding its lock, and only while the folder still holds this report (THeldReport).
// Needs a QGuiApplication. Throws FileWriteError naming file when the report is no longer there, when file is
// one of the inputs or a file of the report itself (PdfFileProblem), or when it cannot be written.
// progress, when given, is told the pages laid out and drawn, and may stop the work (CommandCancelled): the
// file is then as it was.
void SaveReportPdf(const PrintableReport& report, const std::filesystem::path& file,
                   const InputFiles& inputs = {}, CommandProgress* progress = nullptr);

// The bytes of that PDF; target names the file for the messages.
std::string ReportPdf(const PrintableReport& report, const std::filesystem::path& target,
                      CommandProgress* progress = nullptr);

// The bytes of one PDF of several reports, one after another, each from a new page, "стр. N из M" numbering
// the pages through the whole, each page with its own report's running header; the document's title is that
// of the first report. A report without a folder (project.html) shows no picture.
// progress: the reports laid out ("PDF: разметка", "отчет") and the pages drawn ("PDF", "страница").
std::string ReportsPdf(const std::vector<PrintableReport>& reports, const std::filesystem::path& target,
                       CommandProgress* progress = nullptr);

}  // namespace balka
