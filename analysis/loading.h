#pragma once

#include <memory>
#include <vector>

#include "analysis/load.h"

namespace balka {

// One load case: the user-level loads, owned, kept ordered by kind and then by the length of the
// loaded stretch, longest first.
class TLoading {
public:
    TLoading() = default;

    // Takes the load, re-orders the list and returns the 0-based position the load now holds.
    int AddLoad(std::unique_ptr<TLoad> load);

    int GetLoadCount() const { return static_cast<int>(Loads.size()); }
    const TLoad& GetLoad(int i) const { return *Loads.at(static_cast<std::size_t>(i)); }
    TLoad& GetLoad(int i) { return *Loads.at(static_cast<std::size_t>(i)); }

private:
    std::vector<std::unique_ptr<TLoad>> Loads;
};

}  // namespace balka
