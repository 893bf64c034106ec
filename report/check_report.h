#pragma once
// The full check report of "Проверка": the input data, the internal forces, the material values and the
// section properties, every check with its formulas and verdict, the conclusion with the summary table,
// and the literature, as one HTML text.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "design/check_result.h"
#include "input/form_state.h"
#include "output/drawing.h"

namespace balka {

class TPictureServices;

// The name of the scheme picture in the report folder.
inline constexpr const char* kSchemePictureName = "scheme.jpg";

struct CheckReport {
    std::string Document;               // the HTML text
    std::vector<std::string> Formulas;  // markup of the formula pictures: Formulas[k - 1] is f<k>.bmp
    // The same report for print (its PDF): a whole document of the same head, title block and content,
    // without the frame that holds the content to the width of the data tables in a browser; the page
    // gives the width there.
    std::string PrintDocument;
    // The drawing of the scheme picture (scheme.jpg), which the PDF draws as vectors, kReportSchemeScale
    // (report/scheme_picture.h) times its size.
    Drawing Scheme;
};

// Writes the scheme picture (drawn from the design) and the formula pictures f1.bmp, f2.bmp,
// ... into reportFolder and returns the report document of the check, which shows them by their bare names.
// formulaCounter is the number of the next picture: set to 1 before the first formula, one above the
// last picture's number afterwards. The title block (TitleBlockHtml), when given, opens the body. Throws
// FileWriteError naming a picture that cannot be written. With the arrangements of the live load, each
// check shows the arrangement that governs it.
CheckReport WriteCheckReport(const FormState& form, const CheckResult& check, char decimalSeparator,
                             const std::filesystem::path& reportFolder, int& formulaCounter,
                             TPictureServices& services, std::string_view titleBlock = {});

}  // namespace balka
