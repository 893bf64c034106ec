/*
 * Keeps a load case's loads in a fixed order as they are added and reports where each new one
 * lands.
 */
#include "analysis/loading.h"

#include <algorithm>
#include <stdexcept>

namespace balka {

namespace {

// Smaller kind codes come first, longer stretches first within a kind; point loads all have zero
// length and compare equal.
bool ComesBefore(const std::unique_ptr<TLoad>& a, const std::unique_ptr<TLoad>& b) {
    if (a->GetKind() != b->GetKind()) {
        return a->GetKind() < b->GetKind();
    }
    return a->GetEnd() - a->GetStart() > b->GetEnd() - b->GetStart();
}

}  // namespace

int TLoading::AddLoad(std::unique_ptr<TLoad> load) {
    if (!load) {
        throw std::invalid_argument("TLoading::AddLoad: no load given");
    }
    // The address is taken before the move empties the pointer.
    const TLoad* added = load.get();
    Loads.push_back(std::move(load));
    // Stable sorting keeps equal loads in insertion order; because the new load may move, it is
    // found again by address.
    std::stable_sort(Loads.begin(), Loads.end(), ComesBefore);
    const auto found = std::find_if(Loads.begin(), Loads.end(),
                                    [added](const std::unique_ptr<TLoad>& l) { return l.get() == added; });
    return static_cast<int>(found - Loads.begin());
}

}  // namespace balka
