/*
 * Runs each folder removal through std::async and keeps its future. The destructor waits on every
 * future, so no removal outlives the object.
 */
#include "window/report_cleanup.h"

#include <chrono>
#include <utility>

#include "output/report_transaction.h"

namespace balka {

TReportCleanup::~TReportCleanup() {
    for (std::future<void>& removal : Pending) {
        removal.wait();
    }
}

void TReportCleanup::Remove(std::filesystem::path folder) {
    // Finished removals are pruned on every call by a zero-length wait, so the list holds only
    // those still running.
    std::erase_if(Pending, [](const std::future<void>& removal) {
        return removal.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (!folder.empty()) {
        Pending.push_back(std::async(std::launch::async, RemoveDiscardedReport, std::move(folder)));
    }
}

}  // namespace balka
