#pragma once
// The range rules of the numeric inputs, each written with CompareWithTolerance as the messages of the
// validation state them.

#include <string_view>

#include "common/functions.h"

namespace balka {

// A range rule, written as CompareWithTolerance(Bound, v) must or must not give a value.
enum class Need {
    None,
    Above,     // CompareWithTolerance(Bound, v) = 1
    NotAbove,  // CompareWithTolerance(Bound, v) ≠ 1
    NotBelow,  // CompareWithTolerance(Bound, v) ≠ −1
};

struct RangeRule {
    Need Requirement = Need::None;
    double Bound = 0.0;
    std::string_view Message;
};

inline bool Satisfies(const RangeRule& rule, double value) {
    const int comparison = CompareWithTolerance(rule.Bound, value);
    switch (rule.Requirement) {
        case Need::None:
            return true;
        case Need::Above:
            return comparison == 1;
        case Need::NotAbove:
            return comparison != 1;
        case Need::NotBelow:
            return comparison != -1;
    }
    return true;
}

}  // namespace balka
