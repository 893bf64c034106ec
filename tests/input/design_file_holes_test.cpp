// The holes in the web in a design file: read into the holes table in whatever order their sections stand,
// written back, and the mistakes of their sections named with their line.
#include <gtest/gtest.h>

#include <string>

#include "input/design_file.h"
#include "input/design_text.h"
#include "tests/input/catalog_fixtures.h"
#include "tests/support/expect_error.h"

namespace balka {

namespace {

// Reads with SmallCatalog and ',' as the separator, so decimal texts land in the form with commas:
// 0.9 in the file becomes "0,9".
FormState Parse(std::string_view text) {
    return FormFromDesignText(text, "design.ini", SmallCatalog(), ',');
}

// Leaves Shape at its default; the parsed diameter-only hole compares equal to it, so that default
// is the round shape.
HoleForm RoundHole(std::string x, std::string diameter, std::string name = {}) {
    HoleForm hole;
    hole.X = std::move(x);
    hole.Diameter = std::move(diameter);
    hole.Name = std::move(name);
    return hole;
}

HoleForm RectangularHole(std::string x, std::string width, std::string height) {
    HoleForm hole;
    hole.Shape = HoleShape::Rectangular;
    hole.X = std::move(x);
    hole.Width = std::move(width);
    hole.Height = std::move(height);
    return hole;
}

TEST(DesignFileHoles, SectionsInAnyOrderReachTheHolesTableByTheirNumbers) {
    // Hole 2 comes first and [scheme] stands between the holes, yet each lands at the position of
    // its number. The quotes keep the semicolon and the spaces inside the name.
    const FormState form = Parse(
        "[hole 2]\nx = 2.5\nwidth = 200\nheight = 100\n"
        "[scheme]\nspans = 1\n"
        "[hole 1]\nname = \"Вентиляция ; шахта\"\ndiameter = 150\nx = 0.9\n");
    ASSERT_EQ(form.Holes.size(), 2u);
    EXPECT_EQ(form.Holes[0], RoundHole("0,9", "150", "Вентиляция ; шахта"));
    EXPECT_EQ(form.Holes[1], RectangularHole("2,5", "200", "100"));
}

TEST(DesignFileHoles, WrittenAndReadBack) {
    FormState form = StartupFormState(SmallCatalog());
    form.Holes = {RoundHole("0,9", "150", "Вентиляция"), RectangularHole("2,5", "200", "100")};
    // The writer uses '.' whatever the form's separator, writes keys in the fixed order x,
    // diameter or width and height, then name, and places the holes just before [options]. A name
    // without special characters is written unquoted.
    const std::string text = DesignText(form);
    EXPECT_NE(text.find("[hole 1]\nx = 0.9\ndiameter = 150\nname = Вентиляция\n\n[hole 2]\nx = 2.5\nwidth = "
                        "200\nheight = 100\n\n[options]\n"),
              std::string::npos)
        << text;
    // Reading the written text back with ',' rebuilds the form exactly, separators included.
    EXPECT_EQ(Parse(text), form);
    // A design without holes is written as before.
    EXPECT_EQ(DesignText(StartupFormState(SmallCatalog())).find("[hole"), std::string::npos);
    // One hole over kMaxHoles makes writing throw, so no file is written that the reader would
    // refuse with its limit of 20.
    form.Holes.assign(kMaxHoles + 1, RoundHole("1", "50"));
    EXPECT_THROW(DesignText(form), std::out_of_range);
}

TEST(DesignFileHoles, MistakesAreNamedWithTheirLine) {
    struct Case {
        const char* Text;
        int Line;
        const char* Message;
    };
    // Section mistakes (a gap in numbering, missing or conflicting sizes, a repeated section) name
    // the header line of the offending section; key mistakes name the key's own line. A key from
    // another section is pointed to that section, e.g. diameter in [scheme] to [hole N].
    const Case cases[] = {
        {"[hole 1]\nx = 1\ndiameter = 100\n[hole 3]\nx = 2\ndiameter = 100\n", 4,
         "раздел [hole 3] есть, а раздела [hole 2] нет: отверстия нумеруются с 1 без пропусков. Исправьте "
         "номер."},
        {"[hole 21]\n", 1, "раздел [hole 21]: отверстий может быть не больше 20. Уберите лишние отверстия."},
        {"[scheme]\nspans = 1\n[hole 1]\nx = 1\n", 3,
         "в разделе [hole 1] не указаны размеры отверстия. Добавьте ключ diameter (круглое отверстие) или "
         "ключи "
         "width и height (прямоугольное)."},
        {"[hole 1]\nx = 1\ndiameter = 100\nheight = 50\n", 1,
         "в разделе [hole 1] указаны и диаметр, и ширина или высота отверстия. Оставьте ключ diameter "
         "(круглое "
         "отверстие) или ключи width и height (прямоугольное)."},
        {"[hole 1]\npermanent = 1\n", 2,
         "в разделе [hole 1] нет ключа «permanent». Этот ключ относится к разделу [loads]: перенесите его "
         "туда."},
        {"[hole 1]\ndepth = 1\n", 2,
         "в разделе [hole 1] нет ключа «depth». Ключи этого раздела: x, diameter, width, height, name."},
        {"[scheme]\ndiameter = 100\n", 2,
         "в разделе [scheme] нет ключа «diameter». Этот ключ относится к разделу [hole N]: перенесите его "
         "туда."},
        {"[hole 1]\n[hole 1]\n", 2,
         "раздел [hole 1] встречается второй раз. Соберите его ключи в одном разделе."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // The message is prefixed with the file name and the 1-based line, and the kind must be
        // ErrorKind::Input.
        EXPECT_THROW_MSG(Parse(c.Text), ErrorKind::Input,
                         "Файл расчета «design.ini», строка " + std::to_string(c.Line) + ": " + c.Message);
    }
}

}  // namespace

}  // namespace balka
