/*
 * Shows the window's file and save questions with Qt dialogs. Each file question builds a
 * QFileDialog through AskForFile and reduces the outcome to one path with Chosen, empty on cancel.
 * The report folder uses NewFolderChooser instead, which creates a typed folder that does not
 * exist yet. The two unsaved-changes questions share AskToSave and differ only in the sentence
 * built by SaveChangesQuestion or SaveProjectChangesQuestion. Design and project files share the
 * ini extension and differ only in the filter caption and the window title.
 */
#include "window/design_questions.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "window/qt_text.h"
#include "window/window_services.h"

namespace balka {

namespace {

// Runs the dialog modally. A cancel, or an accept with nothing selected, gives an empty path;
// otherwise only the first selected file counts.
std::filesystem::path Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return ToPath(dialog.selectedFiles().constFirst());
}

std::filesystem::path AskForFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& caption,
                                 const std::filesystem::path& start,
                                 const QString& filter = DesignFileFilter(),
                                 const QString& suffix = QStringLiteral("ini")) {
    QFileDialog dialog(parent, caption, FromPath(start), filter);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that already exists, while saving accepts any name, a new one
    // included.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A name typed without its extension gets it all the same.
    dialog.setDefaultSuffix(suffix);
    return Chosen(dialog);
}

// The chooser of a folder that may not be there yet: a name typed into it that names no folder makes that
// folder (Qt's own chooser only says that the folder is not found).
class NewFolderChooser : public QFileDialog {
public:
    NewFolderChooser(QWidget* parent, const QString& caption, const QString& folder)
        : QFileDialog(parent, caption, folder) {
        setFileMode(QFileDialog::Directory);
        setOption(QFileDialog::ShowDirsOnly);
        // Qt's own chooser (not the desktop's, which makes folders itself) disables its button for a name
        // of no folder; here it stays enabled for one.
        NameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // The choose button is the Open button of the dialog's button box. When either it or the
        // name edit is not found among the children, no filter is installed and Qt's own enabling
        // stays as it is.
        if (const auto* buttons = findChild<QDialogButtonBox*>()) {
            ChooseButton = buttons->button(QDialogButtonBox::Open);
        }
        if (ChooseButton != nullptr && NameEdit != nullptr) {
            ChooseButton->installEventFilter(this);
        }
    }

    void accept() override {
        const QStringList chosen = selectedFiles();
        // A chosen path that does not exist is made by mkpath together with every missing parent.
        // If that fails, the warning is shown and the early return keeps the dialog open for
        // another choice. An existing path is accepted as it is.
        if (!chosen.isEmpty() && !QFileInfo::exists(chosen.constFirst()) &&
            !QDir().mkpath(chosen.constFirst())) {
            QMessageBox box(QMessageBox::Warning, windowTitle(),
                            QStringLiteral("Не удалось создать папку «%1». Выберите другую папку.")
                                .arg(QDir::toNativeSeparators(chosen.constFirst())),
                            QMessageBox::Ok, this);
            box.setTextFormat(Qt::PlainText);  // a path is never taken for markup
            box.exec();
            return;
        }
        QFileDialog::accept();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only a change to disabled is overridden. Enabling the button again raises another
        // EnabledChange, but that one finds the button enabled, so the filter does not loop; the
        // event still goes on to the base filter.
        if (watched == ChooseButton && event->type() == QEvent::EnabledChange && !ChooseButton->isEnabled() &&
            NamesNewFolder()) {
            ChooseButton->setEnabled(true);
        }
        return QFileDialog::eventFilter(watched, event);
    }

private:
    bool NamesNewFolder() const {
        // A blank or whitespace-only name never counts as a new folder, so the button is not
        // enabled again for it.
        if (NameEdit->text().trimmed().isEmpty()) {
            return false;
        }
        const QStringList chosen = selectedFiles();
        // The typed name is new when the first selected path does not exist on disk.
        return !chosen.isEmpty() && !QFileInfo::exists(chosen.constFirst());
    }

    QLineEdit* NameEdit = nullptr;
    QPushButton* ChooseButton = nullptr;
};

// "Сохранить" / "Не сохранять" / "Отмена" for the question.
UnsavedChangesAnswer AskToSave(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), question, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);  // it names the file
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape presses Отмена, and Enter the default Сохранить.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) {
        return UnsavedChangesAnswer::Save;
    }
    // Anything but the two named buttons is Cancel, Escape or no clicked button at all included,
    // so dismissing the box loses no changes.
    return box.clickedButton() == discard ? UnsavedChangesAnswer::Discard : UnsavedChangesAnswer::Cancel;
}

}  // namespace

// Both filters match *.ini; only the caption tells a design file from a project file.
QString DesignFileFilter() {
    return QStringLiteral("Расчет балки (*.ini)");
}

QString SaveChangesQuestion(const QString& designName) {
    return QStringLiteral("Сохранить изменения в расчете «%1»?").arg(designName);
}

std::filesystem::path DesignDialogs::FileToOpen(QWidget* parent, const std::filesystem::path& folder) {
    return AskForFile(parent, QFileDialog::AcceptOpen, QStringLiteral("Открыть расчет"), folder);
}

std::filesystem::path DesignDialogs::FileToSave(QWidget* parent, const std::filesystem::path& suggested) {
    return AskForFile(parent, QFileDialog::AcceptSave, QStringLiteral("Сохранить расчет"), suggested);
}

std::filesystem::path DesignDialogs::PdfFileToSave(QWidget* parent, const std::filesystem::path& suggested) {
    // Both the filter and the default suffix are overridden, so a name typed without extension
    // gets .pdf.
    return AskForFile(parent, QFileDialog::AcceptSave, QStringLiteral("Сохранить отчет в PDF"), suggested,
                      QStringLiteral("Документ PDF (*.pdf)"), QStringLiteral("pdf"));
}

std::filesystem::path DesignDialogs::ReportCopyFolder(QWidget* parent, const std::filesystem::path& folder) {
    // Returns the folder as chosen, or as just created by the chooser's accept; empty when
    // cancelled.
    NewFolderChooser dialog(parent, QStringLiteral("Сохранить отчет в папку"), FromPath(folder));
    return Chosen(dialog);
}

QString ProjectFileFilter() {
    return QStringLiteral("Проект (*.ini)");
}

QString SaveProjectChangesQuestion(const QString& projectName) {
    return QStringLiteral("Сохранить изменения в проекте «%1»?").arg(projectName);
}

std::filesystem::path DesignDialogs::ProjectFileToOpen(QWidget* parent, const std::filesystem::path& folder) {
    // Only the filter changes; the default suffix stays ini, as for designs.
    return AskForFile(parent, QFileDialog::AcceptOpen, QStringLiteral("Открыть проект"), folder,
                      ProjectFileFilter());
}

std::filesystem::path DesignDialogs::ProjectFileToSave(QWidget* parent,
                                                       const std::filesystem::path& suggested) {
    return AskForFile(parent, QFileDialog::AcceptSave, QStringLiteral("Сохранить проект"), suggested,
                      ProjectFileFilter());
}

UnsavedChangesAnswer DesignDialogs::SaveChanges(QWidget* parent, const QString& designName) {
    return AskToSave(parent, SaveChangesQuestion(designName));
}

UnsavedChangesAnswer DesignDialogs::SaveProjectChanges(QWidget* parent, const QString& projectName) {
    return AskToSave(parent, SaveProjectChangesQuestion(projectName));
}

}  // namespace balka
