/*
 * Exercises reading and writing beam project files: a [project] section and numbered [beam N]
 * sections parsed from text, and refusals naming file, line and key. It also covers UTF-16 input
 * with and without a byte-order mark, the limit of 200 beams, round trips through BeamProjectText,
 * telling a project from a design, and design paths relative to the project. The
 * BeamProjectDesigns fixture writes project and design files into a temporary folder and loads
 * each beam's design through LoadProjectBeamDesigns with a small catalogue and a comma separator.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <string>
#include <vector>

#include "common/path_text.h"
#include "input/beam_project_file.h"
#include "tests/input/catalog_fixtures.h"
#include "tests/support/expect_error.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

// Every parse is given the name дом.ini, which each refusal message quotes.
BeamProject Parse(std::string_view text) {
    return BeamProjectFromText(text, "дом.ini");
}

// A project of n beams, each a design of its own.
std::string ProjectOfBeams(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += "[beam " + std::to_string(i) + "]\ndesign = b" + std::to_string(i) + ".ini\nname = Б-" +
                std::to_string(i) + "\n";
    }
    return text;
}

TEST(BeamProjectFile, EveryKeyReachesItsBeam) {
    // The text opens with a UTF-8 byte-order mark and a CRLF line, carries a trailing ; comment
    // and a blank line, and gives beam 2's keys in another order. The last field of ProjectBeam is
    // the line of the design key: 6 for beam 1 and 13 for beam 2.
    const BeamProject project = Parse(
        "\xEF\xBB\xBF; the house\r\n"
        "[project]\n"
        "object = Жилой дом, ул. Лесная, 7\n"
        "designer = Иванов И. И.\n"
        "[beam 1]\n"
        "design = floor1/b1.ini\n"
        "name = Б-1\n"
        "count = 24\n"
        "group = Перекрытие 1 этажа ; a comment\n"
        "\n"
        "[beam 2]\n"
        "name = \" Б-2; балкон\"\n"
        "design = ../balcony.ini\n");
    EXPECT_EQ(project.Project, (ProjectInfo{"Жилой дом, ул. Лесная, 7", "", "Иванов И. И."}));
    ASSERT_EQ(project.Beams.size(), 2u);
    EXPECT_EQ(project.Beams[0], (ProjectBeam{"floor1/b1.ini", "Б-1", 24, "Перекрытие 1 этажа", 6}));
    // The count defaults to one and the group to none; a quoted value keeps its blanks and its ;.
    EXPECT_EQ(project.Beams[1], (ProjectBeam{"../balcony.ini", " Б-2; балкон", 1, "", 13}));
}

// One refused text with the line, key and message its error must carry. A line of 0 means the
// error names no line, and an empty key means it names no key.
struct Refused {
    const char* Text;
    int Line;
    const char* Key;
    const char* Problem;
};

class BeamProjectFileRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(BeamProjectFileRefusal, NamesTheLineAndKey) {
    const Refused& refused = GetParam();
    const std::optional<Error> error = ThrownError([&] { Parse(refused.Text); });
    ASSERT_TRUE(error) << refused.Text;
    EXPECT_EQ(error->Kind(), ErrorKind::Input);
    EXPECT_EQ(error->Line(), refused.Line);
    EXPECT_EQ(error->Field(), refused.Key);
    // With no line the message has no ", строка N" part, as for the project without any beam.
    const std::string where = refused.Line > 0 ? ", строка " + std::to_string(refused.Line) : "";
    EXPECT_EQ(std::string(error->what()), "Файл проекта «дом.ini»" + where + ": " + refused.Problem);
}

// Twelve rules are covered: beams numbered from 1 without gaps, names not repeated, and count an
// integer from 1 to 1000000. The others are design and name required, design not empty, only the
// four known keys, no key twice, no key before a header, only known sections, and at least one
// beam. A missing key is reported at its section's header line.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeamProjectFileRefusal,
    ::testing::Values(
        Refused{"[beam 1]\ndesign = a.ini\nname = Б-1\n[beam 3]\ndesign = c.ini\nname = Б-3\n", 4, "",
                "раздел [beam 3] стоит на месте раздела [beam 2]: балки нумеруются по порядку с 1 без "
                "пропусков. Исправьте номер."},
        Refused{"[beam 1]\ndesign = a.ini\nname = Б-1\n[beam 2]\ndesign = b.ini\nname = Б-1\n", 6, "name",
                "значение «Б-1» ключа «name» не подходит: марка уже дана балке [beam 1], а марки балок "
                "проекта не повторяются."},
        Refused{"[beam 1]\ndesign = a.ini\nname = Б-1\ncount = 0\n", 4, "count",
                "значение «0» ключа «count» не подходит: нужно целое число балок от 1 до 1000000."},
        Refused{"[beam 1]\ndesign = a.ini\nname = Б-1\ncount = 2.5\n", 4, "count",
                "значение «2.5» ключа «count» не подходит: нужно целое число балок от 1 до 1000000."},
        Refused{"[beam 1]\nname = Б-1\n[beam 2]\ndesign = b.ini\nname = Б-2\n", 1, "design",
                "в разделе [beam 1] нет ключа design. Укажите файл расчета балки."},
        Refused{"[beam 1]\ndesign = a.ini\n", 1, "name",
                "в разделе [beam 1] нет ключа name. Укажите марку балки."},
        Refused{"[beam 1]\ndesign =\nname = Б-1\n", 2, "design",
                "значение «» ключа «design» не подходит: нужен путь к файлу расчета балки."},
        Refused{"[beam 1]\ndesign = a.ini\nname = Б-1\nmark = ЛБ-300\n", 4, "mark",
                "в разделе [beam 1] нет ключа «mark». Ключи этого раздела: design, name, count, group."},
        Refused{"[beam 1]\ndesign = a.ini\nname = Б-1\nname = Б-2\n", 4, "name",
                "ключ «name» раздела [beam 1] встречается второй раз. Оставьте одно значение."},
        Refused{"name = Б-1\n", 1, "name",
                "ключ «name» стоит до первого заголовка раздела. Поставьте перед ним заголовок его раздела: "
                "[project] или [beam 1]."},
        Refused{"[beams]\n", 1, "",
                "неизвестный раздел [beams]. Допустимые разделы: [project], [beam 1] … [beam 200]."},
        Refused{"[project]\nobject = Дом\n", 0, "",
                "в проекте нет ни одной балки. Добавьте раздел [beam 1] с ключами design (файл расчета) и "
                "name (марка балки)."}));

TEST(BeamProjectFile, AProjectSavedInUtf16IsReadAsADesignIs) {
    // FF FE marks little-endian UTF-16. Each ASCII character followed by a zero byte is its
    // UTF-16LE form, here with CRLF line ends.
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string_view("[beam 1]\r\ndesign = a.ini\r\nname = B-1\r\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    const BeamProject project = Parse(utf16);
    ASSERT_EQ(project.Beams.size(), 1u);
    EXPECT_EQ(project.Beams[0].Name, "B-1");
    EXPECT_EQ(project.Beams[0].Design, "a.ini");
}

// Told from a design and read alike in UTF-8 and in UTF-16 with its mark; in UTF-16 without it, refused
// asking for UTF-8. A pipe is no project and is not waited on.
TEST(BeamProjectFile, AProjectInUtf16IsToldAsAProjectAndOneWithoutItsMarkIsRefused) {
    // FE FF marks big-endian, so the zero byte goes before each character. The unmarked copy is in
    // little-endian order with no mark at all.
    std::string marked = "\xFE\xFF";
    std::string unmarked;
    for (const char c : std::string_view("[beam 1]\ndesign = a.ini\nname = B-1\n")) {
        marked += '\0';
        marked += c;
        unmarked += c;
        unmarked += '\0';
    }
    const TempFolder folder;
    WriteBytes(folder.Path() / "marked.ini", marked);
    WriteBytes(folder.Path() / "unmarked.ini", unmarked);
    EXPECT_TRUE(IsBeamProjectFile(folder.Path() / "marked.ini"));
    // Without a mark the file is not taken for a project, and loading it anyway is refused as an
    // Input error asking for UTF-8.
    EXPECT_FALSE(IsBeamProjectFile(folder.Path() / "unmarked.ini"));
    EXPECT_THROW_MSG(LoadBeamProjectFile(folder.Path() / "unmarked.ini"), ErrorKind::Input,
                     ::testing::EndsWith("; сохраните файл в кодировке UTF-8."));
#ifndef _WIN32
    // Mkfifo returns 0 on success. The pipe is then refused as a File error rather than an Input
    // one, and this part exists only where mkfifo does.
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe.ini").c_str(), 0600), 0);
    EXPECT_FALSE(IsBeamProjectFile(folder.Path() / "pipe.ini"));
    EXPECT_THROW_MSG(LoadBeamProjectFile(folder.Path() / "pipe.ini"), ErrorKind::File,
                     ::testing::HasSubstr("(это именованный канал, а не файл)"));
#endif
}

TEST(BeamProjectFile, TwoHundredBeamsAndNoMore) {
    EXPECT_EQ(Parse(ProjectOfBeams(200)).Beams.size(), 200u);
    const std::optional<Error> error = ThrownError([] { Parse(ProjectOfBeams(201)); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Line(), 3 * 200 + 1);
    EXPECT_THAT(error->what(),
                ::testing::HasSubstr("раздел [beam 201]: балок в проекте может быть не больше 200"));
}

TEST(BeamProjectFile, WrittenTextReadsBackAsTheSameProject) {
    BeamProject project;
    // The object holds a ; and quotes, and beam 2's name a leading blank, so the round trip shows
    // such values survive being written. Line fields are 0 here.
    project.Project = {"Дом; корпус \"А\"", "", "Петров П. П."};
    project.Beams = {{"floor/b1.ini", "Б-1", 24, "Перекрытие", 0}, {"/home/u/b2.ini", " Б-2", 1, "", 0}};
    const std::string text = BeamProjectText(project);
    BeamProject read = Parse(text);
    // Parsing fills each beam's line, which the written project did not have, so it is reset to 0
    // before the comparison.
    for (ProjectBeam& beam : read.Beams) {
        beam.Line = 0;
    }
    EXPECT_EQ(read, project) << text;
    // A beam of one piece and no group writes neither key.
    EXPECT_EQ(text.find("count = 1\n"), std::string::npos) << text;

    // A tab in a name makes writing throw, with a message naming the key and the beam's number
    // counted from 1.
    project.Beams[1].Name = "Б\t2";
    EXPECT_THROW_MSG(BeamProjectText(project), ErrorKind::Input, ::testing::HasSubstr("«name» балки 2"));
}

TEST(BeamProjectFile, ProjectIsToldFromADesign) {
    // A leading comment does not matter and a [beam 1] section alone suffices. A plain design, a
    // [project] beside a design's [section], and empty text are not projects.
    EXPECT_TRUE(LooksLikeBeamProject("[beam 1]\ndesign = a.ini\n"));
    EXPECT_TRUE(LooksLikeBeamProject("; comment\n[project]\nobject = Дом\n\n[beam 1]\n"));
    EXPECT_FALSE(LooksLikeBeamProject("[scheme]\nspans = 2\n"));
    EXPECT_FALSE(LooksLikeBeamProject("[project]\nobject = Дом\n[section]\nmark = Б240\n"));
    EXPECT_FALSE(LooksLikeBeamProject(""));
}

TEST(BeamProjectFile, DesignPathsAreWrittenRelativeToTheProject) {
    const fs::path house(u8"/home/u/дом");
    // A design under the project's folder is written relative with forward slashes, and one beside
    // it climbs with "../". BeamDesignFile resolves a relative path against the project file's
    // folder and keeps an absolute one unchanged.
    EXPECT_EQ(DesignPathText(house / "floor" / "b1.ini", house), "floor/b1.ini");
    EXPECT_EQ(DesignPathText(house.parent_path() / "common" / "b2.ini", house), "../common/b2.ini");
    EXPECT_EQ(BeamDesignFile(house / u8"дом.ini", {"floor/b1.ini", "Б-1", 1, "", 0}),
              house / "floor" / "b1.ini");
    EXPECT_EQ(BeamDesignFile(house / u8"дом.ini", {"/srv/b3.ini", "Б-3", 1, "", 0}), fs::path("/srv/b3.ini"));
}

class BeamProjectDesigns : public ::testing::Test {
protected:
    // Writes the text as the project file, reads it, then reads each beam's design with a comma as
    // the decimal separator.
    std::vector<ProjectBeamDesign> Load(const std::string& projectText) {
        WriteBytes(ProjectFile, projectText);
        return LoadProjectBeamDesigns(ProjectFile, LoadBeamProjectFile(ProjectFile), SmallCatalog(), ',');
    }

    TempFolder Folder;
    // Folder is declared before ProjectFile, so it is built first and its path is ready here. The
    // project sits one folder down so that a design can be reached with "../".
    fs::path ProjectFile = Folder.Path() / u8"дом" / u8"дом.ini";
};

TEST_F(BeamProjectDesigns, DesignsAreReadFromTheProjectsFolderOrWhereverTheyAre) {
    // One design lies under the project's folder, one outside it reached by "../", and one is
    // given by an absolute path.
    WriteBytes(Folder.Path() / u8"дом" / "floor" / "b1.ini", "[scheme]\nspans = 2\n");
    WriteBytes(Folder.Path() / "common" / "b2.ini", "[scheme]\nspan_a = 3,6\n");
    const std::string absolute = PathToUtf8(Folder.Path() / "common" / "b2.ini");
    const std::vector<ProjectBeamDesign> designs = Load(
        "[beam 1]\ndesign = floor/b1.ini\nname = Б-1\n[beam 2]\ndesign = ../common/b2.ini\nname = Б-2\n"
        "[beam 3]\ndesign = " +
        absolute + "\nname = Б-3\n");
    ASSERT_EQ(designs.size(), 3u);
    EXPECT_EQ(designs[0].File, Folder.Path() / u8"дом" / "floor" / "b1.ini");
    EXPECT_EQ(designs[0].Form.SpanCount, 2);
    EXPECT_EQ(designs[1].Form.LESpanA, "3,6");
    EXPECT_EQ(designs[2].File, fs::path(absolute));
}

TEST_F(BeamProjectDesigns, AMissingDesignNamesItsBeamLineAndKey) {
    const std::optional<Error> error = ThrownError([&] { Load("[beam 1]\nname = Б-1\ndesign = нет.ini\n"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind(), ErrorKind::Input);
    EXPECT_EQ(error->Line(), 3);
    EXPECT_EQ(error->Field(), "design");
    EXPECT_EQ(std::string(error->what()),
              "Файл проекта «" + PathToUtf8(ProjectFile) +
                  "», строка 3: файл расчета «нет.ini» балки «Б-1» не открыть («" +
                  PathToUtf8(ProjectFile.parent_path() / u8"нет.ini") +
                  "»: такого файла нет). Путь к файлу расчета отсчитывается от папки файла проекта.");

    // A folder named like a design file is refused because it is not a file.
    fs::create_directories(Folder.Path() / u8"дом" / u8"папка.ini");
    EXPECT_THROW_MSG(Load("[beam 1]\ndesign = папка.ini\nname = Б-1\n"), ErrorKind::Input,
                     ::testing::HasSubstr("это не файл, а папка или устройство"));
}

TEST_F(BeamProjectDesigns, ARefusedDesignIsLedByItsBeam) {
    // B1 holds only an empty [scheme] and is read without error. B2's spans = 4 is out of range,
    // and its refusal keeps the design file's own message, led by the beam's name and section.
    WriteBytes(Folder.Path() / u8"дом" / "b1.ini", "[scheme]\n");
    WriteBytes(Folder.Path() / u8"дом" / "b2.ini", "[scheme]\nspans = 4\n");
    const fs::path design = Folder.Path() / u8"дом" / "b2.ini";
    EXPECT_THROW_AT(Load("[beam 1]\ndesign = b1.ini\nname = Б-1\n[beam 2]\ndesign = b2.ini\nname = Б-2\n"),
                    ErrorKind::Input, design,
                    "Балка «Б-2» ([beam 2]): Файл расчета «" + PathToUtf8(design) +
                        "», строка 2: значение «4» ключа «spans» не подходит: нужно целое число от 1 до 3.");
}

}  // namespace

}  // namespace balka
