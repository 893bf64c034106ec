// The title block of the documents: what it says and in which order, the user's texts escaped, and every
// document of "Проверка" and "Подбор" byte for byte as without it but for the block right after <body>.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/catalog_table.h"
#include "report/report_caption.h"
#include "report/selection_report.h"
#include "report/title_block.h"
#include "report/window_report.h"
#include "report_fixtures.h"
#include "tests/support/title_block_text.h"

namespace balka {

namespace {

using reporttest::Between;

// All four project fields are given, in the order object, element, developer, checker, matching
// the captions expected below.
const ProjectInfo kProject{"Жилой дом, ул. Лесная, 5", "Балка перекрытия Б-1", "Иванов И. И.",
                           "Петров П. П."};

// The captions and values of a block, in order: the texts of its cells, without the markup around them.
std::vector<std::string> CellTexts(const std::string& block) {
    std::vector<std::string> texts;
    // Between yields the text between each "<td" and its "</td>"; erasing up to the first '>'
    // drops the cell's attributes.
    for (std::string cell : Between(block, "<td", "</td>")) {
        cell.erase(0, cell.find('>') + 1);
        // Bold tags are removed so values compare as plain text, while entities such as &nbsp;
        // stay as written.
        for (const std::string tag : {"<b>", "</b>"}) {
            for (std::size_t at = cell.find(tag); at != std::string::npos; at = cell.find(tag)) {
                cell.erase(at, tag.size());
            }
        }
        texts.push_back(cell);
    }
    return texts;
}

TEST(TitleBlock, TimeIsDayMonthYearHoursMinutes) {
    // Day, month, hours and minutes are zero-padded to two digits, and midnight prints as 00:00.
    EXPECT_EQ(FormatCalculationTime({2026, 12, 13, 14, 5}), "13.12.2026 14:05");
    EXPECT_EQ(FormatCalculationTime({2027, 1, 2, 0, 0}), "02.01.2027 00:00");
    EXPECT_EQ(FormatCalculationTime({2026, 6, 30, 23, 59}), "30.06.2026 23:59");
}

TEST(TitleBlock, EverythingGivenTwoPairsToARow) {
    const std::string block = TitleBlockHtml(kProject, reporttest::kStamp);
    EXPECT_TRUE(block.starts_with("<table class=\"title-block\" align=\"center\" border=\"0\""));
    EXPECT_TRUE(block.ends_with("</table><hr>"));
    // Seven caption-value pairs plus one filler pair, two pairs to a row, make four rows.
    EXPECT_EQ(reporttest::Count(block, "<tr>"), 4u);
    const std::vector<std::string> expected = {"Объект:",       "Жилой дом, ул. Лесная, 5",
                                               "Элемент:",      "Балка перекрытия Б-1",
                                               "Разработал:",   "Иванов И. И.",
                                               "Проверил:",     "Петров П. П.",
                                               "Дата расчета:", "13.12.2026 14:05",
                                               "Программа:",    "Балка 1.0",
                                               "Файл расчета:", "балка1.ini",
                                               "&nbsp;",        "&nbsp;"};
    EXPECT_EQ(CellTexts(block), expected);
    // The checker alone.
    const std::vector<std::string> checkerOnly = {
        "Проверил:",  "Петров",    "Дата расчета:", "13.12.2026 14:05",
        "Программа:", "Балка 1.0", "&nbsp;",        "&nbsp;"};
    // An empty path in the stamp leaves out the file line; three pairs are padded to four with a
    // filler pair.
    EXPECT_EQ(CellTexts(TitleBlockHtml({"", "", "", "Петров"}, {reporttest::kStamp.Time, {}})), checkerOnly);
    // No cell of the block takes a border from the document's style sheet.
    EXPECT_EQ(reporttest::Count(block, "<td style=\"border:none"), expected.size());
    EXPECT_EQ(reporttest::Count(block, "<td"), expected.size());
}

TEST(TitleBlock, WhatIsNotGivenIsLeftOut) {
    const std::vector<std::string> bare = {"Дата расчета:", "13.12.2026 14:05", "Программа:", "Балка 1.0"};
    // With no project fields and no file, two pairs fill one row and no filler is added.
    EXPECT_EQ(CellTexts(TitleBlockHtml({}, {reporttest::kStamp.Time, {}})), bare);

    // The checker, not given, stays empty.
    const ProjectInfo elementOnly{"", "Б-2", ""};
    const std::vector<std::string> withElement = {
        "Элемент:",   "Б-2",       "Дата расчета:", "13.12.2026 14:05",
        "Программа:", "Балка 1.0", "Файл расчета:", "балка1.ini"};
    EXPECT_EQ(CellTexts(TitleBlockHtml(elementOnly, reporttest::kStamp)), withElement);
    // An odd number of pairs: the last row is filled with empty cells.
    const std::vector<std::string> odd = {"Элемент:",   "Б-2",       "Дата расчета:", "13.12.2026 14:05",
                                          "Программа:", "Балка 1.0", "&nbsp;",        "&nbsp;"};
    // Without the file name, three pairs remain and the last row is padded.
    EXPECT_EQ(CellTexts(TitleBlockHtml(elementOnly, {reporttest::kStamp.Time, {}})), odd);
}

TEST(TitleBlock, TheUsersTextsAreEscaped) {
    const ProjectInfo project{"Дом <№5> & \"гараж\"", "<b>Б-1</b>", "Петров & сын"};
    // The file name is escaped like the project texts.
    const std::string block = TitleBlockHtml(project, {reporttest::kStamp.Time, "a<b>&.ini"});
    EXPECT_NE(block.find("<b>Дом &lt;№5&gt; &amp; &quot;гараж&quot;</b>"), std::string::npos);
    EXPECT_NE(block.find("<b>&lt;b&gt;Б-1&lt;/b&gt;</b>"), std::string::npos);
    EXPECT_NE(block.find("<b>Петров &amp; сын</b>"), std::string::npos);
    EXPECT_NE(block.find("<b>a&lt;b&gt;&amp;.ini</b>"), std::string::npos);
    // The user's bold tags must not survive as markup.
    EXPECT_EQ(block.find("<b>Б-1</b>"), std::string::npos);
}

// An object that opens a right-to-left override and never closes it would print the element, and every
// page's header after it, backwards ("1-Б аклаБ — 5 моД"). Each text keeps only what it closes.
TEST(TitleBlock, BidirectionalControlsStayInTheirField) {
    // U+202E opens a right-to-left override and U+202C closes one.
    const std::string rlo = "\u202E";
    const std::string pdf = "\u202C";
    const ProjectInfo project{"Дом " + rlo + "5", "Балка " + pdf + "Б-1", rlo + "Иванов"};
    // An override left open and a close with nothing open are both dropped, and object and element
    // are joined with an em dash.
    EXPECT_EQ(RunningHeaderText(project), "Дом 5 — Балка Б-1");
    // A balanced override and close stay as given.
    EXPECT_EQ(RunningHeaderText({rlo + "Дом" + pdf, "Б-1", ""}), rlo + "Дом" + pdf + " — Б-1");
    const std::vector<std::string> cells = CellTexts(
        TitleBlockHtml(project, {reporttest::kStamp.Time, std::filesystem::path(u8"балка\u202Eini.exe")}));
    const std::vector<std::string> expected = {
        "Объект:",     "Дом 5",     "Элемент:",      "Балка Б-1",
        "Разработал:", "Иванов",    "Дата расчета:", "13.12.2026 14:05",
        "Программа:",  "Балка 1.0", "Файл расчета:", "балкаini.exe"};
    EXPECT_EQ(cells, expected);
}

TEST(TitleBlock, ProgramTitleIsTheWindowsTitle) {
    EXPECT_STREQ(kProgramTitle, "Балка 1.0");
}

TEST(TitleBlock, RunningHeaderNamesObjectAndElement) {
    // Object and element are joined with " — "; either one alone stands without the dash, and the
    // developer never appears here.
    EXPECT_EQ(RunningHeaderText(kProject), "Жилой дом, ул. Лесная, 5 — Балка перекрытия Б-1");
    EXPECT_EQ(RunningHeaderText({"Дом", "", "Иванов"}), "Дом");
    EXPECT_EQ(RunningHeaderText({"", "Б-1", ""}), "Б-1");
    EXPECT_EQ(RunningHeaderText({"", "", "Иванов"}), "");
}

TEST(TitleBlock, RunningSignersNameWhoMadeAndWhoCheckedTheDesign) {
    // Developer and checker are separated by three spaces; each may stand alone, and with neither
    // given the text is empty.
    EXPECT_EQ(RunningSignersText(kProject), "Разработал: Иванов И. И.   Проверил: Петров П. П.");
    EXPECT_EQ(RunningSignersText({"Дом", "Б-1", "Иванов", ""}), "Разработал: Иванов");
    EXPECT_EQ(RunningSignersText({"", "", "", "Петров"}), "Проверил: Петров");
    EXPECT_EQ(RunningSignersText({"Дом", "Б-1", "", ""}), "");
    // The unclosed override is removed from the developer's name too.
    EXPECT_EQ(RunningSignersText({"", "", "\u202EИванов", ""}), "Разработал: Иванов");
}

// The block goes right after <body>; the rest of the document is what it was without it.
void ExpectSameBut(const std::string& with, const std::string& without, const std::string& block) {
    // An empty block would make the insertion prove nothing.
    ASSERT_FALSE(block.empty());
    std::string expected = without;
    const std::size_t body = expected.find("<body>");
    ASSERT_NE(body, std::string::npos);
    // 6 is the length of "<body>"; the block goes at the first bare body tag.
    expected.insert(body + 6, block);
    EXPECT_EQ(with, expected);
    // Extracting the block and removing it must both reverse the insertion exactly.
    EXPECT_EQ(TitleBlockOf(with), block);
    EXPECT_EQ(WithoutTitleBlock(with), without);
}

TEST(TitleBlock, DocumentsAreAsBeforeButForTheBlock) {
    const std::string block = TitleBlockHtml(kProject, reporttest::kStamp);
    const FormState form = reporttest::Unrestrained(reporttest::BeamForm(3, true));

    // Two separate written reports, each with its own folder and formula counter, so equal formula
    // lists show the block does not shift numbering.
    reporttest::WrittenReport without(form);
    without.Write(form);
    reporttest::WrittenReport with(form);
    with.Report = WriteCheckReport(form, with.Check(), reporttest::kComma, with.Folder.Path(),
                                   with.FormulaCounter, with.Services, block);
    ExpectSameBut(with.Report.Document, without.Report.Document, block);
    EXPECT_EQ(with.Report.Formulas, without.Report.Formulas);

    const std::string caption = CheckCaption(form, with.Input, reporttest::kComma);
    const VerdictColours colours{"#00FF00", "#FF0000", "#FFFF00"};
    const std::vector<TPictureRef> pictures{{"dw1.bmp", "Эпюра M"}};
    // The window report with and without the block differs only by the block.
    ExpectSameBut(WindowReportDocument(with.Check(), colours, ',', caption, pictures, block),
                  WindowReportDocument(with.Check(), colours, ',', caption, pictures), block);

    SelectionRow row;
    row.SetName = "Набор 1";
    row.MarkName = "Б240";
    row.AllPassed = row.StrengthPassed = row.StabilityPassed = row.DeflectionPassed = row.VibrationPassed =
        true;
    row.MassPerMetre = 4.5;
    row.Utilisation = 0.8;
    // The selection report obeys the same rule.
    ExpectSameBut(SelectionReportDocument({row}, colours, ',', block),
                  SelectionReportDocument({row}, colours, ','), block);
}

// The print version of the report: the same head and block, and the report's content without the frame
// that holds it to 695 pixels in a browser.
TEST(TitleBlock, PrintDocumentIsTheReportWithoutItsFrame) {
    const std::string block = TitleBlockHtml(kProject, reporttest::kStamp);
    const FormState form = reporttest::BeamForm(2, false);
    reporttest::WrittenReport written(form);
    written.Report = WriteCheckReport(form, written.Check(), reporttest::kComma, written.Folder.Path(),
                                      written.FormulaCounter, written.Services, block);
    // The frame of the browser document, 695 pixels wide, opens before the first heading and
    // closes before the last body tag.
    const std::string frameOpen =
        "<table align=\"center\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" width=\"695\"><tr><td>";
    const std::string frameClose = "</td></tr></table><br>";
    std::string framed = written.Report.PrintDocument;
    // Inserting at the first "<h1" keeps the title block before the frame in both documents.
    framed.insert(framed.find("<h1"), frameOpen);
    framed.insert(framed.rfind("</body>"), frameClose);
    EXPECT_EQ(framed, written.Report.Document);
    // The print document keeps the same block as the framed one.
    EXPECT_EQ(TitleBlockOf(written.Report.PrintDocument), block);
}

TEST(TitleBlock, TheCatalogueTableHasNone) {
    // No class title-block anywhere in the catalogue document.
    EXPECT_EQ(CatalogDocument(reporttest::WorkedCatalog()).find("title-block"), std::string::npos);
}

}  // namespace

}  // namespace balka
