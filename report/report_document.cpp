/*
 * Builds the HTML text of a check report by appending headings, formula pictures and diagram
 * pictures to one string, in the order the calls arrive. Chapter and section numbers are counted
 * here. The formula counter belongs to the caller and is held by reference, so several documents
 * can share one sequence of picture names in the same report folder.
 */
#include "report/report_document.h"

#include <utility>

#include "common/number_format.h"
#include "output/html_text.h"
#include "output/report_files.h"
#include "report/diagrams.h"
#include "report/report_html.h"

namespace balka {

ReportDocument::ReportDocument(char decimalSeparator, std::filesystem::path reportFolder, int& formulaCounter,
                               TPictureServices& services)
    : Separator_(decimalSeparator),
      ReportFolder_(std::move(reportFolder)),
      FormulaCounter_(formulaCounter),
      Services_(services) {}

void ReportDocument::Chapter(std::string_view title) {
    ++ChapterNumber_;
    // A new chapter starts its sections again, so after 2.3 the next Chapter is 3 and its first
    // Section is 3.1.
    SectionNumber_ = 0;
    Text_ += "<h2 align=\"center\">" + std::to_string(ChapterNumber_) + " " + std::string(title) + "</h2>";
}

void ReportDocument::Section(std::string_view title) {
    ++SectionNumber_;
    Text_ += "<h3 align=\"left\">" + std::to_string(ChapterNumber_) + "." + std::to_string(SectionNumber_) +
             " " + std::string(title) + "</h3>";
}

void ReportDocument::Formula(const std::string& markup) {
    FormulaWithoutBreak(markup);
    Text_ += "<br>";
}

void ReportDocument::FormulaWithoutBreak(const std::string& markup) {
    Text_ += FormulaToHtml(markup, "left", FormulaCounter_, ReportFolder_, Services_);
    // The markup is recorded after its picture is added, so Formulas() lists them in the order the
    // pictures appear in the text.
    Formulas_.push_back(markup);
}

void ReportDocument::Diagram(const TDiagram& diagram, const std::string& caption,
                             const std::string& fileName) {
    // The picture file is written before its <img> tag is appended to the text.
    SaveDiagramPicture(diagram, kReportDiagramSize, ReportFolder_ / fileName, Services_);
    // WithoutTags strips the caption's tags and escapes its double quotes, so the caption can sit
    // inside the alt attribute.
    Text_ += caption + ":<br><div align=\"left\"><img src=\"" + fileName + "\" alt=\"" +
             WithoutTags(caption) + "\"></div><br>";
}

std::string ReportDocument::Number(double x) const {
    return FormatNumber(x, Separator_);
}

}  // namespace balka
