#pragma once

#include <memory>
#include <vector>

#include "analysis/load.h"

namespace balka {

namespace testing_support {

// A uniformly distributed elementary load: q kgf/m over [start, end] mm.
struct UniformLoad {
    double q;
    int start;
    int end;
};

// A point load: P kgf at x mm.
struct PointForce {
    double P;
    int x;
};

inline std::vector<std::unique_ptr<TSimpleLoad>> MakeSimpleLoads(const std::vector<UniformLoad>& loads,
                                                                 const std::vector<PointForce>& points = {}) {
    std::vector<std::unique_ptr<TSimpleLoad>> result;
    for (const UniformLoad& load : loads) {
        result.push_back(std::make_unique<TSimpleLinearLoad>(load.q, load.start, load.end));
    }
    for (const PointForce& point : points) {
        result.push_back(std::make_unique<TSimplePointLoad>(point.P, point.x));
    }
    return result;
}

}  // namespace testing_support

}  // namespace balka
