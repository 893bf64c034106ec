/*
 * Connects the window's three commands to the core runners, handing each one picture services
 * through a callback that makes them only when first asked. Checks keep one services object in the
 * member Pictures and reuse it from one check to the next. The project check makes its own, local
 * to the call, because it runs on a thread of its own. Selection calls its runner without using
 * the maker at all.
 */
#include "window/core_commands.h"

#include "output/qt/qt_picture_services.h"
#include "report/qt/report_pdf.h"

namespace balka {

// The default maker for CoreCommands; each call yields a new object.
std::unique_ptr<TPictureServices> MakeQtPictureServices() {
    return std::make_unique<TQtPictureServices>();
}

CoreCommands::CoreCommands(PictureServicesMaker make) : Make(std::move(make)) {}

Outcome<CheckCommandResult> CoreCommands::CheckSection(const CheckRequest& request,
                                                       const SectionCatalog& catalog, DesignInput& input) {
    // The second member of the braced argument is left empty here, while CheckProject passes
    // ReportsPdf in that place.
    return RunCheckCommand(request, catalog, input,
                           {[this]() -> TPictureServices& {
                                // Made on first use, so a session that never checks never creates
                                // them; every later check gets the same object.
                                if (!Pictures) {
                                    Pictures = Make();
                                }
                                return *Pictures;
                            },
                            {}});
}

Outcome<SelectionCommandResult> CoreCommands::SelectSections(const FormState& form, char decimalSeparator,
                                                             const SectionCatalog& catalog,
                                                             const std::filesystem::path& reportFolder,
                                                             DesignInput& input, const DocumentStamp& stamp,
                                                             CommandProgress* progress) {
    return RunSelectionCommand(form, decimalSeparator, catalog, reportFolder, input, stamp, {}, nullptr,
                               progress);
}

Outcome<ProjectCommandResult> CoreCommands::CheckProject(const ProjectRequest& request,
                                                         const SectionCatalog& catalog) {
    // Local to this call and captured by reference, so the services are destroyed when
    // RunProjectCommand returns and are never shared with the window's Pictures.
    std::unique_ptr<TPictureServices> pictures;
    return RunProjectCommand(request, catalog,
                             {[this, &pictures]() -> TPictureServices& {
                                  if (!pictures) {
                                      pictures = Make();
                                  }
                                  return *pictures;
                              },
                              ReportsPdf});
}

}  // namespace balka
