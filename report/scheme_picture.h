#pragma once
// The scheme picture of a checked design as the report's JPEG file.

#include <filesystem>

#include "input/design_input.h"
#include "output/drawing.h"
#include "output/picture_services.h"

namespace balka {

// How much larger than the window's the report draws the scheme: the page is wider than the window's
// picture box.
inline constexpr double kReportSchemeScale = 1.5;

// Draws the scheme of the validated design from the model (report/scheme_drawing.h), its numbers written
// with decimalSeparator, writes it to `path` as a JPEG file kReportSchemeScale times the drawing's size, and
// returns the drawing, which the PDF draws as vectors. `inclined` as the form that gave the design says.
// Throws as the picture services' exports do.
Drawing SaveSchemePicture(TPictureServices& services, const DesignInput& input, bool inclined,
                          char decimalSeparator, const std::filesystem::path& path);

}  // namespace balka
