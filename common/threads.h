#pragma once
// Threads where the platform has them: how many processors work may be shared among, and a thread that is
// joined when it goes out of scope (what std::jthread does, which not every standard library has). A build
// without threads (the web page, which a browser opens from a file without them) counts one processor, so
// that every piece of work runs on the caller's thread.

#include <thread>
#include <utility>

namespace balka {

// The processors of the machine, 0 when the system does not say; 1 in a build without threads.
inline unsigned ProcessorCount() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 1;
#else
    return std::thread::hardware_concurrency();
#endif
}

// A std::thread joined by its destructor.
class JoiningThread {
public:
    template <class Work>
    explicit JoiningThread(Work&& work) : Thread(std::forward<Work>(work)) {}
    JoiningThread(JoiningThread&&) noexcept = default;
    JoiningThread& operator=(JoiningThread&&) = delete;
    JoiningThread(const JoiningThread&) = delete;
    JoiningThread& operator=(const JoiningThread&) = delete;
    ~JoiningThread() {
        if (Thread.joinable()) {
            Thread.join();
        }
    }

private:
    std::thread Thread;
};

}  // namespace balka
