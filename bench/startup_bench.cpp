// How long the user waits for the main window: the application object, the six forms (with the
// catalogue read and the pictures loaded) and the main window shown and painted. Target: under 0.5 s
// from start. ColdStart is the first start in the process (fonts and the platform loaded on the way);
// WarmStart repeats the forms alone.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <memory>

#include "tests/support/window_stand_ins.h"
#include "window/forms.h"
#include "window/qt_text.h"

namespace balka {

namespace {

std::unique_ptr<QApplication> Application;

void StartApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "startup_bench";
    static char* argv[] = {name, nullptr};
    Application = std::make_unique<QApplication>(argc, argv);
}

// The six forms of the program folder next to the benchmark, with the main window painted.
void ShowForms() {
    TMainServices services;
    services.Folders = ProgramFolderLayout(ToPath(QApplication::applicationDirPath()));
    services.Commands = std::make_unique<NoCommands>();
    services.Opener = std::make_unique<NoOpener>();
    services.Messages = std::make_unique<MessageBoxes>();
    TForms forms(std::move(services));
    forms.FMain->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(forms.FMain->Catalog().Sets.size());
}

void ColdStart(benchmark::State& state) {
    if (Application) {
        state.SkipWithError("a cold start happens once per process");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        StartApplication();
        ShowForms();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(ColdStart)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void WarmStart(benchmark::State& state) {
    if (!Application) {
        StartApplication();
    }
    for (auto _ : state) {
        ShowForms();
    }
}
BENCHMARK(WarmStart)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace balka
