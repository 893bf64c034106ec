/*
 * The main window ties the controls made by BuildMainControls to handlers, and runs each handler
 * through Guarded so that an exception becomes a message instead of leaving the event loop. The
 * design's inputs live partly in the controls and partly in members (Project_, ExtraLoads_,
 * Holes_, Options_); ReadForm merges them into a FormState and ApplyForm spreads one back, and
 * TDesignFiles reads and writes design files only through these two. The check and selection
 * commands hand the form to Services.Commands and show either the page they wrote or a refusal
 * that points at its input, while StaleMark_ tracks whether the shown page still matches the
 * inputs. Dialogs are made on first need through MadeDialogs, and the beam-project window is made
 * on first use. Closing asks the design files and the beam project whether their changes may be
 * lost.
 */
#include "window/main_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolButton>
#include <initializer_list>
#include <optional>
#include <utility>

#include "common/error.h"
#include "input/number_parse.h"
#include "output/qt/picture_resources.h"
#include "report/catalog_table.h"
#include "report/qt/report_pdf.h"
#include "report/scheme_description.h"
#include "report/scheme_drawing.h"
#include "report/selection_report.h"
#include "window/about_dialog.h"
#include "window/background_work.h"
#include "window/busy_cursor.h"
#include "window/catalogue_notice.h"
#include "window/deflection_limit_dialog.h"
#include "window/error_text.h"
#include "window/extra_loads_dialog.h"
#include "window/form_reading.h"
#include "window/form_style.h"
#include "window/holes_dialog.h"
#include "window/labeled_edit.h"
#include "window/live_load_dialog.h"
#include "window/numeric_keys.h"
#include "window/pane_page.h"
#include "window/permanent_load_factor_dialog.h"
#include "window/picture_box.h"
#include "window/project_dialog.h"
#include "window/qt_text.h"
#include "window/screen_fit.h"
#include "window/service_class_dialog.h"
#include "window/wheel_guard.h"

namespace balka {

namespace {

// ShowDocument compares the pane's source with this URL, so the same path must always yield the
// same URL for a rewritten page to be reloaded rather than set anew.
QUrl FileUrl(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(FromPath(path));
}

}  // namespace

// The window flags give a fixed-size window with a title, a system menu, a minimise button and a
// close button. DecimalSeparator_ is read from the member Services, which already holds the
// moved-in services, and not from the moved-from parameter.
TFMain::TFMain(TMainServices services)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      Services(std::move(services)),
      DecimalSeparator_(Services.DecimalSeparator) {
    setObjectName("FMain");
    setWindowTitle(QString::fromUtf8(kProgramTitle));
    setFont(formstyle::FormFont());
    // The controls must exist before anything below touches them; StaleMark_ writes into Panel14.
    C = BuildMainControls(*this);
    StaleMark_ = std::make_unique<TStaleMark>(*C.Panel14);
    // The pane's links are the window's to follow: a row of the selection table checks its section.
    C.WBWindowReport->setOpenLinks(false);
    // The page follows the pane's width.
    C.WBWindowReport->viewport()->installEventFilter(this);
    // Designs_ is still null here, so the inputChanged lambda skips it while the constructor fills
    // the controls; StaleMark_ still hears those changes.
    ConnectHandlers();

    // Dialogs is still empty, so ReadForm reads the temporary-load choice as its default.
    ShowScheme();
    ShowCalculationOptions();
    // This may put a catalogue notice into the pane, and ShowMovedReportFolder then appends to it
    // instead of replacing it; their order matters.
    LoadSectionCatalog();
    ShowMovedReportFolder();
    // A caller that supplies no dialog service gets the window's own dialogs.
    if (!Services.Questions) {
        Services.Questions = std::make_unique<DesignDialogs>();
    }
    Recent_ = std::make_unique<TRecentDesigns>(Services.Settings.get());
    // TDesignFiles works on the window only through these callbacks: read the form, apply a form,
    // give the catalogue, refresh the recent-files list, plus the decimal separator.
    Designs_ = std::make_unique<TDesignFiles>(
        DesignWindow{*this, [this] { return ReadForm(); }, [this](const FormState& form) { ApplyForm(form); },
                     [this]() -> const SectionCatalog& { return Catalog_; }, [this] { ShowRecentDesigns(); },
                     DecimalSeparator_},
        *Services.Questions, *Services.Messages, *Recent_);
    // It must follow Recent_ and Designs_, because ShowRecentDesigns reads Recent_ and the
    // recent-file actions call Designs_.
    BuildFileMenu();
    // This loads only the project data; the project window is not made or shown.
    ReopenLastBeamProject();
    // The fitter lays the window out through FitMainLayout for the room it finds. Fit comes before
    // CentreOnScreen so that centring uses the fitted size.
    auto* fit = new ScreenFit(*this, [this](QSize room) { return FitMainLayout(C, room); });
    fit->Fit();
    fit->CentreOnScreen();
}

void TFMain::ConnectHandlers() {
    // Each signal gets a lambda that ignores the signal's arguments (clicked's checked flag,
    // activated's index) and calls the member handler inside Guarded. The pointer to member is
    // captured by value.
    auto bind = [this](auto* sender, auto signal, void (TFMain::*handler)()) {
        connect(sender, signal, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    bind(C.RB1Span, &QRadioButton::clicked, &TFMain::RB1SpanClick);
    bind(C.RB2Span, &QRadioButton::clicked, &TFMain::RB2SpanClick);
    bind(C.RB3Span, &QRadioButton::clicked, &TFMain::RB3SpanClick);
    bind(C.CBNaklon, &QCheckBox::clicked, &TFMain::CBNaklonClick);
    bind(C.CBContinuousFixing, &QCheckBox::clicked, &TFMain::CBContinuousFixingClick);
    bind(C.CBPointFixing, &QCheckBox::clicked, &TFMain::CBPointFixingClick);
    // "activated" comes from the user only: a list set by the program runs no handler.
    bind(C.CBKlasExp, &QComboBox::activated, &TFMain::CBKlasExpClick);
    bind(C.CBPredProgib, &QComboBox::activated, &TFMain::CBPredProgibChange);
    bind(C.CBBeamSet, &QComboBox::activated, &TFMain::CBBeamSetChange);
    bind(C.CBBeamMarka, &QComboBox::activated, &TFMain::CBBeamMarkaChange);
    for (QComboBox* list : {C.CBKlasExp, C.CBPredProgib, C.CBBeamSet, C.CBBeamMarka}) {
        IgnoreWheelUnlessFocused(*list);
    }
    bind(C.SpeedButton1, &QToolButton::clicked, &TFMain::SpeedButton1Click);
    bind(C.SpeedButton2, &QToolButton::clicked, &TFMain::SpeedButton2Click);
    bind(C.SpeedButton3, &QToolButton::clicked, &TFMain::SpeedButton3Click);
    bind(C.SpeedButton4, &QToolButton::clicked, &TFMain::SpeedButton4Click);
    bind(C.SpeedButton5, &QToolButton::clicked, &TFMain::SpeedButton5Click);
    bind(C.SpeedButton6, &QToolButton::clicked, &TFMain::SpeedButton6Click);
    bind(C.SpeedButton7, &QToolButton::clicked, &TFMain::SpeedButton7Click);
    bind(C.SpeedButton8, &QToolButton::clicked, &TFMain::SpeedButton8Click);
    bind(C.SpeedButton9, &QToolButton::clicked, &TFMain::SpeedButton9Click);
    bind(C.SpeedButtonLoads, &QToolButton::clicked, &TFMain::SpeedButtonLoadsClick);
    bind(C.SpeedButtonHoles, &QToolButton::clicked, &TFMain::SpeedButtonHolesClick);
    bind(C.SpeedButtonOptions, &QToolButton::clicked, &TFMain::SpeedButtonOptionsClick);
    // Only the inner QLineEdit of each numeric edit gets the filter; eventFilter takes any watched
    // QLineEdit for one of these.
    for (LabeledEdit* edit : C.NumericEdits()) {
        edit->Edit().installEventFilter(this);
    }
    // anchorClicked is emitted because the constructor turned setOpenLinks off. Capturing link by
    // reference is sound because Guarded calls the handler before returning.
    connect(C.WBWindowReport, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { Guarded([this, &link] { WBWindowReportAnchorClicked(link); }); });

    // Any input changed after a command marks its page as no longer matching them, and the title says
    // whether the design is saved.
    const auto inputChanged = [this] {
        StaleMark_->InputChanged();
        // During construction Designs_ does not exist yet, and the controls' signals already fire
        // then.
        if (Designs_) {
            Designs_->InputChanged();
        }
    };
    // textChanged also fires for text set by the program, so ApplyForm and a design being opened
    // both pass through here.
    for (LabeledEdit* edit : C.NumericEdits()) {
        connect(&edit->Edit(), &QLineEdit::textChanged, this, inputChanged);
    }
    for (LabeledEdit* edit : {C.LEOverhangLeft, C.LEOverhangRight}) {
        // An overhang counts as a second part, so the enabling is worked out again at every
        // keystroke in these two edits.
        connect(&edit->Edit(), &QLineEdit::textChanged, this, [this] { EnablePartOptions(); });
    }
    // The drawn scheme follows the lengths, the angle and the area loads as they are typed.
    for (LabeledEdit* edit : {C.LESpanA, C.LESpanB, C.LESpanC, C.LEAngle, C.LEOverhangLeft, C.LEOverhangRight,
                              C.LEConstLoadValue, C.LETempLoadValue}) {
        // ShowScheme skips the repaint when the drawing is unchanged, which keeps this
        // per-keystroke call cheap.
        connect(&edit->Edit(), &QLineEdit::textChanged, this, [this] { Guarded([this] { ShowScheme(); }); });
    }
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             C.RB1Span, C.RB2Span, C.RB3Span, C.CBNaklon, C.CBPermanentOnSlope, C.CBContinuousFixing,
             C.CBPointFixing, C.CBLiveLoadPatterns}) {
        // In the span group a change emits toggled twice, once for the button switched off and
        // once for the one switched on, so inputChanged runs twice.
        connect(button, &QAbstractButton::toggled, this, inputChanged);
    }
    for (QComboBox* list : {C.CBKlasExp, C.CBPredProgib, C.CBBeamSet, C.CBBeamMarka}) {
        // Unlike activated, currentIndexChanged also fires when the program clears and refills a
        // list, as FillMarkaCombo does.
        connect(list, &QComboBox::currentIndexChanged, this, inputChanged);
    }
}

void TFMain::BuildFileMenu() {
    // The actions are parented to the window, and the menu only lists them; SpeedButtonFile shows
    // it.
    FileMenu_ = new QMenu(this);
    FileMenu_->setObjectName("FileMenu");
    const auto add = [this](const char* name, const QString& caption, const QKeySequence& keys,
                            void (TFMain::*handler)()) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        action->setShortcut(keys);
        // Held by the window too, so that the keys work wherever the focus is in it.
        addAction(action);
        FileMenu_->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
        return action;
    };
    add("ActionNew", QStringLiteral("Новый"), QKeySequence(Qt::CTRL | Qt::Key_N), &TFMain::NewDesignClick);
    add("ActionOpen", QStringLiteral("Открыть…"), QKeySequence(Qt::CTRL | Qt::Key_O),
        &TFMain::OpenDesignClick);
    add("ActionSave", QStringLiteral("Сохранить"), QKeySequence(Qt::CTRL | Qt::Key_S),
        &TFMain::SaveDesignClick);
    add("ActionSaveAs", QStringLiteral("Сохранить как…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        &TFMain::SaveDesignAsClick);
    add("ActionBeamProject", QStringLiteral("Проект…"), QKeySequence(), &TFMain::BeamProjectClick);
    FileMenu_->addSeparator();
    // Both report actions are kept so that KeepReport can enable them, and KeepReport dereferences
    // both; they must be assigned before the call below.
    SaveReportAsAction_ = add("ActionSaveReportAs", QStringLiteral("Сохранить отчет как…"), QKeySequence(),
                              &TFMain::SaveReportAsClick);
    SaveReportPdfAction_ = add("ActionSaveReportPdf", QStringLiteral("Сохранить отчет в PDF…"),
                               QKeySequence(Qt::CTRL | Qt::Key_P), &TFMain::SaveReportPdfClick);
    // The report actions start disabled until a check leaves a printable report.
    KeepReport(std::nullopt);
    FileMenu_->addSeparator();
    // The title block of this design, apart from "Проект…", the beams of a building.
    add("ActionProject", QStringLiteral("Штамп расчета…"), QKeySequence(), &TFMain::ProjectClick);
    // The separator above the recent files is hidden while the list is empty.
    RecentSeparator_ = FileMenu_->addSeparator();
    // A fixed set of kMaxFiles slots is made once; ShowRecentDesigns fills them in or hides them.
    for (std::size_t i = 0; i < TRecentDesigns::kMaxFiles; ++i) {
        auto* action = new QAction(FileMenu_);
        action->setObjectName(QStringLiteral("ActionRecent%1").arg(i + 1));
        FileMenu_->addAction(action);
        // The path is read from the action's data when it is triggered, so the slot opens whatever
        // file ShowRecentDesigns last stored in it.
        connect(action, &QAction::triggered, this, [this, action] {
            Guarded([this, action] {
                if (Designs_->OpenAfterAsking(ToPath(action->data().toString()))) {
                    // The page is cleared only when the file was actually opened, not when the
                    // user declined or the open failed.
                    ClearResult();
                }
            });
        });
        RecentActions_.push_back(action);
    }
    FileMenu_->addSeparator();
    add("ActionExit", QStringLiteral("Выход"), QKeySequence(Qt::CTRL | Qt::Key_Q), &TFMain::ExitClick);
    C.SpeedButtonFile->setMenu(FileMenu_);
    ShowRecentDesigns();
}

void TFMain::ShowRecentDesigns() {
    // Only the first RecentActions_.size() files are shown, however many the list holds.
    const std::vector<std::filesystem::path>& files = Recent_->Files();
    RecentSeparator_->setVisible(!files.empty());
    for (std::size_t i = 0; i < RecentActions_.size(); ++i) {
        QAction& action = *RecentActions_[i];
        action.setVisible(i < files.size());
        if (i < files.size()) {
            QString shown = QDir::toNativeSeparators(FromPath(files[i]));
            // The slot number becomes an accelerator, and ampersands in the path are doubled so
            // that they show literally: slot 0 with C:\A&B\x.ini shows "&1 C:\A&&B\x.ini",
            // underlined 1.
            action.setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown.replace('&', QStringLiteral("&&"))));
            // The data keeps the path as FromPath gives it, without the display's native
            // separators or doubled ampersands.
            action.setData(FromPath(files[i]));
        }
    }
}

void TFMain::AttachDialogs(TMainDialogs dialogs) {
    // A null entry means that dialog has not been made.
    Dialogs = dialogs;
    // A dialog may change the design without a signal of the main window's controls.
    for (QDialog* dialog : std::initializer_list<QDialog*>{
             Dialogs.FSelectConstantLoadYf, Dialogs.FTemporaryLoad, Dialogs.FKlasExp, Dialogs.FPredProgib}) {
        if (dialog != nullptr) {
            // finished is emitted on OK and on "Отмена" alike, so any closing of these dialogs
            // marks the design as changed.
            connect(dialog, &QDialog::finished, this, [this] { Designs_->InputChanged(); });
        }
    }
    if (Dialogs.FTemporaryLoad != nullptr) {
        // From now on ReadForm reads this dialog's choice instead of the default, so the current
        // state is taken as saved and is not reported as a change.
        Designs_->TakeCurrentAsSaved();
    }
}

void TFMain::SetDialogMaker(std::function<void()> make) {
    MakeDialogs_ = std::move(make);
}

// A null FAbout is taken to mean the dialogs are not made yet. Without a maker, the Dialogs
// returned may still hold nulls.
const TMainDialogs& TFMain::MadeDialogs() {
    if (Dialogs.FAbout == nullptr && MakeDialogs_) {
        MakeDialogs_();
    }
    return Dialogs;
}

// Any exception, not only Error, is caught and shown through ShowFailure; the rest of the handler
// is skipped and the window stays open.
void TFMain::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        ShowFailure(*Services.Messages, this, std::current_exception());
    }
}

FormState TFMain::ReadForm() const {
    // Before the temporary-load dialog exists, the form reads a default-constructed choice.
    FormState form = ReadFormState(
        C, Dialogs.FTemporaryLoad != nullptr ? Dialogs.FTemporaryLoad->Choice() : TemporaryLoadChoice{});
    // These members override whatever ReadFormState put into the same fields; they are held by the
    // window, not by the controls.
    form.Project = Project_;
    form.ExtraLoads = ExtraLoads_;
    form.Holes = Holes_;
    form.LEBearing = Options_.Bearing;
    form.CBStrict = Options_.Strict;
    return form;
}

void TFMain::ApplyForm(const FormState& form) {
    // The dialogs must exist before the choices they hold can be set below.
    const TMainDialogs& dialogs = MadeDialogs();
    ApplyFormState(C, form);
    // The mark list depends on the set just applied, so it is refilled first. findText gives -1
    // for a mark that is not in the catalogue, which leaves no mark selected.
    FillMarkaCombo();
    C.CBBeamMarka->setCurrentIndex(C.CBBeamMarka->findText(Qs(form.CBBeamMarka)));
    ShowSectionLabels();
    // Setting a radio button from the program emits no clicked, so the span handlers' enabling is
    // repeated here by hand.
    C.LESpanB->setEnabled(form.SpanCount >= 2);
    C.LESpanC->setEnabled(form.SpanCount >= 3);
    EnablePartOptions();
    // Both are called for their enabling, which the applied check boxes alone would not redo.
    CBNaklonClick();
    CBContinuousFixingClick();
    if (dialogs.FKlasExp != nullptr) {
        dialogs.FKlasExp->SelectComboIndex(form.CBKlasExpIndex);
        dialogs.FPredProgib->SelectComboIndex(form.CBPredProgibIndex);
        dialogs.FTemporaryLoad->SetChoice(form.FTemporaryLoad);
    }
    Project_ = form.Project;
    ExtraLoads_ = form.ExtraLoads;
    Holes_ = form.Holes;
    Options_ = {form.LEBearing, form.CBStrict};
    ShowCalculationOptions();
    ShowScheme();
    // The window's own signals may already have fired during the apply; this final call covers the
    // changes to members, which emit no signal.
    Designs_->InputChanged();
}

// --- Scheme and enabling ---

int TFMain::SpanCount() const {
    // This relies on the ids the group gives its buttons in BuildMainControls. checkedId is -1
    // when no button is checked, which counts as fewer than two spans.
    return C.SpanButtons->checkedId();
}

void TFMain::ShowScheme() {
    // The scheme is drawn from the whole form, including the further loads and holes.
    Drawing drawing =
        DrawScheme(SchemeOfForm(ReadForm(), DecimalSeparator_), SchemeTexts_, DecimalSeparator_);
    if (ShownSchemeDrawing_ == drawing) {
        return;
    }
    // Painting at the widget's device pixel ratio keeps the picture sharp on scaled screens.
    C.IMScheme->SetPicture(PaintDrawing(drawing, C.IMScheme->devicePixelRatioF()));
    ShownSchemeDrawing_ = std::move(drawing);
}

void TFMain::ShowBitmapResource(PictureBox& image, const std::string& name) {
    image.SetPicture(LoadBitmapResource(name));
}

void TFMain::RB1SpanClick() {
    // One span: B and C take no input. The enabling of the part options depends on the span count,
    // so it is redone here.
    C.LESpanB->setEnabled(false);
    C.LESpanC->setEnabled(false);
    EnablePartOptions();
    ShowScheme();
}

void TFMain::RB2SpanClick() {
    C.LESpanB->setEnabled(true);
    C.LESpanC->setEnabled(false);
    EnablePartOptions();
    ShowScheme();
}

void TFMain::RB3SpanClick() {
    C.LESpanB->setEnabled(true);
    C.LESpanC->setEnabled(true);
    EnablePartOptions();
    ShowScheme();
}

void TFMain::EnablePartOptions() {
    // Both matter wherever the beam has two parts to load: two or three spans, or a span with an overhang,
    // whose support the bottom flange passes over in compression.
    const auto overhang = [this](const LabeledEdit* edit) {
        // With ',' as separator, "0,5" reads as 0.5 > 0 and counts as an overhang. Empty, "0" or
        // text that does not parse does not.
        const std::optional<double> length =
            ParseRegionalNumber(Utf8(edit->Edit().text()), DecimalSeparator_);
        return length && *length > 0.0;
    };
    const bool severalParts = SpanCount() >= 2 || overhang(C.LEOverhangLeft) || overhang(C.LEOverhangRight);
    C.LEBottomFixingLength->setEnabled(severalParts);
    C.CBLiveLoadPatterns->setEnabled(severalParts);
}

void TFMain::CBNaklonClick() {
    // The angle and the permanent load on the slope are only meaningful for an inclined beam.
    C.LEAngle->setEnabled(C.CBNaklon->isChecked());
    C.CBPermanentOnSlope->setEnabled(C.CBNaklon->isChecked());
    ShowScheme();
}

void TFMain::CBContinuousFixingClick() {
    // With continuous fixing, point fixing is disabled, and so is its length; the point box keeps
    // its checked state for when continuous fixing is cleared.
    const bool pointsPossible = !C.CBContinuousFixing->isChecked();
    C.CBPointFixing->setEnabled(pointsPossible);
    C.LEFixingLength->setEnabled(pointsPossible && C.CBPointFixing->isChecked());
}

void TFMain::CBPointFixingClick() {
    // This does not look at continuous fixing, because the point box is disabled while continuous
    // fixing is checked and cannot be clicked then.
    C.LEFixingLength->setEnabled(C.CBPointFixing->isChecked());
}

// --- Section catalogue ---

void TFMain::LoadSectionCatalog() {
    const std::filesystem::path file = Services.Folders.Catalog;
    std::error_code readError;
    // Only Error is caught here; the constructor is not run under Guarded.
    try {
        Catalog_ = balka::LoadSectionCatalog(file);
    } catch (const Error& error) {
        Catalog_ = {};  // the window still opens; the result pane says why nothing can be checked
        readError = error.Code();
    }
    // The notice depends on the file, the read error and the loaded catalogue, so it can also
    // appear when the read succeeded.
    if (const QString notice = CatalogueNoticeHtml(file, readError, Catalog_); !notice.isEmpty()) {
        C.WBWindowReport->setHtml(notice);
    }
    // Clearing and filling the list emits currentIndexChanged, which reaches inputChanged.
    C.CBBeamSet->clear();
    for (const std::string& name : SetNames(Catalog_)) {
        C.CBBeamSet->addItem(Qs(name));
    }
    // The first set is selected, or none (-1) when the catalogue has no sets.
    C.CBBeamSet->setCurrentIndex(C.CBBeamSet->count() > 0 ? 0 : -1);
    FillMarkaCombo();
    ShowSectionLabels();
}

void TFMain::FillMarkaCombo() {
    C.CBBeamMarka->clear();
    // The marks are those of the set now shown; with no set selected, currentText is empty.
    for (const std::string& mark : MarkNames(Catalog_, Utf8(C.CBBeamSet->currentText()))) {
        C.CBBeamMarka->addItem(Qs(mark));
    }
    C.CBBeamMarka->setCurrentIndex(C.CBBeamMarka->count() > 0 ? 0 : -1);
    // The section picture follows the set's index, which is -1 when no set is selected.
    ShowBitmapResource(*C.IMSection, std::string(SectionPictureName(C.CBBeamSet->currentIndex())));
}

void TFMain::ShowSectionLabels() {
    // When the set or mark is not found (an empty catalogue, or no mark selected), the labels keep
    // their earlier texts.
    const TMarka* section =
        FindChosenSection(Catalog_, Utf8(C.CBBeamSet->currentText()), Utf8(C.CBBeamMarka->currentText()));
    if (section == nullptr) {
        return;
    }
    C.LAB_h->setText(QString::number(section->Height));
    C.LAB_hp->setText(QString::number(section->FlangeHeight));
    C.LAB_b->setText(QString::number(section->Width));
    C.LAB_ts->setText(QString::number(section->WebThickness));
    C.LAB_polka->setText(Qs(section->FlangeMaterial));
}

void TFMain::CBBeamSetChange() {
    // A new set means a new mark list, and only then new labels.
    FillMarkaCombo();
    ShowSectionLabels();
}

void TFMain::CBBeamMarkaChange() {
    ShowSectionLabels();
}

// --- Dialogs ---

void TFMain::CBKlasExpClick() {
    // The window's list and the dialog's list are kept on the same index; the dialog is made here
    // if needed.
    MadeDialogs().FKlasExp->SelectComboIndex(C.CBKlasExp->currentIndex());
}

void TFMain::CBPredProgibChange() {
    MadeDialogs().FPredProgib->SelectComboIndex(C.CBPredProgib->currentIndex());
}

void TFMain::SpeedButton1Click() {
    // The dialog's choice is read at every command: a row taken by "OK" changes the result, "Отмена" nothing.
    TFTemporaryLoad& dialog = *MadeDialogs().FTemporaryLoad;
    const TemporaryLoadChoice before = dialog.Choice();
    // Only StaleMark_ is told here; the design files hear of the change through the dialog's
    // finished signal connected in AttachDialogs.
    if (dialog.exec() == QDialog::Accepted && dialog.Choice() != before) {
        StaleMark_->InputChanged();
    }
}

void TFMain::SpeedButton2Click() {
    MadeDialogs().FSelectConstantLoadYf->exec();
}

void TFMain::SpeedButton3Click() {
    MadeDialogs().FKlasExp->exec();
}

void TFMain::SpeedButton4Click() {
    MadeDialogs().FPredProgib->exec();
}

void TFMain::SpeedButton9Click() {
    MadeDialogs().FAbout->exec();
}

void TFMain::SpeedButtonLoadsClick() {
    EditExtraLoads(std::nullopt);
}

void TFMain::EditExtraLoads(std::optional<ExtraLoadCell> focus) {
    // The dialog gets a copy of the loads and the current texts of the three load-factor edits.
    TFExtraLoads dialog(this, ExtraLoads_,
                        {C.LEConstLoadYf->text(), C.LETempLoadYf->text(), C.LETempLoadKd->text()},
                        DecimalSeparator_);
    // A refusal from a command passes the cell at fault, and the dialog opens with the focus
    // there.
    if (focus) {
        dialog.FocusCell(*focus);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    std::vector<ExtraLoadForm> loads = dialog.Loads();
    // An unchanged list marks nothing and repaints nothing, even after OK.
    if (loads == ExtraLoads_) {
        return;
    }
    ExtraLoads_ = std::move(loads);
    StaleMark_->InputChanged();
    Designs_->InputChanged();
    ShowScheme();
}

void TFMain::SpeedButtonHolesClick() {
    EditHoles(std::nullopt);
}

void TFMain::EditHoles(std::optional<HoleCell> focus) {
    // It mirrors EditExtraLoads: focus on the cell at fault, nothing marked unless OK changed the
    // list.
    TFHoles dialog(this, Holes_, DecimalSeparator_);
    if (focus) {
        dialog.FocusCell(*focus);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    std::vector<HoleForm> holes = dialog.Holes();
    if (holes == Holes_) {
        return;
    }
    Holes_ = std::move(holes);
    StaleMark_->InputChanged();
    Designs_->InputChanged();
    ShowScheme();
}

void TFMain::SpeedButtonOptionsClick() {
    EditCalculationOptions(false);
}

void TFMain::EditCalculationOptions(bool selectBearing) {
    // ShowOutcome passes true when a command refused the bearing length, so the dialog opens on
    // that input.
    TFCalculationOptions dialog(this, Options_);
    if (selectBearing) {
        dialog.SelectBearing();
    }
    // Cancel and an unchanged OK both leave everything as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.Options() == Options_) {
        return;
    }
    Options_ = dialog.Options();
    ShowCalculationOptions();
    StaleMark_->InputChanged();
    Designs_->InputChanged();
}

void TFMain::ShowCalculationOptions() {
    QStringList given;
    if (!Options_.Bearing.empty()) {
        // With Bearing "0,2" and Strict set, the tooltip ends in "\nЗадано: длина опирания 0,2 м;
        // строгий расчет".
        given << QStringLiteral("длина опирания %1 м").arg(Qs(Options_.Bearing));
    }
    if (Options_.Strict) {
        given << QStringLiteral("строгий расчет");
    }
    const QString tip = QStringLiteral("Длина опирания на опорах и строгий расчет");
    C.SpeedButtonOptions->setToolTip(
        given.isEmpty() ? tip : tip + QStringLiteral("\nЗадано: ") + given.join(QStringLiteral("; ")));
}

// --- Numeric edits ---

bool TFMain::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the viewport handle its own resize; the queued call runs after that.
    if (watched == C.WBWindowReport->viewport() && event->type() == QEvent::Resize) {
        // Once the pane has laid its page out to its new width.
        QMetaObject::invokeMethod(
            this, [this] { FitPanePage(*C.WBWindowReport); }, Qt::QueuedConnection);
        return false;
    }
    // Shown code installs this filter only on the viewport and on the numeric edits' inner line
    // edits, so the cast succeeds only for those edits.
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::KeyPress) {
            // A key press is consumed whenever the numeric filter does not pass it on.
            return LESpanAKeyPress(*edit, static_cast<const QKeyEvent&>(*event));
        }
        // Pasted and dropped text passes the same filter as typed text.
        if (FilterNumericEditEvent(*edit, *event, DecimalSeparator_)) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TFMain::LESpanAKeyPress(QLineEdit& edit, const QKeyEvent& event) {
    // Enter passes the filter but does nothing in an edit.
    return FilterNumericKey(edit, event, DecimalSeparator_) != NumericKeyAction::PassOn;
}

// --- Commands ---

void TFMain::CheckSection() {
    const Outcome<CheckCommandResult> outcome = [this] {
        // The busy cursor lives only inside the lambda, so it is gone before ShowOutcome shows a
        // message or opens a dialog.
        const BusyCursor busy;
        const CheckRequest request{ReadForm(), DecimalSeparator_, Services.Folders.ReportFolder,
                                   ReportFolderUse::Own, Stamp()};
        return Services.Commands->CheckSection(request, Catalog_, DesignInput_);
    }();
    // The outcome holds either the result or a Refusal; exactly one of the two get_if calls gives
    // a non-null pointer.
    const auto* result = std::get_if<CheckCommandResult>(&outcome);
    ShowOutcome(std::get_if<Refusal>(&outcome),
                result != nullptr ? result->WindowReport : std::filesystem::path());
    if (result != nullptr) {
        // The folder now holds this report, and the earlier one is gone.
        KeepReport(result->Printable.Report.Document.empty() ? std::nullopt
                                                             : std::optional(result->Printable));
        ReportCleanup_.Remove(result->Discarded);
    }
}

void TFMain::SelectSections() {
    // The form and the stamp are read before the cancellable run, so the work uses the inputs as
    // they were when the command started.
    const FormState form = ReadForm();
    const DocumentStamp stamp = Stamp();
    std::optional<Outcome<SelectionCommandResult>> selected;
    // When RunCancellable returns false, the selection is left as it was; its message says the
    // earlier table stays.
    if (!RunCancellable(this, *Services.Messages, QStringLiteral("Подбор"),
                        QStringLiteral("Подбор отменен; прежняя таблица подбора осталась как была."),
                        [&](CommandProgress& progress) {
                            selected = Services.Commands->SelectSections(form, DecimalSeparator_, Catalog_,
                                                                         Services.Folders.ReportFolder,
                                                                         DesignInput_, stamp, &progress);
                        })) {
        return;
    }
    // Once the run was not cancelled, selected is taken to hold the outcome.
    const Outcome<SelectionCommandResult>& outcome = *selected;
    const auto* result = std::get_if<SelectionCommandResult>(&outcome);
    if (result != nullptr) {
        // The rows are kept so that links in the selection table can map back to a set and a mark.
        LastSelection_ = result->Rows;
    }
    ShowOutcome(std::get_if<Refusal>(&outcome),
                result != nullptr ? result->Document : std::filesystem::path());
}

std::optional<std::size_t> TFMain::SelectionRowOf(const QUrl& link) const {
    // The pane hands a link to a place in its page over resolved against the page's address
    // (file:///…/all_sections_report.html#section-2); only a place in the page shown is a row.
    const QUrl page = link.adjusted(QUrl::RemoveFragment);
    // A link without a fragment, or one to another page, is not a row; an empty page means the
    // link was relative to the page shown.
    if (!link.hasFragment() ||
        (!page.isEmpty() && page != C.WBWindowReport->source().adjusted(QUrl::RemoveFragment))) {
        return std::nullopt;
    }
    // The fragment is decoded and given back its "#" before it is matched against the rows' link
    // names.
    return SelectionRowOfLink("#" + Utf8(link.fragment(QUrl::FullyDecoded)));
}

void TFMain::WBWindowReportAnchorClicked(const QUrl& link) {
    const std::optional<std::size_t> row = SelectionRowOf(link);
    if (!row) {
        // Any link that is not a row of the current table is opened outside the window.
        Open(link);
        return;
    }
    if (*row >= LastSelection_.size()) {
        return;  // a link of a table from an earlier run of the program
    }
    const SelectionRow& section = LastSelection_[*row];
    const int set = C.CBBeamSet->findText(Qs(section.SetName));
    if (set < 0) {
        return;
    }
    // A list set by the program emits no activated, so the mark list and the labels are refreshed
    // here by hand.
    C.CBBeamSet->setCurrentIndex(set);
    FillMarkaCombo();
    const int mark = C.CBBeamMarka->findText(Qs(section.MarkName));
    if (mark >= 0) {
        C.CBBeamMarka->setCurrentIndex(mark);
    }
    ShowSectionLabels();
    // The chosen section is then checked at once, as if the user had pressed the check button.
    CheckSection();
}

void TFMain::ShowOutcome(const Refusal* refusal, const std::filesystem::path& page) {
    if (refusal == nullptr) {
        // Only a page shown without refusal counts as matching the inputs again.
        ShowDocument(page);
        StaleMark_->PageShown();
        return;
    }
    Services.Messages->ShowMessage(this, Qs(refusal->Message));
    // The dialog inputs open their dialog at the cell at fault; any other field focuses and
    // selects its edit. A refusal with no field gives only the message.
    if (refusal->Field == InputField::ExtraLoad) {
        // The load at fault is the dialog's: it opens with the focus in its cell.
        EditExtraLoads(refusal->Load);
    } else if (refusal->Field == InputField::Hole) {
        EditHoles(refusal->Hole);
    } else if (refusal->Field == InputField::Bearing) {
        EditCalculationOptions(true);
    } else if (refusal->Field) {
        QLineEdit& edit = C.EditFor(*refusal->Field).Edit();
        edit.setFocus(Qt::OtherFocusReason);
        edit.selectAll();
    }
}

void TFMain::ShowDocument(const std::filesystem::path& document) {
    const QUrl url = FileUrl(document);
    // The same page rewritten by the command is read again.
    if (C.WBWindowReport->source() == url) {
        C.WBWindowReport->reload();
    } else {
        C.WBWindowReport->setSource(url);
    }
    // The page is fitted to the pane again after every load.
    FitPanePage(*C.WBWindowReport);
}

void TFMain::ShowMovedReportFolder() {
    if (!Services.Folders.ReportFolderMoved) {
        return;
    }
    const QString note =
        QStringLiteral("Папка отчетов программы недоступна для записи, отчеты сохраняются в папке %1")
            .arg(QDir::toNativeSeparators(FromPath(Services.Folders.ReportFolder)));
    // The pane is empty until the first report unless the catalogue notice is there, which stays;
    // the tooltip keeps saying it afterwards.
    if (C.WBWindowReport->document()->isEmpty()) {
        // An empty pane takes the note as plain text; appended text is escaped because append may
        // read markup.
        C.WBWindowReport->setPlainText(note);
    } else {
        C.WBWindowReport->append(note.toHtmlEscaped());
    }
    // A tooltip takes a text that looks like markup for markup: the path goes escaped into one that is.
    C.WBWindowReport->setToolTip(QStringLiteral("<qt>") + note.toHtmlEscaped() + QStringLiteral("</qt>"));
}

DocumentStamp TFMain::Stamp() const {
    // The stamp takes the current time and the design's file.
    return {Services.Clock(), Designs_->File()};
}

void TFMain::KeepReport(std::optional<PrintableReport> report) {
    LastReport_ = std::move(report);
    // Both report actions follow whether a report is kept.
    SaveReportAsAction_->setEnabled(LastReport_.has_value());
    SaveReportPdfAction_->setEnabled(LastReport_.has_value());
}

void TFMain::SpeedButton5Click() {
    SelectSections();
}

void TFMain::SpeedButton6Click() {
    CheckSection();
}

void TFMain::SpeedButton7Click() {
    // The report is opened at its fixed name in the report folder, whatever check last wrote it.
    Open(FileUrl(Services.Folders.ReportFolder / kReportDocumentName));
}

void TFMain::SpeedButton8Click() {
    const std::filesystem::path& table = Services.Folders.CatalogTable;
    // The table is written again from the loaded catalogue each time, then opened.
    SaveCatalogTable(Catalog_, table);
    Open(FileUrl(table));
}

// --- Design files ---

void TFMain::NewDesignClick() {
    if (Designs_->New()) {
        ClearResult();
    }
}

void TFMain::OpenDesignClick() {
    if (Designs_->OpenChosen()) {
        ClearResult();
    }
}

void TFMain::ClearResult() {
    // The page and the report of the design shown before are not this design's.
    C.WBWindowReport->clear();
    StaleMark_->PageCleared();
    LastSelection_.clear();
    // With no report kept, the report actions are disabled too.
    KeepReport(std::nullopt);
}

void TFMain::SaveDesignClick() {
    Designs_->Save();
}

void TFMain::SaveDesignAsClick() {
    Designs_->SaveAs();
}

// --- The report elsewhere ---

void TFMain::SaveReportAsClick() {
    // With no report kept there is nothing to copy.
    if (!LastReport_) {
        return;
    }
    const std::filesystem::path folder = Services.Questions->ReportCopyFolder(this, Designs_->StartFolder());
    // An empty folder means the user chose none.
    if (folder.empty()) {
        return;
    }
    {
        // The busy cursor ends with this block, before the message is shown.
        const BusyCursor busy;
        CopyCheckReport(*LastReport_, folder);
    }
    const QString saved = QStringLiteral("Отчет сохранен в папку «%1» (%2 с рисунками).")
                              .arg(QDir::toNativeSeparators(FromPath(folder)), Qs(kReportDocumentName));
    // The file is opened only when the user asks for it from the message.
    if (Services.Messages->ShowSaved(this, saved)) {
        Open(FileUrl(folder / kReportDocumentName));
    }
}

void TFMain::SaveReportPdfClick() {
    if (!LastReport_) {
        return;
    }
    std::filesystem::path suggested = Designs_->File();
    // An unsaved design suggests "балка.pdf" in the start folder; D:\p\b1.ini suggests
    // D:\p\b1.pdf.
    if (suggested.empty()) {
        suggested = Designs_->StartFolder() / ToPath(QStringLiteral("балка.ini"));
    }
    suggested.replace_extension(".pdf");
    const std::filesystem::path file = Services.Questions->PdfFileToSave(this, suggested);
    if (file.empty()) {
        return;
    }
    const QString shown = QDir::toNativeSeparators(FromPath(file));
    // The work uses a copy of the report and inputs taken before it starts.
    const PrintableReport report = *LastReport_;
    const InputFiles inputs{Services.Folders.Catalog, Designs_->File()};
    // When it is cancelled, the message names the file it left unchanged and nothing more happens.
    if (!RunCancellable(this, *Services.Messages, QStringLiteral("Отчет в PDF"),
                        QStringLiteral("Сохранение отчета в PDF отменено; файл «%1» не изменен.").arg(shown),
                        [&](CommandProgress& progress) { SaveReportPdf(report, file, inputs, &progress); })) {
        return;
    }
    const QString saved = QStringLiteral("Отчет сохранен в файл «%1».").arg(shown);
    if (Services.Messages->ShowSaved(this, saved)) {
        Open(FileUrl(file));
    }
}

void TFMain::ExitClick() {
    close();  // which asks about unsaved changes
}

void TFMain::ProjectClick() {
    TFProject dialog(this, Project_);
    if (dialog.exec() == QDialog::Accepted) {
        // The title block marks the design as changed but not the page as stale.
        Project_ = dialog.Project();
        Designs_->InputChanged();
    }
}

BeamProjectServices TFMain::BeamProjectServicesOf() {
    // The project window gets the shared beam project, the catalogue and the services, plus
    // callbacks into this window below.
    return {BeamProject_,
            Catalog_,
            DecimalSeparator_,
            Services.Folders.ReportFolder,
            *Services.Commands,
            *Services.Questions,
            *Services.Messages,
            *Services.Opener,
            Services.Clock,
            [this]() -> std::optional<std::filesystem::path> {
                // The design is saved first; a refused or failed save gives no file.
                if (!Designs_->Save()) {
                    return std::nullopt;
                }
                return Designs_->File();
            },
            [this](const std::filesystem::path& discarded) {
                // The report folder now holds the project's report: the last check's is gone.
                KeepReport(std::nullopt);
                ReportCleanup_.Remove(discarded);
            },
            [this](const std::filesystem::path& design) {
                // Opening a design for the project goes through the same unsaved-changes question
                // as the menu.
                if (Designs_->OpenAfterAsking(design)) {
                    ClearResult();
                }
            },
            [this](const std::vector<SectionChange>& changes) {
                for (const SectionChange& change : changes) {
                    // Each section the project wrote into a design file is passed on to the design
                    // files.
                    Designs_->SectionWritten(change.File, change.ToSet, change.ToMark);
                }
            },
            [this] { return Designs_->StartFolder(); },
            Services.Settings.get()};
}

TFBeamProject& TFMain::BeamProjectWindow() {
    // The window is made once, with the main window as its parent, and kept afterwards.
    if (BeamProjectWindow_ == nullptr) {
        BeamProjectWindow_ = new TFBeamProject(this, BeamProjectServicesOf());
    }
    return *BeamProjectWindow_;
}

void TFMain::BeamProjectClick() {
    BeamProjectWindow().ShowBeside();
}

void TFMain::OpenBeamProject(const std::filesystem::path& file) {
    // It is shown only when the file was opened.
    if (BeamProjectWindow().OpenProjectFile(file)) {
        BeamProjectWindow().ShowBeside();
    }
}

void TFMain::ReopenLastBeamProject() {
    const std::filesystem::path file = LastBeamProject(Services.Settings.get());
    std::error_code error;
    // The error_code overload turns a missing file or an access error into false instead of an
    // exception.
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) {
        return;
    }
    try {
        BeamProject_.Open(file);
    } catch (const Error&) {
        // A project that no longer reads is simply not reopened: the user opens another.
    }
}

void TFMain::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    // An exception in either question leaves mayClose false, so the window stays open. The beam
    // project is asked only after the design may be discarded.
    Guarded([this, &mayClose] {
        mayClose = Designs_->MayDiscardChanges() &&
                   MayDiscardBeamProject(this, BeamProject_, *Services.Questions, *Services.Messages,
                                         Designs_->StartFolder());
    });
    if (mayClose) {
        if (BeamProjectWindow_ != nullptr) {
            // The project window is hidden along with the main window.
            BeamProjectWindow_->hide();
        }
        QWidget::closeEvent(event);
    } else {
        event->ignore();
    }
}

void TFMain::Open(const QUrl& url) {
    // Opening goes through the opener service, and the messages service is passed along with it.
    OpenOrSay(this, url, *Services.Opener, *Services.Messages);
}

}  // namespace balka
