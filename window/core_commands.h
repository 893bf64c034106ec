#pragma once
// "Проверка", "Подбор" and the project's report on the core, with the picture services of Qt for the formula
// pictures and the scheme picture, and the PDF writer of the project.

#include <functional>
#include <memory>

#include "output/picture_services.h"
#include "window/window_commands.h"

namespace balka {

// Makes picture services for the thread that calls it: the fonts of Qt's painting serve one thread at a time.
using PictureServicesMaker = std::function<std::unique_ptr<TPictureServices>()>;

// The services of Qt (TQtPictureServices).
std::unique_ptr<TPictureServices> MakeQtPictureServices();

class CoreCommands : public WindowCommands {
public:
    explicit CoreCommands(PictureServicesMaker make = MakeQtPictureServices);

    // On the window's thread, with services kept from one check to the next.
    Outcome<CheckCommandResult> CheckSection(const CheckRequest& request, const SectionCatalog& catalog,
                                             DesignInput& input) override;
    Outcome<SelectionCommandResult> SelectSections(const FormState& form, char decimalSeparator,
                                                   const SectionCatalog& catalog,
                                                   const std::filesystem::path& reportFolder,
                                                   DesignInput& input, const DocumentStamp& stamp,
                                                   CommandProgress* progress) override;
    // On a thread of its own, with services of its own.
    Outcome<ProjectCommandResult> CheckProject(const ProjectRequest& request,
                                               const SectionCatalog& catalog) override;

private:
    PictureServicesMaker Make;
    std::unique_ptr<TPictureServices> Pictures;  // of the window's thread, made on the first check
};

}  // namespace balka
