/*
 * Runs the balka-cli commands from parsed arguments. Check, Select and Project each load the
 * section catalogue, read their design input, ask CheckCommandTargets for the report folder, run
 * the command and print either JSON or a text summary to out; Catalog writes the catalogue table.
 * Each Outcome holds either a Refusal or a result: a Refusal is printed and ends the command with
 * status 2, and only otherwise is the result taken with std::get. RunCli picks the command and
 * turns any exception into an exit status through ReportFailure.
 */
#include "cli/run.h"

#include <exception>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_targets.h"
#include "cli/summary_output.h"
#include "common/error.h"
#include "common/path_text.h"
#include "input/beam_project_file.h"
#include "input/design_file.h"
#include "input/section_catalog.h"
#include "output/file_error.h"
#include "output/file_writing.h"
#include "output/report_transaction.h"
#include "report/beam_project_commands.h"
#include "report/catalog_table.h"
#include "report/json_output.h"
#include "report/report_commands.h"

namespace balka {

#ifndef BALKA_VERSION
// The fallback when the build defines no version; the "version" command prints it after the
// program name.
#define BALKA_VERSION "unknown"
#endif

namespace {

// The catalogue; what the reader did not take as the file says goes to err, naming the file.
SectionCatalog LoadCatalog(const ProgramFolders& folders, std::ostream& err) {
    // Problems in the catalogue do not stop the command: each one is written as its own line on
    // err, and the catalogue is returned with whatever the reader did take.
    SectionCatalog catalog = LoadSectionCatalog(folders.Catalog);
    for (const std::string& problem : catalog.Problems) {
        err << "balka-cli: Файл сортамента «" << ShownPath(folders.Catalog) << "»: " << problem << '\n';
    }
    return catalog;
}

// Once the reports are written: where they went, when that is not where the user would look.
void NoteMovedReportFolder(const CliArguments& arguments, const ProgramFolders& folders, std::ostream& err) {
    // With --out the user named the folder, so nothing is noted even when the default report
    // folder had to be moved.
    if (folders.ReportFolderMoved && !arguments.OutFolder) {
        err << "balka-cli: В папку отчетов программы писать нельзя, поэтому отчеты записаны в папку «"
            << ShownPath(folders.ReportFolder) << "».\n";
    }
}

// The title block's stamp of a command on the design file: the time now and the file.
DocumentStamp StampOf(const CliArguments& arguments, const CliServices& services) {
    // An empty Clock function gives a default-constructed CalculationTime rather than a call
    // through an empty std::function.
    return {services.Clock ? services.Clock() : CalculationTime{}, arguments.DesignFile};
}

// A command refused on its input: the message, as the window shows it, and the exit status.
int Refused(const Refusal& refusal, std::ostream& err) {
    // Printed as the message stands, without the "balka-cli: " prefix that ReportFailure adds to
    // errors.
    err << refusal.Message << '\n';
    return kExitRefused;
}

// The catalogue is loaded first because the design file is read against it. The result is 0 when
// the check passes, 1 when it fails and 2 when the targets or the input are refused; exceptions
// from loading or running reach RunCli.
int Check(const CliArguments& arguments, const ProgramFolders& folders, char decimalSeparator,
          const CliServices& services, std::ostream& out, std::ostream& err) {
    const SectionCatalog catalog = LoadCatalog(folders, err);
    const FormState form = LoadDesignFile(arguments.DesignFile, catalog, decimalSeparator);
    const Outcome<ReportTarget> targets = CheckCommandTargets(arguments, folders, services.Temporaries);
    if (const auto* refusal = std::get_if<Refusal>(&targets)) {
        return Refused(*refusal, err);
    }
    const ReportTarget& target = std::get<ReportTarget>(targets);
    // Gathers everything RunCheckCommand needs: the form, the separator, the folder and use of the
    // report target, the title block's stamp and the optional PDF path.
    const CheckRequest request{
        form, decimalSeparator, target.Folder, target.Use, StampOf(arguments, services), arguments.PdfFile};
    DesignInput input;
    const Outcome<CheckCommandResult> outcome =
        RunCheckCommand(request, catalog, input, {services.Pictures, services.MakePdf});
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        return Refused(*refusal, err);
    }
    const CheckCommandResult& result = std::get<CheckCommandResult>(outcome);
    // Declared before the output is written, so as a local it outlives it and goes only at return,
    // after out.flush() and the folder note.
    const DiscardedReport discarded(result.Discarded);  // removed once the results are out
    if (arguments.Json) {
        // The JSON context takes the scheme's resource name from the span count and the slope
        // flag, together with the formula counter of the run.
        const DesignInputContext context{SchemeResourceName(request.Form.SpanCount, request.Form.CBNaklon),
                                         result.FormulaCounter};
        out << CheckJson(result.Check, context).dump(2) << '\n';
    } else {
        PrintCheckSummary(out, result.Check, decimalSeparator);
        out << "Отчет: " << ShownPath(result.Report) << '\n';
        if (arguments.PdfFile) {
            out << "Отчет в PDF: " << ShownPath(*arguments.PdfFile) << '\n';
        }
    }
    out.flush();  // the results are out before the earlier report is removed
    NoteMovedReportFolder(arguments, folders, err);
    // A check that ran without a refusal still gives 1 when its verdict is a failure, so scripts
    // can tell it apart from bad input (2).
    return result.Check.Passed ? kExitDone : kExitCheckFailed;
}

// Unlike Check, Select has no PDF and no discarded report, and once the input is accepted it
// returns 0 even when no section passes; that case is told only in the output.
int Select(const CliArguments& arguments, const ProgramFolders& folders, char decimalSeparator,
           const CliServices& services, std::ostream& out, std::ostream& err) {
    const SectionCatalog catalog = LoadCatalog(folders, err);
    const FormState form = LoadDesignFile(arguments.DesignFile, catalog, decimalSeparator);
    const Outcome<ReportTarget> targets = CheckCommandTargets(arguments, folders, services.Temporaries);
    if (const auto* refusal = std::get_if<Refusal>(&targets)) {
        return Refused(*refusal, err);
    }
    DesignInput input;
    // The JSON goes out section by section while the selection runs; sections reach it only once the
    // input has been accepted.
    SelectionJsonStream json(out, input,
                             DesignInputContext{SchemeResourceName(form.SpanCount, form.CBNaklon), 0});
    SelectionVisitor toJson;
    // Without --json the visitor stays empty and the selection writes nothing to out while it
    // runs; the text summary comes after it.
    if (arguments.Json) {
        toJson = [&json](const TCalculateSection& section, const SelectionRow& row) {
            json.Add(section, row);
        };
    }
    const Outcome<SelectionCommandResult> outcome =
        RunSelectionCommand(form, decimalSeparator, catalog, std::get<ReportTarget>(targets).Folder, input,
                            StampOf(arguments, services), toJson, services.Temporaries);
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        return Refused(*refusal, err);
    }
    const SelectionCommandResult& result = std::get<SelectionCommandResult>(outcome);
    if (arguments.Json) {
        // Closes the streamed JSON with the indices of the two lightest sections, either of which
        // may be absent.
        json.Finish(result.LightestPassing, result.LightestWithoutNotes);
    } else {
        PrintSelectionSummary(out, result.Rows, result.LightestPassing, result.LightestWithoutNotes,
                              decimalSeparator);
        out << "Таблица подбора: " << ShownPath(result.Document) << '\n';
    }
    NoteMovedReportFolder(arguments, folders, err);
    return kExitDone;
}

// The section each beam of a project takes, as the options ask.
ProjectSections SectionsAsked(const CliArguments& arguments) {
    // No --select keeps each beam's section as designed; --select alone takes the lightest per
    // beam; --select with --unify takes the lightest per group.
    if (!arguments.Select) {
        return ProjectSections::AsDesigned;
    }
    return arguments.Unify ? ProjectSections::LightestPerGroup : ProjectSections::Lightest;
}

// The design file here is a project file. The files of its beams are collected before beams is
// moved into the request, so that the target check gets them as well as the project file.
int Project(const CliArguments& arguments, const ProgramFolders& folders, char decimalSeparator,
            const CliServices& services, std::ostream& out, std::ostream& err) {
    const SectionCatalog catalog = LoadCatalog(folders, err);
    const BeamProject project = LoadBeamProjectFile(arguments.DesignFile);
    std::vector<ProjectBeamDesign> beams =
        LoadProjectBeamDesigns(arguments.DesignFile, project, catalog, decimalSeparator);
    InputFiles designs;
    for (const ProjectBeamDesign& beam : beams) {
        designs.push_back(beam.File);
    }
    const Outcome<ReportTarget> targets =
        CheckCommandTargets(arguments, folders, services.Temporaries, designs);
    if (const auto* refusal = std::get_if<Refusal>(&targets)) {
        return Refused(*refusal, err);
    }
    const ReportTarget& target = std::get<ReportTarget>(targets);
    const ProjectRequest request{arguments.DesignFile, project.Project,
                                 std::move(beams),     SectionsAsked(arguments),
                                 decimalSeparator,     target.Folder,
                                 target.Use,           services.Clock ? services.Clock() : CalculationTime{},
                                 arguments.PdfFile};
    // MakeReportsPdf defaults to an empty function in CliServices; main supplies one.
    const Outcome<ProjectCommandResult> outcome =
        RunProjectCommand(request, catalog, {services.Pictures, services.MakeReportsPdf});
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        return Refused(*refusal, err);
    }
    const ProjectCommandResult& result = std::get<ProjectCommandResult>(outcome);
    const DiscardedReport discarded(result.Discarded);  // removed once the results are out
    if (arguments.Json) {
        out << ProjectJson(result.Check).dump(2) << '\n';
    } else {
        PrintProjectSummary(out, result.Check, decimalSeparator);
        out << "Отчет проекта: " << ShownPath(result.Document) << '\n';
        if (arguments.PdfFile) {
            out << "Отчет проекта в PDF: " << ShownPath(*arguments.PdfFile) << '\n';
        }
    }
    out.flush();  // the results are out before the earlier report is removed
    NoteMovedReportFolder(arguments, folders, err);
    return result.Check.Passed ? kExitDone : kExitCheckFailed;
}

// The refusal is checked before anything is written. Only the table's path goes to out, and no
// Temporaries are passed to the target check here.
int Catalog(const CliArguments& arguments, const ProgramFolders& folders, const CliServices& services,
            std::ostream& out, std::ostream& err) {
    const SectionCatalog catalog = LoadCatalog(folders, err);
    if (const Outcome<ReportTarget> targets = CheckCommandTargets(arguments, folders);
        const auto* refusal = std::get_if<Refusal>(&targets)) {
        return Refused(*refusal, err);
    }
    SaveCatalogTable(catalog, folders.CatalogTable, services.Temporaries);
    out << ShownPath(folders.CatalogTable) << '\n';
    return kExitDone;
}

}  // namespace

// Help and Version use neither folders nor services, which is why the folders main gives for them
// are empty. An exception thrown by any command, catalogue loading included, becomes an exit
// status here rather than escaping.
int RunCli(const CliArguments& arguments, const ProgramFolders& folders, char decimalSeparator,
           const CliServices& services, std::ostream& out, std::ostream& err) {
    try {
        switch (arguments.Command) {
            case CliCommand::Help:
                out << UsageText();
                return kExitDone;
            case CliCommand::Version:
                out << "balka-cli " << BALKA_VERSION << '\n';
                return kExitDone;
            case CliCommand::Check:
                return Check(arguments, folders, decimalSeparator, services, out, err);
            case CliCommand::Select:
                return Select(arguments, folders, decimalSeparator, services, out, err);
            case CliCommand::Catalog:
                return Catalog(arguments, folders, services, out, err);
            case CliCommand::Project:
                return Project(arguments, folders, decimalSeparator, services, out, err);
        }
    } catch (...) {
        return ReportFailure(std::current_exception(), err);
    }
    // Reached only when Command holds a value that none of the cases above names.
    return kExitInternal;
}

int ReportFailure(std::exception_ptr error, std::ostream& err) {
    const ErrorReport report = DescribeError(std::move(error));
    err << "balka-cli: " << report.Message << '\n';
    switch (report.Kind) {
        case ErrorKind::Usage:
        case ErrorKind::Input:
            return kExitRefused;
        case ErrorKind::File:
            return kExitFileError;
        case ErrorKind::Internal:
            // Internal leaves the switch, so it, and any kind not listed, falls through to status
            // 4.
            break;
    }
    return kExitInternal;
}

}  // namespace balka
