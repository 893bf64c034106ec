#pragma once
// Where the program reads its section catalogue and writes its documents. A program run from its build
// folder keeps everything beside its executable (resource/ and report/); an installed program reads the
// catalogue from the installed data folder, unless the user has one of their own, and writes into the
// user's data folder.

#include <filesystem>
#include <functional>

namespace balka {

// The name of the program's data folders (share/balka, ~/.local/share/balka) and so the application name
// under which Qt finds the user's one.
inline constexpr const char* kProgramName = "balka";

struct ProgramFolders {
    std::filesystem::path Catalog;       // sortament.ini, read at start
    std::filesystem::path ReportFolder;  // the check's documents and the selection table
    std::filesystem::path CatalogTable;  // sortament.html, written by "Сортамент"
    // The program folder holds the catalogue but its report folder cannot be written, so the reports go
    // to the user's data folder instead; the window says so.
    bool ReportFolderMoved = false;
    // The user's data folder is unknown (HOME is not set): the documents stay in the program folder even
    // where it cannot be written, and an installed program has no folder for them (ReportFolder and
    // CatalogTable empty).
    bool UserDataFolderUnknown = false;
};

// The places the program can choose from.
struct ProgramPlaces {
    std::filesystem::path ExecutableFolder;     // the folder of the running executable
    std::filesystem::path InstalledDataFolder;  // <prefix>/share/balka: the installed sample catalogue
    std::filesystem::path UserDataFolder;       // the user's own data folder of the program; empty: unknown
};

// Whether the program could write into the folder (creating it where it is missing).
using FolderWritable = std::function<bool(const std::filesystem::path& folder)>;

// One program folder as it stands: resource/sortament.ini, report/ and resource/sortament.html below it,
// nothing moved.
ProgramFolders ProgramFolderLayout(const std::filesystem::path& appFolder);

// The executable folder is the program folder when it holds resource/sortament.ini; its report folder
// and catalogue table go to the user's data folder when their folders cannot be written. Otherwise the
// catalogue is the user's data folder's sortament.ini when there is one, else the installed data folder's,
// and the documents go to the user's data folder (report/ and sortament.html). An unknown user's data
// folder is never looked for in the current folder (UserDataFolderUnknown).
ProgramFolders ResolveProgramFolders(const ProgramPlaces& places, const FolderWritable& writable);

// The user's data folder of the program by the XDG rules: $XDG_DATA_HOME/balka when that variable holds an
// absolute path (a relative one is ignored, as the rules say), else $HOME/.local/share/balka when HOME holds
// one; empty when neither does. variable gives an environment variable, nullptr when it is not set.
std::filesystem::path XdgUserDataFolder(const std::function<const char*(const char* name)>& variable);

// The data folder of a program installed with its executable in folder: <prefix>/share/balka.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executableFolder);

// Whether an entry can be made in the folder, or, for a missing folder, in its nearest existing parent: it
// makes one and removes it again. The permission bits alone do not tell (the administrator writes past
// them, a read-only mount refuses everyone).
bool FolderCanBeWritten(const std::filesystem::path& folder);

}  // namespace balka
