#pragma once
// FBeamProject, "Проект": the beams of one building in a list (mark, count, group, design file, section,
// verdict, utilisation of the governing check), in a window of its own beside the form, which stays open
// while the user works in the form. Its commands: add the design shown in the main window (saved first), add
// design files (several at once, or dropped on the list), remove a beam, open one in the form, check all,
// select for all (with one section per group when asked), write the selection into the design files, the
// project's report and its PDF; new, open and save of the project file. The mark, count and group are edited
// in the list; a new beam is marked "Б-1", "Б-2", …. The long commands run on a thread of their own with
// their progress and "Отмена" (window/background_work.h). The columns keep the widths the user gives them,
// from one run to the next. Not FProject ("Штамп расчета"), the title-block texts of one design.

#include <QDialog>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "input/section_catalog.h"
#include "report/title_block.h"
#include "window/beam_project_session.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QTableWidget;

namespace balka {

class DesignQuestions;
class DesktopOpener;
class UserMessages;
class WindowCommands;

// What the window works with: the main window's project, catalogue, services and design.
struct BeamProjectServices {
    TBeamProjectSession& Session;
    const SectionCatalog& Catalog;
    char DecimalSeparator;
    std::filesystem::path ReportFolder;
    WindowCommands& Commands;
    DesignQuestions& Questions;
    UserMessages& Messages;
    DesktopOpener& Opener;
    CalculationClock Clock;
    // Saves the design the main window shows (asking where for a new one) and gives its file; nothing when
    // the user cancelled or it could not be saved.
    std::function<std::optional<std::filesystem::path>()> SaveCurrentDesign;
    // The project's report has replaced the report folder's content: the earlier folder moved aside.
    std::function<void(const std::filesystem::path& discarded)> ReportWritten;
    // "Открыть в форме": the main window shows the design (asking about its own unsaved changes first).
    std::function<void(const std::filesystem::path& design)> OpenDesign;
    // A selection was written into the design files: the form, when it shows one of them, takes its section.
    std::function<void(const std::vector<SectionChange>& changes)> SectionsWritten;
    std::function<std::filesystem::path()>
        StartFolder;                // where the file dialogs start without a project file
    QSettings* Settings = nullptr;  // the widths of the columns and the last project; none: one run only
};

// Saves the project into its file, or into one the user chooses (asked for when saveAs or when it has none,
// starting in startFolder); a failure is shown. True when written.
bool SaveBeamProject(QWidget* parent, TBeamProjectSession& session, DesignQuestions& questions,
                     UserMessages& messages, const std::filesystem::path& startFolder, bool saveAs);
// Before the project is replaced or the program ends: true when nothing unsaved would be lost, or the user
// has saved it or let it go.
bool MayDiscardBeamProject(QWidget* parent, TBeamProjectSession& session, DesignQuestions& questions,
                           UserMessages& messages, const std::filesystem::path& startFolder);

// The project file last opened or saved, kept in the settings, so that the next run opens it again.
std::filesystem::path LastBeamProject(const QSettings* settings);
void RememberBeamProject(QSettings* settings, const std::filesystem::path& file);

class TFBeamProject : public QDialog {
public:
    TFBeamProject(QWidget* parent, BeamProjectServices services);

    // Shows the window beside the main window (on its right where the screen has room, else on its left),
    // or brings it to the front when it is shown; the list shows the project as the session holds it.
    void ShowBeside();
    // The list and the texts show the project as the session holds it now.
    void ShowProject();

    QTableWidget& Table() const { return *Beams; }
    QCheckBox& OneSectionPerGroup() const { return *PerGroup; }
    QLineEdit& LEObject() const { return *Object; }
    QLineEdit& LEDesigner() const { return *Designer; }
    QLineEdit& LEChecker() const { return *Checker; }

    // The commands of its buttons.
    void AddCurrentDesign();
    void AddFiles();
    // Adds a beam for each design file that reads as one; the others are named in one message (a project file
    // among them is opened instead, when it is the only file).
    void AddDesigns(const std::vector<std::filesystem::path>& files);
    void RemoveBeam();
    void OpenInForm();
    void CheckAll();
    void SelectForAll();
    void ApplySelection();
    void WriteReport();
    void WritePdf();
    void NewProject();
    void OpenProject();
    bool SaveProject();
    bool SaveProjectAs();
    // Opens the project file into the session (asking about unsaved changes first). True when it was read.
    bool OpenProjectFile(const std::filesystem::path& file);
    // Before the project is replaced: true when nothing unsaved would be lost, or the user has saved it or
    // let it go.
    bool MayDiscardChanges();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowTitle();
    void ShowCommands();
    void CellEdited(int row, int column);
    std::optional<std::size_t> ChosenBeam() const;
    std::filesystem::path StartFolder() const;
    // Checks every beam with the sections the choice gives them; shows the refusal or the verdicts.
    void Check(ProjectSections sections);
    // Runs the project's report (and its PDF when given) into the report folder; true when written.
    bool RunReport(const std::optional<std::filesystem::path>& pdf);
    void Guarded(const std::function<void()>& command);
    void KeepColumnWidths() const;

    BeamProjectServices Services;
    QLineEdit* Object;
    QLineEdit* Designer;
    QLineEdit* Checker;
    QTableWidget* Beams;
    QCheckBox* PerGroup;
    QLabel* SectionsNote;
    QPushButton* ApplyButton = nullptr;
    bool Showing = false;  // the list is being filled: its edits are not the user's
};

}  // namespace balka
