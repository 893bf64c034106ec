// "Подбор" over a catalogue of 10,000 sections: without its document (the analysis set-up once, then
// every row calculated and checked as the table needs it, its verdicts and utilisation, on every processor as
// the program does for a catalogue this large; target a median under 2 ms; with the live load arranged
// unfavourably under 40 ms), and as the user waits for it, with the selection table written (target under
// 10 ms). The same for the three-span inclined design with both overhangs and 10 further loads: under 5 ms,
// under 12 ms with its document, and under 40 ms with its 31 arrangements; the strict reading of the three
// spans under 10 ms with its document. And the whole way from the catalogue file to the document, as
// balka-cli select goes it: 10,000 sections under 15 ms, 100,000 under 150 ms; and the loading of the
// catalogue file alone, the part of that way which grows with the file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "design/commands.h"
#include "design/selection_notes.h"
#include "input/form_state.h"
#include "input/run_analysis.h"
#include "input/section_catalog.h"
#include "report/report_commands.h"
#include "tests/support/sample_forms.h"

namespace balka {

namespace {

using samples::GeneratedCatalog;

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

// Every section of the catalogue calculated for the form and handed on, none kept.
void SelectAll(benchmark::State& state, const SectionCatalog& catalog, const FormState& form) {
    for (auto _ : state) {
        DesignInput input;
        std::size_t rows = 0;
        bool lastPassed = false;
        const std::optional<Refusal> refusal = VisitSelection(
            form, '.', catalog, input,
            [&](const TCalculateSection&, const SelectionRow& row) {
                ++rows;
                lastPassed = row.AllPassed;
            },
            std::nullopt, SectionDetail::Verdicts);
        if (refusal || rows != 10000) {
            state.SkipWithError("the selection did not check every section");
            break;
        }
        benchmark::DoNotOptimize(lastPassed);
    }
}

void BM_SelectionWithOverhangsAndLoads(benchmark::State& state) {
    const SectionCatalog catalog = GeneratedCatalog();
    SelectAll(state, catalog, samples::InclinedFormWithOverhangsAndLoads(catalog));
}

// With the live load arranged over the five loadable parts: 31 arrangements.
void BM_SelectionWithOverhangsAndLoadsArranged(benchmark::State& state) {
    const SectionCatalog catalog = GeneratedCatalog();
    FormState form = samples::InclinedFormWithOverhangsAndLoads(catalog);
    form.CBLiveLoadPatterns = true;
    SelectAll(state, catalog, form);
}

// The set-up of "Подбор" for that design before any section: its analysis, and the stricter analyses whose
// notes the selection table counts (the raised load factors and the 31 arrangements).
void BM_SelectionSetUpWithOverhangsAndLoads(benchmark::State& state) {
    const SectionCatalog catalog = GeneratedCatalog();
    const FormState form = samples::InclinedFormWithOverhangsAndLoads(catalog);
    for (auto _ : state) {
        DesignInput input;
        if (RunAnalysis(form, '.', input)) {
            state.SkipWithError("the design was refused");
            break;
        }
        const Outcome<SelectionNoteVariants> notes = PrepareSelectionNotes(form, '.', input, {});
        const auto* variants = std::get_if<SelectionNoteVariants>(&notes);
        if (variants == nullptr || variants->Stricter.size() != 3) {
            state.SkipWithError("the stricter analyses were not prepared");
            break;
        }
        benchmark::DoNotOptimize(variants->MaxMoment);
    }
}

// The computation as "Подбор" runs it: every section calculated and handed on, none kept.
void BM_SelectionOverTenThousandSections(benchmark::State& state) {
    const SectionCatalog catalog = GeneratedCatalog();
    const FormState form = ThreeSpanForm(catalog);
    for (auto _ : state) {
        DesignInput input;
        int passed = 0;
        int visited = 0;
        const std::optional<Refusal> refusal = VisitSelection(
            form, '.', catalog, input,
            [&](const TCalculateSection& section, const SelectionRow&) {
                passed += section.AllPassed ? 1 : 0;
                ++visited;
            },
            std::nullopt, SectionDetail::Verdicts);
        if (refusal || visited != 10000) {
            state.SkipWithError("the selection did not check every section");
            break;
        }
        benchmark::DoNotOptimize(passed);
    }
}

// The same with two holes in the web, a duct of 80 mm in span A and an opening of 150 × 60 mm in span C,
// checked with every section. Target: a median under 4 ms.
void BM_SelectionOverTenThousandSectionsWithTwoHoles(benchmark::State& state) {
    const SectionCatalog catalog = GeneratedCatalog();
    FormState form = ThreeSpanForm(catalog);
    HoleForm duct;
    duct.X = "1.5";
    duct.Diameter = "80";
    HoleForm opening;
    opening.Shape = HoleShape::Rectangular;
    opening.X = "10.2";
    opening.Width = "150";
    opening.Height = "60";
    form.Holes = {duct, opening};
    SelectAll(state, catalog, form);
}

// The same with the live load arranged unfavourably: seven arrangements analysed once, every section
// checked under each. Target: a median under 40 ms.
void BM_SelectionOverTenThousandSectionsArranged(benchmark::State& state) {
    const SectionCatalog catalog = GeneratedCatalog();
    FormState form = ThreeSpanForm(catalog);
    form.CBLiveLoadPatterns = true;
    SelectAll(state, catalog, form);
}

// "Подбор" with its selection table written.
void SelectionCommand(benchmark::State& state, const SectionCatalog& catalog, const FormState& form) {
    const std::filesystem::path reportFolder =
        std::filesystem::temp_directory_path() / "balka-selectionreport-bench";
    for (auto _ : state) {
        DesignInput input;
        const Outcome<SelectionCommandResult> outcome =
            RunSelectionCommand(form, '.', catalog, reportFolder, input, DocumentStamp{});
        const auto* result = std::get_if<SelectionCommandResult>(&outcome);
        if (result == nullptr || result->Rows.size() != 10000) {
            state.SkipWithError("the selection did not check every section");
            break;
        }
    }
    state.counters["document_bytes"] =
        static_cast<double>(std::filesystem::file_size(reportFolder / kSelectionDocumentName));
    std::filesystem::remove_all(reportFolder);
}

void BM_SelectionCommandTenThousandSections(benchmark::State& state) {
    const SectionCatalog catalog = GeneratedCatalog();
    SelectionCommand(state, catalog, ThreeSpanForm(catalog));
}

// The design with both overhangs and 10 further loads. Target: a median under 12 ms.
void BM_SelectionCommandWithOverhangsAndLoads(benchmark::State& state) {
    const SectionCatalog catalog = GeneratedCatalog();
    SelectionCommand(state, catalog, samples::InclinedFormWithOverhangsAndLoads(catalog));
}

// The strict reading of the three spans: seven arrangements, the bottom flange over both supports along
// their hogging zones, the glue's factors, the groove's lever and the bearing rows. Target: a median under
// 10 ms.
void BM_SelectionCommandStrict(benchmark::State& state) {
    const SectionCatalog catalog = GeneratedCatalog();
    FormState form = ThreeSpanForm(catalog);
    form.CBStrict = true;
    form.LEBearing = "0.06 0.12 0.12 0.06";
    SelectionCommand(state, catalog, form);
}

// The catalogue file of GeneratedCatalog's kind with the given number of sections, in ten sets.
std::string CatalogueText(int sections) {
    const int perSet = sections / 10;
    std::string text = "[Общее]\r\nКоличество наборов=10\r\n";
    for (int set = 1; set <= 10; ++set) {
        text += "[Набор " + std::to_string(set) + "]\r\nКоличество=" + std::to_string(perSet) + "\r\n";
    }
    for (int set = 1; set <= 10; ++set) {
        for (int row = 0; row < perSet; ++row) {
            text += "[Набор " + std::to_string(set) + " Балка " + std::to_string(row + 1) + "]\r\nМарка=Б" +
                    std::to_string(set * perSet + row) + "\r\nПолка=" + (row % 2 == 0 ? "Древесина" : "LVL") +
                    "\r\nСтенка=OSB-3\r\nСорт=1\r\nh=" + std::to_string(200 + (row % 25) * 10) +
                    "\r\nb=" + std::to_string(45 + (row % 4) * 15) +
                    "\r\nhf=45\r\nts=" + std::to_string(9 + row % 4) + "\r\n";
        }
    }
    return text;
}

// Writes CatalogueText of the benchmark's number of sections into the folder; its path.
std::filesystem::path WriteCatalogueFile(const std::filesystem::path& folder, benchmark::State& state) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path catalogue = folder / "sortament.ini";
    const std::string text = CatalogueText(static_cast<int>(state.range(0)));
    std::ofstream(catalogue, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    state.counters["file_bytes"] = static_cast<double>(text.size());
    return catalogue;
}

void BM_SelectionFromCatalogueFile(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "balka-selectionfile-bench";
    const std::filesystem::path catalogue = WriteCatalogueFile(folder, state);
    for (auto _ : state) {
        const SectionCatalog catalog = LoadSectionCatalog(catalogue);
        DesignInput input;
        const Outcome<SelectionCommandResult> outcome = RunSelectionCommand(
            ThreeSpanForm(catalog), '.', catalog, folder / "report", input, DocumentStamp{});
        const auto* result = std::get_if<SelectionCommandResult>(&outcome);
        if (result == nullptr || result->Rows.size() != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("the selection did not check every section");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

// The loading alone, the share of the way above that the file's size drives.
void BM_LoadCatalogueFile(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "balka-loadfile-bench";
    const std::filesystem::path catalogue = WriteCatalogueFile(folder, state);
    for (auto _ : state) {
        const SectionCatalog catalog = LoadSectionCatalog(catalogue);
        if (catalog.Sets.size() != 10 ||
            catalog.Sets.back().Sections.size() * 10 != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("the catalogue was not read whole");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_LoadCatalogueFile)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SelectionFromCatalogueFile)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SelectionOverTenThousandSectionsArranged)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SelectionOverTenThousandSections)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SelectionOverTenThousandSectionsWithTwoHoles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SelectionWithOverhangsAndLoads)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SelectionWithOverhangsAndLoadsArranged)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SelectionSetUpWithOverhangsAndLoads)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SelectionCommandTenThousandSections)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_SelectionCommandWithOverhangsAndLoads)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SelectionCommandStrict)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace balka
