#pragma once
// The temporaries of files written beside their places (file_writing.h): their names, "<file
// name>.<digits>.tmp" with the digits of a suffix from TTemporaryNames, and what tells the temporary of a
// live writer from one that a killed run left. A writer locks its temporary for as long as it lives (on Linux
// the system's lock on the file, which ends with the process however it ends); a later writer of the same
// file removes the temporaries of that file that no one holds, by those names only, so that a run killed
// half-way (SIGKILL, a power cut) leaves its large temporary (a PDF, a selection table) only until the file
// is written again. On Windows, where no such lock is taken, nothing is removed.

#include <filesystem>

#include "output/temporary_names.h"

namespace balka {

// The temporary of file: its name with a new suffix and ".tmp".
std::filesystem::path TemporaryFileName(const std::filesystem::path& file, TTemporaryNames& names);

// The lock of a temporary that its writer has just made, held until this is destroyed.
class TTemporaryFileLock {
public:
    TTemporaryFileLock() = default;
    // Locks the temporary at path. Throws FileWriteError naming file when another run has removed it in the
    // moment before it was locked (a run that writes the same file, taking it for a killed run's).
    TTemporaryFileLock(const std::filesystem::path& temporary, const std::filesystem::path& file);
    ~TTemporaryFileLock();
    TTemporaryFileLock(TTemporaryFileLock&& other) noexcept;
    TTemporaryFileLock& operator=(TTemporaryFileLock&& other) noexcept;
    TTemporaryFileLock(const TTemporaryFileLock&) = delete;
    TTemporaryFileLock& operator=(const TTemporaryFileLock&) = delete;

private:
    int Descriptor_ = -1;
};

// Removes the temporaries of file that killed runs left beside it: entries named as TemporaryFileName names
// them, files that no writer holds locked, or links of such a name (removed themselves, never followed).
// Whatever else stands there stays. Never throws.
void RemoveStaleTemporaries(const std::filesystem::path& file);

}  // namespace balka
