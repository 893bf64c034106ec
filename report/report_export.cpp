/*
 * Copies an already written check report out of its folder. ReportPictureNames finds the picture
 * files that the document text refers to. THeldReport takes the folder lock and checks that
 * report.html on disk still matches the report in memory before anything is read. CopyCheckReport
 * checks the target first, then copies each picture and finally report.html through
 * WriteFileAtomically, with one TTemporaryNames shared by all of them. Read failures become
 * FileWriteError naming the target, with advice to run the check again.
 */
#include "report/report_export.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

#include "common/file_reading.h"
#include "common/path_text.h"
#include "output/file_error.h"
#include "output/file_writing.h"
#include "output/temporary_names.h"
#include "report/output_targets.h"
#include "report/report_commands.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

// What to do when the report to be saved is gone or changed.
constexpr std::string_view kCheckAgain = "Выполните проверку снова.";

// The largest file of a report read back: a picture takes well under a megabyte.
constexpr std::uintmax_t kMaxReportFileSize = std::uintmax_t{64} << 20;

// The text of report.html as SaveDocument writes it.
std::string SavedDocumentBytes(const std::string& html) {
    // The stored file is the document followed by CRLF, so the comparison needs that exact form to
    // recognise this report.
    return html + "\r\n";
}

}  // namespace

std::vector<std::string> ReportPictureNames(const std::string& html) {
    constexpr std::string_view kOpen = "<img src=\"";
    std::vector<std::string> names;
    // After each match `at` is moved to the closing quote, so the next search starts past that
    // name; `<img src="a.bmp">` yields "a.bmp".
    for (std::size_t at = html.find(kOpen); at != std::string::npos; at = html.find(kOpen, at)) {
        at += kOpen.size();
        const std::size_t end = html.find('"', at);
        // If a src value has no closing quote, the scan stops and keeps the names found so far.
        if (end == std::string::npos) {
            break;
        }
        std::string name = html.substr(at, end - at);
        // A linear search skips repeats, so each name is kept once, at the place where it first
        // appears.
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
        at = end;
    }
    return names;
}

THeldReport::THeldReport(const PrintableReport& report, fs::path target)
    : Lock_(report.Folder), Folder_(report.Folder), Target_(std::move(target)) {
    std::string written;
    try {
        written = ReadFileBytes(Folder_ / kReportDocumentName, kMaxReportFileSize);
    } catch (const Error&) {
        // Any Error while reading is reported as the report being gone from the folder.
        throw FileWriteError(Target_, "отчета больше нет в папке «" + ShownPath(Folder_) + "»", kCheckAgain);
    }
    // A byte-for-byte comparison: any other content means the folder now holds a different check's
    // report.
    if (written != SavedDocumentBytes(report.Report.Document)) {
        throw FileWriteError(Target_, "отчет в папке «" + ShownPath(Folder_) + "» заменен другой проверкой",
                             kCheckAgain);
    }
}

std::string THeldReport::Read(const std::string& name) const {
    // The name's bytes are taken as UTF-8 through u8string, so Cyrillic picture names map to the
    // right path.
    const fs::path file = Folder_ / fs::path(std::u8string(name.begin(), name.end()));
    try {
        return ReadFileBytes(file, kMaxReportFileSize);
    } catch (const Error& error) {
        throw FileWriteError(
            Target_, "не удалось прочитать «" + ShownPath(file) + "» (" + FileReason(error.Code()) + ")",
            kCheckAgain);
    }
}

void CopyCheckReport(const PrintableReport& report, const fs::path& target) {
    // The target is checked before the report folder is locked.
    if (const std::optional<TargetProblem> problem = ReportFolderProblem(target, report.Folder)) {
        throw FileWriteError(problem->Path, problem->Cause, {});
    }
    const THeldReport held(report, target);
    TTemporaryNames names;
    // The pictures first: a copy that fails half-way leaves no report.html without its pictures.
    for (const std::string& name : ReportPictureNames(report.Report.Document)) {
        const fs::path file = target / fs::path(std::u8string(name.begin(), name.end()));
        // Each picture is read while the lock is held and written under its own name in the
        // target.
        WriteFileAtomically(file, held.Read(name), names);
    }
    WriteFileAtomically(target / kReportDocumentName, held.Read(kReportDocumentName), names);
}

}  // namespace balka
