#pragma once
// Removes the report folders that "Проверка" moved aside, each on a thread of its own, so that the user
// never waits for old pictures to be deleted; the removals finish before the window goes.

#include <filesystem>
#include <future>
#include <vector>

namespace balka {

class TReportCleanup {
public:
    TReportCleanup() = default;
    ~TReportCleanup();
    TReportCleanup(const TReportCleanup&) = delete;
    TReportCleanup& operator=(const TReportCleanup&) = delete;

    // Starts removing the folder (nothing for an empty path).
    void Remove(std::filesystem::path folder);

private:
    std::vector<std::future<void>> Pending;
};

}  // namespace balka
