#include "output/report_transaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "output/file_error.h"
#include "output/folder_lock.h"
#include "tests/support/expect_error.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

// Keeps every old file except pictures, as a check report does.
bool KeepAllButPictures(const std::filesystem::path& name) {
    return name.extension() != ".bmp";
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
        discarded = transaction.Commit(KeepAllButPictures);
    }
    EXPECT_EQ(ReadBytes(Report / "report.html"), "new report");
    EXPECT_EQ(ReadBytes(Report / "f1.bmp"), "new f1");
    EXPECT_FALSE(std::filesystem::exists(Report / "f2.bmp")) << "a picture of the longer old report";
    EXPECT_EQ(ReadBytes(Report / "all_sections_report.html"), "old selection");
    // The old folder waits beside it, whole, until it is removed outside the user's wait.
    EXPECT_EQ(ReadBytes(discarded / "f2.bmp"), "old f2");
    RemoveDiscardedReport(discarded);
    EXPECT_EQ(AppFolderEntries(), (std::vector<std::string>{"report", "report.lock"}));
}

TEST_F(ReportTransactionTest, AnUncommittedTransactionLeavesTheOldReportAndNoTrace) {
    {
        TReportTransaction transaction(Report, Names);
        WriteBytes(transaction.Folder() / "report.html", "half a report");
        // A write fails here: the transaction ends without its commit.
    }
    EXPECT_EQ(ReadBytes(Report / "report.html"), "old report");
    EXPECT_EQ(ReadBytes(Report / "f2.bmp"), "old f2");
    EXPECT_EQ(AppFolderEntries(), (std::vector<std::string>{"report", "report.lock"}));
}

TEST_F(ReportTransactionTest, WhatAnInterruptedRunLeftIsRemovedByTheNext) {
    std::filesystem::create_directories(App.Path() / ".report.new-123");
    std::filesystem::create_directories(App.Path() / ".report.old-456");
    WriteBytes(Report / ".new-789" / "f9.bmp", "orphan");
    TReportTransaction transaction(Report, Names);
    transaction.Commit(KeepAllButPictures);
    std::vector<std::string> entries = AppFolderEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[0].starts_with(".report.old-") && entries[0] != ".report.old-456") << entries[0];
    EXPECT_FALSE(std::filesystem::exists(Report / ".new-789"));
}

TEST_F(ReportTransactionTest, ALinkedReportFolderIsFilledInPlaceAndStaysALink) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need rights Windows does not give by default";
#endif
    const std::filesystem::path target = App.Path() / "elsewhere";
    std::filesystem::rename(Report, target);
    std::filesystem::create_directory_symlink(target, Report);
    TReportTransaction transaction(Report, Names);
    EXPECT_EQ(transaction.Folder().parent_path(), Report);
    WriteBytes(transaction.Folder() / "report.html", "new report");
    EXPECT_TRUE(transaction.Commit(KeepAllButPictures).empty());
    EXPECT_TRUE(std::filesystem::is_symlink(Report));
    EXPECT_EQ(ReadBytes(target / "report.html"), "new report");
    EXPECT_FALSE(std::filesystem::exists(target / "f1.bmp"));
    EXPECT_EQ(ReadBytes(target / "all_sections_report.html"), "old selection");
    EXPECT_EQ(FileCount(target), 2);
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
    EXPECT_TRUE(transaction.Commit(KeepAllButPictures).empty());
    EXPECT_EQ(ReadBytes(Report / "report.html"), "first");
}

// A folder the user named may hold anything: it stays where it is with all that is not the report's.
TEST_F(ReportTransactionTest, ASharedFolderIsFilledInPlaceAndKeepsWhatElseItHolds) {
    WriteBytes(Report / "drawings" / "plan.txt", "the user's");
    WriteBytes(Report / "notes.txt", "the user's too");
    {
        TReportTransaction transaction(Report, Names, ReportFolderUse::Shared);
        EXPECT_EQ(transaction.Folder().parent_path(), Report);
        WriteBytes(transaction.Folder() / "report.html", "new report");
        WriteBytes(transaction.Folder() / "f1.bmp", "new f1");
        EXPECT_TRUE(transaction.Commit(KeepAllButPictures).empty()) << "nothing moved aside";
    }
    EXPECT_EQ(ReadBytes(Report / "drawings" / "plan.txt"), "the user's");
    EXPECT_EQ(ReadBytes(Report / "notes.txt"), "the user's too");
    EXPECT_EQ(ReadBytes(Report / "report.html"), "new report");
    EXPECT_EQ(ReadBytes(Report / "f1.bmp"), "new f1");
    EXPECT_FALSE(std::filesystem::exists(Report / "f2.bmp")) << "a picture of the longer old report";
    EXPECT_EQ(ReadBytes(Report / "all_sections_report.html"), "old selection");
    EXPECT_EQ(FileCount(Report), 5);
    EXPECT_EQ(AppFolderEntries(), (std::vector<std::string>{"report", "report.lock"}));
}

TEST(FolderLock, ASecondHolderWaitsUntilTheFirstLetsGo) {
    const TempFolder app;
    const std::filesystem::path folder = app.Path() / "report";
    std::atomic<bool> firstHolds = false;
    std::atomic<bool> firstReleased = false;
    bool secondWaited = false;
    std::thread second;
    {
        const TFolderLock first(folder);
        EXPECT_EQ(first.LockFile(), app.Path() / "report.lock");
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
}

}  // namespace

}  // namespace balka
