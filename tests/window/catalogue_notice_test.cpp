// The notice of the result pane about the section catalogue: why the file could not be read, a file
// without sections, and the reader's remarks as a list that stays short, with the file's own text
// shown as text.

#include <QTextDocument>

#include "tests/window/window_fixture.h"
#include "window/catalogue_notice.h"

namespace balka {

namespace {

// QTextDocument lays text out with the application's fonts.
class CatalogueNoticeTest : private WithApplication, public ::testing::Test {};

// A folder name outside ASCII; every expected text below spells it as
// /программа/resource/sortament.ini.
const std::filesystem::path kFile = std::filesystem::path("/программа") / "resource" / "sortament.ini";

// Expectations compare the text a reader sees, with the markup and entities of the notice
// resolved.
QString PlainText(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// An empty fault marks a section read without remarks. A non-empty one marks a refused section,
// which the notice lists.
TMarka Section(const char* set, const char* mark, const char* fault) {
    TMarka section;
    section.SetName = set;
    section.MarkName = mark;
    section.Fault = fault;
    return section;
}

TEST_F(CatalogueNoticeTest, FileThatCannotBeReadIsNamedWithTheReason) {
    struct Case {
        std::errc Error;
        const char* Text;
    };
    const QString advice =
        " Проверка и подбор невозможны: положите на это место файл сортамента и запустите программу снова.";
    // Each error code gets its own reason in brackets, except io_error, which gets the bare
    // sentence; every case ends with the same advice.
    const Case cases[] = {
        {std::errc::no_such_file_or_directory,
         "Не найден файл сортамента: /программа/resource/sortament.ini."},
        {std::errc::permission_denied,
         "Не удалось прочитать файл сортамента (нет прав на чтение): /программа/resource/sortament.ini."},
        {std::errc::file_too_large,
         "Не удалось прочитать файл сортамента (файл слишком большой): /программа/resource/sortament.ini."},
        {std::errc::is_a_directory,
         "Не удалось прочитать файл сортамента (это папка): /программа/resource/sortament.ini."},
        {std::errc::io_error, "Не удалось прочитать файл сортамента: /программа/resource/sortament.ini."},
    };
    for (const Case& c : cases) {
        // An empty catalogue is passed, so with an error code the notice speaks of the file alone.
        EXPECT_EQ(PlainText(CatalogueNoticeHtml(kFile, std::make_error_code(c.Error), {})), c.Text + advice);
    }
}

TEST_F(CatalogueNoticeTest, SoundCatalogueGivesNoNoticeAnEmptyOneSaysSo) {
    SectionCatalog sound;
    sound.Sets.push_back({1, {Section("Набор 1", "ЛБ-200", "")}});
    // One section without a fault gives an empty string, meaning no notice at all. An empty
    // catalogue with no error gets its own sentence.
    EXPECT_TRUE(CatalogueNoticeHtml(kFile, {}, sound).isEmpty());
    EXPECT_EQ(
        PlainText(CatalogueNoticeHtml(kFile, {}, {})),
        QString("В файле сортамента /программа/resource/sortament.ini нет ни одного сечения. Проверка и "
                "подбор невозможны: добавьте в него наборы сечений и запустите программу снова."));
}

// A folder whose name opens a right-to-left override: the sentence after it still reads in order.
TEST_F(CatalogueNoticeTest, AnOverrideInThePathTurnsNothingAfterItAround) {
    // The plain text shows the path without the override character, and the sentence after it
    // reads unchanged.
    const std::filesystem::path file = std::filesystem::path("/\u202Eпрограмма") / "sortament.ini";
    EXPECT_EQ(
        PlainText(CatalogueNoticeHtml(file, std::make_error_code(std::errc::no_such_file_or_directory), {})),
        QString("Не найден файл сортамента: /программа/sortament.ini. Проверка и подбор невозможны: положите "
                "на это место файл сортамента и запустите программу снова."));
}

TEST_F(CatalogueNoticeTest, ProblemsThenRefusedSectionsAreListedAsText) {
    SectionCatalog catalog;
    catalog.Problems = {"Набор 2: указано сечений 5, а в файле их 1; прочитаны только они."};
    // Problems come first, then each faulty section as set, mark and fault. The faultless ЛБ-240
    // is left out, the angle brackets stay literal, and the control character of the third mark
    // appears as the text \x01.
    catalog.Sets.push_back({1,
                            {Section("Набор 1", "Б1 <усил.>", "высота сечения h не больше нуля"),
                             Section("Набор 1", "ЛБ-240", ""), Section("Набор 1", "Б\x01", "ts = 0")}});
    EXPECT_EQ(PlainText(CatalogueNoticeHtml(kFile, {}, catalog)),
              QString("Замечания к файлу сортамента /программа/resource/sortament.ini:\n"
                      "Набор 2: указано сечений 5, а в файле их 1; прочитаны только они.\n"
                      "Набор 1, марка Б1 <усил.>: высота сечения h не больше нуля.\n"
                      "Набор 1, марка Б\\x01: ts = 0."));
}

TEST_F(CatalogueNoticeTest, LongListIsCutAndTheRestCounted) {
    SectionCatalog catalog;
    catalog.Sets.push_back({1, {Section("Набор 1", "ЛБ-200", "")}});
    // This makes ten problems more than the limit. With a limit of 20, say, 30 remarks are made,
    // and the notice keeps the heading, 20 remarks and a count line: 22 lines, the last counting
    // 10.
    for (std::size_t i = 1; i <= kNoticeLineLimit + 10; ++i) {
        catalog.Problems.push_back("замечание " + std::to_string(i));
    }
    const QStringList lines = PlainText(CatalogueNoticeHtml(kFile, {}, catalog)).split('\n');
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(kNoticeLineLimit + 2));
    EXPECT_EQ(lines[1], QString("замечание 1"));
    EXPECT_EQ(lines[kNoticeLineLimit], QString("замечание %1").arg(kNoticeLineLimit));
    EXPECT_EQ(lines.back(), QString("Прочих замечаний: 10."));
}

}  // namespace

}  // namespace balka
