#pragma once
// FBeamProject, "Проект": the beams of one building in a list (mark, count, group, section, verdict,
// utilisation of the governing check), with the commands on them: add the design shown in the main window
// (saved first), remove a beam, open one in the form, check all, select for all (with one section per group
// when asked), the project's report and its PDF; new, open and save of the project file. The mark, count and
// group are edited in the list. Not FProject ("Сведения о проекте"), the title-block texts of one design.

#include <QDialog>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "input/section_catalog.h"
#include "report/title_block.h"
#include "window/beam_project_session.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace balka {

class DesignQuestions;
class DesktopOpener;
class UserMessages;
class WindowCommands;

// What the dialog works with: the main window's project, catalogue, services and design.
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
    // Saves the design the main window shows (asking where for a new one) and gives its file and its element;
    // nothing when the user cancelled or it could not be saved.
    std::function<std::optional<std::pair<std::filesystem::path, std::string>>()> SaveCurrentDesign;
    // The project's report has replaced the report folder's content: the earlier folder moved aside.
    std::function<void(const std::filesystem::path& discarded)> ReportWritten;
    std::filesystem::path StartFolder;  // where the file dialogs start when the project has no file
};

// Saves the project into its file, or into one the user chooses (asked for when saveAs or when it has none,
// starting in startFolder); a failure is shown. True when written.
bool SaveBeamProject(QWidget* parent, TBeamProjectSession& session, DesignQuestions& questions,
                     UserMessages& messages, const std::filesystem::path& startFolder, bool saveAs);
// Before the project is replaced or the program ends: true when nothing unsaved would be lost, or the user
// has saved it or let it go.
bool MayDiscardBeamProject(QWidget* parent, TBeamProjectSession& session, DesignQuestions& questions,
                           UserMessages& messages, const std::filesystem::path& startFolder);

class TFBeamProject : public QDialog {
public:
    TFBeamProject(QWidget* parent, BeamProjectServices services);

    // The design file the user asked to open in the form ("Открыть в форме"), which closed the dialog.
    const std::optional<std::filesystem::path>& DesignToOpen() const { return DesignToOpen_; }

    QTableWidget& Table() const { return *Beams; }
    QCheckBox& OneSectionPerGroup() const { return *PerGroup; }
    QLineEdit& LEObject() const { return *Object; }
    QLineEdit& LEDesigner() const { return *Designer; }
    QLineEdit& LEChecker() const { return *Checker; }

    // The commands of its buttons.
    void AddCurrentDesign();
    void RemoveBeam();
    void OpenInForm();
    void CheckAll();
    void SelectForAll();
    void WriteReport();
    void WritePdf();
    void NewProject();
    void OpenProject();
    bool SaveProject();
    bool SaveProjectAs();
    // Before the project is replaced: true when nothing unsaved would be lost, or the user has saved it or
    // let it go.
    bool MayDiscardChanges();

private:
    void ShowProject();
    void ShowTitle();
    void CellEdited(int row, int column);
    std::optional<std::size_t> ChosenBeam() const;
    // Checks every beam with the sections the choice gives them; shows the refusal or the verdicts.
    void Check(ProjectSections sections);
    // Runs the project's report (and its PDF when given) into the report folder; true when written.
    bool RunReport(const std::optional<std::filesystem::path>& pdf);
    void Guarded(const std::function<void()>& command);

    BeamProjectServices Services;
    QLineEdit* Object;
    QLineEdit* Designer;
    QLineEdit* Checker;
    QTableWidget* Beams;
    QCheckBox* PerGroup;
    QLabel* SectionsNote;
    bool Showing = false;  // the list is being filled: its edits are not the user's
    std::optional<std::filesystem::path> DesignToOpen_;
};

}  // namespace balka
