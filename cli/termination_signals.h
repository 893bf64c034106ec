#pragma once
// How balka-cli ends on a signal. A run that the user interrupts (SIGINT, Ctrl+C) or that is told to end
// (SIGTERM) leaves nothing of its own behind: what it holds under temporary names (TRunTemporaries: a
// staging folder, a PDF not yet in its place) is removed, a report or file half put in place is finished
// first, and then the program ends by that very signal, as a shell expects of an interrupted program (it
// shows the status 130 or 143). A write past the file-size limit of the process (ulimit -f) fails with
// EFBIG and is reported like any file that cannot be written, where the signal SIGXFSZ would end the
// program without a word and leave its temporaries. A signal the program was started with ignored (a
// background job's SIGINT) stays ignored. Where these signals do not exist (Windows) it does nothing.

#include <memory>

#include "output/run_temporaries.h"

namespace balka {

class TTerminationSignals {
public:
    // Made first in main, before any other thread starts, so that every thread inherits the blocked
    // signals, which one thread of its own waits for. Where that thread cannot be started (memory runs
    // short) the signals keep their usual effect.
    explicit TTerminationSignals(TRunTemporaries& temporaries);
    // The program ends normally: the waiting thread ends and the signals are let through again.
    ~TTerminationSignals();
    TTerminationSignals(const TTerminationSignals&) = delete;
    TTerminationSignals& operator=(const TTerminationSignals&) = delete;

    struct Watcher;

private:
    std::unique_ptr<Watcher> Watcher_;
};

}  // namespace balka
