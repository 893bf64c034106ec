#pragma once
// The folders a write makes on its way to its files, so that a write that does not complete leaves none of
// them behind: a long path that fails deep down must not leave a chain of empty folders.
//
//   MadeFolders made;
//   made.Make(folder, error);   ... write into folder ...   made.Keep();
//
// Destroyed without Keep, it removes the folders it made, deepest first, those that are still empty.

#include <filesystem>
#include <system_error>
#include <vector>

namespace balka {

class MadeFolders {
public:
    MadeFolders() = default;
    ~MadeFolders();
    MadeFolders(const MadeFolders&) = delete;
    MadeFolders& operator=(const MadeFolders&) = delete;

    // Makes folder and its missing parents, one at a time, remembering each it made. Returns false with
    // error set when one cannot be made (or something that is not a folder stands in the way); the
    // folders made before it stay remembered.
    bool Make(const std::filesystem::path& folder, std::error_code& error);

    // The write is complete: the folders made stay.
    void Keep() { Made_.clear(); }
    // Whether it made any folder that it has not kept or undone.
    bool MadeAny() const { return !Made_.empty(); }

    // Removes the folders made so far that are still empty, deepest first, and forgets them.
    void Undo();

private:
    std::vector<std::filesystem::path> Made_;  // in the order made: parents first
};

}  // namespace balka
