// One "Подбор" as the user waits for it: validation and analysis, every section of a generated catalogue of
// 10,000 rows checked, and the selection table written. Target: a median under 30 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <variant>

#include "app/Formstate.h"
#include "app/Sectioncatalog.h"
#include "design/Reportcommands.h"

namespace {

// Ten sets of a thousand sections of varied sizes, wood and LVL flanges alternating.
SectionCatalog TenThousandSections() {
    SectionCatalog catalog;
    for (int set = 1; set <= 10; ++set) {
        SectionSet sections;
        sections.Number = set;
        for (int row = 0; row < 1000; ++row) {
            sections.Sections.push_back(TMarka{"Набор " + std::to_string(set),
                                               "Б" + std::to_string(set * 1000 + row),
                                               row % 2 == 0 ? "Древесина" : "LVL", "OSB-3", "1",
                                               200 + (row % 25) * 10, 45 + (row % 4) * 15, 45, 9 + row % 4});
        }
        catalog.Sets.push_back(sections);
    }
    return catalog;
}

// Three spans with point restraint: every check runs, stability in every span.
FormState ThreeSpanForm(const SectionCatalog& catalog) {
    FormState form = StartupFormState(catalog);
    form.SpanCount = 3;
    form.LESpanA = "4.5";
    form.LESpanB = "3.6";
    form.LESpanC = "4";
    form.CBContinuousFixing = false;
    form.CBPointFixing = true;
    form.LEFixingLength = "1.2";
    return form;
}

void BM_SelectionCommandTenThousandSections(benchmark::State& state) {
    const SectionCatalog catalog = TenThousandSections();
    const FormState form = ThreeSpanForm(catalog);
    const std::filesystem::path appFolder =
        std::filesystem::temp_directory_path() / "balka-selectionreport-bench";
    for (auto _ : state) {
        DesignInput input;
        input.AppFolder = appFolder;
        const SelectionCommandOutcome outcome = RunSelectionCommand(form, '.', catalog, input);
        const auto* result = std::get_if<SelectionCommandResult>(&outcome);
        if (result == nullptr || result->Sections.size() != 10000) {
            state.SkipWithError("the selection did not check every section");
            break;
        }
    }
    state.counters["document_bytes"] =
        static_cast<double>(std::filesystem::file_size(appFolder / "report" / "all_sections_report.html"));
    std::filesystem::remove_all(appFolder);
}

}  // namespace

BENCHMARK(BM_SelectionCommandTenThousandSections)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
