#include "report/scheme_picture.h"

#include "input/beam_parts.h"
#include "input/form_state.h"
#include "report/scheme_description.h"
#include "report/scheme_drawing.h"

namespace balka {

void SaveSchemePicture(TPictureServices& services, const DesignInput& input, bool inclined,
                       char decimalSeparator, const std::filesystem::path& path) {
    if (!HasExtraLoadsOrOverhangs(input)) {
        services.SaveResourceAsJpeg(SchemeResourceName(static_cast<int>(input.Spans.size()), inclined), path);
        return;
    }
    services.SaveDrawingAsJpeg(
        DrawScheme(SchemeOfDesign(input, inclined), services.DrawingMeasurer(), decimalSeparator), path);
}

}  // namespace balka
