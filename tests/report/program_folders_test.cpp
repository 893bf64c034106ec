/*
 * Checks where the program takes its section catalogue, its report folder and its catalogue table
 * from, given three places and a probe that says which folders may be written. The places are the
 * executable's folder, an installed data folder beside it and the user's data folder. The fixture
 * lays out these places, and each case rebuilds the executable and user folders before calling
 * ResolveProgramFolders. The probe is passed in, so writability is decided by the test rather than
 * by the disk, except where FolderCanBeWritten itself is tested.
 */
#include "report/program_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "tests/support/temp_folder.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace balka {

namespace {

namespace fs = std::filesystem;

// An executable folder, an installed data folder with the sample catalogue and a user's data folder, laid
// out as each case needs.
class ProgramFoldersTest : public ::testing::Test {
protected:
    // The installed catalogue is written once and never removed, so it is present in every case.
    ProgramFoldersTest() { WriteBytes(Places.InstalledDataFolder / "sortament.ini", "installed"); }

    TempFolder Root;
    // The bin and share folders are siblings under one prefix, the way an installed program lies.
    // The user folder sits apart, under the home folder.
    const ProgramPlaces Places{Root.Path() / "prefix" / "bin", Root.Path() / "prefix" / "share" / "balka",
                               Root.Path() / "home" / ".local" / "share" / "balka"};
};

TEST_F(ProgramFoldersTest, ResolvedByLayoutAndWritability) {
    enum class Place { Program, Installed, User };
    struct Case {
        const char* Name;
        // This flag only decides whether a program catalogue exists. Both resource and report
        // folders are created in every case, so the installed cases differ from the build cases
        // only by this missing file.
        bool ProgramCatalogue;             // the executable's folder holds resource/sortament.ini
        bool UserCatalogue;                // the user's data folder holds sortament.ini
        std::set<std::string> Unwritable;  // folders in the executable's folder that the probe refuses
        Place Catalogue;
        Place Reports;
        Place Table;
        // Expected ReportFolderMoved. In these cases it is true only when a build layout's report
        // folder cannot be written and the reports go to the user's folder.
        bool Moved;
    };
    // In these cases a program catalogue wins over a user's catalogue, and a user's catalogue wins
    // over the installed one. The report folder and the table stay in the executable's folder only
    // in a build layout whose folder for them is writable.
    const Case cases[] = {
        {"build layout", true, true, {}, Place::Program, Place::Program, Place::Program, false},
        {"build layout, report folder read-only",
         true,
         false,
         {"report"},
         Place::Program,
         Place::User,
         Place::Program,
         true},
        {"build layout, resource folder read-only",
         true,
         false,
         {"resource"},
         Place::Program,
         Place::Program,
         Place::User,
         false},
        {"build layout, both read-only",
         true,
         false,
         {"report", "resource"},
         Place::Program,
         Place::User,
         Place::User,
         true},
        {"installed", false, false, {}, Place::Installed, Place::User, Place::User, false},
        {"installed, with a user catalogue", false, true, {}, Place::User, Place::User, Place::User, false},
        {"installed beside read-only folders",
         false,
         false,
         {"report", "resource"},
         Place::Installed,
         Place::User,
         Place::User,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path program = Places.ExecutableFolder;
        // Removing both folders first keeps files from an earlier case, such as the user's
        // catalogue, from deciding a later one.
        fs::remove_all(program);
        fs::remove_all(Places.UserDataFolder);
        fs::create_directories(program / "report");
        fs::create_directories(program / "resource");
        if (c.ProgramCatalogue) {
            WriteBytes(program / "resource" / "sortament.ini", "program");
        }
        if (c.UserCatalogue) {
            WriteBytes(Places.UserDataFolder / "sortament.ini", "user");
        }
        // The probe refuses only folders directly inside the executable's folder whose names are
        // listed. Every other folder, including the user's data folder, counts as writable.
        const FolderWritable probe = [&](const fs::path& folder) {
            return !(folder.parent_path() == program && c.Unwritable.contains(folder.filename().string()));
        };

        const ProgramFolders folders = ResolveProgramFolders(Places, probe);

        // Indexed by the Place value: Program 0, Installed 1, User 2.
        const fs::path catalogues[] = {program / "resource" / "sortament.ini",
                                       Places.InstalledDataFolder / "sortament.ini",
                                       Places.UserDataFolder / "sortament.ini"};
        EXPECT_EQ(folders.Catalog, catalogues[static_cast<int>(c.Catalogue)]);
        EXPECT_EQ(folders.ReportFolder,
                  c.Reports == Place::Program ? program / "report" : Places.UserDataFolder / "report");
        EXPECT_EQ(folders.CatalogTable, c.Table == Place::Program ? program / "resource" / "sortament.html"
                                                                  : Places.UserDataFolder / "sortament.html");
        EXPECT_EQ(folders.ReportFolderMoved, c.Moved);
    }
}

// ProgramFolderLayout uses no probe. All three paths are put under the given folder, and the
// report folder is never marked as moved.
TEST_F(ProgramFoldersTest, AProgramFolderNamedOnItsOwnIsTakenAsItStands) {
    const ProgramFolders folders = ProgramFolderLayout(Root.Path() / "app");
    EXPECT_EQ(folders.Catalog, Root.Path() / "app" / "resource" / "sortament.ini");
    EXPECT_EQ(folders.ReportFolder, Root.Path() / "app" / "report");
    EXPECT_EQ(folders.CatalogTable, Root.Path() / "app" / "resource" / "sortament.html");
    EXPECT_FALSE(folders.ReportFolderMoved);
}

// Without a user's data folder (HOME not set) nothing is looked for or written in the current folder: the
// documents stay in the program folder, and an installed program has no folder for them.
TEST_F(ProgramFoldersTest, AnUnknownUsersFolderIsNeverTheCurrentFolder) {
    // Nothing is writable and no user folder is known. A build layout still keeps its documents in
    // the program folder, since there is nowhere else that is not the current folder.
    const FolderWritable nothingWritable = [](const fs::path&) { return false; };
    ProgramPlaces places = Places;
    places.UserDataFolder.clear();
    WriteBytes(places.ExecutableFolder / "resource" / "sortament.ini", "program");
    ProgramFolders folders = ResolveProgramFolders(places, nothingWritable);
    EXPECT_TRUE(folders.UserDataFolderUnknown);
    EXPECT_FALSE(folders.ReportFolderMoved);
    EXPECT_EQ(folders.ReportFolder, places.ExecutableFolder / "report");
    EXPECT_EQ(folders.CatalogTable, places.ExecutableFolder / "resource" / "sortament.html");

    // Without the executable's folder the program counts as installed. The catalogue comes from
    // the installed data, and the report folder and table stay empty paths.
    fs::remove_all(places.ExecutableFolder);
    folders = ResolveProgramFolders(places, nothingWritable);
    EXPECT_EQ(folders.Catalog, places.InstalledDataFolder / "sortament.ini");
    EXPECT_TRUE(folders.ReportFolder.empty());
    EXPECT_TRUE(folders.CatalogTable.empty());
    // The fixture's own places have a user folder, so the flag stays false.
    EXPECT_FALSE(ResolveProgramFolders(Places, nothingWritable).UserDataFolderUnknown);
}

#ifndef _WIN32
// In these cases XDG_DATA_HOME is used with "balka" appended only when it is absolute. Otherwise
// an absolute HOME gives HOME/.local/share/balka. Anything else gives an empty path, so "/" as
// HOME gives "/.local/share/balka" while "home" gives nothing.
TEST(XdgUserDataFolder, TakesOnlyAbsolutePaths) {
    struct Case {
        const char* XdgDataHome;  // nullptr: not set
        const char* Home;
        const char* Folder;  // "" for unknown
    };
    const Case cases[] = {
        {"/data", "/home/u", "/data/balka"},
        {nullptr, "/home/u", "/home/u/.local/share/balka"},
        {"", "/home/u", "/home/u/.local/share/balka"},
        {"rel", "/home/u", "/home/u/.local/share/balka"},  // a relative XDG_DATA_HOME is ignored
        {"./rel", nullptr, ""},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
        {nullptr, "home", ""},
        {nullptr, "/", "/.local/share/balka"},
    };
    for (const Case& c : cases) {
        // The lookup answers only the two names and returns nullptr for anything unset, the way
        // getenv does.
        const fs::path folder = XdgUserDataFolder([&c](const char* name) {
            return std::string_view(name) == "XDG_DATA_HOME" ? c.XdgDataHome
                   : std::string_view(name) == "HOME"        ? c.Home
                                                             : nullptr;
        });
        EXPECT_EQ(folder, fs::path(c.Folder))
            << (c.XdgDataHome ? c.XdgDataHome : "unset") << ", " << (c.Home ? c.Home : "unset");
    }
}
#endif

TEST(InstalledDataFolder, IsTheSharedDataFolderBesideTheExecutables) {
    // The result is the share/balka folder beside the executable folder's parent; a trailing slash
    // on "/opt/balka/bin/" makes no difference.
    EXPECT_EQ(InstalledDataFolder(fs::path("/usr/bin")), fs::path("/usr/share/balka"));
    EXPECT_EQ(InstalledDataFolder(fs::path("/opt/balka/bin/")), fs::path("/opt/balka/share/balka"));
}

TEST(FolderCanBeWritten, TriesTheFolderOrItsNearestExistingParentAndLeavesNothing) {
    TempFolder root;
    EXPECT_TRUE(FolderCanBeWritten(root.Path()));
    // A missing folder is judged by its nearest existing parent, here the temporary root.
    EXPECT_TRUE(FolderCanBeWritten(root.Path() / "missing" / "report"));
    EXPECT_TRUE(fs::is_empty(root.Path())) << "the try is removed, a missing folder is not made";

    WriteBytes(root.Path() / "file", "in the way");
    // A file standing where the folder or one of its parents would be makes the answer false.
    EXPECT_FALSE(FolderCanBeWritten(root.Path() / "file"));
    EXPECT_FALSE(FolderCanBeWritten(root.Path() / "file" / "report"));
}

TEST(FolderCanBeWritten, AFolderWithoutWritePermissionIsNot) {
#ifdef _WIN32
    GTEST_SKIP() << "permission bits do not govern writing on Windows";
#else
    // A process running as root can write whatever the permission bits say, so the check would
    // mean nothing.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the administrator writes past the permission bits";
    }
    TempFolder root;
    const fs::path folder = root.Path() / "read-only";
    fs::create_directories(folder);
    // Only read and search are left for the owner. The folder and its missing child are both
    // refused, since the child's nearest existing parent is this folder.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(FolderCanBeWritten(folder));
    EXPECT_FALSE(FolderCanBeWritten(folder / "report"));
    // Write permission is given back so that TempFolder can remove the folder.
    fs::permissions(folder, fs::perms::owner_all);
#endif
}

}  // namespace

}  // namespace balka
