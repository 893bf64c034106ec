#pragma once

#include <filesystem>

// The folder of the running executable; argv0 serves when the system cannot tell.
std::filesystem::path ExecutableFolder(const char* argv0);
