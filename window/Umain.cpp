/*
 * The main window's behaviour: the constructor builds the controls, connects every handler through
 * Guarded, shows the one-span scheme, loads the catalogue and centres the window. Guarded turns
 * any exception a handler throws into an error message box. Control handlers keep edits enabled to
 * match the chosen options; the dialog buttons open the dialogs held in Dialogs. The commands read
 * the controls into a FormState, run through Services.Commands, and either show the refusal at its
 * edit or show the written document in the report pane.
 */
#include "window/Umain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>

#include "output/qt/Pictureresources.h"
#include "report/Catalogtable.h"
#include "window/Clickablelabel.h"
#include "window/Contacts.h"
#include "window/Formreading.h"
#include "window/Formstyle.h"
#include "window/Labelededit.h"
#include "window/Numerickeys.h"
#include "window/Picturebox.h"
#include "window/Qtext.h"
#include "window/Uabout.h"
#include "window/Uklasexp.h"
#include "window/Upredprogib.h"
#include "window/Uselectconstantloadyf.h"
#include "window/Utemporaryload.h"

namespace balka {

namespace {

// The window's client area is fixed at 963 by 743 pixels.
constexpr QSize kClientSize(963, 743);

QUrl FileUrl(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(FromPath(path));
}

}  // namespace

char SystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    // Only a single ASCII character is used: a locale with "," gives ','; a longer or non-ASCII
    // separator falls back to '.'.
    if (point.size() == 1 && point.at(0).unicode() < 0x80) {
        return static_cast<char>(point.at(0).unicode());
    }
    return '.';
}

TFMain::TFMain(TMainServices services)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      Services(std::move(services)),
      DecimalSeparator_(SystemDecimalSeparator()) {
    setObjectName("FMain");
    setWindowTitle(QStringLiteral("Ортамакс-Балка 1.0"));
    setFont(formstyle::FormFont());
    setFixedSize(kClientSize);
    // The controls are built before the handlers are connected, because bind needs their pointers.
    C = BuildMainControls(*this);
    ConnectHandlers();

    // One span is shown at start, before the user clicks any span button.
    ShowScheme(1);
    LoadSectionCatalog();
    ShowMovedReportFolder();
    // screen() may be null, and the window is then left where it was placed.
    if (const QScreen* desktop = screen()) {
        move(desktop->availableGeometry().center() - rect().center());
    }
}

void TFMain::ConnectHandlers() {
    // Each bound member runs inside Guarded, so an exception thrown by a click handler becomes a
    // message instead of reaching Qt's event loop.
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
    bind(C.SpeedButton1, &QToolButton::clicked, &TFMain::SpeedButton1Click);
    bind(C.SpeedButton2, &QToolButton::clicked, &TFMain::SpeedButton2Click);
    bind(C.SpeedButton3, &QToolButton::clicked, &TFMain::SpeedButton3Click);
    bind(C.SpeedButton4, &QToolButton::clicked, &TFMain::SpeedButton4Click);
    bind(C.SpeedButton5, &QToolButton::clicked, &TFMain::SpeedButton5Click);
    bind(C.SpeedButton6, &QToolButton::clicked, &TFMain::SpeedButton6Click);
    bind(C.SpeedButton7, &QToolButton::clicked, &TFMain::SpeedButton7Click);
    bind(C.SpeedButton8, &QToolButton::clicked, &TFMain::SpeedButton8Click);
    bind(C.SpeedButton9, &QToolButton::clicked, &TFMain::SpeedButton9Click);
    C.Label4->SetOnClick([this] { Guarded([this] { Label4Click(); }); });
    C.Label5->SetOnClick([this] { Guarded([this] { Label5Click(); }); });
    for (LabeledEdit* edit : C.NumericEdits()) {
        // The filter goes on each numeric edit's inner line edit, so eventFilter sees their key
        // presses.
        edit->Edit().installEventFilter(this);
    }
}

void TFMain::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        // A std::exception shows its what() text; anything else thrown shows an empty message.
        Services.Messages->ShowError(this, QString::fromUtf8(error.what()));
    } catch (...) {
        Services.Messages->ShowError(this, QString());
    }
}

FormState TFMain::ReadForm() const {
    // Without the live-load dialog the form gets a default choice.
    return ReadFormState(
        C, Dialogs.FTemporaryLoad != nullptr ? Dialogs.FTemporaryLoad->Choice() : TemporaryLoadChoice{});
}

// --- Scheme and enabling ---

int TFMain::SpanCount() const {
    // QButtonGroup gives -1 when no button is checked.
    return C.SpanButtons->checkedId();
}

void TFMain::ShowScheme(int spanCount) {
    const std::string name = SchemeResourceName(spanCount, C.CBNaklon->isChecked());
    ShowBitmapResource(*C.IMScheme, name);
}

void TFMain::ShowBitmapResource(PictureBox& image, const std::string& name) {
    image.SetPicture(LoadBitmapResource(name));
}

void TFMain::RB1SpanClick() {
    // One span uses only span A, so spans B and C are disabled.
    C.LESpanB->setEnabled(false);
    C.LESpanC->setEnabled(false);
    ShowScheme(1);
}

void TFMain::RB2SpanClick() {
    C.LESpanB->setEnabled(true);
    C.LESpanC->setEnabled(false);
    ShowScheme(2);
}

void TFMain::RB3SpanClick() {
    C.LESpanB->setEnabled(true);
    C.LESpanC->setEnabled(true);
    ShowScheme(3);
}

void TFMain::CBNaklonClick() {
    C.LEAngle->setEnabled(C.CBNaklon->isChecked());
    ShowScheme(SpanCount());
}

void TFMain::CBContinuousFixingClick() {
    // Continuous fixing excludes point fixing; the fixing length is editable only when point
    // fixing is both possible and checked.
    const bool pointsPossible = !C.CBContinuousFixing->isChecked();
    C.CBPointFixing->setEnabled(pointsPossible);
    C.LEFixingLength->setEnabled(pointsPossible && C.CBPointFixing->isChecked());
}

void TFMain::CBPointFixingClick() {
    C.LEFixingLength->setEnabled(C.CBPointFixing->isChecked());
}

// --- Section catalogue ---

void TFMain::LoadSectionCatalog() {
    // Only a file system error is swallowed; any other failure leaves this method.
    try {
        Catalog_ = balka::LoadSectionCatalog(Services.Folders.Catalog);
    } catch (const std::filesystem::filesystem_error&) {
        Catalog_ = {};  // without its file the program runs with an empty catalogue, silently
    }
    C.CBBeamSet->clear();
    for (const std::string& name : SetNames(Catalog_)) {
        C.CBBeamSet->addItem(Qs(name));
    }
    // An empty catalogue leaves no item chosen (index -1), so the mark list is filled for an empty
    // set name.
    C.CBBeamSet->setCurrentIndex(C.CBBeamSet->count() > 0 ? 0 : -1);
    FillMarkaCombo();
    ShowSectionLabels();
}

void TFMain::FillMarkaCombo() {
    C.CBBeamMarka->clear();
    for (const std::string& mark : MarkNames(Catalog_, Utf8(C.CBBeamSet->currentText()))) {
        C.CBBeamMarka->addItem(Qs(mark));
    }
    C.CBBeamMarka->setCurrentIndex(C.CBBeamMarka->count() > 0 ? 0 : -1);
    // The section picture follows the set's index, which is -1 when the list is empty.
    ShowBitmapResource(*C.IMSection, std::string(SectionPictureName(C.CBBeamSet->currentIndex())));
}

void TFMain::ShowSectionLabels() {
    const TMarka* section =
        FindChosenSection(Catalog_, Utf8(C.CBBeamSet->currentText()), Utf8(C.CBBeamMarka->currentText()));
    // With no section found, the labels keep their previous texts.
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
    FillMarkaCombo();
    ShowSectionLabels();
}

void TFMain::CBBeamMarkaChange() {
    ShowSectionLabels();
}

// --- Dialogs ---

void TFMain::CBKlasExpClick() {
    // The dialog's row is kept in step with the main window's list.
    Dialogs.FKlasExp->SelectComboIndex(C.CBKlasExp->currentIndex());
}

void TFMain::CBPredProgibChange() {
    Dialogs.FPredProgib->SelectComboIndex(C.CBPredProgib->currentIndex());
}

void TFMain::SpeedButton1Click() {
    // exec runs the dialog modally; its close handler writes the choice back before exec returns.
    Dialogs.FTemporaryLoad->exec();
}

void TFMain::SpeedButton2Click() {
    Dialogs.FSelectConstantLoadYf->exec();
}

void TFMain::SpeedButton3Click() {
    Dialogs.FKlasExp->exec();
}

void TFMain::SpeedButton4Click() {
    Dialogs.FPredProgib->exec();
}

void TFMain::SpeedButton9Click() {
    Dialogs.FAbout->exec();
}

// --- Numeric edits ---

bool TFMain::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on line edits are filtered; every other event takes the base handling.
    if (event->type() == QEvent::KeyPress) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            return LESpanAKeyPress(*edit, static_cast<const QKeyEvent&>(*event));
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
    // Each command reads the controls afresh and shares the window's DesignInput between runs.
    const Outcome<CheckCommandResult> outcome = Services.Commands->CheckSection(
        ReadForm(), DecimalSeparator_, Catalog_, Services.Folders.ReportFolder, DesignInput_);
    const auto* result = std::get_if<CheckCommandResult>(&outcome);
    ShowOutcome(std::get_if<Refusal>(&outcome),
                result != nullptr ? result->WindowReport : std::filesystem::path());
    if (result != nullptr) {
        // Discarded report files are removed only after a successful check, once the page has been
        // shown.
        ReportCleanup_.Remove(result->Discarded);
    }
}

void TFMain::SelectSections() {
    const Outcome<SelectionCommandResult> outcome = Services.Commands->SelectSections(
        ReadForm(), DecimalSeparator_, Catalog_, Services.Folders.ReportFolder, DesignInput_);
    const auto* result = std::get_if<SelectionCommandResult>(&outcome);
    ShowOutcome(std::get_if<Refusal>(&outcome),
                result != nullptr ? result->Document : std::filesystem::path());
}

void TFMain::ShowOutcome(const Refusal* refusal, const std::filesystem::path& page) {
    if (refusal == nullptr) {
        ShowDocument(page);
        return;
    }
    Services.Messages->ShowMessage(this, Qs(refusal->Message));
    // A refusal without a field shows only the message; with one, focus moves to its edit and its
    // text is selected.
    if (refusal->Field) {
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
}

void TFMain::ShowMovedReportFolder() {
    if (!Services.Folders.ReportFolderMoved) {
        return;
    }
    const QString note =
        QStringLiteral("Папка отчетов программы недоступна для записи, отчеты сохраняются в папке %1")
            .arg(QDir::toNativeSeparators(FromPath(Services.Folders.ReportFolder)));
    // The pane is empty until the first report; the tooltip keeps saying it afterwards.
    C.WBWindowReport->setPlainText(note);
    // Setting plain text replaces the pane's contents.
    C.WBWindowReport->setToolTip(note);
}

void TFMain::SpeedButton5Click() {
    SelectSections();
}

void TFMain::SpeedButton6Click() {
    CheckSection();
}

void TFMain::SpeedButton7Click() {
    // Opens the full report document in the report folder, wherever that folder was moved to.
    Services.Opener->Open(FileUrl(Services.Folders.ReportFolder / kReportDocumentName));
}

void TFMain::SpeedButton8Click() {
    const std::filesystem::path& table = Services.Folders.CatalogTable;
    // The table is written again from the current catalogue before it is opened, so it always
    // matches it.
    SaveCatalogTable(Catalog_, table);
    Services.Opener->Open(FileUrl(table));
}

void TFMain::Label4Click() {
    Services.Opener->Open(QUrl(QString::fromUtf8(contacts::kFirstWebSite)));
}

void TFMain::Label5Click() {
    Services.Opener->Open(QUrl(QString::fromUtf8(contacts::kSecondWebSite)));
}

}  // namespace balka
