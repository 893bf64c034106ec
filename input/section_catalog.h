#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/record_fields.h"

namespace balka {

class IniFile;

// Depth to which the web enters each flange, mm; also the length of one glue line.
inline constexpr double kGrooveDepth = 15.0;

// The design capacity of a section's web where a force goes through it, as its maker tested it, kgf: at an
// end support, at an intermediate support and under a point load on the flange, each without and with web
// stiffeners. Nothing where the catalogue does not give it.
struct WebCapacities {
    std::optional<std::int32_t> EndReaction;           // key "Реакция крайняя"
    std::optional<std::int32_t> EndReactionStiffened;  // key "Реакция крайняя с ребрами"
    std::optional<std::int32_t> MiddleReaction;        // key "Реакция средняя"
    std::optional<std::int32_t> MiddleReactionStiffened;  // key "Реакция средняя с ребрами"
    std::optional<std::int32_t> PointLoad;                // key "Нагрузка на пояс"
    std::optional<std::int32_t> PointLoadStiffened;  // key "Нагрузка на пояс с ребрами"

    bool Any() const {
        return EndReaction || EndReactionStiffened || MiddleReaction || MiddleReactionStiffened ||
               PointLoad || PointLoadStiffened;
    }

    bool operator==(const WebCapacities&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const WebCapacities& w, Visit&& visit) {
    BALKA_FIELD(visit, w, EndReaction);
    BALKA_FIELD(visit, w, EndReactionStiffened);
    BALKA_FIELD(visit, w, MiddleReaction);
    BALKA_FIELD(visit, w, MiddleReactionStiffened);
    BALKA_FIELD(visit, w, PointLoad);
    BALKA_FIELD(visit, w, PointLoadStiffened);
}

// One catalogue section: an I-beam of two flanges and an OSB web, dimensions in millimetres.
struct TMarka {
    std::string SetName;            // "Набор " followed by the set number
    std::string MarkName;           // key "Марка"
    std::string FlangeMaterial;     // key "Полка": "Древесина" or "LVL"
    std::string WebMaterial;        // key "Стенка"
    std::string FlangeGrade;        // key "Сорт"
    std::int32_t Height = 0;        // key "h"
    std::int32_t Width = 0;         // key "b"
    std::int32_t FlangeHeight = 0;  // key "hf"
    std::int32_t WebThickness = 0;  // key "ts"
    // Why the section cannot be checked (its dimensions make no I-beam, or the file lacks it); empty for
    // a sound section.
    std::string Fault{};
    WebCapacities Web{};  // optional keys of the maker's tested capacities

    bool operator==(const TMarka&) const = default;
};

// A numbered set of sections in the order of the file. Only sets with at least one section are kept.
struct SectionSet {
    std::int32_t Number = 0;  // N of "Набор N" in the file
    std::vector<TMarka> Sections;

    // The name of the set is that of its first section; empty for a set without sections.
    const std::string& Name() const;
};

struct SectionCatalog {
    std::vector<SectionSet> Sets;
    // What the reader did not take as the file says it, for the user ("Набор 2: указано ...").
    std::vector<std::string> Problems;
};

// resource/sortament.ini and resource/sortament.html in the program folder.
std::filesystem::path CatalogIniPath(const std::filesystem::path& appFolder);
std::filesystem::path CatalogTablePath(const std::filesystem::path& appFolder);

// Reads the sets "Набор 1" … "Набор S" that the section "Общее" announces, each with the sections
// "Набор N Балка 1" … "Набор N Балка M". A missing text reads "-"; a set whose count is 0 or negative is
// skipped. A count or dimension is decimal digits with an optional sign, within 32 bits: any other text
// reads 0, and a count so read is a problem, a dimension so read (or missing) the section's Fault quoting
// the text. A file without the section "Общее" or its count is a problem too. Texts keep only the
// bidirectional controls matched within them (BidiContained), so that a mark shown in a line of the
// program cannot turn the rest of the line around. A section the file lacks reads as "-" with every dimension
// 0 and its Fault saying so, but the counts are believed only as far as the file could hold them: such
// sections are made only while the file has room for their headers ("[Набор N Балка K]", at least 27 bytes
// each, all the sets' missing sections together), and a set announcing more is read as the sections it holds,
// with a problem reported. So reading takes time and memory in proportion to the file, whatever the counts
// say. Every section's dimensions are checked (SectionGeometryFault). A section may give its web's capacities
// (WebCapacities), each a positive whole number of kgf; any other text of theirs is the section's Fault,
// quoting it.
SectionCatalog ReadSectionCatalog(const IniFile& ini);

// Why the dimensions of a section make no I-beam the checks could judge: a dimension that is not
// positive, flanges too shallow for the web's groove, no web between the flanges, a web as wide as the
// flange. Empty when they are sound.
std::string SectionGeometryFault(const TMarka& section);

// "Набор 1, марка ЛБ-200: <fault>." for a section with a fault.
std::string SectionFaultMessage(const TMarka& section);

// The catalogue file read and decoded. Throws a FileReadError (common/error.h) naming the path, with the
// system's reason as its Code, when the file is missing or cannot be read. A file that is neither UTF-8 nor
// Windows-1251 text (mostly UTF-8 with a line in another encoding) gives an empty catalogue whose problem
// names that line.
SectionCatalog LoadSectionCatalog(const std::filesystem::path& iniPath);

// The first set whose name equals setName exactly; nullptr when there is none.
const SectionSet* FindSectionSet(const SectionCatalog& catalog, std::string_view setName);

// The chosen section: in the first set named setName, the first section whose mark equals markName.
// Texts are compared exactly. nullptr when nothing matches.
const TMarka* FindChosenSection(const SectionCatalog& catalog, std::string_view setName,
                                std::string_view markName);

// Items of the set list, and of the mark list for a chosen set (empty when no set has that name).
std::vector<std::string> SetNames(const SectionCatalog& catalog);
std::vector<std::string> MarkNames(const SectionCatalog& catalog, std::string_view setName);

// Section picture for the position of the chosen set in the set list (-1 = none): the LVL drawing
// for the first and third set, the sawn-timber drawing otherwise.
std::string_view SectionPictureName(int setIndex);

}  // namespace balka
