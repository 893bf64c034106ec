/*
 * Parses the balka-cli command line into CliArguments and holds the text of --help. The first
 * argument picks the command through CommandNamed; help and version stop there and take nothing
 * after them. Each later argument is looked up in the kOptions table, whose rule says which
 * commands accept it and whether it sets a flag or takes the next argument as a path. Any other
 * argument not starting with a dash becomes the design or project file. Every refusal is an Error
 * of kind Usage made by UsageError and thrown at the first problem found.
 */
#include "cli/arguments.h"

#include <string>

#include "common/message_text.h"

namespace balka {

namespace {

// The help text returned by UsageText. Nothing in it is parsed: what is accepted is decided by
// CommandNamed and kOptions alone, so a change to either needs a matching change here.
constexpr std::string_view kUsage =
    "Использование:\n"
    "  balka-cli check  DESIGN.ini [--app-folder DIR] [--out DIR] [--pdf FILE] [--json]\n"
    "                   проверка выбранного сечения (кнопка «Проверка»)\n"
    "  balka-cli select DESIGN.ini [--app-folder DIR] [--out DIR] [--json]\n"
    "                   проверка всех сечений сортамента (кнопка «Подбор»)\n"
    "  balka-cli project PROJECT.ini [--app-folder DIR] [--out DIR] [--pdf FILE] [--json]\n"
    "                   [--select [--unify] [--apply]]\n"
    "                   проверка всех балок проекта: ведомость балок, спецификация и отчет каждой балки\n"
    "  balka-cli catalog           [--app-folder DIR]\n"
    "                   таблица сортамента (кнопка «Сортамент»; файл записывается, не открывается)\n"
    "  balka-cli --help | --version\n"
    "\n"
    "--app-folder DIR  папка программы: сортамент DIR/resource/sortament.ini, отчеты в DIR/report,\n"
    "                  таблица сортамента DIR/resource/sortament.html\n"
    "--out DIR         записать файлы отчета в папку DIR (создается, если ее нет) вместо папки отчетов\n"
    "--pdf FILE        check: записать также полный отчет в PDF (A4) в файл FILE, как это делает окно;\n"
    "                  project: один PDF (A4): ведомость, спецификация и отчеты всех балок\n"
    "--json            вывести результаты одним объектом JSON вместо сводки\n"
    "--select          project: каждой балке самое легкое сечение сортамента, которое проходит проверки\n"
    "                  без замечаний, меняющих вывод (иначе самое легкое проходящее); файлы расчета\n"
    "                  не меняются без --apply\n"
    "--unify           project --select: одно сечение на группу балок, проходящее у каждой балки группы\n"
    "--apply           project --select: записать подобранные сечения в файлы расчета балок (меняется\n"
    "                  только раздел [section]; все файлы или ни одного) и вывести каждое изменение\n"
    "\n"
    "Без --app-folder папка программы — папка balka-cli, если в ней есть resource/sortament.ini (отчеты\n"
    "идут в ~/.local/share/balka/report, если ее папку отчетов нельзя записать); иначе сортамент берется\n"
    "из ~/.local/share/balka/sortament.ini, а если его нет — из установленного share/balka/sortament.ini,\n"
    "а отчеты и sortament.html записываются в ~/.local/share/balka.\n"
    "\n"
    "DESIGN.ini — файл расчета (UTF-8 или UTF-16 с меткой порядка байтов; любой ключ, кроме вида\n"
    "дополнительной нагрузки, можно опустить, тогда действует значение, которое окно показывает\n"
    "при запуске; ; и # начинают комментарий в начале строки или после пробела):\n"
    "  [scheme]  spans = 1|2|3, inclined = yes|no, span_a, span_b, span_c (пролеты А, Б, В, м),\n"
    "            angle (угол, град), step (шаг балок, м),\n"
    "            overhang_left, overhang_right (консоль за первой или последней опорой, м в плане)\n"
    "  [loads]   permanent, live (нормативные нагрузки, кгс/м²), permanent_yf, live_yf (γf), live_kd (kд),\n"
    "            live_category = 1..26 (строка таблицы временных нагрузок) | S1..S8 (снеговой район)\n"
    "  [options] service_class = 1..4, deflection = L/150|L/200|L/250|L/300|L/400,\n"
    "            continuous_restraint = yes|no, point_restraint = yes|no, restraint_spacing (м),\n"
    "            live_load_patterns = yes|no (также все невыгодные расположения временной нагрузки),\n"
    "            permanent_on_slope = yes|no (постоянная нагрузка наклонной балки на 1 м² ската),\n"
    "            bottom_restraint_spacing (м; проверка нижнего пояса над промежуточными опорами),\n"
    "            bearing (м; длина опирания на всех опорах или по одной на опору слева направо\n"
    "            через пробел: \"0.09 0.12 0.09\"; проверка смятия пояса на опорах),\n"
    "            strict = yes|no (строгий расчет: невыгодные расположения временной нагрузки, клеевой\n"
    "            шов с коэффициентами, изгиб стенки у дна паза, нижний пояс над опорами, прогиб\n"
    "            пролетов с учетом сдвига по всей длине пролета)\n"
    "  [section] set, mark (набор и марка; по умолчанию первый набор сортамента и его первая марка)\n"
    "  [project] object, element, designer, checker (объект, элемент, разработал, проверил: заголовок\n"
    "            документов)\n"
    "  [load N]  дополнительные нагрузки [load 1] .. [load 20], без пропусков в номерах:\n"
    "            type = point|line (обязателен),\n"
    "            x (point) или from, to (line): м в плане от левого конца балки (конца левой консоли),\n"
    "            width (point, м вдоль балки: стойка на верхнем поясе, смятие которого проверяется),\n"
    "            permanent, live (кгс для силы, кгс/м плана для распределенной), permanent_yf, live_yf,\n"
    "            live_kd (если не заданы — как в [loads]), name (показывается в отчете и на схеме)\n"
    "  [hole N]  отверстия в стенке [hole 1] .. [hole 20], номера с 1 без пропусков в любом порядке:\n"
    "            x (центр, м в плане от левого конца балки), diameter (круглое, мм) или width и height\n"
    "            (прямоугольное, мм), name (показывается в отчете и на схеме)\n"
    "PROJECT.ini — файл проекта (кодировка и строки как в файле расчета):\n"
    "  [project] object, element, designer, checker (заголовок всех документов проекта)\n"
    "  [beam N]  балки [beam 1] .. [beam 200] по порядку без пропусков: design (файл расчета, путь\n"
    "            от папки файла проекта, обязателен), name (марка балки, обязательна, не повторяется),\n"
    "            count (сколько таких балок, целое от 1; по умолчанию 1),\n"
    "            group (группа: с --unify балки группы получают одно сечение)\n"
    "Дробную часть чисел отделяет точка или запятая, независимо от языковых настроек. Сводка и отчеты\n"
    "пишут числа с разделителем настроек, которые называют LC_ALL, LC_NUMERIC или LANG.\n"
    "\n"
    "Код завершения: 0 — выполнено (check: все выполненные проверки пройдены; project: проходят все\n"
    "балки), 1 — check: проверка не пройдена (project: какая-либо балка не проходит), 2 — ошибка\n"
    "в вызове, файле расчета, файле проекта или исходных данных, 3 — не удалось прочитать или записать\n"
    "файл, 4 — внутренняя ошибка программы\n";

// The commands an option belongs to, one bit each.
constexpr unsigned Bit(CliCommand command) {
    // The bit is the enum's underlying value: Check 0 gives 1, Select 1 gives 2, Catalog 2 gives
    // 4, Project 5 gives 1u << 5 = 32. An option's command mask is the OR of these bits.
    return 1u << static_cast<unsigned>(command);
}
// Masks only for the commands that take options; Help and Version need none, since ParseArguments
// returns for them before any option is read.
constexpr unsigned kCheck = Bit(CliCommand::Check);
constexpr unsigned kSelect = Bit(CliCommand::Select);
constexpr unsigned kCatalog = Bit(CliCommand::Catalog);
constexpr unsigned kProject = Bit(CliCommand::Project);

// An option: a flag, or one that takes the path that follows it.
struct OptionRule {
    std::string_view Name;
    // OR of Bit values of the commands that accept the option; ParseArguments tests it against the
    // bit of the command given.
    unsigned Commands;
    // Member set to true when the option appears; null for an option that takes a path.
    bool CliArguments::*Flag;
    // Member that receives the path after the option; in every entry of kOptions exactly one of
    // Flag and Path is non-null.
    std::optional<std::filesystem::path> CliArguments::*Path;
    std::string_view PathKind;  // what the path names, for the message when it is missing
};

// The options ParseArguments knows. Names are distinct, so OptionNamed's first match is the only
// one. An option and its path must be separate arguments: "--out=DIR" matches no entry and is
// refused as an unknown parameter.
const OptionRule kOptions[] = {
    {"--app-folder", kCheck | kSelect | kCatalog | kProject, nullptr, &CliArguments::AppFolder, "папку"},
    {"--out", kCheck | kSelect | kProject, nullptr, &CliArguments::OutFolder, "папку"},
    {"--pdf", kCheck | kProject, nullptr, &CliArguments::PdfFile, "файл"},
    {"--json", kCheck | kSelect | kProject, &CliArguments::Json, nullptr, ""},
    {"--select", kProject, &CliArguments::Select, nullptr, ""},
    {"--unify", kProject, &CliArguments::Unify, nullptr, ""},
    {"--apply", kProject, &CliArguments::Apply, nullptr, ""},
};

// Linear search by exact name; nullptr for anything not in the table, after which ParseArguments
// decides between an unknown option and a positional argument.
const OptionRule* OptionNamed(std::string_view name) {
    for (const OptionRule& rule : kOptions) {
        if (rule.Name == name) {
            return &rule;
        }
    }
    return nullptr;
}

// Only the first argument is looked up here, so an option given first, as in "--json check", is
// refused as an unknown command; "-h" is taken as help like "--help".
CliCommand CommandNamed(std::string_view name) {
    if (name == "check") {
        return CliCommand::Check;
    }
    if (name == "select") {
        return CliCommand::Select;
    }
    if (name == "catalog") {
        return CliCommand::Catalog;
    }
    if (name == "project") {
        return CliCommand::Project;
    }
    if (name == "--help" || name == "-h") {
        return CliCommand::Help;
    }
    if (name == "--version") {
        return CliCommand::Version;
    }
    throw UsageError("Неизвестная команда «" + QuotedText(name) + "»");
}

}  // namespace

// Appends the pointer to --help after a full stop, so callers pass the bare problem with no
// closing stop of their own.
Error UsageError(const std::string& problem) {
    return Error(ErrorKind::Usage, problem + ". Команды и параметры описывает «balka-cli --help».");
}

// Scans the arguments once from left to right; path options consume the argument after them, and
// the cross-option rules for --unify and --apply are checked only after the scan.
CliArguments ParseArguments(const std::vector<std::string_view>& arguments) {
    if (arguments.empty()) {
        throw UsageError("Не указана команда");
    }
    CliArguments result;
    // Copied once into a std::string because it is joined into several messages below.
    const std::string command(arguments.front());
    result.Command = CommandNamed(command);
    // The other fields keep their defaults; anything after, as in "--help check", is refused
    // rather than ignored.
    if (result.Command == CliCommand::Help || result.Command == CliCommand::Version) {
        if (arguments.size() > 1) {
            throw UsageError("После «" + command + "» ничего указывать не нужно");
        }
        return result;
    }
    // Tracks whether a positional argument was taken; DesignFile itself cannot tell, because an
    // empty argument "" also lands in the last branch and leaves it an empty path.
    bool haveDesignFile = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (const OptionRule* option = OptionNamed(argument)) {
            const std::string name(option->Name);
            // The option exists but not for this command: for "select --pdf x" the mask of --pdf
            // is 1 | 32 = 33, and 33 & 2 is 0, so it is refused.
            if ((option->Commands & Bit(result.Command)) == 0) {
                throw UsageError("У команды «" + command + "» нет параметра «" + name + "»");
            }
            // A repeated flag only sets the same member again, so "--json --json" is accepted,
            // unlike a repeated path option.
            if (option->Flag != nullptr) {
                result.*option->Flag = true;
                continue;
            }
            // The path must be a following non-empty argument; a following argument starting with
            // a dash is still taken as the path, so "--out --json" names a folder "--json".
            if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
                throw UsageError("После «" + name + "» укажите " + std::string(option->PathKind));
            }
            // A path option given twice is refused rather than letting the later one win.
            if (result.*option->Path) {
                throw UsageError("Параметр «" + name + "» указан дважды");
            }
            // The pre-increment consumes the path, so the loop does not look at it again as an
            // argument of its own.
            result.*option->Path = std::filesystem::path(arguments[++i]);
        } else if (argument.starts_with("-") && argument.size() > 1) {
            // Reached only for arguments longer than one character; a lone "-" is not an option
            // and falls through to the positional branches.
            throw UsageError("Неизвестный параметр «" + QuotedText(argument) + "»");
        } else if (result.Command == CliCommand::Catalog || haveDesignFile) {
            // catalog takes no file at all, and the other commands take exactly one.
            throw UsageError("Лишний аргумент «" + QuotedText(argument) + "»");
        } else {
            result.DesignFile = std::filesystem::path(argument);
            haveDesignFile = true;
        }
    }
    // check, select and project need their file; the message names the project file for project
    // and the design file otherwise.
    if (result.Command != CliCommand::Catalog && !haveDesignFile) {
        throw UsageError(result.Command == CliCommand::Project ? "Не указан файл проекта"
                                                               : "Не указан файл расчета");
    }
    // Checked after the whole scan, so the order of options does not matter: "--apply --select" is
    // accepted. Since kOptions allows --select, --unify and --apply only for project, this can
    // only fail for project.
    for (const auto& [flag, name] :
         {std::pair{result.Unify, "--unify"}, std::pair{result.Apply, "--apply"}}) {
        if (flag && !result.Select) {
            throw UsageError("Параметр «" + std::string(name) + "» действует только вместе с «--select»");
        }
    }
    return result;
}

// A view of a constant with static storage, so it stays valid for the whole run.
std::string_view UsageText() {
    return kUsage;
}

}  // namespace balka
