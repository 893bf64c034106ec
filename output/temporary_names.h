#pragma once
// Names under which files are written before they take their own (file_writing.h): random suffixes, so
// that writers of the same folder in other processes never pick the same name. Seeding the engine reads
// the system's entropy source, which takes tens of microseconds, while a draw from it costs nothing; so
// the program keeps one of these for the many files of its reports (the picture services own it) rather
// than seeding anew for every file. Not for use from several threads at once.
//
// What is written under these names is held in a list of the run's temporaries while it exists
// (TRunTemporaries): the face's own list, which it empties when a signal ends the run, or else a list of
// their own that no one empties.

#include <filesystem>
#include <random>
#include <string>
#include <utility>

#include "output/run_temporaries.h"

namespace balka {

class TTemporaryNames {
public:
    // Seeds the engine from std::random_device.
    TTemporaryNames();
    explicit TTemporaryNames(TRunTemporaries& temporaries);
    TTemporaryNames(const TTemporaryNames&) = delete;
    TTemporaryNames& operator=(const TTemporaryNames&) = delete;

    // A new suffix: decimal digits of 64 random bits.
    std::string Suffix();

    // The list that holds what is written under these names.
    TRunTemporaries& Temporaries() { return *Temporaries_; }
    // From now on what is written under these names is held in temporaries, which must outlive them.
    void HoldIn(TRunTemporaries& temporaries) { Temporaries_ = &temporaries; }

private:
    std::mt19937_64 Engine;
    TRunTemporaries Own_;
    TRunTemporaries* Temporaries_ = &Own_;
};

// A temporary file or folder held in the run's list (TRunTemporaries) for as long as this lives.
class THeldTemporary {
public:
    THeldTemporary() = default;
    THeldTemporary(TRunTemporaries& temporaries, std::filesystem::path path)
        : Temporaries_(&temporaries), Path_(std::move(path)) {
        Temporaries_->Add(Path_);
    }
    ~THeldTemporary() { Release(); }
    THeldTemporary(const THeldTemporary&) = delete;
    THeldTemporary& operator=(const THeldTemporary&) = delete;
    THeldTemporary(THeldTemporary&& other) noexcept
        : Temporaries_(std::exchange(other.Temporaries_, nullptr)), Path_(std::move(other.Path_)) {}
    THeldTemporary& operator=(THeldTemporary&& other) noexcept {
        if (this != &other) {
            Release();
            Temporaries_ = std::exchange(other.Temporaries_, nullptr);
            Path_ = std::move(other.Path_);
        }
        return *this;
    }

    // The path has taken its place or is removed: the list forgets it.
    void Release() {
        if (Temporaries_ != nullptr) {
            Temporaries_->Forget(Path_);
            Temporaries_ = nullptr;
        }
    }

private:
    TRunTemporaries* Temporaries_ = nullptr;
    std::filesystem::path Path_;
};

// Makes a temporary file or folder at path with make() and holds it in temporaries as one step for a signal
// that ends the run: TRunTemporaries::RemoveAll finds it either not yet made or made and held, never made
// and unknown. Returns whether make() made it; held then holds it. A make() that throws leaves nothing held.
template <class Make>
bool MakeHeldTemporary(THeldTemporary& held, TRunTemporaries& temporaries, const std::filesystem::path& path,
                       Make&& make) {
    const auto hold = temporaries.Hold();
    THeldTemporary candidate(temporaries, path);
    if (!make()) {
        return false;
    }
    held = std::move(candidate);
    return true;
}

}  // namespace balka
