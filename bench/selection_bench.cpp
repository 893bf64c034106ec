// "Подбор" over a catalogue of 10,000 sections: without its document (the analysis set-up once, then
// every row calculated and checked; target a median under 5 ms), and as the user waits for it, with the
// selection table written (target under 30 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "design/Commands.h"
#include "input/Formstate.h"
#include "report/Reportcommands.h"

namespace balka {

namespace {

// Ten sets of a thousand sections of varied sizes, wood and LVL flanges alternating.
SectionCatalog GeneratedCatalog() {
    SectionCatalog catalog;
    for (int set = 1; set <= 10; ++set) {
        SectionSet sections;
        sections.Number = set;
        for (int row = 0; row < 1000; ++row) {
            TMarka mark;
            mark.SetName = "Набор " + std::to_string(set);
            mark.MarkName = "Б" + std::to_string(set * 1000 + row);
            mark.FlangeMaterial = row % 2 == 0 ? "Древесина" : "LVL";
            mark.WebMaterial = "OSB-3";
            mark.FlangeGrade = "1";
            mark.Height = 200 + (row % 25) * 10;
            mark.Width = 45 + (row % 4) * 15;
            mark.FlangeHeight = 45;
            mark.WebThickness = 9 + row % 4;
            sections.Sections.push_back(mark);
        }
        catalog.Sets.push_back(sections);
    }
    return catalog;
}

// Three spans, point restraint: every check runs, stability in every span.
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

void BM_SelectionOverTenThousandSections(benchmark::State& state) {
    const SectionCatalog catalog = GeneratedCatalog();
    const FormState form = ThreeSpanForm(catalog);
    for (auto _ : state) {
        DesignInput input;
        Outcome<std::vector<TCalculateSection>> outcome = PrepareSelection(form, '.', catalog, input);
        const auto* sections = std::get_if<std::vector<TCalculateSection>>(&outcome);
        if (sections == nullptr || sections->size() != 10000) {
            state.SkipWithError("the selection did not check every section");
            break;
        }
        benchmark::DoNotOptimize(sections->back().AllPassed);
    }
}

void BM_SelectionCommandTenThousandSections(benchmark::State& state) {
    const SectionCatalog catalog = GeneratedCatalog();
    const FormState form = ThreeSpanForm(catalog);
    const std::filesystem::path reportFolder =
        std::filesystem::temp_directory_path() / "balka-selectionreport-bench";
    for (auto _ : state) {
        DesignInput input;
        const Outcome<SelectionCommandResult> outcome =
            RunSelectionCommand(form, '.', catalog, reportFolder, input);
        const auto* result = std::get_if<SelectionCommandResult>(&outcome);
        if (result == nullptr || result->Sections.size() != 10000) {
            state.SkipWithError("the selection did not check every section");
            break;
        }
    }
    state.counters["document_bytes"] =
        static_cast<double>(std::filesystem::file_size(reportFolder / kSelectionDocumentName));
    std::filesystem::remove_all(reportFolder);
}

}  // namespace

BENCHMARK(BM_SelectionOverTenThousandSections)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SelectionCommandTenThousandSections)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace balka
