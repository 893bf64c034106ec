#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analysis/beam.h"
#include "analysis/beam_calculation.h"
#include "analysis/loading.h"
#include "load_helpers.h"

namespace balka {

namespace testing_support {

// A beam, its load case and their calculation, kept together because the calculation refers to
// the other two. Loads get load factor and long-term share 1, so all combinations are alike.
class AnalysedBeam {
public:
    AnalysedBeam(int length, EndCondition left, EndCondition right, const std::vector<int>& supports,
                 const std::vector<UniformLoad>& loads, int gridStep = 10000)
        : AnalysedBeam(length, left, right, supports, loads, {}, gridStep) {}
    AnalysedBeam(int length, EndCondition left, EndCondition right, const std::vector<int>& supports,
                 const std::vector<UniformLoad>& loads, const std::vector<PointForce>& points,
                 int gridStep = 10000)
        : beam(length, left, right), calculation(beam, loading) {
        for (int support : supports) {
            beam.AddSupport(support);
        }
        for (const UniformLoad& load : loads) {
            loading.AddLoad(std::make_unique<TLinearLoad>(load.q, 1.0, 1.0, load.start, load.end));
        }
        for (const PointForce& point : points) {
            loading.AddLoad(std::make_unique<TPointLoad>(point.P, 1.0, 1.0, point.x));
        }
        calculation.SetGridStep(gridStep);
    }
    AnalysedBeam(const AnalysedBeam&) = delete;
    AnalysedBeam& operator=(const AnalysedBeam&) = delete;

    const TCalculation& Normative() const { return calculation.GetCalculation(NormativeCombination); }

    // The stored point at x, or a test failure when there is none.
    const TBeamPoint* PointAt(int x) const {
        for (const TBeamPoint& point : Normative().Points) {
            if (point.X == x) {
                return &point;
            }
        }
        ADD_FAILURE() << "no point at " << x << " mm";
        return nullptr;
    }

    // A freshly evaluated point, normative combination.
    TBeamPoint Evaluate(int x, bool atSupport = false) const {
        TBeamPoint point{.X = x, .AtSupport = atSupport};
        calculation.EvaluatePoint(Normative(), point);
        return point;
    }

    TBeam beam;
    TLoading loading;
    TCalculateBeam calculation;
};

inline std::vector<int> PointPositions(const TCalculation& calculation) {
    std::vector<int> positions;
    for (const TBeamPoint& point : calculation.Points) {
        positions.push_back(point.X);
    }
    return positions;
}

}  // namespace testing_support

}  // namespace balka
