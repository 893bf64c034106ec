#pragma once
// Where the program keeps the user's own data (the catalogue of their own, the reports where the program
// folder cannot take them), for both faces.

#include <filesystem>

namespace balka {

// The user's data folder of the program: on Linux by the XDG rules from the environment
// (XdgUserDataFolder: a relative XDG_DATA_HOME is ignored, an unset HOME leaves it unknown), on Windows the
// folder Qt names for the application (its name must be set). Empty when unknown.
std::filesystem::path UserDataFolder();

}  // namespace balka
