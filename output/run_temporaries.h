#pragma once
// What a run holds on disk under temporary names at a given moment: the files written under a temporary
// name before they take their own (file_writing.h) and the staging folder of a report
// (report_transaction.h). Each writer adds what it makes and forgets it once it has taken its place or
// been removed, so that a face whose run is ended by a signal can remove what is left before the program
// ends (RemoveAll), from another thread while the run goes on.
//
// Steps that must not be cut in half (a report or a file put in place) run while holding the list
// (Hold): a removal waits for them, and once it has run nothing more of the run is put in place.

#include <filesystem>
#include <mutex>
#include <vector>

namespace balka {

class TRunTemporaries {
public:
    TRunTemporaries() = default;
    TRunTemporaries(const TRunTemporaries&) = delete;
    TRunTemporaries& operator=(const TRunTemporaries&) = delete;

    void Add(const std::filesystem::path& path);
    void Forget(const std::filesystem::path& path);

    // Holds off RemoveAll while the lock lives.
    std::unique_lock<std::recursive_mutex> Hold();

    // Removes every path held (RemoveTemporary) once no step holds the list, and returns the lock, which
    // the caller keeps until the program ends.
    std::unique_lock<std::recursive_mutex> RemoveAll();

private:
    std::recursive_mutex Mutex_;
    std::vector<std::filesystem::path> Paths_;
};

// Removes what stands at path: a file or a link (the link itself, never what it leads to), or a folder
// with everything in it, links inside it removed as links. Another run may be removing the same folder:
// entries that vanish meanwhile are no error. Returns whether nothing stands at path any more; never
// throws.
bool RemoveTemporary(const std::filesystem::path& path);

}  // namespace balka
