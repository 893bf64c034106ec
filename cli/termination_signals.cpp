#include "cli/termination_signals.h"

#ifndef _WIN32
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <new>
#endif

namespace balka {

#ifdef _WIN32

struct TTerminationSignals::Watcher {};

TTerminationSignals::TTerminationSignals(TRunTemporaries&) {}

TTerminationSignals::~TTerminationSignals() = default;

#else

// The thread that waits for the signals, and what it needs.
struct TTerminationSignals::Watcher {
    TRunTemporaries& Temporaries;
    sigset_t Watched;
    int WakeSignal = 0;  // a watched signal, sent to the thread to end it
    std::atomic<bool> Ending = false;
    pthread_t Thread{};
};

namespace {

// The thread's stack: it only removes files and folders, and a small one is there even when memory runs
// short.
constexpr std::size_t kWatcherStack = 256 * 1024;

bool StartedIgnored(int signal) {
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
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

void* Watch(void* argument) {
    auto& watcher = *static_cast<TTerminationSignals::Watcher*>(argument);
    int received = 0;
    if (::sigwait(&watcher.Watched, &received) != 0 || watcher.Ending) {
        return nullptr;
    }
    // Kept until the process ends: nothing of the run is put in place after its temporaries are gone.
    const auto held = watcher.Temporaries.RemoveAll();
    EndBy(received);
}

}  // namespace

TTerminationSignals::TTerminationSignals(TRunTemporaries& temporaries) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);

    auto watcher = std::unique_ptr<Watcher>(new (std::nothrow) Watcher{temporaries, {}});
    if (!watcher) {
        return;
    }
    ::sigemptyset(&watcher->Watched);
    for (const int signal : {SIGINT, SIGTERM}) {
        if (!StartedIgnored(signal)) {
            ::sigaddset(&watcher->Watched, signal);
            watcher->WakeSignal = signal;
        }
    }
    if (watcher->WakeSignal == 0) {
        return;
    }
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &watcher->Watched, &before);
    pthread_attr_t attributes;
    ::pthread_attr_init(&attributes);
    ::pthread_attr_setstacksize(&attributes, kWatcherStack);
    const int started = ::pthread_create(&watcher->Thread, &attributes, Watch, watcher.get());
    ::pthread_attr_destroy(&attributes);
    if (started != 0) {
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        return;
    }
    Watcher_ = std::move(watcher);
}

TTerminationSignals::~TTerminationSignals() {
    if (!Watcher_) {
        return;
    }
    Watcher_->Ending = true;
    ::pthread_kill(Watcher_->Thread, Watcher_->WakeSignal);
    ::pthread_join(Watcher_->Thread, nullptr);
    ::pthread_sigmask(SIG_UNBLOCK, &Watcher_->Watched, nullptr);
}

#endif

}  // namespace balka
