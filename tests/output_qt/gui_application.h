#pragma once
// Fonts and painting need one QGuiApplication for the whole test program; it is made on first use.
// The test registration runs the program with QT_QPA_PLATFORM=offscreen.

#include <QGuiApplication>

namespace balka {

inline void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "tests_output_qt";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

// A base for fixtures whose members need the application already when they are made.
struct WithGuiApplication {
    WithGuiApplication() { EnsureGuiApplication(); }
};

}  // namespace balka
