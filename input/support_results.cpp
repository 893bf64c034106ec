/*
 * Copies each support's design and normative reaction into DesignInput.Reactions, pairing the two
 * lists by index from the left.
 */
#include "input/support_results.h"

#include <vector>

namespace balka {

void TakeReactions(const TCalculateBeam& calculation, DesignInput& input) {
    const std::vector<TSupportReaction>& design = calculation.GetCalculation(DesignCombination).Reactions;
    const std::vector<TSupportReaction>& normative =
        calculation.GetCalculation(NormativeCombination).Reactions;
    input.Reactions.clear();
    // Only as many supports as both lists hold are paired.
    for (std::size_t k = 0; k < design.size() && k < normative.size(); ++k) {
        input.Reactions.push_back({design[k].Position, design[k].Value, normative[k].Value});
    }
}

}  // namespace balka
