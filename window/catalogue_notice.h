#pragma once
// What the result pane says at start when the section catalogue cannot serve the checks as its file
// means: the file missing or unreadable, no section in it, or what the reader did not take as written
// (its problems and the sections it refused).

#include <QString>
#include <filesystem>
#include <system_error>

#include "input/section_catalog.h"

namespace balka {

// Lines listed at most; the rest are counted.
inline constexpr std::size_t kNoticeLineLimit = 50;

// The notice as HTML for the result pane; empty when there is nothing to say. readError is the reason
// the file could not be read, or no error when catalog is what was read from it.
QString CatalogueNoticeHtml(const std::filesystem::path& file, std::error_code readError,
                            const SectionCatalog& catalog);

}  // namespace balka
