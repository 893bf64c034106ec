#include "input/load_duration.h"

namespace balka {

double LoadDurationFactor(double longTermLoad, double totalLoad) {
    if (totalLoad == 0.0) {
        return 1.0;
    }
    return longTermLoad / totalLoad > 0.8 ? 0.8 : 1.0;
}

double Md1For(const DesignInput& input) {
    return LoadDurationFactor(input.TempLoadDesign * input.TempLoadKd + input.ConstLoadDesign,
                              input.TotalLoadDesign);
}

double Md2For(const DesignInput& input) {
    return LoadDurationFactor(input.TempLoadNorm * input.TempLoadKd + input.ConstLoadNorm,
                              input.TotalLoadNorm);
}

}  // namespace balka
