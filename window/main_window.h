#pragma once
// FMain: the main window. It owns the design input and the section catalogue for the whole run, keeps
// the controls enabling each other and the pictures in step with them, and hands the two computing
// commands to the core through WindowCommands, with the wait cursor while they compute. The menu "Файл"
// of its command row keeps the design in a file (TDesignFiles), holds the project of several beams
// ("Проект…"), saves the last check report elsewhere (as a PDF, or as a copy in a folder) and holds the
// design's title-block texts.

#include <QSettings>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "design/selection_row.h"
#include "input/design_input.h"
#include "input/form_state.h"
#include "input/section_catalog.h"
#include "output/qt/drawing_painter.h"
#include "report/program_folders.h"
#include "report/qt/calculation_clock.h"
#include "report/qt/decimal_separator.h"
#include "report/report_export.h"
#include "report/title_block.h"
#include "window/beam_project_dialog.h"
#include "window/beam_project_session.h"
#include "window/calculation_options_dialog.h"
#include "window/design_files.h"
#include "window/design_questions.h"
#include "window/main_layout.h"
#include "window/recent_designs.h"
#include "window/report_cleanup.h"
#include "window/stale_mark.h"
#include "window/window_commands.h"
#include "window/window_services.h"

class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;

namespace balka {

class TFAbout;
class TFKlasExp;
class TFPredProgib;
class TFSelectConstantLoadYf;
class TFTemporaryLoad;

// What the main window works with besides its controls.
struct TMainServices {
    ProgramFolders Folders;  // the catalogue, the report folder and the catalogue table
    std::unique_ptr<WindowCommands> Commands;
    std::unique_ptr<DesktopOpener> Opener;
    std::unique_ptr<UserMessages> Messages;
    std::unique_ptr<DesignQuestions> Questions{};  // the file dialogs and message box when not given
    std::unique_ptr<QSettings> Settings{};         // keeps the recent designs; without it they last one run
    CalculationClock Clock = CurrentCalculationTime;   // the time of the documents' title block
    char DecimalSeparator = SystemDecimalSeparator();  // of the edits, the documents and the design files
};

// The dialogs the main window opens; they live as long as the window.
struct TMainDialogs {
    TFSelectConstantLoadYf* FSelectConstantLoadYf = nullptr;
    TFTemporaryLoad* FTemporaryLoad = nullptr;
    TFKlasExp* FKlasExp = nullptr;
    TFPredProgib* FPredProgib = nullptr;
    TFAbout* FAbout = nullptr;
};

class TFMain : public QWidget {
public:
    explicit TFMain(TMainServices services);

    // The dialogs are made after the main window, with its controls as their targets.
    void AttachDialogs(TMainDialogs dialogs);
    // When the dialogs are made later (TForms::DialogsLater): what makes and attaches them, called when
    // the window first needs one that is not there yet.
    void SetDialogMaker(std::function<void()> make);

    const TMainControls& Controls() const { return C; }
    const DesignInput& Input() const { return DesignInput_; }
    const SectionCatalog& Catalog() const { return Catalog_; }
    char DecimalSeparator() const { return DecimalSeparator_; }
    DesktopOpener& Opener() const { return *Services.Opener; }
    UserMessages& Messages() const { return *Services.Messages; }
    const ProgramFolders& Folders() const { return Services.Folders; }

    // The controls, the live-load dialog, the project, the further loads and the calculation options as the
    // core reads them.
    FormState ReadForm() const;
    // Sets every control, the live-load dialog's choice, the project, the further loads and the options as
    // the form says, and brings the mark list, the enabling and the pictures in step: reading the window
    // again gives the same form. The set and mark must be in the catalogue, as a design file read against it
    // guarantees.
    void ApplyForm(const FormState& form);

    // The design file shown, its title and commands, and the menu "Файл" of the command row.
    TDesignFiles& Designs() const { return *Designs_; }
    const TRecentDesigns& RecentDesigns() const { return *Recent_; }
    QMenu& FileMenu() const { return *FileMenu_; }

    // Section catalogue (read once at creation; the result pane says what keeps it from serving the
    // checks), the mark list of the chosen set, and the labels of the chosen section.
    void LoadSectionCatalog();
    void FillMarkaCombo();
    void ShowSectionLabels();

    // "Проверка" and "Подбор".
    void CheckSection();
    void SelectSections();
    // A link of the page shown: a row of the selection table chooses its set and mark and checks them.
    void WBWindowReportAnchorClicked(const QUrl& link);
    // Whether the page shown is marked as no longer matching the inputs.
    bool ResultIsStale() const { return StaleMark_->IsShown(); }

    // Event handlers, each bound to its control's event.
    void RB1SpanClick();
    void RB2SpanClick();
    void RB3SpanClick();
    void CBNaklonClick();
    void CBContinuousFixingClick();
    void CBPointFixingClick();
    void CBKlasExpClick();
    void CBPredProgibChange();
    void CBBeamSetChange();
    void CBBeamMarkaChange();
    // The key filter of the numeric edits; true when the key is consumed.
    bool LESpanAKeyPress(QLineEdit& edit, const QKeyEvent& event);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    // "Нагрузки…": the further loads in their dialog.
    void SpeedButtonLoadsClick();
    // "Отверстия…": the holes in the web in their dialog.
    void SpeedButtonHolesClick();
    // "Параметры расчета…": the bearing length and the strict reading in their dialog.
    void SpeedButtonOptionsClick();
    // The menu "Файл".
    void NewDesignClick();
    void OpenDesignClick();
    void SaveDesignClick();
    void SaveDesignAsClick();
    // The report of the last "Проверка" of this window, into a folder the user chooses or as a PDF file.
    void SaveReportAsClick();
    void SaveReportPdfClick();
    void ProjectClick();
    // "Проект…": the window of the beams of one building, with their verdicts and the project's report,
    // shown beside the form; it stays open while the user works in the form.
    void BeamProjectClick();
    // Reads a project file into the window's project (asking about the unsaved changes of the one it holds)
    // and shows it in "Проект…". A file that cannot be read is named with its fault.
    void OpenBeamProject(const std::filesystem::path& file);
    const TBeamProjectSession& BeamProject() const { return BeamProject_; }
    // The window "Проект…", made on first use.
    TFBeamProject& BeamProjectWindow();
    void ExitClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Unsaved changes are saved, let go or keep the window open, as the user answers.
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectHandlers();
    void BuildFileMenu();
    // The recent designs at the end of the menu "Файл", numbered, newest first.
    void ShowRecentDesigns();
    // Runs an event handler; an error escaping it is shown, and the program goes on.
    void Guarded(const std::function<void()>& handler);
    int SpanCount() const;
    // The arrangement of the live load and the bottom flange's restraints, enabled where the beam has more
    // than one part to load.
    void EnablePartOptions();
    // The scheme of the form, drawn from it to scale with its lengths.
    void ShowScheme();
    void ShowBitmapResource(PictureBox& image, const std::string& name);
    // Opens the loads dialog, with the focus in the cell given; the loads it hands back become the design's.
    void EditExtraLoads(std::optional<ExtraLoadCell> focus);
    // Opens the holes dialog, with the focus in the cell given; the holes it hands back become the design's.
    void EditHoles(std::optional<HoleCell> focus);
    // Opens the options dialog, with the bearing edit focused and selected when asked; the options it hands
    // back become the design's.
    void EditCalculationOptions(bool selectBearing);
    // The options button's tooltip says which options the design has.
    void ShowCalculationOptions();
    // The refusal of a command (its message, then its input's edit focused and selected), or else the page.
    void ShowOutcome(const Refusal* refusal, const std::filesystem::path& page);
    void ShowDocument(const std::filesystem::path& document);
    // Opens a file or link with the desktop, or says that it could not.
    void Open(const QUrl& url);
    // Where the reports go, when that is not the program folder the user would look in.
    void ShowMovedReportFolder();
    // The title block's stamp of a command run now.
    DocumentStamp Stamp() const;
    // The row of the selection table a link of the pane names; nothing for any other link.
    std::optional<std::size_t> SelectionRowOf(const QUrl& link) const;
    // Another design is shown: the result pane and the report commands forget the one before.
    void ClearResult();
    // The report that the menu's report commands save, and their enabling.
    void KeepReport(std::optional<PrintableReport> report);
    // What the window "Проект…" works with.
    BeamProjectServices BeamProjectServicesOf();
    // The project last opened or saved is the window's project again, when it still reads; quietly.
    void ReopenLastBeamProject();

    TMainServices Services;
    TMainControls C;
    // The dialogs, made first where they are not there yet.
    const TMainDialogs& MadeDialogs();

    TMainDialogs Dialogs;
    std::function<void()> MakeDialogs_;
    DesignInput DesignInput_;
    TReportCleanup ReportCleanup_;
    std::unique_ptr<TStaleMark> StaleMark_;
    std::vector<SelectionRow> LastSelection_;    // the rows of the selection table shown
    std::optional<PrintableReport> LastReport_;  // the report of the window's last check
    SectionCatalog Catalog_;
    char DecimalSeparator_;
    ProjectInfo Project_;
    TBeamProjectSession BeamProject_;             // the beams of one building ("Проект…")
    TFBeamProject* BeamProjectWindow_ = nullptr;  // its window, made on first use; the main window owns it
    std::vector<ExtraLoadForm> ExtraLoads_;       // the rows of the loads dialog
    std::vector<HoleForm> Holes_;                 // the rows of the holes dialog
    CalculationOptions Options_;                  // of the options dialog
    QtDrawingMeasurer SchemeTexts_;
    std::optional<Drawing> ShownSchemeDrawing_;
    std::unique_ptr<TRecentDesigns> Recent_;
    std::unique_ptr<TDesignFiles> Designs_;
    QMenu* FileMenu_ = nullptr;
    QAction* SaveReportAsAction_ = nullptr;
    QAction* SaveReportPdfAction_ = nullptr;
    QAction* RecentSeparator_ = nullptr;
    std::vector<QAction*> RecentActions_;
};

}  // namespace balka
