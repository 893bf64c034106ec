#include "output/report_transaction.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "output/file_error.h"
#include "output/file_writing.h"
#include "output/run_temporaries.h"

#ifdef __linux__
#include <fcntl.h>  // AT_FDCWD
#include <stdio.h>  // renameat2, RENAME_EXCHANGE
#endif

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

// How many times the report folder is made and locked when its lock finds it gone.
constexpr int kLockAttempts = 3;

// The folder a path lies in, for listing it: "." for a bare name.
fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Whether name is prefix followed by a suffix the program draws (TTemporaryNames::Suffix): decimal digits
// of a 64-bit number. A name that only looks alike (".out.old-backup", ".new-notes.txt") is the user's.
bool IsOwnName(const fs::path& name, std::string_view prefix) {
    const std::string text = name.filename().string();
    constexpr std::size_t kMaxDigits = 20;
    if (!text.starts_with(prefix) || text.size() == prefix.size() ||
        text.size() > prefix.size() + kMaxDigits) {
        return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(prefix.size()), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Folders of transactions that ended before their commit or cleanup. The lock is held, so no other
// transaction writes them; a discarded report may still be on its way out by its own run. Only the
// program's own names are taken, and only folders: a link of such a name is removed itself, never
// followed, and whatever else stands there is left as it is.
void RemoveLeftovers(const fs::path& report) {
    std::error_code ignored;
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(report), ignored)) {
        if (IsOwnName(entry.path(), StagingPrefix(report)) ||
            IsOwnName(entry.path(), DiscardedPrefix(report))) {
            leftovers.push_back(entry.path());
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(report, ignored)) {
        if (IsOwnName(entry.path(), kInsideStagingPrefix)) {
            leftovers.push_back(entry.path());
        }
    }
    for (const fs::path& leftover : leftovers) {
        const fs::file_status status = fs::symlink_status(leftover, ignored);
        if (fs::is_directory(status) || fs::is_symlink(status)) {
            RemoveTemporary(leftover);
        }
    }
}

// The names of the files in folder: entries that are files themselves, not links or folders.
std::vector<fs::path> FileNames(const fs::path& folder) {
    std::vector<fs::path> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored) && !entry.is_symlink(ignored)) {
            names.push_back(entry.path().filename());
        }
    }
    return names;
}

bool IsFileItself(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(fs::symlink_status(path, ignored));
}

// What a report wrote into its staging folder: its files, and its folders (each a part of the report, such
// as one beam's report in a project's).
std::vector<fs::path> WrittenNames(const fs::path& staging) {
    std::vector<fs::path> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(staging, ignored)) {
        const fs::file_status status = entry.symlink_status(ignored);
        if (fs::is_regular_file(status) || fs::is_directory(status)) {
            names.push_back(entry.path().filename());
        }
    }
    return names;
}

// Whether the entry is a folder itself, not a link to one.
bool IsRealFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored));
}

// Whether the sorted names hold name.
bool Contains(const std::vector<fs::path>& names, const fs::path& name) {
    return std::binary_search(names.begin(), names.end(), name);
}

void SortUnique(std::vector<fs::path>& names) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

// A list longer than this is not one the program wrote.
constexpr std::streamsize kMaxListSize = 1 << 20;

// A name on a list that names a file of the folder itself: no folder part, not "." or "..", not the list.
bool PlainName(const fs::path& name) {
    return !name.empty() && name == name.filename() && name != "." && name != ".." && name != kReportListName;
}

}  // namespace

std::optional<std::vector<fs::path>> ReadReportList(const fs::path& folder) {
    std::ifstream in(folder / kReportListName, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(kMaxListSize), '\0');
    in.read(text.data(), kMaxListSize);
    text.resize(static_cast<std::size_t>(in.gcount()));
    std::vector<fs::path> names;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        fs::path name(std::u8string(line.begin(), line.end()));
        if (PlainName(name)) {
            names.push_back(std::move(name));
        }
        begin = end + 1;
    }
    SortUnique(names);
    return names;
}

namespace {

void WriteList(const fs::path& folder, const std::vector<fs::path>& names, TTemporaryNames& temporaryNames) {
    std::string text;
    for (const fs::path& name : names) {
        const std::u8string bytes = name.u8string();
        text.append(bytes.begin(), bytes.end());
        text += '\n';
    }
    WriteFileAtomically(folder / kReportListName, text, temporaryNames);
}

// Puts the entry `from` at `to` without touching it: a hard link, or a copy where the file system has none;
// a folder is made anew and filled so. False when some part could not be carried.
bool Carry(const fs::path& from, const fs::path& to) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(from, error);
    if (fs::is_directory(status)) {
        if (!fs::create_directory(to, from, error)) {
            return false;
        }
        for (fs::directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
            if (!Carry(it->path(), to / it->path().filename())) {
                return false;
            }
        }
        return !error;
    }
    fs::create_hard_link(from, to, error);
    if (!error) {
        return true;
    }
    if (fs::is_symlink(status)) {
        fs::copy_symlink(from, to, error);
        return !error;
    }
    return fs::is_regular_file(status) && fs::copy_file(from, to, error) && !error;
}

}  // namespace

TReportTransaction::TReportTransaction(fs::path reportFolder, TTemporaryNames& names, ReportFolderUse use)
    : Report_(std::move(reportFolder)),
      Names_(names),
      Use_(use),
      StagingInside_(use == ReportFolderUse::Shared) {
    if (Report_.empty()) {
        throw FileWriteError(Report_, kNoReportFolderCause);
    }
    if (!Report_.has_filename() && Report_.has_relative_path()) {
        Report_ = Report_.parent_path();  // "o/" is the folder o
    }
    std::error_code error;
    const fs::file_status status = fs::symlink_status(Report_, error);
    if (fs::is_symlink(status)) {
        if (!fs::is_directory(Report_, error)) {
            throw FileWriteError(Report_, "это символическая ссылка на несуществующую папку");
        }
        StagingInside_ = true;  // moving the link would replace the user's link by a folder
        ThroughLink_ = true;
    } else if (fs::exists(status) && !fs::is_directory(status)) {
        throw FileWriteError(Report_, "на месте папки находится файл с тем же именем");
    }
    // A run that made the folder only to see that it can be written removes it again, empty, under its
    // lock: a lock that then finds no folder makes it anew.
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        if (!Made_.Make(Report_, error)) {
            throw FileWriteError(Report_, "не удалось создать папку (" + FileReason(error) + ")");
        }
        Lock_.emplace(Report_);
        if (Lock_->Held()) {
            break;
        }
    }
    RemoveLeftovers(Report_);
    if (!StagingInside_) {
        const fs::path beside = FolderOf(Report_) / (StagingPrefix(Report_) + Names_.Suffix());
        if (fs::create_directory(beside, error)) {
            StageAt(beside);
        } else {
            StagingInside_ = true;  // the parent cannot be written
        }
    }
    if (StagingInside_) {
        const fs::path inside = Report_ / (kInsideStagingPrefix + Names_.Suffix());
        if (!fs::create_directory(inside, error)) {
            throw FileWriteError(Report_, "в эту папку нельзя записать (" + FileReason(error) + ")");
        }
        StageAt(inside);
    }
}

TReportTransaction::~TReportTransaction() {
    if (!Committed_) {
        RemoveTemporary(Staging_);
    }
}

void TReportTransaction::StageAt(const fs::path& staging) {
    Staging_ = staging;
    HeldStaging_ = THeldTemporary(Names_.Temporaries(), Staging_);
}

fs::path TReportTransaction::Commit(const KeepFromOld& keep, const ReportFileName& reportFile,
                                    const ReportFolderName& reportFolder) {
    // Whatever ends the run meanwhile, the folder holds one whole report when it ends.
    const auto hold = Names_.Temporaries().Hold();
    Names written = WrittenNames(Staging_);
    SortUnique(written);
    const Names earlier = EarlierReportFiles(keep, reportFile, reportFolder);
    CheckPlacesOf(written, earlier);
    if (StagingInside_) {
        CommitInPlace(written, earlier);
    } else {
        CommitBySwap(written, earlier);
    }
    Committed_ = true;
    HeldStaging_.Release();
    Made_.Keep();
    return Discarded_;
}

void TReportTransaction::CheckPlacesOf(const Names& written, const Names& earlier) const {
    // One listing of the folder tells the type of every entry.
    std::error_code error;
    for (fs::directory_iterator it(Report_, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        const fs::file_status status = it->symlink_status(ignored);
        const fs::path name = it->path().filename();
        // A folder of the earlier report gives way to the new report's folder of that name.
        const bool earlierFolder =
            fs::is_directory(status) && Contains(earlier, name) && IsRealFolder(Staging_ / name);
        if (!fs::is_regular_file(status) && !fs::is_symlink(status) && !earlierFolder &&
            Contains(written, name)) {
            throw FileWriteError(
                it->path(),
                "на месте файла отчета находится папка, устройство, канал или сокет, которые "
                "программа не заменяет; уберите его или выберите другую папку",
                {});
        }
    }
}

TReportTransaction::Names TReportTransaction::EarlierReportFiles(const KeepFromOld& keep,
                                                                 const ReportFileName& reportFile,
                                                                 const ReportFolderName& reportFolder) const {
    Names earlier;
    if (std::optional<Names> listed = ReadReportList(Report_)) {
        // The list is a file like any other, which anyone may have written into: it removes only files
        // and folders that a report writes, each one itself, never a link.
        for (const fs::path& name : *listed) {
            if ((reportFile(name) && IsFileItself(Report_ / name)) ||
                (reportFolder && reportFolder(name) && IsRealFolder(Report_ / name))) {
                earlier.push_back(name);
            }
        }
        return earlier;
    }
    // A folder reached through a link may be anyone's: without a list nothing in it is taken for a report.
    if (Use_ == ReportFolderUse::Own && !ThroughLink_) {
        for (const fs::path& name : FileNames(Report_)) {
            if (!keep(name)) {
                earlier.push_back(name);
            }
        }
    }
    SortUnique(earlier);
    return earlier;
}

namespace {

// Exchanges two folders in one step where the system can (Linux); false where it cannot.
bool SwapFolders(const fs::path& a, const fs::path& b) {
#ifdef __linux__
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
#else
    (void)a;
    (void)b;
    return false;
#endif
}

}  // namespace

bool TReportTransaction::CarryOver(const Names& written, const Names& earlier) {
    std::error_code error;
    for (fs::directory_iterator it(Report_, error), end; !error && it != end; it.increment(error)) {
        const fs::path name = it->path().filename();
        if (name == kReportListName || Contains(written, name) || Contains(earlier, name) ||
            name.string().starts_with(kWriteProbePrefix)) {
            continue;
        }
        if (!Carry(it->path(), Staging_ / name)) {
            return false;
        }
    }
    return !error;
}

void TReportTransaction::CommitBySwap(const Names& written, const Names& earlier) {
    std::error_code error;
    WriteList(Staging_, written, Names_);
    // An empty folder (the first report's, made for it) is replaced in one step where the system can.
    if (!fs::exists(Report_, error) || fs::is_empty(Report_, error)) {
        fs::rename(Staging_, Report_, error);
        std::error_code notEmpty;
        if (error && fs::is_empty(Report_, notEmpty) && !notEmpty) {
            // Windows renames no folder over another, not even an empty one: the empty one goes first.
            std::error_code removed;
            if (fs::remove(Report_, removed) && !removed) {
                fs::rename(Staging_, Report_, error);
            }
        }
        if (!error) {
            return;
        }
        const std::error_code renameError = error;
        if (!fs::exists(Report_, error)) {
            throw FileWriteError(Report_, "не удалось поставить новый отчет на место прежнего (" +
                                              FileReason(renameError) + ")");
        }
        error.clear();
    }
    const fs::path discarded = FolderOf(Report_) / (DiscardedPrefix(Report_) + Names_.Suffix());
    if (!CarryOver(written, earlier)) {
        error = std::make_error_code(std::errc::operation_not_supported);
    } else if (SwapFolders(Staging_, Report_)) {
        // The name never stood without a folder, so no other run takes it for a missing folder and makes
        // one of its own; the old report, now under the staging name, goes aside.
        fs::rename(Staging_, discarded, error);
        Discarded_ = error ? Staging_ : discarded;
        return;
    } else {
        fs::rename(Report_, discarded, error);
    }
    if (error) {
        // The folder cannot move (a mount point, a file open on Windows) or what it holds besides the
        // report cannot be carried: bring the report's files in instead.
        const fs::path inside = Report_ / (kInsideStagingPrefix + Names_.Suffix());
        error.clear();
        fs::create_directory(inside, error);
        for (const fs::path& name : written) {
            if (!error) {
                fs::copy(Staging_ / name, inside / name, fs::copy_options::recursive, error);
            }
        }
        RemoveTemporary(Staging_);
        StageAt(inside);
        StagingInside_ = true;
        if (error) {
            throw FileWriteError(Report_,
                                 "не удалось записать новый отчет в папку (" + FileReason(error) + ")");
        }
        CommitInPlace(written, earlier);
        return;
    }
    fs::rename(Staging_, Report_, error);
    if (error) {
        const std::string cause = FileReason(error);
        fs::rename(discarded, Report_, error);  // the old report back in its place
        throw FileWriteError(Report_, "не удалось поставить новый отчет на место прежнего (" + cause + ")");
    }
    Discarded_ = discarded;
}

void TReportTransaction::CommitInPlace(const Names& written, const Names& earlier) {
    // The list names both reports' files while the new ones take their places, so that the next report
    // knows every file of the two whatever stops this one half-way.
    Names both = earlier;
    both.insert(both.end(), written.begin(), written.end());
    SortUnique(both);
    WriteList(Report_, both, Names_);
    std::error_code error;
    for (const fs::path& name : written) {
        std::error_code absent;
        if (IsRealFolder(Staging_ / name) && fs::exists(fs::symlink_status(Report_ / name, absent))) {
            // No folder is renamed over another: the earlier one goes aside into the staging folder, which
            // is removed at the end; a file in its place (the only other entry CheckPlacesOf lets by) goes.
            if (IsRealFolder(Report_ / name)) {
                fs::rename(Report_ / name, Staging_ / (kInsideStagingPrefix + name.string()), error);
            } else {
                fs::remove(Report_ / name, error);
            }
        }
        if (!error) {
            fs::rename(Staging_ / name, Report_ / name, error);
        }
        if (error) {
            throw FileWriteError(Report_ / name,
                                 "не удалось заменить прежний файл (" + FileReason(error) + ")");
        }
    }
    for (const fs::path& name : earlier) {
        if (Contains(written, name)) {
            continue;
        }
        const fs::file_status status = fs::symlink_status(Report_ / name, error);
        if (fs::is_regular_file(status)) {
            fs::remove(Report_ / name, error);
        } else if (fs::is_directory(status)) {
            RemoveTemporary(Report_ / name);
        }
    }
    WriteList(Report_, written, Names_);
    RemoveTemporary(Staging_);
}

void RemoveDiscardedReport(const fs::path& folder) {
    if (!folder.empty()) {
        RemoveTemporary(folder);
    }
}

}  // namespace balka
