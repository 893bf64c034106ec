// Fuzzing the catalogue reader: any bytes are decoded (or refused, naming a line they have), read as an
// INI file and as a section catalogue, and written as the catalogue table. Besides the sanitizers' checks:
// the reader makes no more sections than the file holds or has room for, every text it gives is UTF-8, a
// section is refused exactly when its dimensions make no I-beam, and no catalogue text turns into markup
// of the table.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "common/text_encoding.h"
#include "common/utf8.h"
#include "input/ini_file.h"
#include "input/section_catalog.h"
#include "report/catalog_table.h"

namespace balka {

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::size_t Occurrences(std::string_view text, std::string_view what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

void CheckText(const std::string& text) {
    Require(IsValidUtf8(text));
    Require(Utf8Length(text) <= IniFile::kMaxValueLength);
}

void CheckSection(const TMarka& section, const SectionSet& set) {
    Require(section.SetName == "Набор " + std::to_string(set.Number));
    for (const std::string* text :
         {&section.MarkName, &section.FlangeMaterial, &section.WebMaterial, &section.FlangeGrade}) {
        CheckText(*text);
    }
    Require(IsValidUtf8(section.Fault));
    Require(section.Fault.empty() == SectionGeometryFault(section).empty());
}

}  // namespace

}  // namespace balka

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace balka;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string text;
    try {
        text = DecodeTextFile(std::string(bytes));
    } catch (const TextDecodingError& error) {
        // Mostly UTF-8 and broken, or in an encoding not read at all (line 0): no catalogue is read of it.
        Require(error.Line() <= 1 + Occurrences(bytes, "\n"));
        Require(error.Line() >= 1 || WideTextProblem(bytes).has_value());
        return 0;
    }
    const IniFile ini = IniFile::Parse(std::move(text));
    const SectionCatalog catalog = ReadSectionCatalog(ini);

    std::size_t sections = 0;
    for (const SectionSet& set : catalog.Sets) {
        Require(set.Number >= 1 && !set.Sections.empty());
        for (const TMarka& section : set.Sections) {
            CheckSection(section, set);
        }
        sections += set.Sections.size();
    }
    // A section the file lacks is made only where the file has room for its header, 27 bytes or more.
    Require(sections <=
            ini.Sections().size() + ini.TextSize() / std::string_view("[Набор 1 Балка 1]").size());
    for (const std::string& problem : catalog.Problems) {
        Require(IsValidUtf8(problem));
    }

    const std::string html = CatalogTableHtml(catalog);
    Require(html.starts_with("<table") && html.ends_with("</table>"));
    Require(IsValidUtf8(html));
    // The header row and one row per section: nothing the file says opens a row of its own.
    Require(Occurrences(html, "<tr>") == sections + 1);
    Require(Occurrences(html, "</table>") == 1);
    return 0;
}
