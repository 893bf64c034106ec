#include "input/Inifile.h"

#include <limits>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "common/Filereading.h"
#include "common/Textencoding.h"
#include "common/Utf8.h"

namespace balka {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// By hand: find_first_not_of searches the set of blanks for every character, and every line, key and value
// of a catalogue is trimmed.
std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin])) {
        ++begin;
    }
    if (begin == text.size()) {
        return text.substr(text.size());  // empty, but still where the text ends
    }
    std::size_t end = text.size();
    while (IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// Appends the name with its Latin and Cyrillic capitals in lower case, the letters a catalogue's names
// are written in. Each of those letters keeps its length in UTF-8 (А..Я and Ѐ..Џ are two bytes, as are
// а..я and ѐ..џ), so the name is copied once and its capitals folded in place, byte by byte.
void AppendFolded(std::string& out, std::string_view name) {
    const std::size_t start = out.size();
    out.append(name);
    char* text = out.data() + start;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 'A' && byte <= 'Z') {
            text[i] = static_cast<char>(byte + 0x20);
        } else if (byte == 0xD0 && i + 1 < name.size()) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if (second >= 0x90 && second <= 0x9F) {  // А..П → а..п
                text[i + 1] = static_cast<char>(second + 0x20);
            } else if (second >= 0xA0 && second <= 0xAF) {  // Р..Я → р..я
                text[i] = static_cast<char>(0xD1);
                text[i + 1] = static_cast<char>(second - 0x20);
            } else if (second >= 0x80 && second <= 0x8F) {  // Ѐ..Џ → ѐ..џ
                text[i] = static_cast<char>(0xD1);
                text[i + 1] = static_cast<char>(second + 0x10);
            }
            ++i;
        }
    }
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<std::int64_t> ParseDigits(std::string_view digits, int base) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : digits) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value * base + digit;
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
            return std::nullopt;
        }
    }
    return value;
}

// A stretch of one of the strings of the file's data.
struct Slice {
    std::uint32_t Offset = 0;
    std::uint32_t Length = 0;
};

}  // namespace

struct IniFile::Data {
    std::string Text;    // the decoded text; values are slices of it
    std::string Folded;  // folded section names and keys, back to back
    struct Entry {
        Slice Key;    // in Folded
        Slice Value;  // in Text
    };
    struct Section {
        Slice Name;  // in Folded
        std::uint32_t FirstEntry = 0;
        std::uint32_t EntryCount = 0;
    };
    std::vector<Entry> Entries;
    std::vector<Section> Sections;  // every section header of the file, repeats included
    std::vector<std::uint32_t> FirstOccurrences;
    std::unordered_map<std::string_view, std::uint32_t> Index;  // folded name -> first section of it

    std::string_view FoldedText(Slice slice) const {
        return std::string_view(Folded).substr(slice.Offset, slice.Length);
    }
    std::string_view TextOf(Slice slice) const {
        return std::string_view(Text).substr(slice.Offset, slice.Length);
    }

    Slice AddFolded(std::string_view name) {
        const auto offset = static_cast<std::uint32_t>(Folded.size());
        AppendFolded(Folded, name);
        return {offset, static_cast<std::uint32_t>(Folded.size() - offset)};
    }
};

std::optional<std::int32_t> ParseProfileInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::optional<std::int64_t> magnitude;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        magnitude = ParseDigits(text.substr(2), 16);
    } else {
        magnitude = ParseDigits(text, 10);
    }
    if (!magnitude) {
        return std::nullopt;
    }
    const std::int64_t value = negative ? -*magnitude : *magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

namespace {

// Whether FoldProfileName would give the name back unchanged.
bool IsFoldedName(std::string_view name) {
    if (name.empty() || IsBlank(name.front()) || IsBlank(name.back())) {
        return name.empty();
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte >= 'A' && byte <= 'Z') {
            return false;
        }
        if (byte == 0xD0 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) <= 0xAF) {
            return false;  // А..Я and Ѐ..Џ
        }
    }
    return true;
}

}  // namespace

std::string FoldProfileName(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    AppendFolded(folded, Trim(name));
    return folded;
}

IniFile::IniFile(std::unique_ptr<Data> data) : Data_(std::move(data)) {}
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;
IniFile::~IniFile() = default;

IniFile IniFile::Parse(std::string text) {
    auto data = std::make_unique<Data>();
    data->Text = std::move(text);
    const std::string_view all = data->Text;
    bool inSection = false;  // keys before the first section belong to none
    std::size_t at = 0;
    while (at < all.size()) {
        const std::size_t newline = all.find('\n', at);
        const std::size_t end = newline == std::string_view::npos ? all.size() : newline;
        std::string_view line = all.substr(at, end - at);
        at = end + 1;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        line = Trim(line);
        if (line.starts_with('[')) {
            const std::size_t close = line.find(']');
            const std::string_view name =
                Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
            data->Sections.push_back(
                {data->AddFolded(name), static_cast<std::uint32_t>(data->Entries.size()), 0});
            inSection = true;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view value = Unquote(Trim(line.substr(equals + 1)));
        const Slice valueSlice{static_cast<std::uint32_t>(value.data() - all.data()),
                               static_cast<std::uint32_t>(value.size())};
        data->Entries.push_back({data->AddFolded(Trim(line.substr(0, equals))), valueSlice});
        ++data->Sections.back().EntryCount;
    }
    // The folded names are complete: the index may now refer into them. A repeated section adds
    // nothing: lookups find the first one.
    data->Index.reserve(data->Sections.size());
    for (std::uint32_t i = 0; i < data->Sections.size(); ++i) {
        if (data->Index.try_emplace(data->FoldedText(data->Sections[i].Name), i).second) {
            data->FirstOccurrences.push_back(i);
        }
    }
    return IniFile(std::move(data));
}

IniFile IniFile::Load(const std::filesystem::path& path) {
    return Parse(DecodeTextFile(ReadFileBytes(path, kMaxFileSize)));
}

std::vector<IniFile::SectionRef> IniFile::Sections() const {
    std::vector<SectionRef> sections;
    sections.reserve(Data_->FirstOccurrences.size());
    for (const std::uint32_t index : Data_->FirstOccurrences) {
        sections.push_back({index});
    }
    return sections;
}

std::string_view IniFile::FoldedName(SectionRef section) const {
    return Data_->FoldedText(Data_->Sections.at(section.Index).Name);
}

std::optional<IniFile::SectionRef> IniFile::FindSection(std::string_view name) const {
    const auto found = Data_->Index.find(FoldProfileName(name));
    if (found == Data_->Index.end()) {
        return std::nullopt;
    }
    return SectionRef{found->second};
}

std::optional<std::string_view> IniFile::FindValue(SectionRef section, std::string_view key) const {
    // A key already in its folded form (as the catalogue reader asks) is compared as it stands.
    const bool asItStands = IsFoldedName(key);
    const std::string refolded = asItStands ? std::string() : FoldProfileName(key);
    const std::string_view folded = asItStands ? key : std::string_view(refolded);
    const Data::Section& s = Data_->Sections.at(section.Index);
    for (std::uint32_t i = s.FirstEntry; i < s.FirstEntry + s.EntryCount; ++i) {
        const Data::Entry& entry = Data_->Entries[i];
        if (Data_->FoldedText(entry.Key) == folded) {  // the first of repeated keys
            return Data_->TextOf(entry.Value);
        }
    }
    return std::nullopt;
}

std::string IniFile::ReadString(SectionRef section, std::string_view key,
                                std::string_view defaultValue) const {
    const std::string_view text = FindValue(section, key).value_or(defaultValue);
    return std::string(text.substr(0, Utf8Offset(text, kMaxValueLength)));
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    const std::optional<SectionRef> found = FindSection(section);
    if (!found) {
        return std::string(defaultValue.substr(0, Utf8Offset(defaultValue, kMaxValueLength)));
    }
    return ReadString(*found, key, defaultValue);
}

std::int32_t IniFile::ReadInteger(SectionRef section, std::string_view key, std::int32_t defaultValue) const {
    const std::optional<std::string_view> value = FindValue(section, key);
    if (!value) {
        return defaultValue;
    }
    return ParseProfileInteger(*value).value_or(defaultValue);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
    const std::optional<SectionRef> found = FindSection(section);
    return found ? ReadInteger(*found, key, defaultValue) : defaultValue;
}

std::size_t IniFile::TextSize() const {
    return Data_->Text.size();
}

}  // namespace balka
