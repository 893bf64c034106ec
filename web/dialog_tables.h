#pragma once
// The four coefficient dialogs of the window as the page builds them: each a caption, a heading, pages of
// rows (the live-load dialog has two, the others one) with group headings, and for each row its caption,
// description, value labels and the fields that "OK" fills with it. The tables and texts are the core's
// (input/coefficients.h); the page only lays them out.

#include <nlohmann/json.hpp>

#include "input/coefficients.h"

namespace balka {

// {"service_class": dialog, "deflection": dialog, "permanent_yf": dialog, "live": dialog}, each dialog
// {"caption", "heading" (HTML), "note" (HTML under the table, may be empty), "pages": [{"title", "headings":
// [{"number", "text", "row"}], "rows": [{"caption", "description", "labels": [HTML …], "fields": {key:
// text}}]}]}; the deflection dialog also {"rows_of_items": {"L/150": row, …}}, the row it opens on for
// each item of the list.
nlohmann::ordered_json CoefficientDialogs(char decimalSeparator);

}  // namespace balka
