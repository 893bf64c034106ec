#pragma once

#include <filesystem>
#include <string>

#include "input/section_catalog.h"
#include "output/run_temporaries.h"

namespace balka {

// The catalogue as one HTML table fragment (no html, head or body element): a header row, then one row
// per section, the first row of each set carrying the set number over all rows of the set. Catalogue
// texts are written as they are. A catalogue that gives the web's capacities of some section has three more
// columns, each a capacity without and with stiffeners ("2000 / 3200", "-" where not given).
std::string CatalogTableHtml(const SectionCatalog& catalog);

// The table as a whole document titled "Сортамент".
std::string CatalogDocument(const SectionCatalog& catalog);

// Saves the document: one line followed by CR LF, replacing any earlier file in one step; its temporary is
// held in temporaries when given (TRunTemporaries). Throws FileWriteError naming the path when the file
// cannot be written.
void SaveCatalogTable(const SectionCatalog& catalog, const std::filesystem::path& path,
                      TRunTemporaries* temporaries = nullptr);

}  // namespace balka
