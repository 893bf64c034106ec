/*
 * Turns the command-line words after the program name into a CliArguments record, throwing
 * UsageError at the first word it cannot accept. The first word picks the command through
 * CommandNamed; help and version stop there, while check, select and catalog walk the remaining
 * words for the two options and at most one design file. UsageText hands out the same text that
 * RunCli prints for the help command.
 */
#include "cli/Arguments.h"

#include <string>

namespace balka {

namespace {

constexpr std::string_view kUsage =
    "usage:\n"
    "  balka-cli check  DESIGN.ini [--app-folder DIR] [--json]   check the chosen section\n"
    "  balka-cli select DESIGN.ini [--app-folder DIR] [--json]   check every section of the catalogue\n"
    "  balka-cli catalog           [--app-folder DIR]            write resource/sortament.html\n"
    "  balka-cli --help | --version\n"
    "\n"
    "--app-folder DIR  program folder holding resource/sortament.ini (default: the folder of balka-cli)\n"
    "--json            print the results as one JSON object instead of the summary\n"
    "\n"
    "DESIGN.ini (UTF-8; every key optional, defaults are the window's start-up state; ; and # start\n"
    "comments, at the start of a line or after a blank):\n"
    "  [scheme]  spans = 1|2|3, inclined = yes|no, span_a, span_b, span_c (m), angle (degrees), step (m)\n"
    "  [loads]   permanent, live (kgf/m2), permanent_yf, live_yf, live_kd,\n"
    "            live_category = 1..26 (rows of the live-load table) | S1..S8 (snow regions)\n"
    "  [options] service_class = 1..4, deflection = L/150|L/200|L/250|L/300|L/400,\n"
    "            continuous_restraint = yes|no, point_restraint = yes|no, restraint_spacing (m)\n"
    "  [section] set, mark (default: the first set of the catalogue and its first mark)\n"
    "Numbers are written with the decimal separator of the locale.\n"
    "\n"
    "exit status: 0 done (check: every performed check passed), 1 check: a check failed,\n"
    "2 bad usage, design file or input value, 3 a file could not be read or written, 4 internal fault\n";

// Matches the first word exactly, so case matters; "-h" is another name for "--help", and any
// other word, an empty one included, throws with the word quoted.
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
    throw UsageError("unknown command \"" + std::string(name) + "\"");
}

}  // namespace

CliArguments ParseArguments(const std::vector<std::string_view>& arguments) {
    if (arguments.empty()) {
        throw UsageError("no command given");
    }
    CliArguments result;
    result.Command = CommandNamed(arguments.front());
    // Help and version accept nothing after them, so ["--version", "--json"] is refused rather
    // than ignored.
    if (result.Command == CliCommand::Help || result.Command == CliCommand::Version) {
        if (arguments.size() > 1) {
            throw UsageError(std::string(arguments.front()) + " takes no arguments");
        }
        return result;
    }
    bool haveDesignFile = false;
    // Options and the design file may come in any order: ["select", "--json", "d.ini"] and
    // ["select", "d.ini", "--json"] give the same record.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--json") {
            if (result.Command == CliCommand::Catalog) {
                throw UsageError("catalog does not take --json");
            }
            result.Json = true;
        } else if (argument == "--app-folder") {
            // The next word is taken as the folder whatever it looks like, so "--app-folder
            // --json" sets the folder to "--json"; only a missing or empty word is refused.
            if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
                throw UsageError("--app-folder needs a folder");
            }
            if (result.AppFolder) {
                throw UsageError("--app-folder given twice");
            }
            // The pre-increment steps past the folder word so the loop does not read it again as
            // an argument.
            result.AppFolder = std::filesystem::path(arguments[++i]);
        } else if (argument.starts_with("-") && argument.size() > 1) {
            throw UsageError("unknown option \"" + std::string(argument) + "\"");
        } else if (result.Command == CliCommand::Catalog || haveDesignFile) {
            throw UsageError("unexpected argument \"" + std::string(argument) + "\"");
        } else {
            result.DesignFile = std::filesystem::path(argument);
            haveDesignFile = true;
        }
    }
    // Catches check or select given only options, for example ["check", "--json"].
    if (result.Command != CliCommand::Catalog && !haveDesignFile) {
        throw UsageError("the design file is missing");
    }
    return result;
}

std::string_view UsageText() {
    return kUsage;
}

}  // namespace balka
