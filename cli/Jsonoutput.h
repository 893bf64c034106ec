#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "design/Tcalculatesection.h"
#include "input/Designinput.h"

namespace balka {

// The records as JSON objects whose members carry the records' field names in their declared order.
// Numbers that are not finite become null.
using OrderedJson = nlohmann::ordered_json;

// Every field except AppFolder, the span records included.
OrderedJson DesignInputJson(const DesignInput& input);
OrderedJson SectionJson(const TCalculateSection& section);

// {"design_input": ..., "section": ...}
OrderedJson CheckJson(const DesignInput& input, const TCalculateSection& section);
// {"design_input": ..., "sections": [...]}
OrderedJson SelectionJson(const DesignInput& input, const std::vector<TCalculateSection>& sections);

}  // namespace balka
