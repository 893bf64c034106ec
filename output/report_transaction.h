#pragma once
// Writing a report of many files so that its folder always holds either the complete old report or the
// complete new one. The files are written into a staging folder beside the report folder, which then
// takes the report folder's place in two renames; the old folder is moved aside and removed later,
// outside the user's wait. Where the report folder cannot be swapped (its parent cannot be written, it
// is a symbolic link, or the system refuses to move it, as for a mount point), the new files are
// written into a staging folder inside it and renamed into place only when all are written; so is a folder
// that is not the program's own (ReportFolderUse::Shared), which is never moved.
//
// A report removes only what the report before it wrote: each report keeps the list of its files in its
// folder (kReportListName), and whatever else the folder holds, the user's own files and folders, stays
// through every report, carried into a swapped folder by hard links (or copies). The list is trusted no
// further than the names a report writes: a name on it that a report does not write, or a link, stays. A
// report may consist of folders too (a project's report holds each beam's report in a folder of its own): a
// folder written into the staging folder is one entry of the report, listed, replaced and removed whole
// (never through a link).
//
// What interrupted transactions left is removed by the next: the staging folders and old folders of that
// very report folder, real folders whose names are exactly the program's own (a prefix and the digits of
// a suffix from TTemporaryNames). A link of such a name is removed itself, never followed; a look-alike
// name is the user's.
//
//   TReportTransaction transaction(reportFolder, names);
//   ... write the files into transaction.Folder() ...
//   const std::filesystem::path discarded = transaction.Commit(keepFromOld, isReportFile);
//   ... show the report; later RemoveDiscardedReport(discarded) ...
//
// The transaction holds the folder's lock (TFolderLock) from its start to its end, so that programs
// writing the same folder wait for each other. A transaction that is not committed leaves the report
// folder as it was, and no folder that it made. The staging folder is held in the run's list of
// temporaries (TTemporaryNames::Temporaries) until the commit, which runs holding that list.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "output/folder_lock.h"
#include "output/made_folders.h"
#include "output/temporary_names.h"

namespace balka {

// The list of the files a report wrote, one name a line, kept in the report's folder.
inline constexpr const char* kReportListName = ".balka-report-files";
// The start of the name of the empty folder a run makes for a moment to see whether a folder can be
// written; another run's report never carries one over.
inline constexpr const char* kWriteProbePrefix = ".balka-write-test-";

// The names on the list of the report in folder (plain names of files in it, nothing else), sorted;
// nothing when the folder holds no list.
std::optional<std::vector<std::filesystem::path>> ReadReportList(const std::filesystem::path& folder);

// Why a command was given no report folder: the user's data folder, where it would be, is unknown.
inline constexpr const char* kNoReportFolderCause =
    "папка для отчетов неизвестна: не задана переменная HOME, и папки данных пользователя нет; задайте HOME";

// What the report folder is to the program.
enum class ReportFolderUse {
    Own,     // the program's own report folder: swapped whole, with what is not the report's carried over
    Shared,  // a folder the user named, which may hold anything: filled in place, never moved
};

class TReportTransaction {
public:
    // For a folder of the program's own that holds no list of the earlier report's files (one written
    // before reports kept it): which of its files, by name, are not the earlier report's and stay.
    using KeepFromOld = std::function<bool(const std::filesystem::path& name)>;
    // Whether a file of this name is one that a report of this kind writes: the only names of an earlier
    // report's list that go.
    using ReportFileName = std::function<bool(const std::filesystem::path& name)>;
    // The same of a folder that a report writes whole (a beam's report in a project's report).
    using ReportFolderName = std::function<bool(const std::filesystem::path& name)>;

    // Makes the report folder when it is missing, takes its lock, removes what earlier, interrupted
    // transactions left, and makes the staging folder. The staging folder and the old folder moved aside
    // take suffixes from `names`, which must outlive the transaction. Throws FileWriteError naming the report
    // folder when something else stands in its place (a file, a symbolic link to nothing) or no folder can
    // be made.
    TReportTransaction(std::filesystem::path reportFolder, TTemporaryNames& names,
                       ReportFolderUse use = ReportFolderUse::Own);
    ~TReportTransaction();
    TReportTransaction(const TReportTransaction&) = delete;
    TReportTransaction& operator=(const TReportTransaction&) = delete;

    // Where the new report's files are written.
    const std::filesystem::path& Folder() const { return Staging_; }

    // Makes the written files the report folder's content in place of the earlier report's: the files on
    // the earlier report's list go unless written anew, each only when reportFile() takes its name and it
    // is a file itself, or reportFolder() takes it and it is a folder itself (never a link), and everything
    // else in the folder stays. Without a list, a folder of the program's own loses the old files that
    // keep() does not name; a shared one, or one reached through a symbolic link, loses nothing. Returns the
    // old folder, moved aside, for RemoveDiscardedReport; empty when there is nothing to remove. Throws
    // FileWriteError when the files cannot be put in place (a folder other than the earlier report's, a
    // device or a pipe stands in the place of one: it is never replaced); the report folder then holds the
    // old report.
    std::filesystem::path Commit(const KeepFromOld& keep, const ReportFileName& reportFile,
                                 const ReportFolderName& reportFolder = {});

private:
    using Names = std::vector<std::filesystem::path>;

    void StageAt(const std::filesystem::path& staging);
    void CheckPlacesOf(const Names& written, const Names& earlier) const;
    Names EarlierReportFiles(const KeepFromOld& keep, const ReportFileName& reportFile,
                             const ReportFolderName& reportFolder) const;
    bool CarryOver(const Names& written, const Names& earlier);
    void CommitBySwap(const Names& written, const Names& earlier);
    void CommitInPlace(const Names& written, const Names& earlier);

    std::filesystem::path Report_;
    TTemporaryNames& Names_;
    ReportFolderUse Use_;
    MadeFolders Made_;
    std::optional<TFolderLock> Lock_;
    std::filesystem::path Staging_;
    THeldTemporary HeldStaging_;
    bool StagingInside_ = false;  // the staging folder is inside the report folder
    bool ThroughLink_ = false;    // the report folder's name is a symbolic link
    bool Committed_ = false;
    std::filesystem::path Discarded_;
};

// Removes a folder that a commit moved aside, ignoring any failure (a later transaction removes what is
// left); a link in its place is removed itself.
void RemoveDiscardedReport(const std::filesystem::path& folder);

// Removes the folder a commit moved aside (RemoveDiscardedReport) when it goes out of scope, whatever
// follows the commit.
class DiscardedReport {
public:
    explicit DiscardedReport(std::filesystem::path folder) : Folder_(std::move(folder)) {}
    ~DiscardedReport() { RemoveDiscardedReport(Folder_); }
    DiscardedReport(const DiscardedReport&) = delete;
    DiscardedReport& operator=(const DiscardedReport&) = delete;

private:
    std::filesystem::path Folder_;
};

}  // namespace balka
