#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "cli/arguments.h"
#include "output/run_temporaries.h"
#include "report/beam_project_commands.h"
#include "report/program_folders.h"
#include "report/report_commands.h"
#include "report/title_block.h"

namespace balka {

// Exit statuses of balka-cli.
enum CliExitStatus : int {
    kExitDone = 0,
    kExitCheckFailed = 1,  // check: at least one performed check failed; project: a beam failed
    kExitRefused = 2,      // bad usage, bad design file, or an input the validation refuses
    kExitFileError = 3,    // a file could not be read or written
    kExitInternal = 4,     // a fault of the program itself
};

// What the executable gives the commands from the platform, which the commands themselves do not link.
struct CliServices {
    PictureServicesSource Pictures;  // "check" and "project", made on first use (report/report_commands.h)
    ReportPdfMaker MakePdf;          // "check --pdf"
    CalculationClock Clock;          // the date and time of the documents' title block
    // The run's temporaries, which the program removes when a signal ends it (TTerminationSignals); the
    // picture services hold theirs there too. None: each writer keeps its own.
    TRunTemporaries* Temporaries = nullptr;
    ReportsPdfMaker MakeReportsPdf{};  // "project --pdf"
};

// Runs one command with the catalogue and the folders of folders; --out replaces their report folder.
// Results go to out, messages to err. Every failure is reported on err and turned into its exit status
// (ReportFailure).
int RunCli(const CliArguments& arguments, const ProgramFolders& folders, char decimalSeparator,
           const CliServices& services, std::ostream& out, std::ostream& err);

// balka-cli's one place for what ended a command in an error (DescribeError of common/error.h): writes
// "balka-cli: <message>" to err and returns the exit status of its kind: 2 for bad usage and a design file
// that cannot be used, 3 for a file that cannot be read or written, 4 for a fault of the program.
int ReportFailure(std::exception_ptr error, std::ostream& err);

}  // namespace balka
