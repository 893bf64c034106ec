// balka-cli: the commands of the main window without the window, for scripts.
#include <QCoreApplication>
#include <QGuiApplication>
#include <clocale>
#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/executable_folder.h"
#include "cli/run.h"
#include "cli/termination_signals.h"
#include "output/qt/qt_picture_services.h"
#include "report/qt/calculation_clock.h"
#include "report/qt/decimal_separator.h"
#include "report/qt/report_pdf.h"
#include "report/qt/user_data_folder.h"

namespace balka {

namespace {

// The C library speaks the user's language (the system's reasons when a file fails), but keeps the C form of
// numbers: the program writes its numbers with the separator it is given, and a comma from printf would
// corrupt them.
void TakeUserLocaleExceptNumbers() {
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
}

// The formula pictures are drawn with Qt, which needs an application object; without a window it runs on the
// "offscreen" platform unless the user chose another one. Made on first use, so that the commands without
// pictures need no graphics platform at all.
// Qt's own warnings (about the environment of the platform, say) are not balka-cli's output; critical and
// fatal messages still reach stderr.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "balka-cli: Ошибка библиотеки Qt (" << message.toStdString() << ").\n";
    }
}

class QtPictureServicesOnDemand {
public:
    QtPictureServicesOnDemand(int& argc, char** argv, TRunTemporaries& temporaries)
        : Argc(argc), Argv(argv), Temporaries(temporaries) {}

    TPictureServices& operator()() {
        if (!Services) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
                qputenv("QT_QPA_PLATFORM", "offscreen");
            }
            qInstallMessageHandler(QuietQtMessages);
            Application = std::make_unique<QGuiApplication>(Argc, Argv);
            // Qt sets the C library's locale from the environment; numbers are read and written by hand with
            // the regional separator, so the C number format must stay.
            std::setlocale(LC_NUMERIC, "C");
            Services = std::make_unique<TQtPictureServices>();
            Services->TemporaryNames().HoldIn(Temporaries);
        }
        return *Services;
    }

private:
    int& Argc;
    char** Argv;
    TRunTemporaries& Temporaries;
    std::unique_ptr<QGuiApplication> Application;
    std::unique_ptr<TQtPictureServices> Services;
};

// The folders given by --app-folder, or else those found from the executable's folder, the installed data
// folder beside it and the user's data folder. On Windows Qt names the user's folder after the application,
// which needs no application object for it.
ProgramFolders FoldersFor(const CliArguments& arguments, const char* argv0) {
    if (arguments.Command == CliCommand::Help || arguments.Command == CliCommand::Version) {
        return {};
    }
    if (arguments.AppFolder) {
        return ProgramFolderLayout(*arguments.AppFolder);
    }
    const std::filesystem::path executable = ExecutableFolder(argv0);
    QCoreApplication::setApplicationName(QString::fromUtf8(kProgramName));
    const ProgramPlaces places{executable, InstalledDataFolder(executable), UserDataFolder()};
    return ResolveProgramFolders(places, FolderCanBeWritten);
}

}  // namespace

}  // namespace balka

int main(int argc, char** argv) {
    using namespace balka;
    // Before any thread starts: what a run holds under temporary names goes when a signal ends it.
    TRunTemporaries temporaries;
    const TTerminationSignals endingSignals(temporaries);
    // balka-cli writes through the streams only; unbound from C's stdio they need no lock per character.
    std::ios::sync_with_stdio(false);
    TakeUserLocaleExceptNumbers();
    // As the window takes it: from the locale the environment names, whether the C library has it or not.
    const char decimalSeparator = SystemDecimalSeparator();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    CliArguments parsed;
    try {
        parsed = ParseArguments(arguments);
    } catch (...) {
        return ReportFailure(std::current_exception(), std::cerr);
    }
    const ProgramFolders folders = FoldersFor(parsed, argc > 0 ? argv[0] : nullptr);
    QtPictureServicesOnDemand pictureServices(argc, argv, temporaries);
    const CliServices services{
        std::ref(pictureServices),
        [&pictureServices](const PrintableReport& report, const std::filesystem::path& file) {
            pictureServices();  // the application the PDF's fonts need
            return ReportPdf(report, file);
        },
        CurrentCalculationTime, &temporaries,
        [&pictureServices](const std::vector<PrintableReport>& reports, const std::filesystem::path& file,
                           CommandProgress* progress) {
            pictureServices();  // the application the PDF's fonts need
            return ReportsPdf(reports, file, progress);
        }};
    return RunCli(parsed, folders, decimalSeparator, services, std::cout, std::cerr);
}
