#include "output/temporary_files.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "output/file_error.h"

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace balka {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryExtension = ".tmp";

#ifndef _WIN32
// Whether name is "<file>.<digits>.tmp" with the digits of a suffix (TTemporaryNames::Suffix: a 64-bit
// number). A name that only looks alike is the user's.
bool IsTemporaryName(std::string_view name, std::string_view file) {
    constexpr std::size_t kMaxDigits = 20;
    const std::size_t prefix = file.size() + 1;
    if (name.size() <= prefix + kTemporaryExtension.size() ||
        name.size() > prefix + kMaxDigits + kTemporaryExtension.size() || !name.starts_with(file) ||
        name[file.size()] != '.' || !name.ends_with(kTemporaryExtension)) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix),
                       name.end() - static_cast<std::ptrdiff_t>(kTemporaryExtension.size()),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the descriptor and the name stand for the same file.
bool SameFile(int descriptor, const fs::path& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(descriptor, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Removes the file at path when no writer holds it locked, the very file the lock was taken on.
void RemoveUnheld(const fs::path& path) {
    // Never waits: not for a lock, nor for a pipe that has come to stand there.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return;
    }
    struct stat held {};
    if (::fstat(descriptor, &held) == 0 && S_ISREG(held.st_mode) &&
        ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && SameFile(descriptor, path)) {
        ::unlink(path.c_str());
    }
    ::close(descriptor);
}
#endif

}  // namespace

fs::path TemporaryFileName(const fs::path& file, TTemporaryNames& names) {
    fs::path temporary = file;
    temporary += "." + names.Suffix() + std::string(kTemporaryExtension);
    return temporary;
}

#ifdef _WIN32

TTemporaryFileLock::TTemporaryFileLock(const fs::path&, const fs::path&) {}

TTemporaryFileLock::~TTemporaryFileLock() = default;

void RemoveStaleTemporaries(const fs::path&) {}

#else

TTemporaryFileLock::TTemporaryFileLock(const fs::path& temporary, const fs::path& file)
    : Descriptor_(::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)) {
    if (Descriptor_ < 0) {
        return;  // a file system without the means: the temporary is written unlocked
    }
    if (::flock(Descriptor_, LOCK_EX | LOCK_NB) != 0 || !SameFile(Descriptor_, temporary)) {
        throw FileWriteError(file,
                             "его временный файл удалила другая программа, которая записывает тот же файл; "
                             "повторите команду, когда та закончит",
                             {});
    }
}

TTemporaryFileLock::~TTemporaryFileLock() {
    if (Descriptor_ >= 0) {
        ::close(Descriptor_);  // the lock ends with it
    }
}

void RemoveStaleTemporaries(const fs::path& file) {
    const std::string name = file.filename().string();
    if (name.empty()) {
        return;
    }
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    // Read by the system's own listing: a report's folder holds many pictures, and each of its documents
    // looks through it here.
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    std::vector<fs::path> found;
    while (const dirent* entry = ::readdir(listing)) {
        if (IsTemporaryName(entry->d_name, name)) {
            found.push_back(folder / entry->d_name);
        }
    }
    ::closedir(listing);
    for (const fs::path& temporary : found) {
        std::error_code ignored;
        const fs::file_status status = fs::symlink_status(temporary, ignored);
        if (fs::is_symlink(status)) {
            fs::remove(temporary, ignored);
        } else if (fs::is_regular_file(status)) {
            RemoveUnheld(temporary);
        }
    }
}

#endif

TTemporaryFileLock::TTemporaryFileLock(TTemporaryFileLock&& other) noexcept
    : Descriptor_(std::exchange(other.Descriptor_, -1)) {}

TTemporaryFileLock& TTemporaryFileLock::operator=(TTemporaryFileLock&& other) noexcept {
    if (this != &other) {
        TTemporaryFileLock old(std::move(*this));
        Descriptor_ = std::exchange(other.Descriptor_, -1);
    }
    return *this;
}

}  // namespace balka
