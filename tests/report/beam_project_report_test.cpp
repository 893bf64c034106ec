/*
 * Tests the reports of single beams and of whole projects. A parameterised case turns form inputs
 * into the span scheme's text through PrepareCheck and BeamSchemeText. ProjectReportTest runs
 * RunProjectCommand with fake picture services and a PDF writer that records each part's opening
 * and can be made to throw. The tests check the report folder's contents, the replacement of an
 * earlier report that keeps the user's own files, the PDF's order, and that a failure or refusal
 * leaves everything as it was. Further tests cover name clashes for inputs and PDFs and the
 * project's verdict text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "output/file_error.h"
#include "output/report_files.h"
#include "output/report_transaction.h"
#include "report/beam_project_commands.h"
#include "report/beam_project_report.h"
#include "report/output_targets.h"
#include "report_fixtures.h"
#include "tests/support/expect_error.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::Not;

// Spans is how many of A, B and C count. The texts are typed with ',' as the decimal separator,
// and an empty overhang means there is none. Text is the expected scheme.
struct SchemeCase {
    int Spans;
    const char* A;
    const char* B;
    const char* C;
    const char* Left;
    const char* Right;
    bool Inclined;
    const char* Text;
};

class BeamScheme : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(BeamScheme, SaysTheSpansAsEnteredWithOverhangsWhereTheyAre) {
    const SchemeCase& scheme = GetParam();
    FormState form = reporttest::BeamForm(scheme.Spans, scheme.Inclined);
    form.LESpanA = scheme.A;
    form.LESpanB = scheme.B;
    form.LESpanC = scheme.C;
    form.LEOverhangLeft = scheme.Left;
    form.LEOverhangRight = scheme.Right;
    // PrepareCheck fills input, which BeamSchemeText reads. The assert makes a refused form fail
    // here rather than show up as a wrong text.
    DesignInput input;
    ASSERT_TRUE(std::holds_alternative<TCalculateSection>(
        PrepareCheck(form, ',', reporttest::WorkedCatalog(), input)));
    EXPECT_EQ(BeamSchemeText(input, scheme.Inclined, ','), scheme.Text);
}

// One span ignores B and C. Equal spans are grouped as "2 × 4,8", and unequal spans are joined by
// "+". An overhang becomes "консоль" on its side, and an inclined beam adds its slope, here 30°.
INSTANTIATE_TEST_SUITE_P(Cases, BeamScheme,
                         ::testing::Values(SchemeCase{1, "4,8", "4", "3", "", "", false, "4,8 м"},
                                           SchemeCase{2, "4,8", "4,8", "3", "", "", false, "2 × 4,8 м"},
                                           SchemeCase{3, "4,5", "3,6", "4", "", "", false, "4,5 + 3,6 + 4 м"},
                                           SchemeCase{1, "3,6", "4", "3", "", "1,2", false,
                                                      "3,6 + консоль 1,2 м"},
                                           SchemeCase{2, "3", "3", "3", "0,6", "0,9", true,
                                                      "консоль 0,6 + 2 × 3 + консоль 0,9 м, наклон 30°"}));

// A project of three beams of the worked form, checked with the fake picture services.
struct ProjectReportTest : ::testing::Test {
    TempFolder AppFolder;
    frm::fakes::FakePictureServices Pictures;
    SectionCatalog Catalog = reporttest::WorkedCatalog();
    // Only the first 300 characters are kept, which is enough to hold each part's <title>.
    std::vector<std::string> PdfParts;  // the titles of the reports the last PDF was made of
    // When set, the PDF writer throws a file write error after recording the parts.
    bool PdfFails = false;

    fs::path Report() const { return ReportFolder(AppFolder.Path()); }

    // Beam i has span A of 2 + i, giving 3, 4 and 5 m, and is named "Б-i" with file
    // "проект/bi.ini". Only beam 2 gets an element name, so the tests can tell element from mark.
    static std::vector<ProjectBeamDesign> Beams(int count) {
        std::vector<ProjectBeamDesign> beams;
        for (int i = 1; i <= count; ++i) {
            FormState form = reporttest::BeamForm(1, false);
            form.LESpanA = std::to_string(2 + i);
            form.Project.Element = i == 2 ? "Балка над лестницей" : "";
            beams.push_back(
                {ProjectBeam{"b" + std::to_string(i) + ".ini", "Б-" + std::to_string(i), i, "", 0},
                 fs::path(u8"проект") / ("b" + std::to_string(i) + ".ini"), form});
        }
        return beams;
    }

    // The request carries the project file, a title block with an empty element, the sections as
    // designed, ',' as separator, the app's own report folder, the fixed stamp time and an
    // optional PDF path.
    ProjectRequest Request(int beams, std::optional<fs::path> pdf = std::nullopt) const {
        return {fs::path(u8"проект/дом.ini"),
                {"Жилой дом", "", "Иванов И. И."},
                Beams(beams),
                ProjectSections::AsDesigned,
                ',',
                Report(),
                ReportFolderUse::Own,
                reporttest::kStamp.Time,
                std::move(pdf)};
    }

    // The PDF writer clears PdfParts on each call, so the list holds the last PDF's parts only.
    // For each part that has a folder, that is each beam's part, it checks that report.html is
    // already written and equals the part's Document plus kDocumentEnding. The returned "%PDF-" is
    // what ends up in the PDF file.
    ProjectServices Services() {
        return {[this]() -> TPictureServices& { return Pictures; },
                [this](const std::vector<PrintableReport>& reports, const fs::path& file) {
                    PdfParts.clear();
                    for (const PrintableReport& report : reports) {
                        PdfParts.push_back(report.Report.PrintDocument.substr(0, 300));
                        if (!report.Folder.empty()) {
                            EXPECT_EQ(ReadBytes(report.Folder / "report.html"),
                                      report.Report.Document + std::string(kDocumentEnding))
                                << "each beam's part of the PDF is its report as written";
                        }
                    }
                    if (PdfFails) {
                        throw FileWriteError(file, "диск заполнен");
                    }
                    return std::string("%PDF-");
                }};
    }

    // A refusal is recorded as a test failure and yields an empty result. Whatever the run set
    // aside in Discarded is removed before any test inspects the folders.
    ProjectCommandResult Run(const ProjectRequest& request) {
        Outcome<ProjectCommandResult> outcome = RunProjectCommand(request, Catalog, Services());
        if (auto* refusal = std::get_if<Refusal>(&outcome)) {
            ADD_FAILURE() << refusal->Message;
            return {};
        }
        ProjectCommandResult result = std::get<ProjectCommandResult>(std::move(outcome));
        RemoveDiscardedReport(result.Discarded);
        return result;
    }
};

TEST_F(ProjectReportTest, TheFolderHoldsTheProjectDocumentAndEachBeamsReport) {
    // Three beams write project.html plus one beam-N folder for each beam, holding four files
    // each.
    const ProjectCommandResult result = Run(Request(3));
    EXPECT_EQ(result.Document, Report() / "project.html");
    const std::string document = ReadBytes(result.Document);
    EXPECT_TRUE(document.ends_with("</body></html>\r\n"));
    // The project's title block names the project file, its schedule links every beam's full report.
    EXPECT_THAT(document, HasSubstr(TitleBlockHtml({"Жилой дом", "", "Иванов И. И."},
                                                   {reporttest::kStamp.Time, fs::path(u8"проект/дом.ini")},
                                                   "Файл проекта:")));
    for (int i = 1; i <= 3; ++i) {
        const std::string beam = "beam-" + std::to_string(i);
        EXPECT_THAT(document,
                    HasSubstr("<a href=\"" + beam + "/report.html\">Б-" + std::to_string(i) + "</a>"));
        EXPECT_TRUE(fs::is_regular_file(Report() / beam / "report.html")) << beam;
        EXPECT_TRUE(fs::is_regular_file(Report() / beam / "window_report.html")) << beam;
        EXPECT_TRUE(fs::is_regular_file(Report() / beam / "scheme.jpg")) << beam;
        EXPECT_TRUE(fs::is_regular_file(Report() / beam / "f1.bmp")) << beam;
    }
    // Each beam's report has the project's object and designer, and its design's element or else its mark.
    EXPECT_THAT(ReadBytes(Report() / "beam-1" / "report.html"),
                HasSubstr(TitleBlockHtml({"Жилой дом", "Б-1", "Иванов И. И."},
                                         {reporttest::kStamp.Time, fs::path(u8"проект/b1.ini")})));
    EXPECT_THAT(ReadBytes(Report() / "beam-2" / "report.html"), HasSubstr("<b>Балка над лестницей</b>"));
    // The verdicts are coloured as the summary colours them; the material list has its totals: 1 + 2 + 3
    // pieces of 3, 4 and 5 m.
    const VerdictColours colours = reporttest::BeamForm(1, false).Colours;
    // The first beam's verdict cell takes the pass or fail colour of the form's colours, whichever
    // its check gave.
    EXPECT_THAT(document, HasSubstr("bgcolor=\"" +
                                    (result.Check.Beams[0].Passed ? colours.Pass : colours.Fail) + "\""));
    // Three beams of 3, 4 and 5 m give 1 + 2 + 3 = 6 pieces, and 1·3 + 2·4 + 3·5 = 26 m in total.
    EXPECT_THAT(
        document,
        HasSubstr("<b>Итого</b></td><td align=\"center\"><b>6</b></td><td align=\"center\">&nbsp;</td>"
                  "<td align=\"center\"><b>26</b></td>"));
    // The folder's list names exactly what the project wrote, beam folders first and then
    // project.html. The user's files stay off it.
    ASSERT_TRUE(ReadReportList(Report()));
    EXPECT_THAT(*ReadReportList(Report()),
                ::testing::ElementsAre(fs::path("beam-1"), fs::path("beam-2"), fs::path("beam-3"),
                                       fs::path("project.html")));
}

TEST_F(ProjectReportTest, ALaterReportReplacesTheEarlierWholeAndKeepsTheUsersFiles) {
    Run(Request(3));
    WriteBytes(Report() / u8"заметки.txt", "the user's own");
    WriteBytes(Report() / "all_sections_report.html", "the selection's table");
    // A second run with two beams drops beam-3, which is on the earlier list, but keeps the two
    // files that no list names.
    Run(Request(2));
    EXPECT_TRUE(fs::exists(Report() / "beam-2" / "report.html"));
    EXPECT_FALSE(fs::exists(Report() / "beam-3")) << "a beam no longer in the project";
    EXPECT_EQ(ReadBytes(Report() / u8"заметки.txt"), "the user's own");
    EXPECT_EQ(ReadBytes(Report() / "all_sections_report.html"), "the selection's table");

    // A check after the project takes the folder's report in its turn; into a folder the user named, in
    // place.
    for (const ReportFolderUse use : {ReportFolderUse::Own, ReportFolderUse::Shared}) {
        Run(Request(3));
        DesignInput input;
        const Outcome<CheckCommandResult> check =
            RunCheckCommand({reporttest::BeamForm(1, false), ',', Report(), use, reporttest::kStamp}, Catalog,
                            input, CheckServicesOf(Pictures));
        ASSERT_TRUE(std::holds_alternative<CheckCommandResult>(check));
        RemoveDiscardedReport(std::get<CheckCommandResult>(check).Discarded);
        EXPECT_FALSE(fs::exists(Report() / "beam-1")) << static_cast<int>(use);
        EXPECT_FALSE(fs::exists(Report() / "project.html")) << static_cast<int>(use);
        EXPECT_TRUE(fs::exists(Report() / "report.html")) << static_cast<int>(use);
        EXPECT_EQ(ReadBytes(Report() / u8"заметки.txt"), "the user's own");
    }
}

// With Shared use the report goes into the named folder itself. Beam folders are swapped in place,
// so the user's file beside beam-1 survives and no ".new-" staging entry remains.
TEST_F(ProjectReportTest, InAFolderTheUserNamedTheBeamsAreReplacedInPlace) {
    const fs::path out = AppFolder.Path() / u8"выход";
    WriteBytes(out / "beam-1.txt", "the user's own");
    ProjectRequest request = Request(3);
    request.ReportFolder = out;
    request.FolderUse = ReportFolderUse::Shared;
    Run(request);
    request.Beams = Beams(2);
    request.Beams[0].Form.LESpanA = "7";
    Run(request);
    EXPECT_THAT(ReadBytes(out / "beam-1" / "report.html"), HasSubstr("Пролет А: 7 м."));
    EXPECT_FALSE(fs::exists(out / "beam-3"));
    EXPECT_EQ(ReadBytes(out / "beam-1.txt"), "the user's own");
    for (const fs::directory_entry& entry : fs::directory_iterator(out)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".new-")) << entry.path();
    }
}

// Two beams give three parts, the project first and then each beam in order.
TEST_F(ProjectReportTest, ThePdfIsTheProjectThenEveryBeamAndOneThatFailsLeavesTheEarlierReportWhole) {
    const fs::path pdf = AppFolder.Path() / u8"дом.pdf";
    Run(Request(2, pdf));
    EXPECT_EQ(ReadBytes(pdf), "%PDF-");
    ASSERT_EQ(PdfParts.size(), 3u);
    EXPECT_THAT(PdfParts[0], HasSubstr("<title>Балки проекта</title>"));
    EXPECT_THAT(PdfParts[1], HasSubstr("<title>Расчет балки"));
    const std::string earlier = ReadBytes(Report() / "project.html");
    const std::string earlierBeam = ReadBytes(Report() / "beam-2" / "report.html");

    // The three-beam run fails while making its PDF. Neither the project page nor beam-2 changes,
    // beam-3 never appears, no new PDF exists and no staging folder is left in the app folder.
    PdfFails = true;
    EXPECT_THROW_MSG(Run(Request(3, AppFolder.Path() / u8"новый.pdf")), ErrorKind::File,
                     HasSubstr("диск заполнен"));
    EXPECT_EQ(ReadBytes(Report() / "project.html"), earlier);
    EXPECT_EQ(ReadBytes(Report() / "beam-2" / "report.html"), earlierBeam);
    EXPECT_FALSE(fs::exists(Report() / "beam-3"));
    EXPECT_FALSE(fs::exists(AppFolder.Path() / u8"новый.pdf"));
    for (const fs::directory_entry& entry : fs::directory_iterator(AppFolder.Path())) {
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr(".new-"))) << "no staging folder is left";
    }
}

// The second beam's span "шесть" is not a number. The refusal names the beam and its "[beam 2]"
// label, and it comes before any picture service is made or any file or folder is written.
TEST_F(ProjectReportTest, ARefusedBeamWritesNothing) {
    ProjectRequest request = Request(3, AppFolder.Path() / u8"дом.pdf");
    request.Beams[1].Form.LESpanA = "шесть";
    int servicesMade = 0;
    ProjectServices services = Services();
    services.Pictures = [&]() -> TPictureServices& {
        ++servicesMade;
        return Pictures;
    };
    const Outcome<ProjectCommandResult> outcome = RunProjectCommand(request, Catalog, services);
    ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
    EXPECT_EQ(std::get<Refusal>(outcome).Message,
              "Балка «Б-2» ([beam 2]): Значение длины пролета А не является числом.");
    EXPECT_EQ(servicesMade, 0);
    EXPECT_FALSE(fs::exists(Report()));
    EXPECT_FALSE(fs::exists(AppFolder.Path() / u8"дом.pdf"));
}

// A beam's folder is filled and emptied file by file: an input of the user's in it is safe unless it stands
// under a name of a report's file or one on the folder's list, for the project and for a check after it. A
// PDF goes into no beam's folder, whether the project has written it or has yet to.
TEST_F(ProjectReportTest, NoInputOrPdfTakesTheNameOfAFileOfABeamsReport) {
    // An input inside a beam's folder is no problem while it shares no report file. Hard-linking
    // it under report.html or f1.bmp makes them one file, and the problem names that report path
    // for both project and check files.
    Run(Request(2));
    const fs::path design = Report() / "beam-1" / u8"моя.ini";
    WriteBytes(design, "[scheme]\n");
    EXPECT_FALSE(
        ReportFolderInputProblem(Report(), ReportFiles::Project, {AppFolder.Path() / u8"дом.ini", design}));
    EXPECT_FALSE(ReportFolderInputProblem(Report(), ReportFiles::Check, {design}));
    for (const char* name : {"report.html", "f1.bmp"}) {
        fs::remove(Report() / "beam-2" / name);
        fs::create_hard_link(design, Report() / "beam-2" / name);
        for (const ReportFiles files : {ReportFiles::Project, ReportFiles::Check}) {
            const std::optional<TargetProblem> problem = ReportFolderInputProblem(Report(), files, {design});
            ASSERT_TRUE(problem) << name;
            EXPECT_EQ(problem->Path, Report() / "beam-2" / name);
        }
        fs::remove(Report() / "beam-2" / name);
    }

    // A PDF is refused inside any beam-N folder, even beam-7, which does not exist yet, and under
    // a report file's name. Directly in the report folder under its own name it is accepted.
    EXPECT_TRUE(PdfFileProblem(Report() / "beam-1" / u8"отчет.pdf", Report(), {}));
    EXPECT_TRUE(PdfFileProblem(Report() / "beam-7" / u8"отчет.pdf", Report(), {}))
        << "a beam the project has yet to write";
    EXPECT_TRUE(PdfFileProblem(Report() / "project.html", Report(), {}));
    EXPECT_FALSE(PdfFileProblem(Report() / u8"дом.pdf", Report(), {}));
}

// The verdict of the whole project names the beams that fail, and the passing beams whose verdict-changing
// notes change it, as a beam's conclusion names its notes: in project.html, its print (the PDF) and for the
// text summary.
TEST_F(ProjectReportTest, TheProjectsVerdictNamesTheBeamsWhoseNotesChangeIt) {
    ProjectCheck project;
    project.Beams.resize(3);
    for (std::size_t i = 0; i < project.Beams.size(); ++i) {
        project.Beams[i].Beam.Name = "Б-" + std::to_string(i + 1);
        project.Beams[i].Passed = true;
    }
    // The identity formatter leaves names unescaped, so the verdict text keeps "<b>Б-3</b>" as
    // given.
    const auto plain = [](const std::string& mark) { return mark; };
    EXPECT_EQ(ProjectVerdictText(project, plain), "Все балки проекта проходят выполненные проверки");
    project.Beams[0].Check.VerdictChangingNotes = {2};
    project.Beams[2].Check.VerdictChangingNotes = {1, 3};
    project.Beams[2].Beam.Name = "<b>Б-3</b>";
    EXPECT_EQ(ProjectVerdictText(project, plain),
              "Все балки проекта проходят выполненные проверки; замечания меняют вывод для Б-1, <b>Б-3</b>");
    project.Beams[0].Passed = false;
    EXPECT_EQ(ProjectVerdictText(project, plain),
              "Не проходят проверки балки: Б-1; замечания меняют вывод для <b>Б-3</b>")
        << "a failing beam's notes change no verdict";

    // In both the page and its print version the report escapes the name to &lt;b&gt; and adds a
    // full stop.
    const ProjectReport report = BeamProjectReport(project, ProjectSections::AsDesigned, {}, ',', "");
    for (const std::string* document : {&report.Document, &report.PrintDocument}) {
        EXPECT_THAT(*document, HasSubstr("<p><b>Не проходят проверки балки: Б-1; замечания меняют вывод для "
                                         "&lt;b&gt;Б-3&lt;/b&gt;.</b></p>"));
    }
}

}  // namespace

}  // namespace balka
