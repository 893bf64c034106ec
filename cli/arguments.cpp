#include "cli/arguments.h"

#include <string>

#include "common/message_text.h"

namespace balka {

namespace {

constexpr std::string_view kUsage =
    "usage:\n"
    "  balka-cli check  DESIGN.ini [--app-folder DIR] [--out DIR] [--pdf FILE] [--json]\n"
    "                   check the chosen section\n"
    "  balka-cli select DESIGN.ini [--app-folder DIR] [--out DIR] [--json]\n"
    "                   check every catalogue section\n"
    "  balka-cli catalog           [--app-folder DIR]\n"
    "                   write the catalogue table\n"
    "  balka-cli --help | --version\n"
    "\n"
    "--app-folder DIR  program folder: the catalogue DIR/resource/sortament.ini, the reports in DIR/report,\n"
    "                  the catalogue table DIR/resource/sortament.html\n"
    "--out DIR         write the report files into DIR (created if missing) instead of the report folder\n"
    "--pdf FILE        check: also write the full report as a PDF (A4) into FILE, as the window exports it\n"
    "--json            print the results as one JSON object instead of the summary\n"
    "\n"
    "Without --app-folder: the folder of balka-cli when it holds resource/sortament.ini (its reports go\n"
    "to ~/.local/share/balka/report when its report folder cannot be written); otherwise the catalogue is\n"
    "~/.local/share/balka/sortament.ini, or else the installed share/balka/sortament.ini, and the reports\n"
    "and sortament.html go to ~/.local/share/balka.\n"
    "\n"
    "DESIGN.ini (UTF-8, or UTF-16 with its byte-order mark; every key optional but a load's type, defaults\n"
    "are the window's start-up state; ; and # start comments, at the start of a line or after a blank):\n"
    "  [scheme]  spans = 1|2|3, inclined = yes|no, span_a, span_b, span_c (m), angle (degrees), step (m),\n"
    "            overhang_left, overhang_right (m in plan: a cantilever beyond the first or last support)\n"
    "  [loads]   permanent, live (kgf/m2), permanent_yf, live_yf, live_kd,\n"
    "            live_category = 1..26 (rows of the live-load table) | S1..S8 (snow regions)\n"
    "  [options] service_class = 1..4, deflection = L/150|L/200|L/250|L/300|L/400,\n"
    "            continuous_restraint = yes|no, point_restraint = yes|no, restraint_spacing (m),\n"
    "            live_load_patterns = yes|no (also every unfavourable arrangement of the live load),\n"
    "            permanent_on_slope = yes|no (an inclined beam's permanent load per m2 of slope),\n"
    "            bottom_restraint_spacing (m; checks the bottom flange over the intermediate supports),\n"
    "            bearing (m; the bearing length at every support, or one per support from the left\n"
    "            separated by blanks: \"0.09 0.12 0.09\"; checks the flange's crushing at the supports),\n"
    "            strict = yes|no (the stricter reading: arrangements of the live load, the glue joint\n"
    "            with its factors, web bending at the groove bottom, the bottom flange over supports)\n"
    "  [section] set, mark (default: the first set of the catalogue and its first mark)\n"
    "  [project] object, element, designer (free texts for the title block of the documents)\n"
    "  [load N]  further loads [load 1] .. [load 20], numbered without gaps: type = point|line (required),\n"
    "            x (point) or from, to (line): m in plan from the left end of the beam (the tip of a left\n"
    "            overhang), width (point, m along the beam: its post on the top flange, whose crushing is\n"
    "            checked), permanent, live (kgf for a point, kgf/m of plan for a line), permanent_yf,\n"
    "            live_yf, live_kd (absent: those of [loads]), name (shown in the report and on the scheme)\n"
    "Numbers take a full stop or a comma as the decimal separator, whatever the locale. The summary and the\n"
    "reports use the separator of the locale that LC_ALL, LC_NUMERIC or LANG names.\n"
    "\n"
    "exit status: 0 done (check: every performed check passed), 1 check: a check failed,\n"
    "2 bad usage, design file or input value, 3 a file could not be read or written, 4 internal fault\n";

// The commands an option belongs to, one bit each.
constexpr unsigned Bit(CliCommand command) {
    return 1u << static_cast<unsigned>(command);
}
constexpr unsigned kCheck = Bit(CliCommand::Check);
constexpr unsigned kSelect = Bit(CliCommand::Select);
constexpr unsigned kCatalog = Bit(CliCommand::Catalog);

// An option: a flag, or one that takes the path that follows it.
struct OptionRule {
    std::string_view Name;
    unsigned Commands;
    bool CliArguments::*Flag;
    std::optional<std::filesystem::path> CliArguments::*Path;
    std::string_view PathKind;  // what the path names, for the message when it is missing
};

const OptionRule kOptions[] = {
    {"--app-folder", kCheck | kSelect | kCatalog, nullptr, &CliArguments::AppFolder, "папку"},
    {"--out", kCheck | kSelect, nullptr, &CliArguments::OutFolder, "папку"},
    {"--pdf", kCheck, nullptr, &CliArguments::PdfFile, "файл"},
    {"--json", kCheck | kSelect, &CliArguments::Json, nullptr, ""},
};

const OptionRule* OptionNamed(std::string_view name) {
    for (const OptionRule& rule : kOptions) {
        if (rule.Name == name) {
            return &rule;
        }
    }
    return nullptr;
}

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
    if (name == "--help" || name == "-h") {
        return CliCommand::Help;
    }
    if (name == "--version") {
        return CliCommand::Version;
    }
    throw UsageError("Неизвестная команда «" + QuotedText(name) + "»");
}

}  // namespace

Error UsageError(const std::string& problem) {
    return Error(ErrorKind::Usage, problem + ". Команды и параметры описывает «balka-cli --help».");
}

CliArguments ParseArguments(const std::vector<std::string_view>& arguments) {
    if (arguments.empty()) {
        throw UsageError("Не указана команда");
    }
    CliArguments result;
    const std::string command(arguments.front());
    result.Command = CommandNamed(command);
    if (result.Command == CliCommand::Help || result.Command == CliCommand::Version) {
        if (arguments.size() > 1) {
            throw UsageError("После «" + command + "» ничего указывать не нужно");
        }
        return result;
    }
    bool haveDesignFile = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (const OptionRule* option = OptionNamed(argument)) {
            const std::string name(option->Name);
            if ((option->Commands & Bit(result.Command)) == 0) {
                throw UsageError("У команды «" + command + "» нет параметра «" + name + "»");
            }
            if (option->Flag != nullptr) {
                result.*option->Flag = true;
                continue;
            }
            if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
                throw UsageError("После «" + name + "» укажите " + std::string(option->PathKind));
            }
            if (result.*option->Path) {
                throw UsageError("Параметр «" + name + "» указан дважды");
            }
            result.*option->Path = std::filesystem::path(arguments[++i]);
        } else if (argument.starts_with("-") && argument.size() > 1) {
            throw UsageError("Неизвестный параметр «" + QuotedText(argument) + "»");
        } else if (result.Command == CliCommand::Catalog || haveDesignFile) {
            throw UsageError("Лишний аргумент «" + QuotedText(argument) + "»");
        } else {
            result.DesignFile = std::filesystem::path(argument);
            haveDesignFile = true;
        }
    }
    if (result.Command != CliCommand::Catalog && !haveDesignFile) {
        throw UsageError("Не указан файл расчета");
    }
    return result;
}

std::string_view UsageText() {
    return kUsage;
}

}  // namespace balka
