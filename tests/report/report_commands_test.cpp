/*
 * Exercises the check and selection commands from the form to the files on disk. RunCheckCommand
 * refuses bad input before anything is made; otherwise it asks for picture services, writes
 * report.html, window_report.html and their pictures into a report folder, and can make a PDF
 * before the new report replaces the earlier one. RunSelectionCommand writes the all-sections
 * table. Each test gets a fresh temporary application folder, fake picture services that record
 * drawing exports, a design input and the worked catalogue. The tests check that refusals leave
 * nothing, that failed writes keep the earlier report whole, that concurrent checks take turns,
 * and that the selection table survives a later check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "common/path_text.h"
#include "output/file_error.h"
#include "output/report_files.h"
#include "output/report_transaction.h"
#include "report/hole_chart_picture.h"
#include "report/report_commands.h"
#include "report_fixtures.h"
#include "tests/support/expect_error.h"

namespace balka {

namespace {

struct ReportCommands : ::testing::Test {
    TempFolder AppFolder;
    frm::fakes::FakePictureServices Services;
    DesignInput Input;
    SectionCatalog Catalog = reporttest::WorkedCatalog();

    // The report folder is derived from this test's own temporary application folder, so no two
    // tests ever share files.
    std::filesystem::path Report() const { return ReportFolder(AppFolder.Path()); }
};

TEST_F(ReportCommands, CheckWritesBothDocumentsAndThePictures) {
    // Three spans and an inclined beam give the largest report, with the axial-force diagram
    // included.
    const FormState form = reporttest::BeamForm(3, true);
    const Outcome<CheckCommandResult> outcome =
        RunCheckCommand({form, ',', Report(), ReportFolderUse::Own, reporttest::kStamp}, Catalog, Input,
                        CheckServicesOf(Services));
    // get_if yields null when the outcome is a refusal; the ASSERT stops the test before the
    // result is dereferenced.
    const auto* result = std::get_if<CheckCommandResult>(&outcome);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Report, Report() / "report.html");
    EXPECT_EQ(result->WindowReport, Report() / "window_report.html");
    EXPECT_EQ(result->Check.Section.MarkName, "Б240");

    const std::string report = ReadBytes(result->Report);
    const std::string summary = ReadBytes(result->WindowReport);
    for (const std::string* document : {&report, &summary}) {
        EXPECT_TRUE(document->ends_with("\r\n"));
        // The only line feed is the final one, so each document is written as a single line ending
        // in CRLF.
        EXPECT_EQ(document->find('\n'), document->size() - 1) << "one line";
        // The documents must not begin with the UTF-8 byte order mark.
        EXPECT_NE(document->substr(0, 3), "\xEF\xBB\xBF");
    }
    EXPECT_TRUE(report.starts_with("<!DOCTYPE html>"));
    EXPECT_TRUE(summary.starts_with("<!DOCTYPE html>"));
    EXPECT_TRUE(report.ends_with("</body></html>\r\n"));
    // The title block opens the body, and the report's frame follows it.
    const std::string titleBlock = TitleBlockHtml(form.Project, reporttest::kStamp);
    EXPECT_NE(report.find("<body>" + titleBlock + "<table align=\"center\""), std::string::npos);
    EXPECT_NE(summary.find("<body>" + titleBlock + "<p align=\"center\">"), std::string::npos);
    EXPECT_NE(summary.find("<style>.table1"), std::string::npos);
    // The compact summary holds the same rows as the conclusion's table.
    EXPECT_EQ(reporttest::TableRows(summary, "class=\"table1\"").size(),
              reporttest::TableRows(report, "Обобщенные данные").size());

    // The test treats FormulaCounter minus one as the number of formula pictures written.
    const int pictures = result->FormulaCounter - 1;
    EXPECT_GT(pictures, 50);
    // Twelve is scheme.jpg, two documents, four diagrams for each document (moments, shears,
    // deflections, axial force) and the list: 1 + 2 + 8 + 1.
    EXPECT_EQ(FileCount(Report()), pictures + 12)
        << "the formulas, scheme.jpg, the two documents, the diagrams of both (the moments, shears, "
           "deflections and the inclined beam's axial force), and the list";
    // The drawing is exported exactly once, and the file it produces is scheme.jpg.
    ASSERT_EQ(Services.DrawingExports.size(), 1u);
    EXPECT_EQ(Services.DrawingExports.at(0).second.filename(), "scheme.jpg");
}

// The window's summary shows under its table the diagrams the report has, an inclined beam's axial force the
// fourth, and with holes the report's chart of them under the chart's table.
TEST_F(ReportCommands, WindowSummaryShowsTheReportsDiagramsAndTheChartOfTheHoles) {
    // Adds one hole, at 2,4 and 100 across, to the typical floor, typed with the comma separator
    // used throughout.
    FormState withHoles = samples::TypicalFloor(samples::TypicalFloorCatalog(), ',');
    withHoles.Holes.resize(1);
    withHoles.Holes[0].X = "2,4";
    withHoles.Holes[0].Diameter = "100";
    struct Case {
        const char* Name;
        FormState Form;
        SectionCatalog Catalog;
        std::vector<std::string> Pictures;
    };
    // The expected picture names, in the order the summary shows them: the inclined beam adds
    // dw4.bmp, and holes add the chart picture.
    const Case cases[] = {
        {"horizontal", reporttest::BeamForm(2, false), Catalog, {"dw1.bmp", "dw2.bmp", "dw3.bmp"}},
        {"inclined", reporttest::BeamForm(2, true), Catalog, {"dw1.bmp", "dw2.bmp", "dw3.bmp", "dw4.bmp"}},
        {"with holes",
         withHoles,
         samples::TypicalFloorCatalog(),
         {"dw1.bmp", "dw2.bmp", "dw3.bmp", kWindowHoleChartPictureName}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh folder for each case, so that FileCount sees only the pictures of that case.
        const TempFolder folder;
        DesignInput input;
        const Outcome<CheckResult> outcome = CalculateCheck(c.Form, ',', c.Catalog, input);
        ASSERT_TRUE(std::holds_alternative<CheckResult>(outcome));
        // The summary comes back as text rather than a file, so the folder should end up holding
        // exactly the expected pictures and nothing more.
        const std::string summary =
            WriteWindowReportFiles(c.Form, std::get<CheckResult>(outcome), ',', "", folder.Path(), Services);
        EXPECT_EQ(reporttest::Between(summary, "<img src=\"", "\""), c.Pictures);
        for (const std::string& picture : c.Pictures) {
            EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / picture)) << picture;
        }
        EXPECT_EQ(FileCount(folder.Path()), static_cast<int>(c.Pictures.size()));
        const std::size_t axial = summary.find("продольных сил N");
        // The axial-force caption appears only for an inclined beam.
        EXPECT_EQ(axial != std::string::npos, c.Form.CBNaklon);
        // For a horizontal beam both finds return npos, and npos < npos is false, which matches
        // CBNaklon being false.
        EXPECT_EQ(axial < summary.find("dw4.bmp"), c.Form.CBNaklon) << "the caption over its picture";
        if (!c.Form.Holes.empty()) {
            EXPECT_LT(summary.find("Допустимые отверстия: участки"),
                      summary.find(kWindowHoleChartPictureName))
                << "the picture under the chart's table";
        }
    }
}

TEST_F(ReportCommands, CheckRefusedWritesNothing) {
    FormState badSpan = reporttest::BeamForm(1, false);
    // A span that is not a number is refused, and the refusal names the SpanA field.
    badSpan.LESpanA = "шесть";
    FormState unknownMark = reporttest::BeamForm(1, false);
    // An unknown mark passes the field checks but is refused without naming any field.
    unknownMark.CBBeamMarka = "Б999";

    const Outcome<CheckCommandResult> refusedInput =
        RunCheckCommand({badSpan, ',', Report(), ReportFolderUse::Own, reporttest::kStamp}, Catalog, Input,
                        CheckServicesOf(Services));
    ASSERT_TRUE(std::holds_alternative<Refusal>(refusedInput));
    EXPECT_EQ(std::get<Refusal>(refusedInput).Field, InputField::SpanA);
    const Outcome<CheckCommandResult> refusedMark =
        RunCheckCommand({unknownMark, ',', Report(), ReportFolderUse::Own, reporttest::kStamp}, Catalog,
                        Input, CheckServicesOf(Services));
    ASSERT_TRUE(std::holds_alternative<Refusal>(refusedMark));
    EXPECT_EQ(std::get<Refusal>(refusedMark).Field, std::nullopt);
    // Neither refusal created the report folder or exported a drawing.
    EXPECT_FALSE(std::filesystem::exists(Report()));
    EXPECT_TRUE(Services.DrawingExports.empty());
}

// One request for both faces: the picture services are asked for only once the input is accepted (balka-cli
// then needs no graphics platform), and the PDF asked for is the report just written in the folder asked for.
TEST_F(ReportCommands, TheRequestMakesServicesOnlyForAnAcceptedCheckAndWritesItsPdf) {
    int servicesMade = 0;
    std::vector<std::pair<std::string, std::filesystem::path>> pdfs;  // the report's text and the file
    // The services come from two callbacks. The first counts how many times picture services are
    // requested. The second checks that the PDF is built from the report already on disk, then
    // returns marker bytes in place of a real PDF.
    const CheckServices services{[&]() -> TPictureServices& {
                                     ++servicesMade;
                                     return Services;
                                 },
                                 [&](const PrintableReport& report, const std::filesystem::path& file) {
                                     // At PDF time, report.html holds exactly the document
                                     // followed by kDocumentEnding.
                                     EXPECT_EQ(ReadBytes(report.Folder / "report.html"),
                                               report.Report.Document + std::string(kDocumentEnding))
                                         << "the PDF is made of the report as written";
                                     pdfs.emplace_back(report.Report.Document, file);
                                     return std::string("%PDF-");
                                 }};
    const std::filesystem::path out = AppFolder.Path() / "выход";
    CheckRequest request{
        reporttest::BeamForm(2, false), ',', out, ReportFolderUse::Shared, reporttest::kStamp,
        AppFolder.Path() / "отчет.pdf"};
    // The first run is refused, so it must not request picture services or make a PDF.
    request.Form.LESpanA = "x";
    ASSERT_TRUE(std::holds_alternative<Refusal>(RunCheckCommand(request, Catalog, Input, services)));
    EXPECT_EQ(servicesMade, 0);
    EXPECT_TRUE(pdfs.empty());

    // A file of the user's own, placed in the folder before the accepted run; Shared use must
    // leave it untouched.
    WriteBytes(out / "notes.txt", "the user's own file");
    request.Form.LESpanA = "6";
    const Outcome<CheckCommandResult> outcome = RunCheckCommand(request, Catalog, Input, services);
    const auto* result = std::get_if<CheckCommandResult>(&outcome);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(servicesMade, 1);
    EXPECT_EQ(result->Report, out / "report.html");
    EXPECT_EQ(ReadBytes(out / "notes.txt"), "the user's own file") << "a folder the user named is shared";
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(pdfs[0].first + std::string(kDocumentEnding), ReadBytes(out / "report.html"));
    EXPECT_EQ(pdfs[0].second, AppFolder.Path() / "отчет.pdf");
    // The bytes returned by the PDF callback are the content of the PDF file.
    EXPECT_EQ(ReadBytes(AppFolder.Path() / "отчет.pdf"), "%PDF-")
        << "the bytes made land in the file asked for";
}

TEST_F(ReportCommands, CheckIntoAnUnwritableFolderNamesIt) {
    // A regular file at the report folder's path makes that folder impossible to create. The error
    // must be of kind File and name the path.
    WriteBytes(Report(), "a file where the folder should be");
    EXPECT_THROW_AT(
        RunCheckCommand(
            {reporttest::BeamForm(1, false), ',', Report(), ReportFolderUse::Own, reporttest::kStamp},
            Catalog, Input, CheckServicesOf(Services)),
        ErrorKind::File, Report(), testing::StartsWith("Не удалось записать «" + PathToUtf8(Report())));
    // The blocking file is neither removed nor overwritten.
    EXPECT_EQ(ReadBytes(Report()), "a file where the folder should be");
}

TEST_F(ReportCommands, SelectionWritesItsTable) {
    // Two sets whose sections carry the same set name share one set row.
    SectionCatalog catalog = Catalog;
    // A second set, numbered 2, copies the first along with its set name and changes only one
    // mark, to Б240-2.
    catalog.Sets.push_back(catalog.Sets.front());
    catalog.Sets.back().Number = 2;
    catalog.Sets.back().Sections.front().MarkName = "Б240-2";
    FormState form = reporttest::BeamForm(1, false);
    form.Colours.Pass = "#00AA00";

    const Outcome<SelectionCommandResult> outcome =
        RunSelectionCommand(form, ',', catalog, Report(), Input, reporttest::kStamp);
    const auto* result = std::get_if<SelectionCommandResult>(&outcome);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Document, Report() / "all_sections_report.html");
    ASSERT_EQ(result->Rows.size(), 2u);
    const std::string html = ReadBytes(result->Document);
    EXPECT_TRUE(html.ends_with("</p></body></html>\r\n"));
    // Both sets share one set row. The mark search matches both Б240 and Б240-2, so it counts 2.
    EXPECT_EQ(reporttest::Count(html, "colspan=\"8\">Набор 1</td>"), 1u);
    EXPECT_EQ(reporttest::Count(html, "\">Б240"), 2u);
    // The selection writes only its table, with no pictures.
    EXPECT_EQ(FileCount(Report()), 1);
}

// A selection that cannot write its table leaves no folder it made on the way: here the name at the end of
// the path is too long for the file system, after two folders made for it.
TEST_F(ReportCommands, SelectionThatFailsLeavesNoFolderItMade) {
    // A final name of 300 characters, longer than the file system allows, is created beneath two
    // new folders a and b.
    const std::filesystem::path folder = AppFolder.Path() / "a" / "b" / std::string(300, 'r');
    EXPECT_THROW(
        RunSelectionCommand(reporttest::BeamForm(1, false), ',', Catalog, folder, Input, reporttest::kStamp),
        Error);
    // Neither a nor b is left behind after the failure.
    EXPECT_EQ(FileCount(AppFolder.Path()), 0);
}

TEST_F(ReportCommands, SelectionRefusedWritesNothing) {
    FormState form = reporttest::BeamForm(1, false);
    // An empty step is refused.
    form.LEStep = "";
    EXPECT_TRUE(std::holds_alternative<Refusal>(
        RunSelectionCommand(form, ',', Catalog, Report(), Input, reporttest::kStamp)));
    EXPECT_FALSE(std::filesystem::exists(Report()));
}

// Picture services whose disk fills up at the given picture.
class FailingPictureServices : public frm::fakes::FakePictureServices {
public:
    explicit FailingPictureServices(int failAt) : FailAt(failAt) {}
    std::unique_ptr<frm::TCanvas> CreateFormulaCanvas(int width, int height) override {
        // Made counts the formula canvases requested. The FailAt-th request throws a
        // FileWriteError naming fN.bmp, as a full disk would, and every other request is passed to
        // the fake.
        if (++Made == FailAt) {
            throw FileWriteError("f" + std::to_string(Made) + ".bmp", "на диске нет места");
        }
        return FakePictureServices::CreateFormulaCanvas(width, height);
    }
    int FailAt;
    int Made = 0;
};

// Every picture the report shows is in the folder and nothing else is: the report is whole and alone.
void ExpectWholeReport(const std::filesystem::path& folder) {
    const std::string report = ReadBytes(folder / "report.html");
    const std::string summary = ReadBytes(folder / "window_report.html");
    // Collects the picture names from both documents, so that each one can be checked on disk.
    std::vector<std::string> images = reporttest::Between(report, "<img src=\"", "\"");
    const std::vector<std::string> summaryImages = reporttest::Between(summary, "<img src=\"", "\"");
    images.insert(images.end(), summaryImages.begin(), summaryImages.end());
    ASSERT_FALSE(images.empty());
    for (const std::string& image : images) {
        EXPECT_TRUE(std::filesystem::exists(folder / image)) << image;
    }
    // Three extra files: the two documents and the list of pictures.
    EXPECT_EQ(FileCount(folder), static_cast<int>(images.size()) + 3)
        << "the pictures, the two documents and the list of them";
    // The summary belongs to the same run: it has as many rows as the report's conclusion.
    EXPECT_EQ(reporttest::TableRows(ReadBytes(folder / "window_report.html"), "class=\"table1\"").size(),
              reporttest::TableRows(report, "Обобщенные данные").size());
}

TEST_F(ReportCommands, AFailedWriteLeavesTheEarlierReportWhole) {
    ASSERT_TRUE(std::holds_alternative<CheckCommandResult>(RunCheckCommand(
        {reporttest::BeamForm(3, true), ',', Report(), ReportFolderUse::Own, reporttest::kStamp}, Catalog,
        Input, CheckServicesOf(Services))));
    const std::string earlier = ReadBytes(Report() / "report.html");
    // The second run fails at its twentieth formula canvas, partway through writing.
    FailingPictureServices failing(20);
    EXPECT_THROW_MSG(
        RunCheckCommand(
            {reporttest::BeamForm(1, false), ',', Report(), ReportFolderUse::Own, reporttest::kStamp},
            Catalog, Input, CheckServicesOf(failing)),
        ErrorKind::File, testing::StartsWith("Не удалось записать «f20.bmp»: на диске нет места."));
    // The earlier report is byte for byte what it was before the failed run.
    EXPECT_EQ(ReadBytes(Report() / "report.html"), earlier);
    ExpectWholeReport(Report());
    // The failed run leaves no staging folder or lock file beside the report folder.
    EXPECT_EQ(FileCount(AppFolder.Path()), 1) << "the report folder alone: no staging folder, no lock file";
}

// The PDF is made and written whole before the report takes its place: one that cannot be made or written
// leaves the earlier report as it was, in the program's own folder and in a folder the user named, and the
// message names the PDF.
TEST_F(ReportCommands, APdfThatFailsLeavesTheEarlierReportWhole) {
    const std::filesystem::path pdf = AppFolder.Path() / "r.pdf";
    // The same failure is tried with the program's own folder and with a user-named shared folder.
    for (const ReportFolderUse use : {ReportFolderUse::Own, ReportFolderUse::Shared}) {
        SCOPED_TRACE(use == ReportFolderUse::Own ? "own" : "shared");
        const std::filesystem::path folder =
            AppFolder.Path() / (use == ReportFolderUse::Own ? "report" : "out");
        ASSERT_TRUE(std::holds_alternative<CheckCommandResult>(
            RunCheckCommand({reporttest::BeamForm(3, true), ',', folder, use, reporttest::kStamp}, Catalog,
                            Input, CheckServicesOf(Services))));
        const std::string earlier = ReadBytes(folder / "report.html");
        const int files = FileCount(folder);
        // Records whether report.html still held the earlier report at the moment the PDF was
        // being made.
        bool earlierWhileMade = false;
        const CheckServices failing{
            [this]() -> TPictureServices& { return Services; },
            [&](const PrintableReport&, const std::filesystem::path& file) -> std::string {
                earlierWhileMade = ReadBytes(folder / "report.html") == earlier;
                // The PDF callback fails with an error that names the PDF file.
                throw FileWriteError(file, "не удалось начать документ PDF");
            }};
        EXPECT_THROW_AT(
            RunCheckCommand({reporttest::BeamForm(1, false), ',', folder, use, reporttest::kStamp, pdf},
                            Catalog, Input, failing),
            ErrorKind::File, pdf, testing::StartsWith("Не удалось записать «" + PathToUtf8(pdf)));
        EXPECT_TRUE(earlierWhileMade) << "the PDF is made before the report takes its place";
        EXPECT_EQ(ReadBytes(folder / "report.html"), earlier);
        // The file count is unchanged, so no staging folder remains in the report folder.
        EXPECT_EQ(FileCount(folder), files) << "no staging folder left in it";
        ExpectWholeReport(folder);
    }
    // Only the two report folders exist; the PDF, temporary files and staging folders are all
    // absent.
    EXPECT_EQ(FileCount(AppFolder.Path()), 2) << "the two report folders: no PDF, no temporary, no staging";
}

TEST_F(ReportCommands, ConcurrentChecksOfOneFolderTakeTurns) {
    std::vector<std::thread> runs;
    for (int run = 0; run < 4; ++run) {
        runs.emplace_back([this, run] {
            frm::fakes::FakePictureServices services;  // one each: the fakes record what they draw
            DesignInput input;
            // Runs 0 to 3 use 1, 2, 3 and 1 spans; runs 0 and 2 are inclined, so the four reports
            // differ.
            const FormState form = reporttest::BeamForm(run % 3 + 1, run % 2 == 0);
            const Outcome<CheckCommandResult> outcome =
                RunCheckCommand({form, ',', Report(), ReportFolderUse::Own, reporttest::kStamp}, Catalog,
                                input, CheckServicesOf(services));
            if (const auto* result = std::get_if<CheckCommandResult>(&outcome)) {
                // The report each run replaced is handed back in Discarded and removed here, so no
                // earlier copy remains.
                RemoveDiscardedReport(result->Discarded);
            }
        });
    }
    for (std::thread& run : runs) {
        run.join();
    }
    // Whichever run finished last, the folder holds one whole report with no pictures mixed in
    // from other runs.
    ExpectWholeReport(Report());
    EXPECT_EQ(FileCount(AppFolder.Path()), 1) << "the report folder alone";
}

TEST_F(ReportCommands, TheSelectionTableOutlivesTheNextCheck) {
    ASSERT_TRUE(std::holds_alternative<SelectionCommandResult>(RunSelectionCommand(
        reporttest::BeamForm(1, false), ',', Catalog, Report(), Input, reporttest::kStamp)));
    const std::string table = ReadBytes(Report() / "all_sections_report.html");
    ASSERT_TRUE(std::holds_alternative<CheckCommandResult>(RunCheckCommand(
        {reporttest::BeamForm(2, false), ',', Report(), ReportFolderUse::Own, reporttest::kStamp}, Catalog,
        Input, CheckServicesOf(Services))));
    // A check into the same folder leaves all_sections_report.html as it was.
    EXPECT_EQ(ReadBytes(Report() / "all_sections_report.html"), table);
}

}  // namespace

}  // namespace balka
