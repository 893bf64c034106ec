// One analysis of a beam as a check runs it: three spans of 3, 4.5 and 6 m, pinned ends, a permanent
// and a live load over the whole beam, grid step 10000 mm.
#include <benchmark/benchmark.h>

#include <memory>

#include "analysis/beam.h"
#include "analysis/beam_calculation.h"
#include "analysis/loading.h"

namespace balka {

namespace {

void BM_CalculateThreeSpanBeam(benchmark::State& state) {
    TBeam beam(13500, Pinned, Pinned);
    beam.AddSupport(3000);
    beam.AddSupport(7500);
    TLoading loading;
    loading.AddLoad(std::make_unique<TLinearLoad>(100, 1.1, 1.0, 0, 13500));
    loading.AddLoad(std::make_unique<TLinearLoad>(150, 1.3, 0.35, 0, 13500));
    TCalculateBeam calculation(beam, loading);
    calculation.SetGridStep(10000);

    for (auto _ : state) {
        const bool calculated = calculation.Calculate();
        benchmark::DoNotOptimize(calculated);
        benchmark::DoNotOptimize(calculation.GetCalculation(DesignCombination).Points.data());
    }
}
BENCHMARK(BM_CalculateThreeSpanBeam);

}  // namespace

}  // namespace balka
