#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace balka {

// An INI file read with the rules of the Windows profile functions: a section starts with its name in
// square brackets; a value stands after its key and an equals sign on a line of its own; blanks around
// names and values are dropped, as is one pair of quotes around a value; section and key names match
// without regard to case; the first of repeated sections or keys wins; a missing key gives the default.
class IniFile {
public:
    // Longest string a read returns, in characters.
    static constexpr std::size_t kMaxValueLength = 2047;

    // Text already decoded to UTF-8.
    static IniFile Parse(std::string_view text);

    // Reads the file as UTF-8, or as Windows-1251 when it is not valid UTF-8. Throws
    // std::filesystem::filesystem_error naming the path when the file cannot be read.
    static IniFile Load(const std::filesystem::path& path);

    // The value cut to kMaxValueLength characters, or defaultValue when the key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;

    // A decimal integer with optional sign, or hexadecimal after "0x"; defaultValue when the key is
    // missing or its value is not such an integer within 32 bits.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;

private:
    using Entries = std::unordered_map<std::string, std::string>;  // folded key -> value

    const std::string* Find(std::string_view section, std::string_view key) const;

    std::unordered_map<std::string, Entries> sections_;  // folded section name -> its keys
};

// Parses a whole integer value the way ReadInteger does; nothing when it is not one.
std::optional<std::int32_t> ParseProfileInteger(std::string_view text);

}  // namespace balka
