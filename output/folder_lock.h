#pragma once
// Programs that write the same report folder take turns: each holds the folder's lock while it writes.
// The lock leaves nothing on disk, inside the folder or beside it: on Linux it is the system's lock on the
// folder itself, on Windows a named mutex of the session named after the folder's full path. The system
// releases either when a program ends without releasing it.

#include <filesystem>

namespace balka {

class TFolderLock {
public:
    // Waits until no other program holds the lock of the folder, which must exist. A folder replaced by
    // another of the same name while waiting (a report folder swapped whole) is locked anew, so that the
    // lock always belongs to the folder the name stands for once it is held. Where the folder cannot be
    // opened no lock is taken (the writes that follow fail and say why).
    explicit TFolderLock(const std::filesystem::path& folder);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    // Whether the lock is held.
    bool Held() const;

private:
#ifdef _WIN32
    void* Handle_ = nullptr;
#else
    int Descriptor_ = -1;
#endif
};

}  // namespace balka
