/*
 * Works out the load-duration factors m_д: 0.8 when the long-term share of the load exceeds 0.8,
 * else 1.0. Without further loads the share comes from the area loads per metre; with the forces
 * of an analysis stored in the input (LongTermShare, LongTermShearShare) it comes from those
 * forces and allows 1e-9 for their rounding. The shear factors fall back to the moment factors,
 * and the reaction factor falls back to input.Md1.
 */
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
    // Plain comparison: 90 of 100 gives 0.9 and so 0.8; exactly 80 of 100 gives 0.8, which is not
    // above the limit, and keeps 1.0.
    return longTermLoad / totalLoad > kLongTermShareLimit ? kReducedFactor : 1.0;
}

double LoadDurationFactorOfMoments(double longTermMoment, double totalMoment) {
    if (totalMoment == 0.0) {
        return 1.0;
    }
    const double share = longTermMoment / totalMoment;
    // A share of 0.8000000001 from rounded forces stays within the tolerance and keeps 1.0.
    return share > kLongTermShareLimit + 1e-9 ? kReducedFactor : 1.0;
}

double LongTermShareOf(double longTerm, double total) {
    return total == 0.0 ? 0.0 : longTerm / total;
}

double Md1For(const DesignInput& input) {
    if (input.LongTermShare) {
        return LoadDurationFactorOfMoments(input.LongTermShare->DesignLongTerm, input.LongTermShare->Design);
    }
    // The long-term design load is the permanent load plus the live load scaled by its k_д.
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

double Md1ShearFor(const DesignInput& input) {
    if (input.LongTermShearShare) {
        return LoadDurationFactorOfMoments(input.LongTermShearShare->DesignLongTerm,
                                           input.LongTermShearShare->Design);
    }
    return Md1For(input);
}

double Md2ShearFor(const DesignInput& input) {
    if (input.LongTermShearShare) {
        return LoadDurationFactorOfMoments(input.LongTermShearShare->NormativeLongTerm,
                                           input.LongTermShearShare->Normative);
    }
    return Md2For(input);
}

double AreaLoadLongTermShare(const DesignInput& input) {
    return LongTermShareOf(input.TempLoadDesign * input.TempLoadKd + input.ConstLoadDesign,
                           input.TotalLoadDesign);
}

double Md1OfReaction(const DesignInput& input, std::size_t support) {
    // The input's Md1 also stands for a support beyond the recorded shares.
    if (!input.LongTermShearShare || support >= input.ReactionLongTermShares.size()) {
        return input.Md1;
    }
    // The share as a ratio of forces, with the tolerance of the analysis's arithmetic.
    return LoadDurationFactorOfMoments(input.ReactionLongTermShares[support], 1.0);
}

double LoadLongTermShare(const ExtraLoad& load) {
    return LongTermShareOf(load.Permanent * load.PermanentYf + load.Live * load.LiveYf * load.LiveKd,
                           load.Permanent * load.PermanentYf + load.Live * load.LiveYf);
}

double Md1OfLoad(const ExtraLoad& load) {
    // The same share as LoadLongTermShare, compared without the tolerance.
    return LoadDurationFactor(load.Permanent * load.PermanentYf + load.Live * load.LiveYf * load.LiveKd,
                              load.Permanent * load.PermanentYf + load.Live * load.LiveYf);
}

}  // namespace balka
