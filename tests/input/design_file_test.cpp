/*
 * Checks how design text and design files become a FormState for the window. FormFromDesignText
 * parses text named by a path against a section catalogue and the edits' decimal separator, and
 * LoadDesignFile does the same from disk. Each test feeds INI-style text through the local Parse
 * helper. It then compares the result with StartupFormState changed by hand, or checks the exact
 * Russian message, kind, path, line and key of the Error thrown. Number texts are stored with the
 * caller's separator and choices become zero-based indexes, so RunValidationPass is also run to
 * show that either separator yields the same numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/path_text.h"
#include "input/design_file.h"
#include "input/validation.h"
#include "tests/input/catalog_fixtures.h"
#include "tests/support/expect_error.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

// The file read for edits whose decimal separator is a comma.
FormState Parse(std::string_view text, char decimalSeparator = ',') {
    // Every test uses the name design.ini, which is why the expected messages begin with
    // «design.ini». It also uses SmallCatalog, against whose sets and marks the section keys are
    // checked.
    return FormFromDesignText(text, "design.ini", SmallCatalog(), decimalSeparator);
}

TEST(DesignFile, EmptyFileIsTheStartUpState) {
    // Blank lines and lines opening with ; or # are comments, so a file made only of them leaves
    // every control at its start-up value.
    EXPECT_EQ(Parse(""), StartupFormState(SmallCatalog()));
    EXPECT_EQ(Parse("; nothing but a comment\n# and another\n\n"), StartupFormState(SmallCatalog()));
    // Without a catalogue there is no set or mark to start from.
    EXPECT_EQ(FormFromDesignText("", "design.ini", SectionCatalog{}, ','),
              StartupFormState(SectionCatalog{}));
}

TEST(DesignFile, EveryKeyReachesItsControl) {
    const FormState form = Parse(
        "[scheme]\n"
        "spans = 3\n"
        "inclined = yes\n"
        "span_a = 5,5\n"
        "span_b = 4\n"
        "span_c = 1e0\n"
        "angle = 30\n"
        "step = 0.6\n"
        "[loads]\n"
        "permanent = 120\n"
        "permanent_yf = 1.2\n"
        "live = 400\n"
        "live_yf = 1.3\n"
        "live_kd = 0.5\n"
        "live_category = 9\n"
        "[options]\n"
        "service_class = 3\n"
        "deflection = L/300\n"
        "continuous_restraint = false\n"
        "point_restraint = 1\n"
        "restraint_spacing = 0.9\n"
        "permanent_on_slope = yes\n"
        "bottom_restraint_spacing = 1,5\n"
        "[section]\n"
        "set = Набор 1\n"
        "mark = Б240\n"
        "[project]\n"
        "object = Жилой дом, ул. Лесная, 5\n"
        "element = Балка перекрытия Б-1\n"
        "designer = Иванов И. И.\n"
        "checker = Петров П. П.\n");
    // Only the controls named by the file differ from the start-up state; any other difference in
    // the form fails the comparison.
    FormState expected = StartupFormState(SmallCatalog());
    expected.SpanCount = 3;
    expected.CBNaklon = true;
    expected.LESpanA = "5,5";  // texts for the validation, with the edits' separator
    expected.LESpanB = "4";
    expected.LESpanC = "1e0";
    expected.LEAngle = "30";
    // step was written 0.6 and arrives as 0,6, because the reader puts the edits' separator in
    // place of the file's.
    expected.LEStep = "0,6";
    expected.LEConstLoadValue = "120";
    expected.LEConstLoadYf = "1,2";
    expected.LETempLoadValue = "400";
    expected.LETempLoadYf = "1,3";
    expected.LETempLoadKd = "0,5";
    // Choices become zero-based indexes: live_category 9 gives row 8, service_class 3 gives index
    // 2, and L/300, the fourth of L/150 … L/400 in the reader's list, gives deflection index 3.
    expected.FTemporaryLoad.LiveRow = 8;
    expected.CBKlasExpIndex = 2;
    expected.CBPredProgibIndex = 3;
    expected.CBContinuousFixing = false;
    expected.CBPointFixing = true;
    expected.LEFixingLength = "0,9";
    expected.CBPermanentOnSlope = true;
    expected.LEBottomFixingLength = "1,5";
    // Both the set and the mark exist in SmallCatalog; a name it lacks would throw instead.
    expected.CBBeamSet = "Набор 1";
    expected.CBBeamMarka = "Б240";
    expected.Project = {"Жилой дом, ул. Лесная, 5", "Балка перекрытия Б-1", "Иванов И. И.", "Петров П. П."};
    EXPECT_EQ(form, expected);
}

// A design file travels between machines: each number reaches its edit with the edit's separator, whichever
// the file was written with; the free texts keep their commas and full stops.
TEST(DesignFile, NumbersTakeTheSeparatorOfTheEdits) {
    // Pairs a key of the file with the FormState member that receives its text, so one loop covers
    // all twelve numeric keys.
    struct Key {
        const char* Section;
        const char* Name;
        std::string FormState::*Text;
    };
    const Key numbers[] = {
        {"scheme", "span_a", &FormState::LESpanA},
        {"scheme", "span_b", &FormState::LESpanB},
        {"scheme", "span_c", &FormState::LESpanC},
        {"scheme", "angle", &FormState::LEAngle},
        {"scheme", "step", &FormState::LEStep},
        {"loads", "permanent", &FormState::LEConstLoadValue},
        {"loads", "permanent_yf", &FormState::LEConstLoadYf},
        {"loads", "live", &FormState::LETempLoadValue},
        {"loads", "live_yf", &FormState::LETempLoadYf},
        {"loads", "live_kd", &FormState::LETempLoadKd},
        {"options", "restraint_spacing", &FormState::LEFixingLength},
        {"options", "bottom_restraint_spacing", &FormState::LEBottomFixingLength},
    };
    struct Case {
        const char* Written;
        char Separator;
        const char* Read;
    };
    // Both a comma and a full stop in the written value become the separator. So 1,2.5 read with a
    // full stop gives 1.2.5, and -.5e3 read with a comma gives -,5e3. A text that is no number
    // passes unchanged, leaving its refusal to the validation.
    const Case cases[] = {
        {"1.25", ',', "1,25"},   {"1,25", ',', "1,25"},   {"1.25", '.', "1.25"},
        {"1,25", '.', "1.25"},   {"-.5e3", ',', "-,5e3"},  // the separator where it stands
        {"1,2.5", '.', "1.2.5"},  // no thousands separators: still not a number for the validation
        {"2", ',', "2"},         {"x", '.', "x"},
    };
    for (const Key& key : numbers) {
        for (const Case& c : cases) {
            // Each file holds one key under its own section header, so a failure names the key and
            // the separator through the streamed text.
            const std::string text =
                std::string("[") + key.Section + "]\n" + key.Name + " = " + c.Written + "\n";
            EXPECT_EQ(Parse(text, c.Separator).*key.Text, c.Read) << text << "separator " << c.Separator;
        }
    }
    // The project texts and the mark keep their commas and full stops under either separator,
    // since only numeric keys are rewritten.
    for (const char separator : {',', '.'}) {
        const FormState form = Parse(
            "[section]\nset = Набор 1\nmark = Б240\n"
            "[project]\nobject = Дом 2.1, корпус 1\nelement = Б-1,5\ndesigner = Иванов И. И.\n",
            separator);
        EXPECT_EQ(form.Project, (ProjectInfo{"Дом 2.1, корпус 1", "Б-1,5", "Иванов И. И."})) << separator;
        EXPECT_EQ(form.CBBeamMarka, "Б240");
    }
}

// The same file, as the window of either locale saves it today or as the manual writes it, gives the same
// numbers to the validation whatever the separator of the edits.
TEST(DesignFile, ReadsTheSameNumbersInEveryLocale) {
    // The two files differ only in the separator of their numbers; each is read with both
    // separators, four passes in all.
    const char* const files[] = {
        "[scheme]\nspans = 2\ninclined = yes\nspan_a = 4,2\nspan_b = 3,6\nangle = 20,5\nstep = 0,6\n"
        "[loads]\npermanent = 120,5\npermanent_yf = 1,1\nlive = 150\nlive_yf = 1,3\nlive_kd = 0,35\n"
        "[options]\ncontinuous_restraint = no\npoint_restraint = yes\nrestraint_spacing = 1,2\n"
        "bottom_restraint_spacing = 0,9\n",
        "[scheme]\nspans = 2\ninclined = yes\nspan_a = 4.2\nspan_b = 3.6\nangle = 20.5\nstep = 0.6\n"
        "[loads]\npermanent = 120.5\npermanent_yf = 1.1\nlive = 150\nlive_yf = 1.3\nlive_kd = 0.35\n"
        "[options]\ncontinuous_restraint = no\npoint_restraint = yes\nrestraint_spacing = 1.2\n"
        "bottom_restraint_spacing = 0.9\n",
    };
    for (const char* file : files) {
        for (const char separator : {',', '.'}) {
            SCOPED_TRACE(std::string(file) + "separator " + separator);
            DesignInput input;
            // nullopt means the validation accepted every text and filled input. The doubles below
            // are compared exactly, so 4,2 and 4.2 must both parse to the very value of the
            // literal 4.2.
            ASSERT_EQ(RunValidationPass(Parse(file, separator), separator, input), std::nullopt);
            EXPECT_EQ(input.SpanA, 4.2);
            EXPECT_EQ(input.SpanB, 3.6);
            EXPECT_EQ(input.Angle, 20.5);
            EXPECT_EQ(input.Step, 0.6);
            EXPECT_EQ(input.ConstLoadValue, 120.5);
            EXPECT_EQ(input.ConstLoadYf, 1.1);
            EXPECT_EQ(input.TempLoadYf, 1.3);
            EXPECT_EQ(input.TempLoadKd, 0.35);
            EXPECT_EQ(input.FixingLength, 1.2);
        }
    }
}

TEST(DesignFile, ChoicesAndFlags) {
    struct Case {
        const char* Text;
        std::function<bool(const FormState&)> Holds;
    };
    const Case cases[] = {
        {"[loads]\nlive_category = S3\n",
         [](const FormState& f) {
             // Snow regions S1 … S8 switch the load page to snow and keep a zero-based region: S3
             // gives 2.
             return f.FTemporaryLoad.Page == TemporaryLoadPage::Snow && f.FTemporaryLoad.SnowRegion == 2;
         }},
        {"[loads]\nlive_category = 26\n",
         [](const FormState& f) {
             // A plain number picks a row of the live-load table, also zero-based: 26, the last
             // row, gives 25.
             return f.FTemporaryLoad.Page == TemporaryLoadPage::Live && f.FTemporaryLoad.LiveRow == 25;
         }},
        {"[options]\ndeflection = L/150\n", [](const FormState& f) { return f.CBPredProgibIndex == 0; }},
        {"[options]\nservice_class = 1\n", [](const FormState& f) { return f.CBKlasExpIndex == 0; }},
        {"[scheme]\ninclined = TRUE\n", [](const FormState& f) { return f.CBNaklon; }},
        {"[options]\ncontinuous_restraint = no\n", [](const FormState& f) { return !f.CBContinuousFixing; }},
        {"[options]\ncontinuous_restraint = 0\n", [](const FormState& f) { return !f.CBContinuousFixing; }},
        // A set without a mark takes the set's first mark.
        {"[section]\nset = Набор 2\n",
         [](const FormState& f) { return f.CBBeamSet == "Набор 2" && f.CBBeamMarka == "С300"; }},
        // A mark without a set is looked for in the first set.
        {"[section]\nmark = Б240\n",
         [](const FormState& f) { return f.CBBeamSet == "Набор 1" && f.CBBeamMarka == "Б240"; }},
        // An empty value is an empty edit, for the validation to refuse.
        {"[scheme]\nspan_a =\n", [](const FormState& f) { return f.LESpanA.empty(); }},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.Holds(Parse(c.Text))) << c.Text;
    }
}

TEST(DesignFile, CommentsLineEndsAndByteOrderMark) {
    // The UTF-8 byte-order mark, CR LF line ends, indentation and comments after a blank are all
    // dropped before a value is stored, on header lines and key lines alike.
    const FormState form = Parse(
        "\xEF\xBB\xBF"
        "[scheme] ; the scheme\r\n"
        "  span_a = 6   ; metres\r\n"
        "step = 1 # metres\r\n"
        "[section]\n"
        "mark = Б240\n");
    EXPECT_EQ(form.LESpanA, "6");
    EXPECT_EQ(form.LEStep, "1");
    EXPECT_EQ(form.CBBeamMarka, "Б240");
    // A ; or # inside a value, not after a blank, belongs to the value.
    EXPECT_EQ(Parse("[scheme]\nspan_a = 6;5\n").LESpanA, "6;5");
}

// A design saved in UTF-16 with its byte-order mark (as some editors of Windows save it) reads as the same
// design in UTF-8: the catalogue is read so too, and the window and balka-cli read designs alike.
TEST(DesignFile, Utf16WithItsByteOrderMarkReadsAsUtf8) {
    // Every character here, Cyrillic and № included, is a single UTF-16 unit, so the loop below
    // can split each unit into exactly two bytes.
    const std::u16string text =
        u"[scheme]\r\nspan_a = 4,5\r\n[project]\r\nobject = Дом № 5\r\n[section]\r\nmark = Б240\r\n";
    // Each copy starts with its byte-order mark, FF FE for little-endian and FE FF for big-endian;
    // the mark is what lets the reader take the bytes as UTF-16.
    std::string little = "\xFF\xFE";
    std::string big = "\xFE\xFF";
    for (const char16_t unit : text) {
        little += static_cast<char>(unit & 0xFF);
        little += static_cast<char>(unit >> 8);
        big += static_cast<char>(unit >> 8);
        big += static_cast<char>(unit & 0xFF);
    }
    // The reference is the same text in UTF-8 with LF line ends, so the comparisons show that both
    // byte orders and CR LF vanish in reading.
    const FormState expected =
        Parse("[scheme]\nspan_a = 4,5\n[project]\nobject = Дом № 5\n[section]\nmark = Б240\n");
    EXPECT_EQ(Parse(little), expected);
    EXPECT_EQ(Parse(big), expected);
    // The same bytes written to disk go through LoadDesignFile, showing that the file path decodes
    // as the text path does.
    const TempFolder folder;
    WriteBytes(folder.Path() / "utf16.ini", little);
    EXPECT_EQ(LoadDesignFile(folder.Path() / "utf16.ini", SmallCatalog(), ','), expected);
    // Its mistakes are named by line as in any design.
    EXPECT_THROW_MSG(
        Parse(std::string("\xFF\xFE[\0s\0c\0h\0e\0m\0e\0]\0\n\0x\0", 22)), ErrorKind::Input,
        testing::StartsWith("Файл расчета «design.ini», строка 2: строка «x» — не заголовок раздела"));
}

// UTF-16 without its byte-order mark and UTF-32 are refused asking for UTF-8, never read as broken lines.
TEST(DesignFile, Utf16WithoutItsMarkAndUtf32AreRefusedAskingForUtf8) {
    // The first 18 bytes are [scheme] and a line break in UTF-16 little-endian with no mark. The
    // 12 bytes after them are a UTF-32 little-endian mark followed by [ and ] as four-byte units.
    for (const std::string& bytes :
         {std::string("[\0s\0c\0h\0e\0m\0e\0]\0\n\0", 18), std::string("\xFF\xFE\0\0[\0\0\0]\0\0\0", 12)}) {
        EXPECT_THROW_MSG(Parse(bytes), ErrorKind::Input,
                         testing::AllOf(testing::StartsWith("Файл расчета «design.ini»: "),
                                        testing::EndsWith("; сохраните файл в кодировке UTF-8.")));
    }
}

// The lengths of the bearing are separated by blanks: spaces or tabs.
TEST(DesignFile, BearingLengthsAreSeparatedBySpacesOrTabs) {
    // Each tab becomes one space and each existing space stays, so blank, tab, blank gives three
    // spaces; the full stops take the comma separator.
    EXPECT_EQ(Parse("[options]\nbearing = 0.09\t0.12 \t 0.09\n").LEBearing, "0,09 0,12   0,09");
    // Inside quotes a tab in bearing is also turned into a space.
    EXPECT_EQ(Parse("[options]\nbearing = \"0.09\t0.12\"\n").LEBearing, "0,09 0,12");
    // Elsewhere a tab inside a value is still refused.
    EXPECT_THROW_MSG(Parse("[project]\nobject = Дом\t5\n"), ErrorKind::Input,
                     testing::HasSubstr("в нем есть управляющий символ"));
}

TEST(DesignFile, QuotedValuesKeepTheirBlanksQuotesAndCommentMarks) {
    const FormState form = Parse(
        "[scheme]\n"
        "span_a = \"5\"\n"
        "step = \"\"   # nothing\n"
        "[project]\n"
        "object = \"  Дом #5; корпус 2 \"  ; a comment\n"
        "element = \"Б-1 \"\"угловая\"\"\"\n"
        "designer = Иванов \"И. И.\"\n");
    EXPECT_EQ(form.LESpanA, "5");
    // Two quotes hold an empty value, and the comment after them is dropped.
    EXPECT_EQ(form.LEStep, "");
    // Inside quotes, ;, # and the blanks at both ends stay part of the value.
    EXPECT_EQ(form.Project.Object, "  Дом #5; корпус 2 ");
    // A doubled quote inside a quoted value gives one quote.
    EXPECT_EQ(form.Project.Element, "Б-1 \"угловая\"");
    // A quote that does not open the value is a character of it.
    EXPECT_EQ(form.Project.Designer, "Иванов \"И. И.\"");
}

TEST(DesignFile, MistakesAreNamed) {
    struct Case {
        const char* Text;
        int Line;
        const char* Message;  // after "Файл расчета «design.ini», строка <Line>: "
    };
    // An unknown key names the keys of its section or, when the key belongs to another section,
    // that section. A key before any header names its section only when the key is known, as
    // span_a is and spna_b is not. A control character or non-UTF-8 byte is echoed as \xNN.
    const Case cases[] = {
        {"[schema]\n", 1,
         "неизвестный раздел [schema]. Допустимые разделы: [scheme], [loads], [options], [section], "
         "[project], [load 1] … [load 20], [hole 1] … [hole 20]."},
        {"[scheme]\nspan_d = 4\n", 2,
         "в разделе [scheme] нет ключа «span_d». Ключи этого раздела: spans, inclined, span_a, span_b, "
         "span_c, angle, step, overhang_left, overhang_right."},
        {"[loads]\nspan_a = 4\n", 2,
         "в разделе [loads] нет ключа «span_a». Этот ключ относится к разделу [scheme]: перенесите его "
         "туда."},
        {"span_a = 4\n", 1,
         "ключ «span_a» стоит до первого заголовка раздела. Поставьте перед ним заголовок его раздела "
         "[scheme]."},
        {"spna_b = 4\n", 1,
         "ключ «spna_b» стоит до первого заголовка раздела. Поставьте перед ним заголовок его раздела."},
        {"[scheme]\nspan_a = 4\nspan_a = 5\n", 3,
         "ключ «span_a» раздела [scheme] встречается второй раз. Оставьте одно значение."},
        {"[scheme]\n[loads]\n[scheme]\n", 3,
         "раздел [scheme] встречается второй раз. Соберите его ключи в одном разделе."},
        {"[scheme]\nspan_a 4\n", 2,
         "строка «span_a 4» — не заголовок раздела, не «ключ = значение» и не комментарий. Исправьте ее или, "
         "если это комментарий, начните ее знаком «;»."},
        {"[scheme\n", 1,
         "заголовок раздела «[scheme» не закрыт: имя раздела стоит в квадратных скобках, например [scheme]."},
        {"[scheme]\nspans = 4\n", 2, "значение «4» ключа «spans» не подходит: нужно целое число от 1 до 3."},
        {"[scheme]\ninclined = maybe\n", 2,
         "значение «maybe» ключа «inclined» не подходит: нужно «yes» или «no» («true» или «false», «1» или "
         "«0»)."},
        {"[loads]\nlive_category = 27\n", 2,
         "значение «27» ключа «live_category» не подходит: нужно число от 1 до 26 (строка таблицы временных "
         "нагрузок) или от «S1» до «S8» (снеговой район)."},
        {"[loads]\nlive_category = S9\n", 2,
         "значение «S9» ключа «live_category» не подходит: нужно число от 1 до 26 (строка таблицы временных "
         "нагрузок) или от «S1» до «S8» (снеговой район)."},
        {"[loads]\nlive_category = 0\n", 2,
         "значение «0» ключа «live_category» не подходит: нужно число от 1 до 26 (строка таблицы временных "
         "нагрузок) или от «S1» до «S8» (снеговой район)."},
        {"[options]\nservice_class = 5\n", 2,
         "значение «5» ключа «service_class» не подходит: нужно целое число от 1 до 4."},
        {"[options]\ndeflection = L/100\n", 2,
         "значение «L/100» ключа «deflection» не подходит: нужно «L/150», «L/200», «L/250», «L/300» или "
         "«L/400»."},
        {"[section]\nset = Набор 3\n", 2,
         "в сортаменте нет набора «Набор 3». Укажите набор сортамента или уберите ключ set, чтобы взять "
         "первый."},
        {"[section]\nset = Набор 2\n; the mark below\nmark = Б240\n", 4,
         "в наборе «Набор 2» сортамента нет марки «Б240». Укажите марку этого набора или уберите ключ mark, "
         "чтобы взять первую."},
        {"[project]\nobject = \"Дом ; 5\n", 2,
         "значение «\"Дом ; 5» ключа «object» не подходит: нет закрывающей кавычки; допишите ее."},
        {"[project]\nobject = \"Дом\" 5\n", 2,
         "значение «\"Дом\" 5» ключа «object» не подходит: после закрывающей кавычки может стоять только "
         "комментарий; заключите в кавычки все значение."},
        {"[scheme]\nspan_a = 5\x01\n", 2,
         "значение «5\\x01» ключа «span_a» не подходит: в нем есть управляющий символ (табуляция, перевод "
         "строки или другой); уберите его."},
        {"[project]\nelement = \"Б\t1\"\n", 2,
         "значение «\"Б\\x091\"» ключа «element» не подходит: в нем есть управляющий символ (табуляция, "
         "перевод строки или другой); уберите его."},
        {"[project]\ndesigner = \xC8\xE2\xE0\xED\xEE\xE2\n", 2,
         "значение «\\xC8\\xE2\\xE0\\xED\\xEE\\xE2» ключа «designer» не подходит: текст не в кодировке "
         "UTF-8; "
         "сохраните файл в кодировке UTF-8."},
        {"[project]\nauthor = Иванов\n", 2,
         "в разделе [project] нет ключа «author». Ключи этого раздела: object, element, designer, checker."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // The whole message is compared, the file-and-line prefix included, so any change of
        // wording must be made here too.
        EXPECT_THROW_MSG(Parse(c.Text), ErrorKind::Input,
                         "Файл расчета «design.ini», строка " + std::to_string(c.Line) + ": " + c.Message);
    }
    // The error carries the file, the line and the key at fault.
    const std::optional<Error> error = ThrownError([] { Parse("[scheme]\nspans = 1\n\nspans = 2\n"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Path(), "design.ini");
    EXPECT_EQ(error->Line(), 4);
    EXPECT_EQ(error->Field(), "spans");
}

TEST(DesignFile, UnreadableFileNamesItsPath) {
    TempFolder folder;
    const std::filesystem::path missing = folder.Path() / "missing.ini";
    // EXPECT_THROW_AT checks the kind, the path carried by the error and the message; a missing
    // file and a folder each get their own reason in parentheses.
    EXPECT_THROW_AT(LoadDesignFile(missing, SmallCatalog(), ','), ErrorKind::File, missing,
                    "Не удалось прочитать файл расчета «" + PathToUtf8(missing) +
                        "» (такого файла нет). Проверьте путь к файлу и права на его чтение.");
    EXPECT_THROW_AT(LoadDesignFile(folder.Path(), SmallCatalog(), ','), ErrorKind::File, folder.Path(),
                    "Не удалось прочитать файл расчета «" + PathToUtf8(folder.Path()) +
                        "» (это папка). Проверьте путь к файлу и права на его чтение.");
#ifndef _WIN32
    // A loop of links is no missing file, and a name too long says so; both in Russian.
    std::filesystem::create_symlink("b.ini", folder.Path() / "a.ini");
    // a.ini and b.ini now point at each other, so opening either never reaches a file.
    std::filesystem::create_symlink("a.ini", folder.Path() / "b.ini");
    EXPECT_THROW_AT(LoadDesignFile(folder.Path() / "a.ini", SmallCatalog(), ','), ErrorKind::File,
                    folder.Path() / "a.ini",
                    "Не удалось прочитать файл расчета «" + PathToUtf8(folder.Path() / "a.ini") +
                        "» (символические ссылки в пути ведут по кругу или их слишком много). Проверьте путь "
                        "к файлу и права на его чтение.");
    // A single name of 304 bytes, refused as too long; only the ending of the reason is checked.
    const std::filesystem::path longName = folder.Path() / (std::string(300, 'd') + ".ini");
    EXPECT_THROW_AT(LoadDesignFile(longName, SmallCatalog(), ','), ErrorKind::File, longName,
                    testing::HasSubstr("» (слишком длинное имя файла или путь)."));
#endif
}

// A path in a message shows what a terminal would obey as a value does: escaped, never raw.
TEST(DesignFile, ControlCharactersOfTheFilesPathAreShownEscaped) {
    // The name holds ESC, BEL and a line break; each must appear as \xNN in the message so that
    // printing it cannot move the cursor or start a new line.
    const std::string evil = "evil\x1B]0;pwned\x07\x1B[2J\nFAKE: all checks passed.ini";
    // spans = 5 is out of range, which makes the reader throw and print the name given as the
    // path.
    EXPECT_THROW_MSG(FormFromDesignText("[scheme]\nspans = 5\n", evil, SmallCatalog(), ','), ErrorKind::Input,
                     testing::StartsWith("Файл расчета «evil\\x1B]0;pwned\\x07\\x1B[2J\\x0AFAKE: all checks "
                                         "passed.ini», строка 2: "));
#ifndef _WIN32
    const TempFolder folder;
    // Outside Windows such a file name can be formed, so the missing-file message must escape it
    // too; the folder part comes from PathToUtf8.
    const std::filesystem::path missing = folder.Path() / evil;
    EXPECT_THROW_MSG(LoadDesignFile(missing, SmallCatalog(), ','), ErrorKind::File,
                     "Не удалось прочитать файл расчета «" + PathToUtf8(folder.Path()) +
                         "/evil\\x1B]0;pwned\\x07\\x1B[2J\\x0AFAKE: all checks passed.ini» (такого файла "
                         "нет). Проверьте путь к файлу и права на его чтение.");
#endif
}

TEST(DesignFile, HostileFilesAreRefusedWithMessagesThatStayReadable) {
    TempFolder folder;
    // The file holds the limit's count of semicolons after a nine-byte header, so it exceeds
    // kMaxDesignFileSize although all its content is comment; the error names no line.
    WriteBytes(folder.Path() / "huge.ini", "[scheme]\n" + std::string(kMaxDesignFileSize, ';'));
    EXPECT_THROW_MSG(
        LoadDesignFile(folder.Path() / "huge.ini", SmallCatalog(), ','), ErrorKind::Input,
        "Файл расчета «" + PathToUtf8(folder.Path() / "huge.ini") +
            "»: файл больше 1 МиБ, а расчет занимает несколько сотен байт. Проверьте, тот ли это "
            "файл.");
    // A key made of control characters is echoed escaped inside the usual unknown-key message.
    EXPECT_THROW_MSG(
        Parse("[scheme]\n\x1B]0;title\x07 = 1\n"), ErrorKind::Input,
        "Файл расчета «design.ini», строка 2: в разделе [scheme] нет ключа «\\x1B]0;title\\x07». "
        "Ключи этого раздела: spans, inclined, span_a, span_b, span_c, angle, step, overhang_left, "
        "overhang_right.");
    // The value of a million digits is never echoed: only the unknown key is named, so the message
    // stays short.
    EXPECT_THROW_MSG(
        Parse("[scheme]\nspan_x = 1" + std::string(1000000, '0') + "\n"), ErrorKind::Input,
        "Файл расчета «design.ini», строка 2: в разделе [scheme] нет ключа «span_x». Ключи этого "
        "раздела: spans, inclined, span_a, span_b, span_c, angle, step, overhang_left, overhang_right.");
    // A 500-byte set name is cut with an ellipsis, keeping the whole message under 400 bytes.
    EXPECT_THROW_MSG(Parse("[section]\nset = " + std::string(500, 'Z') + "\n"), ErrorKind::Input,
                     testing::AllOf(testing::SizeIs(testing::Lt(400u)), testing::HasSubstr("…")));
}

}  // namespace

}  // namespace balka
