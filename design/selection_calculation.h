#pragma once
// The rows of "Подбор" calculated: each catalogue row's record checked for the design and handed on in
// catalogue order; a large catalogue is calculated on several threads.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "design/arranged_checks.h"
#include "design/load_arrangements.h"
#include "design/section_calculation.h"
#include "design/section_result.h"
#include "design/selection_row.h"
#include "input/design_input.h"
#include "input/refusal.h"
#include "input/section_catalog.h"

namespace balka {

struct SelectionNoteVariants;

using SectionVisitor = std::function<void(const TCalculateSection&, const SelectionRow&)>;

// One catalogue row calculated: the section's record and its row of the table.
struct CalculatedRow {
    TCalculateSection Section;
    SelectionRow Row;
};

// Calculates catalogue rows for one design: the record under the live load on every span and, with
// arrangements (the first being every span), the worst verdicts over them and the governing row's
// utilisation of the arrangement that works the section hardest.
// Keeps records to work in, so each thread has a calculator of its own.
class TSelectionCalculator {
public:
    // detail: what the row's section holds for the caller; the other arrangements' sections judge only.
    TSelectionCalculator(const DesignInput& input, const std::vector<LoadArrangement>& arrangements,
                         FlangeRestraint restraint, SectionDetail detail = SectionDetail::Full);
    // Fills into, reusing the storage it has.
    void Calculate(const TMarka& row, CalculatedRow& into);

private:
    // With arrangements that share the section data: the section calculated once, each arrangement adding
    // only its own checks.
    void CalculateArranged(const TMarka& row, CalculatedRow& into);

    const DesignInput& Input;
    const std::vector<LoadArrangement>& Arrangements;
    FlangeRestraint Restraint;
    SectionDetail Detail;
    const bool SharedSectionData;
    const TCalculateSection Fresh{};
    TCalculateSection Blank;
    TCalculateSection Arranged;
    TArrangedChecks Checks;
};

// The threads to start besides the caller's: none for a catalogue of usual size, where starting a thread
// costs more than it saves, nor on a single processor; for thousands of rows one fewer than the
// processors, at most three.
std::size_t SelectionHelperThreads(std::size_t rowCount);

// Calculates every row and hands each to visit, in the order of rows and always on the caller's thread.
// With helper threads, they and the caller calculate chunks of rows ahead of the visits, a few chunks at
// most. An exception of a calculation or of visit stops the helpers and reaches the caller; the rows
// after it are not visited.
// With notes, a row that passes also says whether some note would change its verdict.
void CalculateRowsInOrder(const std::vector<const TMarka*>& rows, const DesignInput& input,
                          const std::vector<LoadArrangement>& arrangements, FlangeRestraint restraint,
                          std::size_t helperThreads, const SectionVisitor& visit,
                          const SelectionNoteVariants* notes = nullptr,
                          SectionDetail detail = SectionDetail::Full);

// The notes of a selection prepared for its design, or why the design is refused.
using NotesPreparation = std::function<Outcome<SelectionNoteVariants>()>;

// The same with notes that prepareNotes makes on the caller's thread while the helpers already calculate
// rows: a passing row calculated before the notes were ready is weighed against them before its visit.
// prepareNotes's refusal is returned with no row visited.
std::optional<Refusal> CalculateRowsInOrder(const std::vector<const TMarka*>& rows, const DesignInput& input,
                                            const std::vector<LoadArrangement>& arrangements,
                                            FlangeRestraint restraint, std::size_t helperThreads,
                                            const SectionVisitor& visit, const NotesPreparation& prepareNotes,
                                            SectionDetail detail = SectionDetail::Full);

}  // namespace balka
