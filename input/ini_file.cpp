#include "input/ini_file.h"

#include <functional>
#include <limits>
#include <system_error>
#include <utility>

#include "common/file_reading.h"
#include "common/text_encoding.h"
#include "common/utf8.h"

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

// The Latin and Cyrillic capitals a catalogue's names are written in, in lower case. Each of those letters
// keeps its length in UTF-8 (А..Я and Ѐ..Џ are two bytes, as are а..я and ѐ..џ), so a name folds byte by
// byte in place. FoldAt gives the folded bytes of the character at text[i]: one byte, or the two of a
// letter led by 0xD0.
struct FoldedCharacter {
    unsigned char First = 0;
    unsigned char Second = 0;
    std::size_t Length = 1;
};

FoldedCharacter FoldAt(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 'A' && byte <= 'Z') {
        return {static_cast<unsigned char>(byte + 0x20)};
    }
    if (byte != 0xD0 || i + 1 == text.size()) {
        return {byte};
    }
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (second >= 0x90 && second <= 0x9F) {  // А..П → а..п
        return {0xD0, static_cast<unsigned char>(second + 0x20), 2};
    }
    if (second >= 0xA0 && second <= 0xAF) {  // Р..Я → р..я
        return {0xD1, static_cast<unsigned char>(second - 0x20), 2};
    }
    if (second >= 0x80 && second <= 0x8F) {  // Ѐ..Џ → ѐ..џ
        return {0xD1, static_cast<unsigned char>(second + 0x10), 2};
    }
    return {0xD0, second, 2};
}

// Appends the name folded: copied once, its capitals folded in place.
void AppendFolded(std::string& out, std::string_view name) {
    const std::size_t start = out.size();
    out.append(name);
    char* text = out.data() + start;
    for (std::size_t i = 0; i < name.size();) {
        const FoldedCharacter folded = FoldAt(name, i);
        text[i] = static_cast<char>(folded.First);
        if (folded.Length == 2) {
            text[i + 1] = static_cast<char>(folded.Second);
        }
        i += folded.Length;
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
    std::string Text;    // the decoded text; section bodies are slices of it
    std::string Folded;  // folded section names, back to back
    struct Section {
        Slice Name;  // in Folded
        Slice Body;  // in Text: the lines after the header, up to the next header
    };
    std::vector<Section> Sections;  // every section header of the file, repeats included
    std::vector<std::uint32_t> FirstOccurrences;
    // The first section of each folded name, by open addressing: a slot holds 1 + the section's index,
    // or 0 when empty. The table is a power of two at most half full.
    std::vector<std::uint32_t> Slots;

    // The slot that holds the name, or the empty slot where it would go.
    std::size_t SlotOf(std::string_view name) const {
        const std::size_t mask = Slots.size() - 1;
        for (std::size_t slot = std::hash<std::string_view>{}(name)&mask;; slot = (slot + 1) & mask) {
            if (Slots[slot] == 0 || FoldedText(Sections[Slots[slot] - 1].Name) == name) {
                return slot;
            }
        }
    }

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
    return IniFile::KeyIs(name, name);  // folding gives it back as it is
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
    // Only the headers are found here; the entries of a section are read from its body when asked for,
    // so that a catalogue's hundred thousand sections cost no table of their million entries.
    const auto endBody = [&data](std::size_t end) {
        if (!data->Sections.empty()) {
            Slice& body = data->Sections.back().Body;
            body.Length = static_cast<std::uint32_t>(end - body.Offset);
        }
    };
    // A header is a line whose first character after blanks is '['. Looking for the brackets rather than
    // going line by line passes over the entries in long strides.
    std::size_t at = 0;
    while (at < all.size()) {
        const std::size_t bracket = all.find('[', at);
        if (bracket == std::string_view::npos) {
            break;
        }
        std::size_t lineStart = bracket;
        while (lineStart > 0 && IsBlank(all[lineStart - 1])) {
            --lineStart;
        }
        const std::size_t newline = all.find('\n', bracket);
        const std::size_t end = newline == std::string_view::npos ? all.size() : newline;
        at = end == all.size() ? end : end + 1;
        if (lineStart > 0 && all[lineStart - 1] != '\n') {
            continue;  // a bracket inside a line: the line is no header
        }
        std::string_view line = all.substr(bracket, end - bracket);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        line = Trim(line);
        const std::size_t close = line.find(']');
        const std::string_view name =
            Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
        endBody(lineStart);
        data->Sections.push_back({data->AddFolded(name), Slice{static_cast<std::uint32_t>(at), 0}});
    }
    endBody(all.size());
    // The folded names are complete: the index may now refer into them. A repeated section adds
    // nothing: lookups find the first one.
    std::size_t slots = 2;
    while (slots < 2 * data->Sections.size()) {
        slots *= 2;
    }
    data->Slots.assign(slots, 0);
    for (std::uint32_t i = 0; i < data->Sections.size(); ++i) {
        std::uint32_t& slot = data->Slots[data->SlotOf(data->FoldedText(data->Sections[i].Name))];
        if (slot == 0) {
            slot = i + 1;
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
    const std::uint32_t found = Data_->Slots[Data_->SlotOf(FoldProfileName(name))];
    if (found == 0) {
        return std::nullopt;
    }
    return SectionRef{found - 1};
}

std::optional<std::string_view> IniFile::FindValue(SectionRef section, std::string_view key) const {
    // A key already in its folded form (as the catalogue reader asks) is compared as it stands.
    const bool asItStands = IsFoldedName(key);
    const std::string refolded = asItStands ? std::string() : FoldProfileName(key);
    const std::string_view folded = asItStands ? key : std::string_view(refolded);
    std::string_view body = SectionBody(section);
    while (const std::optional<Entry> entry = NextEntry(body)) {
        if (KeyIs(entry->Key, folded)) {  // the first of repeated keys
            return entry->Value;
        }
    }
    return std::nullopt;
}

std::string_view IniFile::SectionBody(SectionRef section) const {
    return Data_->TextOf(Data_->Sections.at(section.Index).Body);
}

std::optional<IniFile::Entry> IniFile::NextEntry(std::string_view& body) {
    while (!body.empty()) {
        const std::size_t newline = body.find('\n');
        std::string_view line = body.substr(0, newline);
        body.remove_prefix(newline == std::string_view::npos ? body.size() : newline + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos) {
            return Entry{Trim(line.substr(0, equals)), Unquote(Trim(line.substr(equals + 1)))};
        }
    }
    return std::nullopt;
}

bool IniFile::KeyIs(std::string_view key, std::string_view foldedName) {
    if (key.size() != foldedName.size()) {
        return false;  // folding keeps the length
    }
    for (std::size_t i = 0; i < key.size();) {
        const FoldedCharacter folded = FoldAt(key, i);
        if (static_cast<unsigned char>(foldedName[i]) != folded.First ||
            (folded.Length == 2 && static_cast<unsigned char>(foldedName[i + 1]) != folded.Second)) {
            return false;
        }
        i += folded.Length;
    }
    return true;
}

std::string IniFile::ValueText(std::string_view value) {
    if (value.size() <= kMaxValueLength) {
        return std::string(value);  // no more characters than bytes
    }
    return std::string(value.substr(0, Utf8Offset(value, kMaxValueLength)));
}

std::string IniFile::ReadString(SectionRef section, std::string_view key,
                                std::string_view defaultValue) const {
    return ValueText(FindValue(section, key).value_or(defaultValue));
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    const std::optional<SectionRef> found = FindSection(section);
    if (!found) {
        return ValueText(defaultValue);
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
