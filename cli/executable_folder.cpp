/*
 * Finds the folder of the running executable from the system, falling back to argv0 made absolute
 * against the current directory.
 */
#include "cli/executable_folder.h"

#include <iterator>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace balka {

std::filesystem::path ExecutableFolder(const char* argv0) {
#ifdef _WIN32
    wchar_t buffer[32768];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
    // A length of 0 means failure and one equal to the buffer size means a truncated path; both
    // fall back to argv0.
    if (length > 0 && length < std::size(buffer)) {
        return std::filesystem::path(std::wstring(buffer, length)).parent_path();
    }
#else
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path();
    }
#endif
    return std::filesystem::absolute(argv0 != nullptr ? argv0 : ".").parent_path();
}

}  // namespace balka
