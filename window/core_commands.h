#pragma once
// "Проверка", "Подбор" and the project's report on the core, with the window's picture services for the
// formula pictures and the scheme picture, and the PDF writer of the project.

#include <memory>

#include "output/picture_services.h"
#include "window/window_commands.h"

namespace balka {

class CoreCommands : public WindowCommands {
public:
    explicit CoreCommands(std::unique_ptr<TPictureServices> pictures);

    Outcome<CheckCommandResult> CheckSection(const CheckRequest& request, const SectionCatalog& catalog,
                                             DesignInput& input) override;
    Outcome<SelectionCommandResult> SelectSections(const FormState& form, char decimalSeparator,
                                                   const SectionCatalog& catalog,
                                                   const std::filesystem::path& reportFolder,
                                                   DesignInput& input, const DocumentStamp& stamp) override;
    Outcome<ProjectCommandResult> CheckProject(const ProjectRequest& request,
                                               const SectionCatalog& catalog) override;

private:
    std::unique_ptr<TPictureServices> Pictures;
};

}  // namespace balka
