/*
 * Works out where the section catalogue is read and where the report folder and catalogue table
 * are written. ResolveProgramFolders starts from the executable folder's layout. When that folder
 * holds the catalogue, it sends only the unwritable destinations to the user's data folder;
 * otherwise the paths come from the user's or the installed data folder. FolderCanBeWritten
 * matches the FolderWritable shape.
 */
#include "report/program_folders.h"

#include <random>
#include <string>
#include <system_error>

#include "input/section_catalog.h"
#include "output/report_transaction.h"
#include "report/report_commands.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCatalogFileName = "sortament.ini";
constexpr const char* kCatalogTableName = "sortament.html";

// Any error counts as absence, so an unreadable path is treated as a missing one.
bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

ProgramFolders ProgramFolderLayout(const fs::path& appFolder) {
    return {CatalogIniPath(appFolder), ReportFolder(appFolder), CatalogTablePath(appFolder), false};
}

ProgramFolders ResolveProgramFolders(const ProgramPlaces& places, const FolderWritable& writable) {
    ProgramFolders folders = ProgramFolderLayout(places.ExecutableFolder);
    const bool userKnown = !places.UserDataFolder.empty();
    folders.UserDataFolderUnknown = !userKnown;
    const fs::path userReports = userKnown ? ReportFolder(places.UserDataFolder) : fs::path();
    const fs::path userTable = userKnown ? places.UserDataFolder / kCatalogTableName : fs::path();
    if (Exists(folders.Catalog)) {
        // With no user data folder the report folder stays put even when it cannot be written.
        if (userKnown && !writable(folders.ReportFolder)) {
            folders.ReportFolder = userReports;
            folders.ReportFolderMoved = true;
        }
        // The parent is tested because the table file itself may not exist yet.
        if (userKnown && !writable(folders.CatalogTable.parent_path())) {
            folders.CatalogTable = userTable;
        }
        return folders;
    }
    // The userKnown guard keeps an empty UserDataFolder from turning this into a bare
    // "sortament.ini" looked up in the current folder.
    const fs::path userCatalog = places.UserDataFolder / kCatalogFileName;
    folders.Catalog =
        userKnown && Exists(userCatalog) ? userCatalog : places.InstalledDataFolder / kCatalogFileName;
    folders.ReportFolder = userReports;
    folders.CatalogTable = userTable;
    return folders;
}

fs::path XdgUserDataFolder(const std::function<const char*(const char* name)>& variable) {
    const auto absolute = [&variable](const char* name) {
        const char* value = variable(name);
        const fs::path path = value != nullptr ? fs::path(value) : fs::path();
        // A relative value is dropped, so the caller falls through to HOME or to empty.
        return path.is_absolute() ? path : fs::path();
    };
    if (const fs::path data = absolute("XDG_DATA_HOME"); !data.empty()) {
        return data / kProgramName;
    }
    if (const fs::path home = absolute("HOME"); !home.empty()) {
        return home / ".local" / "share" / kProgramName;
    }
    return {};
}

fs::path InstalledDataFolder(const fs::path& executableFolder) {
    return (executableFolder / BALKA_DATA_FROM_BIN).lexically_normal();
}

bool FolderCanBeWritten(const fs::path& folder) {
    std::error_code error;
    fs::path existing = fs::absolute(folder, error);
    if (error) {
        return false;
    }
    // Climbs to the nearest existing ancestor; a path equal to its parent is the root, so nothing
    // on the way exists.
    while (!Exists(existing)) {
        if (existing == existing.parent_path()) {
            return false;
        }
        existing = existing.parent_path();
    }
    if (!fs::is_directory(existing, error)) {
        return false;
    }
    std::random_device random;
    const fs::path probe =
        existing / (kWriteProbePrefix + std::to_string(random()) + std::to_string(random()));
    // The random name keeps the probe from landing on an existing entry, which create_directory
    // would report as false.
    if (!fs::create_directory(probe, error)) {
        return false;
    }
    // A failed removal is ignored; the write already succeeded.
    fs::remove(probe, error);
    return true;
}

}  // namespace balka
