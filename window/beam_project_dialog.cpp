/*
 * A non-modal window over a TBeamProjectSession. It shows three line edits for the project's texts
 * and a table of the project's beams: mark, count and group can be edited, and the design file,
 * section, verdict and utilisation are read-only. Each button runs a member command through
 * Guarded, which shows any exception instead of letting it escape. Each command changes the
 * session and then calls ShowProject, which rebuilds the whole window from the session while
 * Showing is set, so the table's own change signals are ignored. Checks and reports run through
 * RunCancellable. Column widths and the last project file are kept in QSettings when settings are
 * given. SaveBeamProject and MayDiscardBeamProject hold the save and unsaved-changes prompts, and
 * other code can call them as well.
 */
#include "window/beam_project_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "common/bidi_text.h"
#include "design/summary_rows.h"
#include "input/design_file.h"
#include "output/file_error.h"
#include "output/temporary_names.h"
#include "report/beam_project_apply.h"
#include "report/beam_project_commands.h"
#include "report/beam_project_report.h"
#include "report/output_targets.h"
#include "window/background_work.h"
#include "window/design_questions.h"
#include "window/error_text.h"
#include "window/form_style.h"
#include "window/qt_text.h"
#include "window/window_commands.h"
#include "window/window_services.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

// The columns of the list.
enum Column { kMark, kCount, kGroup, kDesign, kSection, kVerdict, kUtilisation, kColumns };

// The widths of the columns before the user sets others, px.
constexpr std::array<int, kColumns> kColumnWidths{70, 60, 110, 240, 130, 90, 60};

// QSettings key for the list of column widths in px, in Column order.
const QString kColumnsKey = QStringLiteral("BeamProject/ColumnWidths");
// QSettings key for the path of the last project that was opened or saved.
const QString kLastProjectKey = QStringLiteral("BeamProject/LastFile");

// With autoDefault off, Enter typed in a line edit or in the table does not click whichever button
// last had focus.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Clears only the editable flag, so the cell can still be selected, and the file column keeps its
// tooltip.
QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Paths in messages and tooltips are shown with the platform's separators.
QString NativePath(const fs::path& file) {
    return QDir::toNativeSeparators(FromPath(file));
}

// AsDesigned breaks out to the final return, so it shares the design-files text with any value
// outside the three cases.
QString SectionsText(ProjectSections sections) {
    switch (sections) {
        case ProjectSections::AsDesigned:
            break;
        case ProjectSections::Lightest:
            return QStringLiteral("Сечения: подобранные по сортаменту.");
        case ProjectSections::LightestPerGroup:
            return QStringLiteral("Сечения: подобранные по сортаменту, одно на группу.");
    }
    return QStringLiteral("Сечения: из файлов расчета.");
}

// The local files of a drag, when it carries any.
std::vector<fs::path> DroppedFiles(const QMimeData* data) {
    // A null mime data, a drag without URLs or one with only non-local URLs gives an empty list,
    // and the drag is then not accepted.
    std::vector<fs::path> files;
    if (data != nullptr && data->hasUrls()) {
        for (const QUrl& url : data->urls()) {
            if (url.isLocalFile()) {
                files.push_back(ToPath(url.toLocalFile()));
            }
        }
    }
    return files;
}

}  // namespace

// Without settings there is nothing remembered, and the result is an empty path.
std::filesystem::path LastBeamProject(const QSettings* settings) {
    return settings != nullptr ? ToPath(settings->value(kLastProjectKey).toString()) : fs::path();
}

// Without settings this does nothing.
void RememberBeamProject(QSettings* settings, const std::filesystem::path& file) {
    if (settings != nullptr) {
        settings->setValue(kLastProjectKey, FromPath(file));
    }
}

// Every widget is created with the dialog as its parent, so the dialog owns them. The services are
// moved in and used by every command.
TFBeamProject::TFBeamProject(QWidget* parent, BeamProjectServices services)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      Services(std::move(services)),
      Object(new QLineEdit(this)),
      Designer(new QLineEdit(this)),
      Checker(new QLineEdit(this)),
      Beams(new QTableWidget(0, kColumns, this)),
      PerGroup(new QCheckBox(QStringLiteral("одно сечение на группу"), this)),
      SectionsNote(new QLabel(this)) {
    setObjectName("FBeamProject");
    setFont(formstyle::FormFont());
    // Non-modal, so the main form stays usable while the project window is open.
    setModal(false);
    Object->setObjectName("LEBeamProjectObject");
    Designer->setObjectName("LEBeamProjectDesigner");
    Checker->setObjectName("LEBeamProjectChecker");
    PerGroup->setObjectName("CBOneSectionPerGroup");
    SectionsNote->setObjectName("LABeamProjectSections");
    Beams->setObjectName("TBBeams");
    Beams->setHorizontalHeaderLabels({QStringLiteral("Марка"), QStringLiteral("Кол., шт."),
                                      QStringLiteral("Группа"), QStringLiteral("Файл расчета"),
                                      QStringLiteral("Сечение"), QStringLiteral("Вывод"),
                                      QStringLiteral("Исп., %")});
    Beams->setSelectionBehavior(QAbstractItemView::SelectRows);
    Beams->setSelectionMode(QAbstractItemView::SingleSelection);
    Beams->verticalHeader()->setVisible(false);
    // The columns keep the widths the user gives them, whatever the list shows.
    QHeaderView& header = *Beams->horizontalHeader();
    header.setSectionResizeMode(QHeaderView::Interactive);
    header.setStretchLastSection(false);
    // A stored entry is used only when it is a positive number. Missing, zero or non-numeric
    // entries fall back to kColumnWidths. For example, a stored list of [100, 0] gives column 0 a
    // width of 100 and column 1 a width of 60, and the rest keep their defaults.
    const QList<QVariant> kept =
        Services.Settings != nullptr ? Services.Settings->value(kColumnsKey).toList() : QList<QVariant>();
    for (int column = 0; column < kColumns; ++column) {
        const int width = column < kept.size() ? kept[column].toInt() : 0;
        header.resizeSection(column, width > 0 ? width : kColumnWidths[static_cast<std::size_t>(column)]);
    }
    // Connected after the widths are set above, so restoring them does not write them straight
    // back. After that, each resize made by the user saves all seven widths.
    connect(&header, &QHeaderView::sectionResized, this, [this] { KeepColumnWidths(); });
    Beams->setMinimumSize(780, 260);
    // Design files dropped on the list join the project.
    Beams->viewport()->setAcceptDrops(true);
    Beams->viewport()->installEventFilter(this);

    auto* files = new QHBoxLayout;
    // Makes a button that calls the given member function under Guarded. The button is returned so
    // that ApplyButton can be kept for ShowCommands.
    const auto add = [this](QBoxLayout* row, const char* name, const QString& caption, auto command) {
        QPushButton* button = NewButton(this, name, caption);
        connect(button, &QPushButton::clicked, this,
                [this, command] { Guarded([this, command] { (this->*command)(); }); });
        row->addWidget(button);
        return button;
    };
    add(files, "BTNewProject", QStringLiteral("Новый проект"), &TFBeamProject::NewProject);
    add(files, "BTOpenProject", QStringLiteral("Открыть проект…"), &TFBeamProject::OpenProject);
    add(files, "BTSaveProject", QStringLiteral("Сохранить проект"), &TFBeamProject::SaveProject);
    add(files, "BTSaveProjectAs", QStringLiteral("Сохранить проект как…"), &TFBeamProject::SaveProjectAs);
    files->addStretch();

    auto* texts = new QFormLayout;
    texts->addRow(QStringLiteral("Объект"), Object);
    texts->addRow(QStringLiteral("Разработал"), Designer);
    texts->addRow(QStringLiteral("Проверил"), Checker);

    auto* beams = new QHBoxLayout;
    add(beams, "BTAddBeam", QStringLiteral("Добавить текущий расчет"), &TFBeamProject::AddCurrentDesign);
    add(beams, "BTAddFiles", QStringLiteral("Добавить файлы…"), &TFBeamProject::AddFiles);
    add(beams, "BTRemoveBeam", QStringLiteral("Удалить"), &TFBeamProject::RemoveBeam);
    add(beams, "BTOpenBeam", QStringLiteral("Открыть в форме"), &TFBeamProject::OpenInForm);
    beams->addStretch();

    auto* selection = new QHBoxLayout;
    add(selection, "BTCheckAll", QStringLiteral("Проверить все"), &TFBeamProject::CheckAll);
    add(selection, "BTSelectForAll", QStringLiteral("Подбор для всех"), &TFBeamProject::SelectForAll);
    selection->addWidget(PerGroup);
    ApplyButton = add(selection, "BTApplySelection", QStringLiteral("Применить подбор к файлам"),
                      &TFBeamProject::ApplySelection);
    selection->addStretch();

    auto* documents = new QHBoxLayout;
    documents->addStretch();
    add(documents, "BTProjectReport", QStringLiteral("Отчет проекта"), &TFBeamProject::WriteReport);
    add(documents, "BTProjectPdf", QStringLiteral("PDF проекта"), &TFBeamProject::WritePdf);
    QPushButton* close = NewButton(this, "BTClose", QStringLiteral("Закрыть"));
    // Close only hides the window. The session and its table stay, and ShowBeside shows them
    // again.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    documents->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(files);
    layout->addLayout(texts);
    layout->addWidget(Beams);
    layout->addLayout(beams);
    layout->addWidget(SectionsNote);
    layout->addLayout(selection);
    layout->addLayout(documents);

    // cellChanged also fires for each item that ShowProject sets. CellEdited skips those because
    // Showing is true.
    connect(Beams, &QTableWidget::cellChanged, this,
            [this](int row, int column) { Guarded([this, row, column] { CellEdited(row, column); }); });
    // Copies the session's project texts, replaces all three with the edits' current text and
    // hands them back; the title then gains its modified mark. textEdited fires only on the user's
    // typing, not on the setText calls in ShowProject.
    const auto textsEdited = [this] {
        ProjectInfo texts = Services.Session.Project().Project;
        texts.Object = Utf8(Object->text());
        texts.Designer = Utf8(Designer->text());
        texts.Checker = Utf8(Checker->text());
        Services.Session.SetTexts(texts);
        ShowTitle();
    };
    for (QLineEdit* edit : {Object, Designer, Checker}) {
        connect(edit, &QLineEdit::textEdited, this, textsEdited);
    }
    ShowProject();
}

// Catches every exception, not only Error. A failed command shows a message and the window stays
// open.
void TFBeamProject::Guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (...) {
        ShowFailure(Services.Messages, this, std::current_exception());
    }
}

// Without settings, widths are not kept between runs.
void TFBeamProject::KeepColumnWidths() const {
    if (Services.Settings == nullptr) {
        return;
    }
    QList<QVariant> widths;
    for (int column = 0; column < kColumns; ++column) {
        widths.append(Beams->horizontalHeader()->sectionSize(column));
    }
    Services.Settings->setValue(kColumnsKey, widths);
}

// Refreshes first, and places the window only while it is hidden, so a window the user has moved
// keeps its place. It goes 8 px right of the main form. If it would pass the screen's right edge,
// it goes left of the form instead, no further left than the screen's left edge. For example, with
// the form spanning 500–1500 on a 1920 px screen, an 800 px window would end at 2308, so it moves
// to max(0, 500−8−800) = 0.
void TFBeamProject::ShowBeside() {
    ShowProject();
    if (!isVisible()) {
        adjustSize();
        if (const QWidget* form = parentWidget()) {
            const QRect main = form->frameGeometry();
            const QScreen* screen = form->screen();
            const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
            const int gap = 8;
            int x = main.right() + gap;
            if (!room.isEmpty() && x + width() > room.right()) {
                x = std::max(room.left(), main.left() - gap - width());
            }
            move(x, main.top());
        }
    }
    show();
    raise();
    activateWindow();
}

// The session's name, followed by "*" while there are unsaved changes.
void TFBeamProject::ShowTitle() {
    const TBeamProjectSession& session = Services.Session;
    setWindowTitle(QStringLiteral("Проект — ") + session.Name() +
                   (session.IsModified() ? QStringLiteral("*") : QString()));
}

// Apply is disabled only when the change list is empty. When SelectionChanges holds a Refusal, the
// button stays enabled so that clicking it shows the reason. The tooltip covers all three cases,
// with the number of changes in the last one.
void TFBeamProject::ShowCommands() {
    const TBeamProjectSession& session = Services.Session;
    const auto* changes = std::get_if<std::vector<SectionChange>>(&session.SelectionChanges());
    ApplyButton->setEnabled(changes == nullptr || !changes->empty());
    ApplyButton->setToolTip(
        changes == nullptr ? QStringLiteral("Подбор нельзя записать в файлы: нажмите, чтобы узнать почему.")
        : changes->empty()
            ? QStringLiteral("Нечего записывать: сделайте «Подбор для всех».")
            : QStringLiteral("Записать подобранные сечения в файлы расчета (%1).").arg(changes->size()));
}

// Rebuilds every row from the session. setItem replaces the previous items, so nothing stale
// remains. The Showing flag lets CellEdited tell these writes apart from the user's edits.
void TFBeamProject::ShowProject() {
    Showing = true;
    const TBeamProjectSession& session = Services.Session;
    const BeamProject& project = session.Project();
    Object->setText(Qs(project.Project.Object));
    Designer->setText(Qs(project.Project.Designer));
    Checker->setText(Qs(project.Project.Checker));
    Beams->setRowCount(static_cast<int>(project.Beams.size()));
    for (std::size_t i = 0; i < project.Beams.size(); ++i) {
        const ProjectBeam& beam = project.Beams[i];
        const int row = static_cast<int>(i);
        Beams->setItem(row, kMark, new QTableWidgetItem(Qs(beam.Name)));
        Beams->setItem(row, kCount, new QTableWidgetItem(QString::number(beam.Count)));
        Beams->setItem(row, kGroup, new QTableWidgetItem(Qs(beam.Group)));
        QTableWidgetItem* design = ReadOnlyItem(Qs(BidiContained(beam.Design)));
        // The cell shows the design as the project holds it; the tooltip gives the full path of
        // the design file.
        design->setToolTip(NativePath(session.DesignFile(i)));
        Beams->setItem(row, kDesign, design);
        // A beam with no status has not been checked. Its section and utilisation cells stay
        // empty, and its verdict has no colour; otherwise the verdict is green for a pass and red
        // for a fail.
        const std::optional<BeamStatus>& status = session.Statuses().at(i);
        Beams->setItem(row, kSection, ReadOnlyItem(status ? Qs(status->Section) : QString()));
        QTableWidgetItem* verdict = ReadOnlyItem(!status          ? QStringLiteral("не проверена")
                                                 : status->Passed ? QStringLiteral("проходит")
                                                                  : QStringLiteral("не проходит"));
        if (status) {
            verdict->setBackground(status->Passed ? QColor(0x00, 0xFF, 0x00) : QColor(0xFF, 0x00, 0x00));
        }
        Beams->setItem(row, kVerdict, verdict);
        Beams->setItem(
            row, kUtilisation,
            ReadOnlyItem(status && status->Utilisation
                             ? Qs(UtilisationPercent(*status->Utilisation, Services.DecimalSeparator))
                             : QString()));
    }
    SectionsNote->setText(SectionsText(session.Sections()));
    ShowTitle();
    ShowCommands();
    Showing = false;
}

// Handles the user's edit of one cell. The text is trimmed first. A mark that Rename refuses, or a
// count that is not an integer or that SetCount refuses, shows a message. For example, "2.5" fails
// toInt, so SetCount is never called. A group change is always taken. ShowProject then puts back
// whatever the session holds, which undoes a refused edit.
void TFBeamProject::CellEdited(int row, int column) {
    if (Showing || row < 0) {
        return;
    }
    TBeamProjectSession& session = Services.Session;
    const auto beam = static_cast<std::size_t>(row);
    const QString text = Beams->item(row, column)->text().trimmed();
    bool accepted = true;
    if (column == kMark) {
        accepted = session.Rename(beam, Utf8(text));
        if (!accepted) {
            Services.Messages.ShowMessage(
                this, QStringLiteral("Марка балки не может быть пустой и не повторяется в проекте."));
        }
    } else if (column == kCount) {
        bool number = false;
        const int count = text.toInt(&number);
        accepted = number && session.SetCount(beam, count);
        if (!accepted) {
            Services.Messages.ShowMessage(
                this, QStringLiteral("Количество балок — целое число от 1 до %1.").arg(kMaxBeamCount));
        }
    } else if (column == kGroup) {
        session.SetGroup(beam, Utf8(text));
    }
    // The list shows what the project holds: an edit refused goes back, a group changed forgets the verdicts.
    ShowProject();
    if (accepted) {
        // The rebuild may move the current cell, so an accepted edit puts the cursor back on the
        // edited cell.
        Beams->setCurrentCell(row, column);
    }
}

// Empty when no row is current, so commands that need a beam then do nothing.
std::optional<std::size_t> TFBeamProject::ChosenBeam() const {
    const int row = Beams->currentRow();
    if (row < 0 || row >= Beams->rowCount()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(row);
}

// The project file's folder, or the services' start folder for a project that has not been saved
// yet.
fs::path TFBeamProject::StartFolder() const {
    const fs::path& file = Services.Session.File();
    return file.empty() ? Services.StartFolder() : file.parent_path();
}

// Events for other objects go to the base class. A drag is accepted, as a copy, only when it
// carries local files; otherwise false leaves it to the default handling.
bool TFBeamProject::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Beams->viewport()) {
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so this cast holds
            // for both types.
            auto* drag = static_cast<QDropEvent*>(event);
            if (DroppedFiles(drag->mimeData()).empty()) {
                return false;
            }
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::vector<fs::path> files = DroppedFiles(drop->mimeData());
            if (files.empty()) {
                return false;
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            // Runs under Guarded, because an event filter must not let an exception escape into
            // Qt's event loop.
            Guarded([this, &files] { AddDesigns(files); });
            return true;
        }
        default:
            return false;
    }
}

void TFBeamProject::AddCurrentDesign() {
    // Empty when the current design was not saved, and then no beam is added.
    const std::optional<fs::path> design = Services.SaveCurrentDesign();
    if (!design) {
        return;
    }
    const std::size_t row = Services.Session.AddBeam(*design);
    ShowProject();
    Beams->setCurrentCell(static_cast<int>(row), kMark);
}

void TFBeamProject::AddFiles() {
    AddDesigns(Services.Questions.DesignFilesToAdd(this, StartFolder()));
}

// Adds design files to the project. A single project file is opened as a project instead. Among
// several files, project files are refused. Each other file is test-loaded first, and one that
// throws Error is refused with the error's text. The first beam added is then selected, and all
// refusals are listed in one message.
void TFBeamProject::AddDesigns(const std::vector<fs::path>& files) {
    if (files.size() == 1 && IsBeamProjectFile(files.front())) {
        OpenProjectFile(files.front());
        return;
    }
    QStringList refused;
    std::optional<std::size_t> first;
    for (const fs::path& file : files) {
        if (IsBeamProjectFile(file)) {
            refused << QStringLiteral("«%1»: это файл проекта, а не расчета балки.").arg(NativePath(file));
            continue;
        }
        try {
            LoadDesignFile(file, Services.Catalog, Services.DecimalSeparator);
        } catch (const Error& failure) {
            refused << Qs(failure.what());
            continue;
        }
        const std::size_t row = Services.Session.AddBeam(file);
        // value_or keeps the first row once it is set, so later files do not move the selection.
        first = first.value_or(row);
    }
    ShowProject();
    if (first) {
        Beams->setCurrentCell(static_cast<int>(*first), kMark);
    }
    if (!refused.isEmpty()) {
        Services.Messages.ShowMessage(
            this, QStringLiteral("Не добавлены в проект:\n\n") + refused.join(QStringLiteral("\n\n")));
    }
}

// The row index is also the beam's index in the session, because ShowProject lays the rows out in
// project order.
void TFBeamProject::RemoveBeam() {
    if (const std::optional<std::size_t> beam = ChosenBeam()) {
        Services.Session.RemoveBeam(*beam);
        ShowProject();
    }
}

void TFBeamProject::OpenInForm() {
    if (const std::optional<std::size_t> beam = ChosenBeam()) {
        Services.OpenDesign(Services.Session.DesignFile(*beam));
    }
}

void TFBeamProject::CheckAll() {
    Check(ProjectSections::AsDesigned);
}

// The checkbox chooses between one section per beam and one section per group.
void TFBeamProject::SelectForAll() {
    Check(PerGroup->isChecked() ? ProjectSections::LightestPerGroup : ProjectSections::Lightest);
}

// Does nothing for an empty project. The design files are read on the GUI thread. The worker gets
// the read designs and fills `outcome`, which is dereferenced only after the work ended without
// throwing. A Refusal is shown as a message. Otherwise the check and the sections mode it was made
// with are kept in the session.
void TFBeamProject::Check(ProjectSections sections) {
    TBeamProjectSession& session = Services.Session;
    if (session.Project().Beams.empty()) {
        return;
    }
    const std::vector<ProjectBeamDesign> designs =
        session.ReadDesigns(Services.Catalog, Services.DecimalSeparator);
    std::optional<Outcome<ProjectCheck>> outcome;
    const QString title = sections == ProjectSections::AsDesigned ? QStringLiteral("Проверить все")
                                                                  : QStringLiteral("Подбор для всех");
    if (!RunCancellable(this, Services.Messages, title,
                        QStringLiteral("«%1» отменено; список показывает прежние результаты.").arg(title),
                        [&](CommandProgress& progress) {
                            outcome = CheckProject(designs, Services.Catalog, Services.DecimalSeparator,
                                                   sections, &progress);
                        })) {
        return;
    }
    if (const auto* refusal = std::get_if<Refusal>(&*outcome)) {
        Services.Messages.ShowMessage(this, Qs(refusal->Message));
        return;
    }
    session.KeepCheck(std::get<ProjectCheck>(*outcome), sections);
    ShowProject();
}

// Writes the selected sections into the design files. A Refusal is shown as a message, and an
// empty list does nothing. Otherwise the user confirms a list of "change (file path)" lines before
// anything is written. SectionsWritten is called only when it is set.
void TFBeamProject::ApplySelection() {
    TBeamProjectSession& session = Services.Session;
    const Outcome<std::vector<SectionChange>>& outcome = session.SelectionChanges();
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        Services.Messages.ShowMessage(this, Qs(refusal->Message));
        return;
    }
    // A copy rather than a reference into the session, so the confirmed list stays the same for
    // the callback and the count after SelectionWritten.
    const std::vector<SectionChange> changes = std::get<std::vector<SectionChange>>(outcome);
    if (changes.empty()) {
        return;
    }
    QStringList lines;
    for (const SectionChange& change : changes) {
        lines << Qs(BidiContained(SectionChangeText(change))) +
                     QStringLiteral(" (%1)").arg(NativePath(change.File));
    }
    if (!Services.Questions.ConfirmSectionChanges(this, lines)) {
        return;
    }
    TTemporaryNames names;
    ApplySectionChanges(changes, names);
    session.SelectionWritten();
    if (Services.SectionsWritten) {
        Services.SectionsWritten(changes);
    }
    ShowProject();
    Services.Messages.ShowMessage(this, QStringLiteral("Подобранные сечения записаны в файлы расчета (%1).")
                                            .arg(static_cast<qsizetype>(changes.size())));
}

// Builds the project report, and with `pdf` also the PDF. Returns true only when the report was
// built. The PDF target is checked before any work, against the report folder and the input files
// (the project file and each design file), and a problem is thrown as FileWriteError. The Progress
// pointer is set inside the worker so that it points at the live CommandProgress. On success, the
// check is kept with the current sections, and ReportWritten, when set, receives result.Discarded.
bool TFBeamProject::RunReport(const std::optional<fs::path>& pdf) {
    TBeamProjectSession& session = Services.Session;
    if (session.Project().Beams.empty()) {
        return false;
    }
    ProjectRequest request{session.File(),
                           session.Project().Project,
                           session.ReadDesigns(Services.Catalog, Services.DecimalSeparator),
                           session.Sections(),
                           Services.DecimalSeparator,
                           Services.ReportFolder,
                           ReportFolderUse::Own,
                           Services.Clock(),
                           pdf};
    if (pdf) {
        InputFiles inputs{session.File()};
        for (const ProjectBeamDesign& beam : request.Beams) {
            inputs.push_back(beam.File);
        }
        if (const std::optional<TargetProblem> problem =
                PdfFileProblem(*pdf, Services.ReportFolder, inputs)) {
            throw FileWriteError(problem->Path, problem->Cause, {});
        }
    }
    const QString cancelled =
        pdf ? QStringLiteral("PDF проекта отменен; прежние отчет проекта и файл «%1» остались как были.")
                  .arg(NativePath(*pdf))
            : QStringLiteral("Отчет проекта отменен; прежний отчет остался как был.");
    std::optional<Outcome<ProjectCommandResult>> outcome;
    if (!RunCancellable(this, Services.Messages,
                        pdf ? QStringLiteral("PDF проекта") : QStringLiteral("Отчет проекта"), cancelled,
                        [&](CommandProgress& progress) {
                            request.Progress = &progress;
                            outcome = Services.Commands.CheckProject(request, Services.Catalog);
                        })) {
        return false;
    }
    if (const auto* refusal = std::get_if<Refusal>(&*outcome)) {
        Services.Messages.ShowMessage(this, Qs(refusal->Message));
        return false;
    }
    const ProjectCommandResult& result = std::get<ProjectCommandResult>(*outcome);
    session.KeepCheck(result.Check, session.Sections());
    if (Services.ReportWritten) {
        Services.ReportWritten(result.Discarded);
    }
    ShowProject();
    return true;
}

void TFBeamProject::WriteReport() {
    if (RunReport(std::nullopt)) {
        // The report is opened from the report folder under kProjectDocumentName. If opening
        // fails, OpenOrSay tells the user.
        OpenOrSay(this, QUrl::fromLocalFile(FromPath(Services.ReportFolder / kProjectDocumentName)),
                  Services.Opener, Services.Messages);
    }
}

void TFBeamProject::WritePdf() {
    TBeamProjectSession& session = Services.Session;
    if (session.Project().Beams.empty()) {
        return;
    }
    // The suggested name is the project file's name with .pdf, or "проект.pdf" in the start folder
    // for an unsaved project.
    fs::path suggested = session.File();
    if (suggested.empty()) {
        suggested = StartFolder() / ToPath(QStringLiteral("проект.ini"));
    }
    suggested.replace_extension(".pdf");
    const fs::path file = Services.Questions.PdfFileToSave(this, suggested);
    // An empty path means the user cancelled the save dialog.
    if (file.empty() || !RunReport(file)) {
        return;
    }
    // The PDF is opened only when ShowSaved returns true.
    if (Services.Messages.ShowSaved(
            this, QStringLiteral("Отчет проекта сохранен в файл «%1».").arg(NativePath(file)))) {
        OpenOrSay(this, QUrl::fromLocalFile(FromPath(file)), Services.Opener, Services.Messages);
    }
}

bool TFBeamProject::MayDiscardChanges() {
    return MayDiscardBeamProject(this, Services.Session, Services.Questions, Services.Messages,
                                 StartFolder());
}

void TFBeamProject::NewProject() {
    if (MayDiscardChanges()) {
        Services.Session.New();
        ShowProject();
    }
}

// ShowProject runs whether or not a file was opened, so the window always matches the session. The
// file is remembered only after Open has succeeded, and an Error is reported with "Проект не
// открыт.".
void TFBeamProject::OpenProject() {
    if (!MayDiscardChanges()) {
        return;
    }
    const fs::path file = Services.Questions.ProjectFileToOpen(this, StartFolder());
    if (!file.empty()) {
        try {
            Services.Session.Open(file);
            RememberBeamProject(Services.Settings, file);
        } catch (const Error&) {
            ShowFailure(Services.Messages, this, std::current_exception(),
                        QStringLiteral("Проект не открыт."));
        }
    }
    ShowProject();
}

// The same as OpenProject for a known file, such as one that was dropped. It returns whether the
// project was opened, and on failure it leaves the window as it was.
bool TFBeamProject::OpenProjectFile(const fs::path& file) {
    if (!MayDiscardChanges()) {
        return false;
    }
    try {
        Services.Session.Open(file);
    } catch (const Error&) {
        ShowFailure(Services.Messages, this, std::current_exception(), QStringLiteral("Проект не открыт."));
        return false;
    }
    RememberBeamProject(Services.Settings, file);
    ShowProject();
    return true;
}

// On success the saved file is remembered; ShowProject then drops the modified mark from the
// title.
bool TFBeamProject::SaveProject() {
    const bool saved =
        SaveBeamProject(this, Services.Session, Services.Questions, Services.Messages, StartFolder(), false);
    if (saved) {
        RememberBeamProject(Services.Settings, Services.Session.File());
    }
    ShowProject();
    return saved;
}

bool TFBeamProject::SaveProjectAs() {
    const bool saved =
        SaveBeamProject(this, Services.Session, Services.Questions, Services.Messages, StartFolder(), true);
    if (saved) {
        RememberBeamProject(Services.Settings, Services.Session.File());
    }
    ShowProject();
    return saved;
}

// Asks for a file when saveAs is set or the project has none yet. The suggestion is the current
// file, or "проект.ini" in startFolder. An empty answer, or an Error while saving, gives false,
// and the Error is shown with "Проект не сохранен.". Other exceptions pass on to the caller.
bool SaveBeamProject(QWidget* parent, TBeamProjectSession& session, DesignQuestions& questions,
                     UserMessages& messages, const fs::path& startFolder, bool saveAs) {
    fs::path file = session.File();
    if (saveAs || file.empty()) {
        file = questions.ProjectFileToSave(
            parent, file.empty() ? startFolder / ToPath(QStringLiteral("проект.ini")) : file);
        if (file.empty()) {
            return false;
        }
    }
    try {
        session.SaveAs(file);
    } catch (const Error&) {
        ShowFailure(messages, parent, std::current_exception(), QStringLiteral("Проект не сохранен."));
        return false;
    }
    return true;
}

// True when there is nothing to lose, or when the user discards the changes. After "Save", the
// result is whether the save went through, so a cancelled save dialog or a failed write keeps the
// project. "Cancel" gives false.
bool MayDiscardBeamProject(QWidget* parent, TBeamProjectSession& session, DesignQuestions& questions,
                           UserMessages& messages, const fs::path& startFolder) {
    if (!session.IsModified()) {
        return true;
    }
    switch (questions.SaveProjectChanges(parent, session.Name())) {
        case UnsavedChangesAnswer::Save:
            return SaveBeamProject(parent, session, questions, messages, startFolder, false);
        case UnsavedChangesAnswer::Discard:
            return true;
        case UnsavedChangesAnswer::Cancel:
            break;
    }
    return false;
}

}  // namespace balka
