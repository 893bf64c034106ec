#include "window/beam_project_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "common/bidi_text.h"
#include "design/summary_rows.h"
#include "output/file_error.h"
#include "report/beam_project_commands.h"
#include "report/beam_project_report.h"
#include "report/output_targets.h"
#include "window/busy_cursor.h"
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

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QString NativePath(const fs::path& file) {
    return QDir::toNativeSeparators(FromPath(file));
}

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

}  // namespace

TFBeamProject::TFBeamProject(QWidget* parent, BeamProjectServices services)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Services(std::move(services)),
      Object(new QLineEdit(this)),
      Designer(new QLineEdit(this)),
      Beams(new QTableWidget(0, kColumns, this)),
      PerGroup(new QCheckBox(QStringLiteral("одно сечение на группу"), this)),
      SectionsNote(new QLabel(this)) {
    setObjectName("FBeamProject");
    setFont(formstyle::FormFont());
    setModal(true);
    Object->setObjectName("LEBeamProjectObject");
    Designer->setObjectName("LEBeamProjectDesigner");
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
    Beams->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Beams->horizontalHeader()->setSectionResizeMode(kDesign, QHeaderView::Stretch);
    Beams->setMinimumSize(760, 260);

    auto* files = new QHBoxLayout;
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
    texts->addRow(QStringLiteral("Проектировщик"), Designer);

    auto* beams = new QHBoxLayout;
    add(beams, "BTAddBeam", QStringLiteral("Добавить текущий расчет"), &TFBeamProject::AddCurrentDesign);
    add(beams, "BTRemoveBeam", QStringLiteral("Удалить"), &TFBeamProject::RemoveBeam);
    add(beams, "BTOpenBeam", QStringLiteral("Открыть в форме"), &TFBeamProject::OpenInForm);
    beams->addStretch();

    auto* commands = new QHBoxLayout;
    add(commands, "BTCheckAll", QStringLiteral("Проверить все"), &TFBeamProject::CheckAll);
    add(commands, "BTSelectForAll", QStringLiteral("Подбор для всех"), &TFBeamProject::SelectForAll);
    commands->addWidget(PerGroup);
    commands->addStretch();
    add(commands, "BTProjectReport", QStringLiteral("Отчет проекта"), &TFBeamProject::WriteReport);
    add(commands, "BTProjectPdf", QStringLiteral("PDF проекта"), &TFBeamProject::WritePdf);
    QPushButton* close = NewButton(this, "BTClose", QStringLiteral("Закрыть"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    commands->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(files);
    layout->addLayout(texts);
    layout->addWidget(Beams);
    layout->addLayout(beams);
    layout->addWidget(SectionsNote);
    layout->addLayout(commands);

    connect(Beams, &QTableWidget::cellChanged, this,
            [this](int row, int column) { Guarded([this, row, column] { CellEdited(row, column); }); });
    const auto textsEdited = [this] {
        ProjectInfo texts = Services.Session.Project().Project;
        texts.Object = Utf8(Object->text());
        texts.Designer = Utf8(Designer->text());
        Services.Session.SetTexts(texts);
        ShowTitle();
    };
    connect(Object, &QLineEdit::textEdited, this, textsEdited);
    connect(Designer, &QLineEdit::textEdited, this, textsEdited);
    ShowProject();
}

void TFBeamProject::Guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (...) {
        ShowFailure(Services.Messages, this, std::current_exception());
    }
}

void TFBeamProject::ShowTitle() {
    const TBeamProjectSession& session = Services.Session;
    setWindowTitle(QStringLiteral("Проект — ") + session.Name() +
                   (session.IsModified() ? QStringLiteral("*") : QString()));
}

void TFBeamProject::ShowProject() {
    Showing = true;
    const TBeamProjectSession& session = Services.Session;
    const BeamProject& project = session.Project();
    Object->setText(Qs(project.Project.Object));
    Designer->setText(Qs(project.Project.Designer));
    Beams->setRowCount(static_cast<int>(project.Beams.size()));
    for (std::size_t i = 0; i < project.Beams.size(); ++i) {
        const ProjectBeam& beam = project.Beams[i];
        const int row = static_cast<int>(i);
        Beams->setItem(row, kMark, new QTableWidgetItem(Qs(beam.Name)));
        Beams->setItem(row, kCount, new QTableWidgetItem(QString::number(beam.Count)));
        Beams->setItem(row, kGroup, new QTableWidgetItem(Qs(beam.Group)));
        Beams->setItem(row, kDesign, ReadOnlyItem(Qs(BidiContained(beam.Design))));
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
    Showing = false;
}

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
        Beams->setCurrentCell(row, column);
    }
}

std::optional<std::size_t> TFBeamProject::ChosenBeam() const {
    const int row = Beams->currentRow();
    if (row < 0 || row >= Beams->rowCount()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(row);
}

void TFBeamProject::AddCurrentDesign() {
    const std::optional<std::pair<fs::path, std::string>> design = Services.SaveCurrentDesign();
    if (!design) {
        return;
    }
    const std::size_t row = Services.Session.AddBeam(design->first, design->second);
    ShowProject();
    Beams->setCurrentCell(static_cast<int>(row), kMark);
}

void TFBeamProject::RemoveBeam() {
    if (const std::optional<std::size_t> beam = ChosenBeam()) {
        Services.Session.RemoveBeam(*beam);
        ShowProject();
    }
}

void TFBeamProject::OpenInForm() {
    if (const std::optional<std::size_t> beam = ChosenBeam()) {
        DesignToOpen_ = Services.Session.DesignFile(*beam);
        accept();
    }
}

void TFBeamProject::CheckAll() {
    Check(ProjectSections::AsDesigned);
}

void TFBeamProject::SelectForAll() {
    Check(PerGroup->isChecked() ? ProjectSections::LightestPerGroup : ProjectSections::Lightest);
}

void TFBeamProject::Check(ProjectSections sections) {
    if (Services.Session.Project().Beams.empty()) {
        return;
    }
    Outcome<ProjectCheck> outcome = [&] {
        const BusyCursor busy;
        const std::vector<ProjectBeamDesign> designs =
            Services.Session.ReadDesigns(Services.Catalog, Services.DecimalSeparator);
        return CheckProject(designs, Services.Catalog, Services.DecimalSeparator, sections);
    }();
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        Services.Messages.ShowMessage(this, Qs(refusal->Message));
        return;
    }
    Services.Session.KeepCheck(std::get<ProjectCheck>(outcome), sections);
    ShowProject();
}

bool TFBeamProject::RunReport(const std::optional<fs::path>& pdf) {
    TBeamProjectSession& session = Services.Session;
    if (session.Project().Beams.empty()) {
        return false;
    }
    Outcome<ProjectCommandResult> outcome = [&]() -> Outcome<ProjectCommandResult> {
        const BusyCursor busy;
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
        return Services.Commands.CheckProject(request, Services.Catalog);
    }();
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        Services.Messages.ShowMessage(this, Qs(refusal->Message));
        return false;
    }
    const ProjectCommandResult& result = std::get<ProjectCommandResult>(outcome);
    session.KeepCheck(result.Check, session.Sections());
    if (Services.ReportWritten) {
        Services.ReportWritten(result.Discarded);
    }
    ShowProject();
    return true;
}

void TFBeamProject::WriteReport() {
    if (RunReport(std::nullopt)) {
        OpenOrSay(this, QUrl::fromLocalFile(FromPath(Services.ReportFolder / kProjectDocumentName)),
                  Services.Opener, Services.Messages);
    }
}

void TFBeamProject::WritePdf() {
    TBeamProjectSession& session = Services.Session;
    if (session.Project().Beams.empty()) {
        return;
    }
    fs::path suggested = session.File();
    if (suggested.empty()) {
        suggested = Services.StartFolder / ToPath(QStringLiteral("проект.ini"));
    }
    suggested.replace_extension(".pdf");
    const fs::path file = Services.Questions.PdfFileToSave(this, suggested);
    if (file.empty() || !RunReport(file)) {
        return;
    }
    if (Services.Messages.ShowSaved(
            this, QStringLiteral("Отчет проекта сохранен в файл «%1».").arg(NativePath(file)))) {
        OpenOrSay(this, QUrl::fromLocalFile(FromPath(file)), Services.Opener, Services.Messages);
    }
}

bool TFBeamProject::MayDiscardChanges() {
    return MayDiscardBeamProject(this, Services.Session, Services.Questions, Services.Messages,
                                 Services.StartFolder);
}

void TFBeamProject::NewProject() {
    if (MayDiscardChanges()) {
        Services.Session.New();
        ShowProject();
    }
}

void TFBeamProject::OpenProject() {
    if (!MayDiscardChanges()) {
        return;
    }
    const fs::path start =
        Services.Session.File().empty() ? Services.StartFolder : Services.Session.File().parent_path();
    const fs::path file = Services.Questions.ProjectFileToOpen(this, start);
    if (file.empty()) {
        return;
    }
    try {
        Services.Session.Open(file);
    } catch (const Error&) {
        ShowFailure(Services.Messages, this, std::current_exception(), QStringLiteral("Проект не открыт."));
    }
    ShowProject();
}

bool TFBeamProject::SaveProject() {
    const bool saved = SaveBeamProject(this, Services.Session, Services.Questions, Services.Messages,
                                       Services.StartFolder, false);
    ShowProject();
    return saved;
}

bool TFBeamProject::SaveProjectAs() {
    const bool saved = SaveBeamProject(this, Services.Session, Services.Questions, Services.Messages,
                                       Services.StartFolder, true);
    ShowProject();
    return saved;
}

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
