#pragma once
// Stand-ins for what the main window asks of the desktop and of the core, for programs that show the
// windows without acting on them: the start-up benchmark and the screenshot tool.

#include "window/window_commands.h"
#include "window/window_services.h"

namespace balka {

// Opens nothing, and tells the window that worked.
class NoOpener : public DesktopOpener {
public:
    bool Open(const QUrl&, std::function<void()>) override { return true; }
};

// Runs no command: every command is refused without a message.
class NoCommands : public WindowCommands {
public:
    Outcome<CheckCommandResult> CheckSection(const CheckRequest&, const SectionCatalog&,
                                             DesignInput&) override {
        return Refusal{};
    }
    Outcome<SelectionCommandResult> SelectSections(const FormState&, char, const SectionCatalog&,
                                                   const std::filesystem::path&, DesignInput&,
                                                   const DocumentStamp&, CommandProgress*) override {
        return Refusal{};
    }
    Outcome<ProjectCommandResult> CheckProject(const ProjectRequest&, const SectionCatalog&) override {
        return Refusal{};
    }
};

}  // namespace balka
