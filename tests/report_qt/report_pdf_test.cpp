// The PDF of the check report, read back with poppler's pdfinfo, pdffonts and pdftotext: A4 pages with
// their numbers and the project in their header, text that can be found, fonts embedded; the header of a
// long table on each of its pages; a heading, a line introducing a picture and a line in bold on the page
// of what follows them; a file that cannot be written, or a report that another check replaced, named.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "common/progress.h"
#include "output/file_error.h"
#include "output/qt/qt_picture_services.h"
#include "report/beam_project_commands.h"
#include "report/qt/pdf_join.h"
#include "report/qt/report_pdf.h"
#include "report/report_commands.h"
#include "report/report_html.h"
#include "report/title_block.h"
#include "tests/output_qt/gui_application.h"
#include "tests/support/expect_error.h"
#include "tests/support/sample_forms.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

// What a command prints on stdout.
std::string Output(const std::string& command) {
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return text;
    }
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe.get())) {
        text.append(buffer, read);
    }
    return text;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The value of a field of pdfinfo ("Pages", "Page size").
std::string PdfInfo(const fs::path& pdf, const std::string& field) {
    const std::string info = Output("pdfinfo " + Quoted(pdf) + " 2>&1");
    const std::regex line("(^|\n)" + field + ":\\s*([^\n]*)");
    std::smatch match;
    return std::regex_search(info, match, line) ? match[2].str() : "(no " + field + " in: " + info + ")";
}

int PageCount(const fs::path& pdf) {
    return std::atoi(PdfInfo(pdf, "Pages").c_str());
}

// The text of one page as pdftotext lays it out, or of the whole file.
std::string PageText(const fs::path& pdf, int page = 0) {
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return Output("pdftotext -layout -enc UTF-8" + pages + " " + Quoted(pdf) + " - 2>&1");
}

// The lines of a page with text, without blanks around them.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(" \f\r");
        if (first != std::string::npos) {
            lines.push_back(line.substr(first, line.find_last_not_of(" \f\r") - first + 1));
        }
        start = end + 1;
    }
    return lines;
}

// The number of the first page whose text holds the text, or 0.
int PageOf(const std::vector<std::string>& pages, const std::string& text) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].find(text) != std::string::npos) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::vector<std::string> AllPages(const fs::path& pdf) {
    std::vector<std::string> pages;
    for (int page = 1; page <= PageCount(pdf); ++page) {
        pages.push_back(PageText(pdf, page));
    }
    return pages;
}

class ReportPdfTest : private WithGuiApplication, public ::testing::Test {
protected:
    ReportPdfTest() {
        if (Output("pdftotext -v 2>&1").find("pdftotext") == std::string::npos) {
            ADD_FAILURE()
                << "poppler-utils (pdfinfo, pdftotext, pdffonts) are needed: scripts/dev.sh installs them";
        }
    }

    // A report of our own making in the report folder: its document (for print too) of the body given, the
    // formula pictures f1.bmp, f2.bmp, ... of the markup given.
    PrintableReport Written(const std::string& body, std::vector<std::string> formulas = {},
                            const std::string& header = {}) const {
        PrintableReport report;
        report.Report.Document = HtmlDocument("Проверка", body);
        report.Report.PrintDocument = report.Report.Document;
        report.Report.Formulas = std::move(formulas);
        report.Folder = Folder.Path() / "report";
        report.RunningHeader = header;
        WriteBytes(report.Folder / "report.html", report.Report.Document + "\r\n");
        return report;
    }

    TempFolder Folder;
};

// The report of the benchmark's design, with its project; with the arrangements of the live load when asked.
PrintableReport CheckedReport(const fs::path& folder, bool arrangeLiveLoad = false) {
    SectionCatalog catalog;
    catalog.Sets.push_back({1, {TMarka{"Набор 1", "ЛБ-300", "LVL", "OSB-3", "1", 300, 45, 45, 10}}});
    FormState form = samples::ThreeSpanPointRestraintForm(catalog);
    form.CBLiveLoadPatterns = arrangeLiveLoad;
    DesignInput input;
    TQtPictureServices services;
    Outcome<CheckCommandResult> outcome = RunCheckCommand(
        {form, '.', folder / "report", ReportFolderUse::Own, {{2026, 12, 13, 14, 5}, "балка1.ini"}}, catalog,
        input, CheckServicesOf(services));
    if (auto* result = std::get_if<CheckCommandResult>(&outcome)) {
        return result->Printable;
    }
    ADD_FAILURE() << "the check was refused";
    return {};
}

class FullReportPdf : public ReportPdfTest {
protected:
    FullReportPdf() : Report(CheckedReport(Folder.Path())) {}

    PrintableReport Report;
};

TEST_F(FullReportPdf, A4PagesNumberedWithTheProjectInTheirHeader) {
    const fs::path pdf = Folder.Path() / "отчет.pdf";
    SaveReportPdf(Report, pdf);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(ReadBytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_NE(PdfInfo(pdf, "Page size").find("(A4)"), std::string::npos) << PdfInfo(pdf, "Page size");
    const int pages = PageCount(pdf);
    EXPECT_GE(pages, 8);
    EXPECT_LE(pages, 30);
    EXPECT_EQ(PdfInfo(pdf, "Title"), "Расчет балки — ЛБ-300, набор 1");

    const std::vector<std::string> texts = AllPages(pdf);
    for (int page = 1; page <= pages; ++page) {
        const std::string& text = texts[static_cast<std::size_t>(page) - 1];
        EXPECT_NE(text.find("стр. " + std::to_string(page) + " из " + std::to_string(pages)),
                  std::string::npos)
            << page;
        EXPECT_NE(text.find("Жилой дом, ул. Лесная, 5 — Балка перекрытия Б-1"), std::string::npos) << page;
        EXPECT_NE(text.find("Разработал: Иванов И. И."), std::string::npos) << page;
    }
    const std::string& first = texts.front();
    for (const char* text :
         {"Расчет балки", "1 Исходные данные", "1.1 Схема балки", "Объект:", "Разработал:", "Иванов И. И.",
          "13.12.2026 14:05", "Балка 1.0", "балка1.ini", "Пролет А: 5 м."}) {
        EXPECT_NE(first.find(text), std::string::npos) << text << "\n" << first;
    }
    // Numbers of the text and of the formulas, which are text too: L = 5 / cos 30, λ = 1500 / (0.29 · 45).
    const std::string all = PageText(pdf);
    EXPECT_NE(all.find("5.774"), std::string::npos);
    EXPECT_NE(all.find("114.9"), std::string::npos);
    EXPECT_NE(all.find("3 Заключение"), std::string::npos);
    EXPECT_NE(all.find("Литература"), std::string::npos);
}

TEST_F(FullReportPdf, FontsAreEmbedded) {
    const fs::path pdf = Folder.Path() / "отчет.pdf";
    SaveReportPdf(Report, pdf);
    const std::vector<std::string> fonts = Lines(Output("pdffonts " + Quoted(pdf)));
    ASSERT_GT(fonts.size(), 2u) << "a heading, a rule and at least one font";
    // name, type, encoding, then "emb sub uni" and the object's number.
    const std::regex embedded("\\syes\\s+(yes|no)\\s+(yes|no)\\s+[0-9]+\\s+[0-9]+$");
    for (std::size_t i = 2; i < fonts.size(); ++i) {
        EXPECT_TRUE(std::regex_search(fonts[i], embedded)) << fonts[i];
    }
}

// The pictures of a page (not its text): the scheme and the diagrams.
int ImageCount(const fs::path& pdf, int page) {
    const std::string number = std::to_string(page);
    // A header of two lines, then one line per picture.
    return static_cast<int>(
               Lines(Output("pdfimages -list -f " + number + " -l " + number + " " + Quoted(pdf))).size()) -
           2;
}

// The scheme of the beam is drawn into the first page as vectors and text, as the formulas are: the page
// holds no picture, and the scheme's texts are text of the page.
TEST_F(FullReportPdf, TheSchemeIsDrawnAsVectors) {
    const fs::path pdf = Folder.Path() / "отчет.pdf";
    SaveReportPdf(Report, pdf);
    EXPECT_EQ(ImageCount(pdf, 1), 0);
    const std::string first = AllPages(pdf).front();
    for (const char* text : {"q(п)", "q(в)"}) {
        EXPECT_NE(first.find(text), std::string::npos) << text << "\n" << first;
    }
}

// A numbered heading: "2.6 Проверка …", "3 Заключение". Its first word starts with a capital Cyrillic letter,
// told by its UTF-8 bytes (a bracket of Cyrillic letters in std::regex compares bytes, and "31395825 мм", the
// end of a formula's line, would pass for one).
bool IsNumberedHeading(const std::string& line) {
    std::smatch number;
    if (!std::regex_search(line, number, std::regex("^[0-9]+(\\.[0-9]+)? "))) {
        return false;
    }
    const std::string rest = line.substr(static_cast<std::size_t>(number.length(0)));
    const auto byte = [&rest](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
    return rest.size() >= 2 && byte(0) == 0xD0 && ((byte(1) >= 0x90 && byte(1) <= 0xAF) || byte(1) == 0x81);
}

// No page ends with a heading, or with a line that introduces a formula or a table; the line introducing a
// diagram, which is a picture and no text, has its picture on its page: the moments, the shears, the
// deflections and the inclined beam's axial force.
TEST_F(FullReportPdf, NoHeadingOrCaptionEndsAPage) {
    const fs::path pdf = Folder.Path() / "отчет.pdf";
    SaveReportPdf(Report, pdf);
    const std::vector<std::string> texts = AllPages(pdf);
    const std::regex diagram("^(Эпюра|Прогибы с учетом сдвига) .*:$");
    int diagrams = 0;
    for (std::size_t page = 0; page < texts.size(); ++page) {
        std::vector<std::string> lines = Lines(texts[page]);
        ASSERT_GE(lines.size(), 3u);
        lines.pop_back();  // the page number
        int captions = 0;
        for (const std::string& line : lines) {
            captions += std::regex_match(line, diagram) ? 1 : 0;
        }
        diagrams += captions;
        EXPECT_GE(ImageCount(pdf, static_cast<int>(page) + 1), captions) << "page " << page + 1;
        const std::string& last = lines.back();
        if (page + 1 == texts.size() || std::regex_match(last, diagram)) {
            continue;
        }
        EXPECT_FALSE(IsNumberedHeading(last)) << "page " << page + 1 << " ends with " << last;
        EXPECT_FALSE(last.ends_with(":")) << "page " << page + 1 << " ends with " << last;
    }
    EXPECT_EQ(diagrams, 4);
}

// A word stays whole in a column drawn narrower than it: each number of the literature with its full stop,
// the summary's "Загружение" over the arrangements of the live load.
TEST_F(ReportPdfTest, NarrowColumnsKeepTheirWordsWhole) {
    const fs::path pdf = Folder.Path() / "arranged.pdf";
    SaveReportPdf(CheckedReport(Folder.Path(), true), pdf);
    const std::string text = PageText(pdf);
    for (const char* work :
         {"1. СП 64.13330.2011", "2. СП 20.13330.2011", "3. «Рекомендации", "4. ТУ 5366"}) {
        EXPECT_TRUE(std::regex_search(text, std::regex(std::string("(^|\n) *") + work))) << work;
    }
    EXPECT_NE(text.find("Загружение"), std::string::npos);
    for (const std::string& line : Lines(text)) {
        EXPECT_NE(line, ".");
        EXPECT_NE(line, "ние");
    }
}

// A word longer than the page is wide still breaks, rather than run off the paper with what stands beside it.
TEST_F(ReportPdfTest, AWordWiderThanThePageBreaksWithinIt) {
    std::string longWord;
    for (int i = 0; i < 150; ++i) {
        longWord += "Ж";
    }
    const fs::path pdf = Folder.Path() / "long.pdf";
    SaveReportPdf(Written("<table border=\"0\" width=\"695\"><tr><td>" + longWord +
                          "</td><td width=\"120\">Справа</td></tr></table>"),
                  pdf);
    const std::string text = PageText(pdf);
    int letters = 0;
    for (std::size_t at = text.find("Ж"); at != std::string::npos; at = text.find("Ж", at + 1)) {
        ++letters;
    }
    EXPECT_EQ(letters, 150);
    EXPECT_NE(text.find("Справа"), std::string::npos);
}

TEST_F(ReportPdfTest, TheHeaderOfALongTableStandsOnEachOfItsPages) {
    std::string body =
        "<h3 align=\"left\">Таблица</h3><table align=\"center\" border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"3\" width=\"695\"><tr><td>Заголовок столбца</td><td>Значение</td></tr>";
    for (int row = 1; row <= 150; ++row) {
        body += "<tr><td>Строка " + std::to_string(row) + ".</td><td>" + std::to_string(row) + "</td></tr>";
    }
    body += "</table>";
    const fs::path pdf = Folder.Path() / "table.pdf";
    SaveReportPdf(Written(body), pdf);
    const std::vector<std::string> texts = AllPages(pdf);
    ASSERT_GE(texts.size(), 3u);
    for (std::size_t page = 0; page < texts.size(); ++page) {
        EXPECT_NE(texts[page].find("Заголовок столбца"), std::string::npos) << "page " << page + 1;
    }
    EXPECT_EQ(PageOf(texts, "Строка 150."), static_cast<int>(texts.size()));
    EXPECT_TRUE(texts.back().find("Строка 1.") == std::string::npos);
}

// Sections of varied length, so that headings, lines before pictures and bold lines come to the foot of
// pages: each stays on the page of what follows it.
TEST_F(ReportPdfTest, HeadingsAndIntroducingLinesStayWithWhatFollows) {
    std::string body;
    std::vector<std::string> formulas;
    for (int k = 1; k <= 60; ++k) {
        const std::string n = std::to_string(k);
        body += "<h3 align=\"left\">Раздел " + n + ".</h3>Текст " + n + ".<br>";
        for (int line = 0; line < k % 4; ++line) {
            body += "Еще строка.<br>";
        }
        formulas.push_back("Z=" + std::to_string(70000 + k));
        body +=
            "<br>Подпись " + n + ":<br><div align=\"left\"><img src=\"f" + n + ".bmp\" alt=\"Z\"></div><br>";
        body += "<b>Пролет " + n + ".</b><br>Строка после " + n + ".<br>";
    }
    const fs::path pdf = Folder.Path() / "sections.pdf";
    SaveReportPdf(Written(body, formulas), pdf);
    const std::vector<std::string> texts = AllPages(pdf);
    ASSERT_GE(texts.size(), 5u);
    for (int k = 1; k <= 60; ++k) {
        const std::string n = std::to_string(k);
        EXPECT_EQ(PageOf(texts, "Раздел " + n + "."), PageOf(texts, "Текст " + n + ".")) << k;
        EXPECT_EQ(PageOf(texts, "Подпись " + n + ":"), PageOf(texts, std::to_string(70000 + k))) << k;
        EXPECT_EQ(PageOf(texts, "Пролет " + n + "."), PageOf(texts, "Строка после " + n + ".")) << k;
        EXPECT_NE(PageOf(texts, "Раздел " + n + "."), 0) << k;
    }
}

// An object that opens a right-to-left override and never closes it: the running header of every page
// still reads in its own order ("Дом 5 — Балка Б-1", not "1-Б аклаБ — 5 моД"), and so does the title
// block of the first page.
TEST_F(ReportPdfTest, AnOverrideTheProjectLeavesOpenTurnsNoHeaderAround) {
    SectionCatalog catalog;
    catalog.Sets.push_back({1, {TMarka{"Набор 1", "ЛБ-300", "LVL", "OSB-3", "1", 300, 45, 45, 10}}});
    FormState form = StartupFormState(catalog);
    form.Project = {"\u202EДом 5", "Балка Б-1", ""};
    DesignInput input;
    TQtPictureServices services;
    const CheckRequest request{
        form, '.', Folder.Path() / "report", ReportFolderUse::Own, {{2026, 12, 13, 14, 5}, ""}};
    const Outcome<CheckCommandResult> outcome =
        RunCheckCommand(request, catalog, input, CheckServicesOf(services));
    const auto* result = std::get_if<CheckCommandResult>(&outcome);
    ASSERT_NE(result, nullptr);
    const fs::path pdf = Folder.Path() / "report.pdf";
    SaveReportPdf(result->Printable, pdf);
    const std::vector<std::string> pages = AllPages(pdf);
    ASSERT_GE(pages.size(), 2u);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::vector<std::string> lines = Lines(pages[page]);
        ASSERT_FALSE(lines.empty()) << page;
        EXPECT_EQ(lines[0], "Дом 5 — Балка Б-1") << page + 1;
    }
    EXPECT_NE(pages[0].find("Балка Б-1"), std::string::npos);
    EXPECT_EQ(PageText(pdf).find("аклаБ"), std::string::npos);
}

TEST_F(ReportPdfTest, WithoutProjectThePagesHaveNoHeader) {
    const fs::path pdf = Folder.Path() / "plain.pdf";
    SaveReportPdf(Written("<h1 align=\"center\">Расчет балки</h1>Одна строка."), pdf);
    const std::vector<std::string> lines = Lines(PageText(pdf, 1));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Расчет балки");
    EXPECT_EQ(lines[2], "стр. 1 из 1");
}

TEST_F(ReportPdfTest, AFileThatCannotBeWrittenIsNamedAndLeftAbsent) {
    const PrintableReport report = Written("Одна строка.", {}, "Дом");
    WriteBytes(Folder.Path() / "файл", "not a folder");
    const fs::path pdf = Folder.Path() / "файл" / "отчет.pdf";
    EXPECT_THROW_AT(SaveReportPdf(report, pdf), ErrorKind::File, pdf,
                    testing::StartsWith("Не удалось записать «" + PathToUtf8(pdf) + "»: "));
    EXPECT_FALSE(fs::exists(pdf));

    // A folder in the file's place.
    fs::create_directories(Folder.Path() / "папка.pdf");
    EXPECT_THROW_AT(
        SaveReportPdf(report, Folder.Path() / "папка.pdf"), ErrorKind::File, Folder.Path() / "папка.pdf",
        testing::StartsWith("Не удалось записать «" + PathToUtf8(Folder.Path() / "папка.pdf") + "»: "));
    EXPECT_TRUE(fs::is_directory(Folder.Path() / "папка.pdf"));
}

TEST_F(ReportPdfTest, AnExistingFileIsReplacedWholeAndNothingElseIsLeft) {
    const fs::path pdf = Folder.Path() / "out" / "отчет.pdf";
    WriteBytes(pdf, "an older file");
    SaveReportPdf(Written("Одна строка."), pdf);
    EXPECT_EQ(ReadBytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_EQ(FileCount(pdf.parent_path()), 1) << "no temporary file";
}

// The PDF of a project: its document (no pictures, no folder), then each report from a page of its own, the
// pages numbered through the whole and each headed by its own report's object and element. Four reports and
// more are made in parts on several threads (where there are several processors) and joined.
TEST_F(FullReportPdf, SeveralReportsMakeOneDocumentNumberedThroughTheWhole) {
    PrintableReport project;
    project.Report.PrintDocument =
        HtmlDocument("Балки проекта", "<h1 align=\"center\">Балки проекта</h1><p>Ведомость.</p>");
    project.RunningHeader = "Жилой дом";
    const fs::path pdf = Folder.Path() / "проект.pdf";
    WriteBytes(pdf, ReportsPdf({project, Report, Report, Report, Report}, pdf));
    const int alone = [&] {
        SaveReportPdf(Report, Folder.Path() / "один.pdf");
        return PageCount(Folder.Path() / "один.pdf");
    }();
    const int pages = PageCount(pdf);
    ASSERT_EQ(pages, 1 + 4 * alone);
    EXPECT_EQ(PdfInfo(pdf, "Title"), "Балки проекта");
    const std::vector<std::string> texts = AllPages(pdf);
    for (int page = 1; page <= pages; ++page) {
        const std::string& text = texts[static_cast<std::size_t>(page) - 1];
        EXPECT_NE(text.find("стр. " + std::to_string(page) + " из " + std::to_string(pages)),
                  std::string::npos)
            << page;
        const bool ofProject = page == 1;
        EXPECT_EQ(text.find("Жилой дом, ул. Лесная, 5 — Балка перекрытия Б-1") != std::string::npos,
                  !ofProject)
            << page;
    }
    EXPECT_EQ(PageOf(texts, "Ведомость."), 1);
    EXPECT_EQ(PageOf(texts, "1 Исходные данные"), 2) << "a report starts on a page of its own";
    EXPECT_NE(texts[static_cast<std::size_t>(alone) + 1].find("1 Исходные данные"), std::string::npos);
}

// A report that fails on a thread of its own fails the whole, and no thread is left waiting.
TEST_F(FullReportPdf, AReportThatFailsAmongSeveralFailsTheWholeDocument) {
    PrintableReport replaced = Written("Первый отчет.");
    WriteBytes(replaced.Folder / "report.html", HtmlDocument("Проверка", "Второй отчет.") + "\r\n");
    replaced.Report.PrintDocument = Report.Report.PrintDocument;  // as long as the others: a run of its own
    const fs::path pdf = Folder.Path() / "проект.pdf";
    EXPECT_THROW_AT(ReportsPdf({Report, Report, Report, Report, replaced}, pdf), ErrorKind::File, pdf,
                    testing::HasSubstr("заменен другой проверкой"));
}

// What a command told its progress: the stages in turn, each with its last state.
class ProgressRecord {
public:
    // Cancels the command once the stage given has done that many units.
    explicit ProgressRecord(std::string cancelIn = {}, std::size_t cancelAfter = 0)
        : CancelIn(std::move(cancelIn)), CancelAfter(cancelAfter), Progress([this] { Told(); }) {}

    std::vector<ProgressState> Stages() const {
        const std::lock_guard lock(Mutex);
        return Seen;
    }

    const std::string CancelIn;
    const std::size_t CancelAfter;
    CommandProgress Progress;

private:
    void Told() {
        const ProgressState state = Progress.State();
        {
            const std::lock_guard lock(Mutex);
            if (Seen.empty() || Seen.back().Stage != state.Stage) {
                Seen.push_back(state);
            } else {
                Seen.back() = state;
            }
        }
        if (state.Stage == CancelIn && state.Done >= CancelAfter && !Progress.IsCancelled()) {
            Progress.Cancel();
        }
    }

    mutable std::mutex Mutex;
    std::vector<ProgressState> Seen;
};

// The project's command tells how far it is, beam by beam and page by page; stopped while it draws the PDF's
// pages, it leaves the earlier report and the earlier PDF whole and no file of its own behind.
TEST_F(ReportPdfTest, AProjectPdfTellsItsPagesAndACancelLeavesTheEarlierOneWhole) {
    SectionCatalog catalog;
    catalog.Sets.push_back({1, {TMarka{"Набор 1", "ЛБ-300", "LVL", "OSB-3", "1", 300, 45, 45, 10}}});
    std::vector<ProjectBeamDesign> beams;
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "Б-" + std::to_string(i);
        beams.push_back({ProjectBeam{name + ".ini", name, 1, "", 0}, Folder.Path() / (name + ".ini"),
                         samples::ThreeSpanPointRestraintForm(catalog)});
    }
    const fs::path pdf = Folder.Path() / "дом.pdf";
    ProjectRequest request{Folder.Path() / "дом.ini",
                           {"Жилой дом", "", ""},
                           beams,
                           ProjectSections::AsDesigned,
                           '.',
                           Folder.Path() / "report",
                           ReportFolderUse::Own,
                           {},
                           pdf};
    TQtPictureServices pictures;
    const ProjectServices services{[&pictures]() -> TPictureServices& { return pictures; }, ReportsPdf};

    ProgressRecord whole;
    request.Progress = &whole.Progress;
    const Outcome<ProjectCommandResult> done = RunProjectCommand(request, catalog, services);
    ASSERT_TRUE(std::holds_alternative<ProjectCommandResult>(done));
    RemoveDiscardedReport(std::get<ProjectCommandResult>(done).Discarded);
    const auto pages = static_cast<std::size_t>(PageCount(pdf));
    EXPECT_EQ(whole.Stages(), (std::vector<ProgressState>{{"Проверка балок", "балка", 4, 4},
                                                          {"Отчеты балок", "балка", 4, 4},
                                                          {"PDF: разметка", "отчет", 5, 5},
                                                          {"PDF", "страница", pages, pages}}));
    const std::string earlierPdf = ReadBytes(pdf);
    const std::string earlierDocument = ReadBytes(request.ReportFolder / "project.html");
    const int files = FileCount(Folder.Path());

    request.Project.Object = "Другой дом";
    ProgressRecord stopped("PDF", 3);
    request.Progress = &stopped.Progress;
    EXPECT_THROW(RunProjectCommand(request, catalog, services), CommandCancelled);
    ASSERT_FALSE(stopped.Stages().empty());
    EXPECT_EQ(stopped.Stages().back().Stage, "PDF");
    EXPECT_LT(stopped.Stages().back().Done, pages) << "stopped before its last page";
    EXPECT_EQ(ReadBytes(pdf), earlierPdf);
    EXPECT_EQ(ReadBytes(request.ReportFolder / "project.html"), earlierDocument);
    EXPECT_EQ(FileCount(Folder.Path()), files) << "no temporary, no staging folder left";
}

TEST_F(ReportPdfTest, PartsThatAreNoPdfAreNotJoined) {
    const fs::path pdf = Folder.Path() / "проект.pdf";
    EXPECT_THROW_AT(JoinPdfDocuments({"%PDF-1.4 обрывок"}, pdf), ErrorKind::File, pdf,
                    testing::HasSubstr("не удалось собрать части документа PDF"));
}

TEST_F(ReportPdfTest, AReportThatAnotherCheckReplacedIsNotWritten) {
    const PrintableReport report = Written("Первый отчет.");
    WriteBytes(report.Folder / "report.html", HtmlDocument("Проверка", "Второй отчет.") + "\r\n");
    const fs::path pdf = Folder.Path() / "отчет.pdf";
    EXPECT_THROW_MSG(SaveReportPdf(report, pdf), ErrorKind::File,
                     "Не удалось записать «" + PathToUtf8(pdf) + "»: отчет в папке «" +
                         PathToUtf8(report.Folder) + "» заменен другой проверкой. Выполните проверку снова.");
    EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace

}  // namespace balka
