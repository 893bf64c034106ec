// balka-cli: the commands of the main window without the window, for scripts.
#include <clocale>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Executablefolder.h"
#include "cli/Run.h"

namespace {

// The decimal separator of the user's locale, as the window takes it. The C library's own number
// conversions are then put back to the C form: the program writes its numbers with the separator it is
// given, and a comma from printf would corrupt them.
char RegionalDecimalSeparator() {
    std::setlocale(LC_ALL, "");
    const std::lconv* conventions = std::localeconv();
    char separator = '.';
    if (conventions != nullptr && conventions->decimal_point != nullptr &&
        std::string_view(conventions->decimal_point).size() == 1) {
        separator = conventions->decimal_point[0];
    }
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

}  // namespace

int main(int argc, char** argv) {
    const char decimalSeparator = RegionalDecimalSeparator();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    CliArguments parsed;
    try {
        parsed = ParseArguments(arguments);
    } catch (const UsageError& e) {
        std::cerr << "balka-cli: " << e.what() << "\n\n" << UsageText();
        return kExitRefused;
    }
    const std::filesystem::path appFolder =
        parsed.AppFolder ? *parsed.AppFolder : ExecutableFolder(argc > 0 ? argv[0] : nullptr);
    return RunCli(parsed, appFolder, decimalSeparator, std::cout, std::cerr);
}
