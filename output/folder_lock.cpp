#include "output/folder_lock.h"

#include <cstdint>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <cwctype>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#endif

namespace balka {

#ifdef _WIN32

namespace {

// The mutex's name: the folder's full path, case folded as Windows compares names, hashed (FNV-1a) to fit
// the length of a name.
std::wstring MutexName(const std::filesystem::path& folder) {
    std::error_code error;
    std::wstring path =
        std::filesystem::weakly_canonical(std::filesystem::absolute(folder, error), error).wstring();
    while (path.size() > 1 && (path.back() == L'\\' || path.back() == L'/')) {
        path.pop_back();
    }
    std::uint64_t hash = 14695981039346656037ull;
    for (const wchar_t c : path) {
        hash = (hash ^ static_cast<std::uint64_t>(std::towlower(c))) * 1099511628211ull;
    }
    return L"Local\\balka-folder-" + std::to_wstring(hash);
}

}  // namespace

TFolderLock::TFolderLock(const std::filesystem::path& folder) {
    HANDLE mutex = CreateMutexW(nullptr, FALSE, MutexName(folder).c_str());
    if (mutex == nullptr) {
        return;
    }
    const DWORD result = WaitForSingleObject(mutex, INFINITE);
    if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) {  // abandoned: its holder ended
        Handle_ = mutex;
    } else {
        CloseHandle(mutex);
    }
}

TFolderLock::~TFolderLock() {
    if (Handle_ != nullptr) {
        ReleaseMutex(static_cast<HANDLE>(Handle_));
        CloseHandle(static_cast<HANDLE>(Handle_));
    }
}

bool TFolderLock::Held() const {
    return Handle_ != nullptr;
}

#else

namespace {

// How many times, a millisecond apart, a lock looks for a folder whose name is missing.
constexpr int kMissingFolderLooks = 200;

// Whether the name still stands for the folder open as descriptor.
bool StillNamed(int descriptor, const std::filesystem::path& folder) {
    struct stat held {};
    struct stat named {};
    return ::fstat(descriptor, &held) == 0 && ::stat(folder.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

TFolderLock::TFolderLock(const std::filesystem::path& folder) {
    // Each pass follows one swap of the folder made while this one waited; runs take turns, so a few do.
    // A swap leaves the name without a folder for a moment (the old one moved aside, the new one not yet in
    // its place): a name that is missing is looked at again for a while before the lock is given up.
    int missing = 0;
    for (int pass = 0; pass < 1000; ++pass) {
        const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) {
            if (errno != ENOENT || ++missing > kMissingFolderLooks) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        int result = 0;
        do {
            result = ::flock(descriptor, LOCK_EX);
        } while (result != 0 && errno == EINTR);
        if (result != 0) {
            ::close(descriptor);
            return;
        }
        if (StillNamed(descriptor, folder)) {
            Descriptor_ = descriptor;
            return;
        }
        ::close(descriptor);  // the folder was swapped while this one waited: the lock of the new one
    }
}

TFolderLock::~TFolderLock() {
    if (Descriptor_ >= 0) {
        ::flock(Descriptor_, LOCK_UN);
        ::close(Descriptor_);
    }
}

bool TFolderLock::Held() const {
    return Descriptor_ >= 0;
}

#endif

}  // namespace balka
