#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "design/Tcalculatesection.h"
#include "input/Designinput.h"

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

// Every field of the record, the span records included, then SpanStartMm (where the analysis's walk
// over the spans ends: the end of the beam), SchemeResource and FormulaCounter.
OrderedJson DesignInputJson(const DesignInput& input, const DesignInputContext& context);
OrderedJson SectionJson(const TCalculateSection& section);

// {"design_input": ..., "section": ...}
OrderedJson CheckJson(const DesignInput& input, const DesignInputContext& context,
                      const TCalculateSection& section);
// {"design_input": ..., "sections": [...]}
OrderedJson SelectionJson(const DesignInput& input, const DesignInputContext& context,
                          const std::vector<TCalculateSection>& sections);

}  // namespace balka
