// A project's report folder kept by a check's rules, and inputs that could hold a run for ever, as a hostile
// user would try them on balka-cli: each case in a folder of its own, with the user's entries (files,
// folders, links, pipes) made where the report goes and found afterwards exactly as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/input/catalog_fixtures.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int Status = -1;
    std::string Err;
};

// A light 3 m span that the LVL section carries.
constexpr std::string_view kPassingBeam =
    "[scheme]\nspan_a = 3\n[loads]\npermanent = 50\nlive = 100\n[section]\nset = Набор 1\nmark = Л400\n";

// What stands at path, for comparing before and after: its type and its bytes, or the link's target.
std::string Entry(const fs::path& path) {
    const fs::file_status status = fs::symlink_status(path);
    switch (status.type()) {
        case fs::file_type::not_found:
            return "nothing";
        case fs::file_type::symlink:
            return "link to " + fs::read_symlink(path).string();
        case fs::file_type::directory:
            return "folder";
        case fs::file_type::regular:
            return "file: " + ReadBytes(path);
        case fs::file_type::fifo:
            return "pipe";
        default:
            return "other";
    }
}

// Every entry under folder with what it is, links not followed; nothing for a missing folder.
std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    if (fs::is_directory(fs::symlink_status(folder))) {
        for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator();
             ++it) {
            entries[fs::relative(it->path(), folder).string()] = Entry(it->path());
        }
    }
    return entries;
}

// A house of two and of three beams, an app folder with the small catalogue, and a report folder that is
// either one the user names (--out) or the program's own; and the user's entries, each remembered as made.
class HouseFolder {
public:
    explicit HouseFolder(bool userFolder = true) : UserFolder_(userFolder) {
        WriteBytes(App() / "resource" / "sortament.ini", kSmallCatalogue);
        std::string beams;
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            WriteBytes(Root() / ("b" + n + ".ini"), kPassingBeam);
            beams += "[beam " + n + "]\ndesign = b" + n + ".ini\nname = Б-" + n + "\n";
            WriteBytes(Root() / ("p" + n + ".ini"), beams);
        }
    }

    fs::path Root() const { return Temp_.Path(); }
    fs::path App() const { return Root() / "app"; }
    fs::path Report() const { return UserFolder_ ? Root() / "out" : App() / "report"; }

    // balka-cli with the command on the file of the house, writing into the report folder, and further words.
    RunResult Run(const std::string& command, const std::string& file,
                  const std::string& further = "") const {
        const std::string out = UserFolder_ ? " --out '" + Report().string() + "'" : "";
        return Cli(command + " '" + (Root() / file).string() + "' --app-folder '" + App().string() + "'" +
                   out + " " + further);
    }

    // balka-cli with the arguments (shell words) in the root folder, never for more than a minute: a read
    // that waits for ever ends with status 124.
    RunResult Cli(const std::string& arguments) const {
        const fs::path err = Root() / "stderr.txt";
        const std::string line =
            "cd '" + Root().string() + "' && timeout 60 env LC_ALL=C QT_QPA_PLATFORM=offscreen '" +
            std::string(BALKA_CLI_PATH) + "' " + arguments + " >/dev/null 2>'" + err.string() + "'";
        const int raw = std::system(line.c_str());
        RunResult result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(err)};
        fs::remove(err);
        return result;
    }

    // The user's entries, made and remembered: a file, a folder, a link, a pipe.
    void File(const fs::path& path, std::string_view bytes) {
        WriteBytes(path, bytes);
        Users_.push_back(path);
    }
    void Folder(const fs::path& path) {
        fs::create_directories(path);
        Users_.push_back(path);
    }
    void Link(const fs::path& target, const fs::path& link) {
        fs::create_symlink(target, link);
        Users_.push_back(link);
    }
    void Pipe(const fs::path& path) {
        fs::create_directories(path.parent_path());
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        Users_.push_back(path);
    }

    // Adds the name to the report folder's list, as a user's edit would.
    void AddToList(const std::string& name) const {
        const fs::path list = Report() / ".balka-report-files";
        WriteBytes(list, ReadBytes(list) + name + "\n");
    }

    // Each user's entry as it stands.
    std::map<fs::path, std::string> UsersEntries() const {
        std::map<fs::path, std::string> entries;
        for (const fs::path& path : Users_) {
            entries[path] = Entry(path);
        }
        return entries;
    }

private:
    TempFolder Temp_;
    bool UserFolder_;
    std::vector<fs::path> Users_;
};

struct FolderCase {
    const char* Name;
    // The earlier report and the user's entries, made before the run.
    std::function<void(HouseFolder&)> Prepare;
    const char* Command;  // "project" or "check"
    const char* File;
    int Status;
    std::vector<const char*> Written;  // entries of the report folder the run has written
    std::vector<const char*> Gone;     // entries of the earlier report the run has removed
};

// Each case of a project's report folder, in a folder the user names and in the program's own: every entry of
// the user's stays as it was (type, bytes, link), the program's own are written and removed as the case
// says, and the run exits as it says. A refused run leaves the whole folder as it was.
TEST(CliReportFolder, TheUsersEntriesStayWhateverAProjectOrACheckWrites) {
    const auto project = [](const char* file) {
        return [file](HouseFolder& house) { ASSERT_EQ(house.Run("project", file).Status, 0); };
    };
    const auto after = [](std::function<void(HouseFolder&)> first, std::function<void(HouseFolder&)> then) {
        return [first, then](HouseFolder& house) {
            first(house);
            then(house);
        };
    };
    const FolderCase cases[] = {
        {"the user's file and folder in a beam's folder stay through the next project",
         after(project("p3.ini"),
               [](HouseFolder& h) {
                   h.File(h.Report() / "beam-1" / "notes.txt", "notes");
                   h.Folder(h.Report() / "beam-1" / "photos");
                   h.File(h.Report() / "beam-1" / "photos" / "a.jpg", "photo");
               }),
         "project",
         "p3.ini",
         0,
         {"project.html", "beam-1/report.html", "beam-1/f1.bmp", "beam-3/report.html"},
         {}},
        {"a project shrinking by a beam keeps that beam's folder for the user's file in it",
         after(project("p3.ini"),
               [](HouseFolder& h) { h.File(h.Report() / "beam-3" / "notes.txt", "notes"); }),
         "project",
         "p2.ini",
         0,
         {"beam-2/report.html"},
         {"beam-3/report.html", "beam-3/f1.bmp", "beam-3/.balka-report-files"}},
        {"a project shrinking by a beam removes its folder that holds nothing of the user's",
         project("p3.ini"),
         "project",
         "p2.ini",
         0,
         {"beam-2/report.html"},
         {"beam-3"}},
        {"a check into a project's folder takes the beams' files, not the user's",
         after(project("p3.ini"),
               [](HouseFolder& h) { h.File(h.Report() / "beam-1" / "notes.txt", "notes"); }),
         "check",
         "b1.ini",
         0,
         {"report.html"},
         {"project.html", "beam-1/report.html", "beam-1/.balka-report-files", "beam-2"}},
        {"a list edited to name a user's folder beam-7 leaves it and what it holds",
         after(project("p3.ini"),
               [](HouseFolder& h) {
                   h.File(h.Report() / "beam-7" / "plan.txt", "plan");
                   h.File(h.Report() / "beam-7" / "report.html", "the user's copy");
                   h.AddToList("beam-7");
               }),
         "project",
         "p3.ini",
         0,
         {"beam-3/report.html"},
         {}},
        {"a list edited to name a top-level f1.bmp, which a project never writes, leaves it",
         after(project("p3.ini"),
               [](HouseFolder& h) {
                   h.File(h.Report() / "f1.bmp", "the user's picture");
                   h.AddToList("f1.bmp");
               }),
         "project",
         "p3.ini",
         0,
         {"project.html"},
         {}},
        {"a user's file named beam-1 refuses the project",
         [](HouseFolder& h) { h.File(h.Report() / "beam-1", "the user's file"); },
         "project",
         "p3.ini",
         3,
         {},
         {}},
        {"a link named beam-3 to a user's folder refuses the project",
         after(project("p2.ini"),
               [](HouseFolder& h) {
                   h.File(h.Root() / "mine" / "plan.txt", "plan");
                   h.Link(h.Root() / "mine", h.Report() / "beam-3");
               }),
         "project",
         "p3.ini",
         3,
         {},
         {}},
        {"a user's folder named beam-2 that no list names refuses the project",
         after(project("p1.ini"),
               [](HouseFolder& h) { h.File(h.Report() / "beam-2" / "x.txt", "the user's"); }),
         "project",
         "p2.ini",
         3,
         {},
         {}},
        {"a pipe in the place of the list refuses a check at once",
         [](HouseFolder& h) { h.Pipe(h.Report() / ".balka-report-files"); },
         "check",
         "b1.ini",
         3,
         {},
         {}},
        {"a pipe in the place of a beam's list refuses the project at once",
         after(project("p2.ini"),
               [](HouseFolder& h) {
                   fs::remove(h.Report() / "beam-2" / ".balka-report-files");
                   h.Pipe(h.Report() / "beam-2" / ".balka-report-files");
               }),
         "project",
         "p2.ini",
         3,
         {},
         {}},
    };
    for (const bool userFolder : {true, false}) {
        for (const FolderCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (userFolder ? " (--out)" : " (the program's report folder)"));
            HouseFolder house(userFolder);
            c.Prepare(house);
            if (testing::Test::HasFatalFailure()) {
                return;
            }
            // What the run is to write anew, marked where the earlier report has it.
            for (const char* name : c.Written) {
                if (fs::is_regular_file(fs::symlink_status(house.Report() / name))) {
                    WriteBytes(house.Report() / name, "stale");
                }
            }
            const std::map<fs::path, std::string> users = house.UsersEntries();
            const std::map<std::string, std::string> before = Tree(house.Report());
            const RunResult run = house.Run(c.Command, c.File);
            EXPECT_EQ(run.Status, c.Status) << run.Err;
            EXPECT_EQ(house.UsersEntries(), users);
            const std::map<std::string, std::string> now = Tree(house.Report());
            if (c.Status != 0) {
                EXPECT_EQ(now, before) << "a refused run writes nothing";
                EXPECT_NE(run.Err.find("уберите его или выберите другую папку"), std::string::npos)
                    << run.Err;
            }
            for (const char* name : c.Written) {
                EXPECT_TRUE(now.contains(name) && now.at(name) != "file: stale") << name;
            }
            for (const char* name : c.Gone) {
                EXPECT_TRUE(before.contains(name)) << name;
                EXPECT_FALSE(now.contains(name)) << name;
            }
        }
    }
}

// A pipe, a socket or a device given for an input is refused at once, before a read that would wait for a
// writer that never comes: the project file, a design of check and select, the catalogue.
TEST(CliReportFolder, APipeForAnInputIsRefusedAtOnce) {
    struct PipeCase {
        const char* Arguments;  // with PIPE for the pipe and APP for the app folder
        const char* Pipe;       // where the pipe stands, in the root folder
        const char* Said;
    };
    const PipeCase cases[] = {
        {"project PIPE --app-folder APP", "house.ini", "(это именованный канал, а не файл)"},
        {"check PIPE --app-folder APP", "design.ini", "(это именованный канал, а не файл)"},
        {"select PIPE --app-folder APP", "design.ini", "(это именованный канал, а не файл)"},
        {"check b1.ini --app-folder APP", "app2/resource/sortament.ini",
         "(это именованный канал, а не файл)"},
    };
    for (const PipeCase& c : cases) {
        SCOPED_TRACE(c.Arguments);
        HouseFolder house;
        const fs::path pipe = house.Root() / c.Pipe;
        house.Pipe(pipe);
        std::string arguments = c.Arguments;
        arguments.replace(
            arguments.find("APP"), 3,
            "'" + (std::string(c.Pipe).starts_with("app2") ? house.Root() / "app2" : house.App()).string() +
                "'");
        if (const std::size_t at = arguments.find("PIPE"); at != std::string::npos) {
            arguments.replace(at, 4, "'" + pipe.string() + "'");
        }
        const RunResult run = house.Cli(arguments);
        EXPECT_EQ(run.Status, 3) << run.Err;
        EXPECT_NE(run.Err.find(c.Said), std::string::npos) << run.Err;
        EXPECT_EQ(Entry(pipe), "pipe");
    }
}

// --out and --pdf that name the same place, however spelt, or a report folder inside the PDF's path: neither
// can be written, and nothing is, for a check and for a project. A PDF beside the report, or in its folder
// under a name of its own, is written.
TEST(CliReportFolder, OutAndPdfNamingTheSamePlaceAreRefused) {
    struct PlaceCase {
        const char* Out;
        const char* Pdf;
        int Status;
    };
    const PlaceCase cases[] = {
        {"x", "x", 3},   {"x", "./x", 3},   {"x/", "x", 3},          {"x", "x/", 3},
        {"x/a", "x", 3}, {"x", "x.pdf", 0}, {"x", "x/house.pdf", 0},
    };
    for (const char* command : {"check b1.ini", "project p2.ini"}) {
        for (const PlaceCase& c : cases) {
            SCOPED_TRACE(std::string(command) + " --out " + c.Out + " --pdf " + c.Pdf);
            HouseFolder house;
            const RunResult run = house.Cli(std::string(command) + " --app-folder '" + house.App().string() +
                                            "' --out " + c.Out + " --pdf " + c.Pdf);
            EXPECT_EQ(run.Status, c.Status) << run.Err;
            if (c.Status != 0) {
                EXPECT_NE(run.Err.find("это папка отчета или папка, в которой она лежит"), std::string::npos)
                    << run.Err;
                EXPECT_FALSE(fs::exists(house.Root() / "x"));
            } else {
                EXPECT_TRUE(ReadBytes(house.Root() / c.Pdf).starts_with("%PDF-"));
                EXPECT_TRUE(fs::is_directory(house.Root() / "x"));
            }
        }
    }
}

// What a run killed half-way left (SIGKILL: no chance to tidy up) goes with the next run that writes there,
// by the program's own names only: the PDF's temporary, the staging folder, the list's temporary. Look-alike
// names are the user's.
TEST(CliReportFolder, TheNextRunRemovesWhatAKilledRunLeft) {
    HouseFolder house;
    ASSERT_EQ(house.Run("project", "p2.ini").Status, 0);
    const fs::path out = house.Report();
    WriteBytes(house.Root() / "house.pdf.8123456789012345678.tmp", "a killed run's PDF");
    fs::create_directory(out / ".new-77");
    WriteBytes(out / ".new-77" / "project.html", "a killed run's report");
    WriteBytes(out / ".balka-report-files.42.tmp", "a killed run's list");
    house.File(house.Root() / "house.pdf.old.tmp", "the user's");
    house.File(house.Root() / "house.pdf.12.tmp.txt", "the user's");
    house.File(out / ".new-notes", "the user's");
    const std::map<fs::path, std::string> users = house.UsersEntries();
    ASSERT_EQ(house.Run("project", "p2.ini", "--pdf house.pdf").Status, 0);
    EXPECT_FALSE(fs::exists(house.Root() / "house.pdf.8123456789012345678.tmp"));
    EXPECT_FALSE(fs::exists(out / ".new-77"));
    EXPECT_FALSE(fs::exists(out / ".balka-report-files.42.tmp"));
    EXPECT_EQ(house.UsersEntries(), users);
    EXPECT_TRUE(ReadBytes(house.Root() / "house.pdf").starts_with("%PDF-"));
}

}  // namespace

}  // namespace balka
