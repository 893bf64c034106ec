// One "Проверка" as the user waits for it: validation and analysis of a three-span inclined beam held at
// the supports only, the checks of the chosen section, every formula picture drawn with the Qt canvas and
// written, the scheme picture, and both documents saved. Target: a median under 60 ms (30 ms with the
// diagrams). And the diagrams alone: the three of the report drawn on the Qt canvas and encoded as
// pictures, under 3 ms. And the PDF of a full report (the window's "Сохранить отчет в PDF…", balka-cli's
// --pdf) of a three-span inclined beam held at points: under 300 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <memory>
#include <variant>

#include "input/Formstate.h"
#include "input/Sectioncatalog.h"
#include "output/Bmpfile.h"
#include "output/qt/Qtpictureservices.h"
#include "report/Diagrams.h"
#include "report/Reportcommands.h"
#include "report/qt/Reportpdf.h"

namespace balka {

namespace {

void EnsureGuiApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "checkreport_bench";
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

// The design of the PDF benchmark: spans of 5, 4 and 1 m at 30°, the compressed flange held at points
// 1.5 m apart.
FormState PointRestrainedInclinedForm(const SectionCatalog& catalog) {
    FormState form = StartupFormState(catalog);
    form.SpanCount = 3;
    form.CBNaklon = true;
    form.LEAngle = "30";
    form.LESpanA = "5";
    form.LESpanB = "4";
    form.LESpanC = "1";
    form.CBContinuousFixing = false;
    form.CBPointFixing = true;
    form.LEFixingLength = "1.5";
    form.Project = {"Жилой дом, ул. Лесная, 5", "Балка перекрытия Б-1", "Иванов И. И."};
    return form;
}

void BM_ReportPdfThreeSpanInclined(benchmark::State& state) {
    EnsureGuiApplication();
    TQtPictureServices services;
    const SectionCatalog catalog = OneSectionCatalog();
    const FormState form = PointRestrainedInclinedForm(catalog);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "balka-reportpdf-bench";
    DesignInput input;
    const Outcome<CheckCommandResult> outcome =
        RunCheckCommand(form, '.', catalog, folder / "report", input, services, DocumentStamp{});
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

void BM_CheckCommandThreeSpanInclined(benchmark::State& state) {
    EnsureGuiApplication();
    TQtPictureServices services;
    const SectionCatalog catalog = OneSectionCatalog();
    const FormState form = ThreeSpanInclinedForm(catalog);
    const std::filesystem::path reportFolder =
        std::filesystem::temp_directory_path() / "balka-checkreport-bench";
    for (auto _ : state) {
        DesignInput input;
        const Outcome<CheckCommandResult> outcome =
            RunCheckCommand(form, '.', catalog, reportFolder, input, services, DocumentStamp{});
        const auto* result = std::get_if<CheckCommandResult>(&outcome);
        if (result == nullptr) {
            state.SkipWithError("the check was refused");
            break;
        }
        state.counters["pictures"] = result->FormulaCounter - 1;
    }
    std::filesystem::remove_all(reportFolder);
}

// The same check with the live load arranged unfavourably: seven arrangements analysed and checked, one
// report. Target: a median under 60 ms.
void BM_CheckCommandThreeSpanInclinedArranged(benchmark::State& state) {
    EnsureGuiApplication();
    TQtPictureServices services;
    const SectionCatalog catalog = OneSectionCatalog();
    FormState form = ThreeSpanInclinedForm(catalog);
    form.CBLiveLoadPatterns = true;
    const std::filesystem::path reportFolder =
        std::filesystem::temp_directory_path() / "balka-checkreport-arranged-bench";
    for (auto _ : state) {
        DesignInput input;
        const Outcome<CheckCommandResult> outcome =
            RunCheckCommand(form, '.', catalog, reportFolder, input, services, DocumentStamp{});
        const auto* result = std::get_if<CheckCommandResult>(&outcome);
        if (result == nullptr || result->Arrangements.size() != 7) {
            state.SkipWithError("the check did not go over the seven arrangements");
            break;
        }
        state.counters["pictures"] = result->FormulaCounter - 1;
    }
    std::filesystem::remove_all(reportFolder);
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
BENCHMARK(BM_CheckCommandThreeSpanInclined)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CheckCommandThreeSpanInclinedArranged)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReportPdfThreeSpanInclined)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace balka
