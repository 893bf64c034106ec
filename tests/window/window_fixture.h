#pragma once
// The windows under test: one QApplication for the test program (offscreen on a large screen beside two
// small ones, with a region whose decimal separator is a comma), the six forms over a temporary
// program folder holding a small catalogue, and recording stand-ins for the desktop, the message boxes and
// the computing commands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "output/file_error.h"
#include "window/calculation_options_dialog.h"
#include "window/design_questions.h"
#include "window/extra_loads_dialog.h"
#include "window/forms.h"
#include "window/labeled_edit.h"

namespace balka {

// The application of the test program. It is made on first use and ended by the test environment
// after the last test, while the Qt libraries are still whole (ending it among the exit handlers
// crashes in Qt's own clean-up).
class ApplicationEnvironment : public ::testing::Environment {
public:
    static void Ensure() {
        std::unique_ptr<QApplication>& application = Instance();
        if (application) {
            return;
        }
        // Offscreen on the test screens (testscreens.json); a platform the caller names is taken as it is.
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (platform.isEmpty() || platform == "offscreen") {
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BALKA_TEST_SCREENS);
        }
        // Numbers are typed with the separator of this region: a comma.
        qputenv("LC_ALL", "");
        qputenv("LC_NUMERIC", "ru_RU.UTF-8");
        static int argc = 1;
        static char name[] = "tests_window";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
    }

    void TearDown() override { Instance().reset(); }

private:
    static std::unique_ptr<QApplication>& Instance() {
        static std::unique_ptr<QApplication> application;
        return application;
    }
};

inline ::testing::Environment* const kApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

inline void EnsureApplication() {
    ApplicationEnvironment::Ensure();
}

struct WithApplication {
    WithApplication() { EnsureApplication(); }
};

class RecordingOpener : public DesktopOpener {
public:
    bool Open(const QUrl& url, std::function<void()> failedLater) override {
        Opened.push_back(url);
        FailuresLater.push_back(std::move(failedLater));
        return Opens;
    }
    std::vector<QUrl> Opened;
    std::vector<std::function<void()>> FailuresLater;  // what each call was told to do when its helper fails
    bool Opens = true;                                 // whether the desktop takes what it is given
};

class RecordingMessages : public UserMessages {
public:
    void ShowMessage(QWidget*, const QString& text) override {
        Messages.push_back(text);
        Note();
    }
    void ShowError(QWidget*, const QString& text) override {
        Errors.push_back(text);
        Note();
    }
    bool ShowSaved(QWidget*, const QString& text) override {
        Saved.push_back(text);
        Note();
        return OpenSaved;
    }
    std::vector<QString> Messages;
    std::vector<QString> Errors;
    std::vector<QString> Saved;
    bool OpenSaved = false;                 // the answer to ShowSaved: open what was saved
    bool ShownUnderOverrideCursor = false;  // a message shown while the wait cursor was still on

private:
    void Note() { ShownUnderOverrideCursor |= QApplication::overrideCursor() != nullptr; }
};

// Answers each question with what the test has set, and keeps the questions.
class RecordingQuestions : public DesignQuestions {
public:
    std::filesystem::path FileToOpen(QWidget*, const std::filesystem::path& folder) override {
        OpenFolders.push_back(folder);
        return OpenAnswer;
    }
    std::filesystem::path FileToSave(QWidget*, const std::filesystem::path& suggested) override {
        SaveSuggestions.push_back(suggested);
        return SaveAnswer;
    }
    UnsavedChangesAnswer SaveChanges(QWidget*, const QString& designName) override {
        ChangesAsked.push_back(designName);
        return ChangesAnswer;
    }
    std::filesystem::path PdfFileToSave(QWidget*, const std::filesystem::path& suggested) override {
        PdfSuggestions.push_back(suggested);
        return PdfAnswer;
    }
    std::filesystem::path ReportCopyFolder(QWidget*, const std::filesystem::path& folder) override {
        CopyFolders.push_back(folder);
        return CopyAnswer;
    }
    std::filesystem::path ProjectFileToOpen(QWidget*, const std::filesystem::path& folder) override {
        OpenFolders.push_back(folder);
        return ProjectOpenAnswer;
    }
    std::filesystem::path ProjectFileToSave(QWidget*, const std::filesystem::path& suggested) override {
        SaveSuggestions.push_back(suggested);
        return ProjectSaveAnswer;
    }
    UnsavedChangesAnswer SaveProjectChanges(QWidget*, const QString& projectName) override {
        ProjectChangesAsked.push_back(projectName);
        return ChangesAnswer;
    }
    std::vector<std::filesystem::path> DesignFilesToAdd(QWidget*,
                                                        const std::filesystem::path& folder) override {
        OpenFolders.push_back(folder);
        return AddAnswer;
    }
    bool ConfirmSectionChanges(QWidget*, const QStringList& changes) override {
        ChangesShown.push_back(changes);
        return ConfirmAnswer;
    }

    std::filesystem::path OpenAnswer;
    std::filesystem::path SaveAnswer;
    std::filesystem::path PdfAnswer;
    std::filesystem::path CopyAnswer;
    std::vector<std::filesystem::path> PdfSuggestions;
    std::vector<std::filesystem::path> CopyFolders;
    UnsavedChangesAnswer ChangesAnswer = UnsavedChangesAnswer::Cancel;
    std::vector<std::filesystem::path> OpenFolders;
    std::vector<std::filesystem::path> SaveSuggestions;
    std::vector<QString> ChangesAsked;
    std::filesystem::path ProjectOpenAnswer;
    std::filesystem::path ProjectSaveAnswer;
    std::vector<QString> ProjectChangesAsked;
    std::vector<std::filesystem::path> AddAnswer;
    bool ConfirmAnswer = false;
    std::vector<QStringList> ChangesShown;
};

// Answers each command with the refusal or the page set by the test and keeps the form it was given.
class FakeCommands : public WindowCommands {
public:
    Outcome<CheckCommandResult> CheckSection(const CheckRequest& request, const SectionCatalog&,
                                             DesignInput&) override {
        Calls.push_back("CheckSection");
        Take(request.Form, request.DecimalSeparator, request.ReportFolder, request.Stamp);
        LastFolderUse = request.FolderUse;
        LastPdfFile = request.PdfFile;
        if (const auto* refusal = std::get_if<Refusal>(&Answer)) {
            return *refusal;
        }
        CheckCommandResult result;
        result.WindowReport = std::get<std::filesystem::path>(Answer);
        return result;
    }
    Outcome<SelectionCommandResult> SelectSections(const FormState& form, char separator,
                                                   const SectionCatalog&,
                                                   const std::filesystem::path& reportFolder, DesignInput&,
                                                   const DocumentStamp& stamp, CommandProgress*) override {
        Calls.push_back("SelectSections");
        Take(form, separator, reportFolder, stamp);
        if (const auto* refusal = std::get_if<Refusal>(&Answer)) {
            return *refusal;
        }
        SelectionCommandResult result;
        result.Document = std::get<std::filesystem::path>(Answer);
        return result;
    }
    // The project's report, run on the core without pictures worth drawing: the request is kept.
    Outcome<ProjectCommandResult> CheckProject(const ProjectRequest& request,
                                               const SectionCatalog&) override {
        Calls.push_back("CheckProject");
        LastProject = request;
        if (const auto* refusal = std::get_if<Refusal>(&Answer)) {
            return *refusal;
        }
        return ProjectCommandResult{};
    }

    Outcome<std::filesystem::path> Answer;  // the page shown, or the refusal
    bool Throw = false;
    std::vector<std::string> Calls;
    std::optional<Qt::CursorShape> CursorDuringCall;  // the application's override cursor, if any
    FormState LastForm;
    char LastSeparator = 0;
    std::filesystem::path LastReportFolder;
    DocumentStamp LastStamp;
    ReportFolderUse LastFolderUse = ReportFolderUse::Shared;  // of "Проверка"
    std::optional<std::filesystem::path> LastPdfFile;         // of "Проверка"
    std::optional<ProjectRequest> LastProject;                // of the project's report

private:
    void Take(const FormState& form, char separator, const std::filesystem::path& reportFolder,
              const DocumentStamp& stamp) {
        LastForm = form;
        LastSeparator = separator;
        LastReportFolder = reportFolder;
        LastStamp = stamp;
        const QCursor* cursor = QApplication::overrideCursor();
        CursorDuringCall = cursor != nullptr ? std::optional(cursor->shape()) : std::nullopt;
        if (Throw) {
            throw FileWriteError("report.html", "диск заполнен");
        }
    }
};

// Three sets: LVL flanges in sets 1 and 3, sawn timber in set 2.
inline constexpr const char* kSmallCatalogue =
    "[Общее]\nКоличество наборов=3\n"
    "[Набор 1]\nКоличество=2\n"
    "[Набор 1 Балка 1]\nМарка=ЛБ-200\nПолка=LVL\nСтенка=OSB-3\nСорт=1\nh=200\nb=45\nhf=45\nts=10\n"
    "[Набор 1 Балка 2]\nМарка=ЛБ-240\nПолка=LVL\nСтенка=OSB-3\nСорт=1\nh=240\nb=45\nhf=45\nts=10\n"
    "[Набор 2]\nКоличество=3\n"
    "[Набор 2 Балка 1]\nМарка=ДБ-300\nПолка=Древесина\nСтенка=OSB-3\nСорт=2\nh=300\nb=60\nhf=40\nts=9\n"
    "[Набор 2 Балка 2]\nМарка=ДБ-350\nПолка=Древесина\nСтенка=OSB-3\nСорт=2\nh=350\nb=60\nhf=40\nts=9\n"
    "[Набор 2 Балка 3]\nМарка=ДБ-400\nПолка=Древесина\nСтенка=OSB-3\nСорт=1\nh=400\nb=70\nhf=45\nts=12\n"
    "[Набор 3]\nКоличество=1\n"
    "[Набор 3 Балка 1]\nМарка=ЛБ-360\nПолка=LVL\nСтенка=OSB-3\nСорт=1\nh=360\nb=90\nhf=45\nts=10\n";

// A program folder with resource/ (holding the catalogue unless told otherwise) and report/.
class ProgramFolder {
public:
    explicit ProgramFolder(const char* catalogue = kSmallCatalogue) {
        QDir root(Folder.path());
        root.mkpath("resource");
        root.mkpath("report");
        if (catalogue != nullptr) {
            QFile file(root.filePath("resource/sortament.ini"));
            file.open(QIODevice::WriteOnly);
            file.write(catalogue);
        }
    }
    std::filesystem::path Path() const { return Folder.path().toStdString(); }

private:
    QTemporaryDir Folder;
};

// The six forms with the recording services.
class WindowTest : private WithApplication, public ::testing::Test {
protected:
    explicit WindowTest(std::unique_ptr<WindowCommands> commands = std::make_unique<FakeCommands>(),
                        const char* catalogue = kSmallCatalogue,
                        TForms::DialogTime dialogs = TForms::DialogTime::Now)
        : Folder(catalogue) {
        Commands = commands.get();
        auto opener = std::make_unique<RecordingOpener>();
        auto messages = std::make_unique<RecordingMessages>();
        Opener = opener.get();
        Messages = messages.get();
        Forms =
            std::make_unique<TForms>(TMainServices{ProgramFolderLayout(Folder.Path()), std::move(commands),
                                                   std::move(opener), std::move(messages)},
                                     dialogs);
    }

    TFMain& Main() const { return *Forms->FMain; }
    const TMainControls& C() const { return Main().Controls(); }
    FakeCommands& Fake() const { return dynamic_cast<FakeCommands&>(*Commands); }

    ProgramFolder Folder;
    WindowCommands* Commands = nullptr;
    RecordingOpener* Opener = nullptr;
    RecordingMessages* Messages = nullptr;
    std::unique_ptr<TForms> Forms;
};

// The main window shown and active, so that its controls can take the focus.
class ActiveWindowTest : public WindowTest {
protected:
    ActiveWindowTest() {
        Main().show();
        Main().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Main()));
    }
};

// The widget under a name, failing the test when there is none.
template <typename Widget>
Widget& Find(const QWidget& parent, const char* name) {
    auto* widget = parent.findChild<Widget*>(QString::fromUtf8(name));
    if (widget == nullptr) {
        throw std::runtime_error(std::string("no control named ") + name);
    }
    return *widget;
}

// Runs `open`, which opens a modal dialog of the type given; while it is shown, `inside` runs on it, and a
// dialog still shown after it is cancelled.
template <typename Dialog>
void WithModalDialog(const std::function<void()>& open, const std::function<void(Dialog&)>& inside) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        ran = true;
        ASSERT_NE(dialog, nullptr);
        inside(*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    open();
    EXPECT_TRUE(ran) << "the dialog was not opened";
}

inline void WithLoadsDialog(const std::function<void()>& open,
                            const std::function<void(TFExtraLoads&)>& inside) {
    WithModalDialog<TFExtraLoads>(open, inside);
}

inline void WithOptionsDialog(const std::function<void()>& open,
                              const std::function<void(TFCalculationOptions&)>& inside) {
    WithModalDialog<TFCalculationOptions>(open, inside);
}

}  // namespace balka
