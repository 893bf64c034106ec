// The window program: the application titled "Балка", its six windows, the message loop.
// "balka DESIGN.ini" starts with that design.

#include <QApplication>
#include <QSettings>
#include <clocale>
#include <csignal>
#include <exception>
#include <memory>

#include "input/beam_project_file.h"
#include "report/qt/user_data_folder.h"
#include "window/after_first_paint.h"
#include "window/core_commands.h"
#include "window/error_text.h"
#include "window/forms.h"
#include "window/qt_text.h"
#include "window/qt_translations.h"
#include "window/window_services.h"

int main(int argc, char* argv[]) {
    using namespace balka;
#ifdef SIGXFSZ
    // A write past the file-size limit (ulimit -f) fails and is reported like any file that cannot be
    // written, instead of ending the program and leaving its temporaries.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication application(argc, argv);
    // Qt takes the user's locale for the C library too; the program's own number texts use the
    // regional separator explicitly, so the C functions keep the plain full stop.
    std::setlocale(LC_NUMERIC, "C");
    // The application name names the user's data folder (~/.local/share/balka), the desktop file name
    // ties the window to the installed balka.desktop.
    QApplication::setApplicationName(QString::fromUtf8(kProgramName));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kProgramName));
    // Without the file Qt's own texts stay English; the program's are Russian either way.
    const std::unique_ptr<QTranslator> qtTexts = LoadQtRussianTranslator();
    if (qtTexts) {
        QApplication::installTranslator(qtTexts.get());
    }
    MessageBoxes messages;
    try {
        TMainServices services;
        const std::filesystem::path executable = ToPath(QApplication::applicationDirPath());
        const ProgramPlaces places{executable, InstalledDataFolder(executable), UserDataFolder()};
        services.Folders = ResolveProgramFolders(places, FolderCanBeWritten);
        services.Commands = std::make_unique<CoreCommands>();
        services.Opener = std::make_unique<SystemDesktopOpener>();
        services.Messages = std::make_unique<MessageBoxes>();
        // ~/.config/balka/balka.conf
        services.Settings = std::make_unique<QSettings>(QSettings::UserScope, QString::fromUtf8(kProgramName),
                                                        QString::fromUtf8(kProgramName));
        TForms forms(std::move(services), TForms::DialogTime::Later);
        forms.FMain->show();
        // A design that cannot be read is named over the window, which starts as it would without it.
        // Opening one makes the dialogs at once, for its live-load choice; otherwise they are made once
        // the window is on screen.
        // A project file opens in "Проект…" once the window is on screen.
        std::filesystem::path project;
        if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1) {
            const std::filesystem::path file = ToPath(arguments.at(1));
            if (IsBeamProjectFile(file)) {
                project = file;
            } else {
                forms.FMain->Designs().Open(file);
            }
        }
        AfterFirstPaint(*forms.FMain, [&forms, project] {
            forms.MakeDialogs();
            if (!project.empty()) {
                forms.FMain->OpenBeamProject(project);
            }
        });
        return QApplication::exec();
    } catch (...) {
        ShowFailure(messages, nullptr, std::current_exception());
    }
    return 1;
}
