/*
 * Tests the HTML table of the section catalogue and its saving to a file. A small catalogue of two
 * sets, built from sections that differ only in set, mark, flange, grade and sizes, is compared
 * with expected markup, including web capacities and refused sections. Further tests read a
 * catalogue from INI text, save over an existing file and fail on an unwritable path.
 */
#include "report/catalog_table.h"

#include <gtest/gtest.h>

#include <string>

#include "common/path_text.h"
#include "input/ini_file.h"
#include "output/file_error.h"
#include "tests/support/expect_error.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

TMarka Section(const std::string& set, const std::string& mark, const std::string& flange,
               const std::string& grade, int h, int b, int hf, int ts) {
    // Every section gets the same fixed "OSB-3" value, so only the fields passed in vary.
    return TMarka{set, mark, flange, "OSB-3", grade, h, b, hf, ts};
}

SectionCatalog SmallCatalogue() {
    SectionCatalog catalog;
    // The sets are numbered 1 and 3, and the gap is kept so the table's numbers can be checked to
    // come from the catalogue.
    catalog.Sets.push_back({1,
                            {Section("Набор 1", "ЛБ-200", "LVL", "1", 200, 45, 45, 10),
                             Section("Набор 1", "ЛБ-240", "LVL", "1", 240, 45, 45, 10)}});
    catalog.Sets.push_back({3, {Section("Набор 3", "Д<1>", "Древесина", "2", 300, 70, 45, 12)}});
    return catalog;
}

// The header row shared by every expected table, with seven columns from set to ts.
const std::string kHeader =
    "<table align=\"center\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"695\">"
    "<thead><tr><td align=\"center\">Набор</td><td width=\"200\" align=\"center\">Марка</td>"
    "<td width=\"200\" align=\"center\">Материал полки</td><td width=\"60\" align=\"center\">h, мм</td>"
    "<td width=\"60\" align=\"center\">b, мм</td><td width=\"60\" align=\"center\">hf, мм</td>"
    "<td width=\"60\" align=\"center\">ts, мм</td></tr></thead>";

TEST(CatalogTable, HtmlOfTheWholeCatalogue) {
    const std::string expected =
        kHeader +
        "<tr><td rowspan=\"2\" align=\"center\">1</td><td align=\"center\">ЛБ-200</td>"
        "<td align=\"center\">LVL, сорт 1</td><td align=\"center\">200</td><td align=\"center\">45</td>"
        "<td align=\"center\">45</td><td align=\"center\">10</td></tr>"
        "<tr><td align=\"center\">ЛБ-240</td><td align=\"center\">LVL, сорт 1</td><td "
        "align=\"center\">240</td>"
        "<td align=\"center\">45</td><td align=\"center\">45</td><td align=\"center\">10</td></tr>"
        // The set keeps its number from the file; catalogue text reads as it stands, never as a tag.
        "<tr><td rowspan=\"1\" align=\"center\">3</td><td align=\"center\">Д&lt;1&gt;</td>"
        "<td align=\"center\">Древесина, сорт 2</td><td align=\"center\">300</td><td align=\"center\">70</td>"
        "<td align=\"center\">45</td><td align=\"center\">12</td></tr>"
        "</table>";
    EXPECT_EQ(CatalogTableHtml(SmallCatalogue()), expected);
}

// A catalogue that gives some section's web capacities shows them for every section, each without and with
// stiffeners; the catalogue without them keeps its table as it was.
TEST(CatalogTable, TheWebsCapacitiesWhereTheCatalogueGivesThem) {
    SectionCatalog catalog = SmallCatalogue();
    // Only the second section of set 1 gets capacities, with three pairs given as without and with
    // stiffeners, and std::nullopt printed as "-". Every other section then shows "- / -" in each
    // new column.
    catalog.Sets[0].Sections[1].Web = WebCapacities{1800, 2600, std::nullopt, 5000, 1200, std::nullopt};
    const std::string html = CatalogTableHtml(catalog);
    const std::string headers =
        "<td width=\"60\" align=\"center\">ts, мм</td>"
        "<td width=\"90\" align=\"center\">Реакция крайняя, кгс: без ребер / с ребрами</td>"
        "<td width=\"90\" align=\"center\">Реакция средняя, кгс: без ребер / с ребрами</td>"
        "<td width=\"90\" align=\"center\">Нагрузка на пояс, кгс: без ребер / с ребрами</td></tr></thead>";
    EXPECT_NE(html.find(headers), std::string::npos) << html;
    EXPECT_NE(html.find("<td align=\"center\">10</td><td align=\"center\">1800 / 2600</td>"
                        "<td align=\"center\">- / 5000</td><td align=\"center\">1200 / -</td></tr>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<td align=\"center\">12</td><td align=\"center\">- / -</td>"
                        "<td align=\"center\">- / -</td><td align=\"center\">- / -</td></tr>"),
              std::string::npos)
        << html;
    // A catalogue with no capacities anywhere gets no kgf columns at all.
    EXPECT_EQ(CatalogTableHtml(SmallCatalogue()).find("кгс"), std::string::npos);
}

TEST(CatalogTable, AnEmptyCatalogueHasTheHeaderRowOnly) {
    EXPECT_EQ(CatalogTableHtml(SectionCatalog{}), kHeader + "</table>");
}

// Counts occurrences of part in text, restarting one character after each match, so overlapping
// matches are counted too.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1)) {
        ++count;
    }
    return count;
}

// Only set 1 is given a flange and grade, for its first section. Its 3 rows and set 2's 5 rows
// give 8 data rows plus the header, 9 in all. The 7 sections without entries show "-, сорт -".
TEST(CatalogTable, SetsOfThreeAndFiveSectionsGiveEightRows) {
    std::string text = "[Общее]\nКоличество наборов=2\n[Набор 1]\nКоличество=3\n[Набор 2]\nКоличество=5\n";
    text += "[Набор 1 Балка 1]\nПолка=Древесина\nСорт=1\n";
    const std::string html = CatalogTableHtml(ReadSectionCatalog(IniFile::Parse(text)));
    EXPECT_EQ(Count(html, "<tr>"), 9u);
    EXPECT_EQ(Count(html, "rowspan="), 2u);
    EXPECT_EQ(Count(html, "<td rowspan=\"3\" align=\"center\">1</td>"), 1u);
    EXPECT_EQ(Count(html, "<td rowspan=\"5\" align=\"center\">2</td>"), 1u);
    EXPECT_EQ(Count(html, "<td align=\"center\">Древесина, сорт 1</td>"), 1u);
    EXPECT_EQ(Count(html, "<td align=\"center\">-, сорт -</td>"), 7u);
}

TEST(CatalogTable, SavedAsOneLineWithCrLfReplacingTheOldFile) {
    const TempFolder folder;
    const auto path = folder.Path() / "sortament.html";
    // An old file of 100000 bytes must be replaced whole, not overwritten only at its start.
    WriteBytes(path, std::string(100000, 'x'));
    SaveCatalogTable(SmallCatalogue(), path);
    EXPECT_EQ(ReadBytes(path), CatalogDocument(SmallCatalogue()) + "\r\n");
}

TEST(CatalogTable, AFileThatCannotBeWrittenIsAnErrorNamingItsPath) {
    const TempFolder folder;
    // The folder the table should go into is a file.
    WriteBytes(folder.Path() / "resource", "not a folder");
    const auto path = folder.Path() / "resource" / "sortament.html";
    // The message starts with the path written as UTF-8 text, and the error carries the same path.
    EXPECT_THROW_AT(SaveCatalogTable(SmallCatalogue(), path), ErrorKind::File, path,
                    testing::StartsWith("Не удалось записать «" + PathToUtf8(path) + "»: "));
}

TEST(CatalogTable, ARefusedSectionSaysWhyUnderItsMark) {
    SectionCatalog catalog = SmallCatalogue();
    // The fault appears in red under ЛБ-240's mark, while ЛБ-200 in the same set keeps its plain
    // cell.
    catalog.Sets[0].Sections[1].Fault = "высота h = 80 мм должна быть больше двух высот полки 2·hf = 90 мм";
    const std::string html = CatalogTableHtml(catalog);
    EXPECT_NE(
        html.find("<td align=\"center\">ЛБ-240<br><font color=\"#FF0000\">не проверяется: высота h = 80 мм "
                  "должна быть больше двух высот полки 2·hf = 90 мм</font></td>"),
        std::string::npos);
    EXPECT_NE(html.find("<td align=\"center\">ЛБ-200</td>"), std::string::npos);
}

}  // namespace

}  // namespace balka
