#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/error.h"

namespace balka {

// The command line of balka-cli:
//   balka-cli check  DESIGN.ini [--app-folder DIR] [--out DIR] [--pdf FILE] [--json]
//   balka-cli select DESIGN.ini [--app-folder DIR] [--out DIR] [--json]
//   balka-cli catalog           [--app-folder DIR]
//   balka-cli --help | --version
enum class CliCommand { Check, Select, Catalog, Help, Version };

struct CliArguments {
    CliCommand Command = CliCommand::Help;
    std::filesystem::path DesignFile;                // check and select
    std::optional<std::filesystem::path> AppFolder;  // default: found from the folder of the executable
    std::optional<std::filesystem::path> OutFolder;  // check and select: the report files go here instead
    std::optional<std::filesystem::path> PdfFile;    // check: the full report also goes here as a PDF
    bool Json = false;
};

// The command line does not fit the forms above: kind Usage, the message says why and where the help is.
Error UsageError(const std::string& problem);

// arguments without the program name. Throws a UsageError.
CliArguments ParseArguments(const std::vector<std::string_view>& arguments);

// The text of --help.
std::string_view UsageText();

}  // namespace balka
