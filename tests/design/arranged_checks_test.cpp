#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "design/arranged_checks.h"
#include "design/summary_rows.h"

namespace balka {

namespace {

FlatWeight Flat(const std::optional<RowWeight>& weight) {
    FlatWeight flat;
    if (weight) {
        flat.Present = true;
        flat.Failed = weight->Failed;
        flat.HasUtilisation = weight->Utilisation.has_value();
        flat.Utilisation = weight->Utilisation.value_or(0.0);
    }
    return flat;
}

// The flat fold of "Подбор" keeps the weight Heavier keeps, for every pair of held and offered weights:
// nothing, failures with and without a utilisation, passes, and utilisations within the tie of each other.
TEST(KeepHeavier, KeepsWhatHeavierKeeps) {
    const std::vector<std::optional<RowWeight>> weights = {
        std::nullopt,
        RowWeight{true, std::nullopt},
        RowWeight{true, 1.5},
        RowWeight{true, 1.5 * (1.0 + 5e-10)},
        RowWeight{true, 2.0},
        RowWeight{false, 0.5},
        RowWeight{false, 0.5 * (1.0 + 5e-10)},
        RowWeight{false, 0.9},
    };
    for (std::size_t h = 0; h < weights.size(); ++h) {
        for (std::size_t o = 0; o < weights.size(); ++o) {
            SCOPED_TRACE("held " + std::to_string(h) + ", offered " + std::to_string(o));
            const FlatWeight expected = Flat(Heavier(weights[h], weights[o]));
            FlatWeight held = Flat(weights[h]);
            KeepHeavier(held, Flat(weights[o]));
            EXPECT_EQ(held.Present, expected.Present);
            EXPECT_EQ(held.Failed, expected.Failed);
            EXPECT_EQ(held.HasUtilisation, expected.HasUtilisation);
            EXPECT_EQ(held.Utilisation, expected.Utilisation);
        }
    }
}

}  // namespace

}  // namespace balka
