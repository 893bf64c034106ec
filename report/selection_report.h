#pragma once
// The table of "Подбор": one row per catalogue section with a coloured cell for each group of checks,
// under a row naming its set.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/selection_row.h"
#include "input/form_state.h"

namespace balka {

// The table of "Подбор", handed to `write` in pieces as it is made: the table of a large catalogue is
// too large to be held whole first (100,000 sections make 32 MB).
//
// The rows of the calculated sections, in catalogue order; the table marks passes and fails with the
// colours and gives each row's mass and utilisation, and for a passing row whether some note changes its
// verdict ("Замеч."). The lightest row that passes every performed check is bold and named under the table,
// with the lightest one that passes with no note changing its verdict. Each mark is a link "#section-<index
// into rows>", by which the window learns which row was clicked. The title block (TitleBlockHtml), when
// given, opens the body.
void WriteSelectionReportDocument(const std::vector<SelectionRow>& rows, const VerdictColours& colours,
                                  char decimalSeparator, std::string_view titleBlock,
                                  const std::function<void(std::string_view)>& write);

// The row a link of the document names; nothing for another link.
std::optional<std::size_t> SelectionRowOfLink(std::string_view link);

}  // namespace balka
