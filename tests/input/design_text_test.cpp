// The design file written from a state of the window: read back, it gives the same state.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "input/design_file.h"
#include "input/design_text.h"
#include "tests/input/catalog_fixtures.h"
#include "tests/support/expect_error.h"

namespace balka {

namespace {

// The small catalogue with a third set whose marks hold what an INI value cannot hold unquoted.
SectionCatalog AwkwardCatalog() {
    // Set 3 repeats one section five times, changing only its mark name, so each awkward name can
    // be written and read back on its own.
    SectionCatalog catalog = SmallCatalog();
    TMarka section{"Набор 3", "", "LVL", "OSB-3", "1", 300, 90, 45, 12, ""};
    SectionSet awkward{3, {}};
    for (const char* mark : {"Б-1 ; лев.", "#5", "\"Угловая\"", "Б 2 #правая", "  Б3  "}) {
        section.MarkName = mark;
        awkward.Sections.push_back(section);
    }
    catalog.Sets.push_back(awkward);
    return catalog;
}

// Writes the form with DesignText and reads it back; the writer puts full stops in numbers, so the
// separator argument decides how numbers reach the edits.
FormState ReadBack(const FormState& form, const SectionCatalog& catalog, char decimalSeparator) {
    return FormFromDesignText(DesignText(form), "design.ini", catalog, decimalSeparator);
}

// The texts of the numeric edits.
constexpr std::string FormState::*kNumberTexts[] = {
    &FormState::LESpanA,       &FormState::LESpanB,         &FormState::LESpanC,
    &FormState::LEAngle,       &FormState::LEStep,          &FormState::LEConstLoadValue,
    &FormState::LEConstLoadYf, &FormState::LETempLoadValue, &FormState::LETempLoadYf,
    &FormState::LETempLoadKd,  &FormState::LEFixingLength,  &FormState::LEBottomFixingLength,
};

// The form as the edits of a locale whose separator is a full stop show it.
FormState WithFullStops(FormState form) {
    // Only the twelve numeric texts change; the project texts and the names keep their commas.
    for (const auto text : kNumberTexts) {
        std::replace((form.*text).begin(), (form.*text).end(), ',', '.');
    }
    return form;
}

TEST(DesignText, ReadBackGivesTheSameForm) {
    const SectionCatalog catalog = AwkwardCatalog();
    const FormState startup = StartupFormState(catalog);
    // Each case changes the start-up form, so a key that the writer drops or misquotes shows up as
    // a difference after reading back.
    struct Case {
        const char* Name;
        std::function<void(FormState&)> Change;
    };
    const Case cases[] = {
        {"start-up", [](FormState&) {}},
        {"three spans inclined",
         [](FormState& f) {
             f.SpanCount = 3;
             f.CBNaklon = true;
             f.LESpanA = "6";
             f.LESpanB = "4,5";
             f.LESpanC = "3";
             f.LEAngle = "25";
             f.LEStep = "0,6";
         }},
        {"two spans, loads with comma separators, the last live-load row, class 4, L/400",
         [](FormState& f) {
             f.SpanCount = 2;
             f.LEConstLoadValue = "120,5";
             f.LEConstLoadYf = "1,2";
             f.LETempLoadValue = "400";
             f.LETempLoadYf = "1,3";
             f.LETempLoadKd = "0,35";
             f.FTemporaryLoad.LiveRow = 25;
             f.CBKlasExpIndex = 3;
             f.CBPredProgibIndex = 4;
         }},
        {"point restraint, L/150",
         [](FormState& f) {
             f.CBContinuousFixing = false;
             f.CBPointFixing = true;
             f.LEFixingLength = "1,25";
             f.CBPredProgibIndex = 0;
         }},
        {"snow region VIII",
         [](FormState& f) {
             f.FTemporaryLoad.Page = TemporaryLoadPage::Snow;
             f.FTemporaryLoad.SnowRegion = 7;
         }},
        {"Cyrillic set and mark",
         [](FormState& f) {
             f.CBBeamSet = "Набор 2";
             f.CBBeamMarka = "С300";
         }},
        {"edit texts the validation will refuse, kept as typed",
         [](FormState& f) {
             f.LESpanA = "";
             f.LESpanB = "-";
             f.LEStep = "1e3";
             f.LEFixingLength = "2,";
         }},
        {"project",
         [](FormState& f) {
             f.Project = {"Жилой дом, ул. Лесная, 5", "Балка перекрытия Б-1", "Иванов И. И."};
         }},
        {"project with one text", [](FormState& f) { f.Project.Designer = "Петров"; }},
        {"permanent load on the slope, bottom flange held over the supports",
         [](FormState& f) {
             f.SpanCount = 2;
             f.CBNaklon = true;
             f.CBPermanentOnSlope = true;
             f.LEBottomFixingLength = "1,5";
             f.CBLiveLoadPatterns = true;
         }},
        {"texts an INI value changes: blanks at the ends, quotes, ; and # after a blank",
         [](FormState& f) {
             // Blanks at the ends, a leading quote and a ; or # after a blank force quoting, and
             // the inner quotes must survive being doubled on writing and undoubled on reading.
             f.Project = {"  Дом #5; корпус 2 ", "\"Б-1\" ; \"Б-2\"", "#Иванов ;"};
             f.LESpanA = " 5";
             f.LEStep = "; 1";
             f.LEAngle = "\"30\"";
         }},
        {"texts that need no quotes for all their marks",
         [](FormState& f) {
             // A ; or # not after a blank, and a quote that does not open the value, read as plain
             // characters, so these texts can go unquoted.
             f.Project = {"Дом№5;#", "a=b", "x\"y\""};
         }},
    };
    for (const Case& c : cases) {
        FormState form = startup;
        c.Change(form);
        // Each case is checked twice: with commas read with a comma, then with full stops read
        // with a full stop.
        EXPECT_EQ(ReadBack(form, catalog, ','), form) << c.Name << "\n" << DesignText(form);
        const FormState withFullStops = WithFullStops(form);
        EXPECT_EQ(ReadBack(withFullStops, catalog, '.'), withFullStops) << c.Name << "\n" << DesignText(form);
    }
    // Each awkward mark of set 3 must come back exactly as written, because the reader looks it up
    // in the catalogue by name.
    for (const TMarka& section : catalog.Sets.back().Sections) {
        FormState form = startup;
        form.CBBeamSet = "Набор 3";
        form.CBBeamMarka = section.MarkName;
        EXPECT_EQ(ReadBack(form, catalog, ','), form) << DesignText(form);
    }
}

TEST(DesignText, StartUpDesignIsTheFileOfTheDescription) {
    // Four sections separated by blank lines. Keys the start-up state leaves unset, such as the
    // project texts, do not appear.
    EXPECT_EQ(DesignText(StartupFormState(SmallCatalog())),
              "[scheme]\n"
              "spans = 1\n"
              "inclined = no\n"
              "span_a = 5\n"
              "span_b = 4\n"
              "span_c = 1\n"
              "angle = 30\n"
              "step = 1\n"
              "\n"
              "[loads]\n"
              "permanent = 100\n"
              "permanent_yf = 1\n"
              "live = 150\n"
              "live_yf = 1\n"
              "live_kd = 1\n"
              "live_category = 1\n"
              "\n"
              "[options]\n"
              "service_class = 1\n"
              "deflection = L/250\n"
              "continuous_restraint = yes\n"
              "point_restraint = no\n"
              "restraint_spacing = 2\n"
              "\n"
              "[section]\n"
              "set = Набор 1\n"
              "mark = Л400\n");
}

// The window of a locale with a comma saves numbers that the window and balka-cli of any locale read: every
// number with a full stop, the free texts as they are.
TEST(DesignText, NumbersAreWrittenWithAFullStop) {
    FormState form = StartupFormState(SmallCatalog());
    form.SpanCount = 2;
    for (const auto text : kNumberTexts) {
        form.*text = "1,5";
    }
    // 4,25e1 becomes 4.25e1: only the separator is swapped, and the exponent stays.
    form.LESpanA = "4,25e1";
    form.Project = {"Дом 2.1, корпус 1", "Б-1,5", "Иванов И. И."};
    const std::string text = DesignText(form);
    for (const char* line :
         {"span_a = 4.25e1\n", "span_b = 1.5\n", "span_c = 1.5\n", "angle = 1.5\n", "step = 1.5\n",
          "permanent = 1.5\n", "permanent_yf = 1.5\n", "live = 1.5\n", "live_yf = 1.5\n", "live_kd = 1.5\n",
          "restraint_spacing = 1.5\n", "bottom_restraint_spacing = 1.5\n", "object = Дом 2.1, корпус 1\n",
          "element = Б-1,5\n", "designer = Иванов И. И.\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    }
    // Read with a full stop, the text gives the form with full stops in its numeric edits and its
    // free texts untouched.
    EXPECT_EQ(WithFullStops(form), FormFromDesignText(text, "design.ini", SmallCatalog(), '.'));
}

// A key added to the reader and forgotten by the writer would be lost on every save.
TEST(DesignText, EveryKeyTheReaderKnowsIsWritten) {
    // The start-up text omits the project, the slope, the bearing and other optional keys, so each
    // gets a value that makes the writer emit it.
    FormState form = StartupFormState(SmallCatalog());
    form.Project = {"Объект", "Элемент", "Проектировщик", "Проверяющий"};
    form.CBPermanentOnSlope = true;
    form.LEBottomFixingLength = "1,5";
    form.CBLiveLoadPatterns = true;
    form.LEBearing = "0,09 0,12";
    form.CBStrict = true;
    const std::string text = DesignText(form);
    std::set<std::string> written;
    std::string section;
    // Collects section/key for each line: a header sets the current section, and a key line is
    // taken up to its " =".
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.starts_with('[')) {
            // Drops the brackets, so [scheme] gives scheme.
            section = line.substr(1, line.size() - 2);
        } else if (const std::size_t equals = line.find(" ="); equals != std::string::npos) {
            written.insert(section + "/" + line.substr(0, equals));
        }
    }
    std::set<std::string> known;
    // Comparing whole sets catches both a key the writer forgets and a key it writes that
    // DesignFileKeys does not list.
    for (const DesignFileKey& key : DesignFileKeys()) {
        known.insert(std::string(key.Section) + "/" + std::string(key.Key));
    }
    EXPECT_EQ(written, known);
}

TEST(DesignText, EmptyCatalogueWritesNoSetAndReadsBack) {
    const FormState form = StartupFormState(SectionCatalog{});
    const std::string text = DesignText(form);
    // With no catalogue the form has no set, so no set line is written and reading back needs
    // none.
    EXPECT_EQ(text.find("set ="), std::string::npos) << text;
    EXPECT_EQ(FormFromDesignText(text, "design.ini", SectionCatalog{}, ','), form);
}

TEST(DesignText, TextsNoFileCanCarryAreRefusedNamingTheKey) {
    struct Case {
        const char* Name;
        std::function<void(FormState&)> Change;
        const char* Message;
    };
    // Each expected message is the key's own prefix followed by this shared text.
    const char* const kControl =
        "нельзя записать в файл расчета: в нем есть табуляция, перевод строки или другой управляющий символ. "
        "Исправьте это значение.";
    // Tab, line break, CR, ESC and DEL are each refused, and the message names the key together
    // with its section, [section] for the mark.
    const Case cases[] = {
        {"line break", [](FormState& f) { f.Project.Object = "Дом\nкорпус 2"; },
         "Значение «object» раздела [project] "},
        {"carriage return", [](FormState& f) { f.Project.Designer = "Иванов\r"; },
         "Значение «designer» раздела [project] "},
        {"tab", [](FormState& f) { f.LESpanA = "5\t"; }, "Значение «span_a» раздела [scheme] "},
        {"escape", [](FormState& f) { f.LETempLoadKd = "\x1B[2J"; }, "Значение «live_kd» раздела [loads] "},
        {"delete", [](FormState& f) { f.CBBeamMarka = "Б\x7F"; }, "Значение «mark» раздела [section] "},
    };
    for (const Case& c : cases) {
        FormState form = StartupFormState(SmallCatalog());
        c.Change(form);
        SCOPED_TRACE(c.Name);
        EXPECT_THROW_MSG(DesignText(form), ErrorKind::Input, std::string(c.Message) + kControl);
    }
    FormState notUtf8 = StartupFormState(SmallCatalog());
    notUtf8.Project.Element = "\xCD\xE0\xE1\xEE\xF0";  // "Набор" in Windows-1251
    EXPECT_THROW_MSG(DesignText(notUtf8), ErrorKind::Input,
                     "Значение «element» раздела [project] нельзя записать в файл расчета: это не текст в "
                     "кодировке UTF-8. Исправьте это значение.");
    // Besides the message, the error carries the key as its field.
    const std::optional<Error> error = ThrownError([&] { DesignText(notUtf8); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Field(), "element");
}

TEST(DesignText, ChoicesNoControlHoldsAreInternalErrors) {
    // Each change puts a choice outside its control's list: spans 0 or 4 outside 1 … 3, class -1,
    // deflection 5 past the five limits, live row 26 past rows 0 … 25, snow region 8 past S1 … S8.
    const std::function<void(FormState&)> changes[] = {
        [](FormState& f) { f.SpanCount = 0; },
        [](FormState& f) { f.SpanCount = 4; },
        [](FormState& f) { f.CBKlasExpIndex = -1; },
        [](FormState& f) { f.CBPredProgibIndex = 5; },
        [](FormState& f) { f.FTemporaryLoad.LiveRow = 26; },
        [](FormState& f) {
            f.FTemporaryLoad.Page = TemporaryLoadPage::Snow;
            f.FTemporaryLoad.SnowRegion = 8;
        },
    };
    for (const auto& change : changes) {
        FormState form = StartupFormState(SmallCatalog());
        change(form);
        // Such values are not mistakes of the user, so DesignText throws std::out_of_range rather
        // than an input Error.
        EXPECT_THROW(DesignText(form), std::out_of_range);
    }
}

}  // namespace

}  // namespace balka
