#pragma once

#include <filesystem>

namespace balka {

// The folder of the running executable; argv0 serves when the system cannot tell.
std::filesystem::path ExecutableFolder(const char* argv0);

}  // namespace balka
