#include "output/folder_lock.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace balka {

namespace {

std::filesystem::path LockFileBeside(const std::filesystem::path& folder) {
    std::filesystem::path lock = folder;
    lock += ".lock";
    return lock;
}

}  // namespace

#ifdef _WIN32

TFolderLock::TFolderLock(const std::filesystem::path& folder) {
    for (const std::filesystem::path& candidate : {LockFileBeside(folder), folder / ".lock"}) {
        HANDLE handle = CreateFileW(candidate.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            continue;
        }
        OVERLAPPED whole{};
        if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
            Handle_ = handle;
            LockFile_ = candidate;
            return;
        }
        CloseHandle(handle);
    }
}

TFolderLock::~TFolderLock() {
    if (Handle_ != nullptr) {
        OVERLAPPED whole{};
        UnlockFileEx(static_cast<HANDLE>(Handle_), 0, MAXDWORD, MAXDWORD, &whole);
        CloseHandle(static_cast<HANDLE>(Handle_));
    }
}

#else

TFolderLock::TFolderLock(const std::filesystem::path& folder) {
    for (const std::filesystem::path& candidate : {LockFileBeside(folder), folder / ".lock"}) {
        const int descriptor = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descriptor < 0) {
            continue;
        }
        int result = 0;
        do {
            result = ::flock(descriptor, LOCK_EX);
        } while (result != 0 && errno == EINTR);
        if (result == 0) {
            Descriptor_ = descriptor;
            LockFile_ = candidate;
            return;
        }
        ::close(descriptor);
    }
}

TFolderLock::~TFolderLock() {
    if (Descriptor_ >= 0) {
        ::flock(Descriptor_, LOCK_UN);
        ::close(Descriptor_);
    }
}

#endif

}  // namespace balka
