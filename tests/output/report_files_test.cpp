/*
 * Tests how formulas become report pictures and how report documents are saved, using a temporary
 * folder and fake picture services. FormulaToHtml draws each formula on a canvas sized to the
 * parsed formula and writes it as f<counter>.bmp. It returns an HTML div with that image, whose
 * alt text is the formula's plain text, and advances the counter only when the picture was
 * written. SaveDocument writes text plus CRLF through a temporary file that replaces the target,
 * so a failed save leaves the old file intact. Both create a missing folder, and their file errors
 * quote the path in «».
 */
#include <gtest/gtest.h>

#include "common/path_text.h"
#include "output/file_error.h"
#include "output/file_writing.h"
#include "output/formula_error.h"
#include "output/report_files.h"
#include "tests/support/expect_error.h"
#include "tests/support/fake_canvas.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace frm {
namespace {

TEST(FormulaToHtml, WritesNumberedPicturesAndReturnsTheirHtml) {
    TempFolder folder;
    fakes::FakePictureServices services;
    // The counter names the picture file, so "a=b" becomes f1.bmp and the next formula f2.bmp.
    int counter = 1;
    EXPECT_EQ(FormulaToHtml("a=b", "left", counter, folder.Path(), services),
              "<div align=\"left\"><img src=\"f1.bmp\" alt=\"a=b\"></div>");
    EXPECT_EQ(counter, 2);
    // The alt text is the plain text, escaped for the attribute.
    EXPECT_EQ(FormulaToHtml("$frac${1}{2}<\"", "center", counter, folder.Path(), services),
              "<div align=\"center\"><img src=\"f2.bmp\" alt=\"(1)/(2)&lt;&quot;\"></div>");
    EXPECT_EQ(counter, 3);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "f1.bmp"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "f2.bmp"));
    // each picture was drawn on a canvas of exactly its size: "a" 8 + 3 + 17 + 3 + "b" 8, one row
    ASSERT_EQ(services.Drawings.size(), 2u);
    EXPECT_EQ(services.Drawings[0]->Width, 39);
    EXPECT_EQ(services.Drawings[0]->Height, 23);
    // The fraction formula needs a taller canvas: 47, the same height the parser gives
    // "ab=$frac${1}{2}".
    EXPECT_EQ(services.Drawings[1]->Height, 47);
    EXPECT_EQ(FileCount(folder.Path()), 2);  // no temporary files left behind
}

TEST(FormulaToHtml, CounterIsOneMoreThanThePicturesOfAReport) {
    TempFolder folder;
    fakes::FakePictureServices services;
    // Each pass restarts the counter at 1, so both passes write f1.bmp through f5.bmp under the
    // same names.
    for (int report = 0; report < 2; ++report) {
        int counter = 1;
        for (int k = 0; k < 5; ++k) {
            FormulaToHtml("x=" + std::to_string(k), "left", counter, folder.Path(), services);
        }
        // One call per picture: 1 + 5 = 6.
        EXPECT_EQ(counter, 6);
    }
    // the second report overwrote the first one's pictures
    EXPECT_EQ(FileCount(folder.Path()), 5);
}

TEST(FormulaToHtml, CreatesAMissingReportFolder) {
    TempFolder folder;
    fakes::FakePictureServices services;
    // The file name comes from the counter, not from how many files the folder holds, so 7 gives
    // f7.bmp.
    int counter = 7;
    FormulaToHtml("a", "left", counter, folder.Path() / "report", services);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "report" / "f7.bmp"));
}

TEST(FormulaToHtml, PictureThatCannotBeWrittenRaisesAnErrorNamingIt) {
    TempFolder folder;
    fakes::FakePictureServices services;
    // A plain file at the folder's path means neither the folder nor the picture can be created.
    WriteBytes(folder.Path() / "report", "a file where the folder should be");
    int counter = 1;
    EXPECT_THROW_MSG(FormulaToHtml("a=b", "left", counter, folder.Path() / "report", services),
                     ErrorKind::File,
                     testing::HasSubstr("«" + PathToUtf8(folder.Path() / "report" / "f1.bmp") + "»"));
    // A failed write leaves the counter alone, so the next formula reuses number 1.
    EXPECT_EQ(counter, 1);
}

TEST(FormulaToHtml, BadFormulaWritesNoPictureAndKeepsTheCounter) {
    TempFolder folder;
    fakes::FakePictureServices services;
    int counter = 3;
    EXPECT_THROW_MSG(FormulaToHtml("b$sp${x}", "left", counter, folder.Path(), services), ErrorKind::Internal,
                     testing::HasSubstr("«b$sp${x}»"));
    // Parsing fails before anything is drawn, so neither the counter nor the folder changes.
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(FileCount(folder.Path()), 0);
}

TEST(SaveDocument, OneLineWithCrLfAndNoByteOrderMark) {
    TempFolder folder;
    TTemporaryNames names;
    const auto path = folder.Path() / "report.html";
    // The expected bytes are the text's UTF-8 encoding with CRLF appended and no byte order mark
    // in front.
    SaveDocument(path, "<h1>Расчет балки</h1>", names);
    EXPECT_EQ(ReadBytes(path),
              "<h1>\xD0\xA0\xD0\xB0\xD1\x81\xD1\x87\xD0\xB5\xD1\x82 "
              "\xD0\xB1\xD0\xB0\xD0\xBB\xD0\xBA\xD0\xB8</h1>\r\n");
}

TEST(SaveDocument, ReplacesTheOldFileWithoutLeavingTemporaries) {
    TempFolder folder;
    TTemporaryNames names;
    const auto path = folder.Path() / "report.html";
    // The old file is much longer than the new text, so any bytes left over from it would show.
    WriteBytes(path, std::string(10000, 'x'));
    SaveDocument(path, "short", names);
    EXPECT_EQ(ReadBytes(path), "short\r\n");
    // Only report.html itself may remain, with no temporary file beside it.
    EXPECT_EQ(FileCount(folder.Path()), 1);
}

TEST(SaveDocument, CreatesAMissingFolder) {
    TempFolder folder;
    TTemporaryNames names;
    const auto path = folder.Path() / "report" / "window_report.html";
    SaveDocument(path, "<table></table>", names);
    EXPECT_EQ(ReadBytes(path), "<table></table>\r\n");
}

TEST(SaveDocument, FailedWriteKeepsTheOldFileWhole) {
    TempFolder folder;
    TTemporaryNames names;
    // A name so long that no temporary name can be made beside it: the write fails before the rename.
    const auto path = folder.Path() / (std::string(245, 'r') + ".html");
    WriteBytes(path, "old report");
    EXPECT_THROW_MSG(SaveDocument(path, "new report", names), ErrorKind::File,
                     testing::HasSubstr("«" + PathToUtf8(path) + "»"));
    EXPECT_EQ(ReadBytes(path), "old report");
    EXPECT_EQ(FileCount(folder.Path()), 1);
}

TEST(SaveDocument, FolderInTheWayIsAnErrorNamingThePath) {
    TempFolder folder;
    TTemporaryNames names;
    // A directory takes the document's name, so the final file cannot be put in its place.
    std::filesystem::create_directories(folder.Path() / "report.html");
    EXPECT_THROW_MSG(SaveDocument(folder.Path() / "report.html", "x", names), ErrorKind::File,
                     testing::HasSubstr("«" + PathToUtf8(folder.Path() / "report.html") + "»"));
}

}  // namespace
}  // namespace frm

}  // namespace balka
