#pragma once
// A check report once it is written into its folder, as the faces keep it to save it elsewhere later: as a
// PDF (report/qt/report_pdf.h) or as a copy of its files in a folder the user chooses. Both read the report
// folder while holding its lock, so that a check writing the same folder at that moment (another window,
// balka-cli) cannot hand them half a report, and only while the folder still holds this very report.

#include <filesystem>
#include <string>
#include <vector>

#include "output/folder_lock.h"
#include "report/check_report.h"

namespace balka {

struct PrintableReport {
    CheckReport Report;  // report.html's text, its print version and the formula markup
    // The report folder: report.html and its pictures; empty for a document that shows no picture of a folder
    // (project.html in the PDF of a project).
    std::filesystem::path Folder;
    std::string RunningHeader;   // the object and element for the pages' header (RunningHeaderText)
    std::string RunningSigners;  // the designer and checker on the right of that header (RunningSignersText)
};

// The pictures that report.html shows (the values of its <img src="...">), in document order, each once.
std::vector<std::string> ReportPictureNames(const std::string& html);

// The report folder held for reading one report from it: the folder's lock is held as long as this lives.
class THeldReport {
public:
    // Takes the lock of report.Folder and makes sure that the folder still holds the report: its report.html
    // is the report's text. Throws FileWriteError naming target, what the caller is about to write, when it
    // is not (another check has replaced the report, or it is gone).
    THeldReport(const PrintableReport& report, std::filesystem::path target);
    THeldReport(const THeldReport&) = delete;
    THeldReport& operator=(const THeldReport&) = delete;

    // The bytes of a file of the report folder, by its name there. Throws FileWriteError naming the target
    // when it cannot be read.
    std::string Read(const std::string& name) const;

private:
    TFolderLock Lock_;
    std::filesystem::path Folder_;
    std::filesystem::path Target_;
};

// Copies report.html and every picture it shows from the report's folder into target (created when
// missing), each file replaced in one step; other files of target stay as they are. Refuses a target that
// is the report folder or lies inside it (the next check replaces that folder) and a folder of the system
// (ReportFolderProblem). Throws FileWriteError naming the target or the file that cannot be written.
void CopyCheckReport(const PrintableReport& report, const std::filesystem::path& target);

}  // namespace balka
