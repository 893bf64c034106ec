#pragma once
// The notes of a check that would change its verdict, weighed for every section of "Подбор": the stricter
// readings are analysed once for the design, and each section that passes as computed is checked under
// them.

#include <optional>
#include <utility>
#include <vector>

#include "design/arranged_checks.h"
#include "design/load_arrangements.h"
#include "design/section_calculation.h"
#include "design/selection_calculation.h"
#include "input/design_input.h"
#include "input/form_state.h"
#include "input/refusal.h"

namespace balka {

struct SelectionNoteVariants {
    // An analysis of a stricter reading: the load factors raised to the code's least values, or the live
    // load arranged where the design asks for no arrangement.
    struct Analysis {
        DesignInput Input;
        std::vector<LoadArrangement> Arrangements;
    };
    std::vector<Analysis> Stricter;
    // Whether every stricter analysis (and each of its arrangements) shares the design's section data: then
    // a section is weighed under them from its own calculated values alone.
    bool SharedSectionData = true;
    // Then the largest demands over every stricter analysis and its arrangements: a section fails under one
    // of them, and so some note changes its verdict, exactly when it fails under the envelope.
    std::optional<DemandEnvelope> Envelope;
    double GlueFactor = 1.0;  // m_в·m_т·m_д,1 when the glue note applies, else 1
    bool WebGroove = false;   // the web's bending at the bottom of the groove is weighed
    // The hogging zone, support moment (in magnitude) and axial compression over each intermediate support
    // under each of the design's own analyses (all parts, then its arrangements), when the bottom flange over
    // the supports is weighed along the hogging zones; empty otherwise. Each once.
    std::vector<BottomFlangeDemand> BottomFlangePairs;
    double MaxMoment = 0.0;  // the largest over the design's analyses, kgf·m
    double MaxShear = 0.0;   // kgf
    // Per span, the points of the shear lines of all the design's own analyses (KeepExtremeCorners), when the
    // usual reading keeps formula 55 and the deflection by the shear line of the whole beam is weighed; empty
    // in the strict reading.
    std::vector<std::vector<ShearLinePoint>> SpanDeflectionPairs;
    // Per span, the largest EI·w in magnitude among those points (0 without a number among them): the usual
    // deflection, f₀ · (1 + c · (h / l)²), is largest there for every section.
    std::vector<double> SpanLargestBending;
    // Per span, the largest GA·w in magnitude among those points (0 without a number among them).
    std::vector<double> SpanLargestShear;
    std::vector<ShearLineRuns> SpanDeflectionRuns;  // RunsOf each span's points
};

// The variants of the design of form, input being its analysis and arrangements those it checks. Refused
// as the analyses are. input and arrangements must outlive the result.
Outcome<SelectionNoteVariants> PrepareSelectionNotes(const FormState& form, char decimalSeparator,
                                                     const DesignInput& input,
                                                     const std::vector<LoadArrangement>& arrangements);

// Tells whether some note changes the verdict of a section; each thread has its own.
class TSelectionNotes {
public:
    // input: the design's analysis with the live load on every part.
    TSelectionNotes(const SelectionNoteVariants& variants, const DesignInput& input,
                    FlangeRestraint restraint);
    // Whether some note would fail section, passing as computed under input; the notes are weighed only
    // up to the first that does.
    bool ChangesVerdict(const TMarka& row, const TCalculateSection& section);

private:
    // Whether the deflection with the shear along the whole span fails a span of the section as the check's
    // note finds it.
    bool DeflectionShearChanges(const TCalculateSection& section) const;
    // The largest usual deflection of a span over its points, f₀ · shearTerm in magnitude.
    double UsualDeflection(const TCalculateSection& section, std::size_t span, double shearTerm) const;

    const SelectionNoteVariants& Variants;
    const DesignInput& Input;
    TArrangedChecks Checks;
    std::vector<TSelectionCalculator> Calculators;  // one per stricter analysis, when not shared
    CalculatedRow Scratch;
};

}  // namespace balka
