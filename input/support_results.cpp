#include "input/support_results.h"

#include <algorithm>
#include <vector>

namespace balka {

void TakeReactions(const TCalculateBeam& calculation, DesignInput& input) {
    const std::vector<TSupportReaction>& design = calculation.GetCalculation(DesignCombination).Reactions;
    const std::vector<TSupportReaction>& normative =
        calculation.GetCalculation(NormativeCombination).Reactions;
    input.Reactions.clear();
    for (std::size_t k = 0; k < design.size() && k < normative.size(); ++k) {
        input.Reactions.push_back({design[k].Position, design[k].Value, normative[k].Value});
    }
}

void TakeHoggingZones(const TCalculateBeam& calculation, DesignInput& input) {
    const std::vector<double>& zeros = calculation.GetCalculation(DesignCombination).ZeroMomentPoints;
    input.HoggingZones.clear();
    double support = input.OverhangLeftMm;
    for (std::size_t k = 0; k + 1 < input.Spans.size(); ++k) {
        const double previous = support;
        support += input.Spans[k].Length;
        const double next = support + input.Spans[k + 1].Length;
        double left = support - previous;
        double right = next - support;
        const auto after = std::upper_bound(zeros.begin(), zeros.end(), support);
        if (after != zeros.end() && *after < next) {
            right = *after - support;
        }
        const auto before = std::lower_bound(zeros.begin(), zeros.end(), support);
        if (before != zeros.begin() && *std::prev(before) > previous) {
            left = support - *std::prev(before);
        }
        input.HoggingZones.push_back(std::max(left, right) / 1000.0);
    }
}

}  // namespace balka
