// balka-cli check --json in process: a design file read, "Проверка" with its report written (every formula
// picture drawn through the Qt canvas), the JSON made. The designs are those of the web page's tests
// (tests/web/designs): the reference for window.balka.check() of the page, which bench/web_page_bench.py
// times in a browser (target: the page within 4 times these).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <string>
#include <variant>

#include "input/design_file.h"
#include "input/section_catalog.h"
#include "output/qt/qt_picture_services.h"
#include "report/json_output.h"
#include "report/report_commands.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

void EnsureGuiApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "check_json_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

void BM_CheckJson(benchmark::State& state, const char* design) {
    EnsureGuiApplication();
    TQtPictureServices services;
    const SectionCatalog catalog = LoadSectionCatalog(BALKA_SAMPLE_CATALOGUE);
    const FormState form = LoadDesignFile(std::filesystem::path(BALKA_WEB_DESIGNS) / design, catalog, ',');
    const TempFolder folder;
    for (auto _ : state) {
        DesignInput input;
        const CheckRequest request{form, ',', folder.Path() / "report"};
        const Outcome<CheckCommandResult> outcome =
            RunCheckCommand(request, catalog, input, CheckServicesOf(services));
        const auto& result = std::get<CheckCommandResult>(outcome);
        RemoveDiscardedReport(result.Discarded);
        const std::string json = CheckJson(result.Check, {SchemeResourceName(form.SpanCount, form.CBNaklon),
                                                          result.FormulaCounter})
                                     .dump(2);
        benchmark::DoNotOptimize(json.data());
    }
}

BENCHMARK_CAPTURE(BM_CheckJson, plain, "plain.ini")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CheckJson, arrangements, "arrangements.ini")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CheckJson, overhangs, "overhangs.ini")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace balka
