/*
 * TempFolder creates a folder with a random name under the system temporary folder and, when it is
 * destroyed, removes that folder and everything in it. The free functions read a file, write a
 * file and count the entries in a folder, all in binary mode.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace frm::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        // A random number in the name keeps folders from separate runs apart.
        Path = std::filesystem::temp_directory_path() / ("balka-output-test-" + std::to_string(random()));
        std::filesystem::create_directories(Path);
    }
    ~TempFolder() {
        // The error_code overload of remove_all does not throw, so a failed removal cannot escape
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    // Copying is deleted, so only one object removes the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path Path;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline int FileCount(const std::filesystem::path& folder) {
    int count = 0;
    // Counts the direct entries only, without descending into subfolders; a subfolder counts as
    // one entry.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

}  // namespace frm::testing
