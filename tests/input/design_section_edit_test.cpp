/*
 * Checks DesignTextWithSection, which puts a set and a mark into a design's text and leaves the
 * rest of the text alone. Existing values are replaced in place with their comments and
 * indentation kept, a missing key is added after the section's last key, and a missing section is
 * appended at the end. The second test feeds the edited text back through FormFromDesignText to
 * show that the written names read as given.
 */
#include "input/design_section_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/design_file.h"
#include "tests/input/catalog_fixtures.h"

namespace balka {

namespace {

// The section set and mark written into a design's text: only their values change; what the file lacks
// is added where it belongs.
TEST(DesignSectionEdit, OnlyTheSectionsValuesChange) {
    struct Case {
        const char* Name;
        std::string Text;
        std::string Expected;
    };
    // In the CR LF case the added set takes the file's CR LF, and the unterminated last line gets
    // one. A quoted old value is replaced unquoted, since Набор 2 needs no quotes. UTF-16 input
    // comes back as UTF-8.
    const std::vector<Case> cases{
        {"both keys in place, comments kept",
         "; the floor joist\n[scheme]\nspan_a = 4 ; m\n[section]\nset = Набор 1\nmark = ЛБ-300   ; as drawn\n"
         "[project]\nobject = Дом\n",
         "; the floor joist\n[scheme]\nspan_a = 4 ; m\n[section]\nset = Набор 2\nmark = ЛБ-360   ; as drawn\n"
         "[project]\nobject = Дом\n"},
        {"a quoted value and its comment", "[section]\n  set = \"Набор \"\"1\"\"\" # quoted\n  mark=ЛБ-300\n",
         "[section]\n  set = Набор 2 # quoted\n  mark=ЛБ-360\n"},
        {"CR LF and a byte-order mark, no break at the end",
         "\xEF\xBB\xBF[scheme]\r\nspan_a = 4\r\n[section]\r\nmark = ЛБ-300",
         "\xEF\xBB\xBF[scheme]\r\nspan_a = 4\r\n[section]\r\nmark = ЛБ-360\r\nset = Набор 2\r\n"},
        {"a missing key added after the section's last key",
         "[section]\nset = Набор 1\n\n[project]\nobject = Дом\n",
         "[section]\nset = Набор 2\nmark = ЛБ-360\n\n[project]\nobject = Дом\n"},
        {"no section: added at the end", "[scheme]\nspan_a = 4\n",
         "[scheme]\nspan_a = 4\n\n[section]\nset = Набор 2\nmark = ЛБ-360\n"},
        {"an empty value", "[section]\nset =\nmark = ; none yet\n",
         "[section]\nset = Набор 2\nmark = ЛБ-360 ; none yet\n"},
        {"an empty file", "", "[section]\nset = Набор 2\nmark = ЛБ-360\n"},
        {"UTF-16 comes back in UTF-8", std::string("\xFF\xFE[\0s\0e\0c\0t\0i\0o\0n\0]\0\n\0", 20),
         "[section]\nset = Набор 2\nmark = ЛБ-360\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesignTextWithSection(c.Text, "Набор 2", "ЛБ-360"), c.Expected) << c.Name;
    }
}

// A name the reader would take otherwise is quoted, and the reader takes the file back with the new section.
TEST(DesignSectionEdit, TheReaderTakesTheNewSectionBack) {
    SectionCatalog catalog = SmallCatalog();
    // A leading blank and a ; after a blank would be lost unquoted, so this mark forces the writer
    // to quote it.
    catalog.Sets[0].Sections[0].MarkName = " Б-1; узкая";
    const std::string text = "[scheme]\nspan_a = 3\n[section]\nmark = Б240\n";
    const std::string edited =
        DesignTextWithSection(text, catalog.Sets[0].Sections[0].SetName, " Б-1; узкая");
    const FormState form = FormFromDesignText(edited, "b.ini", catalog, '.');
    EXPECT_EQ(form.CBBeamMarka, " Б-1; узкая");
    EXPECT_EQ(form.LESpanA, "3");
}

}  // namespace

}  // namespace balka
