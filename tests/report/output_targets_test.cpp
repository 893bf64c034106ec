// Where a command may write: never over a file it reads, whatever the spelling of the path; never into the
// program's report folder or a folder of the system as a folder the user names; a PDF never over a file of
// its own report.

#include "report/output_targets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/path_text.h"
#include "output/report_transaction.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

// A design file and a catalogue that a command reads, a report folder of the program's and one of the user's.
class OutputTargetsTest : public ::testing::Test {
protected:
    OutputTargetsTest() {
        WriteBytes(Design, "[scheme]\n");
        WriteBytes(Catalogue, "[Набор 1]\n");
        fs::create_directories(ProgramReports);
        fs::create_directories(Out);
    }

    // The cause of a problem, or "" when there is none.
    static std::string CauseOf(const std::optional<TargetProblem>& problem) {
        return problem ? problem->Cause : std::string();
    }

    TempFolder Root;
    const fs::path Design = Root.Path() / "проекты" / "балка.ini";
    const fs::path Catalogue = Root.Path() / "app" / "resource" / "sortament.ini";
    const fs::path ProgramReports = Root.Path() / "app" / "report";
    const fs::path Out = Root.Path() / "out";
    const InputFiles Inputs{Design, Catalogue};
};

// The entries of an earlier report that a list gives the report: a check's files by a check's list,
// project.html and the beams' folders by a project's; a name of one kind on a list of the other is the
// user's.
TEST(ReportFolderNames, ReadAListByWhatItsReportWrites) {
    const ReportNames names = ReportFolderNames();
    const std::vector<fs::path> check{"f1.bmp", "report.html", "window_report.html"};
    const std::vector<fs::path> project{"beam-1", "f1.bmp", "project.html"};
    const std::vector<fs::path> both{"beam-1", "f1.bmp", "project.html", "report.html"};
    struct Case {
        const std::vector<fs::path>* List;
        const char* Name;
        ReportEntry Entry;
    };
    const Case cases[] = {
        {&check, "f1.bmp", ReportEntry::File},       {&check, "beam-1", ReportEntry::None},
        {&check, "project.html", ReportEntry::None}, {&project, "f1.bmp", ReportEntry::None},
        {&project, "beam-1", ReportEntry::Folder},   {&project, "project.html", ReportEntry::File},
        {&project, "beam-01", ReportEntry::None},    {&project, "notes.txt", ReportEntry::None},
        {&both, "f1.bmp", ReportEntry::File},        {&both, "beam-1", ReportEntry::Folder},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(names.Listed(*c.List, c.Name), c.Entry) << c.Name;
    }
    EXPECT_TRUE(names.InFolder("f3.bmp"));
    EXPECT_FALSE(names.InFolder("project.html"));
    EXPECT_FALSE(names.InFolder("beam-1"));
}

TEST(CheckReportFileNames, AreTheDocumentsPicturesAndListOfACheck) {
    for (const char* name : {"report.html", "window_report.html", "scheme.jpg", "f1.bmp", "f120.bmp",
                             "d2.bmp", "dw3.bmp", "holes.jpg", "holes-window.jpg", ".balka-report-files"}) {
        EXPECT_TRUE(IsCheckReportFileName(name)) << name;
    }
    for (const char* name :
         {"all_sections_report.html", "f.bmp", "fx.bmp", "f1.jpg", "dw.bmp", "notes.txt", "report.pdf"}) {
        EXPECT_FALSE(IsCheckReportFileName(name)) << name;
    }
}

#ifndef _WIN32
TEST(SystemFolders, TheRootTheSystemsTreesAndTheFoldersOfFolders) {
    for (const char* folder : {"/", "//", "/etc", "/etc/balka", "/usr/local/share/balka", "/dev", "/dev/shm",
                               "/proc/self", "/home", "/var", "/tmp", "/tmp/", "/usr/../etc"}) {
        EXPECT_TRUE(IsSystemFolder(folder)) << folder;
    }
    for (const char* folder :
         {"/home/user/reports", "/var/tmp/reports", "/tmp/reports", "/opt/balka/reports", "/etcetera"}) {
        EXPECT_FALSE(IsSystemFolder(folder)) << folder;
    }
    // A link that leads to the root is the root.
    const TempFolder root;
    fs::create_directory_symlink("/", root.Path() / "top");
    EXPECT_TRUE(IsSystemFolder(root.Path() / "top"));
    EXPECT_FALSE(IsSystemFolder(root.Path()));
}

// A scratch folder in a system tree that everyone writes into, sticky as /tmp is (/dev/shm), is the
// system's; the folders in it are the users', as those in /tmp are, and take a report.
TEST(SystemFolders, TheFoldersInAScratchFolderOfASystemTreeAreTheUsers) {
    constexpr fs::perms kScratch = fs::perms::others_write | fs::perms::sticky_bit;
    std::error_code error;
    const fs::file_status shm = fs::status("/dev/shm", error);
    if (!fs::is_directory(shm) || (shm.permissions() & kScratch) != kScratch) {
        GTEST_SKIP() << "no /dev/shm that everyone writes into";
    }
    for (const char* folder : {"/dev/shm", "/dev/shm/", "/dev", "/dev/reports", "/dev/shm/../reports"}) {
        EXPECT_TRUE(IsSystemFolder(folder)) << folder;
    }
    for (const char* folder : {"/dev/shm/reports", "/dev/shm/ci/build/reports"}) {
        EXPECT_FALSE(IsSystemFolder(folder)) << folder;
    }
    EXPECT_FALSE(ReportFolderProblem("/dev/shm/reports", "/app/report"));
}
#endif

// --out and "Сохранить отчет как…": not the program's report folder nor a folder in it, however spelt.
TEST_F(OutputTargetsTest, AFolderTheUserNamesIsNeitherTheProgramsReportFolderNorTheSystems) {
    std::vector<fs::path> refused{ProgramReports, ProgramReports / "", ProgramReports / "mine",
                                  ProgramReports / "." / "mine" / "..",
                                  Root.Path() / "x" / ".." / "app" / "report"};
#ifndef _WIN32
    fs::create_directory_symlink(ProgramReports, Root.Path() / "link");
    refused.push_back(Root.Path() / "link" / "mine");
#endif
    for (const fs::path& folder : refused) {
        const std::optional<TargetProblem> problem = ReportFolderProblem(folder, ProgramReports);
        ASSERT_TRUE(problem) << folder;
        EXPECT_EQ(problem->Path, folder);
        EXPECT_EQ(problem->Cause,
                  "это папка отчетов программы или папка в ней, а каждая проверка заменяет ее содержимое; "
                  "выберите другую папку");
    }
    EXPECT_EQ(CauseOf(ReportFolderProblem(Root.Path() / "app" / "report-копия", ProgramReports)), "");
    EXPECT_EQ(CauseOf(ReportFolderProblem(Out, ProgramReports)), "");
    EXPECT_EQ(CauseOf(ReportFolderProblem(Out, {})), "") << "no program report folder: none refused for it";
    EXPECT_NE(CauseOf(ReportFolderProblem(Out.root_path(), ProgramReports)).find("это системная папка"),
              std::string::npos);
}

// A report would replace or remove an input standing in its folder under one of its names, as the same path,
// through a link, or as a second hard link of the same file.
TEST_F(OutputTargetsTest, AReportNeverReplacesAnInput) {
    struct Case {
        const char* Name;
        ReportFiles Files;
        bool Refused;
    };
    const Case cases[] = {
        {"report.html", ReportFiles::Check, true},
        {"f7.bmp", ReportFiles::Check, true},
        {"scheme.jpg", ReportFiles::Check, true},
        {"listed.ini", ReportFiles::Check, true},
        {"балка.ini", ReportFiles::Check, false},
        {"all_sections_report.html", ReportFiles::Check, false},
        {"report.html", ReportFiles::Selection, false},
        {"all_sections_report.html", ReportFiles::Selection, true},
    };
    WriteBytes(Out / kReportListName, "report.html\nlisted.ini\n");
    for (const Case& c : cases) {
        for (const bool hardLink : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (hardLink ? ", a hard link" : ", a symbolic link"));
            const fs::path entry = Out / c.Name;
            fs::remove(entry);
#ifdef _WIN32
            if (!hardLink) {
                continue;  // symbolic links need rights Windows does not give by default
            }
#endif
            if (hardLink) {
                fs::create_hard_link(Design, entry);
            } else {
                fs::create_symlink(Root.Path() / "проекты" / ".." / "проекты" / "балка.ini", entry);
            }
            const std::optional<TargetProblem> problem = ReportFolderInputProblem(Out, c.Files, Inputs);
            EXPECT_EQ(problem.has_value(), c.Refused);
            if (problem) {
                EXPECT_EQ(problem->Path, entry);
                EXPECT_NE(
                    problem->Cause.find("это файл, который команда читает («" + PathToUtf8(Design) + "»)"),
                    std::string::npos)
                    << problem->Cause;
            }
            fs::remove(entry);
        }
    }
    EXPECT_EQ(CauseOf(ReportFolderInputProblem(Root.Path() / "missing", ReportFiles::Check, Inputs)), "");
}

TEST_F(OutputTargetsTest, APdfReplacesNeitherAnInputNorAFileOfItsReport) {
    WriteBytes(Out / "report.html", "the report");
    WriteBytes(Out / kReportListName, "report.html\nf1.bmp\n");
    fs::create_hard_link(Out / "report.html", Root.Path() / "копия.html");
    const fs::path inputSpelling = Root.Path() / "app" / "resource" / ".." / "resource" / "sortament.ini";
    struct Case {
        fs::path File;
        const char* Cause;  // the start of the cause; "" for none
    };
    const Case cases[] = {
        {Design, "это файл, который команда читает"},
        {inputSpelling, "это файл, который команда читает"},
        {Out / "report.html", "это файл отчета"},
        {Out / "." / "scheme.jpg", "это файл отчета"},  // not written yet
        {Out / "f12.bmp", "это файл отчета"},
        {Out / kReportListName, "это файл отчета"},
        {Root.Path() / "копия.html", "это файл отчета"},  // report.html under a second name
        {Out / "отчет.pdf", ""},
        {Root.Path() / "отчет.pdf", ""},
        {ProgramReports / "report.pdf", ""},
        {Out, "это папка отчета или папка, в которой она лежит"},
        {Out / "", "это папка отчета или папка, в которой она лежит"},
        {Root.Path() / "x" / ".." / "out", "это папка отчета или папка, в которой она лежит"},
        {Root.Path(), "это папка отчета или папка, в которой она лежит"},  // the folder would go into it
        {Root.Path() / "out.pdf", ""},
    };
    for (const Case& c : cases) {
        const std::string cause = CauseOf(PdfFileProblem(c.File, Out, Inputs));
        EXPECT_TRUE(cause.starts_with(c.Cause) && (cause.empty() == (*c.Cause == '\0')))
            << c.File << ": " << cause;
    }
    // The catalogue table of "catalog" is no more allowed to replace the catalogue.
    EXPECT_NE(CauseOf(OutputFileProblem(inputSpelling, {Catalogue})), "");
    EXPECT_EQ(CauseOf(OutputFileProblem(Root.Path() / "app" / "resource" / "sortament.html", {Catalogue})),
              "");
}

TEST(TargetRefusals, AreWordedAsTheFileErrorsOfTheirTarget) {
    EXPECT_EQ(RefusalOf({"/a/b", "причина; что делать"}),
              (Refusal{std::nullopt, "Не удалось записать «/a/b»: причина; что делать."}));
}

}  // namespace

}  // namespace balka
