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
// followed, and whatever else stands there is left as it is. So are the empty folders of runs that looked
// whether the report folder can be written.
void RemoveLeftovers(const fs::path& report) {
    std::error_code ignored;
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(report), ignored)) {
        if (IsOwnName(entry.path(), StagingPrefix(report)) ||
            IsOwnName(entry.path(), DiscardedPrefix(report))) {
            leftovers.push_back(entry.path());
        }
    }
    std::vector<fs::path> probes;
    for (const fs::directory_entry& entry : fs::directory_iterator(report, ignored)) {
        if (IsOwnName(entry.path(), kInsideStagingPrefix)) {
            leftovers.push_back(entry.path());
        } else if (IsOwnName(entry.path(), kWriteProbePrefix)) {
            probes.push_back(entry.path());
        }
    }
    for (const fs::path& leftover : leftovers) {
        const fs::file_status status = fs::symlink_status(leftover, ignored);
        if (fs::is_directory(status) || fs::is_symlink(status)) {
            RemoveTemporary(leftover);
        }
    }
    // A probe is an empty folder, made without the lock: one another run has just made goes only once
    // that run no longer needs it, as an empty folder.
    for (const fs::path& probe : probes) {
        const fs::file_status status = fs::symlink_status(probe, ignored);
        if (fs::is_directory(status) || fs::is_symlink(status)) {
            fs::remove(probe, ignored);
        }
    }
}

using Names = std::vector<fs::path>;

// The names of the files in folder: entries that are files themselves, not links or folders.
Names FileNames(const fs::path& folder) {
    Names names;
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

// Whether the entry is a folder itself, not a link to one.
bool IsRealFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored));
}

// Whether nothing, not even a link to nothing, stands at path.
bool IsFree(const fs::path& path) {
    std::error_code ignored;
    return !fs::exists(fs::symlink_status(path, ignored));
}

// The entry's own type, a link being a link: as the folder's listing tells it where the file system gives
// it there, sparing a call on each of a report's many pictures.
fs::file_type OwnType(const fs::directory_entry& entry) {
    std::error_code ignored;
    if (entry.is_symlink(ignored)) {
        return fs::file_type::symlink;
    }
    if (entry.is_regular_file(ignored)) {
        return fs::file_type::regular;
    }
    return entry.is_directory(ignored) ? fs::file_type::directory : fs::file_type::unknown;
}

// What a report wrote into its staging folder: its files, and its folders (each a part of the report, such
// as one beam's report in a project's); the folders also into folders.
Names WrittenNames(const fs::path& staging, Names& folders) {
    Names names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(staging, ignored)) {
        const fs::file_type type = OwnType(entry);
        if (type == fs::file_type::regular || type == fs::file_type::directory) {
            names.push_back(entry.path().filename());
        }
        if (type == fs::file_type::directory) {
            folders.push_back(entry.path().filename());
        }
    }
    return names;
}

// Whether the sorted names hold name.
bool Contains(const Names& names, const fs::path& name) {
    return std::binary_search(names.begin(), names.end(), name);
}

void SortUnique(Names& names) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

// A list longer than this is not one the program wrote.
constexpr std::streamsize kMaxListSize = 1 << 20;

// A name on a list that names an entry of the folder itself: no folder part, not "." or "..", not the list.
bool PlainName(const fs::path& name) {
    return !name.empty() && name == name.filename() && name != "." && name != ".." && name != kReportListName;
}

}  // namespace

std::optional<Names> ReadReportList(const fs::path& folder) {
    const fs::path list = folder / kReportListName;
    // Read only when it is a file itself: the program writes no other, and a pipe would hold the read.
    if (!IsFileItself(list)) {
        return std::nullopt;
    }
    std::ifstream in(list, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(kMaxListSize), '\0');
    in.read(text.data(), kMaxListSize);
    text.resize(static_cast<std::size_t>(in.gcount()));
    Names names;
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

void WriteList(const fs::path& folder, const Names& names, TTemporaryNames& temporaryNames) {
    std::string text;
    for (const fs::path& name : names) {
        const std::u8string bytes = name.u8string();
        text.append(bytes.begin(), bytes.end());
        text += '\n';
    }
    WriteFileAtomically(folder / kReportListName, text, temporaryNames);
}

// The entries of the earlier report's list in folder that are that report's: names it writes there, each
// itself of the type it writes; sorted. Nothing without a list.
std::optional<Names> ListedEntries(const fs::path& folder, const ReportNames& names) {
    std::optional<Names> listed = ReadReportList(folder);
    if (!listed) {
        return std::nullopt;
    }
    Names entries;
    for (const fs::path& name : *listed) {
        const ReportEntry entry = names.Listed(*listed, name);
        if ((entry == ReportEntry::File && IsFileItself(folder / name)) ||
            (entry == ReportEntry::Folder && IsRealFolder(folder / name))) {
            entries.push_back(name);
        }
    }
    return entries;
}

// The files of the earlier list of a report's folder that the report wrote: names it writes there, each a
// file itself. Nothing without a list: a folder is the report's only by the list of its report folder, and
// what it holds besides the report's files is the user's.
Names ListedFilesInFolder(const fs::path& folder, const ReportNames& names) {
    Names files;
    if (std::optional<Names> listed = ReadReportList(folder)) {
        for (const fs::path& name : *listed) {
            if (names.InFolder(name) && IsFileItself(folder / name)) {
                files.push_back(name);
            }
        }
    }
    return files;
}

Error NotReplaced(const fs::path& path, const char* cause) {
    return FileWriteError(path, std::string(cause) + "; уберите его или выберите другую папку", {});
}

// What stands in the place of the list of the report in folder and is not a file: never read, never replaced.
void CheckListPlace(const fs::path& folder) {
    const fs::path list = folder / kReportListName;
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(list, ignored);
    if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_symlink(status)) {
        throw NotReplaced(
            list,
            "на месте списка файлов отчета находится папка, устройство, канал или сокет, которые "
            "программа не читает и не заменяет");
    }
}

// What stands in the place of a folder of the report: nothing, or the earlier report's folder of that name,
// whose list is then looked at too.
void CheckFolderPlace(const fs::path& folder, const Names& earlier) {
    if (IsFree(folder)) {
        return;
    }
    if (!IsRealFolder(folder) || !Contains(earlier, folder.filename())) {
        throw NotReplaced(
            folder,
            "здесь отчет записывает свою папку, а на ее месте находится файл, ссылка или папка, "
            "которые программа не записывала и не заменяет");
    }
    CheckListPlace(folder);
}

// What stands in folder in the places of files written into staging: a file or a link, which a file of the
// report replaces (a link itself, never followed), or nothing.
void CheckFilePlaces(const fs::path& folder, const fs::path& staging) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        const fs::file_status status = it->symlink_status(ignored);
        if (!fs::is_regular_file(status) && !fs::is_symlink(status) &&
            IsFileItself(staging / it->path().filename())) {
            throw NotReplaced(it->path(),
                              "на месте файла отчета находится папка, устройство, канал или сокет, которые "
                              "программа не заменяет");
        }
    }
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

// Carries what the earlier folder of the report `from` holds besides its listed files and its list into the
// new folder `to` (made when it is missing and something is to be carried), where no new entry of that name
// stands. False when some part could not be carried.
bool CarryFolderRest(const fs::path& from, const fs::path& to, const ReportNames& names) {
    const Names listed = ListedFilesInFolder(from, names);
    std::error_code error;
    for (fs::directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
        const fs::path name = it->path().filename();
        if (name == kReportListName || Contains(listed, name) || !IsFree(to / name)) {
            continue;
        }
        std::error_code made;
        if (!IsRealFolder(to) && !fs::create_directory(to, from, made)) {
            return false;
        }
        if (!Carry(it->path(), to / name)) {
            return false;
        }
    }
    return !error;
}

// Puts the files of the written folder `from` into the earlier report's folder `to`: its listed files that
// are not written anew go, everything else in it stays. Its list names the files of both while they change.
void FillFolderInPlace(const fs::path& from, const fs::path& to, const ReportNames& names,
                       TTemporaryNames& temporaryNames) {
    Names written = FileNames(from);
    written.erase(std::remove(written.begin(), written.end(), fs::path(kReportListName)), written.end());
    SortUnique(written);
    const Names earlier = ListedFilesInFolder(to, names);
    Names both = earlier;
    both.insert(both.end(), written.begin(), written.end());
    SortUnique(both);
    WriteList(to, both, temporaryNames);
    std::error_code error;
    for (const fs::path& name : written) {
        fs::rename(from / name, to / name, error);
        if (error) {
            throw FileWriteError(to / name, "не удалось заменить прежний файл (" + FileReason(error) + ")");
        }
    }
    for (const fs::path& name : earlier) {
        if (!Contains(written, name) && IsFileItself(to / name)) {
            fs::remove(to / name, error);
        }
    }
    WriteList(to, written, temporaryNames);
}

// Takes the earlier report's files out of its folder, which goes when nothing else is left in it.
void EmptyFolderInPlace(const fs::path& folder, const ReportNames& names) {
    std::error_code ignored;
    for (const fs::path& name : ListedFilesInFolder(folder, names)) {
        fs::remove(folder / name, ignored);
    }
    if (IsFileItself(folder / kReportListName)) {
        fs::remove(folder / kReportListName, ignored);
    }
    fs::remove(folder, ignored);  // only an empty folder goes
}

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

void CheckReportPlaces(const fs::path& reportFolder, const Names& folders, const ReportNames& names) {
    if (reportFolder.empty()) {
        return;  // no folder: the transaction says so
    }
    CheckListPlace(reportFolder);
    if (folders.empty()) {
        return;
    }
    const Names earlier = ListedEntries(reportFolder, names).value_or(Names{});
    for (const fs::path& folder : folders) {
        CheckFolderPlace(reportFolder / folder, earlier);
    }
}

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
    const auto makeFolder = [&error](const fs::path& folder) {
        return [&error, folder] { return fs::create_directory(folder, error); };
    };
    if (!StagingInside_) {
        const fs::path beside = FolderOf(Report_) / (StagingPrefix(Report_) + Names_.Suffix());
        THeldTemporary held;
        if (MakeHeldTemporary(held, Names_.Temporaries(), beside, makeFolder(beside))) {
            StageAt(beside, std::move(held));
        } else {
            StagingInside_ = true;  // the parent cannot be written
        }
    }
    if (StagingInside_) {
        const fs::path inside = Report_ / (kInsideStagingPrefix + Names_.Suffix());
        THeldTemporary held;
        if (!MakeHeldTemporary(held, Names_.Temporaries(), inside, makeFolder(inside))) {
            throw FileWriteError(Report_, "в эту папку нельзя записать (" + FileReason(error) + ")");
        }
        StageAt(inside, std::move(held));
    }
}

TReportTransaction::~TReportTransaction() {
    if (!Committed_) {
        RemoveTemporary(Staging_);
    }
}

void TReportTransaction::StageAt(const fs::path& staging, THeldTemporary held) {
    Staging_ = staging;
    HeldStaging_ = std::move(held);
}

fs::path TReportTransaction::Commit(const ReportNames& names) {
    // Whatever ends the run meanwhile, the folder holds one whole report when it ends.
    const auto hold = Names_.Temporaries().Hold();
    Names folders;
    Names written = WrittenNames(Staging_, folders);
    SortUnique(written);
    SortUnique(folders);
    const Names earlier = EarlierEntries(names);
    CheckListPlace(Report_);
    CheckFilePlaces(Report_, Staging_);
    for (const fs::path& name : folders) {
        CheckFolderPlace(Report_ / name, earlier);
        if (IsRealFolder(Report_ / name)) {
            CheckFilePlaces(Report_ / name, Staging_ / name);
        }
        // Each folder of the report names its files for the next report.
        Names files = FileNames(Staging_ / name);
        SortUnique(files);
        WriteList(Staging_ / name, files, Names_);
    }
    if (StagingInside_) {
        CommitInPlace(written, earlier, names);
    } else {
        CommitBySwap(written, earlier, names);
    }
    Committed_ = true;
    HeldStaging_.Release();
    Made_.Keep();
    return Discarded_;
}

TReportTransaction::Names TReportTransaction::EarlierEntries(const ReportNames& names) const {
    if (std::optional<Names> listed = ListedEntries(Report_, names)) {
        return std::move(*listed);
    }
    // A folder reached through a link may be anyone's: without a list nothing in it is taken for a report.
    Names earlier;
    if (Use_ == ReportFolderUse::Own && !ThroughLink_) {
        for (const fs::path& name : FileNames(Report_)) {
            if (!names.KeepFromOld(name)) {
                earlier.push_back(name);
            }
        }
    }
    SortUnique(earlier);
    return earlier;
}

bool TReportTransaction::CarryOver(const Names& written, const Names& earlier, const ReportNames& names) {
    std::error_code error;
    for (fs::directory_iterator it(Report_, error), end; !error && it != end; it.increment(error)) {
        const fs::path name = it->path().filename();
        if (name == kReportListName || name.string().starts_with(kWriteProbePrefix)) {
            continue;
        }
        const bool report = Contains(written, name) || Contains(earlier, name);
        // An earlier folder of the report keeps in the new report folder what it holds besides the report.
        const bool carried = !report                    ? Carry(it->path(), Staging_ / name)
                             : IsRealFolder(it->path()) ? CarryFolderRest(it->path(), Staging_ / name, names)
                                                        : true;
        if (!carried) {
            return false;
        }
    }
    return !error;
}

void TReportTransaction::CommitBySwap(const Names& written, const Names& earlier, const ReportNames& names) {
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
    if (!CarryOver(written, earlier, names)) {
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
        // report cannot be carried: bring the report's entries in instead.
        const fs::path inside = Report_ / (kInsideStagingPrefix + Names_.Suffix());
        THeldTemporary held;
        if (MakeHeldTemporary(held, Names_.Temporaries(), inside,
                              [&] { return fs::create_directory(inside, error); })) {
            for (const fs::path& name : written) {
                if (!error) {
                    fs::copy(Staging_ / name, inside / name, fs::copy_options::recursive, error);
                }
            }
        }
        RemoveTemporary(Staging_);
        StageAt(inside, std::move(held));
        StagingInside_ = true;
        if (error) {
            throw FileWriteError(Report_,
                                 "не удалось записать новый отчет в папку (" + FileReason(error) + ")");
        }
        CommitInPlace(written, earlier, names);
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

void TReportTransaction::CommitInPlace(const Names& written, const Names& earlier, const ReportNames& names) {
    // The list names both reports' entries while the new ones take their places, so that the next report
    // knows every entry of the two whatever stops this one half-way.
    Names both = earlier;
    both.insert(both.end(), written.begin(), written.end());
    SortUnique(both);
    WriteList(Report_, both, Names_);
    std::error_code error;
    for (const fs::path& name : written) {
        if (IsRealFolder(Staging_ / name) && IsRealFolder(Report_ / name)) {
            // The earlier report's folder of that name (CheckFolderPlace), never replaced whole.
            FillFolderInPlace(Staging_ / name, Report_ / name, names, Names_);
            continue;
        }
        fs::rename(Staging_ / name, Report_ / name, error);
        if (error) {
            throw FileWriteError(Report_ / name,
                                 "не удалось заменить прежний файл (" + FileReason(error) + ")");
        }
    }
    for (const fs::path& name : earlier) {
        if (Contains(written, name)) {
            continue;
        }
        if (IsFileItself(Report_ / name)) {
            fs::remove(Report_ / name, error);
        } else if (IsRealFolder(Report_ / name)) {
            EmptyFolderInPlace(Report_ / name, names);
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
