/*
 * Tests for reading the section catalogue. A catalogue text is built from the helpers below,
 * parsed with IniFile::Parse and handed to ReadSectionCatalog, which yields sets of TMarka
 * sections in file order and a list of catalogue-wide Problems. Each section either holds its
 * values or carries a Fault that refuses only that section. Lookups (SetNames, MarkNames,
 * FindChosenSection) compare names exactly. LoadSectionCatalog adds reading from disk: it accepts
 * UTF-8 and UTF-16, rejects mixed encodings, and throws a file error when the file is missing.
 */
#include "input/section_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/path_text.h"
#include "common/utf8.h"
#include "input/ini_file.h"
#include "tests/support/expect_error.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

// Builds one "[Набор S Балка K]" section with every key. The defaults give a section that passes
// the geometry checks: hf 45 > 15, h 300 > 2·45, and ts 10 < b 60.
std::string SectionText(int set, int index, const std::string& mark, const std::string& flange = "Древесина",
                        const std::string& grade = "1", int h = 300) {
    // For example, SectionText(2, 4, "Б4", "Древесина", "2", 350) opens with "[Набор 2 Балка 4]"
    // and ends with h=350 and the fixed b, hf and ts lines.
    return "[Набор " + std::to_string(set) + " Балка " + std::to_string(index) + "]\nМарка=" + mark +
           "\nПолка=" + flange + "\nСтенка=OSB-3\nСорт=" + grade + "\nh=" + std::to_string(h) +
           "\nb=60\nhf=45\nts=10\n";
}

// Two sets of three and five sections.
std::string TwoSets() {
    // [Общее] announces the number of sets, and each "[Набор N]" gives its own section count; the
    // sections follow after all these headers.
    std::string text = "[Общее]\nКоличество наборов=2\n[Набор 1]\nКоличество=3\n[Набор 2]\nКоличество=5\n";
    for (int k = 1; k <= 3; ++k) {
        // Heights run 240, 280, 320 for k = 1..3.
        text += SectionText(1, k, "А" + std::to_string(k), "LVL", "1", 200 + 40 * k);
    }
    for (int k = 1; k <= 5; ++k) {
        // Heights run 275, 300, 325, 350, 375, so Б4 is 250 + 25·4 = 350.
        text += SectionText(2, k, "Б" + std::to_string(k), "Древесина", "2", 250 + 25 * k);
    }
    return text;
}

TEST(SectionCatalog, ReadsSetsInTheOrderOfTheFile) {
    const SectionCatalog catalog = ReadSectionCatalog(IniFile::Parse(TwoSets()));
    ASSERT_EQ(catalog.Sets.size(), 2u);
    EXPECT_EQ(SetNames(catalog), (std::vector<std::string>{"Набор 1", "Набор 2"}));
    EXPECT_EQ(MarkNames(catalog, "Набор 1"), (std::vector<std::string>{"А1", "А2", "А3"}));
    EXPECT_EQ(MarkNames(catalog, "Набор 2"), (std::vector<std::string>{"Б1", "Б2", "Б3", "Б4", "Б5"}));
    // Number is the set's number as written in its header, not its position.
    EXPECT_EQ(catalog.Sets[1].Number, 2);
    // Fields in order: set name, mark, flange, web, grade, h, b, hf, ts; members not listed are
    // value-initialized.
    const TMarka expected{"Набор 2", "Б4", "Древесина", "OSB-3", "2", 350, 60, 45, 10};
    // Index 3 is the fourth section of set 2, Б4.
    EXPECT_EQ(catalog.Sets[1].Sections[3], expected);
    // Every section carries the name of the set it was read into.
    for (const SectionSet& set : catalog.Sets) {
        for (const TMarka& marka : set.Sections) {
            EXPECT_EQ(marka.SetName, set.Name());
        }
    }
}

TEST(SectionCatalog, MissingKeysAndSectionsReadAsDefaults) {
    const SectionCatalog catalog =
        ReadSectionCatalog(IniFile::Parse("[Общее]\nКоличество наборов=1\n[Набор 1]\nКоличество=2\n"
                                          "[Набор 1 Балка 1]\nМарка=Б1\nh=500\n"));
    ASSERT_EQ(catalog.Sets.size(), 1u);
    // Texts that are absent read as "-" and numbers as 0. h is kept, and the Fault names b, the
    // first dimension missing after it.
    const TMarka partial{"Набор 1", "Б1", "-", "-", "-", 500, 0, 0, 0, "ширина полки b не указана"};
    // Количество=2 with no second section still yields a placeholder at that position, whose Fault
    // names the header it lacks.
    const TMarka missing{"Набор 1", "-", "-", "-", "-", 0, 0, 0, 0, "в файле нет раздела [Набор 1 Балка 2]"};
    EXPECT_EQ(catalog.Sets[0].Sections, (std::vector<TMarka>{partial, missing}));
}

// Sections of one catalogue need not write their keys alike: neighbours that differ in order, case and
// blanks, or repeat a key, each read as the profile rules say (the first of repeated keys counts).
TEST(SectionCatalog, EachSectionReadsItsOwnKeysWhateverItsNeighboursWrite) {
    // Section 2 writes h first, the mark key in capitals and hf twice (45 wins). Section 3 pads a
    // key with blanks and changes letter case. Section 4 repeats its mark and gives h as text.
    const SectionCatalog catalog = ReadSectionCatalog(IniFile::Parse(
        "[Общее]\nКоличество наборов=1\n[Набор 1]\nКоличество=4\n" + SectionText(1, 1, "А1") +
        "[Набор 1 Балка 2]\nh=320\nМАРКА=А2\nПолка=LVL\nСтенка=OSB-3\nСорт=2\nb=60\nhf=45\nhf=50\nts=10\n"
        "[Набор 1 Балка 3]\n Марка =А3\nПолка=Древесина\nСтенка=OSB-3\nсорт=1\nH=340\nB=70\nHF=40\nTs=12\n"
        "[Набор 1 Балка 4]\nМарка=А4\nМарка=А5\nh=abc\n"));
    ASSERT_EQ(catalog.Sets.size(), 1u);
    // In the fourth section only the mark survives; the flange, web and grade keys were never
    // written, and the refused h reads 0.
    const std::vector<TMarka> expected = {
        {"Набор 1", "А1", "Древесина", "OSB-3", "1", 300, 60, 45, 10},
        {"Набор 1", "А2", "LVL", "OSB-3", "2", 320, 60, 45, 10},
        {"Набор 1", "А3", "Древесина", "OSB-3", "1", 340, 70, 40, 12},
        {"Набор 1", "А4", "-", "-", "-", 0, 0, 0, 0, "высота h = «abc» не является целым числом"},
    };
    EXPECT_EQ(catalog.Sets[0].Sections, expected);
}

TEST(SectionCatalog, SetsWithoutSectionsAreSkipped) {
    // Set 1 has count 0, set 2 has −1, set 3 has no header, and only set 4 holds a section.
    const SectionCatalog catalog = ReadSectionCatalog(
        IniFile::Parse("[Общее]\nКоличество наборов=4\n[Набор 1]\nКоличество=0\n[Набор 2]\nКоличество=-1\n"
                       "[Набор 4]\nКоличество=1\n" +
                       SectionText(4, 1, "Г1")));
    ASSERT_EQ(catalog.Sets.size(), 1u);
    EXPECT_EQ(catalog.Sets[0].Number, 4);
    // The name comes out as the set's own, even though set 4 is the only set kept.
    EXPECT_EQ(catalog.Sets[0].Name(), "Набор 4");
    EXPECT_EQ(SetNames(catalog), std::vector<std::string>{"Набор 4"});
}

// A catalogue that yields no section says why, unless it announces no set itself.
TEST(SectionCatalog, AFileWithoutSetsGivesAnEmptyCatalogue) {
    // Each case pairs a text with the exact Problems expected. A missing or unreadable set count
    // stops everything, a bad count in one set skips just that set, and a count of 0 is no
    // problem.
    const struct {
        const char* Text;
        std::vector<std::string> Problems;
    } cases[] = {
        {"", {"Нет раздела [Общее] с количеством наборов: наборы не прочитаны."}},
        {"[Набор 1]\nКоличество=1\n", {"Нет раздела [Общее] с количеством наборов: наборы не прочитаны."}},
        {"[Общее]\n", {"В разделе [Общее] не указано количество наборов: наборы не прочитаны."}},
        {"[Общее]\nКоличество наборов=abc\n",
         {"Общее: количество наборов = «abc» не является целым числом; наборы не прочитаны."}},
        {"[Общее]\nКоличество наборов=0x2\n",
         {"Общее: количество наборов = «0x2» не является целым числом; наборы не прочитаны."}},
        {"[Общее]\nКоличество наборов=2\n[Набор 1]\nКоличество=1.5\n[Набор 2]\nКоличество=99999999999\n",
         {"Набор 1: количество сечений = «1.5» не является целым числом; набор пропущен.",
          "Набор 2: количество сечений = «99999999999» вне допустимого диапазона целых чисел; набор "
          "пропущен."}},
        {"[Общее]\nКоличество наборов=0\n", {}},
        {"[Общее]\nКоличество наборов=1\n[Набор 1]\nКоличество=0\n", {}},
    };
    // Every case yields no set; only the Problems differ.
    for (const auto& c : cases) {
        const SectionCatalog catalog = ReadSectionCatalog(IniFile::Parse(c.Text));
        EXPECT_TRUE(catalog.Sets.empty()) << c.Text;
        EXPECT_EQ(catalog.Problems, c.Problems) << c.Text;
    }
}

// A dimension is read only from decimal digits: any other text refuses the section, quoted as the file
// writes it, where reading a prefix of it or the 0 that stands for it would describe another section.
TEST(SectionCatalog, ADimensionThatIsNoIntegerRefusesTheSectionQuotingItsText) {
    // Each case gives the h line, the Height kept and the Fault. A sign, surrounding blanks and
    // leading zeros are accepted. Fractions, units, exponents, hex and doubled signs are quoted,
    // and a control character is quoted in escaped form.
    const struct {
        std::string Line;
        std::int32_t Height;
        const char* Fault;
    } cases[] = {
        {"h=300", 300, ""},
        {"h= +300 ", 300, ""},
        {"h=0300", 300, ""},
        {"h=300.5", 0, "высота h = «300.5» не является целым числом"},
        {"h=300,5", 0, "высота h = «300,5» не является целым числом"},
        {"h=1e9", 0, "высота h = «1e9» не является целым числом"},
        {"h=300мм", 0, "высота h = «300мм» не является целым числом"},
        {"h=0x12C", 0, "высота h = «0x12C» не является целым числом"},
        {"h=--300", 0, "высота h = «--300» не является целым числом"},
        {"h=\x1B[2J", 0, "высота h = «\\x1B[2J» не является целым числом"},
        {"h=2147483648", 0, "высота h = «2147483648» вне допустимого диапазона целых чисел"},
        {"h=-99999999999999999999", 0,
         "высота h = «-99999999999999999999» вне допустимого диапазона целых чисел"},
        {"h=-2147483648", std::numeric_limits<std::int32_t>::min(),
         "высота h = -2147483648 мм должна быть больше нуля"},
        {"h=", 0, "высота h не указана"},
        {"", 0, "высота h не указана"},
    };
    for (const auto& c : cases) {
        const SectionCatalog catalog = ReadSectionCatalog(
            IniFile::Parse("[Общее]\nКоличество наборов=1\n[Набор 1]\nКоличество=1\n[Набор 1 Балка 1]\n"
                           "Марка=Б1\nПолка=LVL\n" +
                           c.Line + "\nb=60\nhf=45\nts=10\n"));
        ASSERT_EQ(catalog.Sets.size(), 1u) << c.Line;
        // A refused section still occupies its place, so at(0) exists.
        const TMarka& section = catalog.Sets[0].Sections.at(0);
        EXPECT_EQ(section.Height, c.Height) << c.Line;
        EXPECT_EQ(section.Fault, c.Fault) << c.Line;
    }
    // Each dimension by its own name; the first one at fault speaks.
    const SectionCatalog named = ReadSectionCatalog(
        IniFile::Parse("[Общее]\nКоличество наборов=1\n[Набор 1]\nКоличество=1\n[Набор 1 Балка 1]\n"
                       "Марка=Б1\nh=300\nb=60\nhf=4.5e1\nts=abc\n"));
    // hf is checked before ts, so the text "abc" of ts is never reported; the message names hf by
    // its full caption.
    EXPECT_EQ(named.Sets.at(0).Sections.at(0).Fault, "высота полки hf = «4.5e1» не является целым числом");
}

// The web's capacities are optional keys of whole kgf, each without and with stiffeners; a text that is not
// a positive whole number refuses the section quoting it, as a dimension's does.
TEST(SectionCatalog, TheWebsCapacitiesAreReadWhenGiven) {
    // Wraps a valid section with extra lines and returns the only section read.
    const auto read = [](const std::string& lines) {
        const SectionCatalog catalog = ReadSectionCatalog(
            IniFile::Parse("[Общее]\nКоличество наборов=1\n[Набор 1]\nКоличество=1\n[Набор 1 Балка 1]\n"
                           "Марка=Б1\nПолка=LVL\nh=300\nb=60\nhf=45\nts=10\n" +
                           lines));
        return catalog.Sets.at(0).Sections.at(0);
    };
    const TMarka none = read("");
    // Without any of these keys the section has no capacity and no fault.
    EXPECT_FALSE(none.Web.Any());
    EXPECT_EQ(none.Fault, "");

    // Key case and blanks around "=" do not matter here either, and a leading "+" is accepted.
    const TMarka all = read(
        "Реакция крайняя=1800\nРеакция крайняя с ребрами=2600\nРЕАКЦИЯ СРЕДНЯЯ = 3500\n"
        "Реакция средняя с ребрами=5000\nНагрузка на пояс=1200\nНагрузка на пояс с ребрами=+2400\n");
    EXPECT_EQ(all.Fault, "");
    // Values appear in the order the six keys are written above, each without and then with
    // stiffeners.
    EXPECT_EQ(all.Web, (WebCapacities{1800, 2600, 3500, 5000, 1200, 2400}));

    const TMarka some = read("Нагрузка на пояс с ребрами=2400\n");
    // Keys not given stay empty rather than 0.
    EXPECT_EQ(some.Web,
              (WebCapacities{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2400}));

    // Non-integers and out-of-range values are quoted as written, while 0 and −100 are read and
    // then refused as not positive, shown in kgf.
    const struct {
        const char* Line;
        const char* Fault;
    } refused[] = {
        {"Реакция крайняя=1800.5", "«Реакция крайняя» = «1800.5» не является целым числом"},
        {"Реакция средняя с ребрами=3,5 т", "«Реакция средняя с ребрами» = «3,5 т» не является целым числом"},
        {"Нагрузка на пояс=0", "«Нагрузка на пояс» = 0 кгс должна быть больше нуля"},
        {"Нагрузка на пояс с ребрами=-100",
         "«Нагрузка на пояс с ребрами» = -100 кгс должна быть больше нуля"},
        {"Реакция крайняя=99999999999",
         "«Реакция крайняя» = «99999999999» вне допустимого диапазона целых чисел"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(read(std::string(c.Line) + "\n").Fault, c.Fault) << c.Line;
    }
}

// A mark that opens an override and never closes it would turn around every line it is shown in: the
// report's captions, the window's lists, balka-cli's lines. It is read without its stray controls.
TEST(SectionCatalog, TextsKeepOnlyTheBidirectionalControlsTheyClose) {
    // The first mark opens U+202E and never closes it, and its grade ends in an unclosed U+2067.
    // The second mark closes its U+202E with U+202C.
    const SectionCatalog catalog = ReadSectionCatalog(IniFile::Parse(
        "[Общее]\nКоличество наборов=1\n[Набор 1]\nКоличество=2\n" +
        SectionText(1, 1, "Б\u202E240", "LVL", "1\u2067") + SectionText(1, 2, "Б\u202E241\u202C")));
    ASSERT_EQ(catalog.Sets.size(), 1u);
    // Unclosed controls are dropped; a closed pair stays as written.
    EXPECT_EQ(MarkNames(catalog, "Набор 1"), (std::vector<std::string>{"Б240", "Б\u202E241\u202C"}));
    // The grade loses its stray control as the mark does.
    EXPECT_EQ(catalog.Sets[0].Sections[0].FlangeGrade, "1");
}

TEST(SectionCatalog, ChosenSectionIsTheFirstExactMatch) {
    std::string text = "[Общее]\nКоличество наборов=2\n[Набор 1]\nКоличество=3\n[Набор 2]\nКоличество=1\n";
    text += SectionText(1, 1, "Б1", "LVL", "1", 200);
    text += SectionText(1, 2, "Б2", "LVL", "1", 240);
    // The same mark Б2 with h 300 follows the earlier one with h 240.
    text += SectionText(1, 3, "Б2", "LVL", "1", 300);  // the same mark again
    text += SectionText(2, 1, "Б1", "Древесина", "2", 400);
    const SectionCatalog catalog = ReadSectionCatalog(IniFile::Parse(text));

    const TMarka* second = FindChosenSection(catalog, "Набор 1", "Б2");
    ASSERT_NE(second, nullptr);
    // The first match in file order wins: 240, not 300.
    EXPECT_EQ(second->Height, 240);
    const TMarka* other = FindChosenSection(catalog, "Набор 2", "Б1");
    ASSERT_NE(other, nullptr);
    // Б1 appears in both sets; the set name chooses the one with h 400.
    EXPECT_EQ(other->Height, 400);
    // Case and blanks count.
    EXPECT_EQ(FindChosenSection(catalog, "набор 1", "Б1"), nullptr);
    EXPECT_EQ(FindChosenSection(catalog, "Набор 1 ", "Б1"), nullptr);
    EXPECT_EQ(FindChosenSection(catalog, "Набор 1", "б1"), nullptr);
    // Empty names match no section.
    EXPECT_EQ(FindChosenSection(catalog, "", ""), nullptr);
    EXPECT_TRUE(MarkNames(catalog, "Набор 3").empty());
}

TEST(SectionCatalog, ASetBuiltWithoutSectionsHasNoNameAndMatchesNothing) {
    SectionCatalog catalog;
    // A set pushed directly with number 1 and no sections.
    catalog.Sets.push_back({1, {}});
    // Name() is empty for a set without sections, and that empty name matches nothing.
    EXPECT_EQ(catalog.Sets[0].Name(), "");
    EXPECT_EQ(FindChosenSection(catalog, "", ""), nullptr);
    EXPECT_TRUE(MarkNames(catalog, "").empty());
}

TEST(SectionCatalog, PictureFollowsThePositionOfTheSet) {
    // Even positions give LVL_SECTION and odd ones WOOD_SECTION; −1 gives WOOD_SECTION.
    EXPECT_EQ(SectionPictureName(0), "LVL_SECTION");
    EXPECT_EQ(SectionPictureName(1), "WOOD_SECTION");
    EXPECT_EQ(SectionPictureName(2), "LVL_SECTION");
    EXPECT_EQ(SectionPictureName(3), "WOOD_SECTION");
    EXPECT_EQ(SectionPictureName(-1), "WOOD_SECTION");
}

TEST(SectionCatalog, LoadsFromTheProgramFolder) {
    const TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "resource");
    WriteBytes(folder.Path() / "resource" / "sortament.ini", TwoSets());
    // Both catalogue files sit in the "resource" subfolder of the program folder.
    EXPECT_EQ(CatalogIniPath(folder.Path()), folder.Path() / "resource" / "sortament.ini");
    EXPECT_EQ(CatalogTablePath(folder.Path()), folder.Path() / "resource" / "sortament.html");
    EXPECT_EQ(LoadSectionCatalog(CatalogIniPath(folder.Path())).Sets.size(), 2u);
    // A missing file throws a File error that carries the path and a message quoting it as UTF-8.
    EXPECT_THROW_AT(
        LoadSectionCatalog(folder.Path() / "missing.ini"), ErrorKind::File, folder.Path() / "missing.ini",
        "Не удалось прочитать файл сортамента «" + PathToUtf8(folder.Path() / "missing.ini") +
            "» (такого файла нет). Без сортамента проверка и подбор невозможны: восстановите этот "
            "файл или укажите папку программы, в которой он есть.");
    const std::optional<Error> error =
        ThrownError([&] { LoadSectionCatalog(folder.Path() / "missing.ini"); });
    ASSERT_TRUE(error);
    // The thrown error keeps the system error code, so a caller can word the reason on its own.
    EXPECT_EQ(error->Code(), std::errc::no_such_file_or_directory) << "the window words the reason itself";
}

TEST(SectionCatalog, TheSampleCatalogueIsComplete) {
    const SectionCatalog catalog =
        LoadSectionCatalog(std::filesystem::path(BALKA_SOURCE_DIR) / "resources" / "sortament.ini");
    // The shipped sample must hold between two and four sets.
    ASSERT_GE(catalog.Sets.size(), 2u);
    ASSERT_LE(catalog.Sets.size(), 4u);
    for (const SectionSet& set : catalog.Sets) {
        for (const TMarka& marka : set.Sections) {
            SCOPED_TRACE(set.Name() + " " + marka.MarkName);
            EXPECT_NE(marka.MarkName, "-");
            EXPECT_TRUE(marka.FlangeMaterial == "Древесина" || marka.FlangeMaterial == "LVL");
            EXPECT_EQ(marka.WebMaterial, "OSB-3");
            EXPECT_NE(marka.FlangeGrade, "-");
            EXPECT_GE(marka.Height, 200);
            EXPECT_LE(marka.Height, 400);
            // Two flanges with their 15 mm grooves leave room for the web.
            EXPECT_GT(marka.FlangeHeight, 15);
            // With hf 45 and h above 90, for example, the web keeps a positive height between the
            // flanges.
            EXPECT_GT(marka.Height, 2 * marka.FlangeHeight);
            EXPECT_GT(marka.Width, marka.WebThickness);
            EXPECT_GT(marka.WebThickness, 0);
            // The web's capacities would have to come from its maker's tests: the sample has none.
            EXPECT_FALSE(marka.Web.Any());
        }
    }
}

// Hostile catalogues read in time and memory proportional to the file; what they claim beyond it is
// reported, never acted on.
TEST(SectionCatalog, CountsNeverDriveTheReadingBeyondTheFile) {
    // Each case gives the text, the expected section count per set kept, and the number of
    // Problems.
    const struct {
        const char* Name;
        std::string Text;
        std::vector<std::size_t> SetSizes;
        std::size_t Problems;
    } cases[] = {
        {"two billion sets in 60 bytes", "[Общее]\nКоличество наборов=2147483647\n", {}, 0},
        {"a billion sections of which three are there",
         "[Общее]\nКоличество наборов=1\n[Набор 1]\nКоличество=1000000000\n" + SectionText(1, 1, "А1") +
             SectionText(1, 2, "А2") + SectionText(1, 7, "А7"),
         {3},
         1},
        {"sets counted beyond int32 are not a set",
         "[Общее]\nКоличество наборов=2147483647\n[Набор 2147483648]\nКоличество=1\n" +
             SectionText(2, 1, "Б1"),
         {},
         0},
        {"a set counted in full while the file could hold it",
         "[Общее]\nКоличество наборов=3\n[Набор 3]\nКоличество=4\n" + SectionText(3, 2, "В2"),
         {4},
         0},
        {"sections numbered with a leading zero are not the catalogue's",
         "[Общее]\nКоличество наборов=1\n[Набор 1]\nКоличество=1\n[Набор 1 Балка 01]\nМарка=А\n",
         {1},
         0},
        {"blank lines are no room for the sections a set lacks",
         "[Общее]\nКоличество наборов=1\n[Набор 1]\nКоличество=100000\n" + std::string(100000, '\n') +
             SectionText(1, 1, "А1"),
         {1},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const SectionCatalog catalog = ReadSectionCatalog(IniFile::Parse(c.Text));
        std::vector<std::size_t> sizes;
        for (const SectionSet& set : catalog.Sets) {
            sizes.push_back(set.Sections.size());
        }
        EXPECT_EQ(sizes, c.SetSizes);
        EXPECT_EQ(catalog.Problems.size(), c.Problems);
    }
    const SectionCatalog billion = ReadSectionCatalog(IniFile::Parse(cases[1].Text));
    EXPECT_EQ(MarkNames(billion, "Набор 1"), (std::vector<std::string>{"А1", "А2", "А7"}));
    // The problem gives both counts and the key to correct.
    EXPECT_EQ(billion.Problems[0],
              "Набор 1: указано сечений 1000000000, а в файле их 3; прочитаны только они. Исправьте значение "
              "«Количество» в разделе [Набор 1].");
    const SectionCatalog gaps = ReadSectionCatalog(IniFile::Parse(cases[3].Text));
    // Placeholders read "-" and sit in positions 1, 3 and 4, around В2 in position 2.
    EXPECT_EQ(MarkNames(gaps, "Набор 3"), (std::vector<std::string>{"-", "В2", "-", "-"}));
    EXPECT_EQ(gaps.Sets[0].Sections[3].Fault, "в файле нет раздела [Набор 3 Балка 4]");
    EXPECT_EQ(gaps.Sets[0].Sections[1].Fault, "");
}

// The sections two sets lack are made while the file has room for their headers, 27 bytes each for
// "[Набор 1 Балка K]" and "[Набор 2 Балка K]"; the sets take the room in turn.
TEST(SectionCatalog, SectionsTheFileLacksNeedRoomForTheirHeaders) {
    // Two sets each announce 30 sections and hold one, so each lacks 29.
    const std::string start =
        "[Общее]\nКоличество наборов=2\n[Набор 1]\nКоличество=30\n[Набор 2]\nКоличество=30\n" +
        SectionText(1, 1, "А1") + SectionText(2, 1, "Б1");
    // Each header is 27 bytes, since every Cyrillic letter takes two, so oneSetLacks = 29·27 = 783
    // bytes.
    const std::size_t oneSetLacks = 29 * std::string("[Набор 1 Балка 1]").size();
    ASSERT_LT(start.size(), oneSetLacks);
    const struct {
        std::size_t FileSize;
        std::vector<std::size_t> SetSizes;
        std::size_t Problems;
    } cases[] = {
        {oneSetLacks - 1, {1, 1}, 2},
        {oneSetLacks, {30, 1}, 1},
        {2 * oneSetLacks - 1, {30, 1}, 1},
        {2 * oneSetLacks, {30, 30}, 0},
    };
    for (const auto& c : cases) {
        // Pads with newlines so the text is exactly FileSize bytes.
        const std::string text = start + std::string(c.FileSize - start.size(), '\n');
        const SectionCatalog catalog = ReadSectionCatalog(IniFile::Parse(text));
        std::vector<std::size_t> sizes;
        for (const SectionSet& set : catalog.Sets) {
            sizes.push_back(set.Sections.size());
        }
        EXPECT_EQ(sizes, c.SetSizes) << "file of " << c.FileSize << " bytes";
        EXPECT_EQ(catalog.Problems.size(), c.Problems);
    }
}

TEST(SectionCatalog, DimensionsThatMakeNoIBeamAreRefusedByName) {
    const struct {
        // Checks run in order: each of h, b, hf, ts positive, then hf > 15, then h > 2·hf, then ts
        // < b; the first failure is returned.
        std::int32_t H, B, Hf, Ts;
        const char* Fault;
    } cases[] = {
        {300, 60, 45, 10, ""},
        {0, 60, 45, 10, "высота h = 0 мм должна быть больше нуля"},
        {300, -5, 45, 10, "ширина полки b = -5 мм должна быть больше нуля"},
        {300, 60, 0, 10, "высота полки hf = 0 мм должна быть больше нуля"},
        {300, 60, 45, 0, "толщина стенки ts = 0 мм должна быть больше нуля"},
        {3, 1, 1, 1, "высота полки hf = 1 мм должна быть больше глубины паза под стенку 15 мм"},
        {80, 60, 45, 10, "высота h = 80 мм должна быть больше двух высот полки 2·hf = 90 мм"},
        {90, 60, 45, 10, "высота h = 90 мм должна быть больше двух высот полки 2·hf = 90 мм"},
        {300, 45, 45, 50, "толщина стенки ts = 50 мм должна быть меньше ширины полки b = 45 мм"},
        {300, 45, 45, 45, "толщина стенки ts = 45 мм должна быть меньше ширины полки b = 45 мм"},
        {2147483647, 60, 2147483647, 10,
         "высота h = 2147483647 мм должна быть больше двух высот полки 2·hf = 4294967294 мм"},
    };
    for (const auto& c : cases) {
        // Geometry is checked on a section built directly, with an empty Fault.
        TMarka section{"Набор 2", "Б7", "LVL", "OSB-3", "1", c.H, c.B, c.Hf, c.Ts, {}};
        EXPECT_EQ(SectionGeometryFault(section), c.Fault) << c.H << " " << c.B << " " << c.Hf << " " << c.Ts;
    }
    const std::string text = "[Общее]\nКоличество наборов=1\n[Набор 1]\nКоличество=2\n" +
                             SectionText(1, 1, "А1") +
                             "[Набор 1 Балка 2]\nМарка=Плоская\nПолка=LVL\nh=3\nb=1\nhf=1\nts=1\n";
    const SectionCatalog catalog = ReadSectionCatalog(IniFile::Parse(text));
    // A section refused for geometry stays in its set beside the valid one.
    ASSERT_EQ(catalog.Sets.at(0).Sections.size(), 2u);  // the rest of the catalogue still works
    EXPECT_EQ(catalog.Sets[0].Sections[0].Fault, "");
    // The message puts the set and the mark before the fault and ends with a period.
    EXPECT_EQ(
        SectionFaultMessage(catalog.Sets[0].Sections[1]),
        "Набор 1, марка Плоская: высота полки hf = 1 мм должна быть больше глубины паза под стенку 15 мм.");
}

// A UTF-8 catalogue with one mark typed in another encoding: read as Windows-1251 as a whole, none of its
// Russian names would be found and the catalogue would be empty without a word. Nothing of it is read,
// and the line is named.
TEST(SectionCatalog, AFileMostlyInUtf8WithALineThatIsNotGivesNoSectionsAndNamesTheLine) {
    const TempFolder folder;
    std::string text = TwoSets();
    const std::size_t mark = text.find("Марка=Б3");
    ASSERT_NE(mark, std::string::npos);
    // Two bytes that are not valid UTF-8 replace the mark in an otherwise UTF-8 file.
    text.replace(mark, std::string("Марка=Б3").size(), "Марка=\xC1\x33");  // Б3 in Windows-1251
    // The reported line is one plus the newlines before the replaced mark.
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + mark, '\n'));
    WriteBytes(folder.Path() / "sortament.ini", text);
    const SectionCatalog catalog = LoadSectionCatalog(folder.Path() / "sortament.ini");
    // The whole file is refused: no set is read and one problem names the line.
    EXPECT_TRUE(catalog.Sets.empty());
    EXPECT_EQ(catalog.Problems, std::vector<std::string>{"Строка " + std::to_string(line) +
                                                         ": текст не в кодировке UTF-8, в которой записан "
                                                         "остальной файл; файл не прочитан — сохраните его "
                                                         "целиком в UTF-8."});
}

TEST(SectionCatalog, Utf16FilesReadLikeUtf8) {
    const std::string utf8 = TwoSets();
    const std::u16string units = Utf8ToUtf16(utf8);
    // Byte order marks, little-endian then big-endian.
    std::string little = "\xFF\xFE";
    std::string big = "\xFE\xFF";
    // Each UTF-16 unit is split into its low and high bytes, in the order of each byte order.
    for (const char16_t unit : units) {
        little += static_cast<char>(unit & 0xFF);
        little += static_cast<char>(unit >> 8);
        big += static_cast<char>(unit >> 8);
        big += static_cast<char>(unit & 0xFF);
    }
    const TempFolder folder;
    for (const auto& [name, bytes] : {std::pair{"little.ini", little}, std::pair{"big.ini", big}}) {
        WriteBytes(folder.Path() / name, bytes);
        const SectionCatalog catalog = LoadSectionCatalog(folder.Path() / name);
        // Both byte orders read to the same marks as the UTF-8 text.
        EXPECT_EQ(MarkNames(catalog, "Набор 2"), (std::vector<std::string>{"Б1", "Б2", "Б3", "Б4", "Б5"}))
            << name;
    }
}

}  // namespace

}  // namespace balka
