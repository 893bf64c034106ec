#pragma once

#include <filesystem>
#include <functional>
#include <ostream>

#include "cli/Arguments.h"

namespace balka {

// Exit statuses of balka-cli.
enum CliExitStatus : int {
    kExitDone = 0,
    kExitCheckFailed = 1,  // check: at least one performed check failed
    kExitRefused = 2,      // bad usage, bad design file, or an input the validation refuses
    kExitFileError = 3,    // a file could not be read or written
    kExitInternal = 4,     // a fault of the program itself
};

class TPictureServices;

// Gives the picture services on the first call that needs them (only "check" draws pictures), so that
// the other commands run without a graphics platform.
using PictureServicesSource = std::function<TPictureServices&()>;

// Runs one command. appFolder is the program folder (resource/ and report/ below it); results go to out,
// messages to err. Every failure is reported on err and turned into its exit status.
int RunCli(const CliArguments& arguments, const std::filesystem::path& appFolder, char decimalSeparator,
           const PictureServicesSource& pictureServices, std::ostream& out, std::ostream& err);

}  // namespace balka
