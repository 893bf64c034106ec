#pragma once
// Several PDF documents made apart joined into one: their pages one after another, the document information
// (title, creator) of the first. Through qpdf, which copies each page with what it uses (its fonts, its
// pictures) as it stands: nothing is drawn or compressed again.

#include <filesystem>
#include <string>
#include <vector>

namespace balka {

// The bytes of the joined document. Throws FileWriteError naming target when a part is no PDF that qpdf
// reads or the whole cannot be written.
std::string JoinPdfDocuments(const std::vector<std::string>& parts, const std::filesystem::path& target);

}  // namespace balka
