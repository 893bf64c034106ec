/*
 * Builds the section catalogue from an INI file. The general section gives the number of sets.
 * Each set "Набор N" gives its section count, and each section "Набор N Балка I" gives its mark,
 * materials, grade and dimensions. Sets without sections are left out, so a set's position in the
 * catalogue can differ from its number. Lookups then find a set by the name of its first section
 * and a mark within that set; the first match wins.
 */
#include "input/Sectioncatalog.h"

#include "input/Inifile.h"

namespace balka {

namespace {

const std::string kGeneralSection = "Общее";
const std::string kSetCountKey = "Количество наборов";
const std::string kSectionCountKey = "Количество";

// A missing string reads "-" and a missing or non-integer dimension reads 0, so an absent section
// still yields an entry. Example: setName "Набор 2", index 3 reads section "Набор 2 Балка 3".
TMarka ReadSection(const IniFile& ini, const std::string& setName, std::int32_t index) {
    const std::string section = setName + " Балка " + std::to_string(index);
    TMarka marka;
    marka.MarkName = ini.ReadString(section, "Марка", "-");
    marka.FlangeMaterial = ini.ReadString(section, "Полка", "-");
    marka.WebMaterial = ini.ReadString(section, "Стенка", "-");
    marka.FlangeGrade = ini.ReadString(section, "Сорт", "-");
    marka.Height = ini.ReadInteger(section, "h", 0);
    marka.Width = ini.ReadInteger(section, "b", 0);
    marka.FlangeHeight = ini.ReadInteger(section, "hf", 0);
    marka.WebThickness = ini.ReadInteger(section, "ts", 0);
    marka.SetName = setName;
    return marka;
}

}  // namespace

// A set has no name field of its own; an empty set gets a static empty string, so the returned
// reference outlives the call.
const std::string& SectionSet::Name() const {
    static const std::string kNoName;
    return Sections.empty() ? kNoName : Sections.front().SetName;
}

std::filesystem::path CatalogIniPath(const std::filesystem::path& appFolder) {
    return appFolder / "resource" / "sortament.ini";
}

std::filesystem::path CatalogTablePath(const std::filesystem::path& appFolder) {
    return appFolder / "resource" / "sortament.html";
}

SectionCatalog ReadSectionCatalog(const IniFile& ini) {
    SectionCatalog catalog;
    // A missing, non-integer or negative count runs no set and gives an empty catalogue.
    const std::int32_t setCount = ini.ReadInteger(kGeneralSection, kSetCountKey, 0);
    for (std::int32_t number = 1; number <= setCount; ++number) {
        const std::string setName = "Набор " + std::to_string(number);
        const std::int32_t sectionCount = ini.ReadInteger(setName, kSectionCountKey, 0);
        if (sectionCount <= 0) {
            continue;  // a set without sections has no name to show and nothing to check
        }
        // Keeps the set's number from the file, not its position in Sets.
        SectionSet set{number, {}};
        set.Sections.reserve(static_cast<std::size_t>(sectionCount));
        for (std::int32_t index = 1; index <= sectionCount; ++index) {
            set.Sections.push_back(ReadSection(ini, setName, index));
        }
        catalog.Sets.push_back(std::move(set));
    }
    return catalog;
}

SectionCatalog LoadSectionCatalog(const std::filesystem::path& iniPath) {
    return ReadSectionCatalog(IniFile::Load(iniPath));
}

const SectionSet* FindSectionSet(const SectionCatalog& catalog, std::string_view setName) {
    for (const SectionSet& set : catalog.Sets) {
        // The names are compared exactly here, unlike the case-blind lookups inside IniFile.
        if (set.Name() == setName) {
            return &set;
        }
    }
    return nullptr;
}

const TMarka* FindChosenSection(const SectionCatalog& catalog, std::string_view setName,
                                std::string_view markName) {
    const SectionSet* set = FindSectionSet(catalog, setName);
    if (set == nullptr) {
        return nullptr;
    }
    for (const TMarka& marka : set->Sections) {
        if (marka.MarkName == markName) {
            return &marka;
        }
    }
    return nullptr;
}

std::vector<std::string> SetNames(const SectionCatalog& catalog) {
    std::vector<std::string> names;
    names.reserve(catalog.Sets.size());
    for (const SectionSet& set : catalog.Sets) {
        names.push_back(set.Name());
    }
    return names;
}

// An unknown set name gives an empty list.
std::vector<std::string> MarkNames(const SectionCatalog& catalog, std::string_view setName) {
    std::vector<std::string> names;
    if (const SectionSet* set = FindSectionSet(catalog, setName)) {
        for (const TMarka& marka : set->Sections) {
            names.push_back(marka.MarkName);
        }
    }
    return names;
}

std::string_view SectionPictureName(int setIndex) {
    // Indices 0 and 2 take "LVL_SECTION"; every other index takes "WOOD_SECTION".
    return setIndex == 0 || setIndex == 2 ? "LVL_SECTION" : "WOOD_SECTION";
}

}  // namespace balka
