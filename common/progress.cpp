/*
 * Keeps a command's stage behind a mutex and its stop request in an atomic, calling the face's
 * callback after each change once the lock is released. The free functions let a command run with
 * a null progress, and ProgressText writes a snapshot as the line a face shows.
 */
#include "common/progress.h"

#include <algorithm>
#include <utility>

namespace balka {

CommandProgress::CommandProgress(std::function<void()> changed) : Changed_(std::move(changed)) {}

void CommandProgress::Start(std::string stage, std::string unit, std::size_t total) {
    {
        const std::lock_guard lock(Mutex_);
        State_ = {std::move(stage), std::move(unit), 0, total};
    }
    // The callback runs outside the lock, so it may call State() on the same thread without
    // locking the mutex twice.
    if (Changed_) {
        Changed_();
    }
}

void CommandProgress::Advance(std::size_t units) {
    {
        const std::lock_guard lock(Mutex_);
        State_.Done += units;
    }
    if (Changed_) {
        Changed_();
    }
}

ProgressState CommandProgress::State() const {
    const std::lock_guard lock(Mutex_);
    return State_;
}

void CommandProgress::Cancel() {
    Cancelled_.store(true);
    if (Changed_) {
        Changed_();
    }
}

void StartStage(CommandProgress* progress, std::string stage, std::string unit, std::size_t total) {
    if (progress != nullptr) {
        progress->Start(std::move(stage), std::move(unit), total);
    }
}

void AdvanceStage(CommandProgress* progress, std::size_t units) {
    if (progress != nullptr) {
        progress->Advance(units);
    }
}

void StopIfCancelled(const CommandProgress* progress) {
    if (progress != nullptr && progress->IsCancelled()) {
        throw CommandCancelled();
    }
}

std::string ProgressText(const ProgressState& state) {
    if (state.Stage.empty()) {
        return {};
    }
    std::string text = state.Stage;
    if (state.Total > 0) {
        // Done + 1, capped at Total, names the unit under way: 11 done of 36 reads "балка 12 из
        // 36", and all 36 done still reads 36; with Total 0 only the stage shows.
        text += ": " + state.Unit + " " + std::to_string(std::min(state.Done + 1, state.Total)) + " из " +
                std::to_string(state.Total);
    }
    return text;
}

}  // namespace balka
