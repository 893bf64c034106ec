#include "output/made_folders.h"

namespace balka {

namespace fs = std::filesystem;

MadeFolders::~MadeFolders() {
    Undo();
}

bool MadeFolders::Make(const fs::path& folder, std::error_code& error) {
    error.clear();
    std::error_code ignored;
    if (fs::is_directory(fs::status(folder, ignored))) {
        return true;  // the usual case, told by one look
    }
    // The missing part of the path, from the deepest folder up to the first one that exists.
    std::vector<fs::path> missing;
    for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
        if (fs::exists(fs::symlink_status(at, ignored)) || at == at.parent_path()) {
            break;
        }
        missing.push_back(at);
    }
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        if (fs::create_directory(*at, error)) {
            Made_.push_back(*at);
        } else if (error) {
            return false;
        }
    }
    if (!fs::is_directory(folder, ignored)) {
        error = fs::exists(fs::symlink_status(folder, ignored))
                    ? std::make_error_code(std::errc::not_a_directory)
                    : std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
    return true;
}

void MadeFolders::Undo() {
    for (auto at = Made_.rbegin(); at != Made_.rend(); ++at) {
        std::error_code ignored;
        fs::remove(*at, ignored);  // only an empty folder goes
    }
    Made_.clear();
}

}  // namespace balka
