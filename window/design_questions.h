#pragma once
// What the window asks the user about files, behind an interface so that tests can answer: the design file
// to open, the file to save it as, whether to save changes that would otherwise be lost, and where to save
// the check report: as a PDF file, or as a copy in a folder; for a project, its file, the designs to add to
// it and whether to write a selection into them.

#include <QString>
#include <QStringList>
#include <filesystem>
#include <vector>

class QWidget;

namespace balka {

enum class UnsavedChangesAnswer { Save, Discard, Cancel };

class DesignQuestions {
public:
    virtual ~DesignQuestions() = default;
    // The design file to open, starting in folder; empty when the user cancels.
    virtual std::filesystem::path FileToOpen(QWidget* parent, const std::filesystem::path& folder) = 0;
    // Where to save the design, suggested first; empty when the user cancels.
    virtual std::filesystem::path FileToSave(QWidget* parent, const std::filesystem::path& suggested) = 0;
    // "Сохранить" / "Не сохранять" / "Отмена" for the changes of the design named.
    virtual UnsavedChangesAnswer SaveChanges(QWidget* parent, const QString& designName) = 0;
    // Where to save the report as a PDF, suggested first; empty when the user cancels.
    virtual std::filesystem::path PdfFileToSave(QWidget* parent, const std::filesystem::path& suggested) = 0;
    // The folder to copy the report into, starting in folder; empty when the user cancels.
    virtual std::filesystem::path ReportCopyFolder(QWidget* parent, const std::filesystem::path& folder) = 0;
    // The project file to open, starting in folder, and where to save one, suggested first; empty when the
    // user cancels.
    virtual std::filesystem::path ProjectFileToOpen(QWidget* parent, const std::filesystem::path& folder) = 0;
    virtual std::filesystem::path ProjectFileToSave(QWidget* parent,
                                                    const std::filesystem::path& suggested) = 0;
    // "Сохранить" / "Не сохранять" / "Отмена" for the changes of the project named.
    virtual UnsavedChangesAnswer SaveProjectChanges(QWidget* parent, const QString& projectName) = 0;
    // The design files to add to a project, starting in folder; none when the user cancels.
    virtual std::vector<std::filesystem::path> DesignFilesToAdd(QWidget* parent,
                                                                const std::filesystem::path& folder) = 0;
    // Whether to write the sections a selection gave the beams into their design files, each change a line
    // ("Б-2: ЛБ-300 → ЛБ-360"): "Записать" or "Отмена".
    virtual bool ConfirmSectionChanges(QWidget* parent, const QStringList& changes) = 0;
};

// The real ones: QFileDialog with the filter of design files, and a message box.
class DesignDialogs : public DesignQuestions {
public:
    std::filesystem::path FileToOpen(QWidget* parent, const std::filesystem::path& folder) override;
    std::filesystem::path FileToSave(QWidget* parent, const std::filesystem::path& suggested) override;
    UnsavedChangesAnswer SaveChanges(QWidget* parent, const QString& designName) override;
    std::filesystem::path PdfFileToSave(QWidget* parent, const std::filesystem::path& suggested) override;
    std::filesystem::path ReportCopyFolder(QWidget* parent, const std::filesystem::path& folder) override;
    std::filesystem::path ProjectFileToOpen(QWidget* parent, const std::filesystem::path& folder) override;
    std::filesystem::path ProjectFileToSave(QWidget* parent, const std::filesystem::path& suggested) override;
    UnsavedChangesAnswer SaveProjectChanges(QWidget* parent, const QString& projectName) override;
    std::vector<std::filesystem::path> DesignFilesToAdd(QWidget* parent,
                                                        const std::filesystem::path& folder) override;
    bool ConfirmSectionChanges(QWidget* parent, const QStringList& changes) override;
};

// The filter of the file dialogs: "Расчет балки (*.ini)".
QString DesignFileFilter();

// The question of SaveChanges: "Сохранить изменения в расчете «балка1.ini»?".
QString SaveChangesQuestion(const QString& designName);

// The filter of the project files' dialogs: "Проект (*.ini)".
QString ProjectFileFilter();

// The question of SaveProjectChanges: "Сохранить изменения в проекте «дом.ini»?".
QString SaveProjectChangesQuestion(const QString& projectName);

// The question of ConfirmSectionChanges: what is written where, the changes one to a line, and that nothing
// else of the files changes.
QString SectionChangesQuestion(const QStringList& changes);

}  // namespace balka
