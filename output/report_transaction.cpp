#include "output/report_transaction.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "output/file_error.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

// Names of what a transaction leaves beside the report folder and inside it while it runs.
std::string StagingPrefix(const fs::path& report) {
    return "." + report.filename().string() + ".new-";
}
std::string DiscardedPrefix(const fs::path& report) {
    return "." + report.filename().string() + ".old-";
}
constexpr const char* kInsideStagingPrefix = ".new-";

// Removes a folder and what it holds while another run may be removing the same folder: a discarded
// report is removed by its own run outside the lock and, if that run is slow, as a leftover by the next
// one. Entries that vanish meanwhile are no error; a few passes take what appeared meanwhile. (The
// library's remove_all of the Windows builds can loop for ever when an entry it listed is gone.)
bool RemoveTree(const fs::path& folder, std::error_code& error) {
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<fs::path> entries;
        std::error_code listing;
        for (fs::directory_iterator it(folder, listing), end; !listing && it != end; it.increment(listing)) {
            entries.push_back(it->path());
        }
        for (const fs::path& entry : entries) {
            std::error_code ignored;
            if (fs::symlink_status(entry, ignored).type() == fs::file_type::directory) {
                RemoveTree(entry, ignored);
            } else {
                fs::remove(entry, ignored);
            }
        }
        error.clear();
        fs::remove(folder, error);
        if (!error || !fs::exists(fs::symlink_status(folder, listing))) {
            error.clear();
            return true;
        }
    }
    return false;
}

bool StartsWith(const fs::path& name, const std::string& prefix) {
    return name.filename().string().starts_with(prefix);
}

// Folders of transactions that ended before their commit or cleanup. The lock is held, so no other
// transaction writes them; a discarded report may still be on its way out by its own run.
void RemoveLeftovers(const fs::path& report) {
    std::error_code ignored;
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator(report.parent_path(), ignored)) {
        if (StartsWith(entry.path(), StagingPrefix(report)) ||
            StartsWith(entry.path(), DiscardedPrefix(report))) {
            leftovers.push_back(entry.path());
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(report, ignored)) {
        if (StartsWith(entry.path(), kInsideStagingPrefix)) {
            leftovers.push_back(entry.path());
        }
    }
    for (const fs::path& leftover : leftovers) {
        RemoveTree(leftover, ignored);
    }
}

std::vector<fs::path> FileNames(const fs::path& folder) {
    std::vector<fs::path> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored)) {
            names.push_back(entry.path().filename());
        }
    }
    return names;
}

}  // namespace

TReportTransaction::TReportTransaction(fs::path reportFolder, TTemporaryNames& names, ReportFolderUse use)
    : Report_(std::move(reportFolder)),
      Names_(names),
      Lock_(Report_),
      StagingInside_(use == ReportFolderUse::Shared) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(Report_, error);
    if (fs::is_symlink(status)) {
        if (!fs::is_directory(Report_, error)) {
            throw FileWriteError(Report_, "это символическая ссылка на несуществующую папку");
        }
        StagingInside_ = true;  // moving the link would replace the user's link by a folder
    } else if (fs::exists(status) && !fs::is_directory(status)) {
        throw FileWriteError(Report_, "на месте папки находится файл с тем же именем");
    }
    RemoveLeftovers(Report_);
    if (!StagingInside_) {
        Staging_ = Report_.parent_path() / (StagingPrefix(Report_) + Names_.Suffix());
        if (!fs::create_directory(Staging_, error)) {
            StagingInside_ = true;  // the parent cannot be written
        }
    }
    if (StagingInside_) {
        fs::create_directories(Report_, error);
        Staging_ = Report_ / (kInsideStagingPrefix + Names_.Suffix());
        if (!fs::create_directory(Staging_, error)) {
            throw FileWriteError(Staging_, "не удалось создать папку (" + error.message() + ")");
        }
    }
}

TReportTransaction::~TReportTransaction() {
    if (!Committed_) {
        std::error_code ignored;
        RemoveTree(Staging_, ignored);
    }
}

fs::path TReportTransaction::Commit(const KeepFromOld& keep) {
    if (StagingInside_) {
        CommitInPlace(keep);
    } else {
        CommitBySwap(keep);
    }
    Committed_ = true;
    return Discarded_;
}

void TReportTransaction::CommitBySwap(const KeepFromOld& keep) {
    std::error_code error;
    if (!fs::exists(Report_, error)) {
        fs::rename(Staging_, Report_, error);
        if (error) {
            throw FileWriteError(
                Report_, "не удалось поставить новый отчет на место прежнего (" + error.message() + ")");
        }
        return;
    }
    for (const fs::path& name : FileNames(Report_)) {
        if (keep(name) && !fs::exists(Staging_ / name, error)) {
            fs::copy_file(Report_ / name, Staging_ / name, error);
        }
    }
    const fs::path discarded = Report_.parent_path() / (DiscardedPrefix(Report_) + Names_.Suffix());
    fs::rename(Report_, discarded, error);
    if (error) {
        // The folder cannot move (a mount point, a file open on Windows): bring the files in instead.
        const fs::path inside = Report_ / (kInsideStagingPrefix + Names_.Suffix());
        fs::create_directory(inside, error);
        for (const fs::path& name : FileNames(Staging_)) {
            if (!error) {
                fs::copy_file(Staging_ / name, inside / name, error);
            }
        }
        RemoveTree(Staging_, error);
        Staging_ = inside;
        StagingInside_ = true;
        CommitInPlace(keep);
        return;
    }
    fs::rename(Staging_, Report_, error);
    if (error) {
        const std::string cause = error.message();
        fs::rename(discarded, Report_, error);  // the old report back in its place
        throw FileWriteError(Report_, "не удалось поставить новый отчет на место прежнего (" + cause + ")");
    }
    Discarded_ = discarded;
}

void TReportTransaction::CommitInPlace(const KeepFromOld& keep) {
    std::error_code error;
    const std::vector<fs::path> written = FileNames(Staging_);
    for (const fs::path& name : written) {
        fs::rename(Staging_ / name, Report_ / name, error);
        if (error) {
            throw FileWriteError(Report_ / name,
                                 "не удалось заменить прежний файл (" + error.message() + ")");
        }
    }
    for (const fs::path& name : FileNames(Report_)) {
        const bool isNew = std::find(written.begin(), written.end(), name) != written.end();
        const bool isLock = Report_ / name == Lock_.LockFile();
        if (!isNew && !isLock && !keep(name)) {
            fs::remove(Report_ / name, error);
        }
    }
    RemoveTree(Staging_, error);
}

void RemoveDiscardedReport(const fs::path& folder) {
    if (!folder.empty()) {
        std::error_code ignored;
        RemoveTree(folder, ignored);
    }
}

}  // namespace balka
