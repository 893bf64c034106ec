#include "input/load_duration.h"

namespace balka {

namespace {

constexpr double kLongTermShareLimit = 0.8;
constexpr double kReducedFactor = 0.8;

}  // namespace

double LoadDurationFactor(double longTermLoad, double totalLoad) {
    if (totalLoad == 0.0) {
        return 1.0;
    }
    return longTermLoad / totalLoad > kLongTermShareLimit ? kReducedFactor : 1.0;
}

double LoadDurationFactorOfMoments(double longTermMoment, double totalMoment) {
    if (totalMoment == 0.0) {
        return 1.0;
    }
    const double share = longTermMoment / totalMoment;
    return share > kLongTermShareLimit + 1e-9 ? kReducedFactor : 1.0;
}

double Md1For(const DesignInput& input) {
    if (input.LongTermShare) {
        return LoadDurationFactorOfMoments(input.LongTermShare->DesignLongTerm, input.LongTermShare->Design);
    }
    return LoadDurationFactor(input.TempLoadDesign * input.TempLoadKd + input.ConstLoadDesign,
                              input.TotalLoadDesign);
}

double Md2For(const DesignInput& input) {
    if (input.LongTermShare) {
        return LoadDurationFactorOfMoments(input.LongTermShare->NormativeLongTerm,
                                           input.LongTermShare->Normative);
    }
    return LoadDurationFactor(input.TempLoadNorm * input.TempLoadKd + input.ConstLoadNorm,
                              input.TotalLoadNorm);
}

}  // namespace balka
