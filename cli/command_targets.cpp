#include "cli/command_targets.h"

#include <optional>
#include <string>
#include <system_error>

#include "output/file_error.h"
#include "output/folder_lock.h"
#include "output/made_folders.h"
#include "output/report_transaction.h"
#include "output/temporary_names.h"
#include "report/output_targets.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

// Where the documents would go if the user's data folder were known, for the message that it is not.
[[noreturn]] void ThrowNoUserDataFolder(const fs::path& name, const std::string& whatToDo) {
    throw FileWriteError(
        fs::path("$HOME") / ".local" / "share" / kProgramName / name,
        "не задана переменная HOME, и папка данных пользователя неизвестна; задайте HOME" + whatToDo, {});
}

// Makes the folder where it is missing and an entry in it, and removes both again: whether the report's
// files can be written there, known before the first of them is. Throws FileWriteError naming the folder.
void CheckCanBeWritten(const ReportTarget& target, const ProgramFolders& folders,
                       TRunTemporaries* temporaries) {
    const std::string whatToDo = target.Use == ReportFolderUse::Own
                                     ? "; укажите папку для отчетов параметром «--out ПАПКА»"
                                     : "; выберите другую папку";
    if (target.Folder.empty()) {
        ThrowNoUserDataFolder("report", " или укажите папку для отчетов параметром «--out ПАПКА»");
    }
    std::error_code error;
    MadeFolders made;
    std::string cause;
    if (!made.Make(target.Folder, error)) {
        cause = "не удалось создать папку (" + FileReason(error) + ")";
    } else {
        TTemporaryNames names;
        if (temporaries != nullptr) {
            names.HoldIn(*temporaries);
        }
        const fs::path probe = target.Folder / (kWriteProbePrefix + names.Suffix());
        THeldTemporary held;
        if (MakeHeldTemporary(held, names.Temporaries(), probe,
                              [&probe, &error] { return fs::create_directory(probe, error); })) {
            fs::remove(probe, error);
            held.Release();
            if (made.MadeAny()) {
                // Another run may have found the folder made here and taken it for its report: its empty
                // folder goes only while no report is written into it.
                const TFolderLock lock(target.Folder);
                made.Undo();
            }
            return;
        }
        cause = "в эту папку нельзя записать (" + FileReason(error) + ")";
    }
    if (target.Use == ReportFolderUse::Own && folders.UserDataFolderUnknown) {
        cause += "; папка данных пользователя, куда тогда идут отчеты, неизвестна: не задана переменная HOME";
    } else if (target.Use == ReportFolderUse::Own && folders.ReportFolderMoved) {
        cause += "; в папку отчетов программы тоже нельзя записать";
    }
    throw FileWriteError(target.Folder, cause + whatToDo, {});
}

}  // namespace

Outcome<ReportTarget> CheckCommandTargets(const CliArguments& arguments, const ProgramFolders& folders,
                                          TRunTemporaries* temporaries, const InputFiles& furtherInputs) {
    if (arguments.Command == CliCommand::Catalog) {
        if (folders.CatalogTable.empty()) {
            ThrowNoUserDataFolder("sortament.html", "");
        }
        if (const std::optional<TargetProblem> problem =
                OutputFileProblem(folders.CatalogTable, {folders.Catalog})) {
            return RefusalOf(*problem);
        }
        return ReportTarget{};
    }
    InputFiles inputs{arguments.DesignFile, folders.Catalog};
    inputs.insert(inputs.end(), furtherInputs.begin(), furtherInputs.end());
    const ReportTarget target = arguments.OutFolder
                                    ? ReportTarget{*arguments.OutFolder, ReportFolderUse::Shared}
                                    : ReportTarget{folders.ReportFolder, ReportFolderUse::Own};
    std::optional<TargetProblem> problem;
    if (arguments.OutFolder) {
        problem = ReportFolderProblem(target.Folder, folders.ReportFolder);
    }
    if (!problem && !target.Folder.empty()) {
        const ReportFiles files = arguments.Command == CliCommand::Check     ? ReportFiles::Check
                                  : arguments.Command == CliCommand::Project ? ReportFiles::Project
                                                                             : ReportFiles::Selection;
        problem = ReportFolderInputProblem(target.Folder, files, inputs);
    }
    if (!problem && arguments.PdfFile) {
        // A PDF and a report folder in each other's place: neither can be written.
        if (const std::optional<TargetProblem> place =
                PdfInPlaceOfReportFolder(*arguments.PdfFile, target.Folder)) {
            throw FileWriteError(place->Path, place->Cause, {});
        }
        problem = PdfFileProblem(*arguments.PdfFile, target.Folder, inputs);
    }
    if (problem) {
        return RefusalOf(*problem);
    }
    CheckCanBeWritten(target, folders, temporaries);
    return target;
}

}  // namespace balka
