/*
 * Runs the built balka-cli end to end, and in a few tests its RunCli entry point directly, then
 * checks exit statuses, printed summaries, JSON layouts, written documents and messages. Each
 * CliTest owns a temporary folder whose app/resource/sortament.ini holds the small catalogue, and
 * Design writes design files beside it. Every shell run goes through RunCommand, which redirects
 * stdout and stderr into stdout.txt and stderr.txt in that folder and reads them back once
 * std::system returns; Run, RunProgram and RunInLocale differ only in the command line and
 * environment they build. The in-process tests pass fake picture services and, where needed, a
 * throwing PDF writer. The statuses the tests expect are 0 for success or a passing check, 1 for a
 * failing check, 2 for a refused input or usage, 3 for a file that cannot be read or written and 4
 * for memory running out.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <new>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/arguments.h"
#include "cli/run.h"
#include "common/error.h"
#include "design/summary_rows.h"
#include "input/design_file.h"
#include "report/json_output.h"
#include "tests/input/catalog_fixtures.h"
#include "tests/support/fake_canvas.h"
#include "tests/support/temp_folder.h"
#include "tests/support/title_block_text.h"

namespace balka {

namespace {

// Parsed keeping the order of the members as printed.
using json = nlohmann::ordered_json;

// What one shell run gave. Status stays -1 unless the shell exited normally, because RunCommand
// only fills it from WEXITSTATUS. Out and Err hold the whole of stdout and stderr, read back from
// the redirect files.
struct Result {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// An app folder with the small catalogue, and a place for design files.
class CliTest : public testing::Test {
protected:
    // Every test starts from the small catalogue. Tests that delete, block or rewrite
    // sortament.ini do so after this constructor has run, and those that loop put it back
    // themselves.
    CliTest() { WriteBytes(AppFolder() / "resource" / "sortament.ini", kSmallCatalogue); }

    // Passed as --app-folder. The tests expect the program to read resource/sortament.ini below it
    // and, unless --out is given, to write its documents into report/ below it.
    std::filesystem::path AppFolder() const { return folder_.Path() / "app"; }
    // The temporary folder itself. Design files, the redirect files, and the links, pipes and
    // nodes the tests make all live here, outside the app folder.
    std::filesystem::path Folder() const { return folder_.Path(); }

    // Writes text under the temporary folder, replacing any earlier file of that name, and returns
    // the path for the command line. Every call with the default name shares design.ini, so a test
    // that calls Design twice runs against the latest text only. The name may hold subfolders, as
    // floor/b1.ini does.
    std::filesystem::path Design(std::string_view text, std::string_view name = "design.ini") const {
        const std::filesystem::path path = folder_.Path() / name;
        WriteBytes(path, text);
        return path;
    }

    // Runs the built program under the C locale; arguments are passed to the shell as they stand.
    Result Run(const std::string& arguments) const { return RunProgram(BALKA_CLI_PATH, "", arguments); }

    // Runs program under env with its options and assignments (shell words) added.
    Result RunProgram(const std::filesystem::path& program, const std::string& environment,
                      const std::string& arguments) const {
        // env applies the caller's options and assignments first, such as -u HOME or -C folder.
        // The LC_ALL=C after them wins over any LC_ALL in environment, so every run made here
        // prints numbers with a point. Only the program path is quoted: arguments reach the shell
        // unchanged, so callers must quote their own paths.
        return RunCommand("env " + environment + " LC_ALL=C '" + program.string() + "' " + arguments);
    }

    // Runs balka-cli with no locale variable but those given (shell words), and with no locale of the C
    // library at hand (LOCPATH names an empty folder), as on a fresh system where only C is generated.
    Result RunInLocale(const std::string& locale, const std::string& arguments) const {
        // The -u options drop the runner's own locale variables, so only those given in locale
        // count. LOCPATH points at an empty folder, so the C library finds no locale data there,
        // and the separator has to come from the variable's value alone. create_directories does
        // nothing when an earlier call already made the folder.
        const std::filesystem::path noLocales = folder_.Path() / "no-locales";
        std::filesystem::create_directories(noLocales);
        return RunCommand("env -u LC_ALL -u LC_NUMERIC -u LANG LOCPATH='" + noLocales.string() + "' " +
                          locale + " '" + BALKA_CLI_PATH + "' " + arguments);
    }

    // Runs a shell command, its output going to files.
    Result RunCommand(const std::string& shellCommand) const {
        // Both redirect files have fixed names and are truncated by the shell on each run, so the
        // result read here is always the latest run's. They stay in the temporary folder
        // afterwards, which is why some later file counts include them.
        const std::filesystem::path out = folder_.Path() / "stdout.txt";
        const std::filesystem::path err = folder_.Path() / "stderr.txt";
        const std::string command = shellCommand + " >'" + out.string() + "' 2>'" + err.string() + "'";
        // std::system runs the command through the shell and returns its wait status only when the
        // shell ends. That status is decoded below.
        const int raw = std::system(command.c_str());
        Result result;
        // WEXITSTATUS is taken only for a normal exit. A shell ended by a signal leaves Status at
        // -1, a value no test expects.
        result.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.Out = ReadBytes(out);
        result.Err = ReadBytes(err);
        return result;
    }

    // The usual shape of a command: the verb, the quoted design path and the quoted app folder,
    // then the options appended raw. An option carrying a path must therefore bring its own
    // quotes, as the tests' "--out '...'" strings do.
    Result Run(const std::string& command, const std::filesystem::path& design,
               const std::string& options = "") const {
        return Run(command + " '" + design.string() + "' --app-folder '" + AppFolder().string() + "' " +
                   options);
    }

    // Splits text on newlines with getline. A trailing newline adds no empty last element, so
    // "a\nb\n" gives two lines and an empty text gives none. The line-count assertions depend on
    // this.
    std::vector<std::string> Lines(const std::string& text) const {
        std::vector<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) {
            lines.push_back(line);
        }
        return lines;
    }

private:
    // Owns the temporary folder that every path of the fixture is built under. Each test gets its
    // own fixture and therefore its own folder.
    TempFolder folder_;
};

// A light 3 m span that the LVL section carries and the wood section fails in vibration.
constexpr std::string_view kLightSpan = "[scheme]\nspan_a = 3\n[loads]\npermanent = 50\nlive = 100\n";

// Returns the member names in order. With ordered_json that is the order the program printed them
// in, so comparing Keys with a list checks both which members exist and where they stand.
std::vector<std::string> Keys(const json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

// The light span passes: status 0, an empty stderr, ten check rows, then the governing line and
// the report path.
TEST_F(CliTest, CheckThatPassesPrintsTheSummaryAndExitsWithZero) {
    const Result result = Run("check", Design(kLightSpan));
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    const std::vector<std::string> lines = Lines(result.Out);
    // Rows 0 to 9 are the checks in their fixed order, so every index below depends on that order
    // and on the count of twelve.
    ASSERT_EQ(lines.size(), 12u) << result.Out;
    // rfind(prefix, 0) == 0 is a starts-with test, since it only looks for prefix at position 0.
    // The numbers after the prefix are not compared; only the " %" ending is.
    EXPECT_EQ(lines[0].rfind("Прочность растянутого пояса | - | МПа | ", 0), 0u) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" %")) << lines[0];
    // Under the default continuous restraint the compressed flange needs no stability check.
    // Acting, limit and utilisation print as "-" and the verdict says the check is not needed.
    EXPECT_EQ(lines[1], "Устойчивость сжатого пояса | Пролет А | МПа | - | - | проверка не нужна | -");
    // The principal stresses at both supports of the span.
    for (const std::size_t i : {8u, 9u}) {
        // i - 7 numbers the sections from 1: row 8 must name Сечение 1 and row 9 Сечение 2, one at
        // each support of the single span.
        EXPECT_EQ(lines[i].rfind("Главные растягивающие напряжения в стенке | Сечение " +
                                     std::to_string(i - 7) + " | МПа | ",
                                 0),
                  0u)
            << lines[i];
        // These rows have no limit: the limit prints as "-", the verdict is "not checked", and
        // there is no utilisation.
        EXPECT_NE(lines[i].find("| - | не проверено | -"), std::string::npos) << lines[i];
    }
    // Only the start of the governing line is checked here; its full text is compared in the
    // failing test below.
    EXPECT_EQ(lines[10].rfind("Определяющая проверка: ", 0), 0u) << lines[10];
    // Last, where the report went.
    EXPECT_EQ(lines[11], "Отчет: " + (AppFolder() / "report" / "report.html").string());
}

// The same light span with the wood section Б240. Vibration fails, so the status is 1, and a
// verdict-changing note adds one line to the twelve of the passing run.
TEST_F(CliTest, CheckWithAFailingCheckExitsWithOne) {
    std::string text(kLightSpan);
    // The [section] header follows the span's [loads], so the design file holds three sections.
    text += "[section]\nmark = Б240\n";
    const Result result = Run("check", Design(text));
    EXPECT_EQ(result.Status, 1) << result.Err;
    const std::vector<std::string> lines = Lines(result.Out);
    // Thirteen lines: the ten check rows, the governing line, the line counting verdict-changing
    // notes, and the report path.
    ASSERT_EQ(lines.size(), 13u);
    // Vibration is row 6 in the fixed order of the check rows, here for span A.
    EXPECT_EQ(lines[6].rfind("Проверка по зыбкости | Пролет А | мм | ", 0), 0u) << lines[6];
    EXPECT_NE(lines[6].find("| не проходит | "), std::string::npos) << lines[6];
    // The vibration check governs: its line and the last one name the same utilisation above 100 %.
    const std::string percent = lines[6].substr(lines[6].rfind("| ") + 2);
    EXPECT_EQ(lines[10], "Определяющая проверка: Проверка по зыбкости, Пролет А (" + percent + ")");
    // The live load's factor 1 is below the code's 1.3: with it the tension flange fails too. The line says
    // so, the exit status stays the computed verdict's.
    EXPECT_EQ(lines[11], "Замечания, меняющие вывод: 2");
    // Design rewrites design.ini with the same text, so the JSON run checks the very design the
    // text run checked.
    const json document = json::parse(Run("check", Design(text), "--json").Out);
    // verdict_changing_notes counts notes from 1. Note 2 is therefore notes[1], the one whose kind
    // and flag are checked next.
    EXPECT_EQ(document["verdict_changing_notes"], json::array({2}));
    EXPECT_EQ(document["notes"][1]["kind"], "live_yf_low");
    EXPECT_EQ(document["notes"][1]["verdict_changes"], true);
}

// An uplifting permanent load (accepted: uplift is real) makes the vibration limit negative. The check
// fails without a utilisation ("-", never a negative percentage), and the governing line names it, not a
// passing check, in agreement with the exit status. The beam hogs over its whole span, whose bottom flange is
// checked, and lifts off both supports.
TEST_F(CliTest, AFailedCheckAgainstALimitThatIsNotPositiveGoverns) {
    // A permanent load of -200 against a live load of 150 loads the beam upward. It is accepted
    // rather than refused, so the checks run.
    const std::filesystem::path design =
        Design("[scheme]\nspan_a = 3\n[loads]\npermanent = -200\nlive = 150\n");
    Result result = Run("check", design);
    EXPECT_EQ(result.Status, 1) << result.Err;
    const std::vector<std::string> lines = Lines(result.Out);
    // Fifteen lines here: thirteen check rows, the governing line and the report path.
    ASSERT_EQ(lines.size(), 15u) << result.Out;
    // Row 2 is the bottom flange in the span, so vibration sits one row later than in the sagging
    // case above.
    EXPECT_EQ(lines[2].rfind("Устойчивость сжатого нижнего пояса в пролете | Пролет А | МПа | ", 0), 0u)
        << lines[2];
    EXPECT_EQ(lines[7].rfind("Проверка по зыбкости | Пролет А | мм | ", 0), 0u) << lines[7];
    // The failing vibration row ends with "-" in its utilisation column, not a percentage.
    EXPECT_TRUE(lines[7].ends_with(" | не проходит | -")) << lines[7];
    // Uplift rows are numbered by support. This one is Опора 1; the row after it, for the other
    // support, reports no limit and is not checked.
    EXPECT_EQ(lines[11].rfind("Отрыв от опоры | Опора 1 | кгс | ", 0), 0u) << lines[11];
    EXPECT_TRUE(lines[12].ends_with(" | - | не проверено | -")) << lines[12];
    // When the governing check has no utilisation, the line says it failed and that its
    // utilisation is undefined, instead of quoting a percentage.
    EXPECT_EQ(
        lines[13],
        "Определяющая проверка: Проверка по зыбкости, Пролет А (не проходит, использование не определено)");
    // A printed percentage such as "-12 %" anywhere in the output would match this pattern. None
    // may appear.
    for (const std::string& line : lines) {
        EXPECT_FALSE(std::regex_search(line, std::regex("-[0-9]+ %"))) << line;
    }

    // The JSON run has the same rows at the same indexes as the text lines used above: 2, 7 and
    // 12.
    result = Run("check", design, "--json");
    EXPECT_EQ(result.Status, 1) << result.Err;
    const json j = json::parse(result.Out);
    const json& vibration = j["summary"][7];
    EXPECT_EQ(vibration["check"], "Зыбкость");
    EXPECT_EQ(vibration["verdict"], "fail");
    // The limit is a negative number while the utilisation is null: no ratio is reported against a
    // limit below zero.
    EXPECT_LT(vibration["limit"].get<double>(), 0.0);
    EXPECT_TRUE(vibration["utilisation"].is_null());
    // governing is an index into summary; 7 is the vibration row.
    EXPECT_EQ(j["governing"], 7);
    // The rows of the zone and of the uplift, as the JSON gives them.
    const json& zone = j["summary"][2];
    EXPECT_EQ(zone["check"], "Сжатый нижний пояс, пролет");
    EXPECT_EQ(zone["span"], 1);
    // Zone bounds are millimetres from the beam's start, so 0 to 3000 is the whole 3 m span.
    EXPECT_EQ(zone["zone"], json::array({0, 3000}));
    const json& uplift = j["summary"][12];
    EXPECT_EQ(uplift["check"], "Отрыв от опоры");
    // Support numbers start at 1, so support 2 is the right end of the single span and pairs with
    // reactions[1].
    EXPECT_EQ(uplift["support"], 2);
    EXPECT_TRUE(uplift["limit"].is_null());
    EXPECT_EQ(uplift["verdict"], "not_checked");
    // acting is the support's least reaction with its sign flipped. A least reaction of -100 gives
    // acting +100, so uplift shows as a positive force.
    EXPECT_EQ(uplift["acting"].get<double>(), -j["reactions"][1]["least"].get<double>());
}

// Each refusal exits 2 and prints nothing on stdout. In the exact cases stderr is the single
// message, with no program-name prefix.
TEST_F(CliTest, RefusalsAndTheirExitStatuses) {
    struct Case {
        const char* Name;
        std::string Design;
        int Status;
        std::string Err;  // the whole of stderr, or a part of it when Exact is false
        bool Exact;
    };
    // Exact cases compare all of stderr. The others only search for a fragment, which lets
    // messages that carry paths be matched. "1,000.5" is refused as not a number rather than read
    // with a thousands separator.
    const Case cases[] = {
        {"validation", "[scheme]\nspan_a = 0\n", 2, "Значение длины пролета А должно быть больше нуля.\n",
         true},
        {"no thousands separators", "[scheme]\nspan_a = 1,000.5\n", 2,
         "Значение длины пролета А не является числом.\n", true},
        {"point restraint read",
         "[options]\ncontinuous_restraint = no\npoint_restraint = yes\nrestraint_spacing =\n", 2,
         "Введите значение расстояния между точками раскрепления сжатого пояса.\n", true},
        {"unknown flange material", "[section]\nset = Набор 2\n", 2,
         "Материал полок «Сталь» не поддерживается: допустимы «Древесина» и «LVL».\n", true},
        {"unknown key", "[scheme]\nspam = 1\n", 2, "в разделе [scheme] нет ключа «spam»", false},
        {"unknown section", "[spam]\n", 2, "неизвестный раздел [spam]", false},
        {"unknown set", "[section]\nset = Набор 9\n", 2, "в сортаменте нет набора «Набор 9»", false},
        {"unknown mark", "[section]\nmark = Б999\n", 2, "сортамента нет марки «Б999»", false},
    };
    // Each case overwrites design.ini before its run, so no case sees another case's text.
    for (const Case& c : cases) {
        const Result result = Run("check", Design(c.Design));
        EXPECT_EQ(result.Status, c.Status) << c.Name;
        EXPECT_EQ(result.Out, "") << c.Name;
        if (c.Exact) {
            EXPECT_EQ(result.Err, c.Err) << c.Name;
        } else {
            // When the fragment is missing, the failure shows the whole stderr next to the case
            // name.
            EXPECT_NE(result.Err.find(c.Err), std::string::npos) << c.Name << ": " << result.Err;
        }
    }
}

TEST_F(CliTest, FilesThatCannotBeReadExitWithThree) {
    // A path inside the app folder at which no file is ever made.
    const std::filesystem::path missingDesign = AppFolder() / "nowhere.ini";
    Result result = Run("check", missingDesign);
    EXPECT_EQ(result.Status, 3);
    EXPECT_NE(result.Err.find(missingDesign.string()), std::string::npos) << result.Err;

    const std::filesystem::path design = Design(kLightSpan);
    // With the catalogue gone, both check and select must fail on it with status 3 and name its
    // full path.
    std::filesystem::remove(AppFolder() / "resource" / "sortament.ini");
    for (const char* command : {"check", "select"}) {
        result = Run(command, design);
        EXPECT_EQ(result.Status, 3) << command;
        EXPECT_NE(result.Err.find((AppFolder() / "resource" / "sortament.ini").string()), std::string::npos)
            << result.Err;
    }
}

// A catalogue that yields no section is refused by select as by check, saying why: never a table of no
// rows and "no section passes". A UTF-8 catalogue with a mark in Windows-1251 is refused naming the line.
TEST_F(CliTest, ACatalogueThatYieldsNoSectionIsRefusedSayingWhy) {
    // Puts a byte sequence where the name Б240 stood, one that the expected message reports as not
    // UTF-8; the rest of the catalogue stays UTF-8.
    std::string mixed(kSmallCatalogue);
    mixed.replace(mixed.find("Марка=Б240"), std::string("Марка=Б240").size(), "Марка=\xC1\x32\x34\x30");
    // Four catalogues that yield no section. Each must give check one fixed two-line stderr and
    // select another.
    const struct {
        const char* Name;
        std::string Catalogue;
        std::string Problem;
    } cases[] = {
        {"an empty file", "", "Нет раздела [Общее] с количеством наборов: наборы не прочитаны."},
        {"a mark in Windows-1251", mixed,
         "Строка 15: текст не в кодировке UTF-8, в которой записан остальной файл; файл не прочитан — "
         "сохраните его целиком в UTF-8."},
        {"KOI8-R",
         "[\xEF\xC2\xDD\xC5\xC5]\n\xEB\xCF\xCC\xC9\xDE\xC5\xD3\xD4\xD7\xCF \xCE\xC1\xC2\xCF\xD2\xCF\xD7=1\n",
         "Нет раздела [Общее] с количеством наборов: наборы не прочитаны."},
        {"a count that is no integer", "[Общее]\nКоличество наборов=2.0\n",
         "Общее: количество наборов = «2.0» не является целым числом; наборы не прочитаны."},
    };
    // One design shared by every case; only the catalogue changes between them.
    const std::filesystem::path design = Design(kLightSpan);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Overwrites the catalogue with the case's text before the runs. The fixture's catalogue
        // is not restored for the rest of this test.
        WriteBytes(AppFolder() / "resource" / "sortament.ini", c.Catalogue);
        // The first stderr line names the catalogue through PathToUtf8, the form the program
        // prints paths in, then gives the reason.
        const std::string problem = "balka-cli: Файл сортамента «" +
                                    PathToUtf8(AppFolder() / "resource" / "sortament.ini") +
                                    "»: " + c.Problem + "\n";
        // check still exits 2: after the catalogue's own problem it adds a line saying that no
        // section was chosen.
        Result result = Run("check", design);
        EXPECT_EQ(result.Status, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err,
                  problem + "Сечение не выбрано: сортамент пуст или не содержит выбранную марку.\n");
        // The empty option adds nothing to the command, so select runs once plain and once with
        // --json. Both must refuse with the same stderr and print nothing, not an empty table.
        for (const char* json : {"", "--json"}) {
            result = Run("select", design, json);
            EXPECT_EQ(result.Status, 2) << json;
            EXPECT_EQ(result.Out, "") << json;
            EXPECT_EQ(result.Err, problem + "Подбор невозможен: в сортаменте нет ни одного сечения.\n")
                << json;
        }
    }
    // A refused select writes no selection table.
    EXPECT_FALSE(std::filesystem::exists(AppFolder() / "report" / "all_sections_report.html"));
}

// A dimension the catalogue does not give as an integer is quoted as the file writes it, not as a 0 the
// file never says; a hexadecimal one is not read as a number.
TEST_F(CliTest, ASectionRefusedForItsDimensionQuotesTheFile) {
    // "h=240" and "h=400" are five characters each and are replaced whole at their first
    // occurrence. One section's height becomes a hexadecimal literal, the other's a decimal
    // fraction.
    std::string catalogue(kSmallCatalogue);
    catalogue.replace(catalogue.find("h=240"), 5, "h=0xF0");
    catalogue.replace(catalogue.find("h=400"), 5, "h=400.5");
    WriteBytes(AppFolder() / "resource" / "sortament.ini", catalogue);
    // Checking Б240 alone exits 2, quoting the height exactly as the file writes it.
    Result result = Run("check", Design("[section]\nmark = Б240\n"));
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Err, "Набор 1, марка Б240: высота h = «0xF0» не является целым числом.\n");
    // An empty design takes every default. select still exits 0 and lists each unreadable section
    // as not checked, with the same quoted reason.
    result = Run("select", Design(""));
    EXPECT_EQ(result.Status, 0) << result.Err;
    const std::vector<std::string> lines = Lines(result.Out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Набор 1 | Л400 | не проверено: высота h = «400.5» не является целым числом");
    EXPECT_EQ(lines[1], "Набор 1 | Б240 | не проверено: высота h = «0xF0» не является целым числом");
}

// The member lists of the top level and the nested records, in order, are checked first; the
// numbers are then traced by hand for the light span.
TEST_F(CliTest, CheckJsonCarriesEveryRecordUnderItsOwnNames) {
    const Result result = Run("check", Design(kLightSpan), "--json");
    ASSERT_EQ(result.Status, 0) << result.Err;
    const json document = json::parse(result.Out);
    EXPECT_EQ(Keys(document),
              (std::vector<std::string>{"design_input", "section", "summary", "governing", "diagrams",
                                        "reactions", "notes", "verdict_changing_notes", "hole_chart"}));

    // design_input carries the input record under its own field names, compared here in printed
    // order.
    const json& input = document["design_input"];
    EXPECT_EQ(Keys(input), (std::vector<std::string>{"SpanA",
                                                     "SpanB",
                                                     "SpanC",
                                                     "Angle",
                                                     "Step",
                                                     "ConstLoadValue",
                                                     "ConstLoadYf",
                                                     "TempLoadValue",
                                                     "TempLoadYf",
                                                     "TempLoadKd",
                                                     "FixingLength",
                                                     "CalcSpanA",
                                                     "CalcSpanB",
                                                     "CalcSpanC",
                                                     "TotalLengthMm",
                                                     "CosAngle",
                                                     "CosAngle2",
                                                     "ConstLoadNorm",
                                                     "TempLoadNorm",
                                                     "ConstLoadDesign",
                                                     "TempLoadDesign",
                                                     "TotalLoadValue",
                                                     "TotalLoadNorm",
                                                     "TotalLoadDesign",
                                                     "MaxMoment",
                                                     "MaxShear",
                                                     "SupportZoneMoment",
                                                     "SupportZoneShear",
                                                     "Mv",
                                                     "Mt",
                                                     "Md1",
                                                     "Md2",
                                                     "LongTermShareMoment",
                                                     "LongTermShareShear",
                                                     "Md1Shear",
                                                     "Md2Shear",
                                                     "Ma",
                                                     "Mo",
                                                     "Mosb",
                                                     "GammaCC",
                                                     "DeflectionRatio",
                                                     "VibExcitingLoad",
                                                     "VibLongLoad",
                                                     "VibFrequency",
                                                     "VibLoadNorm",
                                                     "VibBByFormula",
                                                     "VibrationCheck",
                                                     "PrincipalCheck",
                                                     "Spans",
                                                     "SpanCount",
                                                     "SpanStartMm",
                                                     "SchemeResource",
                                                     "FormulaCounter"}));
    // One span in the design gives one span record.
    ASSERT_EQ(input["Spans"].size(), 1u);
    EXPECT_EQ(Keys(input["Spans"][0]),
              (std::vector<std::string>{"Length", "MomentStart", "MomentExtreme", "MomentEnd", "ShearStart",
                                        "ShearExtreme", "ShearEnd", "UnitDeflection", "DeflectionLimit",
                                        "VibUnitDeflection", "VibDeflectionLimit", "MaxMoment", "MaxShear",
                                        "HasExtreme", "HasDeflectionExtreme", "HasVibDeflectionExtreme",
                                        "ExtremeX", "VibB"}));
    // 3 m under 50 + 100 kgf/m with unit load factors.
    EXPECT_EQ(input["Spans"][0]["Length"], 3000);
    // qL²/8 with q = 150 and L = 3 gives 150 · 9 / 8 = 168.75.
    EXPECT_NEAR(input["MaxMoment"].get<double>(), 150.0 * 9.0 / 8.0, 1e-9);
    // SchemeResource and VibrationCheck are compared as exact values of the one-span light design.
    EXPECT_EQ(input["SchemeResource"], "1P");
    EXPECT_EQ(input["VibrationCheck"], true);
    // Without further loads every force has the area loads' long-term share, (50 + 100 · 1) / 150 with the
    // start-up's k_д of 1: m_д 0.8 for all the checks alike.
    for (const char* key : {"LongTermShareMoment", "LongTermShareShear"}) {
        // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the share must come out
        // as 1.0 to within rounding.
        EXPECT_DOUBLE_EQ(input[key].get<double>(), 1.0) << key;
    }
    // With equal long-term shares, the shear's m_д values must equal the moment's exactly.
    EXPECT_EQ(input["Md1Shear"], input["Md1"]);
    EXPECT_EQ(input["Md2Shear"], input["Md2"]);

    const json& section = document["section"];
    EXPECT_EQ(Keys(section), (std::vector<std::string>{"SetName",
                                                       "MarkName",
                                                       "FlangeMaterial",
                                                       "WebMaterial",
                                                       "FlangeGrade",
                                                       "Height",
                                                       "Width",
                                                       "FlangeHeight",
                                                       "WebThickness",
                                                       "GrooveDepth",
                                                       "RcNorm",
                                                       "RpNorm",
                                                       "RiNorm",
                                                       "RsrNorm",
                                                       "RglueNorm",
                                                       "Ep1Norm",
                                                       "Ep2Norm",
                                                       "EwNorm",
                                                       "Rc",
                                                       "Rp",
                                                       "Ri",
                                                       "Rsr",
                                                       "Rglue",
                                                       "Ep1",
                                                       "Ep2",
                                                       "Ew1",
                                                       "Ew2",
                                                       "FlangeArea",
                                                       "WebArea",
                                                       "ReducedArea",
                                                       "WebHeight",
                                                       "FlangeCentroid",
                                                       "FlangeInertia",
                                                       "WebInertia",
                                                       "InertiaToFlange",
                                                       "InertiaToWeb",
                                                       "HalfStaticMoment",
                                                       "FlangeStaticMoment",
                                                       "SectionModulus",
                                                       "AllPassed",
                                                       "TensionPassed",
                                                       "WebShearPassed",
                                                       "WebBendingPassed",
                                                       "GluePassed",
                                                       "VibrationPassed",
                                                       "StabilityPassed",
                                                       "DeflectionPassed",
                                                       "StrengthPassed",
                                                       "WebStabilityNeeded",
                                                       "TensionStress",
                                                       "WebShearStress",
                                                       "GlueShearStress",
                                                       "WebBendingStress",
                                                       "WebSlenderness",
                                                       "Spans",
                                                       "PrincipalSections",
                                                       "ShearGamma",
                                                       "ShearCoefficient",
                                                       "Bearing"}));
    // The section's span records: one, as in the design input.
    ASSERT_EQ(section["Spans"].size(), 1u);
    // One span of 3 m under 150 kgf/m with unit factors: 225 kgf on either support.
    ASSERT_EQ(section["Bearing"].size(), 2u);
    EXPECT_EQ(Keys(section["Bearing"][0]),
              (std::vector<std::string>{"Support", "Reaction", "Width", "Length", "Resistance", "Stress",
                                        "RequiredLength", "Passed"}));
    // 225 = 150 · 3 / 2, half the span's total load at each end. The 1e-9 tolerance absorbs
    // rounding.
    EXPECT_NEAR(section["Bearing"][1]["Reaction"].get<double>(), 225.0, 1e-9);
    // The design gives no bearing length, so both the length and the verdict are null.
    EXPECT_TRUE(section["Bearing"][1]["Length"].is_null());
    EXPECT_TRUE(section["Bearing"][1]["Passed"].is_null());
    ASSERT_EQ(document["reactions"].size(), 2u);
    EXPECT_EQ(Keys(document["reactions"][1]),
              (std::vector<std::string>{"support", "x", "design", "normative", "pattern", "least",
                                        "least_pattern"}));
    EXPECT_EQ(document["reactions"][1]["support"], 2);
    // x is in millimetres: support 2 stands at 3000, the end of the 3 m span.
    EXPECT_EQ(document["reactions"][1]["x"], 3000);
    // The normative reaction also comes to 225, because every load factor is 1 here. The least
    // reaction that follows is 0.9 · 50 · 3 / 2 = 67.5.
    EXPECT_NEAR(document["reactions"][1]["normative"].get<double>(), 225.0, 1e-9);
    // One span: its least reaction is its permanent load at γf = 0.9 with no live load, 0.9 · 50 · 3 / 2, and
    // no arrangement is listed.
    EXPECT_NEAR(document["reactions"][1]["least"].get<double>(), 0.9 * 50.0 * 3.0 / 2.0, 1e-9);
    EXPECT_TRUE(document["reactions"][1]["least_pattern"].is_null());
    // The assertion guards back(). The checks that follow also read the second-last note, so they
    // assume there are at least two notes.
    ASSERT_FALSE(document["notes"].empty());
    EXPECT_EQ(Keys(document["notes"].back()), (std::vector<std::string>{"kind", "text", "verdict_changes"}));
    // The note before the last is the bearing note, and the last one is web_bearing.
    EXPECT_EQ(document["notes"][document["notes"].size() - 2]["kind"], "bearing");
    EXPECT_EQ(document["notes"].back()["kind"], "web_bearing");
    // The span record of the section carries stability, deflection and vibration results under
    // these names and in this order.
    EXPECT_EQ(Keys(section["Spans"][0]),
              (std::vector<std::string>{
                  "StabilityNeeded", "StabilityPassed", "DeflectionPassed", "VibrationPassed",
                  "RestraintSpacing", "Slenderness", "BucklingFactor", "CoefA", "CoefBigA", "StabilityStress",
                  "BendingDeflection", "Deflection", "VibBendingDeflection", "VibDeflection"}));
    // At both supports of the span.
    ASSERT_EQ(section["PrincipalSections"].size(), 2u);
    EXPECT_EQ(Keys(section["PrincipalSections"][1]),
              (std::vector<std::string>{"Moment", "Shear", "NormalStress", "ShearStress", "PrincipalStress",
                                        "PrincipalAngle"}));
    // With no [section] in the design, the default section is Л400.
    EXPECT_EQ(section["MarkName"], "Л400");
    // In check's section record SetName is empty, even though select lists the same mark under
    // Набор 1.
    EXPECT_EQ(section["SetName"], "");
    EXPECT_EQ(section["WebMaterial"], "OSB-3");
    EXPECT_EQ(section["FlangeGrade"], "1");
    // Height is the double 400.0, compared as such.
    EXPECT_EQ(section["Height"], 400.0);
    EXPECT_EQ(section["AllPassed"], true);
    // TensionStress is 1e4 · M / W. With M = 168.75 that is 1.6875e6 / SectionModulus, compared to
    // 1e-12, so the program must compute it the same way.
    EXPECT_NEAR(section["TensionStress"].get<double>(),
                1e4 * input["MaxMoment"].get<double>() / section["SectionModulus"].get<double>(), 1e-12);
}

// The holes of a design file: two rows each in the summary, their notes, and the chart of round holes up to
// h_ст − 10 (Л400: 400 − 2·45 − 10 = 300 mm) always written; a hole over a support refused naming it.
TEST_F(CliTest, CheckJsonCarriesTheHolesTheirNotesAndTheChart) {
    // First the light span with no holes: the chart is written all the same, and no summary row
    // has a hole member.
    std::string text(kLightSpan);
    Result result = Run("check", Design(text), "--json");
    ASSERT_EQ(result.Status, 0) << result.Err;
    json document = json::parse(result.Out);
    // Eleven chart rows, from 50 mm in diameter up to 300.
    ASSERT_EQ(document["hole_chart"].size(), 11u);
    EXPECT_EQ(document["hole_chart"][0]["diameter"], 50);
    EXPECT_EQ(document["hole_chart"][10]["diameter"], 300);
    for (const json& row : document["summary"]) {
        EXPECT_FALSE(row.contains("hole"));
    }

    // Two holes listed as [hole 2] before [hole 1]: a 200 × 100 opening at 1.5 m and a round 100
    // mm hole named Вентиляция at 0.3 m.
    text +=
        "[hole 2]\nx = 1.5\nwidth = 200\nheight = 100\n[hole 1]\nx = 0.3\ndiameter = 100\nname = "
        "Вентиляция\n";
    result = Run("check", Design(text), "--json");
    // A hole may fail a check, so status 1 is accepted as well as 0. A 2 or 3 would mean the holes
    // were refused.
    ASSERT_LE(result.Status, 1) << result.Err;
    document = json::parse(result.Out);
    std::vector<std::pair<std::string, int>> holeRows;
    for (const json& row : document["summary"]) {
        if (row.contains("hole")) {
            holeRows.emplace_back(row["check"].get<std::string>(), row["hole"].get<int>());
        }
    }
    // Rows come grouped by check and, within a check, by hole number, whatever order the file
    // listed the holes in.
    EXPECT_EQ(holeRows, (std::vector<std::pair<std::string, int>>{{"Отверстие: срез стенки", 1},
                                                                  {"Отверстие: срез стенки", 2},
                                                                  {"Отверстие: пояс над отверстием", 1},
                                                                  {"Отверстие: пояс над отверстием", 2}}));
    std::vector<std::string> kinds;
    for (const json& note : document["notes"]) {
        kinds.push_back(note["kind"].get<std::string>());
    }
    // Hole 1 is centred 0.3 m from support 1; a note of this kind must report it.
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "hole_near_support"), kinds.end());
    // The summary names each hole's rows by the hole.
    const std::string summary = Run("check", Design(text)).Out;
    EXPECT_NE(summary.find("Прочность поясов над отверстием | Отверстие 2 | МПа"), std::string::npos)
        << summary;
    // The chart of the span of 3 m: every stretch within the span, off the supports by h + d/2.
    for (const json& row : document["hole_chart"]) {
        const int radius = row["diameter"].get<int>() / 2;
        for (const json& zone : row["zones"]) {
            // For diameter d a stretch starts no earlier than 400 + d/2 and ends no later than
            // 3000 - 400 - d/2. For d = 300 that is 550 to 2450 mm, and each stretch runs
            // forwards.
            EXPECT_GE(zone[0].get<int>(), 400 + radius);
            EXPECT_LE(zone[1].get<int>(), 3000 - 400 - radius);
            EXPECT_LE(zone[0].get<int>(), zone[1].get<int>());
        }
    }

    // A hole centred at 3 m sits on the beam's right end. With a 100 mm diameter its centre must
    // stay 50 mm inside, so the design is refused with 2.
    result = Run("check", Design(std::string(kLightSpan) + "[hole 1]\nx = 3\ndiameter = 100\n"));
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(
        result.Err,
        "Отверстие 1: отверстие выходит за правый конец балки: его центр должен отстоять от конца балки не "
        "меньше чем на половину размера отверстия вдоль балки, 50 мм.\n");
}

// "select" checks each section with its holes: a hole of 200 mm is deeper than Б240's web leaves room for.
TEST_F(CliTest, SelectChecksEachSectionWithItsHoles) {
    // A round hole of 200 mm in the middle of the light span.
    const Result result =
        Run("select", Design(std::string(kLightSpan) + "[hole 1]\nx = 1.5\ndiameter = 200\n"));
    EXPECT_EQ(result.Status, 0) << result.Err;
    const std::vector<std::string> lines = Lines(result.Out);
    ASSERT_GE(lines.size(), 2u);
    // Л400 is listed first and passes strength; Б240 fails strength with the hole.
    EXPECT_NE(lines[0].find("Л400 | Прочн.: проходит"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Б240 | Прочн.: не проходит"), std::string::npos) << lines[1];
}

TEST_F(CliTest, SelectListsEveryRowAndWritesNullForValuesThatAreNotNumbers) {
    // select is run once for the exact text and once for the JSON of the same design.
    const std::filesystem::path design = Design(kLightSpan);
    Result result = Run("select", design);
    EXPECT_EQ(result.Status, 0) << result.Err;
    // Three section rows, then the two lightest-choice lines and the table's path. Набор 2's С300
    // has a flange material the program does not handle, so its mass and utilisation print as "-".
    EXPECT_EQ(
        Lines(result.Out),
        (std::vector<std::string>{
            "Набор 1 | Л400 | Прочн.: проходит | Устойч.: проходит | Прогиб: проходит | Зыбк.: проходит | "
            "Масса: "
            "6.522 кг/м | Исп.: 32 %",
            "Набор 1 | Б240 | Прочн.: проходит | Устойч.: проходит | Прогиб: проходит | Зыбк.: не проходит | "
            "Масса: 2.943 кг/м | Исп.: 176 %",
            "Набор 2 | С300 | Прочн.: не проходит | Устойч.: проходит | Прогиб: не проходит | Зыбк.: не "
            "проходит | Масса: - | Исп.: -",
            "Самое легкое проходящее сечение: Набор 1 | Л400 (6.522 кг/м)",
            "Самое легкое проходящее сечение без замечаний, меняющих вывод: Набор 1 | Л400 (6.522 кг/м)",
            "Таблица подбора: " + (AppFolder() / "report" / "all_sections_report.html").string()}));

    // The JSON lists all three sections as records and points at the lightest choices by index.
    result = Run("select", design, "--json");
    ASSERT_EQ(result.Status, 0) << result.Err;
    const json document = json::parse(result.Out);
    EXPECT_EQ(Keys(document), (std::vector<std::string>{"design_input", "sections", "lightest_passing",
                                                        "lightest_without_notes"}));
    // Both lightest members are indexes into sections: 0 is Л400, the first row.
    EXPECT_EQ(document["lightest_passing"], 0);
    EXPECT_EQ(document["lightest_without_notes"], 0);
    const json& sections = document["sections"];
    ASSERT_EQ(sections.size(), 3u);
    // SetName here is the catalogue's set name, unlike the empty one in check's section record.
    EXPECT_EQ(sections[0]["SetName"], "Набор 1");
    EXPECT_EQ(sections[1]["MarkName"], "Б240");
    // Б240's record has an empty web material and flange grade, where Л400's has OSB-3 and 1.
    EXPECT_EQ(sections[1]["WebMaterial"], "");
    EXPECT_EQ(sections[1]["FlangeGrade"], "");
    EXPECT_EQ(sections[2]["SetName"], "Набор 2");
    // No flange modulus for an unknown material: the reduced values are not finite.
    EXPECT_TRUE(sections[2]["ReducedArea"].is_null());
    EXPECT_TRUE(sections[2]["SectionModulus"].is_null());
    // A section that cannot be judged is reported as not passing.
    EXPECT_EQ(sections[2]["AllPassed"], false);
    // Mass and utilisation after the record's own fields; none for the row that could not be judged.
    const std::vector<std::string> keys = Keys(sections[0]);
    // The two added members close each record, after every field of the section record.
    EXPECT_EQ(std::vector<std::string>(keys.end() - 2, keys.end()),
              (std::vector<std::string>{"mass_per_metre", "utilisation"}));
    // Mass per metre is two flanges at FlangeArea · 500 plus the web at WebArea · 650, scaled by
    // 1e-6. Compared to 1e-12, so the program must add them the same way.
    EXPECT_NEAR(
        sections[0]["mass_per_metre"].get<double>(),
        (2 * sections[0]["FlangeArea"].get<double>() * 500 + sections[0]["WebArea"].get<double>() * 650) *
            1e-6,
        1e-12);
    // UtilisationPercent with a point separator turns the stored ratio into the same "176 %" the
    // text row prints.
    EXPECT_EQ(UtilisationPercent(sections[1]["utilisation"].get<double>(), '.'), "176 %");
    // The row that cannot be judged gets null for both members, not 0.
    EXPECT_TRUE(sections[2]["mass_per_metre"].is_null());
    EXPECT_TRUE(sections[2]["utilisation"].is_null());
}

TEST_F(CliTest, CatalogWritesTheTableAndPrintsItsPath) {
    // catalog writes its table as resource/sortament.html next to the catalogue and prints only
    // that path.
    const std::filesystem::path table = AppFolder() / "resource" / "sortament.html";
    Result result = Run("catalog --app-folder '" + AppFolder().string() + "'");
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, table.string() + "\n");
    const std::string html = ReadBytes(table);
    // The table is a full HTML document that starts with the doctype.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<body><table"), std::string::npos);
    EXPECT_NE(html.find("Л400"), std::string::npos);

    // A folder in the way of the table: the write fails and names the file.
    std::filesystem::remove(table);
    // A folder with a child stands at the table's path, so the table cannot be written there.
    // catalog must exit 3 and name the table.
    std::filesystem::create_directories(table / "in-the-way");
    result = Run("catalog --app-folder '" + AppFolder().string() + "'");
    EXPECT_EQ(result.Status, 3);
    EXPECT_NE(result.Err.find(table.string()), std::string::npos) << result.Err;
}

// Usage errors: a Russian message saying what is wrong and where the help is; no file is read.
TEST_F(CliTest, HelpVersionAndBadUsage) {
    // Out is searched as a fragment, and Problem becomes the middle of a single fixed stderr line.
    struct Case {
        std::string Arguments;
        int Status;
        std::string Out;  // part of stdout
        std::string Problem;  // stderr: "balka-cli: <Problem>. Команды и параметры описывает ..."
    };
    // a.ini and x.pdf are never made: each of these runs fails on the command line alone. The
    // messages cover missing values, unknown options, options a command does not take and repeated
    // options.
    const Case cases[] = {
        {"--help", 0, "Использование:", ""},
        {"--version", 0, "balka-cli 1.0\n", ""},
        {"", 2, "", "Не указана команда"},
        {"frobnicate", 2, "", "Неизвестная команда «frobnicate»"},
        {"--help please", 2, "", "После «--help» ничего указывать не нужно"},
        {"check", 2, "", "Не указан файл расчета"},
        {"check a.ini b.ini", 2, "", "Лишний аргумент «b.ini»"},
        {"check a.ini --app-folder", 2, "", "После «--app-folder» укажите папку"},
        {"check a.ini --verbose", 2, "", "Неизвестный параметр «--verbose»"},
        {"catalog --json", 2, "", "У команды «catalog» нет параметра «--json»"},
        {"catalog --out x", 2, "", "У команды «catalog» нет параметра «--out»"},
        {"check a.ini --out", 2, "", "После «--out» укажите папку"},
        {"select a.ini --out x --out y", 2, "", "Параметр «--out» указан дважды"},
        {"check a.ini --app-folder x --app-folder y", 2, "", "Параметр «--app-folder» указан дважды"},
        {"check a.ini --pdf", 2, "", "После «--pdf» укажите файл"},
        {"check a.ini --pdf x.pdf --pdf y.pdf", 2, "", "Параметр «--pdf» указан дважды"},
        {"select a.ini --pdf x.pdf", 2, "", "У команды «select» нет параметра «--pdf»"},
        {"catalog --pdf x.pdf", 2, "", "У команды «catalog» нет параметра «--pdf»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments);
        const Result result = Run(c.Arguments);
        EXPECT_EQ(result.Status, c.Status);
        // An empty expected Out always matches, since find("") returns 0. So only the help and
        // version cases check stdout.
        EXPECT_NE(result.Out.find(c.Out), std::string::npos) << result.Out;
        // A success leaves stderr empty. A refusal gives exactly one line: the prefix, the
        // problem, and the pointer to --help.
        EXPECT_EQ(result.Err,
                  c.Problem.empty()
                      ? std::string()
                      : "balka-cli: " + c.Problem + ". Команды и параметры описывает «balka-cli --help».\n");
    }
}

// The words in Latin letters that may not stand in a message: any but the design file's keys and the
// name of the encoding, outside the text in «» quotes (what the user gave, paths, keys, options), the
// section names in [] and the system's own words in brackets.
std::vector<std::string> EnglishWords(std::string_view message) {
    // UTF-8 and every key of the design file's plain, load and hole sections may stand unquoted.
    std::set<std::string> allowed = {"UTF-8"};
    for (const DesignFileKey& key : DesignFileKeys()) {
        allowed.insert(std::string(key.Key));
    }
    for (const DesignFileKey& key : DesignFileLoadKeys()) {
        allowed.insert(std::string(key.Key));
    }
    for (const DesignFileKey& key : DesignFileHoleKeys()) {
        allowed.insert(std::string(key.Key));
    }
    // Each quoted, bracketed or parenthesised part runs to its first closing mark.
    const std::pair<std::string_view, std::string_view> skipped[] = {{"«", "»"}, {"[", "]"}, {"(", ")"}};
    // plain is the message with each skipped part replaced by one space; words are then cut from
    // it.
    std::string plain;
    for (std::size_t i = 0; i < message.size();) {
        const std::string_view rest = message.substr(i);
        // The program's prefix is dropped only at the start of the message or of a line, so
        // "balka-cli: " inside a sentence would still be read as words.
        if (rest.starts_with("balka-cli: ") && (i == 0 || message[i - 1] == '\n')) {
            i += std::string_view("balka-cli: ").size();
            continue;
        }
        // The opening marks are tried in the order of skipped; the first one that the rest starts
        // with decides.
        const auto* part = std::find_if(std::begin(skipped), std::end(skipped),
                                        [&](const auto& marks) { return rest.starts_with(marks.first); });
        if (part != std::end(skipped)) {
            // A part with no closing mark swallows the rest of the message. The space put in its
            // place keeps neighbouring words apart: "a«x»b" becomes "a b".
            const std::size_t end = message.find(part->second, i + part->first.size());
            i = end == std::string_view::npos ? message.size() : end + part->second.size();
            plain += ' ';
            continue;
        }
        // Any other byte is copied as it is, including the bytes of multi-byte UTF-8 characters.
        plain += message[i++];
    }
    std::vector<std::string> words;
    std::string word;
    // Underscore, hyphen, point and slash stay inside a word, so span_a, UTF-8 and a bare path
    // each count as one word.
    const auto isWordCharacter = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.' ||
               c == '/';
    };
    // The extra space at the end flushes the last word.
    for (const char c : plain + ' ') {
        if (isWordCharacter(c)) {
            word += c;
            continue;
        }
        // Trailing points and hyphens are punctuation: "UTF-8." becomes "UTF-8" and "value."
        // becomes "value".
        while (!word.empty() && (word.back() == '.' || word.back() == '-')) {
            word.pop_back();
        }
        // A word counts as Latin when isalpha accepts any of its bytes, so numbers such as 2.0 and
        // 50 pass. In the C locale a program starts in, bytes above 127 are neither alphanumeric
        // nor alphabetic, so Cyrillic letters split words instead of joining them.
        const bool latin = std::any_of(word.begin(), word.end(), [](char w) {
            return std::isalpha(static_cast<unsigned char>(w)) != 0;
        });
        // Unknown Latin words are returned in the order they occur, with duplicates kept.
        if (latin && !allowed.contains(word)) {
            words.push_back(word);
        }
        word.clear();
    }
    return words;
}

// Checks the helper itself, so that an empty result further down means no Latin word rather than a
// helper that finds nothing. In the third case « comes first, so the skip runs to », and the [
// inside the quotes opens nothing.
TEST(CliMessages, EnglishWordsAreFoundOutsideQuotesOnly) {
    // Everything Latin here is quoted, parenthesised, a known key or the encoding's name. "spans,"
    // loses its comma and "UTF-8." its point.
    EXPECT_TRUE(
        EnglishWords("balka-cli: файл «/tmp/a b.ini» (No such file): ключи spans, set в UTF-8.\n").empty());
    // The prefix, «x.ini» and [scheme] are skipped, and the five words outside them are reported
    // in order.
    EXPECT_EQ(EnglishWords("balka-cli: cannot read file «x.ini»: [scheme] unknown key\n"),
              (std::vector<std::string>{"cannot", "read", "file", "unknown", "key"}));
    // A bracket inside quotes hides nothing after them.
    EXPECT_EQ(EnglishWords("значение «Дом\\x1B[2J» bad value"), (std::vector<std::string>{"bad", "value"}));
}

// Every way outside input ends in a message (the design file's syntax, files that cannot be read or
// written, the catalogue, the command line): each is Russian, names the file (and line) or the word at
// fault, and says what to do.
TEST_F(CliTest, EveryMessageOfOutsideInputIsRussianNamesItsFileAndSaysWhatToDo) {
    // The paths shared by the cases. The loop below removes and rewrites each of them before every
    // case.
    const std::filesystem::path design = Folder() / "design.ini";
    const std::filesystem::path catalogue = AppFolder() / "resource" / "sortament.ini";
    const std::filesystem::path report = AppFolder() / "report";
    const std::filesystem::path table = AppFolder() / "resource" / "sortament.html";
    const std::filesystem::path pdf = Folder() / "файл" / "отчет.pdf";
    // app is appended to commands; check and select are ready-made command lines with quoted
    // paths.
    const std::string app = " --app-folder '" + AppFolder().string() + "'";
    const std::string check = "check '" + design.string() + "'" + app;
    const std::string select = "select '" + design.string() + "'" + app;
    // The start of every syntax message: the design file in «», then "строка" and the number of
    // the faulty line, which each case appends.
    const std::string at = "Файл расчета «" + design.string() + "», строка ";
    // Wraps a path in the «» quotes the messages put around it.
    const auto quoted = [](const std::filesystem::path& path) { return "«" + path.string() + "»"; };
    struct Case {
        const char* Name;
        std::string Design;             // the text of design.ini
        // Runs after the files are reset and written, so it can remove or block them.
        std::function<void()> Prepare;  // what else stands in the way
        std::string Arguments;
        int Status;
        std::string Names;   // the file (and line) or the word at fault, as the message names it
        std::string Advice;  // what the message tells the user to do
    };
    const std::string help = "Команды и параметры описывает «balka-cli --help».";
    // The cases are grouped by where the input comes from, and Names and Advice are each searched
    // as fragments of stderr. The too-large design is its header plus 2 << 20 = 2,097,152
    // semicolons.
    const Case cases[] = {
        // The design file's syntax.
        {"not a design file", "!<arch>\ndebian-binary\n", {}, check, 2, at + "1:", "Исправьте ее"},
        {"unknown section", "[shceme]\n", {}, check, 2, at + "1:", "Допустимые разделы: [scheme]"},
        {"misspelt key", "[scheme]\nspna_b = 4\n", {}, check, 2, at + "2:", "Ключи этого раздела: spans"},
        {"key of another section", "[loads]\nspan_a = 4\n", {}, check, 2, at + "2:", "перенесите его туда"},
        {"key before any section", "span_a = 4\n", {}, check, 2, at + "1:", "Поставьте перед ним заголовок"},
        {"repeated key", "[scheme]\nstep = 1\nstep = 2\n", {}, check, 2, at + "3:", "Оставьте одно значение"},
        {"repeated section", "[scheme]\n[scheme]\n", {}, check, 2, at + "2:", "Соберите его ключи"},
        {"unclosed section", "[scheme\n", {}, check, 2, at + "1:", "имя раздела стоит в квадратных скобках"},
        {"flag", "[scheme]\ninclined = да\n", {}, check, 2, at + "2:", "нужно «yes» или «no»"},
        {"number of spans", "[scheme]\nspans = 4\n", {}, check, 2, at + "2:", "нужно целое число от 1 до 3"},
        {"live category", "[loads]\nlive_category = S0\n", {}, check, 2, at + "2:", "нужно число от 1 до 26"},
        {"deflection", "[options]\ndeflection = 1/250\n", {}, check, 2, at + "2:", "нужно «L/150»"},
        {"open quote", "[project]\nobject = \"Дом\n", {}, check, 2, at + "2:", "допишите ее"},
        {"text after a quote",
         "[project]\nobject = \"Дом\" 5\n",
         {},
         check,
         2,
         at + "2:",
         "заключите в кавычки все значение"},
        {"control character", "[project]\nobject = Дом\x1B[2J\n", {}, check, 2, at + "2:", "уберите его"},
        {"not UTF-8",
         "[project]\nobject = \xC4\xEE\xEC\n",
         {},
         check,
         2,
         at + "2:",
         "сохраните файл в кодировке UTF-8"},
        {"set the catalogue lacks",
         "[section]\nset = Набор 7\n",
         {},
         select,
         2,
         at + "2:",
         "Укажите набор сортамента"},
        {"mark the set lacks",
         "[section]\nmark = Б999\n",
         {},
         check,
         2,
         at + "2:",
         "Укажите марку этого набора"},
        {"too large",
         "[scheme]\n" + std::string(2 << 20, ';'),
         {},
         check,
         2,
         "Файл расчета " + quoted(design),
         "Проверьте, тот ли это файл"},
        // Files that cannot be read or written.
        {"design file missing", "", [&] { std::filesystem::remove(design); }, check, 3,
         "файл расчета " + quoted(design), "Проверьте путь к файлу"},
        {"design file a folder", "",
         [&] {
             // A folder stands where the design file should be. Reading it fails, so select exits
             // 3 rather than giving a syntax message.
             std::filesystem::remove(design);
             std::filesystem::create_directory(design);
         },
         select, 3, "файл расчета " + quoted(design), "Проверьте путь к файлу"},
        {"catalogue missing", "", [&] { std::filesystem::remove(catalogue); }, check, 3,
         "файл сортамента " + quoted(catalogue), "восстановите этот файл"},
        {"catalogue a folder", "",
         [&] {
             // The same for the catalogue, through catalog: a folder read as the catalogue is a
             // file error.
             std::filesystem::remove(catalogue);
             std::filesystem::create_directory(catalogue);
         },
         "catalog" + app, 3, "файл сортамента " + quoted(catalogue), "восстановите этот файл"},
        {"report folder in the way", std::string(kLightSpan), [&] { WriteBytes(report, "a file"); }, check, 3,
         quoted(report), "укажите папку для отчетов параметром «--out ПАПКА»"},
        {"selection table in the way", std::string(kLightSpan),
         [&] { std::filesystem::create_directories(report / "all_sections_report.html"); }, select, 3,
         quoted(report / "all_sections_report.html"), "укажите другое имя"},
        {"PDF in the way", std::string(kLightSpan), [&] { WriteBytes(Folder() / "файл", "a file"); },
         check + " --pdf '" + pdf.string() + "'", 3, quoted(pdf), std::string(kWriteAdvice)},
        {"catalogue table in the way", "", [&] { std::filesystem::create_directories(table / "x"); },
         "catalog" + app, 3, quoted(table), "укажите другое имя"},
        // The catalogue: a set that tells more sections than the file holds is read as it stands.
        {"catalogue problem", std::string(kLightSpan),
         [&] {
             // Replaces Набор 2's header and count together, raising the count from 1 to
             // 1,000,000,000. select still exits 0, but stderr must name the catalogue and the
             // value to fix.
             std::string text(kSmallCatalogue);
             const std::string_view told = "[Набор 2]\nКоличество=1\n";
             WriteBytes(catalogue,
                        text.replace(text.find(told), told.size(), "[Набор 2]\nКоличество=1000000000\n"));
         },
         select, 0, "Файл сортамента " + quoted(catalogue),
         "Исправьте значение «Количество» в разделе [Набор 2]"},
        // The command line.
        {"no command", "", {}, "", 2, "Не указана команда", help},
        {"unknown option", "", {}, check + " --verbose", 2, "«--verbose»", help},
        {"no design file", "", {}, "check" + app, 2, "Не указан файл расчета", help},
        {"option without its folder", "", {}, check + " --out", 2, "«--out»", help},
    };
    // Resets every path a case may touch, then writes the case's design and a fresh catalogue.
    // Prepare runs last so it can undo or block what was just written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(design);
        std::filesystem::remove_all(report);
        std::filesystem::remove_all(table);
        std::filesystem::remove_all(catalogue);
        std::filesystem::remove_all(Folder() / "файл");
        WriteBytes(design, c.Design);
        WriteBytes(catalogue, kSmallCatalogue);
        if (c.Prepare) {
            c.Prepare();
        }
        // Arguments already hold the command and its quoted paths, so the one-argument Run passes
        // them as they stand.
        const Result result = Run(c.Arguments);
        EXPECT_EQ(result.Status, c.Status);
        // Each of these messages starts with the program's name.
        EXPECT_TRUE(result.Err.starts_with("balka-cli: ")) << result.Err;
        EXPECT_NE(result.Err.find(c.Names), std::string::npos) << result.Err;
        EXPECT_NE(result.Err.find(c.Advice), std::string::npos) << result.Err;
        // No Latin word may stand outside quotes, brackets and parentheses except the keys and
        // UTF-8; EnglishWords decides.
        EXPECT_EQ(EnglishWords(result.Err), std::vector<std::string>{}) << result.Err;
    }
}

// Every key the reader knows is in --help and in the manual page.
TEST(CliManualPage, HelpAndManualPageListEveryDesignKey) {
    // BALKA_MAN_PAGE is the manual page's path given to the test build. An empty read fails at
    // once instead of failing once for every key.
    const std::string page = ReadBytes(BALKA_MAN_PAGE);
    ASSERT_FALSE(page.empty()) << BALKA_MAN_PAGE;
    // UsageText is the --help text.
    const std::string help(UsageText());
    std::vector<DesignFileKey> keys = DesignFileKeys();
    // Lower bounds on the key counts keep the loop from passing over a list that came back short
    // or empty.
    ASSERT_GE(keys.size(), 26u);
    const std::vector<DesignFileKey> loadKeys = DesignFileLoadKeys();
    ASSERT_GE(loadKeys.size(), 12u);
    keys.insert(keys.end(), loadKeys.begin(), loadKeys.end());
    const std::vector<DesignFileKey> holeKeys = DesignFileHoleKeys();
    keys.insert(keys.end(), holeKeys.begin(), holeKeys.end());
    for (const DesignFileKey& key : keys) {
        const std::string section = "[" + std::string(key.Section) + "]";
        const std::string name(key.Key);
        // Whole words: restraint_spacing is also the end of bottom_restraint_spacing.
        const std::regex word("(^|[^a-z_])" + name + "($|[^a-z_])");
        EXPECT_TRUE(std::regex_search(help, word)) << name;
        // Section names are matched as plain text, brackets included.
        EXPECT_NE(help.find(section), std::string::npos) << section;
        EXPECT_TRUE(std::regex_search(page, word)) << name;
        // In the page each section must open a bold line, ".B [scheme]" for example.
        EXPECT_NE(page.find(".B " + section), std::string::npos) << section;
    }
}

// "check" writes what the window's "Проверка" writes, with the real pictures; "select" its table. The --json
// output changes only what is printed.
TEST_F(CliTest, CheckAndSelectWriteTheirDocuments) {
    // Three spans, inclined, without continuous restraint, so the report has a great deal to draw.
    const std::filesystem::path report = AppFolder() / "report";
    const std::filesystem::path design = Design(
        "[scheme]\nspans = 3\ninclined = yes\nspan_a = 3\nspan_b = 2\nspan_c = 2\n[options]\n"
        "continuous_restraint = no\n");
    // The --json run comes first, showing the documents are written whatever is printed.
    Result result = Run("check", design, "--json");
    // Either verdict is accepted, but stderr must stay empty.
    EXPECT_TRUE(result.Status == 0 || result.Status == 1) << result.Err;
    EXPECT_EQ(result.Err, "");
    const std::string html = ReadBytes(report / "report.html");
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    // The title block opens the body; the report's frame follows it.
    EXPECT_NE(html.find("<body><table class=\"title-block\""), std::string::npos);
    EXPECT_NE(html.find("</table><hr><table align=\"center\""), std::string::npos);
    // The report ends with a CRLF line ending after its closing tags.
    EXPECT_TRUE(html.ends_with("</td></tr></table><br></body></html>\r\n"));
    EXPECT_NE(html.find("<img src=\"scheme.jpg\""), std::string::npos);
    // FF D8 are the first two bytes of a JPEG file.
    EXPECT_EQ(ReadBytes(report / "scheme.jpg").rfind("\xFF\xD8", 0), 0u) << "a JPEG file";
    // Counts the pictures f1.bmp, f2.bmp and so on that the HTML links, stopping at the first
    // number not linked. Each must exist and start with "BM", the mark of a BMP file.
    int pictures = 0;
    while (html.find("<img src=\"f" + std::to_string(pictures + 1) + ".bmp\"") != std::string::npos) {
        ++pictures;
        EXPECT_EQ(ReadBytes(report / ("f" + std::to_string(pictures) + ".bmp")).rfind("BM", 0), 0u)
            << pictures;
    }
    // More than sixty pictures are linked for this design.
    EXPECT_GT(pictures, 60);
    const std::string summary = ReadBytes(report / "window_report.html");
    // The window summary has a column for span B, headed "Пр. В".
    EXPECT_NE(summary.find("<td align=\"center\">Пр. В</td>"), std::string::npos);

    // select on the same design writes its table into the same report folder.
    result = Run("select", design);
    EXPECT_EQ(result.Status, 0) << result.Err;
    const std::string table = ReadBytes(report / "all_sections_report.html");
    EXPECT_EQ(table.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(table.find("<style type=\"text/css\">"), std::string::npos);
    // Each set has a heading row spanning all 8 columns of the table.
    EXPECT_NE(table.find("<td align=\"center\" colspan=\"8\">Набор 2</td>"), std::string::npos);
    // The select prints one line per section, then two choice lines, then the table path.
    EXPECT_EQ(Lines(result.Out).size(), 6u)
        << "three sections, the lightest that passes, the lightest without notes and the table";
}

TEST_F(CliTest, RefusedCheckWritesNothingAndUnwritableReportFolderExitsWithThree) {
    const std::filesystem::path report = AppFolder() / "report";
    // span_a = 0 is refused before anything is written, so not even the report folder appears.
    Result result = Run("check", Design("[scheme]\nspan_a = 0\n"));
    EXPECT_EQ(result.Status, 2);
    EXPECT_FALSE(std::filesystem::exists(report));

    // A regular file where the report folder should be blocks both commands.
    WriteBytes(report, "a file in the way of the report folder");
    for (const char* command : {"check", "select"}) {
        result = Run(command, Design(kLightSpan));
        EXPECT_EQ(result.Status, 3) << command;
        EXPECT_EQ(result.Out, "") << command;
        // The message names what is in the way: the folder for the check's report transaction, the file
        // for the selection's document.
        EXPECT_NE(result.Err.find("«" + report.string()), std::string::npos) << result.Err;
    }
}

// --pdf: the report folder as always, and the full report as an A4 PDF besides; the title block of the
// documents names the design file.
TEST_F(CliTest, CheckWritesThePdfToo) {
    // The design file's name, балка2.ini, and the project's object and element must reach the
    // title block. The design has two spans, span B 3 m long.
    const std::filesystem::path design = Design(
        "[scheme]\nspans = 2\nspan_b = 3\n[project]\nobject = Дом\nelement = Балка Б-2\n", "балка2.ini");
    // The PDF goes into a folder that does not exist yet; the run must make it.
    const std::filesystem::path pdf = Folder() / "отчеты" / "балка2.pdf";
    const Result result = Run("check", design, "--pdf '" + pdf.string() + "'");
    EXPECT_TRUE(result.Status == 0 || result.Status == 1) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_FALSE(result.Out.empty()) << "the summary all the same";
    // The PDF's path is printed after the report's, each on a line of its own, closing stdout.
    EXPECT_TRUE(result.Out.ends_with("\nОтчет: " + (AppFolder() / "report" / "report.html").string() +
                                     "\nОтчет в PDF: " + pdf.string() + "\n"))
        << result.Out;
    const std::string report = ReadBytes(AppFolder() / "report" / "report.html");
    EXPECT_NE(report.find("<b>балка2.ini</b>"), std::string::npos);
    EXPECT_NE(report.find("<b>Дом</b>"), std::string::npos);
    const std::string bytes = ReadBytes(pdf);
    ASSERT_TRUE(bytes.starts_with("%PDF-")) << bytes.substr(0, 20);
    // Page size and text, by poppler (scripts/dev.sh installs poppler-utils).
    const Result info = RunProgram("/usr/bin/pdfinfo", "", "'" + pdf.string() + "'");
    // pdfinfo prints the page size with "(A4)" for A4. pdftotext given "-" prints the text to
    // stdout.
    EXPECT_NE(info.Out.find("(A4)"), std::string::npos) << info.Out << info.Err;
    const Result text = RunProgram("/usr/bin/pdftotext", "", "'" + pdf.string() + "' -");
    // The page header joins object and element with a dash, and each page shows its number out of
    // the total.
    EXPECT_NE(text.Out.find("Дом — Балка Б-2"), std::string::npos) << text.Out.substr(0, 500);
    EXPECT_NE(text.Out.find("стр. 1 из "), std::string::npos);
    EXPECT_NE(text.Out.find("Расчет балки"), std::string::npos);
}

TEST_F(CliTest, APdfThatCannotBeWrittenExitsWithThree) {
    // A regular file named файл: the PDF's parent folder can never be made.
    WriteBytes(Folder() / "файл", "not a folder");
    const std::filesystem::path pdf = Folder() / "файл" / "отчет.pdf";
    const Result result = Run("check", Design(kLightSpan), "--pdf '" + pdf.string() + "'");
    EXPECT_EQ(result.Status, 3);
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(result.Err.find("balka-cli: Не удалось записать «" + pdf.string() + "»"), std::string::npos)
        << result.Err;
    // Nothing is left at the PDF's path.
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_FALSE(std::filesystem::exists(AppFolder() / "report")) << "known before anything is written";
}

// The decimal separator reaches both the reading of the numbers and the summary.
TEST_F(CliTest, RegionalCommaSeparator) {
    // Calls RunCli in-process with a comma separator and fake pictures, so no real drawing is
    // made.
    CliArguments arguments;
    arguments.Command = CliCommand::Check;
    arguments.DesignFile =
        Design("[scheme]\nspan_a = 3,5\nstep = 0,6\n[loads]\npermanent = 50\nlive = 100\n");
    std::ostringstream out;
    std::ostringstream err;
    frm::fakes::FakePictureServices pictures;
    // The first member hands out the fake picture services; the other two are left empty.
    const CliServices services{[&]() -> TPictureServices& { return pictures; }, {}, {}};
    // The ',' argument is the decimal separator. It reads "3,5" as 3.5 and prints values such as
    // 16,4.
    const int status = RunCli(arguments, ProgramFolderLayout(AppFolder()), ',', services, out, err);
    EXPECT_TRUE(status == 0 || status == 1) << err.str();
    EXPECT_EQ(err.str(), "");
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_FALSE(lines.empty());
    // R_р of LVL under the default factors of the start-up state (m_д,1 = 0.8): 20.5 × 0.8 = 16.4.
    EXPECT_NE(lines[0].find("| 16,4 |"), std::string::npos) << lines[0];

    // The same arguments again, now as JSON. out is cleared first, and this run's status is not
    // checked.
    arguments.Json = true;
    out.str("");
    RunCli(arguments, ProgramFolderLayout(AppFolder()), ',', services, out, err);
    const json document = json::parse(out.str());
    // 3,5 m was read as 3.5, and the span record holds it as 3500 mm.
    EXPECT_EQ(document["design_input"]["SpanA"], 3.5);
    EXPECT_EQ(document["design_input"]["Spans"][0]["Length"], 3500);
}

// balka-cli takes the separator of the locale that the environment names for numbers, as the window does,
// whether the C library has that locale or not.
TEST_F(CliTest, SeparatorOfTheLocaleTheEnvironmentNames) {
    struct Case {
        const char* Locale;
        const char* Limit;  // R_р of the first summary line
    };
    // LC_ALL wins over LC_NUMERIC, which wins over LANG, in the usual POSIX order, so with
    // LC_ALL=C.UTF-8 a Russian LC_NUMERIC changes nothing. German uses a comma like Russian,
    // English a point, and no variable at all falls back to the point.
    const Case cases[] = {
        {"LC_ALL=ru_RU.UTF-8", "| 16,4 |"},
        {"LANG=ru_RU.UTF-8", "| 16,4 |"},
        {"LANG=C.UTF-8 LC_NUMERIC=ru_RU.UTF-8", "| 16,4 |"},
        {"LANG=ru_RU.UTF-8 LC_NUMERIC=C.UTF-8", "| 16.4 |"},
        {"LC_ALL=C.UTF-8 LC_NUMERIC=ru_RU.UTF-8", "| 16.4 |"},
        {"LC_ALL=de_DE.UTF-8", "| 16,4 |"},
        {"LC_ALL=en_US.UTF-8", "| 16.4 |"},
        {"LC_ALL=C", "| 16.4 |"},
        {"", "| 16.4 |"},
    };
    // The design itself is written with a point, so it reads the same under every case; only the
    // printed separator changes.
    const std::filesystem::path design =
        Design("[scheme]\nspan_a = 3.5\n[loads]\npermanent = 50\nlive = 100\n");
    for (const Case& c : cases) {
        const Result result = RunInLocale(
            c.Locale, "check '" + design.string() + "' --app-folder '" + AppFolder().string() + "'");
        EXPECT_TRUE(result.Status == 0 || result.Status == 1) << c.Locale << ": " << result.Err;
        const std::vector<std::string> lines = Lines(result.Out);
        ASSERT_FALSE(lines.empty()) << c.Locale;
        EXPECT_NE(lines[0].find(c.Limit), std::string::npos) << c.Locale << ": " << lines[0];
    }
}

// A design file reads the same whichever separator wrote its numbers and whichever locale reads them.
TEST_F(CliTest, ADesignReadsTheSameInEveryLocale) {
    // The two designs differ only in the separator their numbers use.
    const char* const designs[] = {
        "[scheme]\nspans = 2\ninclined = yes\nspan_a = 4.2\nspan_b = 3.6\nangle = 20.5\nstep = 0.6\n"
        "[loads]\npermanent = 120.5\npermanent_yf = 1.1\nlive_yf = 1.3\nlive_kd = 0.35\n"
        "[options]\ncontinuous_restraint = no\npoint_restraint = yes\nrestraint_spacing = 1.2\n"
        "bottom_restraint_spacing = 0.9\n",
        "[scheme]\nspans = 2\ninclined = yes\nspan_a = 4,2\nspan_b = 3,6\nangle = 20,5\nstep = 0,6\n"
        "[loads]\npermanent = 120,5\npermanent_yf = 1,1\nlive_yf = 1,3\nlive_kd = 0,35\n"
        "[options]\ncontinuous_restraint = no\npoint_restraint = yes\nrestraint_spacing = 1,2\n"
        "bottom_restraint_spacing = 0,9\n",
    };
    // The first document read becomes the reference. All four runs, two locales by two designs,
    // must equal it.
    std::optional<json> first;
    for (const char* locale : {"LC_ALL=C.UTF-8", "LC_ALL=ru_RU.UTF-8"}) {
        for (const char* text : designs) {
            SCOPED_TRACE(std::string(locale) + "\n" + text);
            // Design rewrites design.ini on every pass, so each run reads its own case's text.
            const Result result = RunInLocale(locale, "check '" + Design(text).string() + "' --app-folder '" +
                                                          AppFolder().string() + "' --json");
            ASSERT_TRUE(result.Status == 0 || result.Status == 1) << result.Err;
            json document = json::parse(result.Out);
            // Exact comparisons: 4,2 and 4.2 must give the same double.
            EXPECT_EQ(document["design_input"]["SpanA"], 4.2);
            EXPECT_EQ(document["design_input"]["ConstLoadValue"], 120.5);
            // The notes' sentences write their numbers as the report does, with the locale's separator.
            for (json& note : document["notes"]) {
                // Note texts are removed before comparing; everything else in the document must
                // match.
                note.erase("text");
            }
            if (!first) {
                first = document;
            }
            EXPECT_EQ(document, *first);
        }
    }
}

// Parallel runs into one program folder wait for each other: the report they leave is one run's, whole.
TEST_F(CliTest, ParallelChecksLeaveOneWholeReport) {
    // Six runs into the same app folder, each with its own design. The span count cycles 1, 2, 3,
    // 1, 2, 3 and the slope alternates no, yes, so the reports they would leave differ.
    std::string script;
    for (int run = 0; run < 6; ++run) {
        const std::filesystem::path design = Design("[scheme]\nspans = " + std::to_string(run % 3 + 1) +
                                                        "\ninclined = " + (run % 2 ? "yes" : "no") + "\n",
                                                    "design" + std::to_string(run) + ".ini");
        // Each run goes to the background with "&". The final wait makes the shell return only
        // after all six have ended.
        script += "LC_ALL=C '" + std::string(BALKA_CLI_PATH) + "' check '" + design.string() +
                  "' --app-folder '" + AppFolder().string() + "' >/dev/null 2>&1 & ";
    }
    script += "wait";
    ASSERT_EQ(std::system(script.c_str()), 0);
    const std::filesystem::path report = AppFolder() / "report";
    const std::string html = ReadBytes(report / "report.html");
    int pictures = 0;
    // Counts every img tag of a formula picture. The report left behind must have each numbered f
    // file from 1 up to that count.
    for (std::size_t at = html.find("<img src=\"f"); at != std::string::npos;
         at = html.find("<img src=\"f", at + 1)) {
        ++pictures;
    }
    ASSERT_GT(pictures, 0);
    for (int k = 1; k <= pictures; ++k) {
        EXPECT_TRUE(std::filesystem::exists(report / ("f" + std::to_string(k) + ".bmp"))) << k;
    }
    // An inclined beam's report and its window summary have its axial force's diagram too.
    const int axial = html.find("d4.bmp") != std::string::npos ? 2 : 0;
    // d4.bmp appears only for an inclined beam and adds two files, its diagram in both documents.
    // So the count is the formula pictures, plus 10, plus those two when present.
    EXPECT_EQ(FileCount(report), pictures + 10 + axial)
        << "the formulas, scheme.jpg, the two documents, the diagrams of both, three each, and their list";
    EXPECT_EQ(FileCount(AppFolder()), 2) << "resource and report: nothing left behind, no lock file";
}

// "summary" and "governing" exactly as the contract lays them out, checked against the text summary.
TEST_F(CliTest, CheckJsonSummaryRowsAndTheGoverningOne) {
    // Two 3 m spans, live load 200 and the wood section Б240, so at least one check fails and the
    // status is 1.
    const std::filesystem::path design = Design(
        "[scheme]\nspans = 2\nspan_a = 3\nspan_b = 3\n[loads]\npermanent = 50\n"
        "live = 200\n[section]\nmark = Б240\n");
    const Result result = Run("check", design, "--json");
    ASSERT_EQ(result.Status, 1) << result.Err;
    const json document = json::parse(result.Out);
    const json& summary = document["summary"];
    // Tension, stability A and B, shear, bending, glue, deflection A and B, vibration A and B, web
    // stability, principal stresses at the four support faces of the spans.
    ASSERT_EQ(summary.size(), 15u);
    for (const json& row : summary) {
        // Every row of this design has exactly these nine members in this order. Rows of other
        // designs may add support, load, hole or overhang.
        EXPECT_EQ(Keys(row), (std::vector<std::string>{"check", "span", "point", "unit", "acting", "limit",
                                                       "verdict", "utilisation", "pattern"}));
        // pattern is null because live-load arrangements are not asked for.
        EXPECT_TRUE(row["pattern"].is_null());
    }
    EXPECT_EQ(summary[0]["check"], "Растянутый пояс");
    // The tension row names no span, so span is null.
    EXPECT_TRUE(summary[0]["span"].is_null());
    EXPECT_EQ(summary[2]["check"], "Сжатый пояс");
    // Stability comes one row per span, numbered from 1; row 2 is span B's.
    EXPECT_EQ(summary[2]["span"], 2);
    EXPECT_EQ(summary[2]["verdict"], "not_needed");  // continuous restraint
    EXPECT_TRUE(summary[2]["acting"].is_null() && summary[2]["limit"].is_null() &&
                summary[2]["utilisation"].is_null());
    EXPECT_EQ(summary[2]["unit"], "МПа");
    EXPECT_EQ(summary[6]["check"], "Прогибы");
    // Utilisation is |acting| / limit: the sign of a deflection does not count.
    EXPECT_NEAR(summary[6]["utilisation"].get<double>(),
                std::fabs(summary[6]["acting"].get<double>()) / summary[6]["limit"].get<double>(), 1e-12);
    // The last row is the principal-stress check at the fourth support face. It names a point, not
    // a span.
    EXPECT_EQ(summary[14]["point"], 4);
    EXPECT_EQ(summary[14]["verdict"], "not_checked");
    EXPECT_TRUE(summary[14]["limit"].is_null() && summary[14]["utilisation"].is_null());
    EXPECT_TRUE(summary[14]["span"].is_null());
    // The governing row has the largest utilisation, and it failed.
    const std::size_t governing = document["governing"].get<std::size_t>();
    // Rows without a utilisation are left out of the comparison.
    for (const json& row : summary) {
        if (!row["utilisation"].is_null()) {
            EXPECT_LE(row["utilisation"].get<double>(), summary[governing]["utilisation"].get<double>());
        }
    }
    EXPECT_EQ(summary[governing]["verdict"], "fail");
    // A tolerance of 0 makes this an exact match: the first row carries the section's
    // TensionStress unchanged.
    EXPECT_NEAR(summary[0]["acting"].get<double>(), document["section"]["TensionStress"].get<double>(), 0.0);

    // The diagrams along the whole beam: both ends of each span, at least 50 points per span.
    const json& points = document["diagrams"]["points"];
    // Diagram points are millimetres along the beam, from 0 to the total length.
    ASSERT_GE(points.size(), 102u);
    EXPECT_EQ(Keys(points[0]), (std::vector<std::string>{"x", "moment", "shear", "deflection"}));
    EXPECT_EQ(points.front()["x"], 0);
    EXPECT_EQ(points.back()["x"], document["design_input"]["TotalLengthMm"]);
    std::size_t atMiddleSupport = 0;
    double largestDeflection = 0.0;
    for (const json& point : points) {
        // x = 3000 must appear exactly twice, once closing span A and once opening span B.
        atMiddleSupport += point["x"] == 3000 ? 1 : 0;
        // The largest deflection over all points must equal span A's bending deflection to 1e-9.
        largestDeflection = std::max(largestDeflection, point["deflection"].get<double>());
    }
    EXPECT_EQ(atMiddleSupport, 2u) << "the end of span A and the start of span B";
    EXPECT_NEAR(largestDeflection, document["section"]["Spans"][0]["BendingDeflection"].get<double>(), 1e-9);
}

// Two spans of 4.6 m under the start-up loads, the bottom flange of the wood section Б240 (b = 45) held
// every 1.5 m over the middle support: |M| = qL²/8, λ = 1500 / (0.29·45), φ = 3000 / λ².
TEST_F(CliTest, BottomFlangeOverTheSupportByHand) {
    // With b = 45 and the flange held every 1.5 m: λ = 1500 / 13.05 ≈ 114.9 and φ = 3000 / λ² ≈
    // 0.227.
    const std::filesystem::path design = Design(
        "[scheme]\nspans = 2\nspan_a = 4.6\nspan_b = 4.6\n[section]\nmark = Б240\n[options]\n"
        "bottom_restraint_spacing = 1.5\n");
    const Result result = Run("check", design, "--json");
    ASSERT_EQ(result.Status, 1) << result.Err;
    const json document = json::parse(result.Out);
    const json& section = document["section"];
    // One record, for the single middle support.
    ASSERT_EQ(section["BottomFlange"].size(), 1u);
    const json& record = section["BottomFlange"][0];
    EXPECT_EQ(Keys(record),
              (std::vector<std::string>{"Support", "RestraintSpacing", "StabilityNeeded", "Slenderness",
                                        "BucklingFactor", "Moment", "StabilityStress", "StabilityPassed"}));
    const double q = document["design_input"]["TotalLoadDesign"].get<double>();
    const double lambda = 1500.0 / (0.29 * 45.0);
    const double phi = 3000.0 / (lambda * lambda);
    // qL²/8 with L = 4.6 is 21.16 / 8 · q = 2.645 · q.
    const double moment = q * 4.6 * 4.6 / 8.0;
    EXPECT_EQ(record["Support"], 2) << "the middle one of the supports 1, 2, 3";
    EXPECT_EQ(record["RestraintSpacing"], 1.5);
    EXPECT_EQ(record["StabilityNeeded"], true);
    EXPECT_NEAR(record["Slenderness"].get<double>(), lambda, 1e-9);
    EXPECT_NEAR(record["BucklingFactor"].get<double>(), phi, 1e-12);
    EXPECT_NEAR(record["Moment"].get<double>(), moment, 1e-6 * moment);
    // Stress is 1e4 · M / (φ · W): the tension formula with W scaled by φ ≈ 0.227.
    const double stress = 1e4 * moment / (phi * section["SectionModulus"].get<double>());
    EXPECT_NEAR(record["StabilityStress"].get<double>(), stress, 1e-6 * stress);
    // The record passes exactly when this stress is at most Rc.
    EXPECT_EQ(record["StabilityPassed"], stress <= section["Rc"].get<double>());
    EXPECT_EQ(section["StabilityPassed"], record["StabilityPassed"]);

    // Its summary row comes after the spans' stability rows and alone names a support.
    const json& summary = document["summary"];
    // Sixteen rows, one more than the fifteen the two-span design without bottom restraint gave
    // above.
    ASSERT_EQ(summary.size(), 16u);
    // Row 3 comes right after the spans' stability rows at 1 and 2.
    const json& row = summary[3];
    // This row alone has support, placed between point and unit.
    EXPECT_EQ(Keys(row), (std::vector<std::string>{"check", "span", "point", "support", "unit", "acting",
                                                   "limit", "verdict", "utilisation", "pattern"}));
    EXPECT_EQ(row["check"], "Сжатый нижний пояс");
    EXPECT_TRUE(row["span"].is_null() && row["point"].is_null());
    EXPECT_EQ(row["support"], 2);
    EXPECT_EQ(row["acting"], record["StabilityStress"]);
    EXPECT_NEAR(row["utilisation"].get<double>(), stress / section["Rc"].get<double>(), 1e-9);

    const Result text = Run("check", design);
    EXPECT_NE(text.Out.find("Устойчивость сжатого нижнего пояса | Опора 2 | МПа"), std::string::npos)
        << text.Out;
}

// A bearing too short at the middle support of two spans fails the check; its row closes the summary and
// names its support, in the JSON and in the lines.
TEST_F(CliTest, BearingGivenIsCheckedAtEverySupport) {
    // Bearing lengths in metres, one per support: 90 mm at both ends and 10 mm at the middle.
    const std::filesystem::path design = Design(
        "[scheme]\nspans = 2\nspan_a = 4.6\nspan_b = 4.6\n[section]\nmark = Б240\n[options]\n"
        "bearing = 0.09 0.01 0.09\n");
    const Result result = Run("check", design, "--json");
    ASSERT_EQ(result.Status, 1) << result.Err;
    const json document = json::parse(result.Out);
    const json& bearing = document["section"]["Bearing"];
    ASSERT_EQ(bearing.size(), 3u);
    const double reaction = document["reactions"][1]["design"].get<double>();
    // The middle reaction of two equal spans under uniform load is 1.25 · q · L, here with L =
    // 4.6.
    EXPECT_NEAR(reaction, 1.25 * document["design_input"]["TotalLoadDesign"].get<double>() * 4.6, 1e-6);
    // The 0.01 m becomes a length of 10 mm.
    EXPECT_EQ(bearing[1]["Length"], 10.0);
    // Bearing stress is 10 · R / (45 · 10): the reaction over 45 mm of flange width times 10 mm of
    // bearing.
    EXPECT_NEAR(bearing[1]["Stress"].get<double>(), 10.0 * reaction / (45.0 * 10.0), 1e-9);
    EXPECT_EQ(bearing[1]["Passed"], false);
    EXPECT_EQ(bearing[0]["Passed"], true);
    // The bearing rows close the summary, one per support. The last is support 3, and the one
    // before it, support 2, fails.
    const json& last = document["summary"].back();
    EXPECT_EQ(last["check"], "Опирание");
    EXPECT_EQ(last["support"], 3);
    EXPECT_TRUE(last["span"].is_null() && last["point"].is_null());
    EXPECT_EQ(document["summary"][document["summary"].size() - 2]["verdict"], "fail");

    const Result text = Run("check", design);
    EXPECT_NE(text.Out.find("Смятие пояса на опоре | Опора 2 | МПа"), std::string::npos) << text.Out;
    // A default single span has two supports. Three lengths are neither one value nor one per
    // support, so the design is refused.
    EXPECT_EQ(Run("check", Design("[section]\nmark = Б240\n[options]\nbearing = 0.09 0.1 0.1\n")).Err,
              "Длину опирания нужно задать одним числом или по одному числу на каждую из 2 опор.\n");
}

// A post with its width and a catalogue with the web's capacities: the rows of the top flange under the post
// and of the web at each support and under the post, each naming its load or support; a capacity the file
// gives malformed refuses the section quoting it.
TEST_F(CliTest, PostsAndTheWebsCapacities) {
    // Web capacities for the end and middle reactions and for loads on the flange, without and
    // with stiffeners.
    std::string catalogue(kSmallCatalogue);
    const std::string capacities =
        "Реакция крайняя=2000\nРеакция средняя=2500\nНагрузка на пояс=1000\nНагрузка на пояс с "
        "ребрами=1500\n";
    // Inserted before the header of Набор 1's second beam, they land at the end of the section
    // before it, Л400's, as the refusal at the end confirms.
    catalogue.insert(catalogue.find("[Набор 1 Балка 2]"), capacities);
    WriteBytes(AppFolder() / "resource" / "sortament.ini", catalogue);
    // A post 0.1 m wide at 2 m of a 4 m span, carrying a permanent load of 1000.
    const std::filesystem::path design = Design(
        "[scheme]\nspan_a = 4\n[section]\nmark = Л400\n"
        "[load 1]\ntype = point\nx = 2\nwidth = 0.1\npermanent = 1000\nname = Стойка\n");
    const Result result = Run("check", design, "--json");
    ASSERT_LE(result.Status, 1) << result.Err;
    const json document = json::parse(result.Out);
    EXPECT_EQ(document["design_input"]["ExtraLoads"][0]["Width"], 0.1);
    const json& summary = document["summary"];
    ASSERT_GE(summary.size(), 4u);
    // The last four rows: the flange under the post, the web at supports 1 and 2, then the web
    // under the post.
    const json& post = summary[summary.size() - 4];
    EXPECT_EQ(post["check"], "Смятие пояса под нагрузкой");
    EXPECT_EQ(post["load"], 1);
    // Flange bearing under the post is 10 · 1000 / (90 · 100) ≈ 1.11: the load over 90 mm of
    // flange by 100 mm of post width.
    EXPECT_NEAR(post["acting"].get<double>(), 10.0 * 1000.0 / (90.0 * 100.0), 1e-12);
    EXPECT_EQ(post["verdict"], "pass");
    for (std::size_t k = 0; k < 2; ++k) {
        const json& support = summary[summary.size() - 3 + k];
        EXPECT_EQ(support["check"], "Стенка на опоре");
        EXPECT_EQ(support["support"], k + 1);
        EXPECT_EQ(support["unit"], "кгс");
        // Both supports of a single span take the end-reaction capacity, 2000, from the catalogue.
        EXPECT_EQ(support["limit"], 2000);
    }
    const json& web = summary.back();
    EXPECT_EQ(web["check"], "Стенка под нагрузкой");
    EXPECT_EQ(web["load"], 1);
    EXPECT_EQ(web["acting"], 1000);
    // The post's 1000 against a capacity of 1000 passes: a utilisation of exactly 100 % is not a
    // failure.
    EXPECT_EQ(web["limit"], 1000);
    EXPECT_EQ(web["verdict"], "pass");
    for (const json& note : document["notes"]) {
        EXPECT_NE(note["kind"], "web_bearing") << "every force of the web has its capacity";
    }

    const Result text = Run("check", design);
    // Printed with one decimal: 1000 / 1000 shows as "100.0 %".
    EXPECT_NE(
        text.Out.find("Несущая способность стенки под сосредоточенной нагрузкой | Нагрузка 1 | кгс | 1000 | "
                      "1000 | проходит | 100.0 %"),
        std::string::npos)
        << text.Out;
    const Result table = Run("catalog --app-folder '" + AppFolder().string() + "'");
    ASSERT_EQ(table.Status, 0) << table.Err;
    // The catalogue table shows the flange capacities without and with stiffeners as "1000 /
    // 1500".
    EXPECT_NE(
        ReadBytes(AppFolder() / "resource" / "sortament.html").find("<td align=\"center\">1000 / 1500</td>"),
        std::string::npos);

    const std::string given = "Реакция средняя=2500";
    // A value with a comma and letters is not an integer. check refuses Л400, quoting the key and
    // the value as written.
    catalogue.replace(catalogue.find(given), given.size(), "Реакция средняя=2,5т");
    WriteBytes(AppFolder() / "resource" / "sortament.ini", catalogue);
    const Result refused = Run("check", design);
    EXPECT_EQ(refused.Status, 2);
    EXPECT_EQ(refused.Err, "Набор 1, марка Л400: «Реакция средняя» = «2,5т» не является целым числом.\n");
}

TEST_F(CliTest, LiveLoadPatternsListEveryArrangementAndEachRowItsGoverningOne) {
    // Three 4 m spans of Б240 with live-load arrangements asked for.
    const std::filesystem::path design = Design(
        "[scheme]\nspans = 3\nspan_a = 4\nspan_b = 4\nspan_c = 4\n[section]\nmark = Б240\n[options]\n"
        "live_load_patterns = yes\n");
    const Result result = Run("check", design, "--json");
    ASSERT_LE(result.Status, 1) << result.Err;
    const json document = json::parse(result.Out);
    const json& patterns = document["patterns"];
    // Three spans give 2³ - 1 = 7 arrangements, each loading at least one span.
    ASSERT_EQ(patterns.size(), 7u);
    // All spans come first. Then, with span 1 as the lowest bit, masks 1 to 6 give {1}, {2},
    // {1,2}, {3}, {1,3}, {2,3}.
    const std::vector<std::vector<int>> sets{{1, 2, 3}, {1}, {2}, {1, 2}, {3}, {1, 3}, {2, 3}};
    bool anyFailure = false;
    for (std::size_t k = 0; k < patterns.size(); ++k) {
        EXPECT_EQ(Keys(patterns[k]),
                  (std::vector<std::string>{"live_spans", "design_input", "section", "summary"}));
        EXPECT_EQ(patterns[k]["live_spans"].get<std::vector<int>>(), sets[k]);
        for (const json& row : patterns[k]["summary"]) {
            EXPECT_TRUE(row["pattern"].is_null());
            anyFailure = anyFailure || row["verdict"] == "fail";
        }
    }
    // The top-level design_input and section are those of the full arrangement, the first one.
    EXPECT_EQ(document["design_input"], patterns[0]["design_input"]);
    EXPECT_EQ(document["section"], patterns[0]["section"]);
    // Each row is the row of the arrangement with the largest utilisation for it.
    const json& summary = document["summary"];
    std::set<std::size_t> governingPatterns;
    for (std::size_t i = 0; i < summary.size(); ++i) {
        // pattern is the index of the arrangement a row comes from. With it set to null, the row
        // must equal that arrangement's own row at the same index.
        const std::size_t k = summary[i]["pattern"].get<std::size_t>();
        governingPatterns.insert(k);
        json own = summary[i];
        own["pattern"] = nullptr;
        EXPECT_EQ(own, patterns[k]["summary"][i]) << i;
        if (!summary[i]["utilisation"].is_null()) {
            for (const json& pattern : patterns) {
                // No arrangement may exceed the chosen row's utilisation beyond a relative 1e-9.
                EXPECT_LE(pattern["summary"][i]["utilisation"].get<double>(),
                          summary[i]["utilisation"].get<double>() * (1 + 1e-9))
                    << i;
            }
        }
    }
    EXPECT_GT(governingPatterns.size(), 1u) << "some rows are governed by a partial arrangement";
    // The status reflects a failure in any arrangement, not only in the full one.
    EXPECT_EQ(result.Status, anyFailure ? 1 : 0);

    const Result text = Run("check", design);
    EXPECT_NE(text.Out.find("Проверка по прогибам | Пролет А | мм"), std::string::npos);
    // A row names its arrangement in words, here live load on spans A and B.
    EXPECT_NE(text.Out.find(" | временная нагрузка на пролетах А и В\n"), std::string::npos) << text.Out;
}

// A beam with both overhangs and further loads: its design input names them, an overhang's rows name it,
// each arrangement names its loaded overhangs, and the diagrams cover the whole beam with both sides of
// the post.
TEST_F(CliTest, CheckJsonOfOverhangsAndFurtherLoads) {
    // A 4 m span between overhangs of 0.8 and 1.2 m, with x counted from the beam's left end. The
    // post at 2.8 m is 2 m into the span, and the line load from 5 to 6 m lies on the right
    // overhang.
    const std::filesystem::path design = Design(
        "[scheme]\nspans = 1\nspan_a = 4\noverhang_left = 0.8\noverhang_right = 1.2\n[section]\nmark = Б240\n"
        "[options]\nlive_load_patterns = yes\n[loads]\npermanent_yf = 1.1\n"
        "[load 1]\ntype = point\nx = 2.8\npermanent = 150\nlive = 100\nname = Стойка\n"
        "[load 2]\ntype = line\nfrom = 5\nto = 6\npermanent = 60\nlive_kd = 0.5\n");
    const Result result = Run("check", design, "--json");
    ASSERT_LE(result.Status, 1) << result.Err;
    const json document = json::parse(result.Out);
    const json& input = document["design_input"];
    EXPECT_EQ(input["OverhangLeft"], 0.8);
    EXPECT_EQ(input["OverhangRight"], 1.2);
    ASSERT_EQ(input["ExtraLoads"].size(), 2u);
    // PermanentYf 1.1 comes from [loads], the live factors default to 1, and Width is null because
    // the point load gives none.
    EXPECT_EQ(
        input["ExtraLoads"][0],
        json::parse(R"({"Type": "point", "X": 2.8, "Width": null, "From": null, "To": null, "Permanent": 150,
                              "Live": 100, "PermanentYf": 1.1, "LiveYf": 1, "LiveKd": 1, "Name": "Стойка"})"));
    EXPECT_EQ(input["ExtraLoads"][1]["Type"], "line");
    EXPECT_EQ(input["ExtraLoads"][1]["LiveKd"], 0.5);
    ASSERT_EQ(document["section"]["Overhangs"].size(), 2u);
    EXPECT_EQ(document["section"]["Overhangs"][1]["Side"], "right");

    std::vector<std::string> overhangRows;
    for (const json& row : document["summary"]) {
        if (row.contains("overhang")) {
            overhangRows.push_back(row["check"].get<std::string>() + " " +
                                   row["overhang"].get<std::string>());
            EXPECT_TRUE(row["span"].is_null());
            EXPECT_TRUE(row["point"].is_null());
        }
    }
    // Two overhang rows of each kind, left before right. Overhang rows name neither span nor
    // point.
    EXPECT_EQ(overhangRows, (std::vector<std::string>{"Сжатый нижний пояс, консоль left",
                                                      "Сжатый нижний пояс, консоль right",
                                                      "Прогиб консоли left", "Прогиб консоли right"}));

    // Three parts: 7 arrangements, the leftmost part the lowest bit.
    const json& patterns = document["patterns"];
    ASSERT_EQ(patterns.size(), 7u);
    // The parts are left overhang, span and right overhang. After the full arrangement, masks 1 to
    // 6 give {left}, {span}, {left, span}, {right}, {left, right}, {span, right}.
    const std::vector<std::vector<std::string>> overhangs{
        {"left", "right"}, {"left"}, {}, {"left"}, {"right"}, {"left", "right"}, {"right"}};
    const std::vector<std::vector<int>> spans{{1}, {}, {1}, {1}, {}, {}, {1}};
    for (std::size_t k = 0; k < patterns.size(); ++k) {
        EXPECT_EQ(Keys(patterns[k]), (std::vector<std::string>{"live_spans", "live_overhangs", "design_input",
                                                               "section", "summary"}));
        EXPECT_EQ(patterns[k]["live_overhangs"].get<std::vector<std::string>>(), overhangs[k]) << k;
        EXPECT_EQ(patterns[k]["live_spans"].get<std::vector<int>>(), spans[k]) << k;
    }

    const json& points = document["diagrams"]["points"];
    EXPECT_EQ(points.front()["x"], 0);
    EXPECT_EQ(points.back()["x"], input["TotalLengthMm"]);
    // 0.8 + 4 + 1.2 = 6 m.
    EXPECT_EQ(input["TotalLengthMm"], 6000);
    std::vector<double> shearsAtPost;
    for (const json& point : points) {
        // Two points stand at the post, 2800 mm, one on each side of it.
        if (point["x"] == 2800) {
            shearsAtPost.push_back(point["shear"].get<double>());
        }
    }
    ASSERT_EQ(shearsAtPost.size(), 2u);
    // The shear drops by the post's design load: 150 · 1.1 + 100 · 1.0 = 265.
    EXPECT_NEAR(shearsAtPost[0] - shearsAtPost[1], 150 * 1.1 + 100 * 1.0, 1e-6);

    const Result text = Run("check", design);
    EXPECT_NE(text.Out.find("Проверка прогиба консоли | Консоль справа | мм"), std::string::npos) << text.Out;

    // Further loads without overhangs: every arrangement says that it loads none.
    const Result onlyLoads = Run("check",
                                 Design("[scheme]\nspans = 2\n[options]\nlive_load_patterns = yes\n"
                                        "[load 1]\ntype = point\nx = 1\nlive = 100\n"),
                                 "--json");
    // Two spans with a point load and no overhangs give 2² - 1 = 3 arrangements, each with an
    // empty live_overhangs.
    ASSERT_LE(onlyLoads.Status, 1) << onlyLoads.Err;
    const json arranged = json::parse(onlyLoads.Out);
    EXPECT_EQ(arranged["design_input"]["OverhangLeft"], 0);
    ASSERT_EQ(arranged["patterns"].size(), 3u);
    for (const json& pattern : arranged["patterns"]) {
        EXPECT_EQ(pattern["live_overhangs"], json::array());
    }
}

// The option changes nothing where there is nothing to arrange: one span.
TEST_F(CliTest, LiveLoadPatternsOnOneSpanChangeNoOutput) {
    // The outputs for "no" and "yes" are gathered in that order and must be byte-identical.
    std::vector<std::string> outputs;
    for (const char* option : {"no", "yes"}) {
        const std::filesystem::path design =
            Design(std::string("[scheme]\nspan_a = 4\n[options]\nlive_load_patterns = ") + option + "\n");
        // Each option writes into its own --out folder, so both sets of files can be read after
        // both runs.
        const std::filesystem::path out = Folder() / (std::string("out-") + option);
        // The JSON, then the text summary, from two runs of the same design.
        std::string all = Run("check", design, "--json --out '" + out.string() + "'").Out;
        all += Run("check", design).Out;
        for (const char* file : {"report.html", "window_report.html"}) {
            const std::string html = ReadBytes(out / file);
            ASSERT_NE(TitleBlockOf(html), "") << file;  // compared without it: the time may differ
            all += WithoutTitleBlock(html);
        }
        // One formula picture and two diagram pictures per option are compared byte for byte.
        for (const char* file : {"f1.bmp", "d1.bmp", "dw1.bmp"}) {
            all += ReadBytes(out / file);
        }
        outputs.push_back(all);
    }
    EXPECT_EQ(outputs[0], outputs[1]);
}

// Names of the entries directly in folder, subfolders by name only. It is a set, so order does not
// matter.
std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// --out takes the documents that would go to the report folder, all of them and only them; a folder of the
// user's keeps what else it holds, even files named like the pictures of a report, and only a longer
// earlier report's pictures go.
TEST_F(CliTest, CheckAndSelectWriteIntoTheOutFolder) {
    // Three spans give the longer report; two spans the shorter one.
    const std::filesystem::path longer = Design("[scheme]\nspans = 3\n", "longer.ini");
    const std::filesystem::path design = Design("[scheme]\nspans = 2\n");
    // A plain check learns the file names of a two-span report, then the report folder is cleared,
    // so the test can show that --out leaves it alone.
    ASSERT_LE(Run("check", design).Status, 1);
    const std::set<std::string> reportFiles = FileNames(AppFolder() / "report");
    std::filesystem::remove_all(AppFolder() / "report");

    // Two folder levels that do not exist yet; --out makes them.
    const std::filesystem::path out = Folder() / "out" / "new";
    Result result = Run("check", design, "--out '" + out.string() + "'");
    ASSERT_LE(result.Status, 1) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(FileNames(out), reportFiles);
    EXPECT_FALSE(std::filesystem::exists(AppFolder() / "report"));

    WriteBytes(out / "notes.txt", "the user's");
    WriteBytes(out / "drawings" / "plan.txt", "the user's too");
    // Named like a report picture; it must survive every run below.
    WriteBytes(out / "f2024.bmp", "the user's photo");
    result = Run("check", longer, "--out '" + out.string() + "'");
    ASSERT_LE(result.Status, 1) << result.Err;
    int pictures = 0;
    // The longer report's pictures are numbered without gaps, so the count stops at the last of
    // them.
    while (std::filesystem::exists(out / ("f" + std::to_string(pictures + 1) + ".bmp"))) {
        ++pictures;
    }
    // Then the shorter report and the selection go into the same folder.
    result = Run("check", design, "--out '" + out.string() + "'");
    ASSERT_LE(result.Status, 1) << result.Err;
    result = Run("select", design, "--out '" + out.string() + "'");
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(ReadBytes(out / "notes.txt"), "the user's");
    EXPECT_EQ(ReadBytes(out / "drawings" / "plan.txt"), "the user's too");
    EXPECT_EQ(ReadBytes(out / "f2024.bmp"), "the user's photo");
    // The longer report's last picture is gone, while the user's f2024.bmp, checked above, stays.
    EXPECT_FALSE(std::filesystem::exists(out / ("f" + std::to_string(pictures) + ".bmp")))
        << "the last picture of the longer report";
    // The selection table and the user's three entries are all that come on top of the report's
    // files.
    EXPECT_EQ(FileNames(out).size(), reportFiles.size() + 4) << "the selection and the user's three";
    EXPECT_NE(ReadBytes(out / "report.html").find("<img src=\"f1.bmp\""), std::string::npos);
    EXPECT_NE(ReadBytes(out / "all_sections_report.html").find("Л400"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(AppFolder() / "report"));
}

// Without --app-folder: the folder of the executable when it holds the catalogue, else the installed data
// folder beside it or the user's own catalogue, with the documents in the user's data folder.
TEST_F(CliTest, WithoutAppFolderTheProgramFindsItsFolders) {
    // A copy of the program under prefix/bin, with the installed catalogue in prefix/share/balka.
    const std::filesystem::path prefix = Folder() / "prefix";
    const std::filesystem::path program = prefix / "bin" / "balka-cli";
    std::filesystem::create_directories(program.parent_path());
    std::filesystem::copy_file(BALKA_CLI_PATH, program);
    const std::filesystem::path home = Folder() / "home";
    const std::filesystem::path user = home / ".local" / "share" / "balka";
    // Each catalogue names its first mark after its place.
    const auto catalogue = [](const std::string& mark) {
        // Replaces the first mark, Л400, with a marker, so the table written shows which catalogue
        // was read.
        std::string text(kSmallCatalogue);
        return text.replace(text.find("Л400"), std::string("Л400").size(), mark);
    };
    WriteBytes(prefix / "share" / "balka" / "sortament.ini", catalogue("Установлен"));

    struct Case {
        const char* Name;
        bool ProgramCatalogue;
        bool UserCatalogue;
        std::string Mark;  // the first mark of the catalogue read
        std::filesystem::path Reports;
        std::filesystem::path Table;
    };
    // A catalogue in bin/resource makes the build layout win over both others. Without it the
    // user's catalogue wins over the installed one, and reports go to the user's data folder.
    const Case cases[] = {
        {"build layout", true, true, "Программа", prefix / "bin" / "report",
         prefix / "bin" / "resource" / "sortament.html"},
        {"installed", false, false, "Установлен", user / "report", user / "sortament.html"},
        {"installed, with a user catalogue", false, true, "Пользователь", user / "report",
         user / "sortament.html"},
    };
    // Without XDG_DATA_HOME, HOME decides: the user's data folder is home/.local/share/balka.
    const std::string environment = "-u XDG_DATA_HOME HOME='" + home.string() + "'";
    const std::filesystem::path design = Design("[section]\nmark = Б240\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts with no program resource folder, no program report folder and no home.
        std::filesystem::remove_all(prefix / "bin" / "resource");
        std::filesystem::remove_all(prefix / "bin" / "report");
        std::filesystem::remove_all(home);
        if (c.ProgramCatalogue) {
            WriteBytes(prefix / "bin" / "resource" / "sortament.ini", catalogue("Программа"));
        }
        if (c.UserCatalogue) {
            WriteBytes(user / "sortament.ini", catalogue("Пользователь"));
        }
        // catalog prints the table's path, which shows where the program put it.
        Result result = RunProgram(program, environment, "catalog");
        ASSERT_EQ(result.Status, 0) << result.Err;
        EXPECT_EQ(result.Out, c.Table.string() + "\n");
        EXPECT_NE(ReadBytes(c.Table).find(c.Mark), std::string::npos);

        result = RunProgram(program, environment, "check '" + design.string() + "'");
        EXPECT_LE(result.Status, 1) << result.Err;
        EXPECT_EQ(result.Err, "");
        EXPECT_TRUE(std::filesystem::exists(c.Reports / "report.html"));
        EXPECT_TRUE(std::filesystem::exists(c.Reports / "window_report.html"));
    }
}

// Reports moved to the user's data folder are written there and named on stderr; --out needs no such word.
TEST_F(CliTest, AMovedReportFolderIsNamed) {
    // RunCli in-process with the report folder moved by hand. ReportFolderMoved makes the run tell
    // the user where the reports went.
    CliArguments arguments;
    arguments.Command = CliCommand::Check;
    arguments.DesignFile = Design(kLightSpan);
    ProgramFolders folders = ProgramFolderLayout(AppFolder());
    folders.ReportFolder = Folder() / "user" / "report";
    folders.ReportFolderMoved = true;
    frm::fakes::FakePictureServices pictures;
    const CliServices services{[&]() -> TPictureServices& { return pictures; }, {}, {}};
    std::ostringstream out;
    std::ostringstream err;
    // Status 0 for the light span; the notice is the only line on stderr.
    EXPECT_EQ(RunCli(arguments, folders, '.', services, out, err), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(folders.ReportFolder / "report.html"));
    EXPECT_EQ(err.str(),
              "balka-cli: В папку отчетов программы писать нельзя, поэтому отчеты записаны в папку «" +
                  folders.ReportFolder.string() + "».\n");

    // With --out the moved folder is not used, so no notice is printed.
    arguments.OutFolder = Folder() / "out";
    err.str("");
    EXPECT_EQ(RunCli(arguments, folders, '.', services, out, err), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(Folder() / "out" / "report.html"));
    EXPECT_EQ(err.str(), "");
}

// The earlier report as it stands: every file of the report folder with its bytes.
std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? ReadBytes(entry.path()) : "(folder)";
    }
    return files;
}

// A PDF named by a device, a pipe or a link is written into them, and they stay what they are: private
// nodes in the test's folder, never the system's /dev/null or /dev/stdout.
TEST_F(CliTest, APdfIsWrittenIntoDevicesAndPipesWithoutReplacingThem) {
    const std::filesystem::path design = Design(kLightSpan);
    const std::filesystem::path pipe = Folder() / "pipe";
    // A named pipe in the test folder. Opening it for writing waits until a reader opens it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path copy = Folder() / "copy.pdf";
    // check is run with --json; each script below adds its own --pdf.
    const std::string check = "LC_ALL=C '" + std::string(BALKA_CLI_PATH) + "' check '" + design.string() +
                              "' --app-folder '" + AppFolder().string() + "' --json";
    // The reader gives up after a while should the PDF never come.
    std::string script = "timeout 60 cat '" + pipe.string() + "' > '" + copy.string() + "' & " + check +
                         " --pdf '" + pipe.string() + "' > /dev/null; status=$?; wait; exit $status";
    // cat reads the pipe in the background into copy.pdf, and timeout ends it after 60 s. The
    // script keeps the check's status, waits for cat, then exits with that status, so the
    // assertion sees balka-cli's result.
    EXPECT_EQ(WEXITSTATUS(std::system(script.c_str())), 0);
    EXPECT_TRUE(ReadBytes(copy).starts_with("%PDF-")) << "the PDF went through the pipe";
    // The pipe is still a FIFO: the PDF was written into it, not put in its place.
    EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);

    // A link to the program's own standard output, as /dev/stdout is: the PDF streams down the pipe.
    const std::filesystem::path stdoutLink = Folder() / "stdout";
    // /proc/self/fd/1 is resolved by whichever process opens it, so through this link the program
    // opens its own stdout.
    std::filesystem::create_symlink("/proc/self/fd/1", stdoutLink);
    std::filesystem::remove(copy);
    // stdout is a pipe into cat. copy.pdf collects both the PDF and the printed JSON, and must
    // start with the PDF.
    script = check + " --pdf '" + stdoutLink.string() + "' | cat > '" + copy.string() + "'";
    EXPECT_EQ(WEXITSTATUS(std::system(script.c_str())), 0);
    EXPECT_TRUE(ReadBytes(copy).starts_with("%PDF-")) << ReadBytes(copy).substr(0, 20);
    // The link stays a symbolic link after the run.
    EXPECT_TRUE(std::filesystem::is_symlink(stdoutLink));

    if (::geteuid() != 0) {
        GTEST_SKIP() << "making a device node needs the administrator";
    }
    const std::filesystem::path null = Folder() / "null";
    // A character device node made with mknod inside the test folder, which only root may do.
    ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    const Result result = Run("check", design, "--pdf '" + null.string() + "'");
    EXPECT_EQ(result.Status, 0) << result.Err;
    // It is still a character device after the run, and the summary was printed.
    EXPECT_EQ(std::filesystem::status(null).type(), std::filesystem::file_type::character);
    EXPECT_FALSE(result.Out.empty());
}

// No output of a run replaces a file the run reads, however the path names it; the run is refused before it
// writes anything.
TEST_F(CliTest, AnOutputNeverReplacesAnInput) {
    const std::filesystem::path design = Design(kLightSpan);
    ASSERT_EQ(Run("check", design).Status, 0);
    const std::filesystem::path catalogue = AppFolder() / "resource" / "sortament.ini";
    const std::map<std::string, std::string> earlier = FolderBytes(AppFolder() / "report");
    // A symbolic link to the design and a hard link to the catalogue, both named like PDFs.
    std::filesystem::create_symlink(design, Folder() / "link.pdf");
    std::filesystem::create_hard_link(catalogue, Folder() / "hard.pdf");
    // A design named report.html in a folder used as --out: writing the report there would replace
    // it.
    WriteBytes(Folder() / "out" / "report.html", std::string(kLightSpan));  // a design named like a report
    struct Case {
        std::string Command;
        std::filesystem::path Target;  // as the refusal names it
    };
    // The PDF as the design itself, as the catalogue reached through "..", through each link, and
    // the report of --out landing on its own design. Each refusal names the path as it was given.
    const Case cases[] = {
        {"check '" + design.string() + "' --pdf '" + design.string() + "'", design},
        {"check '" + design.string() + "' --pdf '" + (AppFolder() / "resource" / ".." / "resource").string() +
             "/sortament.ini'",
         AppFolder() / "resource" / ".." / "resource" / "sortament.ini"},
        {"check '" + design.string() + "' --pdf '" + (Folder() / "link.pdf").string() + "'",
         Folder() / "link.pdf"},
        {"check '" + design.string() + "' --pdf '" + (Folder() / "hard.pdf").string() + "'",
         Folder() / "hard.pdf"},
        {"check '" + (Folder() / "out" / "report.html").string() + "' --out '" + (Folder() / "out").string() +
             "'",
         Folder() / "out" / "report.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Command);
        const Result result = Run(c.Command + " --app-folder '" + AppFolder().string() + "'");
        // Status 2, a refusal, not 3, and a message without the program-name prefix.
        EXPECT_EQ(result.Status, 2) << result.Err;
        EXPECT_EQ(result.Out, "");
        EXPECT_TRUE(result.Err.starts_with("Не удалось записать «" + c.Target.string() +
                                           "»: это файл, который команда читает"))
            << result.Err;
    }
    EXPECT_EQ(ReadBytes(design), kLightSpan);
    EXPECT_EQ(ReadBytes(catalogue), kSmallCatalogue);
    EXPECT_EQ(ReadBytes(Folder() / "out" / "report.html"), kLightSpan);
    // The first run's report is untouched by all five refusals.
    EXPECT_EQ(FolderBytes(AppFolder() / "report"), earlier);
}

// The PDF of a report never lands on a file of that report.
TEST_F(CliTest, APdfNeverReplacesAFileOfItsReport) {
    const std::filesystem::path design = Design(kLightSpan);
    const std::filesystem::path out = Folder() / "out";
    // Reports are made both in out and in the app's report folder, so each has files a PDF could
    // land on.
    ASSERT_EQ(Run("check", design, "--out '" + out.string() + "'").Status, 0);
    ASSERT_EQ(Run("check", design).Status, 0);
    const std::map<std::string, std::string> earlier = FolderBytes(out);
    const std::map<std::string, std::string> own = FolderBytes(AppFolder() / "report");
    // The PDF at report.html or scheme.jpg of --out, and at f1.bmp of the app report when no --out
    // is given.
    for (const std::string& options :
         {"--out '" + out.string() + "' --pdf '" + (out / "report.html").string() + "'",
          "--out '" + out.string() + "' --pdf '" + (out / "scheme.jpg").string() + "'",
          "--pdf '" + (AppFolder() / "report" / "f1.bmp").string() + "'"}) {
        const Result result = Run("check", design, options);
        EXPECT_EQ(result.Status, 2) << options;
        EXPECT_NE(result.Err.find("»: это файл отчета, который записывается в PDF"), std::string::npos)
            << result.Err;
    }
    EXPECT_EQ(FolderBytes(out), earlier);
    EXPECT_EQ(FolderBytes(AppFolder() / "report"), own);
}

// --out refuses what the window's "Сохранить отчет как…" refuses: the program's report folder and the
// folders in it; and the folders of the system. A folder made there by hand survives the plain check.
TEST_F(CliTest, OutRefusesTheProgramsReportFolderAndTheSystems) {
    const std::filesystem::path design = Design(kLightSpan);
    ASSERT_EQ(Run("check", design).Status, 0);
    const std::filesystem::path report = AppFolder() / "report";
    // A folder inside the report folder, the folder itself, and the same folder reached through a
    // missing folder and "..". Each must be refused, naming the path as given.
    for (const std::filesystem::path& folder :
         {report / "mine", report, AppFolder() / "x" / ".." / "report"}) {
        const Result result = Run("check", design, "--out '" + folder.string() + "'");
        EXPECT_EQ(result.Status, 2);
        EXPECT_EQ(result.Err,
                  "Не удалось записать «" + folder.string() +
                      "»: это папка отчетов программы или папка в ней, а каждая проверка заменяет ее "
                      "содержимое; выберите другую папку.\n");
    }
    // The refusal made no folder.
    EXPECT_FALSE(std::filesystem::exists(report / "mine"));
    // /proc is refused as a system folder, for select as well.
    const Result system = Run("select", design, "--out /proc");
    EXPECT_EQ(system.Status, 2);
    EXPECT_EQ(system.Err,
              "Не удалось записать «/proc»: это системная папка, отчеты в нее не записываются; "
              "выберите другую папку.\n");

    // A folder made by hand inside the program's report folder keeps its file across a plain
    // check.
    WriteBytes(report / "mine" / "notes.txt", "kept by hand");
    ASSERT_EQ(Run("check", design).Status, 0);
    EXPECT_EQ(ReadBytes(report / "mine" / "notes.txt"), "kept by hand");
}

// A target that cannot be written stops the run before its first file: the earlier report stays whole, no
// summary is printed and no folder is made.
TEST_F(CliTest, ATargetThatCannotBeWrittenChangesNothing) {
    const std::filesystem::path design = Design(kLightSpan);
    ASSERT_EQ(Run("check", design).Status, 0);
    const std::map<std::string, std::string> earlier = FolderBytes(AppFolder() / "report");
    // Each piece is "/" plus sixty p's, 61 characters, added until there are at least 4100: 68
    // pieces, 4148 characters.
    std::string deep;
    while (deep.size() < 4100) {  // longer than the system takes a path
        deep += "/" + std::string(60, 'p');
    }
    // The PDF named as an existing folder, as a path ending in "/", and under the too-long path;
    // then --out under the too-long path.
    const std::string cases[] = {
        "--pdf '" + (AppFolder() / "report").string() + "'",
        "--pdf '" + (Folder() / "x.pdf").string() + "/'",
        "--pdf '" + Folder().string() + deep + "/r.pdf'",
        "--out '" + Folder().string() + deep + "'",
    };
    for (const std::string& options : cases) {
        SCOPED_TRACE(options);
        const Result result = Run("check", design, options);
        EXPECT_EQ(result.Status, 3) << result.Err;
        EXPECT_EQ(result.Out, "");
        EXPECT_TRUE(result.Err.starts_with("balka-cli: Не удалось записать «")) << result.Err;
        EXPECT_EQ(FolderBytes(AppFolder() / "report"), earlier);
        // The two outputs are stdout.txt and stderr.txt from RunCommand.
        EXPECT_EQ(FileCount(Folder()), 4) << "app, design.ini and the two outputs of the run: no folder made";
        EXPECT_EQ(FileCount(AppFolder()), 2) << "no earlier report moved aside";
    }
}

// The lock of a folder leaves nothing beside it.
TEST_F(CliTest, NoLockFileIsLeftBesideTheFolder) {
    const std::filesystem::path out = Folder() / "out";
    // Both commands lock out, yet neither leaves out.lock beside it nor .lock inside it.
    ASSERT_EQ(Run("check", Design(kLightSpan), "--out '" + out.string() + "'").Status, 0);
    ASSERT_EQ(Run("select", Design(kLightSpan), "--out '" + out.string() + "'").Status, 0);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "out.lock"));
    EXPECT_FALSE(std::filesystem::exists(out / ".lock"));
}

// The user's data folder by the XDG rules: a relative XDG_DATA_HOME is ignored; without HOME there is no
// folder for the reports, and the message says so and what to do.
TEST_F(CliTest, TheUsersDataFolderComesFromAbsolutePathsOnly) {
    // A copy of the program in an installed layout with no resource folder beside it, so its
    // reports go to the user's data folder.
    const std::filesystem::path program = Folder() / "prefix" / "bin" / "balka-cli";
    std::filesystem::create_directories(program.parent_path());
    std::filesystem::copy_file(BALKA_CLI_PATH, program);
    WriteBytes(Folder() / "prefix" / "share" / "balka" / "sortament.ini", kSmallCatalogue);
    const std::filesystem::path home = Folder() / "home";
    const std::filesystem::path design = Design(kLightSpan);

    // env -C runs the program in the temporary folder, where a relative XDG_DATA_HOME would mean
    // Folder()/rel. It is ignored, and HOME's default is used.
    Result result =
        RunProgram(program, "-C '" + Folder().string() + "' XDG_DATA_HOME=rel HOME='" + home.string() + "'",
                   "check '" + design.string() + "'");
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_TRUE(std::filesystem::exists(home / ".local" / "share" / "balka" / "report" / "report.html"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "rel"));

    // Without HOME the user's folder is unknown: both commands exit 3 and name $HOME literally.
    for (const char* command : {"check", "select"}) {
        result = RunProgram(program, "-C '" + Folder().string() + "' -u XDG_DATA_HOME -u HOME",
                            std::string(command) + " '" + design.string() + "'");
        EXPECT_EQ(result.Status, 3) << command;
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err,
                  "balka-cli: Не удалось записать «$HOME/.local/share/balka/report»: не задана "
                  "переменная HOME, и папка данных пользователя неизвестна; задайте HOME или укажите "
                  "папку для отчетов параметром «--out ПАПКА».\n");
    }
    // Nothing was written into the working folder instead.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "report"));
    // --out needs no HOME.
    result = RunProgram(program, "-C '" + Folder().string() + "' -u XDG_DATA_HOME -u HOME",
                        "check '" + design.string() + "' --out '" + (Folder() / "out").string() + "'");
    EXPECT_EQ(result.Status, 0) << result.Err;
}

// Where the program folder's reports cannot go, the message says why and what to do: the program's report
// folder (a file stands in its place here) and, when the reports moved, the user's one.
TEST_F(CliTest, AReportFolderThatCannotBeWrittenSaysWhyAndWhatToDo) {
    CliArguments arguments;
    arguments.Command = CliCommand::Check;
    arguments.DesignFile = Design(kLightSpan);
    frm::fakes::FakePictureServices pictures;
    const CliServices services{[&]() -> TPictureServices& { return pictures; }, {}, {}};
    // A file stands where the report folder's parent should be, so making the folder fails with "a
    // file in the path".
    WriteBytes(Folder() / "blocked", "a file where the folders should be");
    struct Case {
        bool Moved;
        bool UserUnknown;
        std::string Context;
    };
    // Plain; reports moved, so the program folder failed too; the user's folder unknown. Each case
    // only adds its clause before the --out advice.
    const Case cases[] = {
        {false, false, ""},
        {true, false, "; в папку отчетов программы тоже нельзя записать"},
        {false, true,
         "; папка данных пользователя, куда тогда идут отчеты, неизвестна: не задана переменная HOME"},
    };
    for (const Case& c : cases) {
        ProgramFolders folders = ProgramFolderLayout(AppFolder());
        folders.ReportFolder = Folder() / "blocked" / "report";
        folders.ReportFolderMoved = c.Moved;
        folders.UserDataFolderUnknown = c.UserUnknown;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunCli(arguments, folders, '.', services, out, err), 3);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), "balka-cli: Не удалось записать «" + folders.ReportFolder.string() +
                                 "»: не удалось создать папку (в пути стоит файл вместо папки)" + c.Context +
                                 "; укажите папку для отчетов параметром «--out ПАПКА».\n");
    }
    // Nothing was drawn in any of the three runs: the folder fails before the pictures.
    EXPECT_TRUE(pictures.DrawingExports.empty()) << "nothing drawn before the folder was known";
}

// The same as a user who can write neither the program folder nor a folder of their own: the message names
// the cause, and --out is the way out.
TEST_F(CliTest, AUserWithoutAWritableFolderIsToldWhyAndWhatToDo) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "running as another user needs the administrator";
    }
    // A copy of the program, with its catalogue beside it, in a folder that root makes under the
    // temporary one.
    const std::filesystem::path program = Folder() / "program" / "balka-cli";
    std::filesystem::create_directories(program.parent_path());
    std::filesystem::copy_file(BALKA_CLI_PATH, program);
    WriteBytes(program.parent_path() / "resource" / "sortament.ini", kSmallCatalogue);
    const std::filesystem::path design = Design(kLightSpan);
    const std::filesystem::path reports = program.parent_path() / "report";
    // As root, without HOME, the run writes the program folder's report, which shows the layout
    // works before nobody tries.
    const Result asAdministrator = RunProgram(program, "-u HOME", "check '" + design.string() + "'");
    ASSERT_EQ(asAdministrator.Status, 0)
        << "the administrator writes the program folder: " << asAdministrator.Err;
    // The report is removed, so nobody's runs start without one.
    std::filesystem::remove_all(reports);

    // Runs the check as nobody with the environment changed so; gives the status and stderr.
    const auto asNobody = [&](const std::string& environment) {
        // Only stderr is kept, in a file of its own; stdout goes to /dev/null.
        const std::filesystem::path err = Folder() / "nobody.err";
        // runuser runs the command as nobody; env drops XDG_DATA_HOME and applies the given
        // changes.
        const std::string command = "runuser -u nobody -- env -u XDG_DATA_HOME " + environment +
                                    " LC_ALL=C '" + program.string() + "' check '" + design.string() +
                                    "' >/dev/null 2>'" + err.string() + "'";
        const int status = WEXITSTATUS(std::system(command.c_str()));
        return std::make_pair(status, ReadBytes(err));
    };
    // Without HOME, nobody cannot create the program's report folder and has no folder of their
    // own.
    EXPECT_EQ(
        asNobody("-u HOME"),
        std::make_pair(3, "balka-cli: Не удалось записать «" + reports.string() +
                              "»: не удалось создать папку (нет прав доступа); папка данных пользователя, "
                              "куда тогда идут отчеты, неизвестна: не задана переменная HOME; укажите папку "
                              "для отчетов параметром «--out ПАПКА».\n"));
    // With HOME=/ the user's folder would be /.local/share/balka/report, which nobody cannot
    // create either. The message names it and says the program folder failed too.
    EXPECT_EQ(
        asNobody("HOME=/"),
        std::make_pair(
            3, std::string("balka-cli: Не удалось записать «/.local/share/balka/report»: не "
                           "удалось создать папку (нет прав доступа); в папку отчетов программы "
                           "тоже нельзя записать; укажите папку для отчетов параметром «--out ПАПКА».\n")));
    EXPECT_FALSE(std::filesystem::exists(reports));
}

// Memory running out is the program's failure, told in Russian: the PDF is not left half-written.
TEST_F(CliTest, MemoryRunningOutEndsTheCommandWithItsStatus) {
    CliArguments arguments;
    arguments.Command = CliCommand::Check;
    arguments.DesignFile = Design(kLightSpan);
    // A PDF is asked for, so the PDF service is reached.
    arguments.PdfFile = Folder() / "r.pdf";
    frm::fakes::FakePictureServices pictures;
    // The second service throws std::bad_alloc whenever a PDF is made.
    const CliServices services{
        [&]() -> TPictureServices& { return pictures; },
        [](const PrintableReport&, const std::filesystem::path&) -> std::string { throw std::bad_alloc(); },
        {}};
    std::ostringstream out;
    std::ostringstream err;
    // Status 4, with the Russian message below.
    EXPECT_EQ(RunCli(arguments, ProgramFolderLayout(AppFolder()), '.', services, out, err), 4);
    EXPECT_EQ(err.str(),
              "balka-cli: Недостаточно памяти для выполнения команды. Закройте другие программы и повторите "
              "команду.\n");
    // Nothing in this test has gone through RunCommand yet, so there are no redirect files; the
    // two entries are app and design.ini.
    EXPECT_EQ(FileCount(Folder()), 2) << "the app folder and the design: no PDF, no temporary";
    EXPECT_EQ(FileCount(AppFolder()), 1)
        << "the PDF fails before the report takes its place: no report folder made, nothing left beside it";

    // The real program, short of memory at some point of its PDF: never an abort.
    int failed = 0;
    // Eight runs under ulimit -v from 70000 to 140000 in steps of 10000, the shell counting in
    // kibibytes.
    for (int limit = 70000; limit <= 140000; limit += 10000) {
        const std::string command =
            "ulimit -v " + std::to_string(limit) + "; LC_ALL=C '" + std::string(BALKA_CLI_PATH) +
            "' check '" + arguments.DesignFile.string() + "' --app-folder '" + AppFolder().string() +
            "' --pdf '" + arguments.PdfFile->string() + "' >/dev/null 2>&1";
        const int status = WEXITSTATUS(std::system(command.c_str()));
        // 0 and 4 are the program's own outcomes, and 127 is accepted too. Any other status fails.
        EXPECT_TRUE(status == 0 || status == 4 || status == 127) << limit << ": " << status;
        failed += status == 4 ? 1 : 0;
        // Outputs go to /dev/null here, so the folder holds app and design.ini, plus the PDF only
        // when the run succeeded.
        EXPECT_EQ(FileCount(Folder()), status == 0 ? 3 : 2) << limit << ": the PDF whole or not at all";
        // The PDF is removed, so the next limit starts without it.
        std::filesystem::remove(*arguments.PdfFile);
    }
    // At least one of the eight limits must make memory run out, or the loop tested nothing.
    EXPECT_GT(failed, 0) << "no limit made the memory run out";
}

// A project of two beams over the light span: the LVL section carries it, the wood section fails in
// vibration.
class CliProjectTest : public CliTest {
protected:
    // Two beam designs under floor/, beside where the project file goes: b1 with Л400, and b2 with
    // Б240 and a 0.6 m right overhang.
    CliProjectTest() {
        Design(std::string(kLightSpan) + "[section]\nset = Набор 1\nmark = Л400\n", "floor/b1.ini");
        Design(
            "[scheme]\nspan_a = 3\noverhang_right = 0.6\n[loads]\npermanent = 50\nlive = 100\n"
            "[section]\nset = Набор 1\nmark = Б240\n",
            "floor/b2.ini");
    }

    // Writes a project file in the temporary folder, its [project] and object lines ahead of the
    // beams' text. The beams' design paths are given relative to that folder.
    std::filesystem::path Project(std::string_view beams, std::string_view name = "дом.ini") const {
        return Design(std::string("[project]\nobject = Дом\n") + std::string(beams), name);
    }

    // Beam 1: twelve pieces of b1 in the group Перекрытие. Beam 2: three pieces of b2, with no
    // group.
    static constexpr std::string_view kTwoBeams =
        "[beam 1]\ndesign = floor/b1.ini\nname = Б-1\ncount = 12\ngroup = Перекрытие\n"
        "[beam 2]\ndesign = floor/b2.ini\nname = Б-2\ncount = 3\n";
};

TEST_F(CliProjectTest, ProjectPrintsItsScheduleAndMaterialListAndExitsWithItsVerdict) {
    // b2 fails, so the project exits 1 even though b1 passes.
    const Result result = Run("project", Project(kTwoBeams));
    EXPECT_EQ(result.Status, 1) << result.Err;
    EXPECT_EQ(result.Err, "");
    const std::vector<std::string> lines = Lines(result.Out);
    // Ten lines: one per beam, the list of failing beams, the heading and two rows of the material
    // list, a total per section, the grand total, and the report path.
    ASSERT_EQ(lines.size(), 10u) << result.Out;
    EXPECT_TRUE(lines[0].starts_with("Б-1 | 12 шт. | 3 м | Л400, набор 1 | ")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" | проходит")) << lines[0];
    // The second beam's length is shown as its span plus its overhang.
    EXPECT_TRUE(lines[1].starts_with("Б-2 | 3 шт. | 3 + консоль 0.6 м | Б240, набор 1 | ")) << lines[1];
    EXPECT_NE(lines[1].find(" | не проходит"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "Не проходят проверки балки: Б-2.");
    EXPECT_EQ(lines[3], "Спецификация:");
    // 12 × 3 m = 36 m and 3 × 3.6 m = 10.8 m, together 15 pieces and 46.8 m.
    EXPECT_TRUE(lines[4].starts_with("Набор 1 | Л400 | 12 шт. | 3 м | 36 м | ")) << lines[4];
    EXPECT_TRUE(lines[5].starts_with("Набор 1 | Б240 | 3 шт. | 3.6 м | 10.8 м | ")) << lines[5];
    EXPECT_TRUE(lines[6].starts_with("Итого Набор 1 | Л400: 12 шт., 36 м, ")) << lines[6];
    EXPECT_TRUE(lines[7].starts_with("Итого Набор 1 | Б240: 3 шт., 10.8 м, ")) << lines[7];
    EXPECT_TRUE(lines[8].starts_with("Итого: 15 шт., 46.8 м, ")) << lines[8];
    const std::filesystem::path report = AppFolder() / "report";
    EXPECT_EQ(lines[9], "Отчет проекта: " + (report / "project.html").string());
    // Each beam's report goes into its own beam-N folder under the report folder.
    for (const char* file : {"project.html", "project.csv", "material-list.csv", "beam-1/report.html",
                             "beam-2/report.html", "beam-2/scheme.jpg"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(report / file)) << file;
    }

    // A project of beams that all pass exits with zero.
    EXPECT_EQ(Run("project", Project("[beam 1]\ndesign = floor/b1.ini\nname = Б-1\n")).Status, 0);
}

TEST_F(CliProjectTest, ProjectJsonSaysWhichSectionEachBeamTook) {
    const Result asDesigned = Run("project", Project(kTwoBeams), "--json");
    ASSERT_EQ(asDesigned.Status, 1) << asDesigned.Err;
    const json project = json::parse(asDesigned.Out);
    // kMaterialListKey names the material list's member, second in order.
    EXPECT_EQ(Keys(project), (std::vector<std::string>{"beams", kMaterialListKey, "by_section", "passed"}));
    ASSERT_EQ(project["beams"].size(), 2u);
    const json& first = project["beams"][0];
    EXPECT_EQ(Keys(first),
              (std::vector<std::string>{"name", "count", "design", "group", "set", "mark", "verdict",
                                        "governing", "verdict_changing_notes", "length_m", "mass_kg"}));
    EXPECT_EQ(first["name"], "Б-1");
    EXPECT_EQ(first["count"], 12);
    EXPECT_EQ(first["design"], "floor/b1.ini");
    EXPECT_EQ(first["group"], "Перекрытие");
    EXPECT_EQ(first["mark"], "Л400");
    EXPECT_EQ(first["verdict"], "pass");
    EXPECT_EQ(Keys(first["governing"]), (std::vector<std::string>{"check", "utilisation"}));
    EXPECT_TRUE(first["verdict_changing_notes"].is_array());
    // length_m is the beam's full length: 3.0 for b1, and 3.6 for b2 with its overhang.
    EXPECT_EQ(first["length_m"], 3.0);
    EXPECT_GT(first["mass_kg"].get<double>(), 0.0);
    const json& second = project["beams"][1];
    // A beam without a group gets null.
    EXPECT_EQ(second["group"], nullptr);
    EXPECT_EQ(second["verdict"], "fail");
    EXPECT_EQ(second["length_m"], 3.6);
    const json& materials = project[kMaterialListKey];
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(Keys(materials[1]),
              (std::vector<std::string>{"set", "mark", "pieces", "length_m", "total_length_m", "mass_kg"}));
    EXPECT_EQ(materials[1]["pieces"], 3);
    // A material row's mass is pieces × one beam's mass: 3 × b2's.
    EXPECT_DOUBLE_EQ(materials[1]["mass_kg"].get<double>(), 3 * second["mass_kg"].get<double>());
    const json& sections = project["by_section"];
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(Keys(sections[0]), (std::vector<std::string>{"set", "mark", "pieces", "total_m", "mass_kg"}));
    EXPECT_EQ(sections[0]["mark"], "Л400");
    EXPECT_EQ(sections[0]["pieces"], 12);
    // 36 = 12 × 3.
    EXPECT_DOUBLE_EQ(sections[0]["total_m"].get<double>(), 36.0);
    EXPECT_EQ(project["passed"], false);

    // --select gives the failing beam the section that carries it; its design stays as it was.
    const std::string before = ReadBytes(Folder() / "floor" / "b2.ini");
    // --select makes b2 take Л400, so the project passes and exits 0, while its file on disk stays
    // as it was.
    const Result selected = Run("project", Project(kTwoBeams), "--select --json");
    ASSERT_EQ(selected.Status, 0) << selected.Err;
    const json chosen = json::parse(selected.Out);
    EXPECT_EQ(chosen["beams"][1]["mark"], "Л400");
    EXPECT_EQ(chosen["beams"][1]["verdict"], "pass");
    EXPECT_EQ(chosen["passed"], true);
    EXPECT_EQ(ReadBytes(Folder() / "floor" / "b2.ini"), before);
}

// --apply writes the sections taken into the designs: only their [section] changes, the rest of each file
// (its comments among it) stays as it was.
TEST_F(CliProjectTest, ApplyWritesTheSelectedSectionsIntoTheDesigns) {
    // A comment line is added at the top of b2; --apply must keep it.
    const std::filesystem::path second = Folder() / "floor" / "b2.ini";
    const std::string before = ReadBytes(second);
    WriteBytes(second, "; the balcony joist\n" + before);
    const std::string first = ReadBytes(Folder() / "floor" / "b1.ini");
    // --select --apply writes the chosen sections back and lists each change.
    const Result applied = Run("project", Project(kTwoBeams), "--select --apply");
    ASSERT_EQ(applied.Status, 0) << applied.Err;
    EXPECT_TRUE(applied.Out.ends_with("Сечения записаны в файлы расчета:\nБ-2: Б240 → Л400\n"))
        << applied.Out;
    std::string expected = "; the balcony joist\n" + before;
    const std::string mark = "mark = Б240";
    // The expected file is the old one with only "mark = Б240" turned into "mark = Л400".
    expected.replace(expected.find(mark), mark.size(), "mark = Л400");
    EXPECT_EQ(ReadBytes(second), expected);
    EXPECT_EQ(ReadBytes(Folder() / "floor" / "b1.ini"), first) << "its section was the one taken";

    // Run again, nothing is left to change; the designs now check as selected.
    const Result again = Run("project", Project(kTwoBeams), "--select --apply --json");
    // A second --apply finds nothing to change and says so on stderr; it exits 0 and the file
    // stays as expected.
    EXPECT_EQ(again.Status, 0) << again.Err;
    EXPECT_EQ(again.Err, "Файлы расчета не изменены: у всех балок уже их сечения.\n");
    EXPECT_EQ(ReadBytes(second), expected);
    EXPECT_EQ(Run("project", Project(kTwoBeams)).Status, 0);

    // Only a selection is applied.
    const Result alone = Run("project", Project(kTwoBeams), "--apply");
    // --apply without --select is a usage error.
    EXPECT_EQ(alone.Status, 2);
    EXPECT_TRUE(alone.Err.starts_with("balka-cli: Параметр «--apply» действует только вместе с «--select»."))
        << alone.Err;
}

TEST_F(CliProjectTest, ARefusedProjectNamesItsBeamAndWritesNothing) {
    // "три" is not a number, so this design cannot be read.
    Design("[scheme]\nspan_a = три\n", "floor/bad.ini");
    struct Case {
        std::string Beams;
        std::string Options;
        int Status;
        std::string Message;
    };
    const std::string file = (Folder() / "дом.ini").string();
    const std::vector<Case> cases{
        {"[beam 1]\ndesign = floor/b1.ini\nname = Б-1\n[beam 2]\ndesign = floor/bad.ini\nname = Б-2\n", "", 2,
         "Балка «Б-2» ([beam 2]): Значение длины пролета А не является числом.\n"},
        {"[beam 1]\ndesign = floor/b1.ini\nname = Б-1\n[beam 2]\ndesign = floor/bad.ini\nname = Б-2\n",
         "--select --unify", 2, "Балка «Б-2» ([beam 2]): Значение длины пролета А не является числом.\n"},
        {"[beam 1]\nname = Б-1\ndesign = floor/нет.ini\n", "", 2,
         "balka-cli: Файл проекта «" + file +
             "», строка 5: файл расчета «floor/нет.ini» балки «Б-1» не открыть"},
        {"[beam 1]\ndesign = floor/b1.ini\nname = Б-1\ncount = 0\n", "", 2,
         "balka-cli: Файл проекта «" + file + "», строка 6: значение «0» ключа «count» не подходит"},
        {"[beam 1]\ndesign = floor/b1.ini\nname = Б-1\n", "--unify", 2,
         "balka-cli: Параметр «--unify» действует только вместе с «--select»."},
    };
    for (const Case& c : cases) {
        const Result result = Run("project", Project(c.Beams), c.Options);
        EXPECT_EQ(result.Status, c.Status) << c.Beams << c.Options;
        EXPECT_TRUE(result.Err.starts_with(c.Message)) << result.Err;
        EXPECT_EQ(result.Out, "");
        // No refusal writes a report folder.
        EXPECT_FALSE(std::filesystem::exists(AppFolder() / "report")) << c.Beams;
    }
    // A project file that cannot be read is a file error; --select belongs to the project only.
    EXPECT_EQ(Run("project", Folder() / "нет.ini").Status, 3);
    // A project file that does not exist gives 3. --select given to check is a usage error.
    EXPECT_EQ(Run("check", Design(kLightSpan), "--select").Status, 2);
    // --pdf without a value is a usage error, found before a.ini, which is never made, would be
    // read.
    EXPECT_EQ(Run("project '" + (Folder() / "a.ini").string() + "' --pdf").Status, 2);
}

// Every command and option of --help is in the manual page (where groff writes a hyphen as \-).
TEST(CliManualPage, NamesEveryCommandAndOptionOfTheHelp) {
    const std::string page = ReadBytes(BALKA_MAN_PAGE);
    ASSERT_FALSE(page.empty()) << BALKA_MAN_PAGE;
    const std::string help(UsageText());
    std::set<std::string> words;
    // Usage lines start on a new line with two spaces and "balka-cli"; the word after it is a
    // command.
    const std::string usageLine = "\n  balka-cli ";
    for (std::size_t at = help.find(usageLine); at != std::string::npos; at = help.find(usageLine, at + 1)) {
        const std::size_t begin = at + usageLine.size();
        // The command runs to the next space or newline.
        words.insert(help.substr(begin, help.find_first_of(" \n", begin) - begin));
    }
    // Every "--" starts an option name of lowercase letters and hyphens.
    for (std::size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at + 2)) {
        // At the end of the text find_first_not_of gives npos, and substr then takes the rest.
        const std::size_t end = help.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 2);
        words.insert(help.substr(at, end - at));
    }
    // Guards against a help text in which the scan found nothing.
    EXPECT_TRUE(words.contains("--out") && words.contains("catalog")) << "the help was not read";
    for (std::string word : words) {
        // Puts a backslash before each hyphen, as groff writes it. For "--out": one at 0 gives
        // "\--out", the search resumes at 2 and finds the next hyphen, giving "\-\-out"; from 4
        // there is none left.
        for (std::size_t at = word.find('-'); at != std::string::npos; at = word.find('-', at + 2)) {
            word.insert(at, "\\");
        }
        EXPECT_NE(page.find(word), std::string::npos) << word;
    }
}

}  // namespace

}  // namespace balka
