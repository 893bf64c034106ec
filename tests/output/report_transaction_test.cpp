#include "output/report_transaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "output/file_error.h"
#include "output/folder_lock.h"
#include "tests/support/expect_error.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

// The names a report of these tests writes: its document and its pictures.
bool ReportFile(const std::filesystem::path& name) {
    return name == "report.html" || name == "scheme.jpg" || name.extension() == ".bmp";
}

// The names a report of these tests writes, by the list: its files, and, where the list names project.html,
// that document and folders "beam-N" of report files. Without a list every old file but the pictures stays.
ReportNames TestReportNames() {
    return {[](const std::vector<std::filesystem::path>& list, const std::filesystem::path& name) {
                const bool project = std::binary_search(list.begin(), list.end(), "project.html");
                if (ReportFile(name) || (project && name == "project.html")) {
                    return ReportEntry::File;
                }
                return project && name.string().starts_with("beam-") ? ReportEntry::Folder
                                                                     : ReportEntry::None;
            },
            ReportFile, [](const std::filesystem::path& name) { return name.extension() != ".bmp"; }};
}

// Commits as a report of these tests does.
std::filesystem::path CommitReport(TReportTransaction& transaction) {
    return transaction.Commit(TestReportNames());
}

class ReportTransactionTest : public ::testing::Test {
protected:
    ReportTransactionTest() {
        WriteBytes(Report / "report.html", "old report");
        WriteBytes(Report / "f1.bmp", "old f1");
        WriteBytes(Report / "f2.bmp", "old f2");
        WriteBytes(Report / "all_sections_report.html", "old selection");
    }

    // Everything in the app folder: the report folder and whatever a transaction left beside it.
    std::vector<std::string> AppFolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(App.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder App;
    const std::filesystem::path Report = App.Path() / "report";
    TTemporaryNames Names;
};

TEST_F(ReportTransactionTest, CommitSwapsInTheNewReportAndKeepsWhatItDoesNotWrite) {
    std::filesystem::path discarded;
    {
        TReportTransaction transaction(Report, Names);
        EXPECT_NE(transaction.Folder().parent_path() / "", Report / "");
        WriteBytes(transaction.Folder() / "report.html", "new report");
        WriteBytes(transaction.Folder() / "f1.bmp", "new f1");
        // Until the commit the report folder is the old one.
        EXPECT_EQ(ReadBytes(Report / "report.html"), "old report");
        discarded = CommitReport(transaction);
    }
    EXPECT_EQ(ReadBytes(Report / "report.html"), "new report");
    EXPECT_EQ(ReadBytes(Report / "f1.bmp"), "new f1");
    EXPECT_FALSE(std::filesystem::exists(Report / "f2.bmp")) << "a picture of the longer old report";
    EXPECT_EQ(ReadBytes(Report / "all_sections_report.html"), "old selection");
    // The old folder waits beside it, whole, until it is removed outside the user's wait.
    EXPECT_EQ(ReadBytes(discarded / "f2.bmp"), "old f2");
    RemoveDiscardedReport(discarded);
    EXPECT_EQ(AppFolderEntries(), (std::vector<std::string>{"report"}));
    // The new report names its files for the next one.
    EXPECT_EQ(ReadReportList(Report), (std::vector<std::filesystem::path>{"f1.bmp", "report.html"}));
}

TEST_F(ReportTransactionTest, AnUncommittedTransactionLeavesTheOldReportAndNoTrace) {
    {
        TReportTransaction transaction(Report, Names);
        WriteBytes(transaction.Folder() / "report.html", "half a report");
        // A write fails here: the transaction ends without its commit.
    }
    EXPECT_EQ(ReadBytes(Report / "report.html"), "old report");
    EXPECT_EQ(ReadBytes(Report / "f2.bmp"), "old f2");
    EXPECT_EQ(AppFolderEntries(), (std::vector<std::string>{"report"}));
}

TEST_F(ReportTransactionTest, WhatAnInterruptedRunLeftIsRemovedByTheNext) {
    std::filesystem::create_directories(App.Path() / ".report.new-123");
    std::filesystem::create_directories(App.Path() / ".report.old-456");
    WriteBytes(Report / ".new-789" / "f9.bmp", "orphan");
    TReportTransaction transaction(Report, Names);
    CommitReport(transaction);
    std::vector<std::string> entries = AppFolderEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].starts_with(".report.old-") && entries[0] != ".report.old-456") << entries[0];
    EXPECT_FALSE(std::filesystem::exists(Report / ".new-789"));
}

// A link named as the program names the folders an interrupted run leaves is removed itself: whatever it
// leads to stays, subfolders and all. A link whose name only looks alike is the user's and stays too.
TEST_F(ReportTransactionTest, ALinkWithTheNameOfALeftoverIsRemovedNeverFollowed) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need rights Windows does not give by default";
#endif
    const std::filesystem::path work = App.Path() / "work";
    WriteBytes(work / "plan.txt", "the user's work");
    WriteBytes(work / "deep" / "notes.txt", "deeper still");
    const std::filesystem::path leftovers[] = {App.Path() / ".report.new-12", App.Path() / ".report.old-34",
                                               Report / ".new-56"};
    const std::filesystem::path lookAlikes[] = {App.Path() / ".report.new-y", App.Path() / ".report.old-3x",
                                                Report / ".new-y"};
    for (const ReportFolderUse use : {ReportFolderUse::Own, ReportFolderUse::Shared}) {
        for (const std::filesystem::path& link : leftovers) {
            std::filesystem::create_directory_symlink(work, link);
        }
        for (const std::filesystem::path& link : lookAlikes) {
            if (!std::filesystem::is_symlink(link)) {
                std::filesystem::create_directory_symlink(work, link);
            }
        }
        {
            TReportTransaction transaction(Report, Names, use);
            WriteBytes(transaction.Folder() / "report.html", "new report");
            const DiscardedReport discarded(CommitReport(transaction));
        }
        EXPECT_EQ(ReadBytes(work / "plan.txt"), "the user's work");
        EXPECT_EQ(ReadBytes(work / "deep" / "notes.txt"), "deeper still");
        for (const std::filesystem::path& link : leftovers) {
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link))) << link;
        }
        for (const std::filesystem::path& link : lookAlikes) {
            EXPECT_TRUE(std::filesystem::is_symlink(link)) << link;
        }
    }
}

// Entries of the user's whose names only look like those the program gives its staging and old folders stay,
// beside the report folder and in it.
TEST_F(ReportTransactionTest, TheUsersEntriesWithLookAlikeNamesStay) {
    const std::filesystem::path files[] = {
        App.Path() / ".report.old-backup" / "report.html",
        App.Path() / ".report.new-drafts" / "draft.txt",
        App.Path() / ".report.old-" / "note.txt",
        App.Path() / ".report.new-1.zip",
        Report / ".new-notes.txt",
        Report / ".new-ideas" / "idea.txt",
        Report / ".new-12a" / "plan.txt",
    };
    for (const std::filesystem::path& file : files) {
        WriteBytes(file, "the user's");
    }
    for (const ReportFolderUse use : {ReportFolderUse::Own, ReportFolderUse::Shared}) {
        {
            TReportTransaction transaction(Report, Names, use);
            WriteBytes(transaction.Folder() / "report.html", "new report");
            const DiscardedReport discarded(CommitReport(transaction));
        }
        for (const std::filesystem::path& file : files) {
            EXPECT_EQ(ReadBytes(file), "the user's") << file;
        }
    }
}

// The list of an earlier report is a file like any other, which anyone may have written into: by it only
// files that a report writes go, each a file itself. A name of the user's added to it stays, and so do a
// folder and a link under a report file's name, with what the link leads to.
TEST_F(ReportTransactionTest, TheListRemovesOnlyFilesThatAReportWrites) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need rights Windows does not give by default";
#endif
    WriteBytes(App.Path() / "photo.bmp", "the user's photo");
    for (const ReportFolderUse use : {ReportFolderUse::Own, ReportFolderUse::Shared}) {
        WriteBytes(Report / kReportListName, "report.html\nf2.bmp\nnotes.txt\nmine\nf3.bmp\nf4.bmp\n");
        WriteBytes(Report / "f2.bmp", "old f2");
        WriteBytes(Report / "notes.txt", "the user's notes");
        WriteBytes(Report / "mine" / "plan.txt", "the user's folder");
        WriteBytes(Report / "f4.bmp" / "inside.txt", "a folder named like a picture");
        if (!std::filesystem::is_symlink(Report / "f3.bmp")) {
            std::filesystem::create_symlink(App.Path() / "photo.bmp", Report / "f3.bmp");
        }
        {
            TReportTransaction transaction(Report, Names, use);
            WriteBytes(transaction.Folder() / "report.html", "new report");
            const DiscardedReport discarded(CommitReport(transaction));
        }
        EXPECT_EQ(ReadBytes(Report / "report.html"), "new report");
        EXPECT_FALSE(std::filesystem::exists(Report / "f2.bmp")) << "a picture of the earlier report";
        EXPECT_EQ(ReadBytes(Report / "notes.txt"), "the user's notes");
        EXPECT_EQ(ReadBytes(Report / "mine" / "plan.txt"), "the user's folder");
        EXPECT_EQ(ReadBytes(Report / "f4.bmp" / "inside.txt"), "a folder named like a picture");
        EXPECT_TRUE(std::filesystem::is_symlink(Report / "f3.bmp"));
        EXPECT_EQ(ReadBytes(App.Path() / "photo.bmp"), "the user's photo");
    }
}

// A report folder that is a link may lead to any folder of the user's: without a list of an earlier report
// nothing there is taken for one (a photo f2024.bmp among the user's pictures). With the list the new
// report wrote, the next one replaces it as in any folder.
TEST_F(ReportTransactionTest, ALinkedReportFolderIsFilledInPlaceAndStaysALink) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need rights Windows does not give by default";
#endif
    const std::filesystem::path target = App.Path() / "elsewhere";
    std::filesystem::rename(Report, target);
    std::filesystem::create_directory_symlink(target, Report);
    WriteBytes(target / "f2024.bmp", "the user's photo");
    {
        TReportTransaction transaction(Report, Names);
        EXPECT_EQ(transaction.Folder().parent_path(), Report);
        WriteBytes(transaction.Folder() / "report.html", "new report");
        WriteBytes(transaction.Folder() / "f3.bmp", "new f3");
        EXPECT_TRUE(CommitReport(transaction).empty());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(Report));
    EXPECT_EQ(ReadBytes(target / "report.html"), "new report");
    EXPECT_EQ(ReadBytes(target / "f1.bmp"), "old f1");
    EXPECT_EQ(ReadBytes(target / "f2.bmp"), "old f2");
    EXPECT_EQ(ReadBytes(target / "f2024.bmp"), "the user's photo");
    EXPECT_EQ(ReadBytes(target / "all_sections_report.html"), "old selection");
    EXPECT_EQ(FileCount(target), 7) << "four old files, two new ones and the list of the report's files";

    TReportTransaction next(Report, Names);
    WriteBytes(next.Folder() / "report.html", "next report");
    CommitReport(next);
    EXPECT_FALSE(std::filesystem::exists(target / "f3.bmp")) << "a file on the list the report wrote";
    EXPECT_EQ(ReadBytes(target / "f2024.bmp"), "the user's photo");
}

TEST_F(ReportTransactionTest, WhatStandsInThePlaceOfTheFolderIsNamed) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need rights Windows does not give by default";
#endif
    std::filesystem::remove_all(Report);
    std::filesystem::create_directory_symlink(App.Path() / "nowhere", Report);
    EXPECT_THROW_AT(TReportTransaction(Report, Names), ErrorKind::File, Report,
                    testing::HasSubstr("символическая ссылка на несуществующую папку"));
    std::filesystem::remove(Report);
    WriteBytes(Report, "a file");
    EXPECT_THROW_AT(TReportTransaction(Report, Names), ErrorKind::File, Report,
                    testing::HasSubstr("на месте папки находится файл с тем же именем"));
    EXPECT_EQ(ReadBytes(Report), "a file");
}

TEST_F(ReportTransactionTest, AFirstReportMakesTheFolder) {
    std::filesystem::remove_all(Report);
    TReportTransaction transaction(Report, Names);
    WriteBytes(transaction.Folder() / "report.html", "first");
    EXPECT_TRUE(CommitReport(transaction).empty());
    EXPECT_EQ(ReadBytes(Report / "report.html"), "first");
}

// A folder the user named may hold anything: it stays where it is with all that is not the report's. Of the
// earlier report only what its list names goes.
TEST_F(ReportTransactionTest, ASharedFolderIsFilledInPlaceAndKeepsWhatElseItHolds) {
    WriteBytes(Report / kReportListName, "report.html\nf1.bmp\nf2.bmp\n../outside.txt\n");
    WriteBytes(App.Path() / "outside.txt", "not the folder's");
    WriteBytes(Report / "drawings" / "plan.txt", "the user's");
    WriteBytes(Report / "notes.txt", "the user's too");
    WriteBytes(Report / "f2024.bmp", "the user's photo");
    {
        TReportTransaction transaction(Report, Names, ReportFolderUse::Shared);
        EXPECT_EQ(transaction.Folder().parent_path(), Report);
        WriteBytes(transaction.Folder() / "report.html", "new report");
        WriteBytes(transaction.Folder() / "f1.bmp", "new f1");
        EXPECT_TRUE(CommitReport(transaction).empty()) << "nothing moved aside";
    }
    EXPECT_EQ(ReadBytes(Report / "drawings" / "plan.txt"), "the user's");
    EXPECT_EQ(ReadBytes(Report / "notes.txt"), "the user's too");
    EXPECT_EQ(ReadBytes(Report / "f2024.bmp"), "the user's photo");
    EXPECT_EQ(ReadBytes(App.Path() / "outside.txt"), "not the folder's")
        << "a list names files of its folder only";
    EXPECT_EQ(ReadBytes(Report / "report.html"), "new report");
    EXPECT_EQ(ReadBytes(Report / "f1.bmp"), "new f1");
    EXPECT_FALSE(std::filesystem::exists(Report / "f2.bmp")) << "a picture of the longer old report";
    EXPECT_EQ(ReadBytes(Report / "all_sections_report.html"), "old selection");
    EXPECT_EQ(ReadReportList(Report), (std::vector<std::filesystem::path>{"f1.bmp", "report.html"}));
    EXPECT_EQ(FileCount(Report), 7);
    EXPECT_EQ(AppFolderEntries(), (std::vector<std::string>{"outside.txt", "report"}));
}

// A folder of the user's that no report of this program has written into holds no report to remove: a file
// named like a picture of one is the user's.
TEST_F(ReportTransactionTest, ASharedFolderWithoutAListLosesNothing) {
    TReportTransaction transaction(Report, Names, ReportFolderUse::Shared);
    WriteBytes(transaction.Folder() / "report.html", "new report");
    CommitReport(transaction);
    EXPECT_EQ(ReadBytes(Report / "f1.bmp"), "old f1");
    EXPECT_EQ(ReadBytes(Report / "f2.bmp"), "old f2");
    EXPECT_EQ(ReadBytes(Report / "report.html"), "new report");
}

// The program's own folder is swapped whole, yet what is not the earlier report's comes along: files and
// folders of the user's, as the same files (hard links), not copies.
TEST_F(ReportTransactionTest, ASwappedFolderCarriesOverWhatIsNotTheReports) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need rights Windows does not give by default";
#endif
    WriteBytes(Report / kReportListName, "report.html\nf1.bmp\nf2.bmp\n");
    WriteBytes(Report / "mine" / "deep" / "notes.txt", "a copy of a report, saved here by hand");
    WriteBytes(Report / "f2024.bmp", "the user's photo");
    std::filesystem::create_symlink("f2024.bmp", Report / "photo-link");
    // Another run's look at whether the folder can be written, which that run removes from the old folder.
    std::filesystem::create_directory(Report / (std::string(kWriteProbePrefix) + "42"));
    std::filesystem::path discarded;
    {
        TReportTransaction transaction(Report, Names);
        WriteBytes(transaction.Folder() / "report.html", "new report");
        discarded = CommitReport(transaction);
    }
    EXPECT_FALSE(discarded.empty());
    EXPECT_EQ(std::filesystem::hard_link_count(Report / "f2024.bmp"), 2u)
        << "the same file, linked from the folder moved aside";
    RemoveDiscardedReport(discarded);
    EXPECT_EQ(ReadBytes(Report / "mine" / "deep" / "notes.txt"), "a copy of a report, saved here by hand");
    EXPECT_EQ(ReadBytes(Report / "f2024.bmp"), "the user's photo");
    EXPECT_EQ(std::filesystem::read_symlink(Report / "photo-link"), "f2024.bmp");
    EXPECT_EQ(ReadBytes(Report / "all_sections_report.html"), "old selection");
    EXPECT_EQ(ReadBytes(Report / "report.html"), "new report");
    EXPECT_FALSE(std::filesystem::exists(Report / "f1.bmp"));
    EXPECT_FALSE(std::filesystem::exists(Report / "f2.bmp"));
    EXPECT_FALSE(std::filesystem::exists(Report / (std::string(kWriteProbePrefix) + "42")))
        << "a probe of another run is never the user's and is left with the old folder";
}

// What stands in the place of a file of the report and is not a file (a folder, a pipe, a device) is never
// replaced: the commit is refused with the folder as it was.
TEST_F(ReportTransactionTest, NothingButAFileIsReplacedByAFileOfTheReport) {
#ifdef _WIN32
    GTEST_SKIP() << "no pipes in the file system on Windows";
#else
    ASSERT_EQ(::mkfifo((Report / "scheme.jpg").c_str(), 0600), 0);
    std::filesystem::create_directory(Report / "f3.bmp");
    for (const ReportFolderUse use : {ReportFolderUse::Own, ReportFolderUse::Shared}) {
        for (const char* name : {"scheme.jpg", "f3.bmp"}) {
            TReportTransaction transaction(Report, Names, use);
            WriteBytes(transaction.Folder() / "report.html", "new report");
            WriteBytes(transaction.Folder() / name, "new");
            const std::optional<Error> error = ThrownError([&] { CommitReport(transaction); });
            ASSERT_TRUE(error) << name << " was replaced";
            EXPECT_EQ(error->Path(), Report / name);
        }
    }
    EXPECT_EQ(std::filesystem::status(Report / "scheme.jpg").type(), std::filesystem::file_type::fifo);
    EXPECT_TRUE(std::filesystem::is_directory(Report / "f3.bmp"));
    EXPECT_EQ(ReadBytes(Report / "report.html"), "old report");
    EXPECT_EQ(AppFolderEntries(), (std::vector<std::string>{"report"}));
#endif
}

// A report made of folders too (a project's: each beam's report in a folder of its own), each with the list
// of its files: a folder is filled in place of the earlier one of its name, file by file, and one that the
// next report does not write loses its listed files and goes when then empty. What the user put in them
// stays; a file, a link or a folder of the user's in the place of a report's folder refuses the commit.
TEST_F(ReportTransactionTest, AReportsFoldersAreFilledAndEmptiedFileByFile) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need rights Windows does not give by default";
#else
    namespace fs = std::filesystem;
    for (const ReportFolderUse use : {ReportFolderUse::Own, ReportFolderUse::Shared}) {
        SCOPED_TRACE(static_cast<int>(use));
        const auto report = [&](const std::vector<std::string>& folders, int pictures = 1) {
            TReportTransaction transaction(Report, Names, use);
            WriteBytes(transaction.Folder() / "project.html", "project");
            for (const std::string& folder : folders) {
                WriteBytes(transaction.Folder() / folder / "report.html", "report of " + folder);
                for (int i = 1; i <= pictures; ++i) {
                    WriteBytes(transaction.Folder() / folder / ("f" + std::to_string(i) + ".bmp"), "picture");
                }
            }
            RemoveDiscardedReport(CommitReport(transaction));
        };
        report({"beam-1", "beam-2", "beam-3"}, 2);
        EXPECT_EQ(ReadReportList(Report / "beam-1"),
                  (std::vector<fs::path>{"f1.bmp", "f2.bmp", "report.html"}))
            << "each folder names its files";
        WriteBytes(Report / "beam-1" / "notes.txt", "the user's notes");
        WriteBytes(Report / "beam-1" / "photos" / "a.jpg", "the user's photo");
        WriteBytes(Report / "beam-2" / "f9.bmp", "the user's picture, on no list");
        WriteBytes(Report / "beam-3" / "notes.txt", "the user's notes");
        report({"beam-1", "beam-2"});
        EXPECT_EQ(ReadBytes(Report / "beam-1" / "report.html"), "report of beam-1");
        EXPECT_FALSE(fs::exists(Report / "beam-1" / "f2.bmp")) << "a picture of the longer earlier report";
        EXPECT_EQ(ReadBytes(Report / "beam-1" / "notes.txt"), "the user's notes");
        EXPECT_EQ(ReadBytes(Report / "beam-1" / "photos" / "a.jpg"), "the user's photo");
        EXPECT_EQ(ReadBytes(Report / "beam-2" / "f9.bmp"), "the user's picture, on no list");
        EXPECT_EQ(ReadReportList(Report / "beam-1"), (std::vector<fs::path>{"f1.bmp", "report.html"}));
        // A folder no longer written keeps the user's file and nothing of the report's.
        EXPECT_EQ(ReadBytes(Report / "beam-3" / "notes.txt"), "the user's notes");
        EXPECT_EQ(FileCount(Report / "beam-3"), 1);
        EXPECT_EQ(ReadReportList(Report), (std::vector<fs::path>{"beam-1", "beam-2", "project.html"}))
            << "the folder the user's file keeps is the user's";

        // A check after it takes the project's files; a folder with nothing of the user's goes.
        fs::remove(Report / "beam-2" / "f9.bmp");
        {
            TReportTransaction transaction(Report, Names, use);
            WriteBytes(transaction.Folder() / "report.html", "new report");
            RemoveDiscardedReport(CommitReport(transaction));
        }
        EXPECT_FALSE(fs::exists(Report / "project.html"));
        EXPECT_FALSE(fs::exists(Report / "beam-2"));
        EXPECT_FALSE(fs::exists(Report / "beam-1" / "report.html"));
        EXPECT_FALSE(fs::exists(Report / "beam-1" / kReportListName));
        EXPECT_EQ(ReadBytes(Report / "beam-1" / "notes.txt"), "the user's notes");

        // Now the user's, beam-1 and beam-3 refuse a report that would put its folders there; so do a file
        // and a link of a folder's name. The earlier report stays whole.
        WriteBytes(Report / "beam-4", "the user's file");
        fs::create_directory_symlink(App.Path(), Report / "beam-5");
        for (const char* folder : {"beam-1", "beam-3", "beam-4", "beam-5"}) {
            TReportTransaction transaction(Report, Names, use);
            WriteBytes(transaction.Folder() / "project.html", "project");
            WriteBytes(transaction.Folder() / folder / "report.html", "report");
            const std::optional<Error> error = ThrownError([&] { CommitReport(transaction); });
            ASSERT_TRUE(error) << folder;
            EXPECT_EQ(error->Path(), Report / folder);
            EXPECT_THROW_AT(CheckReportPlaces(Report, {folder}, TestReportNames()), ErrorKind::File,
                            Report / folder, testing::HasSubstr("уберите его или выберите другую папку"));
        }
        EXPECT_EQ(ReadBytes(Report / "report.html"), "new report");
        EXPECT_EQ(ReadBytes(Report / "beam-4"), "the user's file");
        EXPECT_EQ(fs::read_symlink(Report / "beam-5"), App.Path());
        EXPECT_EQ(ReadBytes(Report / "beam-1" / "notes.txt"), "the user's notes");
        EXPECT_NO_THROW(CheckReportPlaces(Report, {"beam-6"}, TestReportNames()));
        for (const char* entry : {"beam-1", "beam-3", "beam-4", "beam-5"}) {
            fs::remove_all(Report / entry);
        }
    }
#endif
}

// A list edited to name a folder of the user's as a report's: the folder keeps everything that its own list
// does not name as a report's file, and it holds no list.
TEST_F(ReportTransactionTest, AListNamingTheUsersFolderTakesNothingOfIt) {
    for (const ReportFolderUse use : {ReportFolderUse::Own, ReportFolderUse::Shared}) {
        WriteBytes(Report / "beam-7" / "plan.txt", "the user's plan");
        WriteBytes(Report / "beam-7" / "report.html", "the user's copy of a report");
        WriteBytes(Report / kReportListName, "project.html\nbeam-7\n");
        WriteBytes(Report / "project.html", "old project");
        {
            TReportTransaction transaction(Report, Names, use);
            WriteBytes(transaction.Folder() / "project.html", "project");
            RemoveDiscardedReport(CommitReport(transaction));
        }
        EXPECT_EQ(ReadBytes(Report / "beam-7" / "plan.txt"), "the user's plan");
        EXPECT_EQ(ReadBytes(Report / "beam-7" / "report.html"), "the user's copy of a report");
        EXPECT_EQ(ReadBytes(Report / "project.html"), "project");
    }
}

// A transaction that ends without its commit removes the folders it made on the way to the report folder.
TEST_F(ReportTransactionTest, AnUncommittedTransactionLeavesNoFolderItMade) {
    for (const ReportFolderUse use : {ReportFolderUse::Own, ReportFolderUse::Shared}) {
        {
            TReportTransaction transaction(App.Path() / "a" / "b" / "report", Names, use);
            WriteBytes(transaction.Folder() / "report.html", "half a report");
        }
        EXPECT_EQ(AppFolderEntries(), (std::vector<std::string>{"report"}));
    }
}

TEST(FolderLock, ASecondHolderWaitsUntilTheFirstLetsGo) {
    const TempFolder app;
    const std::filesystem::path folder = app.Path() / "report";
    std::filesystem::create_directory(folder);
    std::atomic<bool> firstHolds = false;
    std::atomic<bool> firstReleased = false;
    bool secondWaited = false;
    std::thread second;
    {
        const TFolderLock first(folder);
        EXPECT_TRUE(first.Held());
        firstHolds = true;
        second = std::thread([&] {
            const TFolderLock lock(folder);
            secondWaited = firstReleased;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        firstReleased = true;
    }
    second.join();
    EXPECT_TRUE(firstHolds);
    EXPECT_TRUE(secondWaited) << "the second holder got the lock while the first still held it";
    EXPECT_EQ(FileCount(app.Path()), 1) << "the lock leaves nothing beside the folder";
    EXPECT_EQ(FileCount(folder), 0) << "nor in it";
}

// A run that waited for a folder which was swapped meanwhile (a report replaced whole) takes its turn on the
// folder that now has the name, after a run that started on it later.
TEST(FolderLock, AWaiterOnASwappedFolderLocksTheNewOne) {
    const TempFolder app;
    const std::filesystem::path folder = app.Path() / "report";
    std::filesystem::create_directory(folder);
    std::atomic<bool> waiterHolds = false;
    std::thread waiter;
    auto first = std::make_unique<TFolderLock>(folder);
    waiter = std::thread([&] {
        const TFolderLock lock(folder);
        waiterHolds = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::filesystem::rename(folder, app.Path() / ".report.old");
    std::filesystem::create_directory(folder);
    {
        const TFolderLock later(folder);  // the new folder: free at once
        first.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(waiterHolds) << "the waiter took the old folder's lock while the new one was held";
    }
    waiter.join();
    EXPECT_TRUE(waiterHolds);
}

// A run that made the report folder only to see that it can be written removes it again, empty, under its
// lock. A transaction that waited for that lock makes the folder anew and holds its lock until it ends.
TEST(ReportTransactionLock, AFolderRemovedWhileWaitingIsMadeAnewAndLocked) {
#ifdef _WIN32
    GTEST_SKIP() << "on Windows the lock is a mutex named after the path, which the folder's removal leaves";
#else
    const TempFolder app;
    const std::filesystem::path report = app.Path() / "report";
    std::filesystem::create_directory(report);
    auto prober = std::make_unique<TFolderLock>(report);
    std::atomic<bool> started = false;
    std::atomic<bool> mayCommit = false;
    std::thread run([&] {
        TTemporaryNames names;
        TReportTransaction transaction(report, names);
        started = true;
        while (!mayCommit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        WriteBytes(transaction.Folder() / "report.html", "the report");
        CommitReport(transaction);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::filesystem::remove(report);
    prober.reset();
    for (int wait = 0; wait < 1000 && !started; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(started);
    EXPECT_TRUE(std::filesystem::is_directory(report)) << "the transaction made its folder anew";
    std::atomic<bool> laterHolds = false;
    std::thread later([&] {
        const TFolderLock lock(report);
        laterHolds = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(laterHolds) << "a later run took the lock while the transaction held it";
    mayCommit = true;
    run.join();
    later.join();
    EXPECT_TRUE(laterHolds);
    EXPECT_EQ(ReadBytes(report / "report.html"), "the report");
#endif
}

}  // namespace

}  // namespace balka
