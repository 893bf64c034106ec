#pragma once
// The unfavourable arrangement of the live load on a continuous beam: the same section checked once per
// arrangement (the permanent load on every part, the live load on a set of the loadable parts: the spans
// and the overhangs, the live part of each further load with the part it stands on), and the summary that
// takes for each row the arrangement in which it is worked hardest.

#include <cstddef>
#include <string>
#include <vector>

#include "design/section_result.h"
#include "design/summary_rows.h"
#include "input/beam_parts.h"
#include "input/design_input.h"
#include "input/form_state.h"
#include "input/refusal.h"
#include "input/run_analysis.h"

namespace balka {

struct LoadArrangement {
    std::vector<int> LiveSpans;                 // the spans (from 1) the live load lies on
    DesignInput Input;                          // the analysis under this arrangement
    TCalculateSection Section;                  // the section checked under it
    std::vector<OverhangSide> LiveOverhangs{};  // the overhangs the live load lies on, left first
};

// "на всех пролетах", "на пролете В", "на пролетах А и С": where the live load lies, for a sentence that
// begins "временная нагрузка".
std::string ArrangementPlace(const std::vector<int>& liveSpans, std::size_t spanCount);
// "все", "Б", "А, В": the same in a table cell.
std::string ArrangementShortPlace(const std::vector<int>& liveSpans, std::size_t spanCount);
// The same for a design with overhangs, input being the arrangement's: "на всех пролетах и консолях",
// "на пролете А и на консоли справа", "на консолях слева и справа"; as above without overhangs.
std::string ArrangementPlace(const LoadArrangement& arrangement);
// The same for the parts of an arrangement of input.
std::string ArrangementPlace(const LiveParts& live, const DesignInput& input);
// "все", "А, консоль справа", "консоли слева и справа"; as above without overhangs.
std::string ArrangementShortPlace(const LoadArrangement& arrangement);
// "временная нагрузка на консоли справа, постоянная нагрузка с γf = 0,9 на пролете А", "без временной
// нагрузки, постоянная нагрузка с γf = 0,9 на всей балке": what makes a least design value of input.
std::string LeastCombinationPlace(const LeastCombination& combination, const DesignInput& input,
                                  char decimalSeparator);

// The inputs of every arrangement of the live load the form asks for (LiveLoadArrangements), allSpans
// being RunAnalysis's result for the form and the first of them: their live spans and their analyses.
// Empty when the option is off or the beam has one span; refused when an analysis is. The analyses run on
// several threads where there are enough of them. Every arrangement's HoleForces are the largest over them
// all (the first's too, which allSpans's own are not: TakeHoleEnvelope).
Outcome<std::vector<LoadArrangement>> AnalyseArrangements(const FormState& form, const DesignInput& allSpans,
                                                          AnalysisDetail detail = AnalysisDetail::Full);
// The same for the given arrangements, all parts first (EveryLiveLoadArrangement, say).
Outcome<std::vector<LoadArrangement>> AnalyseArrangements(const FormState& form, const DesignInput& allSpans,
                                                          const std::vector<LiveParts>& parts,
                                                          AnalysisDetail detail = AnalysisDetail::Full);

// The holes' forces of the arrangements analysed for input (AnalyseArrangements: the envelope) given to
// input, whose own are those of the live load on every part; nothing without arrangements.
void TakeHoleEnvelope(DesignInput& input, const std::vector<LoadArrangement>& arrangements);

// Every arrangement's section checked: `blank` is the section as made from its catalogue row, before any
// calculation.
void CheckArrangements(std::vector<LoadArrangement>& arrangements, const TCalculateSection& blank,
                       const FormState& form);

// The summary over the arrangements: each row is that of the arrangement where it weighs most (a
// failure first, then the largest utilisation, the first within 1e-9, relative: see RowWeight), and
// names it in Arrangement; a row that takes part in no arrangement is the first arrangement's. Every
// arrangement has the same rows.
std::vector<SummaryRow> GoverningSummaryRows(const std::vector<LoadArrangement>& arrangements);
// The same from the summary of each arrangement on its own (SummaryRows), in the order of the arrangements.
std::vector<SummaryRow> GoverningSummaryRows(const std::vector<std::vector<SummaryRow>>& rowsPerArrangement);

// Folds other's verdicts into worst: every …Passed flag of the section, of its spans, of its bottom-flange
// records (over the supports and over the spans' hogging zones) and of its overhang records stays true only
// when it is true in both.
void KeepWorstVerdicts(TCalculateSection& worst, const TCalculateSection& other);

}  // namespace balka
