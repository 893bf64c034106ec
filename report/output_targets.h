#pragma once
// Where a command may write, decided before it writes its first file, for both faces of the program:
// - a report goes into a folder the user names only when that is neither the program's report folder nor a
//   folder in it (the program's own reports live there) nor a folder of the system;
// - no output of a command replaces a file the command reads (the design file, the catalogue), however its
//   path is spelt: through links, with "..", or as a second hard link of the same file;
// - the PDF of a check report never replaces a file of that report.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "input/refusal.h"
#include "output/report_transaction.h"

namespace balka {

// The files a command reads.
using InputFiles = std::vector<std::filesystem::path>;

// Which files of its report folder a command writes or removes.
enum class ReportFiles {
    Check,      // the check report's documents and pictures, its list, and the files on the earlier list
    Selection,  // the selection table
    Project,    // project.html, the folders of the beams' reports, and what a check report writes or removes
};

// Whether name is one of the files a check report writes: its documents, the scheme, the pictures f<N>.bmp,
// d<N>.bmp and dw<N>.bmp, and the list of its files.
bool IsCheckReportFileName(const std::filesystem::path& name);

// The names of the entries a report of the report folder writes there, a check's or a project's, by which an
// earlier report's list is read: by a list that names report.html, the files of a check report; by one that
// names project.html, project.html and the folders of the beams' reports (beam-N); in a beam's folder, the
// files of a check report. A report in the folder removes the earlier report's entries of these names,
// whichever command wrote them.
ReportNames ReportFolderNames();

// Whether the folder belongs to the operating system, where no report goes: the root of a file system, the
// system's own trees (/etc, /usr, /dev, /proc, … and every folder in them but those in a scratch folder
// of theirs that everyone writes into, sticky as /tmp is: /dev/shm), and the folders that hold other
// people's folders (/home, /var, /tmp, /dev/shm, … themselves).
bool IsSystemFolder(const std::filesystem::path& folder);

// A target that must not be written: the path at fault and why, with what to do.
struct TargetProblem {
    std::filesystem::path Path;
    std::string Cause;
};

// The refusal of a command for that target, worded as a FileWriteError(Path, Cause).
Refusal RefusalOf(const TargetProblem& problem);

// A folder the user names for a report that must not take it: the program's report folder or a folder in
// it, or a folder of the system.
std::optional<TargetProblem> ReportFolderProblem(const std::filesystem::path& folder,
                                                 const std::filesystem::path& programReportFolder);

// A file that the command would write or remove in its report folder, or in a folder of a beam's report
// there, and that is one of the inputs.
std::optional<TargetProblem> ReportFolderInputProblem(const std::filesystem::path& folder, ReportFiles files,
                                                      const InputFiles& inputs);

// A PDF of the report in reportFolder that would stand where the report folder is, however spelt, or where a
// folder is that the report folder lies in: either would take the other's place.
std::optional<TargetProblem> PdfInPlaceOfReportFolder(const std::filesystem::path& file,
                                                      const std::filesystem::path& reportFolder);

// A PDF of the report in reportFolder that would replace one of the inputs or a file of that report, lie in a
// folder of that report (a beam's report of a project), or take the report folder's place
// (PdfInPlaceOfReportFolder).
std::optional<TargetProblem> PdfFileProblem(const std::filesystem::path& file,
                                            const std::filesystem::path& reportFolder,
                                            const InputFiles& inputs);

// An output file of the command that would replace one of the inputs.
std::optional<TargetProblem> OutputFileProblem(const std::filesystem::path& file, const InputFiles& inputs);

}  // namespace balka
