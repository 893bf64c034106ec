// The overhangs and the further loads in a design file: read into the form, written back, and the mistakes
// of their sections named.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "input/design_file.h"
#include "input/design_text.h"
#include "tests/input/catalog_fixtures.h"
#include "tests/support/expect_error.h"

namespace balka {

namespace {

// The separator defaults to ',', so the numbers in the form come out with commas whichever
// separator the file used.
FormState Parse(std::string_view text, char decimalSeparator = ',') {
    return FormFromDesignText(text, "design.ini", SmallCatalog(), decimalSeparator);
}

// A form with both overhangs and two loads, each key of a load given once.
FormState LoadedForm() {
    // Starts from the startup form so that every field this fixture does not set matches what a
    // parsed file gets by default.
    FormState form = StartupFormState(SmallCatalog());
    form.SpanCount = 2;
    form.LEOverhangLeft = "0,6";
    form.LEOverhangRight = "1,2";
    ExtraLoadForm point;
    point.X = "2,4";
    point.Width = "0,1";
    point.Permanent = "120";
    point.Live = "0";
    // The semicolon and spaces make the writer quote this name, and the reader must take the
    // quotes off again.
    point.Name = "Стойка ; слева";
    ExtraLoadForm line;
    line.Type = ExtraLoadType::Line;
    line.From = "0";
    line.To = "1,2";
    line.Permanent = "80,5";
    line.Live = "150";
    line.PermanentYf = "1,05";
    line.LiveYf = "1,3";
    line.LiveKd = "0,35";
    form.ExtraLoads = {point, line};
    return form;
}

TEST(DesignFileLoads, SectionsReachTheLoadsTable) {
    // The file mixes '.' and ',' (0.6 and 1,2), spells the type in capitals (LINE), and puts
    // [loads] between the loads; all of it must read into the same form as LoadedForm.
    const FormState form = Parse(
        "[scheme]\n"
        "spans = 2\n"
        "overhang_left = 0.6\n"
        "overhang_right = 1,2\n"
        "[load 1]\n"
        "type = point\n"
        "x = 2.4\n"
        "width = 0.1\n"
        "permanent = 120\n"
        "live = 0\n"
        "name = \"Стойка ; слева\"\n"
        "[loads]\n"
        "live = 150\n"
        "[load 2]\n"
        "type = LINE\n"
        "from = 0\n"
        "to = 1.2\n"
        "permanent = 80.5\n"
        "live = 150\n"
        "permanent_yf = 1.05\n"
        "live_yf = 1.3\n"
        "live_kd = 0.35\n");
    EXPECT_EQ(form, LoadedForm());
}

TEST(DesignFileLoads, AMissingKeyTakesTheNewRowOfTheTable) {
    // The keys not given take the values of a new ExtraLoadForm; the lines below pin those values:
    // a point load, permanent "0" and an empty x.
    const FormState form = Parse("[load 1]\ntype = point\nlive = 200\n");
    ASSERT_EQ(form.ExtraLoads.size(), 1u);
    ExtraLoadForm expected;
    expected.Live = "200";
    EXPECT_EQ(form.ExtraLoads[0], expected);
    EXPECT_EQ(expected.Type, ExtraLoadType::Point);
    EXPECT_EQ(expected.Permanent, "0");
    EXPECT_EQ(expected.X, "");  // the validation asks for it
}

TEST(DesignFileLoads, WrittenAndReadBackInEitherLocale) {
    const FormState form = LoadedForm();
    // Written text uses '.', a lowercase type, and only the keys that were given, so the point
    // load has no _yf or _kd lines; the loads follow the [loads] keys and precede [options].
    const std::string text = DesignText(form);
    EXPECT_NE(text.find("[scheme]\nspans = 2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("step = 1\noverhang_left = 0.6\noverhang_right = 1.2\n"), std::string::npos) << text;
    EXPECT_NE(
        text.find(
            "live_category = 1\n\n[load 1]\ntype = point\nx = 2.4\nwidth = 0.1\npermanent = 120\nlive = 0\n"
            "name = \"Стойка ; слева\"\n\n[load 2]\ntype = line\nfrom = 0\nto = 1.2\n"
            "permanent = 80.5\nlive = 150\npermanent_yf = 1.05\nlive_yf = 1.3\nlive_kd = 0.35\n\n"
            "[options]\n"),
        std::string::npos)
        << text;
    // Reading back with ',' rebuilds the form exactly.
    EXPECT_EQ(FormFromDesignText(text, "design.ini", SmallCatalog(), ','), form);
    // The position of the other type, when typed, goes with the load.
    FormState typed = form;
    // A point load's From and a line load's X are not part of their type, but when typed they are
    // still written and read back.
    typed.ExtraLoads[0].From = "1";
    typed.ExtraLoads[1].X = "7";
    EXPECT_EQ(FormFromDesignText(DesignText(typed), "design.ini", SmallCatalog(), ','), typed);
}

TEST(DesignFileLoads, NoFileHoldsMoreThanTwentyLoads) {
    FormState form = StartupFormState(SmallCatalog());
    // Exactly kMaxExtraLoads loads survive a write and a read; one more makes writing throw.
    form.ExtraLoads.assign(kMaxExtraLoads, ExtraLoadForm{});
    EXPECT_EQ(Parse(DesignText(form)).ExtraLoads.size(), kMaxExtraLoads);
    form.ExtraLoads.emplace_back();
    EXPECT_THROW(DesignText(form), std::out_of_range);
}

// Every key of the overhangs and the loads is written by some form, and the reader knows every key written.
TEST(DesignFileLoads, EveryKeyOfTheLoadsIsWritten) {
    FormState form = LoadedForm();
    // With from and to also on the point load, and all [load N] sections merged under one name
    // below, each key needs to appear in only one load.
    form.ExtraLoads[0].From = "1";
    form.ExtraLoads[0].To = "2";
    const std::string text = DesignText(form);
    std::set<std::string> written;
    std::string section;
    // Walks the text line by line; a header becomes the current section, with the brackets
    // stripped.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.starts_with('[')) {
            section = line.substr(1, line.size() - 2);
            if (section.starts_with("load ")) {
                section = "load N";
            }
        } else if (const std::size_t equals = line.find(" ="); equals != std::string::npos) {
            written.insert(section + "/" + line.substr(0, equals));
        }
    }
    // Each key the reader lists for these sections must have been written at least once.
    for (const DesignFileKey& key : DesignFileLoadKeys()) {
        EXPECT_TRUE(written.contains(std::string(key.Section) + "/" + std::string(key.Key))) << key.Key;
    }
}

TEST(DesignFileLoads, MistakesAreNamedWithTheirLine) {
    struct Case {
        const char* Text;
        int Line;
        const char* Message;
    };
    const Case cases[] = {
        {"[load 1]\ntype = point\n[load 3]\n", 3,
         "раздел [load 3] стоит на месте раздела [load 2]: нагрузки нумеруются по порядку с 1 без пропусков. "
         "Исправьте номер."},
        {"[scheme]\nspans = 2\n\n[load 2]\n", 4,
         "раздел [load 2] стоит на месте раздела [load 1]: нагрузки нумеруются по порядку с 1 без пропусков. "
         "Исправьте номер."},
        {"[load 21]\n", 1, "раздел [load 21]: нагрузок может быть не больше 20. Уберите лишние нагрузки."},
        {"[load 1]\n[load 1]\n", 2,
         "раздел [load 1] встречается второй раз. Соберите его ключи в одном разделе."},
        {"[load 01]\n", 1,
         "неизвестный раздел [load 01]. Допустимые разделы: [scheme], [loads], [options], [section], "
         "[project], "
         "[load 1] … [load 20], [hole 1] … [hole 20]."},
        {"[load 1]\nposition = 2\n", 2,
         "в разделе [load 1] нет ключа «position». Ключи этого раздела: type, x, width, from, to, permanent, "
         "live, "
         "permanent_yf, live_yf, live_kd, name."},
        {"[load 1]\nlive_category = 2\n", 2,
         "в разделе [load 1] нет ключа «live_category». Этот ключ относится к разделу [loads]: перенесите "
         "его "
         "туда."},
        {"[scheme]\nx = 2\n", 2,
         "в разделе [scheme] нет ключа «x». Этот ключ относится к разделу [load N]: перенесите его туда."},
        {"[load 1]\nx = 1\nx = 2\n", 3,
         "ключ «x» раздела [load 1] встречается второй раз. Оставьте одно значение."},
        {"[load 1]\ntype = force\n", 2,
         "значение «force» ключа «type» не подходит: нужно «point» (сосредоточенная сила) или «line» "
         "(равномерная нагрузка на участке)."},
        // A load says what it is: without its type it would be taken for a point load without a word.
        {"[load 1]\nx = 1\nlive = 100\n", 1,
         "в разделе [load 1] не указан тип нагрузки. Добавьте в него ключ type = point (сосредоточенная "
         "сила) или type = line (равномерная нагрузка на участке)."},
        {"[load 1]\ntype = line\nfrom = 0\nto = 1\n[load 2]\nx = 1\n[options]\nstrict = no\n", 5,
         "в разделе [load 2] не указан тип нагрузки. Добавьте в него ключ type = point (сосредоточенная "
         "сила) или type = line (равномерная нагрузка на участке)."},
        {"[load 1]\ntype = line\n[load 2]\n", 3,
         "в разделе [load 2] не указан тип нагрузки. Добавьте в него ключ type = point (сосредоточенная "
         "сила) или type = line (равномерная нагрузка на участке)."},
        {"[load 1]\nname = \"Б\x01\"\n", 2,
         "значение «\"Б\\x01\"» ключа «name» не подходит: в нем есть управляющий символ (табуляция, перевод "
         "строки или другой); уберите его."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Every mistake is an input error whose message starts with the file name and the 1-based
        // line.
        EXPECT_THROW_MSG(Parse(c.Text), ErrorKind::Input,
                         "Файл расчета «design.ini», строка " + std::to_string(c.Line) + ": " + c.Message);
    }
}

}  // namespace

}  // namespace balka
