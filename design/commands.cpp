/*
 * Runs the program's check and selection commands. Each command starts with RunAnalysis, which
 * fills input and may refuse. It then either calculates the one catalogue row chosen in the form
 * or passes every row to CalculateRowsInOrder. PrepareCheck turns each bad case into a Refusal
 * with no field. PrepareArrangements checks the same chosen row under each load arrangement.
 * PrepareSelection is VisitSelection with a visitor that keeps a copy of every section.
 */
#include "design/commands.h"

#include "design/section_calculation.h"
#include "design/section_from_catalogue.h"
#include "design/selection_notes.h"
#include "input/hole_validation.h"
#include "input/run_analysis.h"

namespace balka {

// The material is quoted exactly as the catalogue row holds it, followed by the two accepted names
// kWoodFlange and kLvlFlange.
std::string UnsupportedFlangeMessage(std::string_view flangeMaterial) {
    return "Материал полок «" + std::string(flangeMaterial) + "» не поддерживается: допустимы «" +
           std::string(kWoodFlange) + "» и «" + std::string(kLvlFlange) + "».";
}

Outcome<TCalculateSection> PrepareCheck(const FormState& form, char decimalSeparator,
                                        const SectionCatalog& catalog, DesignInput& input) {
    // The analysis must run first: it fills input, which CalculateSection and the hole loop below
    // both read.
    if (std::optional<Refusal> refusal = RunAnalysis(form, decimalSeparator, input)) {
        return *refusal;
    }
    // A null row means the form's set and mark match no catalogue row.
    const TMarka* row = FindChosenSection(catalog, form.CBBeamSet, form.CBBeamMarka);
    if (row == nullptr) {
        return Refusal{std::nullopt, std::string(kNoSectionChosenMessage)};
    }
    // A row whose Fault text is non-empty is refused with that fault's message rather than
    // calculated.
    if (!row->Fault.empty()) {
        return Refusal{std::nullopt, SectionFaultMessage(*row)};
    }
    if (!IsKnownFlangeMaterial(row->FlangeMaterial)) {
        return Refusal{std::nullopt, UnsupportedFlangeMessage(row->FlangeMaterial)};
    }
    // The span count sizes the section's per-span results to the beam that was just analysed.
    TCalculateSection section = SectionForCheck(*row, input.Spans.size());
    CalculateSection(section, input, FlangeRestraintOf(form));
    // Holes are tested only after the section is calculated. The first too-deep hole, in input
    // order, ends the check, and its index lets the refusal name it.
    for (std::size_t i = 0; i < input.Holes.size(); ++i) {
        if (std::optional<Refusal> refusal =
                HoleTooDeep(input.Holes[i], i, section.WebHeight, section.MarkName, decimalSeparator)) {
            return *refusal;
        }
    }
    // The first non-finite value the calculation produced replaces the section with a refusal
    // naming that value.
    if (const std::optional<std::string> value = NonFiniteResult(section)) {
        return Refusal{std::nullopt, NotComputableMessage(*value)};
    }
    return section;
}

Outcome<std::vector<LoadArrangement>> PrepareArrangements(const FormState& form,
                                                          const SectionCatalog& catalog,
                                                          const DesignInput& allSpans) {
    Outcome<std::vector<LoadArrangement>> analysed = AnalyseArrangements(form, allSpans);
    auto* arrangements = std::get_if<std::vector<LoadArrangement>>(&analysed);
    // A refusal, or an empty list (the option is off or the beam has one span), goes back
    // unchanged with no section lookup.
    if (arrangements == nullptr || arrangements->empty()) {
        return analysed;
    }
    const TMarka* row = FindChosenSection(catalog, form.CBBeamSet, form.CBBeamMarka);
    if (row == nullptr) {
        return Refusal{std::nullopt, std::string(kNoSectionChosenMessage)};
    }
    // Every arrangement's Section is filled from the same chosen row, so the finiteness test below
    // covers each one.
    CheckArrangements(*arrangements, SectionForCheck(*row, allSpans.Spans.size()), form);
    for (const LoadArrangement& arrangement : *arrangements) {
        if (const std::optional<std::string> value = NonFiniteResult(arrangement.Section)) {
            return Refusal{std::nullopt, NotComputableMessage(*value)};
        }
    }
    return analysed;
}

std::optional<Refusal> VisitSelection(const FormState& form, char decimalSeparator,
                                      const SectionCatalog& catalog, DesignInput& input,
                                      const SectionVisitor& visit, std::optional<std::size_t> helperThreads,
                                      SectionDetail detail) {
    if (std::optional<Refusal> refusal = RunAnalysis(form, decimalSeparator, input)) {
        return refusal;
    }
    // Nobody draws the diagrams of the arrangements a selection checks its sections under.
    Outcome<std::vector<LoadArrangement>> analysed =
        AnalyseArrangements(form, input, AnalysisDetail::WithoutDiagram);
    // The refusal is moved out of the variant, which is not used afterwards.
    if (auto* refusal = std::get_if<Refusal>(&analysed)) {
        return std::move(*refusal);
    }
    const std::vector<LoadArrangement>& arrangements = std::get<std::vector<LoadArrangement>>(analysed);
    // The hole envelope over all arrangements is written into input before any row is calculated,
    // so every row sees the same hole forces.
    TakeHoleEnvelope(input, arrangements);
    // Pointers into catalog.Sets stay valid only while the catalogue outlives this call. Order is
    // set by set, then row by row, which is the order in which rows are visited.
    std::vector<const TMarka*> rows;
    for (const SectionSet& set : catalog.Sets) {
        for (const TMarka& row : set.Sections) {
            rows.push_back(&row);
        }
    }
    // An empty catalogue is refused, so that no empty table is visited.
    if (rows.empty()) {
        return Refusal{std::nullopt, std::string(kEmptyCatalogueMessage)};
    }
    // The notes' own analyses run while the helpers already calculate rows.
    return CalculateRowsInOrder(
        rows, input, arrangements, FlangeRestraintOf(form),
        helperThreads.value_or(SelectionHelperThreads(rows.size())), visit,
        [&] { return PrepareSelectionNotes(form, decimalSeparator, input, arrangements); }, detail);
}

// Unlike VisitSelection, memory grows with the catalogue, since each visited section is copied
// into the vector.
Outcome<std::vector<TCalculateSection>> PrepareSelection(const FormState& form, char decimalSeparator,
                                                         const SectionCatalog& catalog, DesignInput& input) {
    std::vector<TCalculateSection> sections;
    if (std::optional<Refusal> refusal =
            VisitSelection(form, decimalSeparator, catalog, input,
                           [&sections](const TCalculateSection& section, const SelectionRow&) {
                               sections.push_back(section);
                           })) {
        return *refusal;
    }
    return sections;
}

}  // namespace balka
