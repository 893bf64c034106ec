// One "Проверка" as the user waits for it: validation and analysis of a three-span inclined beam, the
// checks of the chosen section, every formula picture drawn with the Qt canvas and written, the diagrams
// of the report and of the window, the scheme picture, and both documents saved. The beam of the
// start-up form made three-span (5 + 4 + 1 m, 30°) with a point restraint every 1.5 m: target a median
// under 15 ms. A three-span beam held at the supports only (4.5 + 3.6 + 4 m, 20°): a stability check in
// every span; with the live load arranged unfavourably (seven arrangements analysed and checked, one
// report) under 60 ms. The three-span inclined beam with both overhangs and 10 further loads (the
// tables of its loads, the forces at its characteristic points, the overhang checks): under 15 ms. The
// picture services keep the texts they have shaped; "First" makes new services for every check, as balka-cli
// does for its one. And the diagrams alone: the three of the report drawn on the Qt canvas and encoded as
// pictures, under 3 ms. And the PDF of a full report (the window's "Сохранить отчет в PDF…", balka-cli's
// --pdf) of the beam held at points: under 300 ms. The scheme of the beam with overhangs and loads drawn
// from the design alone: under 2 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "input/form_state.h"
#include "input/section_catalog.h"
#include "input/validation.h"
#include "output/bmp_file.h"
#include "output/qt/qt_picture_services.h"
#include "report/diagrams.h"
#include "report/qt/report_pdf.h"
#include "report/report_commands.h"
#include "report/scheme_picture.h"
#include "tests/support/sample_forms.h"

namespace balka {

namespace {

void EnsureGuiApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "check_report_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

SectionCatalog OneSectionCatalog() {
    SectionCatalog catalog;
    catalog.Sets.push_back({1, {TMarka{"Набор 1", "ЛБ-300", "LVL", "OSB-3", "1", 300, 45, 45, 10}}});
    return catalog;
}

// Every part of the report is there: the inclined scheme, stability in each span, vibration with b by
// formula, principal stresses in four sections.
FormState ThreeSpanInclinedForm(const SectionCatalog& catalog) {
    FormState form = StartupFormState(catalog);
    form.SpanCount = 3;
    form.CBNaklon = true;
    form.LEAngle = "20";
    form.LESpanA = "4.5";
    form.LESpanB = "3.6";
    form.LESpanC = "4";
    form.CBContinuousFixing = false;
    form.CBPointFixing = false;
    return form;
}

FormState ThreeSpanInclinedArrangedForm(const SectionCatalog& catalog) {
    FormState form = ThreeSpanInclinedForm(catalog);
    form.CBLiveLoadPatterns = true;
    return form;
}

using samples::InclinedFormWithOverhangsAndLoads;
using samples::ThreeSpanPointRestraintForm;

void BM_ReportPdfThreeSpanInclined(benchmark::State& state) {
    EnsureGuiApplication();
    TQtPictureServices services;
    const SectionCatalog catalog = OneSectionCatalog();
    const FormState form = ThreeSpanPointRestraintForm(catalog);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "balka-reportpdf-bench";
    DesignInput input;
    const Outcome<CheckCommandResult> outcome =
        RunCheckCommand({form, '.', folder / "report"}, catalog, input, CheckServicesOf(services));
    const auto* result = std::get_if<CheckCommandResult>(&outcome);
    if (result == nullptr) {
        state.SkipWithError("the check was refused");
        return;
    }
    const std::filesystem::path pdf = folder / "report.pdf";
    for (auto _ : state) {
        SaveReportPdf(result->Printable, pdf);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
    std::filesystem::remove_all(folder);
}

void RunCheckCommands(benchmark::State& state, FormState (*makeForm)(const SectionCatalog&),
                      bool newServicesEachCheck = false) {
    EnsureGuiApplication();
    auto services = std::make_unique<TQtPictureServices>();
    const SectionCatalog catalog = OneSectionCatalog();
    const FormState form = makeForm(catalog);
    // The report folder in a program folder of its own, as the program has it.
    const std::filesystem::path appFolder =
        std::filesystem::temp_directory_path() / "balka-checkreport-bench";
    const std::filesystem::path reportFolder = appFolder / "report";
    for (auto _ : state) {
        if (newServicesEachCheck) {
            services = std::make_unique<TQtPictureServices>();
        }
        DesignInput input;
        const Outcome<CheckCommandResult> outcome =
            RunCheckCommand({form, '.', reportFolder}, catalog, input, CheckServicesOf(*services));
        const auto* result = std::get_if<CheckCommandResult>(&outcome);
        if (result == nullptr) {
            state.SkipWithError("the check was refused");
            break;
        }
        state.counters["pictures"] = result->FormulaCounter - 1;
        state.counters["arrangements"] = static_cast<double>(result->Check.Arrangements.size());
        // The window removes the earlier report after the user has the new one.
        state.PauseTiming();
        RemoveDiscardedReport(result->Discarded);
        state.ResumeTiming();
    }
    std::filesystem::remove_all(appFolder);
}

// The scheme of the beam with overhangs and further loads alone: laid out, painted and written as scheme.jpg.
// Under 2 ms.
void BM_SchemePictureWithOverhangsAndLoads(benchmark::State& state) {
    EnsureGuiApplication();
    TQtPictureServices services;
    const SectionCatalog catalog = OneSectionCatalog();
    DesignInput input;
    if (RunValidationPass(InclinedFormWithOverhangsAndLoads(catalog), '.', input)) {
        state.SkipWithError("the design was refused");
        return;
    }
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "balka-scheme-bench.jpg";
    for (auto _ : state) {
        SaveSchemePicture(services, input, true, '.', file);
    }
    std::filesystem::remove(file);
}

void BM_CheckCommandThreeSpanPointRestraint(benchmark::State& state) {
    RunCheckCommands(state, ThreeSpanPointRestraintForm);
}

void BM_FirstCheckCommandThreeSpanPointRestraint(benchmark::State& state) {
    RunCheckCommands(state, ThreeSpanPointRestraintForm, true);
}

void BM_CheckCommandThreeSpanInclined(benchmark::State& state) {
    RunCheckCommands(state, ThreeSpanInclinedForm);
}

void BM_CheckCommandThreeSpanInclinedArranged(benchmark::State& state) {
    RunCheckCommands(state, ThreeSpanInclinedArrangedForm);
}

void BM_CheckCommandWithOverhangsAndLoads(benchmark::State& state) {
    RunCheckCommands(state, InclinedFormWithOverhangsAndLoads);
}

// The beam held at points with five holes in the web, round and rectangular, two of them close enough to be
// checked as one: their rows, notes and formulas, and the chart of the holes. Under 15 ms.
FormState FiveHolesForm(const SectionCatalog& catalog) {
    FormState form = ThreeSpanPointRestraintForm(catalog);
    const auto hole = [](const char* x, const char* diameter, const char* width, const char* height) {
        HoleForm h;
        h.X = x;
        h.Diameter = diameter;
        h.Width = width;
        h.Height = height;
        h.Shape = *diameter == '\0' ? HoleShape::Rectangular : HoleShape::Round;
        return h;
    };
    form.Holes = {hole("1", "100", "", ""), hole("2.2", "", "200", "80"), hole("3", "60", "", ""),
                  hole("3.15", "60", "", ""), hole("6.5", "120", "", "")};
    return form;
}

void BM_CheckCommandWithFiveHoles(benchmark::State& state) {
    RunCheckCommands(state, FiveHolesForm);
}

void BM_DiagramSetThreeSpanInclined(benchmark::State& state) {
    EnsureGuiApplication();
    TQtPictureServices services;
    const SectionCatalog catalog = OneSectionCatalog();
    const FormState form = ThreeSpanInclinedForm(catalog);
    DesignInput input;
    const Outcome<TCalculateSection> prepared = PrepareCheck(form, '.', catalog, input);
    const auto* section = std::get_if<TCalculateSection>(&prepared);
    if (section == nullptr) {
        state.SkipWithError("the check was refused");
        return;
    }
    for (auto _ : state) {
        for (const DiagramKind kind : {DiagramKind::Moment, DiagramKind::Shear, DiagramKind::Deflection}) {
            const std::unique_ptr<frm::TCanvas> canvas =
                services.CreateFormulaCanvas(kReportDiagramSize.Width, kReportDiagramSize.Height);
            DrawDiagram(DiagramOf(kind, input, *section, '.'), kReportDiagramSize,
                        services.FormulaTextMeasurer(), *canvas);
            benchmark::DoNotOptimize(
                EncodeGreyBmp(canvas->Crop(kReportDiagramSize.Width, kReportDiagramSize.Height)));
        }
    }
}

}  // namespace

BENCHMARK(BM_DiagramSetThreeSpanInclined)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CheckCommandThreeSpanPointRestraint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstCheckCommandThreeSpanPointRestraint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CheckCommandThreeSpanInclined)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CheckCommandWithFiveHoles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CheckCommandWithOverhangsAndLoads)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CheckCommandThreeSpanInclinedArranged)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SchemePictureWithOverhangsAndLoads)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReportPdfThreeSpanInclined)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace balka
