#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/error.h"

namespace balka {

// The command line of balka-cli:
//   balka-cli check   DESIGN.ini  [--app-folder DIR] [--out DIR] [--pdf FILE] [--json]
//   balka-cli select  DESIGN.ini  [--app-folder DIR] [--out DIR] [--json]
//   balka-cli project PROJECT.ini [--app-folder DIR] [--out DIR] [--pdf FILE] [--json]
//                     [--select [--unify] [--apply]]
//   balka-cli catalog             [--app-folder DIR]
//   balka-cli --help | --version
enum class CliCommand { Check, Select, Catalog, Help, Version, Project };

struct CliArguments {
    CliCommand Command = CliCommand::Help;
    std::filesystem::path DesignFile;                // check, select: the design file; project: the project's
    std::optional<std::filesystem::path> AppFolder;  // default: found from the folder of the executable
    std::optional<std::filesystem::path> OutFolder;  // check, select, project: the report files go here
    std::optional<std::filesystem::path> PdfFile;    // check, project: the full report also as a PDF here
    bool Json = false;
    bool Select = false;  // project: each beam the lightest section that passes
    bool Unify = false;   // project --select: one section for each group of beams
    bool Apply = false;   // project --select: the sections taken written into the design files
};

// The command line does not fit the forms above: kind Usage, the message says why and where the help is.
Error UsageError(const std::string& problem);

// arguments without the program name. Throws a UsageError.
CliArguments ParseArguments(const std::vector<std::string_view>& arguments);

// The text of --help.
std::string_view UsageText();

}  // namespace balka
