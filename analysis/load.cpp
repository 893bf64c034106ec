/*
 * Turns user-level loads into elementary loads of one combination: CombinationValue picks the
 * normative, design or long-term value, and each subclass wraps it with its own position in a new
 * TSimpleLoad.
 */
#include "analysis/load.h"

#include <stdexcept>
#include <string>

namespace balka {

// The base type ignores the mode and creates nothing, so only subclasses yield elementary loads.
std::unique_ptr<TSimpleLoad> TLoad::CreateSimpleLoad(int) const {
    return nullptr;
}

// Example: Value 150 with LoadFactor 1.3 gives 195 in design mode; with LongTermShare 0.35 it
// gives 52.5 in long-term mode.
double TLoad::CombinationValue(int mode, const char* caller) const {
    switch (mode) {
        case NormativeMode:
            return Value;
        case DesignMode:
            return Value * LoadFactor;
        case LongTermMode:
            return Value * LongTermShare;
        default:
            throw std::invalid_argument(std::string(caller) + ": mode " + std::to_string(mode) +
                                        " is not 0 (normative), 1 (design) or 2 (long-term)");
    }
}

std::unique_ptr<TSimpleLoad> TLinearLoad::CreateSimpleLoad(int mode) const {
    return std::make_unique<TSimpleLinearLoad>(CombinationValue(mode, "TLinearLoad::CreateSimpleLoad"), Start,
                                               End);
}

std::unique_ptr<TSimpleLoad> TPointLoad::CreateSimpleLoad(int mode) const {
    return std::make_unique<TSimplePointLoad>(CombinationValue(mode, "TPointLoad::CreateSimpleLoad"), Start);
}

}  // namespace balka
