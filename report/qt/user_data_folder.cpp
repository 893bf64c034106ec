#include "report/qt/user_data_folder.h"

#include <QStandardPaths>
#include <QString>
#include <cstdlib>

#include "report/program_folders.h"

namespace balka {

std::filesystem::path UserDataFolder() {
#ifdef _WIN32
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return std::filesystem::path(folder.toStdU16String());
#else
    // Qt takes a relative XDG_DATA_HOME as it stands (reports in the current folder) and an unset HOME for
    // the root folder.
    return XdgUserDataFolder([](const char* name) { return std::getenv(name); });
#endif
}

}  // namespace balka
