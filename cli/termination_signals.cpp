#include "cli/termination_signals.h"

#ifndef _WIN32
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace balka {

#ifdef _WIN32

TTerminationSignals::TTerminationSignals(TRunTemporaries& temporaries) : Temporaries_(temporaries) {}

TTerminationSignals::~TTerminationSignals() = default;

#else

namespace {

bool StartedIgnored(int signal) {
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

// The watched signals: those of SIGINT and SIGTERM that the program was not started ignoring.
sigset_t WatchedSignals() {
    sigset_t watched;
    ::sigemptyset(&watched);
    for (const int signal : {SIGINT, SIGTERM}) {
        if (!StartedIgnored(signal)) {
            ::sigaddset(&watched, signal);
        }
    }
    return watched;
}

// Ends the process by the signal's default action, from the thread that calls it.
[[noreturn]] void EndBy(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    sigset_t one;
    ::sigemptyset(&one);
    ::sigaddset(&one, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);  // only should the signal not end the process
}

}  // namespace

TTerminationSignals::TTerminationSignals(TRunTemporaries& temporaries) : Temporaries_(temporaries) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);

    const sigset_t watched = WatchedSignals();
    for (const int signal : {SIGTERM, SIGINT}) {
        if (::sigismember(&watched, signal) == 1) {
            WakeSignal_ = signal;
        }
    }
    if (WakeSignal_ == 0) {
        return;
    }
    ::pthread_sigmask(SIG_BLOCK, &watched, nullptr);
    Watcher_ = std::thread([this, watched] {
        int received = 0;
        if (::sigwait(&watched, &received) != 0 || Ending_) {
            return;
        }
        // Kept until the process ends: nothing of the run is put in place after its temporaries are gone.
        const auto held = Temporaries_.RemoveAll();
        EndBy(received);
    });
}

TTerminationSignals::~TTerminationSignals() {
    if (!Watcher_.joinable()) {
        return;
    }
    Ending_ = true;
    ::pthread_kill(Watcher_.native_handle(), WakeSignal_);
    Watcher_.join();
    const sigset_t watched = WatchedSignals();
    ::pthread_sigmask(SIG_UNBLOCK, &watched, nullptr);
}

#endif

}  // namespace balka
