#pragma once
// Stand-ins for what the main window asks of the desktop and of the core, for programs that show the
// windows without acting on them: the start-up benchmark and the screenshot tool.

#include "window/Reportcommands.h"
#include "window/Windowservices.h"

namespace balka {

// Opens nothing.
class NoOpener : public DesktopOpener {
public:
    void Open(const QUrl&) override {}
};

// Runs no command: every command shows nothing.
class NoCommands : public ReportCommands {
public:
    CommandOutcome CheckSection(const FormState&, char, const SectionCatalog&, DesignInput&) override {
        return {};
    }
    CommandOutcome SelectSections(const FormState&, char, const SectionCatalog&, DesignInput&) override {
        return {};
    }
};

}  // namespace balka
