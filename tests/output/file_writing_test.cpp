#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/path_text.h"
#include "output/file_error.h"
#include "output/file_writing.h"
#include "tests/support/expect_error.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace frm {
namespace {

using TWriter = void (*)(const std::filesystem::path&, std::string_view, TTemporaryNames&);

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

TEST_P(FileWritingTest, FailedWriteKeepsTheOldFileWhole) {
    // A name so long that no temporary name can be made beside it: the write fails before the old file
    // is touched.
    const auto path = Folder.Path() / (std::string(245, 'f') + ".bmp");
    WriteBytes(path, "old picture");
    EXPECT_THROW_AT(Write(path, "new picture"), ErrorKind::File, path,
                    testing::HasSubstr("«" + PathToUtf8(path) + "»"));
    EXPECT_EQ(ReadBytes(path), "old picture");
    EXPECT_EQ(FileCount(Folder.Path()), 1);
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

INSTANTIATE_TEST_SUITE_P(BothWriters, FileWritingTest,
                         ::testing::Values(&WriteFileAtomically, &WriteFileReplacing),
                         [](const ::testing::TestParamInfo<TWriter>& info) {
                             return info.param == &WriteFileAtomically ? "Atomically" : "Replacing";
                         });

}  // namespace
}  // namespace frm

}  // namespace balka
