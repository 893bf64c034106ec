/*
 * Holds a beam's length, end conditions and intermediate supports.
 */
#include "analysis/beam.h"

#include <algorithm>

namespace balka {

TBeam::TBeam(int length, EndCondition leftEnd, EndCondition rightEnd)
    : Length(length), LeftEnd(leftEnd), RightEnd(rightEnd) {}

void TBeam::AddSupport(int position) {
    Supports.push_back(position);
    // Sorting keeps duplicates adjacent for ValidateScheme and lets callers binary-search the
    // supports.
    std::sort(Supports.begin(), Supports.end());
}

}  // namespace balka
