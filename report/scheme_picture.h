#pragma once
// The scheme picture of a checked design as the report's JPEG file.

#include <filesystem>

#include "input/design_input.h"
#include "output/picture_services.h"

namespace balka {

// Writes the scheme of the validated design to `path` as a JPEG file: the program's picture of its spans
// and inclination, as always, or, with a further load or an overhang, the scheme drawn from the model
// (report/scheme_drawing.h) with its numbers written with decimalSeparator. `inclined` as the form that
// gave the design says. Throws as the picture services' exports do.
void SaveSchemePicture(TPictureServices& services, const DesignInput& input, bool inclined,
                       char decimalSeparator, const std::filesystem::path& path);

}  // namespace balka
