#pragma once
// Object names of the coefficient dialogs' controls. The code tables (input/coefficients.h) hold only the
// data; each list here runs parallel to its table, row by row and heading by heading.

#include <span>
#include <string_view>

namespace balka {

struct RowControlNames {
    std::string_view Radio;
    std::string_view Description;  // the description label; empty for a row without one
    std::string_view Value;        // the value label where it has a name of its own
};

struct HeadingControlNames {
    std::string_view Number;  // the label at the left holding the number
    std::string_view Text;
};

std::span<const RowControlNames> ServiceClassControlNames();
std::span<const RowControlNames> LimitDeflectionControlNames();
std::span<const HeadingControlNames> LimitDeflectionHeadingControlNames();
std::span<const RowControlNames> ConstantLoadYfControlNames();
std::span<const HeadingControlNames> ConstantLoadYfHeadingControlNames();
std::span<const RowControlNames> LiveLoadControlNames();
std::span<const HeadingControlNames> LiveLoadHeadingControlNames();
std::span<const RowControlNames> SnowRegionControlNames();

}  // namespace balka
