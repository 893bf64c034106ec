// A written check report saved elsewhere: copied with all its pictures into another folder, under the lock
// of the report folder, never into the report folder itself, and only while the folder still holds it.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "output/file_error.h"
#include "output/folder_lock.h"
#include "report/report_commands.h"
#include "report/report_export.h"
#include "report_fixtures.h"
#include "tests/support/expect_error.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

struct ReportExport : ::testing::Test {
    TempFolder AppFolder;
    TempFolder Elsewhere;
    frm::fakes::FakePictureServices Services;
    DesignInput Input;

    // The same report folder derivation as in the command tests.
    fs::path Report() const { return ReportFolder(AppFolder.Path()); }

    // The report of a three-span check written into the report folder.
    PrintableReport Check(const FormState& form = reporttest::BeamForm(3, true)) {
        Outcome<CheckCommandResult> outcome =
            RunCheckCommand({form, ',', Report(), ReportFolderUse::Own, reporttest::kStamp},
                            reporttest::WorkedCatalog(), Input, CheckServicesOf(Services));
        auto* result = std::get_if<CheckCommandResult>(&outcome);
        EXPECT_NE(result, nullptr);
        // The replaced report is removed, so the application folder holds only the current report.
        RemoveDiscardedReport(result->Discarded);
        return result->Printable;
    }
};

TEST(ReportPictureNames, EveryPictureOnceInOrder) {
    const std::string html =
        "<img src=\"scheme.jpg\" alt=\"a\"><div><img src=\"f1.bmp\" alt=\"b\"></div><img src=\"f2.bmp\">"
        "<img src=\"f1.bmp\" alt=\"c\">";
    // f1.bmp appears twice in the HTML but is listed once, at its first position.
    EXPECT_EQ(ReportPictureNames(html), (std::vector<std::string>{"scheme.jpg", "f1.bmp", "f2.bmp"}));
    EXPECT_TRUE(ReportPictureNames("<p>no pictures</p>").empty());
}

TEST_F(ReportExport, TheResultKnowsItsReport) {
    const PrintableReport report = Check();
    EXPECT_EQ(report.Folder, Report());
    // The printable report matches the file on disk once CRLF is appended.
    EXPECT_EQ(ReadBytes(Report() / "report.html"), report.Report.Document + "\r\n");
    EXPECT_FALSE(report.Report.Formulas.empty());
    EXPECT_NE(report.Report.PrintDocument.find("<h1 align=\"center\">Расчет балки</h1>"), std::string::npos);
    EXPECT_EQ(report.RunningHeader, "");  // the worked form names no project
}

TEST_F(ReportExport, CopyHoldsTheReportAndItsPicturesAndLeavesOtherFilesAlone) {
    const PrintableReport report = Check();
    const fs::path target = Elsewhere.Path() / "копия отчета";
    // The target already holds notes of the user's own and an older report.html.
    WriteBytes(target / "notes.txt", "мои заметки");
    WriteBytes(target / "report.html", "an older report");
    // The copy overwrites report.html, adds the pictures and keeps notes.txt.
    CopyCheckReport(report, target);

    const std::vector<std::string> pictures = ReportPictureNames(report.Report.Document);
    ASSERT_GT(pictures.size(), 50u);
    EXPECT_EQ(ReadBytes(target / "report.html"), ReadBytes(Report() / "report.html"));
    for (const std::string& picture : pictures) {
        EXPECT_EQ(ReadBytes(target / picture), ReadBytes(Report() / picture)) << picture;
    }
    EXPECT_EQ(ReadBytes(target / "notes.txt"), "мои заметки");
    // Files in the target: the pictures, report.html and notes.txt.
    EXPECT_EQ(FileCount(target), static_cast<int>(pictures.size()) + 2) << "the report, its pictures, notes";
    EXPECT_FALSE(fs::exists(target / "window_report.html")) << "the window's summary is not the report";
}

TEST_F(ReportExport, CopyRefusesTheReportFolderAndWhatIsInIt) {
    const PrintableReport report = Check();
    const std::string before = ReadBytes(Report() / "report.html");
    // Each of these targets, once the trailing separator, . and .. are resolved, is the report
    // folder itself or a folder inside it. Every one is refused with the same message.
    for (const fs::path& target : {Report(), Report() / "", Report() / "." / "sub" / "..", Report() / "копия",
                                   AppFolder.Path() / "x" / ".." / "report"}) {
        EXPECT_THROW_AT(CopyCheckReport(report, target), ErrorKind::File, target,
                        "Не удалось записать «" + PathToUtf8(target) +
                            "»: это папка отчетов программы или папка в ней, а каждая проверка заменяет ее "
                            "содержимое; выберите другую папку.");
    }
    // The refused copy into the subfolder created nothing.
    EXPECT_FALSE(fs::exists(Report() / "копия"));
    EXPECT_EQ(ReadBytes(Report() / "report.html"), before);
    // A folder beside it whose name only begins like it is another folder.
    CopyCheckReport(report, AppFolder.Path() / "report-копия");
    EXPECT_TRUE(fs::exists(AppFolder.Path() / "report-копия" / "report.html"));
}

// /proc: a folder of the system where nothing could be written anyway, should the refusal ever fail.
TEST_F(ReportExport, CopyRefusesAFolderOfTheSystem) {
#ifdef _WIN32
    GTEST_SKIP() << "the folders of the system differ on Windows";
#else
    const PrintableReport report = Check();
    // /proc is refused as a system folder before any write is attempted.
    EXPECT_THROW_MSG(
        CopyCheckReport(report, "/proc"), ErrorKind::File,
        "Не удалось записать «/proc»: это системная папка, отчеты в нее не записываются; выберите "
        "другую папку.");
#endif
}

TEST_F(ReportExport, AReplacedOrMissingReportIsNotCopied) {
    const PrintableReport first = Check(reporttest::BeamForm(1, false));
    // A second check overwrites the folder that the first report came from.
    Check(reporttest::BeamForm(2, false));  // another check replaces it
    const fs::path target = Elsewhere.Path() / "копия";
    EXPECT_THROW_MSG(CopyCheckReport(first, target), ErrorKind::File,
                     "Не удалось записать «" + PathToUtf8(target) + "»: отчет в папке «" +
                         PathToUtf8(Report()) + "» заменен другой проверкой. Выполните проверку снова.");
    // A refused copy does not create its target.
    EXPECT_FALSE(fs::exists(target));

    const PrintableReport second = Check(reporttest::BeamForm(2, false));
    // With the report folder gone, the copy is refused and says so.
    fs::remove_all(Report());
    EXPECT_THROW_MSG(CopyCheckReport(second, target), ErrorKind::File,
                     "Не удалось записать «" + PathToUtf8(target) + "»: отчета больше нет в папке «" +
                         PathToUtf8(Report()) + "». Выполните проверку снова.");
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(ReportExport, APictureThatCannotBeReadIsNamed) {
    const PrintableReport report = Check();
    // With one picture deleted, the copy fails and names that picture as unreadable.
    fs::remove(Report() / "f3.bmp");
    const fs::path target = Elsewhere.Path() / "копия";
    EXPECT_THROW_MSG(CopyCheckReport(report, target), ErrorKind::File,
                     "Не удалось записать «" + PathToUtf8(target) + "»: не удалось прочитать «" +
                         PathToUtf8(Report() / "f3.bmp") + "» (такого файла нет). Выполните проверку снова.");
    // The report is not copied when one of its pictures is missing.
    EXPECT_FALSE(fs::exists(target / "report.html")) << "no report without its pictures";
}

// A check that holds the report folder (here: its lock, held by the test) keeps the copy waiting.
TEST_F(ReportExport, CopyWaitsForTheReportFoldersLock) {
    const PrintableReport report = Check();
    const fs::path target = Elsewhere.Path() / "копия";
    std::atomic<bool> copied = false;
    std::thread copy;
    {
        // The test holds the report folder's lock until the end of this block.
        const TFolderLock held(Report());
        copy = std::thread([&] {
            CopyCheckReport(report, target);
            copied = true;
        });
        // After 200 ms the copy has still written nothing, so it is waiting on the lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(copied);
        EXPECT_FALSE(fs::exists(target / "report.html"));
    }
    // Leaving the block releases the lock, and the copy can finish.
    copy.join();
    EXPECT_TRUE(copied);
    EXPECT_TRUE(fs::exists(target / "report.html"));
}

}  // namespace

}  // namespace balka
