#pragma once
// "Проверка" and "Подбор" on the core, with the window's picture services for the formula pictures and
// the scheme picture.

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

private:
    std::unique_ptr<TPictureServices> Pictures;
};

}  // namespace balka
