// A project of fifty beams, the beams of a house: floor joists of two spans, balcony joists with an
// overhang, rafters with their eaves, three-span inclined beams held at points, and beams with overhangs and
// ten further loads. Every beam checked and its full report written with project.html, as balka-cli project
// and the window's "Отчет проекта" run it: target a median under 1 s. The checks alone, to tell the two
// apart. "--select --unify" of the fifty beams over a catalogue of 10,000 sections (the catalogue of
// "Подбор"'s benchmarks), the beams in four groups: target a median under 2 s. And the PDF of a house of
// thirty-six such beams with its report (some 500 pages), as "PDF проекта" and balka-cli project --pdf make
// it: target a median under 5 s (bench/cli_project_time.sh times the whole balka-cli run).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "design/beam_project_check.h"
#include "output/qt/qt_picture_services.h"
#include "report/beam_project_commands.h"
#include "report/qt/report_pdf.h"
#include "tests/support/sample_forms.h"

namespace balka {

namespace {

void EnsureGuiApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "project_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

// Beam i of the house, its section the catalogue's first.
ProjectBeamDesign HouseBeam(const SectionCatalog& catalog, int i) {
    const std::string span = std::to_string(36 + i % 7 * 3);  // 3.6 … 5.4 m, as tenths
    const std::string spanText = span.substr(0, 1) + "." + span.substr(1);
    FormState form;
    std::string group;
    switch (i % 5) {
        case 0:
            form = samples::TypicalFloor(catalog);
            form.LESpanA = spanText;
            form.LESpanB = spanText;
            group = "Перекрытие";
            break;
        case 1:
            form = samples::TypicalFloor(catalog);
            form.SpanCount = 1;
            form.LESpanA = spanText;
            form.LEOverhangRight = "1.2";
            group = "Перекрытие";
            break;
        case 2:
            form = StartupFormState(catalog);
            form.CBNaklon = true;
            form.LEAngle = "30";
            form.LESpanA = spanText;
            form.LEOverhangLeft = "0.6";
            form.FTemporaryLoad.Page = TemporaryLoadPage::Snow;
            form.FTemporaryLoad.SnowRegion = 2;
            group = "Кровля";
            break;
        case 3:
            form = samples::ThreeSpanPointRestraintForm(catalog);
            group = i % 2 == 0 ? "Рамы" : "";
            break;
        default:
            form = samples::InclinedFormWithOverhangsAndLoads(catalog);
            break;
    }
    const std::string name = "Б-" + std::to_string(i + 1);
    return {ProjectBeam{name + ".ini", name, 1 + i % 12, group, 0}, name + ".ini", form};
}

std::vector<ProjectBeamDesign> House(const SectionCatalog& catalog, int count = 50) {
    std::vector<ProjectBeamDesign> beams;
    for (int i = 0; i < count; ++i) {
        beams.push_back(HouseBeam(catalog, i));
    }
    return beams;
}

ProjectRequest Request(const SectionCatalog& catalog, const std::filesystem::path& reportFolder,
                       int beams = 50) {
    return {"дом.ini",
            {"Жилой дом", "", "Иванов И. И."},
            House(catalog, beams),
            ProjectSections::AsDesigned,
            '.',
            reportFolder};
}

void BM_ProjectOfFiftyBeamsWithItsReport(benchmark::State& state) {
    EnsureGuiApplication();
    TQtPictureServices pictures;
    const SectionCatalog catalog = samples::TypicalFloorCatalog();
    const std::filesystem::path appFolder = std::filesystem::temp_directory_path() / "balka-project-bench";
    const ProjectRequest request = Request(catalog, appFolder / "report");
    for (auto _ : state) {
        const Outcome<ProjectCommandResult> outcome = RunProjectCommand(
            request, catalog, {[&pictures]() -> TPictureServices& { return pictures; }, ReportsPdf});
        const auto* result = std::get_if<ProjectCommandResult>(&outcome);
        if (result == nullptr || result->Check.Beams.size() != 50) {
            state.SkipWithError("the project was refused");
            break;
        }
        // The earlier report goes once the user has the new one.
        state.PauseTiming();
        RemoveDiscardedReport(result->Discarded);
        state.ResumeTiming();
    }
    std::filesystem::remove_all(appFolder);
}

void BM_ProjectOfFiftyBeamsCheckedWithoutDocuments(benchmark::State& state) {
    const SectionCatalog catalog = samples::TypicalFloorCatalog();
    const std::vector<ProjectBeamDesign> house = House(catalog);
    for (auto _ : state) {
        const Outcome<ProjectCheck> outcome = CheckProject(house, catalog, '.', ProjectSections::AsDesigned);
        if (!std::holds_alternative<ProjectCheck>(outcome)) {
            state.SkipWithError("the project was refused");
            break;
        }
    }
}

void BM_ProjectSelectUnifyFiftyBeamsTenThousandSections(benchmark::State& state) {
    const SectionCatalog catalog = samples::GeneratedCatalog();
    const std::vector<ProjectBeamDesign> house = House(catalog);
    for (auto _ : state) {
        const Outcome<ProjectCheck> outcome =
            CheckProject(house, catalog, '.', ProjectSections::LightestPerGroup);
        const auto* project = std::get_if<ProjectCheck>(&outcome);
        if (project == nullptr) {
            state.SkipWithError("the project was refused");
            break;
        }
        int selected = 0;
        for (const ProjectBeamCheck& beam : project->Beams) {
            selected += beam.Taken == SectionTaken::Selected ? 1 : 0;
        }
        state.counters["beams_given_a_section"] = selected;
    }
}

void BM_ProjectPdfOfThirtySixBeams(benchmark::State& state) {
    EnsureGuiApplication();
    TQtPictureServices pictures;
    const SectionCatalog catalog = samples::TypicalFloorCatalog();
    const std::filesystem::path appFolder = std::filesystem::temp_directory_path() / "balka-projectpdf-bench";
    ProjectRequest request = Request(catalog, appFolder / "report", 36);
    request.PdfFile = appFolder / "дом.pdf";
    for (auto _ : state) {
        const Outcome<ProjectCommandResult> outcome = RunProjectCommand(
            request, catalog, {[&pictures]() -> TPictureServices& { return pictures; }, ReportsPdf});
        const auto* result = std::get_if<ProjectCommandResult>(&outcome);
        if (result == nullptr) {
            state.SkipWithError("the project was refused");
            break;
        }
        state.PauseTiming();
        RemoveDiscardedReport(result->Discarded);
        state.ResumeTiming();
    }
    state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(*request.PdfFile));
    std::filesystem::remove_all(appFolder);
}

}  // namespace

BENCHMARK(BM_ProjectOfFiftyBeamsWithItsReport)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ProjectOfFiftyBeamsCheckedWithoutDocuments)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ProjectSelectUnifyFiftyBeamsTenThousandSections)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ProjectPdfOfThirtySixBeams)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

}  // namespace balka
