#pragma once
// The check report while it is written: the HTML text, the numbering of its headings, and the formula
// pictures it places in the report folder.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "output/drawing.h"

namespace balka {

class TPictureServices;
struct TDiagram;

class ReportDocument {
public:
    // Formula pictures go to reportFolder, the staging folder of the report (TReportTransaction::Folder),
    // numbered from formulaCounter, which every picture advances.
    // Numbers are written with decimalSeparator.
    ReportDocument(char decimalSeparator, std::filesystem::path reportFolder, int& formulaCounter,
                   TPictureServices& services);

    void Append(std::string_view html) { Text_ += html; }

    // "<chapter> <title>" as a centred level-2 heading; the section numbering starts again.
    void Chapter(std::string_view title);
    // "<chapter>.<section> <title>" as a left-aligned level-3 heading.
    void Section(std::string_view title);

    // The next formula picture is f1.bmp.
    void RestartFormulaNumbering() {
        FormulaCounter_ = 1;
        Formulas_.clear();
    }
    // The picture of a formula (markup text) followed by a line break.
    void Formula(const std::string& markup);
    // The same without the line break, for the last formula of a list that a table or text follows.
    void FormulaWithoutBreak(const std::string& markup);

    // The picture of a diagram, written as fileName into the report folder, after its caption (HTML, whose
    // text is also the picture's alt text).
    void Diagram(const TDiagram& diagram, const std::string& caption, const std::string& fileName);

    // A number of the report text or of a formula, by the report's general rule.
    std::string Number(double x) const;
    char DecimalSeparator() const { return Separator_; }

    const std::filesystem::path& ReportFolder() const { return ReportFolder_; }
    TPictureServices& Services() { return Services_; }

    // The drawing of the scheme picture, kept for the printed report, which draws it as vectors.
    void KeepSchemeDrawing(Drawing scheme) { Scheme_ = std::move(scheme); }
    const Drawing& SchemeDrawing() const { return Scheme_; }

    const std::string& Text() const { return Text_; }
    // The markup of every formula picture since the numbering restarted, in picture order.
    const std::vector<std::string>& Formulas() const { return Formulas_; }

private:
    std::string Text_;
    std::vector<std::string> Formulas_;
    Drawing Scheme_;
    int ChapterNumber_ = 0;
    int SectionNumber_ = 0;
    char Separator_;
    std::filesystem::path ReportFolder_;
    int& FormulaCounter_;
    TPictureServices& Services_;
};

}  // namespace balka
