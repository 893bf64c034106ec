#pragma once
// Writing a report of many files so that its folder always holds either the complete old report or the
// complete new one. The files are written into a staging folder beside the report folder, which then
// takes the report folder's place in two renames; the old folder is moved aside and removed later,
// outside the user's wait. Where the report folder cannot be swapped (its parent cannot be written, it
// is a symbolic link, or the system refuses to move it, as for a mount point), the new files are
// written into a staging folder inside it and renamed into place only when all are written; so is a folder
// that is not the program's own (ReportFolderUse::Shared), whose other content must stay as it is.
//
//   TReportTransaction transaction(reportFolder, names);
//   ... write the files into transaction.Folder() ...
//   const std::filesystem::path discarded = transaction.Commit(keepFromOld);
//   ... show the report; later RemoveDiscardedReport(discarded) ...
//
// The transaction holds the folder's lock (TFolderLock) from its start to its end, so that programs
// writing the same folder wait for each other. A transaction that is not committed leaves the report
// folder as it was.

#include <filesystem>
#include <functional>
#include <string>

#include "output/folder_lock.h"
#include "output/temporary_names.h"

namespace balka {

// What the report folder is to the program.
enum class ReportFolderUse {
    Own,     // the program's own report folder, which holds nothing but reports: swapped whole
    Shared,  // a folder the user named, which may hold anything: filled in place, never moved
};

class TReportTransaction {
public:
    // Which files of the old report folder the new one keeps, by name, when it does not write them.
    using KeepFromOld = std::function<bool(const std::filesystem::path& name)>;

    // Takes the folder's lock, removes what earlier, interrupted transactions left, and makes the staging
    // folder. The staging folder and the old folder moved aside take suffixes from `names`, which must
    // outlive the transaction. Throws FileWriteError naming the report folder when something else stands in
    // its place (a file, a symbolic link to nothing) or no staging folder can be made.
    TReportTransaction(std::filesystem::path reportFolder, TTemporaryNames& names,
                       ReportFolderUse use = ReportFolderUse::Own);
    ~TReportTransaction();
    TReportTransaction(const TReportTransaction&) = delete;
    TReportTransaction& operator=(const TReportTransaction&) = delete;

    // Where the new report's files are written.
    const std::filesystem::path& Folder() const { return Staging_; }

    // Makes the written files the report folder's content; files of the old folder that keep() names and
    // the new report does not write are carried over, every other old file goes. Returns the old folder,
    // moved aside, for RemoveDiscardedReport; empty when there is nothing to remove. Throws FileWriteError
    // when the files cannot be put in place; the report folder then holds the old report.
    std::filesystem::path Commit(const KeepFromOld& keep);

private:
    void CommitBySwap(const KeepFromOld& keep);
    void CommitInPlace(const KeepFromOld& keep);

    std::filesystem::path Report_;
    TTemporaryNames& Names_;
    TFolderLock Lock_;
    std::filesystem::path Staging_;
    bool StagingInside_ = false;  // the staging folder is inside the report folder
    bool Committed_ = false;
    std::filesystem::path Discarded_;
};

// Removes a folder that a commit moved aside, ignoring any failure (a later transaction removes what is
// left).
void RemoveDiscardedReport(const std::filesystem::path& folder);

}  // namespace balka
