// What a user waits for in the formula part of one "Проверка": every formula of a full check report
// typeset and written as a BMP picture (through FormulaToHtml, as the report writer calls it).
// Target: 100 µs per picture on average (the counter per_picture). The picture services keep the texts
// they have shaped: "Full" reuses one services object, as the window does from its second check on;
// "First" makes new services for every report, as balka-cli does for its one.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <memory>

#include "output/formula_to_picture.h"
#include "output/qt/qt_picture_services.h"
#include "output/report_files.h"
#include "tests/support/report_formulas.h"

namespace balka {

namespace {

void EnsureGuiApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "formulas_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

std::filesystem::path ReportFolder() {
    return std::filesystem::temp_directory_path() / "balka-formulas-bench";
}

void WriteReportFormulas(benchmark::State& state, bool newServicesEachReport) {
    EnsureGuiApplication();
    auto services = std::make_unique<TQtPictureServices>();
    const auto formulas = frm::samples::FullReportFormulas();
    const auto folder = ReportFolder();
    for (auto _ : state) {
        if (newServicesEachReport) {
            services = std::make_unique<TQtPictureServices>();
        }
        int counter = 1;
        for (const auto& formula : formulas) {
            benchmark::DoNotOptimize(FormulaToHtml(formula, "left", counter, folder, *services));
        }
    }
    std::uintmax_t bytes = 0;
    std::uintmax_t largest = 0;
    for (std::size_t i = 1; i <= formulas.size(); ++i) {
        const auto size = std::filesystem::file_size(folder / ("f" + std::to_string(i) + ".bmp"));
        bytes += size;
        largest = std::max(largest, size);
    }
    state.counters["formulas"] = static_cast<double>(formulas.size());
    state.counters["per_picture"] =
        benchmark::Counter(static_cast<double>(formulas.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["picture_bytes"] = static_cast<double>(bytes);
    state.counters["largest_picture_bytes"] = static_cast<double>(largest);
    std::filesystem::remove_all(folder);
}

void BM_FullReportFormulasToFiles(benchmark::State& state) {
    WriteReportFormulas(state, false);
}
BENCHMARK(BM_FullReportFormulasToFiles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_FirstReportFormulasToFiles(benchmark::State& state) {
    WriteReportFormulas(state, true);
}
BENCHMARK(BM_FirstReportFormulasToFiles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same formulas laid out only (parse, measure, break), without drawing or writing, with new
// services for every report.
void BM_FullReportFormulasLayoutOnly(benchmark::State& state) {
    EnsureGuiApplication();
    const auto formulas = frm::samples::FullReportFormulas();
    for (auto _ : state) {
        const TQtPictureServices services;
        for (const auto& formula : formulas) {
            const frm::TFormulaToPicture picture(formula, services.FormulaTextMeasurer());
            benchmark::DoNotOptimize(picture.PictureWidth());
        }
    }
}
BENCHMARK(BM_FullReportFormulasLayoutOnly)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace balka
