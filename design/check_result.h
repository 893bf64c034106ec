#pragma once
// The one result of "Проверка": everything the core computes for the chosen section, computed once. The
// window's summary, the check report, its PDF, balka-cli's summary lines and its JSON all read this record;
// none of them decides again which rows a check has, which of them governs or whether the check passed.
// What later checks add (reactions, bearing, notes) becomes a field here.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "design/engineering_notes.h"
#include "design/hole_places.h"
#include "design/load_arrangements.h"
#include "design/section_result.h"
#include "design/summary_rows.h"
#include "input/design_input.h"
#include "input/form_state.h"
#include "input/refusal.h"
#include "input/section_catalog.h"

namespace balka {

// The reaction of one support: with arrangements the largest over them, and the one that gives the design
// value; and its least design value over every arrangement of the live load, relieved or not. On an inclined
// beam the reactions are normal to its axis, the vertical component beside them.
struct ReactionRow {
    int Support = 0;                     // from 1, left first
    std::int32_t X = 0;                  // mm along the beam axis from its left end
    double Design = 0.0;                 // kgf, positive pressing on the support
    double Normative = 0.0;              // kgf
    std::optional<std::size_t> Pattern;  // the arrangement of Design; nothing without arrangements
    double Least = 0.0;                  // kgf; negative: the beam lifts off
    LeastCombination LeastFrom{};        // the analysis of Least
    // The arrangement of Least among Arrangements; nothing without them.
    std::optional<std::size_t> LeastPattern{};
    std::optional<double> Vertical{};  // Design / cos α, kgf, of an inclined beam
};

struct CheckResult {
    // The analysis with the live load on every span; its Diagram holds the points of the diagrams.
    DesignInput Input;
    TCalculateSection Section;  // the chosen section checked under Input
    // With the live load arranged unfavourably, every arrangement checked, the first on every span (Input
    // and Section again); empty otherwise.
    std::vector<LoadArrangement> Arrangements;
    // The summary of each arrangement on its own, in the order of Arrangements.
    std::vector<std::vector<SummaryRow>> ArrangementRows;
    // The summary of the check: SummaryRows of the section, or with arrangements each row of the arrangement
    // that works it hardest (GoverningSummaryRows).
    std::vector<SummaryRow> Rows;
    std::optional<std::size_t> Governing;  // the row of the largest utilisation; nothing when none has one
    // The arrangement whose elastic line the deflection diagram shows: the one of the deflection row worked
    // hardest; 0 without arrangements.
    std::size_t DeflectionArrangement = 0;
    bool Passed = false;                 // every performed check passed, in every arrangement
    std::vector<ReactionRow> Reactions;  // one per support from the left
    // The bearing at each support under its largest design reaction (the arrangement of its reaction).
    std::vector<BearingRecord> Bearing;
    std::vector<EngineeringNote> Notes;  // what a reviewer would raise, in the order of NoteKind
    // The numbers of the notes that change the verdict (VerdictChangingNoteNumbers): Passed stays the verdict
    // as computed, and every document says beside it what these notes change.
    std::vector<std::size_t> VerdictChangingNotes;
    // Where round holes of the standard diameters may go in this section (HoleChartOf).
    std::vector<HoleChartRow> HoleChart;
};

// The chart of the holes of result: under the envelope of its arrangements, else of its one analysis.
std::vector<HoleChartRow> HoleChartOf(const CheckResult& result);

// The result of a section checked under input and, when the live load is arranged, under each arrangement
// (CheckArrangements, the first on every span): its summary, governing row, diagrams and verdict.
CheckResult MakeCheckResult(DesignInput input, TCalculateSection section,
                            std::vector<LoadArrangement> arrangements = {});

// "Проверка" computed without its notes: PrepareCheck, PrepareArrangements when the form asks for them,
// then the result.
Outcome<CheckResult> CalculateCheckWithoutNotes(const FormState& form, char decimalSeparator,
                                                const SectionCatalog& catalog, DesignInput& input);

// "Проверка" computed: CalculateCheckWithoutNotes, then the notes (CheckNotes) and the chart of the holes.
// Refused as they are; input is the validation pass's record, as in PrepareCheck (a field it does not read
// keeps its value), and the result holds a copy of it.
Outcome<CheckResult> CalculateCheck(const FormState& form, char decimalSeparator,
                                    const SectionCatalog& catalog, DesignInput& input);

}  // namespace balka
