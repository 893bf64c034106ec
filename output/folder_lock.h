#pragma once
// Programs that write the same report folder take turns: each holds the folder's lock while it writes.
// The lock is the operating system's lock on a small file beside the folder ("report.lock" next to
// "report"), which the system also releases when a program ends without releasing it.

#include <filesystem>

namespace balka {

class TFolderLock {
public:
    // Waits until no other program holds the lock of the folder. The lock file goes beside the folder,
    // or inside it where the folder's parent cannot be written; where neither can, no lock is taken
    // (the writes that follow fail and say why).
    explicit TFolderLock(const std::filesystem::path& folder);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    // The lock file, empty when no lock is held.
    const std::filesystem::path& LockFile() const { return LockFile_; }

private:
    std::filesystem::path LockFile_;
#ifdef _WIN32
    void* Handle_ = nullptr;
#else
    int Descriptor_ = -1;
#endif
};

}  // namespace balka
