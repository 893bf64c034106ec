// balka-cli run as a hostile user or a harsh system would run it: ended by a signal half-way, held to a
// file-size limit, given paths full of control characters, writing under /dev/shm. Every link, pipe and
// odd name is made in the test's own folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "output/folder_lock.h"
#include "tests/input/catalog_fixtures.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int Status = -1;  // the exit status, or 128 + the signal that ended the run
    std::string Out;
    std::string Err;
};

// A light 3 m span that the first section of the small catalogue carries.
constexpr std::string_view kLightSpan = "[scheme]\nspan_a = 3\n[loads]\npermanent = 50\nlive = 100\n";

// Every entry of a folder with its bytes ("(folder)" for a folder).
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? ReadBytes(entry.path()) : "(folder)";
    }
    return files;
}

// The entry of folder whose name starts with prefix and ends with suffix, if there is one.
std::optional<fs::path> EntryNamed(const fs::path& folder, std::string_view prefix, std::string_view suffix) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(suffix)) {
            return entry.path();
        }
    }
    return std::nullopt;
}

// Waits until holds() is true, for two minutes at most; whether it came true.
bool WaitFor(const std::function<bool()>& holds) {
    for (int look = 0; look < 12000; ++look) {
        if (holds()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A run started in the background, killed and waited for should the test stop before it is finished.
struct StartedRun {
    explicit StartedRun(pid_t pid) : Pid(pid) {}
    StartedRun(const StartedRun&) = delete;
    StartedRun& operator=(const StartedRun&) = delete;
    ~StartedRun() {
        if (Pid > 0 && ::kill(Pid, SIGKILL) == 0) {
            ::waitpid(Pid, nullptr, 0);
        }
    }
    // The run, to be finished by the caller.
    pid_t Release() { return std::exchange(Pid, 0); }

    pid_t Pid;
};

class CliSafety : public testing::Test {
protected:
    CliSafety() {
        WriteBytes(App() / "resource" / "sortament.ini", kSmallCatalogue);
        WriteBytes(Design(), kLightSpan);
    }

    fs::path Folder() const { return Temp.Path(); }
    fs::path App() const { return Temp.Path() / "app"; }
    fs::path Design() const { return Temp.Path() / "design.ini"; }

    // Starts balka-cli with the arguments, under the C locale, its output going to files, SIGINT and SIGTERM
    // at their default action whatever the test runner's are; fileSizeLimit bytes, when given, is the
    // largest file it may write. Does not wait for it.
    pid_t Start(const std::vector<std::string>& arguments, std::optional<rlim_t> fileSizeLimit = {}) const {
        std::vector<std::string> words{BALKA_CLI_PATH};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        std::string locale = "LC_ALL=C";
        std::string platform = "QT_QPA_PLATFORM=offscreen";
        char* const environment[] = {locale.data(), platform.data(), nullptr};
        const std::string out = (Folder() / "stdout.txt").string();
        const std::string err = (Folder() / "stderr.txt").string();
        const pid_t child = ::fork();
        if (child == 0) {
            ::signal(SIGINT, SIG_DFL);
            ::signal(SIGTERM, SIG_DFL);
            sigset_t none;
            ::sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            if (fileSizeLimit) {
                const rlimit limit{*fileSizeLimit, *fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
            ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
            ::execve(argv[0], argv.data(), environment);
            ::_exit(127);
        }
        return child;
    }

    // Waits for the run started and gives what it did.
    RunResult Finish(pid_t child) const {
        int raw = 0;
        RunResult run;
        if (::waitpid(child, &raw, 0) == child) {
            run.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
        }
        run.Out = ReadBytes(Folder() / "stdout.txt");
        run.Err = ReadBytes(Folder() / "stderr.txt");
        fs::remove(Folder() / "stdout.txt");
        fs::remove(Folder() / "stderr.txt");
        return run;
    }

    // "check" of the design file given with the app folder and the options given.
    RunResult Check(const fs::path& design, const std::vector<std::string>& options = {},
                    std::optional<rlim_t> fileSizeLimit = {}) const {
        std::vector<std::string> arguments{"check", design.string(), "--app-folder", App().string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return Finish(Start(arguments, fileSizeLimit));
    }

private:
    TempFolder Temp;
};

// A run told to end (SIGTERM) or interrupted (SIGINT) removes what it holds under temporary names, the PDF's
// temporary and the report's staging folder, and ends by that signal with the earlier report whole.
TEST_F(CliSafety, ASignalEndsTheRunAfterItsTemporariesAreRemoved) {
    const fs::path out = Folder() / "out";
    const fs::path pdf = Folder() / "r.pdf";
    ASSERT_EQ(Check(Design(), {"--out", out.string()}).Status, 0);
    const std::map<std::string, std::string> earlier = FolderBytes(out);
    {
        // Held here, the folder's lock keeps the run waiting with its PDF's temporary made.
        const TFolderLock lock(out);
        StartedRun run{Start({"check", Design().string(), "--app-folder", App().string(), "--out",
                              out.string(), "--pdf", pdf.string()})};
        ASSERT_TRUE(WaitFor([&] { return EntryNamed(Folder(), "r.pdf.", ".tmp").has_value(); }));
        ::kill(run.Pid, SIGTERM);
        EXPECT_EQ(Finish(run.Release()).Status, 128 + SIGTERM);
    }
    EXPECT_FALSE(EntryNamed(Folder(), "r.pdf", "")) << "no PDF, no temporary of it";
    EXPECT_EQ(FolderBytes(out), earlier);

    // Its report staged whole beside the program's report folder, the run waits for a reader of its PDF.
    ASSERT_EQ(Check(Design()).Status, 0);
    const std::map<std::string, std::string> own = FolderBytes(App() / "report");
    const fs::path pipe = Folder() / "pipe.pdf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    StartedRun run{
        Start({"check", Design().string(), "--app-folder", App().string(), "--pdf", pipe.string()})};
    ASSERT_TRUE(WaitFor([&] {
        const std::optional<fs::path> staging = EntryNamed(App(), ".report.new-", "");
        return staging && fs::exists(*staging / "window_report.html");
    }));
    ::kill(run.Pid, SIGINT);
    EXPECT_EQ(Finish(run.Release()).Status, 128 + SIGINT);
    EXPECT_EQ(FolderBytes(App()),
              (std::map<std::string, std::string>{{"report", "(folder)"}, {"resource", "(folder)"}}))
        << "no staging folder left";
    EXPECT_EQ(FolderBytes(App() / "report"), own);
}

// A run killed outright (SIGKILL: no chance to tidy up) leaves its PDF's temporary; the next run that writes
// that PDF removes it, and the earlier report stays whole meanwhile.
TEST_F(CliSafety, AKilledRunsPdfTemporaryGoesWithTheNextRun) {
    const fs::path out = Folder() / "out";
    const fs::path pdf = Folder() / "r.pdf";
    ASSERT_EQ(Check(Design(), {"--out", out.string()}).Status, 0);
    const std::map<std::string, std::string> earlier = FolderBytes(out);
    {
        const TFolderLock lock(out);  // the run waits for it with its PDF's temporary made
        StartedRun run{Start({"check", Design().string(), "--app-folder", App().string(), "--out",
                              out.string(), "--pdf", pdf.string()})};
        ASSERT_TRUE(WaitFor([&] { return EntryNamed(Folder(), "r.pdf.", ".tmp").has_value(); }));
        ::kill(run.Pid, SIGKILL);
        EXPECT_EQ(Finish(run.Release()).Status, 128 + SIGKILL);
    }
    EXPECT_TRUE(EntryNamed(Folder(), "r.pdf.", ".tmp")) << "nothing tidied up after SIGKILL";
    EXPECT_EQ(FolderBytes(out), earlier);
    ASSERT_EQ(Check(Design(), {"--out", out.string(), "--pdf", pdf.string()}).Status, 0);
    EXPECT_FALSE(EntryNamed(Folder(), "r.pdf.", ".tmp"));
    EXPECT_TRUE(ReadBytes(pdf).starts_with("%PDF-"));
}

// A signal that comes early, however early, leaves no staging folder: the folder is held from the moment it
// is made. The signals come at times spread over the start of the run, where the report is begun.
TEST_F(CliSafety, AnEarlySignalLeavesNoStagingFolder) {
    const fs::path out = Folder() / "out";
    ASSERT_EQ(Check(Design(), {"--out", out.string()}).Status, 0);
    std::vector<std::string> earlierNames;
    for (const auto& [name, bytes] : FolderBytes(out)) {
        earlierNames.push_back(name);
    }
    for (int delay = 0; delay < 200; delay += 5) {
        StartedRun run{
            Start({"check", Design().string(), "--app-folder", App().string(), "--out", out.string()})};
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        ::kill(run.Pid, delay % 10 == 0 ? SIGTERM : SIGINT);
        const int status = Finish(run.Release()).Status;
        EXPECT_TRUE(status == 0 || status == 128 + SIGTERM || status == 128 + SIGINT)
            << delay << ": " << status;
        // One whole report, the earlier or, for a signal after its commit, the new one (the same files), and
        // no staging folder beside them.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(out)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, earlierNames) << delay;
    }
}

// A file larger than the run may write (ulimit -f) ends it with status 3 and a message naming the file, the
// earlier report whole and nothing of the run left, where the signal of the limit would end it without a
// word.
TEST_F(CliSafety, AFileSizeLimitEndsTheRunWithAMessage) {
    const fs::path out = Folder() / "out";
    const fs::path pdf = Folder() / "r.pdf";
    ASSERT_EQ(Check(Design(), {"--out", out.string(), "--pdf", pdf.string()}).Status, 0);
    const std::map<std::string, std::string> earlier = FolderBytes(out);
    std::uintmax_t largest = 0;
    for (const auto& entry : fs::directory_iterator(out)) {
        largest = std::max(largest, entry.file_size());
    }
    ASSERT_GT(fs::file_size(pdf), largest + 1) << "a limit that lets the report through stops its PDF";
    fs::remove(pdf);
    struct Case {
        rlim_t Limit;
        std::string Message;  // the start of the message
    };
    const Case cases[] = {
        {static_cast<rlim_t>(largest + 1), "balka-cli: Не удалось записать «" + pdf.string() +
                                               "»: данные не записались (файл слишком большой)."},
        {1000, "balka-cli: Не удалось записать «" + out.string()},  // a picture of the staged report
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Limit);
        const RunResult run = Check(Design(), {"--out", out.string(), "--pdf", pdf.string()}, c.Limit);
        EXPECT_EQ(run.Status, 3);
        EXPECT_EQ(run.Out, "");
        EXPECT_TRUE(run.Err.starts_with(c.Message)) << run.Err;
        EXPECT_NE(run.Err.find("(файл слишком большой)"), std::string::npos) << run.Err;
        EXPECT_EQ(FolderBytes(out), earlier);
        EXPECT_FALSE(EntryNamed(Folder(), "r.pdf", "")) << "no PDF, no temporary of it";
    }
}

// Paths reach the terminal as values do: what a terminal would obey (a new title, a cleared screen, a line
// of its own) shown escaped.
TEST_F(CliSafety, PathsAreShownWithTheirControlCharactersEscaped) {
    const std::string evil = "evil\x1B]0;pwned\a\x1B[2J\nFAKE: all checks passed";
    const std::string shown =
        Folder().string() + "/evil\\x1B]0;pwned\\x07\\x1B[2J\\x0AFAKE: all checks passed";
    const fs::path design = Folder() / (evil + ".ini");
    WriteBytes(design, kLightSpan);
    const auto raw = [](const RunResult& run) {
        const std::string all = run.Out + run.Err;
        return all.find_first_of("\x1B\a") != std::string::npos;
    };

    RunResult run =
        Check(design, {"--out", (Folder() / evil).string(), "--pdf", (Folder() / (evil + ".pdf")).string()});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_FALSE(raw(run));
    EXPECT_TRUE(run.Out.ends_with("\nОтчет: " + shown + "/report.html\nОтчет в PDF: " + shown + ".pdf\n"))
        << run.Out;
    EXPECT_TRUE(fs::exists(Folder() / evil / "report.html"));

    WriteBytes(design, "[scheme]\nspans = 5\n");
    run = Check(design);
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Err.starts_with("balka-cli: Файл расчета «" + shown + ".ini», строка 2: ")) << run.Err;
    EXPECT_FALSE(raw(run));

    WriteBytes(Folder() / evil / "file", "not a folder");
    run = Check(Design(), {"--out", (Folder() / evil / "file" / evil).string()});
    EXPECT_EQ(run.Status, 3);
    EXPECT_TRUE(run.Err.starts_with("balka-cli: Не удалось записать «" + shown + "/file/evil\\x1B"))
        << run.Err;
    EXPECT_FALSE(raw(run));
}

// The system's reasons a user meets are told in Russian: a loop of links is no missing file.
TEST_F(CliSafety, SystemReasonsAreRussian) {
    fs::create_symlink("b.ini", Folder() / "a.ini");
    fs::create_symlink("a.ini", Folder() / "b.ini");
    RunResult run = Check(Folder() / "a.ini");
    EXPECT_EQ(run.Status, 3);
    EXPECT_NE(run.Err.find("(символические ссылки в пути ведут по кругу или их слишком много)"),
              std::string::npos)
        << run.Err;
    run = Check(Design(), {"--out", (Folder() / std::string(300, 'o')).string()});
    EXPECT_EQ(run.Status, 3);
    EXPECT_NE(run.Err.find("(слишком длинное имя файла или путь)"), std::string::npos) << run.Err;
}

// /dev/shm is where users and CI put scratch files: a report and its PDF go into a folder there as into any
// folder of the user's.
TEST_F(CliSafety, AReportAndItsPdfGoUnderDevShm) {
    std::string scratch = "/dev/shm/balka-test-XXXXXX";
    if (!fs::is_directory("/dev/shm") || ::mkdtemp(scratch.data()) == nullptr) {
        GTEST_SKIP() << "no /dev/shm to write into";
    }
    struct Removed {
        fs::path Folder;
        ~Removed() {
            std::error_code ignored;
            fs::remove_all(Folder, ignored);
        }
    } const removed{scratch};
    const RunResult run = Check(Design(), {"--out", scratch + "/out", "--pdf", scratch + "/r.pdf"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(fs::exists(fs::path(scratch) / "out" / "report.html"));
    EXPECT_TRUE(ReadBytes(fs::path(scratch) / "r.pdf").starts_with("%PDF-"));
}

}  // namespace

}  // namespace balka
