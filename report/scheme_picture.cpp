/*
 * Builds the scheme model of the design, draws it with the services' measurer and separator, saves
 * that drawing as a scaled JPEG at the path, then returns it.
 */
#include "report/scheme_picture.h"

#include "report/scheme_description.h"
#include "report/scheme_drawing.h"

namespace balka {

Drawing SaveSchemePicture(TPictureServices& services, const DesignInput& input, bool inclined,
                          char decimalSeparator, const std::filesystem::path& path) {
    Drawing drawing =
        DrawScheme(SchemeOfDesign(input, inclined), services.DrawingMeasurer(), decimalSeparator);
    services.SaveDrawingAsJpeg(drawing, kReportSchemeScale, path);
    return drawing;
}

}  // namespace balka
