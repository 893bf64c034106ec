#pragma once
// The design files last opened or saved, newest first, kept in the user's settings between runs.

#include <cstddef>
#include <filesystem>
#include <vector>

class QSettings;

namespace balka {

class TRecentDesigns {
public:
    static constexpr std::size_t kMaxFiles = 5;

    // Reads the list from settings; without settings the list lasts as long as the window.
    explicit TRecentDesigns(QSettings* settings);

    const std::vector<std::filesystem::path>& Files() const { return Files_; }
    // Puts the file first, once, and drops what falls beyond kMaxFiles.
    void Add(const std::filesystem::path& file);

private:
    QSettings* Settings;
    std::vector<std::filesystem::path> Files_;
};

}  // namespace balka
