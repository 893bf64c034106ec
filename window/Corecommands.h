#pragma once
// "Проверка" and "Подбор" on the core: validation, analysis, checks and the report documents
// (design/Reportcommands.h), with the window's picture services for the formula pictures and the
// scheme picture.

#include <memory>

#include "output/Pictureservices.h"
#include "window/Reportcommands.h"

namespace balka {

class CoreReportCommands : public ReportCommands {
public:
    explicit CoreReportCommands(std::unique_ptr<TPictureServices> pictures);

    CommandOutcome CheckSection(const FormState& form, char decimalSeparator, const SectionCatalog& catalog,
                                DesignInput& input) override;
    CommandOutcome SelectSections(const FormState& form, char decimalSeparator, const SectionCatalog& catalog,
                                  DesignInput& input) override;

private:
    std::unique_ptr<TPictureServices> Pictures;
};

}  // namespace balka
