#pragma once
// The fields of the web page and the design they hold. The page's fields carry the design file's keys as
// their names, grouped by the file's sections: {"scheme": {"spans": "2", "span_a": "4,8", …}, "loads": {…},
// "load 1": {"type": "point", …}, "hole 1": {"x": …, "diameter": …}, …}, every value a text as typed (flags
// "yes" or "no"; a hole's shape told by the keys of its sizes, typed or not). The design file's
// reader and writer are the one place that knows what the keys mean: the fields are read as a design file
// holding them, and a design is shown by the keys its file is written with.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "input/form_state.h"
#include "input/refusal.h"
#include "input/section_catalog.h"

namespace balka {

using PageFields = nlohmann::ordered_json;

// The form the fields hold, read as the design file fileName would be (FormFromDesignText). Throws what
// the reader throws (DesignFileError naming the key, as its Field).
FormState FormOfFields(const PageFields& fields, const std::string& fileName, const SectionCatalog& catalog,
                       char decimalSeparator);

// The fields of a form: the keys and values of its design file (DesignText), numbers with ".".
PageFields FieldsOfForm(const FormState& form);

// Where the page shows a refusal: {"message", "key" (the field's name, null when no field is at fault),
// "load" (the row of the loads table from 0, null when not a further load's)}.
nlohmann::ordered_json RefusalJson(const Refusal& refusal);

}  // namespace balka
