#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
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

namespace balka {

namespace {

// The corners of the hull of deflection pairs: a square's, without the points inside or on its edges; a
// line's two ends; a pair that is not a number kept. Every linear function has the same largest value over
// the corners as over all the points.
TEST(KeepHullCorners, KeepsTheCornersWhereEveryLinearFunctionIsLargest) {
    using Points = std::vector<std::pair<double, double>>;
    struct Case {
        const char* Name;
        Points Given;
        Points Corners;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"square",
         {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 0}, {0.5, 1.5}},
         {{0, 0}, {0, 2}, {2, 0}, {2, 2}}},
        {"line", {{0, 0}, {1, 1}, {3, 3}, {2, 2}}, {{0, 0}, {3, 3}}},
        {"two", {{1, 5}, {1, 5}, {-2, 3}}, {{-2, 3}, {1, 5}}},
        {"not a number", {{0, 0}, {nan, 1}, {1, 0}, {0, 1}, {0.2, 0.2}}, {{0, 0}, {0, 1}, {1, 0}, {nan, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Points corners = c.Given;
        KeepHullCorners(corners);
        ASSERT_EQ(corners.size(), c.Corners.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            EXPECT_TRUE(corners[i] == c.Corners[i] ||
                        (std::isnan(corners[i].first) && std::isnan(c.Corners[i].first)))
                << i;
        }
        for (const auto& [a, b] : {std::pair{1.0, 0.0}, {-1.0, 0.3}, {0.4, -2.0}, {1e10, 2e4}}) {
            const auto largest = [&, a = a, b = b](const Points& points) {
                double best = -std::numeric_limits<double>::infinity();
                for (const auto& [u, s] : points) {
                    if (std::isfinite(u)) {
                        best = std::max(best, std::fabs(a * u + b * s));
                    }
                }
                return best;
            };
            EXPECT_EQ(largest(corners), largest(c.Given)) << a << " " << b;
        }
    }
}

}  // namespace

}  // namespace balka
