/*
 * Tests the check and selection report commands end to end against a temporary application folder
 * and fake picture services. Each test runs a command on a beam form and inspects the returned
 * Outcome, which holds either a result or a Refusal. Successful runs are checked through the files
 * written into the report folder. Refused or failing runs are checked for leaving that folder
 * absent and for reporting the offending field or file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>

#include "output/Fileerror.h"
#include "report/Reportcommands.h"
#include "report_fixtures.h"

namespace balka {

namespace {

// Every test gets a fresh temporary folder, fresh fakes and a copy of the worked catalog, so files
// and recorded exports never carry over between tests.
struct ReportCommands : ::testing::Test {
    TempFolder AppFolder;
    frm::fakes::FakePictureServices Services;
    DesignInput Input;
    SectionCatalog Catalog = reporttest::WorkedCatalog();

    // The report folder is derived from the temporary application folder; tests use its absence to
    // prove nothing was written.
    std::filesystem::path Report() const { return ReportFolder(AppFolder.Path()); }
};

TEST_F(ReportCommands, CheckWritesBothDocumentsAndThePictures) {
    const FormState form = reporttest::BeamForm(3, true);
    const Outcome<CheckCommandResult> outcome =
        RunCheckCommand(form, ',', Catalog, Report(), Input, Services);
    const auto* result = std::get_if<CheckCommandResult>(&outcome);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Report, Report() / "report.html");
    EXPECT_EQ(result->WindowReport, Report() / "window_report.html");
    EXPECT_EQ(result->Section.MarkName, "Б240");

    const std::string report = ReadBytes(result->Report);
    const std::string summary = ReadBytes(result->WindowReport);
    // Both documents must be a single line ending in CRLF and carry no UTF-8 byte-order mark.
    for (const std::string* document : {&report, &summary}) {
        EXPECT_TRUE(document->ends_with("\r\n"));
        EXPECT_EQ(document->find('\n'), document->size() - 1) << "one line";
        EXPECT_NE(document->substr(0, 3), "\xEF\xBB\xBF");
    }
    EXPECT_TRUE(report.starts_with("<table align=\"center\""));
    EXPECT_TRUE(summary.starts_with("<style>.table1"));
    // The compact summary holds the same rows as the conclusion's table.
    EXPECT_EQ(reporttest::TableRows(summary).size(),
              reporttest::TableRows(report, "Обобщенные данные").size());

    // The test treats the counter minus one as the number of formula pictures written.
    const int pictures = result->FormulaCounter - 1;
    EXPECT_GT(pictures, 50);
    // Besides the pictures, the folder holds exactly three more files.
    EXPECT_EQ(FileCount(Report()), pictures + 3) << "the pictures, scheme.jpg and the two documents";
    EXPECT_EQ(Services.JpegExports.at(0).first, "3N");
}

TEST_F(ReportCommands, CheckRefusedWritesNothing) {
    FormState badSpan = reporttest::BeamForm(1, false);
    badSpan.LESpanA = "шесть";
    FormState unknownMark = reporttest::BeamForm(1, false);
    unknownMark.CBBeamMarka = "Б999";

    const Outcome<CheckCommandResult> refusedInput =
        RunCheckCommand(badSpan, ',', Catalog, Report(), Input, Services);
    ASSERT_TRUE(std::holds_alternative<Refusal>(refusedInput));
    EXPECT_EQ(std::get<Refusal>(refusedInput).Field, InputField::SpanA);
    const Outcome<CheckCommandResult> refusedMark =
        RunCheckCommand(unknownMark, ',', Catalog, Report(), Input, Services);
    ASSERT_TRUE(std::holds_alternative<Refusal>(refusedMark));
    // An unknown mark is refused without naming an input field, unlike the unreadable span above.
    EXPECT_EQ(std::get<Refusal>(refusedMark).Field, std::nullopt);
    // Neither refusal may create the report folder or export any picture.
    EXPECT_FALSE(std::filesystem::exists(Report()));
    EXPECT_TRUE(Services.JpegExports.empty());
}

TEST_F(ReportCommands, CheckIntoAnUnwritableFolderNamesTheFile) {
    // A regular file at the folder's path keeps the folder from being created, so writing into it
    // must fail.
    WriteBytes(Report(), "a file where the folder should be");
    try {
        RunCheckCommand(reporttest::BeamForm(1, false), ',', Catalog, Report(), Input, Services);
        FAIL() << "no error";
    } catch (const TFileError& error) {
        // The error must name scheme.jpg inside the folder rather than the folder itself.
        EXPECT_EQ(error.Path(), Report() / "scheme.jpg");
    }
}

TEST_F(ReportCommands, SelectionWritesItsTable) {
    // Two sets whose sections carry the same set name share one set row.
    SectionCatalog catalog = Catalog;
    // The copied set keeps the first set's sections, so only its number and one mark differ.
    catalog.Sets.push_back(catalog.Sets.front());
    catalog.Sets.back().Number = 2;
    catalog.Sets.back().Sections.front().MarkName = "Б240-2";
    FormState form = reporttest::BeamForm(1, false);
    form.Colours.Pass = "#00AA00";

    const Outcome<SelectionCommandResult> outcome = RunSelectionCommand(form, ',', catalog, Report(), Input);
    const auto* result = std::get_if<SelectionCommandResult>(&outcome);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Document, Report() / "all_sections_report.html");
    ASSERT_EQ(result->Sections.size(), 2u);
    const std::string html = ReadBytes(result->Document);
    EXPECT_TRUE(html.ends_with("</tr>\r\n"));
    EXPECT_EQ(reporttest::Count(html, "colspan=\"5\">Набор 1</td>"), 1u);
    // Both Б240 and Б240-2 match this prefix, hence two rows.
    EXPECT_EQ(reporttest::Count(html, "<td align=\"center\">Б240"), 2u);
    // Only the selection table is written; no pictures or scheme.
    EXPECT_EQ(FileCount(Report()), 1);
}

TEST_F(ReportCommands, SelectionRefusedWritesNothing) {
    FormState form = reporttest::BeamForm(1, false);
    // An empty step must be refused before anything touches the disk.
    form.LEStep = "";
    EXPECT_TRUE(std::holds_alternative<Refusal>(RunSelectionCommand(form, ',', Catalog, Report(), Input)));
    EXPECT_FALSE(std::filesystem::exists(Report()));
}

}  // namespace

}  // namespace balka
