#include "analysis/load.h"

#include <stdexcept>
#include <string>

namespace balka {

std::unique_ptr<TSimpleLoad> TLoad::CreateSimpleLoad(int) const {
    return nullptr;
}

std::unique_ptr<TSimpleLoad> TLinearLoad::CreateSimpleLoad(int mode) const {
    double intensity = 0;
    switch (mode) {
        case NormativeMode:
            intensity = Value;
            break;
        case DesignMode:
            intensity = Value * LoadFactor;
            break;
        case LongTermMode:
            intensity = Value * LongTermShare;
            break;
        default:
            throw std::invalid_argument("TLinearLoad::CreateSimpleLoad: mode " + std::to_string(mode) +
                                        " is not 0 (normative), 1 (design) or 2 (long-term)");
    }
    return std::make_unique<TSimpleLinearLoad>(intensity, Start, End);
}

}  // namespace balka
