#pragma once
// The JSON of the results, which balka-cli prints and the web page's script API returns.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "design/beam_project_check.h"
#include "design/check_result.h"
#include "design/section_result.h"
#include "design/selection_row.h"
#include "design/summary_rows.h"
#include "input/design_input.h"

namespace balka {

// The records as JSON objects whose members carry the records' field names in their declared order.
// Numbers that are not finite become null.
using OrderedJson = nlohmann::ordered_json;

// What the design input's object carries besides the record's own fields: the scheme picture of the form
// ("1P" ... "3N") and the number of the next formula picture (0 when no report was written).
struct DesignInputContext {
    std::string SchemeResource;
    std::int32_t FormulaCounter = 0;
};

// Every field of the record's field list (VisitFields) under its own name, the span records included, then
// SpanStartMm (where the analysis's walk over the spans ends: the end of the beam), SchemeResource and
// FormulaCounter.
OrderedJson DesignInputJson(const DesignInput& input, const DesignInputContext& context);
// Every field of the record's field list under its own name, its span, principal-stress and bottom-flange
// records included.
OrderedJson SectionJson(const TCalculateSection& section);

// The rows of a check's summary as "summary" lists them, and the index of the governing row (null when
// nothing was checked).
OrderedJson SummaryJson(const std::vector<SummaryRow>& rows);
OrderedJson GoverningJson(const std::optional<std::size_t>& governing);

// {"points": [{"x", "moment", "shear", "deflection"}, ...]}: the diagrams along the beam, deflections in mm
// from bending alone.
OrderedJson DiagramsJson(const DesignInput& input, const TCalculateSection& section);

// {"design_input": ..., "section": ..., "summary": [...], "governing": ..., "diagrams": {...}}, and with
// the live load arranged unfavourably "patterns": [{"live_spans", "design_input", "section", "summary"},
// ...] ("live_overhangs" after "live_spans" for a beam with overhangs or further loads), the summary's rows
// then each the row of its governing arrangement, named in "pattern". The design input, section and
// diagrams are those of the live load on every part.
// "reactions": one object per support; "notes": one per engineering note.
OrderedJson ReactionsJson(const std::vector<ReactionRow>& reactions);
OrderedJson NotesJson(const std::vector<EngineeringNote>& notes);

OrderedJson CheckJson(const CheckResult& check, const DesignInputContext& context);

// {"beams": [{"name", "count", "design", "group", "set", "mark", "verdict", "governing": {"check",
// "utilisation"}, "verdict_changing_notes", "length_m", "mass_kg"}, ...], then the material list, [{"set",
// "mark", "pieces", "length_m", "total_length_m", "mass_kg"}, ...], then "passed"}: a beam's design as the
// project file names it, its group or null, the section it was checked with, its length along the axis and
// mass, one beam; "governing" null when nothing was checked.
// The key of the material list in a project's JSON: the name scripts read, in the engineers' word for a bill
// of materials (спецификация).
inline constexpr const char* kMaterialListKey = "specification";

OrderedJson ProjectJson(const ProjectCheck& project);

// The selection's JSON, {"design_input": ..., "sections": [...], "lightest_passing": ...,
// "lightest_without_notes": ...} as dump(2)
// would write it and a line break, written section by section as the selection makes them, so that a
// catalogue of any size is written without holding it: the design input goes out with the first section
// (or at the end), as it stands then. Each section carries its mass per metre and utilisation.
class SelectionJsonStream {
public:
    SelectionJsonStream(std::ostream& out, const DesignInput& input, DesignInputContext context);
    void Add(const TCalculateSection& section, const SelectionRow& row);
    void Finish(std::optional<std::size_t> lightestPassing, std::optional<std::size_t> lightestWithoutNotes);

private:
    void Begin();

    std::ostream& Out;
    const DesignInput& Input;
    DesignInputContext Context;
    bool Begun = false;
    bool AnySection = false;
};

}  // namespace balka
