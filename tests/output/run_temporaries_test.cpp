#include "output/run_temporaries.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "output/file_writing.h"
#include "output/report_transaction.h"
#include "output/temporary_names.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

// What a run holds under temporary names goes when a signal ends it: the staging folder of its report and
// the temporary of its PDF, links in them removed as links. The report folder keeps the earlier report, and
// what is already in its place stays.
TEST(RunTemporaries, RemoveAllTakesTheStagingFolderAndTheTemporariesOfTheRun) {
    const TempFolder app;
    const std::filesystem::path report = app.Path() / "report";
    WriteBytes(report / "report.html", "the earlier report");
    WriteBytes(app.Path() / "work" / "plan.txt", "the user's");
    WriteBytes(app.Path() / "written.html", "old");
    TRunTemporaries temporaries;
    TTemporaryNames names(temporaries);
    for (const ReportFolderUse use : {ReportFolderUse::Own, ReportFolderUse::Shared}) {
        SCOPED_TRACE(use == ReportFolderUse::Own ? "own" : "shared");
        TAtomicFileWriter done(app.Path() / "written.html", names);
        done.Write("new");
        done.Commit();
        TReportTransaction transaction(report, names, use);
        WriteBytes(transaction.Folder() / "report.html", "half a report");
#ifndef _WIN32
        std::filesystem::create_directory_symlink(app.Path() / "work", transaction.Folder() / "work");
        // Windows removes no file that is open, as its writer holds it; nor does a signal end a run there.
        TAtomicFileWriter pdf(app.Path() / "r.pdf", names, FileNaming::User);
        pdf.Write("%PDF-");
#endif
        { const auto held = temporaries.RemoveAll(); }
        EXPECT_FALSE(std::filesystem::exists(transaction.Folder()));
        EXPECT_EQ(FileCount(app.Path()), 3)
            << "report, work and written.html: no staging folder, no temporary";
        EXPECT_EQ(FileCount(report), 1);
        EXPECT_EQ(ReadBytes(report / "report.html"), "the earlier report");
        EXPECT_EQ(ReadBytes(app.Path() / "work" / "plan.txt"), "the user's");
        EXPECT_EQ(ReadBytes(app.Path() / "written.html"), "new");
    }
}

// A temporary made while a signal's removal runs is either not yet made or made and held, never made and
// unknown: the removal waits for it and takes it.
TEST(RunTemporaries, ATemporaryBeingMadeIsTakenByARemovalThatStartsMeanwhile) {
    const TempFolder app;
    const std::filesystem::path staging = app.Path() / ".new-1";
    TRunTemporaries temporaries;
    THeldTemporary held;
    std::thread removal;
    EXPECT_TRUE(MakeHeldTemporary(held, temporaries, staging, [&] {
        removal = std::thread([&] { const auto kept = temporaries.RemoveAll(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return std::filesystem::create_directory(staging);
    }));
    removal.join();
    EXPECT_FALSE(std::filesystem::exists(staging));
}

// A link is removed itself, never what it leads to; a folder with all it holds.
TEST(RunTemporaries, RemoveTemporaryNeverFollowsALink) {
    const TempFolder app;
    WriteBytes(app.Path() / "work" / "deep" / "plan.txt", "the user's");
    WriteBytes(app.Path() / "staging" / "f1.bmp", "picture");
#ifndef _WIN32
    std::filesystem::create_directory_symlink(app.Path() / "work", app.Path() / "link");
    std::filesystem::create_directory_symlink(app.Path() / "work", app.Path() / "staging" / "link");
    EXPECT_TRUE(RemoveTemporary(app.Path() / "link"));
#endif
    EXPECT_TRUE(RemoveTemporary(app.Path() / "staging"));
    EXPECT_TRUE(RemoveTemporary(app.Path() / "missing"));
    EXPECT_EQ(FileCount(app.Path()), 1);
    EXPECT_EQ(ReadBytes(app.Path() / "work" / "deep" / "plan.txt"), "the user's");
}

}  // namespace

}  // namespace balka
