#pragma once
// Independent pieces of work shared among a few threads, the caller's among them.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <vector>

#include "common/threads.h"

namespace balka {

// The threads besides the caller's worth starting for count pieces of work that each take about as long as
// starting a thread several times over: none for fewer than four pieces or on one processor, else one per
// further processor, at most three.
inline std::size_t HelperThreadsFor(std::size_t count) {
    constexpr std::size_t kLeastPieces = 4;
    constexpr std::size_t kMostHelpers = 3;
    const std::size_t processors = ProcessorCount();
    if (count < kLeastPieces || processors < 2) {
        return 0;
    }
    return std::min({processors - 1, kMostHelpers, count - 1});
}

// Runs work(i) once for every i in [0, count) on the caller's thread and up to `helpers` others, each
// taking the next index nobody has taken. When a piece throws, the indices not taken by then are skipped
// and the first exception is rethrown once every thread is done. work must be safe to run on several
// threads at once, each i touching only what is its own.
template <class Work>
void ForEachIndex(std::size_t count, std::size_t helpers, const Work& work) {
    std::atomic<std::size_t> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto share = [&] {
        for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard lock(failureMutex);
                if (!failure) {
                    failure = std::current_exception();
                }
                next.store(count);
            }
        }
    };
    {
        std::vector<JoiningThread> threads;
        try {
            threads.reserve(helpers);
            for (std::size_t k = 0; k < helpers; ++k) {
                threads.emplace_back(share);
            }
        } catch (const std::system_error&) {
            // A thread the system would not start: the ones started and the caller share the work.
        }
        share();
    }  // every helper joined here
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace balka
