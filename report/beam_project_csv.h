#pragma once
// The project's tables for a spreadsheet, beside project.html in its report folder: project.csv (the schedule
// of the beams) and material-list.csv (the material list with a subtotal per section and the totals). Each
// is UTF-8 with a byte-order mark, ";" between fields, a decimal comma and one header line, so that a
// spreadsheet opens it as it is; lines end in CR LF. A field that holds ";", a double quote or a line break
// is quoted ("…", a quote inside doubled); a text of the user's or the catalogue's that a spreadsheet would
// take for a formula (it starts with =, +, -, @) is kept a text by an apostrophe before it.

#include <string>

#include "design/beam_project_check.h"

namespace balka {

inline constexpr const char* kProjectCsvName = "project.csv";
inline constexpr const char* kMaterialListCsvName = "material-list.csv";

// One line per beam: №, mark, count, group, scheme, set and mark of the section checked, the governing check
// and its utilisation in per cent, the verdict, the numbers of the notes that change it, the length and mass
// of one piece.
std::string ProjectScheduleCsv(const ProjectCheck& project);

// One line per section and length of piece (set, mark, pieces, length of a piece, total length, mass); after
// each section's lines its subtotal ("итого" in the column of the piece's length), and last the totals
// ("Итого" in the first column).
std::string MaterialListCsv(const ProjectCheck& project);

}  // namespace balka
