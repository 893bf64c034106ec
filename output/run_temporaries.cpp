#include "output/run_temporaries.h"

#include <algorithm>
#include <iterator>
#include <system_error>

namespace balka {

namespace fs = std::filesystem;

void TRunTemporaries::Add(const fs::path& path) {
    const std::lock_guard lock(Mutex_);
    Paths_.push_back(path);
}

void TRunTemporaries::Forget(const fs::path& path) {
    const std::lock_guard lock(Mutex_);
    const auto found = std::find(Paths_.rbegin(), Paths_.rend(), path);
    if (found != Paths_.rend()) {
        Paths_.erase(std::next(found).base());
    }
}

std::unique_lock<std::recursive_mutex> TRunTemporaries::Hold() {
    return std::unique_lock(Mutex_);
}

std::unique_lock<std::recursive_mutex> TRunTemporaries::RemoveAll() {
    std::unique_lock lock(Mutex_);
    // The latest first: a file written inside a staging folder goes before the folder. The run may still be
    // writing pictures into a staging folder; once it is gone, nothing makes it anew (the writers make a
    // missing folder only holding this list), so a few more passes take what came meanwhile.
    constexpr int kPasses = 100;
    for (auto path = Paths_.rbegin(); path != Paths_.rend(); ++path) {
        for (int pass = 0; pass < kPasses && !RemoveTemporary(*path); ++pass) {
        }
    }
    Paths_.clear();
    return lock;
}

namespace {

bool Gone(const fs::path& path) {
    std::error_code error;
    return !fs::exists(fs::symlink_status(path, error));
}

}  // namespace

bool RemoveTemporary(const fs::path& path) {
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(path, error))) {
        fs::remove(path, error);  // a file, or a link itself
        return Gone(path);
    }
    // A few passes take what appeared meanwhile. (The library's remove_all of the Windows builds can loop
    // for ever when an entry it listed is gone.)
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<fs::path> entries;
        std::error_code listing;
        for (fs::directory_iterator it(path, listing), end; !listing && it != end; it.increment(listing)) {
            entries.push_back(it->path());
        }
        for (const fs::path& entry : entries) {
            RemoveTemporary(entry);
        }
        fs::remove(path, error);
        if (Gone(path)) {
            return true;
        }
    }
    return false;
}

}  // namespace balka
