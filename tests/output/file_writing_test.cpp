#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/path_text.h"
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include "output/file_error.h"
#include "output/file_writing.h"
#include "tests/support/expect_error.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace frm {
namespace {

using TWriter = void (*)(const std::filesystem::path&, std::string_view, TTemporaryNames&);

void WriteStaged(const std::filesystem::path& path, std::string_view bytes, TTemporaryNames& names) {
    WriteStagedFile(path, bytes, names.Temporaries());
}

class FileWritingTest : public ::testing::TestWithParam<TWriter> {
protected:
    void Write(const std::filesystem::path& path, std::string_view bytes) { GetParam()(path, bytes, Names); }

    TempFolder Folder;
    TTemporaryNames Names;
};

TEST_P(FileWritingTest, ReplacesTheOldFileAndLeavesNoTemporaries) {
    const auto path = Folder.Path() / "f1.bmp";
    WriteBytes(path, std::string(5000, 'o'));
    Write(path, "new");
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(FileCount(Folder.Path()), 1);
}

TEST_P(FileWritingTest, CreatesMissingFolders) {
    const auto path = Folder.Path() / "a" / "b" / "f1.bmp";
    Write(path, "x");
    EXPECT_EQ(ReadBytes(path), "x");
}

TEST(WriteFileAtomically, FailedWriteKeepsTheOldFileWhole) {
    // A name so long that no temporary name can be made beside it: the write fails before the old file
    // is touched.
    TempFolder folder;
    TTemporaryNames names;
    const auto path = folder.Path() / (std::string(245, 'f') + ".bmp");
    WriteBytes(path, "old picture");
    EXPECT_THROW_AT(WriteFileAtomically(path, "new picture", names), ErrorKind::File, path,
                    testing::HasSubstr("«" + PathToUtf8(path) + "»"));
    EXPECT_EQ(ReadBytes(path), "old picture");
    EXPECT_EQ(FileCount(folder.Path()), 1);
}

// The bytes of a UTF-8 text, for comparing with messages and for printing by GoogleTest.
std::string Bytes(std::u8string_view text) {
    return std::string(text.begin(), text.end());
}

TEST_P(FileWritingTest, RussianNamesReachTheDiskAndTheErrorMessageAsTheyAre) {
    // Windows keeps names in UTF-16: a name that went through the ANSI code page would come back altered.
    const std::u8string folderName = u8"Отчёты";
    const std::u8string fileName = u8"балка.html";
    const auto folder = Folder.Path() / folderName;
    Write(folder / fileName, "x");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(Bytes(entry.path().filename().u8string()));
    }
    EXPECT_EQ(names, std::vector<std::string>{Bytes(fileName)});
    EXPECT_EQ(ReadBytes(folder / fileName), "x");

    // A folder in the way of the file: the message names the path in UTF-8, the text of every message.
    const std::u8string blockedName = u8"рисунок.bmp";
    std::filesystem::create_directories(folder / blockedName);
    EXPECT_THROW_MSG(
        Write(folder / blockedName, "x"), ErrorKind::File,
        testing::AllOf(testing::HasSubstr(Bytes(folderName)), testing::HasSubstr(Bytes(blockedName) + "»")));
}

TEST_P(FileWritingTest, FileWhereTheFolderShouldBeIsAnError) {
    WriteBytes(Folder.Path() / "report", "");
    EXPECT_THROW_MSG(
        Write(Folder.Path() / "report" / "f1.bmp", "x"), ErrorKind::File,
        testing::StartsWith("Не удалось записать «" + PathToUtf8(Folder.Path() / "report" / "f1.bmp")));
}

TEST_P(FileWritingTest, AFolderLinkedToNothingIsNamedAsSuch) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need rights Windows does not give by default";
#endif
    std::filesystem::create_directory_symlink(Folder.Path() / "nowhere", Folder.Path() / "report");
    EXPECT_THROW_MSG(Write(Folder.Path() / "report" / "all_sections_report.html", "x"), ErrorKind::File,
                     testing::HasSubstr("символическая ссылка на несуществующую папку"));
}

TEST_P(FileWritingTest, AFailedWriteLeavesNoFolderItMade) {
    // The folders are made, then the temporary beside a name too long for the file system cannot be.
    const auto path = Folder.Path() / "a" / "b" / (std::string(300, 'f') + ".bmp");
    EXPECT_THROW(Write(path, "x"), Error);
    EXPECT_EQ(FileCount(Folder.Path()), 0);
}

TEST_P(FileWritingTest, APathEndingInASeparatorNamesNoFile) {
    EXPECT_THROW_MSG(Write(Folder.Path() / "x.pdf" / "", "x"), ErrorKind::File,
                     testing::HasSubstr("это имя папки, а не файла"));
    EXPECT_EQ(FileCount(Folder.Path()), 0);
}

#ifndef _WIN32
// A pipe standing where the program would put a file of its own is not replaced.
TEST_P(FileWritingTest, APipeInThePlaceOfAFileIsNotReplaced) {
    const auto path = Folder.Path() / "f1.bmp";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_THROW(Write(path, "x"), Error);
    EXPECT_EQ(std::filesystem::status(path).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(FileCount(Folder.Path()), 1);
}

// A link standing where the program puts a file of its own goes; what it leads to stays as it was.
TEST_P(FileWritingTest, ALinkInThePlaceOfAFileIsReplacedNotWrittenThrough) {
    const auto target = Folder.Path() / "elsewhere" / "notes.txt";
    WriteBytes(target, "the user's notes");
    const auto path = Folder.Path() / "report" / "f1.bmp";
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::create_symlink(target, path);
    Write(path, "picture");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(ReadBytes(path), "picture");
    EXPECT_EQ(ReadBytes(target), "the user's notes");
    EXPECT_EQ(FileCount(path.parent_path()), 1);
}
#endif

// A document written in pieces takes its place only when finished: until then, and for good when the
// writer is abandoned (an error while making the document), the old file stands whole and alone.
TEST(AtomicFileWriter, TheOldFileStandsUntilTheNewOneIsCommitted) {
    TempFolder folder;
    TTemporaryNames names;
    const auto path = folder.Path() / "all_sections_report.html";
    WriteBytes(path, "old table");
    {
        TAtomicFileWriter abandoned(path, names);
        abandoned.Write("half a ");
    }
    EXPECT_EQ(ReadBytes(path), "old table");
    EXPECT_EQ(FileCount(folder.Path()), 1);

    TAtomicFileWriter file(path, names);
    file.Write("new ");
    file.Write("table");
    EXPECT_EQ(ReadBytes(path), "old table");
    file.Commit();
    EXPECT_EQ(ReadBytes(path), "new table");
    EXPECT_EQ(FileCount(folder.Path()), 1);
}

// A folder that comes to stand where a file is being written (a report folder of that name, made meanwhile)
// is never swapped away for the file: the commit fails and the folder stays with what it holds.
TEST(AtomicFileWriter, AFolderMadeInTheFilesPlaceMeanwhileStays) {
    TempFolder folder;
    TTemporaryNames names;
    const auto path = folder.Path() / "x";
    TAtomicFileWriter file(path, names, FileNaming::User);
    file.Write("%PDF-");
    WriteBytes(path / "project.html", "the report");
    EXPECT_THROW_AT(file.Commit(), ErrorKind::File, path,
                    testing::HasSubstr("не удалось заменить прежний файл"));
    EXPECT_EQ(ReadBytes(path / "project.html"), "the report");
}

#ifndef _WIN32
// The temporaries that killed runs left beside a file go when the file is written again: those of its own
// name that no writer holds, and links of such a name (themselves). A live writer's temporary stays, and so
// does what only looks like one.
TEST(AtomicFileWriter, AKilledRunsTemporariesGoWithTheNextWrite) {
    TempFolder folder;
    TTemporaryNames names;
    const auto path = folder.Path() / "house.pdf";
    WriteBytes(path.string() + ".123456.tmp", "a killed run's");
    WriteBytes(folder.Path() / "work.txt", "the user's");
    std::filesystem::create_symlink(folder.Path() / "work.txt", path.string() + ".77.tmp");
    const std::vector<std::string> lookAlikes{path.string() + ".tmp", path.string() + ".12a.tmp",
                                              path.string() + ".12.tmp.bak",
                                              (folder.Path() / "other.pdf.12.tmp").string()};
    for (const std::string& name : lookAlikes) {
        WriteBytes(name, "the user's");
    }
    TAtomicFileWriter live(path, names);
    live.Write("the live one");
    {
        TAtomicFileWriter next(path, names);
        next.Commit();
    }
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".123456.tmp"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path.string() + ".77.tmp")));
    EXPECT_EQ(ReadBytes(folder.Path() / "work.txt"), "the user's");
    for (const std::string& name : lookAlikes) {
        EXPECT_EQ(ReadBytes(name), "the user's") << name;
    }
    live.Commit();
    EXPECT_EQ(ReadBytes(path), "the live one") << "the live writer's temporary was left to it";
    EXPECT_EQ(FileCount(folder.Path()), 6);
}
#endif

// Two writers of one folder (two programs, or two services objects) must not pick the same temporary
// name: each object is seeded on its own.
TEST(TemporaryNames, SuffixesRepeatNeitherWithinNorAcrossObjects) {
    TTemporaryNames first;
    std::set<std::string> drawn;
    for (int i = 0; i < 10000; ++i) {
        drawn.insert(first.Suffix());
    }
    EXPECT_EQ(drawn.size(), 10000u);
    TTemporaryNames second;
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(drawn.contains(second.Suffix()));
    }
}

#ifndef _WIN32
// A path the user names: a device, a pipe or a link there is written into and stays what it is; a socket is
// refused; a regular file is replaced in one step.
class UserFileTest : public ::testing::Test {
protected:
    TempFolder Folder;
    TTemporaryNames Names;
};

TEST_F(UserFileTest, APipeIsWrittenIntoAndStaysAPipe) {
    const auto pipe = Folder.Path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string read;
    std::thread reader([&] { read = ReadBytes(pipe); });
    WriteUserFile(pipe, "%PDF-1.4 all of it", Names);
    reader.join();
    EXPECT_EQ(read, "%PDF-1.4 all of it");
    EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(FileCount(Folder.Path()), 1) << "no temporary beside it";
}

// A device node of our own, never the system's /dev/null: making one needs the administrator.
TEST_F(UserFileTest, ADeviceIsWrittenIntoAndStaysADevice) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "making a device node needs the administrator";
    }
    const auto device = Folder.Path() / "null";
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0) << std::strerror(errno);
    WriteUserFile(device, "%PDF-1.4", Names);
    EXPECT_EQ(std::filesystem::status(device).type(), std::filesystem::file_type::character);
    EXPECT_EQ(FileCount(Folder.Path()), 1);
}

TEST_F(UserFileTest, ALinkIsWrittenThroughAndStaysALink) {
    const auto target = Folder.Path() / "reports" / "r.pdf";
    WriteBytes(target, "old");
    const auto link = Folder.Path() / "r.pdf";
    std::filesystem::create_symlink(target, link);
    WriteUserFile(link, "new", Names);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "new");
}

TEST_F(UserFileTest, ASocketIsRefused) {
    const auto path = Folder.Path() / "socket";
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(descriptor, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof(address.sun_path));
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_THROW(WriteUserFile(path, "x", Names), Error);
    EXPECT_EQ(std::filesystem::status(path).type(), std::filesystem::file_type::socket);
    ::close(descriptor);
}

TEST_F(UserFileTest, ARegularFileIsReplacedInOneStep) {
    const auto path = Folder.Path() / "r.pdf";
    WriteBytes(path, "old");
    WriteUserFile(path, "new", Names);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(FileCount(Folder.Path()), 1);
}
#endif

#ifndef _WIN32
// A write the system cuts short (here the run's file size limit, as a full disk would) names the reason and
// leaves no file and no temporary. Run in a child, whose limit and signal disposition the test runner never
// shares; the child's status says what it saw.
TEST_P(FileWritingTest, AWriteCutShortLeavesNothingAndNamesTheReason) {
    const auto path = Folder.Path() / "f1.bmp";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int status = 1;  // nothing thrown
        try {
            Write(path, std::string(1000, 'x'));
        } catch (const Error& error) {
            const bool reason = std::string(error.what()).find("(файл слишком большой)") != std::string::npos;
            status = !reason ? 2 : FileCount(Folder.Path()) != 0 ? 3 : 0;
        }
        ::_exit(status);
    }
    int raw = 0;
    ASSERT_EQ(::waitpid(child, &raw, 0), child);
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0) << "1: nothing thrown, 2: another reason, 3: a file left";
}
#endif

INSTANTIATE_TEST_SUITE_P(BothWriters, FileWritingTest, ::testing::Values(&WriteFileAtomically, &WriteStaged),
                         [](const ::testing::TestParamInfo<TWriter>& info) {
                             return info.param == &WriteFileAtomically ? "Atomically" : "Staged";
                         });

}  // namespace
}  // namespace frm

}  // namespace balka
