#include "input/section_catalog.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "common/bidi_text.h"
#include "common/error.h"
#include "common/message_text.h"
#include "common/text_encoding.h"
#include "input/ini_file.h"

namespace balka {

namespace {

const std::string kGeneralSection = "Общее";
const std::string kSetCountKey = "Количество наборов";
const std::string kSectionCountKey = "Количество";

// Set and section number of a section name written the way the catalogue names them, folded: "набор N"
// (Section 0) or "набор N балка K", numbers in decimal without leading zeros.
struct CatalogName {
    std::int32_t Set = 0;
    std::int32_t Section = 0;
};

std::optional<std::int32_t> TakeNumber(std::string_view& text) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        ++digits;
    }
    if (digits == 0 || digits > 10 || (text[0] == '0')) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + digits, value);  // ten digits at most: it fits
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    text.remove_prefix(digits);
    return static_cast<std::int32_t>(value);
}

std::optional<CatalogName> ParseCatalogName(std::string_view folded) {
    constexpr std::string_view kSet = "набор ";
    constexpr std::string_view kSection = " балка ";
    if (!folded.starts_with(kSet)) {
        return std::nullopt;
    }
    folded.remove_prefix(kSet.size());
    const std::optional<std::int32_t> set = TakeNumber(folded);
    if (!set) {
        return std::nullopt;
    }
    if (folded.empty()) {
        return CatalogName{*set, 0};
    }
    if (!folded.starts_with(kSection)) {
        return std::nullopt;
    }
    folded.remove_prefix(kSection.size());
    const std::optional<std::int32_t> section = TakeNumber(folded);
    if (!section || !folded.empty()) {
        return std::nullopt;
    }
    return CatalogName{*set, *section};
}

std::string SetName(std::int32_t number) {
    return "Набор " + std::to_string(number);
}

// A dimension or count as the catalogue writes it: decimal digits after an optional sign, within 32 bits.
// Nothing else is taken for a number, not even a prefix of one: "300.5", "300мм", "1e9" and "0x12C" read
// as the file holds them would each give a section the file does not describe.
struct CatalogInteger {
    enum class Reading { Number, Missing, NotInteger, OutOfRange };
    Reading Read = Reading::Missing;
    std::int32_t Value = 0;  // 0 unless Read is Number
};

CatalogInteger ParseCatalogInteger(std::optional<std::string_view> text) {
    using Reading = CatalogInteger::Reading;
    if (!text || text->empty()) {
        return {};
    }
    std::string_view digits = *text;
    const bool negative = digits.front() == '-';
    if (digits.front() == '+' || digits.front() == '-') {
        digits.remove_prefix(1);
    }
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return {Reading::NotInteger};
    }
    std::int64_t magnitude = 0;
    for (const char digit : digits) {
        magnitude = magnitude * 10 + (digit - '0');
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
            return {Reading::OutOfRange};
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return {Reading::OutOfRange};
    }
    return {Reading::Number, static_cast<std::int32_t>(value)};
}

// "высота h = «300.5» не является целым числом": what is wrong with the text the file gives for a number;
// empty for a number or no text.
std::string NotANumber(std::string_view name, const CatalogInteger& integer, std::string_view text) {
    switch (integer.Read) {
        case CatalogInteger::Reading::NotInteger:
            return std::string(name) + " = «" + QuotedText(text) + "» не является целым числом";
        case CatalogInteger::Reading::OutOfRange:
            return std::string(name) + " = «" + QuotedText(text) + "» вне допустимого диапазона целых чисел";
        default:
            return {};
    }
}

// The number of sets the section "Общее" announces; what keeps the file from announcing any goes to
// problems.
std::int32_t SetCount(const IniFile& ini, std::vector<std::string>& problems) {
    const std::optional<IniFile::SectionRef> general = ini.FindSection(kGeneralSection);
    if (!general) {
        problems.push_back("Нет раздела [" + kGeneralSection +
                           "] с количеством наборов: наборы не прочитаны.");
        return 0;
    }
    const std::string text = ini.ReadString(*general, kSetCountKey, "");
    const CatalogInteger count = ParseCatalogInteger(text);
    if (count.Read == CatalogInteger::Reading::Missing) {
        problems.push_back("В разделе [" + kGeneralSection +
                           "] не указано количество наборов: наборы не прочитаны.");
    } else if (count.Read != CatalogInteger::Reading::Number) {
        problems.push_back(kGeneralSection + ": " + NotANumber("количество наборов", count, text) +
                           "; наборы не прочитаны.");
    }
    return count.Value;
}

// The keys of a catalogue section, in folded form.
enum Key {
    Mark,
    Flange,
    Web,
    Grade,
    Height,
    Width,
    FlangeHeight,
    WebThickness,
    EndReaction,
    EndReactionStiffened,
    MiddleReaction,
    MiddleReactionStiffened,
    PointLoad,
    PointLoadStiffened,
    KeyCount
};
constexpr std::array<std::string_view, KeyCount> kKeys = {"марка",
                                                          "полка",
                                                          "стенка",
                                                          "сорт",
                                                          "h",
                                                          "b",
                                                          "hf",
                                                          "ts",
                                                          "реакция крайняя",
                                                          "реакция крайняя с ребрами",
                                                          "реакция средняя",
                                                          "реакция средняя с ребрами",
                                                          "нагрузка на пояс",
                                                          "нагрузка на пояс с ребрами"};

// The optional keys of the web's capacities, as the file writes them, with their fields.
struct CapacityKey {
    Key Read;
    std::string_view Name;
    std::optional<std::int32_t> WebCapacities::*Field;
};
constexpr std::array<CapacityKey, 6> kCapacityKeys = {{
    {EndReaction, "Реакция крайняя", &WebCapacities::EndReaction},
    {EndReactionStiffened, "Реакция крайняя с ребрами", &WebCapacities::EndReactionStiffened},
    {MiddleReaction, "Реакция средняя", &WebCapacities::MiddleReaction},
    {MiddleReactionStiffened, "Реакция средняя с ребрами", &WebCapacities::MiddleReactionStiffened},
    {PointLoad, "Нагрузка на пояс", &WebCapacities::PointLoad},
    {PointLoadStiffened, "Нагрузка на пояс с ребрами", &WebCapacities::PointLoadStiffened},
}};

// Why a capacity's text is refused: not an integer, or not a positive force; empty for a capacity given
// as one, or not given at all.
std::string CapacityFault(const CapacityKey& key, std::optional<std::string_view> text,
                          const CatalogInteger& read) {
    const std::string name = "«" + std::string(key.Name) + "»";
    if (read.Read == CatalogInteger::Reading::Number && read.Value <= 0) {
        return name + " = " + std::to_string(read.Value) + " кгс должна быть больше нуля";
    }
    return NotANumber(name, read, text.value_or(""));
}

// "высота h" … as the faults of a section name its dimensions.
std::string_view DimensionName(Key key) {
    switch (key) {
        case Height:
            return "высота h";
        case Width:
            return "ширина полки b";
        case FlangeHeight:
            return "высота полки hf";
        default:
            return "толщина стенки ts";
    }
}

// Reads sections one after another. The sections of a catalogue write the same keys in the same order,
// so the key last seen at the same place in a section tells most keys by one comparison.
class TSectionReader {
public:
    TMarka Read(const IniFile& ini, IniFile::SectionRef section, const std::string& setName) {
        // One pass over the section's entries, the first of repeated keys kept, as a lookup of each key
        // would find it.
        std::array<std::optional<std::string_view>, KeyCount> values;
        std::string_view body = ini.SectionBody(section);
        for (std::size_t place = 0; const std::optional<IniFile::Entry> entry = IniFile::NextEntry(body);
             ++place) {
            const std::size_t key = KeyAt(place, entry->Key);
            if (key < KeyCount && !values[key]) {
                values[key] = entry->Value;
            }
        }
        const auto text = [&values](Key key) {
            return BidiContained(IniFile::ValueText(values[key].value_or("-")));
        };
        TMarka marka;
        marka.MarkName = text(Mark);
        marka.FlangeMaterial = text(Flange);
        marka.WebMaterial = text(Web);
        marka.FlangeGrade = text(Grade);
        // A dimension the file does not give as a number is refused as the file writes it, not as the 0
        // that stands for it.
        const std::pair<Key, std::int32_t TMarka::*> dimensions[] = {{Height, &TMarka::Height},
                                                                     {Width, &TMarka::Width},
                                                                     {FlangeHeight, &TMarka::FlangeHeight},
                                                                     {WebThickness, &TMarka::WebThickness}};
        for (const auto& [key, field] : dimensions) {
            const CatalogInteger integer = ParseCatalogInteger(values[key]);
            marka.*field = integer.Value;
            if (marka.Fault.empty() && integer.Read == CatalogInteger::Reading::Missing) {
                marka.Fault = std::string(DimensionName(key)) + " не указана";
            } else if (marka.Fault.empty()) {
                marka.Fault = NotANumber(DimensionName(key), integer, values[key].value_or(""));
            }
        }
        for (const CapacityKey& key : kCapacityKeys) {
            const CatalogInteger integer = ParseCatalogInteger(values[key.Read]);
            if (integer.Read == CatalogInteger::Reading::Number && integer.Value > 0) {
                marka.Web.*key.Field = integer.Value;
            } else if (marka.Fault.empty()) {
                marka.Fault = CapacityFault(key, values[key.Read], integer);
            }
        }
        marka.SetName = setName;
        if (marka.Fault.empty()) {
            marka.Fault = SectionGeometryFault(marka);
        }
        return marka;
    }

private:
    // The index of the key in kKeys, KeyCount for any other key.
    std::size_t KeyAt(std::size_t place, std::string_view written) {
        if (place < SeenAtPlace_.size() && SeenAtPlace_[place].Written == written) {
            return SeenAtPlace_[place].Key;
        }
        std::size_t key = 0;
        while (key < KeyCount && !IniFile::KeyIs(written, kKeys[key])) {
            ++key;
        }
        if (place < SeenAtPlace_.size()) {
            SeenAtPlace_[place] = {written, key};
        }
        return key;
    }

    struct Seen {
        std::string_view Written;
        std::size_t Key = KeyCount;
    };
    // Places of a real section's keys, and some to spare; the entries of a longer section are matched
    // anew each.
    std::array<Seen, 20> SeenAtPlace_{};
};

// "[Набор 1 Балка 2]": how a section of the set stands in the file.
std::string SectionHeader(const std::string& setName, std::int32_t index) {
    return "[" + setName + " Балка " + std::to_string(index) + "]";
}

// A section the file announces but does not hold.
TMarka MissingSection(const std::string& setName, std::int32_t index) {
    TMarka marka{setName, "-", "-", "-", "-", 0, 0, 0, 0, {}};
    marka.Fault = "в файле нет раздела " + SectionHeader(setName, index);
    return marka;
}

std::string Millimetres(std::int64_t value) {
    return std::to_string(value) + " мм";
}

}  // namespace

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
    const std::int32_t setCount = SetCount(ini, catalog.Problems);
    // The file's own sections drive the reading: the sets it names and the sections it holds of each.
    std::map<std::int32_t, IniFile::SectionRef> setSections;
    std::map<std::int32_t, std::vector<std::pair<std::int32_t, IniFile::SectionRef>>> held;
    for (const IniFile::SectionRef ref : ini.Sections()) {
        const std::optional<CatalogName> name = ParseCatalogName(ini.FoldedName(ref));
        if (!name || name->Set > setCount) {
            continue;
        }
        if (name->Section == 0) {
            setSections.emplace(name->Set, ref);
        } else {
            held[name->Set].emplace_back(name->Section, ref);
        }
    }
    // A section the file lacks is made only while the file has room left for the header it would have
    // needed (the room is shared by all sets), so that no byte of the file stands for more than a few
    // dozen bytes of sections and table rows.
    std::int64_t room = static_cast<std::int64_t>(ini.TextSize());
    TSectionReader reader;
    for (const auto& [number, setSection] : setSections) {
        const std::string setName = SetName(number);
        const std::string countText = ini.ReadString(setSection, kSectionCountKey, "");
        const CatalogInteger counted = ParseCatalogInteger(countText);
        if (const std::string fault = NotANumber("количество сечений", counted, countText); !fault.empty()) {
            catalog.Problems.push_back(setName + ": " + fault + "; набор пропущен.");
        }
        const std::int32_t count = counted.Value;
        if (count <= 0) {
            continue;  // a set without sections has no name to show and nothing to check
        }
        std::vector<std::pair<std::int32_t, IniFile::SectionRef>>& sections = held[number];
        std::sort(sections.begin(), sections.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::erase_if(sections, [count](const auto& section) { return section.first > count; });
        SectionSet set{number, {}};
        const std::int64_t missing = count - static_cast<std::int64_t>(sections.size());
        // The first section's header is the shortest of the set.
        const std::int64_t roomNeeded = missing * static_cast<std::int64_t>(SectionHeader(setName, 1).size());
        if (roomNeeded <= room) {
            room -= roomNeeded;
            set.Sections.reserve(static_cast<std::size_t>(count));
            auto next = sections.begin();
            for (std::int32_t index = 1; index <= count; ++index) {
                if (next != sections.end() && next->first == index) {
                    set.Sections.push_back(reader.Read(ini, next->second, setName));
                    ++next;
                } else {
                    set.Sections.push_back(MissingSection(setName, index));
                }
            }
        } else {
            for (const auto& section : sections) {
                set.Sections.push_back(reader.Read(ini, section.second, setName));
            }
            catalog.Problems.push_back(setName + ": указано сечений " + std::to_string(count) +
                                       ", а в файле их " + std::to_string(sections.size()) +
                                       "; прочитаны только они. Исправьте значение «Количество» в разделе [" +
                                       setName + "].");
        }
        if (!set.Sections.empty()) {
            catalog.Sets.push_back(std::move(set));
        }
    }
    return catalog;
}

std::string SectionGeometryFault(const TMarka& s) {
    const std::pair<std::int32_t, const char*> dimensions[] = {
        {s.Height, "высота h"},
        {s.Width, "ширина полки b"},
        {s.FlangeHeight, "высота полки hf"},
        {s.WebThickness, "толщина стенки ts"},
    };
    for (const auto& [value, name] : dimensions) {
        if (value <= 0) {
            return std::string(name) + " = " + Millimetres(value) + " должна быть больше нуля";
        }
    }
    if (s.FlangeHeight <= kGrooveDepth) {
        return "высота полки hf = " + Millimetres(s.FlangeHeight) +
               " должна быть больше глубины паза под стенку " +
               Millimetres(static_cast<std::int64_t>(kGrooveDepth));
    }
    if (s.Height <= 2 * std::int64_t{s.FlangeHeight}) {
        return "высота h = " + Millimetres(s.Height) +
               " должна быть больше двух высот полки 2·hf = " + Millimetres(2 * std::int64_t{s.FlangeHeight});
    }
    if (s.WebThickness >= s.Width) {
        return "толщина стенки ts = " + Millimetres(s.WebThickness) +
               " должна быть меньше ширины полки b = " + Millimetres(s.Width);
    }
    return {};
}

std::string SectionFaultMessage(const TMarka& section) {
    return section.SetName + ", марка " + section.MarkName + ": " + section.Fault + ".";
}

SectionCatalog LoadSectionCatalog(const std::filesystem::path& iniPath) {
    std::optional<IniFile> ini;
    try {
        ini.emplace(IniFile::Load(iniPath));
    } catch (const TextDecodingError& error) {
        // Read in any one encoding, part of the file would give the wrong texts; none of it is taken.
        SectionCatalog unread;
        unread.Problems.push_back(error.what());
        return unread;
    } catch (const Error& error) {
        throw FileReadError(iniPath, error.Code(), "файл сортамента",
                            "Без сортамента проверка и подбор невозможны: восстановите этот файл или укажите "
                            "папку программы, в которой он есть.");
    }
    return ReadSectionCatalog(*ini);
}

const SectionSet* FindSectionSet(const SectionCatalog& catalog, std::string_view setName) {
    for (const SectionSet& set : catalog.Sets) {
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
    return setIndex == 0 || setIndex == 2 ? "LVL_SECTION" : "WOOD_SECTION";
}

}  // namespace balka
