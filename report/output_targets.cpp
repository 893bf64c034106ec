#include "report/output_targets.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <system_error>

#include "common/path_text.h"
#include "output/file_error.h"
#include "output/report_transaction.h"
#include "report/beam_project_csv.h"
#include "report/beam_project_report.h"
#include "report/hole_chart_picture.h"
#include "report/report_commands.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

// The path with its links, "." and ".." resolved as far as it exists; the rest as written.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error) {
        return fs::absolute(path, error).lexically_normal();
    }
    return resolved;
}

// Whether inner is outer or lies inside it; both resolved.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    auto [outerEnd, innerAt] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    // A trailing separator leaves an empty last element.
    return outerEnd == outer.end() || (std::next(outerEnd) == outer.end() && outerEnd->empty());
}

// Whether two paths name the same existing file (the same inode: links and hard links alike).
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

// The input that path names, if it names one.
const fs::path* InputNamedBy(const fs::path& path, const InputFiles& inputs) {
    for (const fs::path& input : inputs) {
        if (!input.empty() && SameFile(path, input)) {
            return &input;
        }
    }
    return nullptr;
}

// Whether name is that of a document or folder of a project's report.
bool IsProjectReportName(const fs::path& name) {
    const std::string text = name.string();
    return text == kProjectDocumentName || text == kProjectCsvName || text == kMaterialListCsvName ||
           IsBeamReportFolderName(text);
}

// Whether the entry is a folder itself, not a link to one.
bool IsRealFolder(const fs::path& entry) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(entry, error));
}

// Whether the file's name is on the list.
bool Listed(const std::vector<fs::path>& list, const fs::path& name) {
    return std::binary_search(list.begin(), list.end(), name);
}

// The entries of folder that a command writes or removes there, as they stand: in the folder, and the files
// in the folders of the beams' reports, which a project fills and a report removes file by file.
std::vector<fs::path> ReportEntries(const fs::path& folder, ReportFiles files) {
    std::vector<fs::path> entries;
    if (files == ReportFiles::Selection) {
        entries.push_back(folder / kSelectionDocumentName);
        return entries;
    }
    const std::vector<fs::path> listed = ReadReportList(folder).value_or(std::vector<fs::path>{});
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path name = it->path().filename();
        if (IsBeamReportFolderName(name.string()) && IsRealFolder(it->path())) {
            const std::vector<fs::path> inFolder =
                ReadReportList(it->path()).value_or(std::vector<fs::path>{});
            std::error_code inner;
            for (fs::directory_iterator file(it->path(), inner); !inner && file != end;
                 file.increment(inner)) {
                if (IsCheckReportFileName(file->path().filename()) ||
                    Listed(inFolder, file->path().filename())) {
                    entries.push_back(file->path());
                }
            }
        } else if (IsCheckReportFileName(name) ||
                   (files == ReportFiles::Project && IsProjectReportName(name)) || Listed(listed, name)) {
            entries.push_back(it->path());
        }
    }
    return entries;
}

// The input named, when the target names it otherwise: a link, another spelling, a second hard link.
TargetProblem InputProblem(const fs::path& target, const fs::path& input, const std::string& whatToDo) {
    const std::string otherName = target == input ? "" : " («" + ShownPath(input) + "»)";
    return {target, "это файл, который команда читает" + otherName +
                        ", а вывод никогда не заменяет прочитанное; " + whatToDo};
}

// Whether text is "<prefix><digits>.bmp" with at least one digit.
bool IsNumberedPicture(const std::string& text, std::string_view prefix) {
    constexpr std::string_view kExtension = ".bmp";
    if (text.size() <= prefix.size() + kExtension.size() || !text.starts_with(prefix) ||
        !text.ends_with(kExtension)) {
        return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                       text.end() - static_cast<std::ptrdiff_t>(kExtension.size()),
                       [](char c) { return c >= '0' && c <= '9'; });
}

#ifndef _WIN32
// Whether a folder that everyone may write into and no one may empty of others' entries (the sticky bit,
// as on /tmp) holds path, below tree: a scratch place of a system tree that is the users' (/dev/shm), like
// the folders in /tmp. The scratch folder itself is the system's.
bool InScratchFolder(const fs::path& path, const fs::path& tree) {
    constexpr fs::perms kScratch = fs::perms::others_write | fs::perms::sticky_bit;
    for (fs::path folder = path.parent_path(); IsWithin(folder, tree) && folder.has_relative_path();
         folder = folder.parent_path()) {
        std::error_code error;
        const fs::file_status status = fs::status(folder, error);
        if (!error && fs::is_directory(status) && (status.permissions() & kScratch) == kScratch) {
            return true;
        }
    }
    return false;
}
#endif

}  // namespace

bool IsCheckReportFileName(const fs::path& name) {
    const std::string text = name.string();
    return text == kReportDocumentName || text == kWindowReportDocumentName || text == "scheme.jpg" ||
           text == kHoleChartPictureName || text == kWindowHoleChartPictureName || text == kReportListName ||
           IsNumberedPicture(text, "f") || IsNumberedPicture(text, "d") || IsNumberedPicture(text, "dw");
}

ReportNames ReportFolderNames() {
    const auto listed = [](const std::vector<fs::path>& list, const fs::path& name) {
        if (Listed(list, kReportDocumentName) && IsCheckReportFileName(name)) {
            return ReportEntry::File;
        }
        if (Listed(list, kProjectDocumentName)) {
            if (name == kProjectDocumentName || name == kProjectCsvName || name == kMaterialListCsvName) {
                return ReportEntry::File;
            }
            if (IsBeamReportFolderName(name.string())) {
                return ReportEntry::Folder;
            }
        }
        return ReportEntry::None;
    };
    return {listed, IsCheckReportFileName, [](const fs::path& name) { return !IsFormulaPictureName(name); }};
}

bool IsSystemFolder(const fs::path& folder) {
    const fs::path path = Resolved(folder);
    if (!path.has_relative_path()) {
        return true;  // the root of a file system
    }
#ifdef _WIN32
    const char* system = std::getenv("SystemRoot");
    return system != nullptr && *system != '\0' && IsWithin(path, Resolved(system));
#else
    // Trees of the system: neither they nor any folder in them take a report.
    constexpr std::array<std::string_view, 12> kTrees{"/bin",   "/boot",   "/dev",  "/etc",  "/lib", "/lib32",
                                                      "/lib64", "/libx32", "/proc", "/sbin", "/sys", "/usr"};
    // Folders of folders: they themselves do not take one, the folders in them may.
    constexpr std::array<std::string_view, 8> kHolders{"/home", "/media", "/mnt", "/opt",
                                                       "/run",  "/srv",   "/tmp", "/var"};
    for (const std::string_view tree : kTrees) {
        if (IsWithin(path, fs::path(tree))) {
            return !InScratchFolder(path, fs::path(tree));
        }
    }
    return std::find(kHolders.begin(), kHolders.end(), path.generic_string()) != kHolders.end();
#endif
}

Refusal RefusalOf(const TargetProblem& problem) {
    return Refusal{std::nullopt, FileWriteError(problem.Path, problem.Cause, {}).what()};
}

std::optional<TargetProblem> ReportFolderProblem(const fs::path& folder,
                                                 const fs::path& programReportFolder) {
    if (!programReportFolder.empty() && IsWithin(Resolved(folder), Resolved(programReportFolder))) {
        return TargetProblem{folder,
                             "это папка отчетов программы или папка в ней, а каждая проверка заменяет ее "
                             "содержимое; выберите другую папку"};
    }
    if (IsSystemFolder(folder)) {
        return TargetProblem{folder,
                             "это системная папка, отчеты в нее не записываются; выберите другую папку"};
    }
    return std::nullopt;
}

std::optional<TargetProblem> ReportFolderInputProblem(const fs::path& folder, ReportFiles files,
                                                      const InputFiles& inputs) {
    for (const fs::path& entry : ReportEntries(folder, files)) {
        if (const fs::path* input = InputNamedBy(entry, inputs)) {
            return InputProblem(entry, *input, "выберите для отчета другую папку");
        }
    }
    return std::nullopt;
}

std::optional<TargetProblem> PdfInPlaceOfReportFolder(const fs::path& file, const fs::path& reportFolder) {
    if (!reportFolder.empty() && IsWithin(Resolved(reportFolder), Resolved(file))) {
        return TargetProblem{file,
                             "это папка отчета или папка, в которой она лежит; укажите для PDF другое имя"};
    }
    return std::nullopt;
}

std::optional<TargetProblem> PdfFileProblem(const fs::path& file, const fs::path& reportFolder,
                                            const InputFiles& inputs) {
    if (std::optional<TargetProblem> problem = OutputFileProblem(file, inputs)) {
        return problem;
    }
    if (std::optional<TargetProblem> problem = PdfInPlaceOfReportFolder(file, reportFolder)) {
        return problem;
    }
    const TargetProblem ownFile{file,
                                "это файл отчета, который записывается в PDF; укажите для PDF другое имя"};
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (Resolved(folder) == Resolved(reportFolder) || SameFile(folder, reportFolder)) {
        const fs::path name = file.filename();
        const std::vector<fs::path> listed = ReadReportList(reportFolder).value_or(std::vector<fs::path>{});
        if (IsCheckReportFileName(name) || IsProjectReportName(name) ||
            std::binary_search(listed.begin(), listed.end(), name)) {
            return ownFile;
        }
    }
    for (const fs::path& entry : ReportEntries(reportFolder, ReportFiles::Project)) {
        if (SameFile(file, entry)) {
            return ownFile;
        }
    }
    // A beam's report folder, which the project fills or has yet to write.
    const fs::path inReport = Resolved(file).lexically_relative(Resolved(reportFolder));
    if (!inReport.empty() && IsBeamReportFolderName(inReport.begin()->string())) {
        return ownFile;
    }
    return std::nullopt;
}

std::optional<TargetProblem> OutputFileProblem(const fs::path& file, const InputFiles& inputs) {
    if (const fs::path* input = InputNamedBy(file, inputs)) {
        return InputProblem(file, *input, "укажите другое имя");
    }
    return std::nullopt;
}

}  // namespace balka
