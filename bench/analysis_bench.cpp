// One analysis of a beam as a check runs it, grid step 10000 mm:
// - three spans of 3, 4.5 and 6 m, pinned ends, a permanent and a live load over the whole beam;
// - the same spans in plan inclined at 30 degrees, with overhangs of 0.6 and 1.2 m in plan (free ends
//   beyond the end supports) and 10 further loads, point and partial line loads, reduced to the axis.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "analysis/beam.h"
#include "analysis/beam_calculation.h"
#include "analysis/loading.h"

namespace balka {

namespace {

void CalculateRepeatedly(benchmark::State& state, TCalculateBeam& calculation) {
    calculation.SetGridStep(10000);
    for (auto _ : state) {
        const bool calculated = calculation.Calculate();
        benchmark::DoNotOptimize(calculated);
        benchmark::DoNotOptimize(calculation.GetCalculation(DesignCombination).Points.data());
    }
}

void BM_CalculateThreeSpanBeam(benchmark::State& state) {
    TBeam beam(13500, Pinned, Pinned);
    beam.AddSupport(3000);
    beam.AddSupport(7500);
    TLoading loading;
    loading.AddLoad(std::make_unique<TLinearLoad>(100, 1.1, 1.0, 0, 13500));
    loading.AddLoad(std::make_unique<TLinearLoad>(150, 1.3, 0.35, 0, 13500));
    TCalculateBeam calculation(beam, loading);
    CalculateRepeatedly(state, calculation);
}
BENCHMARK(BM_CalculateThreeSpanBeam);

void BM_CalculateInclinedBeamWithOverhangsAndLoads(benchmark::State& state) {
    const double cosAngle = std::cos(30.0 * std::acos(-1.0) / 180.0);
    // A plan position in m as whole mm along the axis.
    const auto axis = [cosAngle](double plan) { return static_cast<int>(plan / cosAngle * 1000 + 0.5); };
    const double cos2 = cosAngle * cosAngle;
    // Plan: overhang 0..0.6, spans 0.6..3.6..8.1..14.1, overhang 14.1..15.3 m.
    const int length = axis(15.3);
    TBeam beam(length, Free, Free);
    for (double support : {0.6, 3.6, 8.1, 14.1}) {
        beam.AddSupport(axis(support));
    }
    TLoading loading;
    loading.AddLoad(std::make_unique<TLinearLoad>(100 * cos2, 1.1, 1.0, 0, length));
    loading.AddLoad(std::make_unique<TLinearLoad>(150 * cos2, 1.3, 0.35, 0, length));
    // Point loads (kgf, plan m): on the left tip, in span A, over the support between B and C, in span B
    // and on the right tip; line loads (kgf/m of plan, plan m) over parts of every part of the beam.
    const struct {
        double plan;
        double value;
        double factor;
        double share;
    } points[] = {{0.0, 120, 1.2, 1.0},
                  {2.0, 300, 1.3, 0.35},
                  {8.1, 500, 1.1, 1.0},
                  {5.5, 250, 1.3, 0.5},
                  {15.3, 80, 1.2, 1.0}};
    for (const auto& p : points) {
        loading.AddLoad(std::make_unique<TPointLoad>(p.value * cosAngle, p.factor, p.share, axis(p.plan)));
    }
    const struct {
        double from;
        double to;
        double value;
        double factor;
        double share;
    } lines[] = {{0.9, 2.6, 80, 1.1, 1.0},
                 {4.3, 6.9, 120, 1.3, 0.35},
                 {7.8, 10.4, 60, 1.2, 1.0},
                 {11.0, 13.0, 150, 1.3, 0.5},
                 {14.1, 15.3, 90, 1.2, 1.0}};
    for (const auto& l : lines) {
        loading.AddLoad(
            std::make_unique<TLinearLoad>(l.value * cos2, l.factor, l.share, axis(l.from), axis(l.to)));
    }
    TCalculateBeam calculation(beam, loading);
    CalculateRepeatedly(state, calculation);
}
BENCHMARK(BM_CalculateInclinedBeamWithOverhangsAndLoads);

}  // namespace

}  // namespace balka
