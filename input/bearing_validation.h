#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "input/refusal.h"

namespace balka {

// The bearing lengths of "Длина опирания, м" for a beam with supportCount supports: empty for an empty text
// (not given); one number for every support, or one per support from the left, separated by blanks; each
// above 0 and not above 1 m. The result holds one length per support, m; a refusal names the field Bearing.
Outcome<std::vector<double>> ReadBearingLengths(std::string_view text, char decimalSeparator,
                                                int supportCount);

}  // namespace balka
