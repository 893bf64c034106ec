#pragma once
// Writing a report of many files so that its folder always holds either the complete old report or the
// complete new one. The files are written into a staging folder beside the report folder, which then
// takes the report folder's place in two renames; the old folder is moved aside and removed later,
// outside the user's wait. Where the report folder cannot be swapped (its parent cannot be written, it
// is a symbolic link, or the system refuses to move it, as for a mount point), the new files are
// written into a staging folder inside it and renamed into place only when all are written; so is a folder
// that is not the program's own (ReportFolderUse::Shared), which is never moved.
//
// A report removes only what the report before it wrote: each report keeps the list of its entries in its
// folder (kReportListName), and whatever else the folder holds, the user's own files and folders, stays
// through every report, carried into a swapped folder by hard links (or copies). The list is trusted no
// further than the names the report that wrote it writes (ReportNames): a name on it that such a report does
// not write, or an entry of another type (a link, a folder for a file), stays. A report may consist of
// folders too (a project's report holds each beam's report in a folder of its own): such a folder keeps the
// list of its own files in it, and is never replaced or removed whole: it loses only the files on its list
// that the report writes there, gains the new ones, and goes only when nothing else is left in it. A folder
// of the report never takes the place of anything but the earlier report's folder of that name.
//
// What interrupted transactions left is removed by the next: the staging folders and old folders of that
// very report folder, real folders whose names are exactly the program's own (a prefix and the digits of
// a suffix from TTemporaryNames), and the empty folders of the runs that looked whether the folder can be
// written (kWriteProbePrefix). A link of such a name is removed itself, never followed; a look-alike name is
// the user's.
//
//   TReportTransaction transaction(reportFolder, names);
//   ... write the files into transaction.Folder() ...
//   const std::filesystem::path discarded = transaction.Commit(reportNames);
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

// The names on the list of the report in folder (plain names of entries in it, nothing else), sorted;
// nothing when the folder holds no list, or when what stands in its place is not a file itself (a link, or a
// pipe that a read would wait on for ever).
std::optional<std::vector<std::filesystem::path>> ReadReportList(const std::filesystem::path& folder);

// What a report writes under a name of its folder.
enum class ReportEntry {
    None,
    File,
    Folder,  // a folder of files of its own, with their list (one beam's report in a project's report)
};

// The names of the program's entries in a report folder, by which an earlier report's are told from the
// user's.
struct ReportNames {
    // What the report that wrote `list` (ReadReportList) writes under `name` into the report folder. An entry
    // of an earlier report's list is taken for that report's only as what this gives, itself of that type.
    std::function<ReportEntry(const std::vector<std::filesystem::path>& list,
                              const std::filesystem::path& name)>
        Listed;
    // Whether a report writes a file of this name into a folder of its own: the only names of such a folder's
    // list that go.
    std::function<bool(const std::filesystem::path& name)> InFolder;
    // For a folder of the program's own that holds no list of the earlier report's files (one written before
    // reports kept it): which of its files, by name, are not the earlier report's and stay.
    std::function<bool(const std::filesystem::path& name)> KeepFromOld;
};

// Throws FileWriteError naming what stands in reportFolder where a report would put its entries and must not
// be replaced: in the place of the list, anything but a file (a pipe there is never read); in the place of
// one of folders (names of the folders the report writes), anything but the earlier report's folder of that
// name (ReportNames::Listed): a file, a link, a folder of the user's; in such a folder, anything but a file
// in the place of its list. For a command that refuses before it writes anything.
void CheckReportPlaces(const std::filesystem::path& reportFolder,
                       const std::vector<std::filesystem::path>& folders, const ReportNames& names);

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

    // Where the new report's files, and its folders with their files, are written.
    const std::filesystem::path& Folder() const { return Staging_; }

    // Makes the written entries the report folder's content in place of the earlier report's: the entries of
    // the earlier report's list go unless written anew, each only as ReportNames::Listed takes it, and
    // everything else in the folder stays. A folder of the report is filled in place of the earlier one of
    // its name in the same way, by the list of its own files, which each written folder gets; an earlier one
    // that is not written anew loses its listed files and goes when then empty. Without a list, a folder of
    // the program's own loses the old files that KeepFromOld does not name; a shared one, or one reached
    // through a symbolic link, loses nothing. Returns the old folder, moved aside, for RemoveDiscardedReport;
    // empty when there is nothing to remove. Throws FileWriteError when the entries cannot be put in place (a
    // folder, a device or a pipe in the place of a file; anything but the earlier report's folder in the
    // place of a folder: CheckReportPlaces); the report folder then holds the old report.
    std::filesystem::path Commit(const ReportNames& names);

private:
    using Names = std::vector<std::filesystem::path>;

    void StageAt(const std::filesystem::path& staging, THeldTemporary held);
    Names EarlierEntries(const ReportNames& names) const;
    bool CarryOver(const Names& written, const Names& earlier, const ReportNames& names);
    void CommitBySwap(const Names& written, const Names& earlier, const ReportNames& names);
    void CommitInPlace(const Names& written, const Names& earlier, const ReportNames& names);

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
