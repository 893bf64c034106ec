#pragma once
// Where a command of balka-cli writes, checked before it writes its first file, so that a command that
// cannot write all it should stops with the earlier report whole and no folder made: a target that must not
// be written refuses the command (report/output_targets.h: the program's report folder or a folder in it
// for --out, a folder of the system, a file the command reads, a file of the report for its PDF), and a
// report folder that cannot be written stops it with a message that says why and what to do.

#include <filesystem>

#include "cli/arguments.h"
#include "input/refusal.h"
#include "output/report_transaction.h"
#include "report/output_targets.h"
#include "report/program_folders.h"

namespace balka {

// The folder "check" and "select" write into: the folder of --out, which may hold other files of the
// user's, or the program's report folder.
struct ReportTarget {
    std::filesystem::path Folder;
    ReportFolderUse Use = ReportFolderUse::Own;
};

// Checks the targets of the command of arguments, which reads the design (or project) file, the catalogue and
// the further inputs given (the design files of a project): its report folder ("check", "select",
// "project"), the PDF's name ("--pdf"), the catalogue table ("catalog"). Returns the refusal of a target that
// must not be written, else the report folder (empty for "catalog"). Throws FileWriteError when the report
// folder cannot be written, when it and the PDF would stand in each other's place, or when the documents have
// no folder at all; the check makes nothing that stays (the folder it makes for a moment is held in
// temporaries when given).
Outcome<ReportTarget> CheckCommandTargets(const CliArguments& arguments, const ProgramFolders& folders,
                                          TRunTemporaries* temporaries = nullptr,
                                          const InputFiles& furtherInputs = {});

}  // namespace balka
