#pragma once
// The diagrams of a checked beam as pictures: bending moment and shear force of the design load, and the
// deflections with shear under the load of the deflection check. A diagram is laid out against the
// typesetter's canvas (output/formula_canvas.h) like a formula: the core decides every line and text, the
// canvas of the platform draws them.
//
// Engineering conventions: under the beam scheme (its axis, a support symbol at every support and the
// span letters) the diagram stands on its zero line; moments are drawn on the tension side (sagging
// below the line), shears positive above, deflections downward positive below; the area is hatched with
// vertical lines; the value at every support and at every span's extreme is written at its place.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "design/check_result.h"
#include "design/load_arrangements.h"
#include "design/section_result.h"
#include "input/design_input.h"
#include "output/formula_canvas.h"

namespace balka {

class TPictureServices;

// The axial force is an inclined beam's: N = Q · tan α, compression positive (above the line).
enum class DiagramKind { Moment, Shear, Deflection, Axial };

// The values of one diagram and how to draw them.
struct TDiagram {
    DiagramKind Kind = DiagramKind::Moment;
    std::vector<double> X;      // mm from the left end, ascending (a support between spans appears twice)
    std::vector<double> Value;  // kgf·m, kgf or mm; the largest at each point for an envelope
    std::vector<double> Lower;  // an envelope's smallest value at each point; empty for one curve
    // The part of the beam each point lies on, from the left: the span, or with a left overhang the
    // overhang 0 and the spans from 1; a right overhang after the spans. A point load inside a part has two
    // points of the same x, the values just left and just right of it.
    std::vector<std::size_t> Span;
    // A deflection diagram's points where the strict reading's span checks found their deflections: each is
    // written as its span's extreme of its sign, which the points beside it may pass by a hair.
    std::vector<std::size_t> Checked;
    std::vector<double> Supports;  // mm, the supports from the left (an overhang's tip is none)
    double Length = 0.0;           // mm, the beam's length, its overhangs included
    bool PositiveDown = true;      // positive values below the zero line
    char DecimalSeparator = ',';
};

// The diagram of a kind for a section checked on input (its deflections need the section's rigidity). The
// deflections are those the checks take, with shear: a span's by its bending deflection times
// SpanShearTerm, or in the strict reading by the shear line of the whole beam; an overhang's by the shear
// line of the whole beam, its tip the value of its check.
TDiagram DiagramOf(DiagramKind kind, const DesignInput& input, const TCalculateSection& section,
                   char decimalSeparator);

// The envelope of the moments or shears over the arrangements of the live load: at every point of any
// arrangement's diagram, the largest value in Value and the smallest in Lower, each arrangement read
// between its own points along the span.
TDiagram EnvelopeOf(DiagramKind kind, const std::vector<LoadArrangement>& arrangements,
                    char decimalSeparator);

// "Эпюра изгибающих моментов M, кгс·м (расчетная нагрузка)" and its kin, as HTML (an index is a <sub>); the
// deflections' says how the shear is taken on input.
std::string DiagramCaption(DiagramKind kind, const DesignInput& input);

struct TCaptionedDiagram {
    TDiagram Diagram;
    std::string Caption;  // HTML
};

// The moment, shear and deflection diagrams of a check with their captions, and an inclined beam's axial
// force after them. With the arrangements of the live load: the envelopes of the moments, shears and axial
// forces, and the deflections of the arrangement that governs the deflection check
// (CheckResult::DeflectionArrangement).
std::vector<TCaptionedDiagram> CheckDiagrams(const CheckResult& check, char decimalSeparator);

struct TDiagramSize {
    int Width = 690;
    int Height = 190;
};

inline constexpr TDiagramSize kReportDiagramSize{690, 190};
inline constexpr TDiagramSize kWindowDiagramSize{440, 130};

// Draws the diagram on a white canvas of the given size.
void DrawDiagram(const TDiagram& diagram, TDiagramSize size, const frm::TTextMeasurer& measurer,
                 frm::TCanvas& canvas);

// Draws the diagram and writes it as a grey BMP picture into a report's staging folder (WriteStagedFile),
// replacing the file. Throws FileWriteError naming the path.
void SaveDiagramPicture(const TDiagram& diagram, TDiagramSize size, const std::filesystem::path& path,
                        TPictureServices& services);

}  // namespace balka
