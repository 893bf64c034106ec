#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace balka {

// An INI file read with the rules of the Windows profile functions: a section starts with its name in
// square brackets; a value stands after its key and an equals sign on a line of its own; blanks around
// names and values are dropped, as is one pair of quotes around a value; section and key names match
// without regard to case; the first of repeated sections or keys wins; a missing key gives the default.
//
// Reading takes time and memory in proportion to the text: the text is kept once, and sections refer
// into it.
class IniFile {
public:
    // Longest string a read returns, in characters.
    static constexpr std::size_t kMaxValueLength = 2047;
    // Largest file Load reads.
    static constexpr std::uintmax_t kMaxFileSize = 64u << 20;

    // Text already decoded to UTF-8.
    static IniFile Parse(std::string text);

    // Reads the file as text (DecodeTextFile). Throws Error of kind File naming the path (ReadFileBytes)
    // when the file cannot be read or is larger than kMaxFileSize.
    static IniFile Load(const std::filesystem::path& path);

    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;
    ~IniFile();

    // A section found once and read many times.
    struct SectionRef {
        std::uint32_t Index;
    };

    // The sections of the file in file order, each name once (a repeated name is the first section of
    // that name).
    std::vector<SectionRef> Sections() const;
    // Name of a section folded to lower case, as lookups compare it ("набор 1 балка 1").
    std::string_view FoldedName(SectionRef section) const;
    std::optional<SectionRef> FindSection(std::string_view name) const;

    // The value cut to kMaxValueLength characters, or defaultValue when the key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    std::string ReadString(SectionRef section, std::string_view key, std::string_view defaultValue) const;

    // An entry of a section: its key as written, blanks dropped, and its value as the file holds it, not
    // cut to kMaxValueLength.
    struct Entry {
        std::string_view Key;
        std::string_view Value;
    };
    // The lines of a section after its header, up to the next header. NextEntry takes the next entry off
    // the front of such text, or gives nothing at its end: a reader that takes every key of a section in
    // one pass, as the catalogue does for its thousands of sections, keeps the first of repeated keys.
    std::string_view SectionBody(SectionRef section) const;
    static std::optional<Entry> NextEntry(std::string_view& body);
    // Whether a key as written is the name given in its folded form (see FoldProfileName).
    static bool KeyIs(std::string_view key, std::string_view foldedName);

    // A value as ReadString gives it: cut to kMaxValueLength characters.
    static std::string ValueText(std::string_view value);

    // A decimal integer with optional sign, or hexadecimal after "0x"; defaultValue when the key is
    // missing or its value is not such an integer within 32 bits.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
    std::int32_t ReadInteger(SectionRef section, std::string_view key, std::int32_t defaultValue) const;

    // Length of the text in bytes (UTF-8).
    std::size_t TextSize() const;

private:
    struct Data;
    explicit IniFile(std::unique_ptr<Data> data);
    std::optional<std::string_view> FindValue(SectionRef section, std::string_view key) const;

    // Held apart so that the views into the text stay valid when the file object moves.
    std::unique_ptr<Data> Data_;
};

// Parses a whole integer value the way ReadInteger does; nothing when it is not one.
std::optional<std::int32_t> ParseProfileInteger(std::string_view text);

// Folds a section or key name the way lookups compare them: trimmed, Latin and Cyrillic capitals in
// lower case.
std::string FoldProfileName(std::string_view name);

}  // namespace balka
