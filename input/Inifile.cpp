#include "input/Inifile.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>

#include "common/Textencoding.h"
#include "common/Utf8.h"

namespace balka {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(kBlanks) + 1 - begin);
}

// Lower case of Latin and Cyrillic capitals, the letters a catalogue's names are written in.
char32_t FoldLetter(char32_t code) {
    if (code >= U'A' && code <= U'Z') {
        return code + 0x20;
    }
    if (code >= 0x0410 && code <= 0x042F) {  // А..Я
        return code + 0x20;
    }
    if (code >= 0x0400 && code <= 0x040F) {  // Ѐ..Џ, Ё among them
        return code + 0x50;
    }
    return code;
}

std::string Fold(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    std::size_t pos = 0;
    while (pos < name.size()) {
        AppendUtf8(folded, FoldLetter(ReadUtf8Character(name, pos)));
    }
    return folded;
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

}  // namespace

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

IniFile IniFile::Parse(std::string_view text) {
    IniFile ini;
    Entries* current = nullptr;  // keys before the first section belong to none
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        line = Trim(line);
        if (line.starts_with('[')) {
            const std::size_t close = line.find(']');
            const std::string_view name =
                Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
            // A repeated section adds nothing: lookups find the first one.
            const auto [it, inserted] = ini.sections_.try_emplace(Fold(name));
            current = inserted ? &it->second : nullptr;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (current == nullptr || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Unquote(Trim(line.substr(equals + 1)));
        current->try_emplace(Fold(key), value);
    }
    return ini;
}

IniFile IniFile::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const std::error_code code = std::filesystem::exists(path)
                                         ? std::make_error_code(std::errc::permission_denied)
                                         : std::make_error_code(std::errc::no_such_file_or_directory);
        throw std::filesystem::filesystem_error("cannot open the file", path, code);
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        throw std::filesystem::filesystem_error("cannot read the file", path,
                                                std::make_error_code(std::errc::io_error));
    }
    return Parse(DecodeUtf8OrCp1251(bytes));
}

const std::string* IniFile::Find(std::string_view section, std::string_view key) const {
    const auto sectionIt = sections_.find(Fold(Trim(section)));
    if (sectionIt == sections_.end()) {
        return nullptr;
    }
    const auto keyIt = sectionIt->second.find(Fold(Trim(key)));
    return keyIt == sectionIt->second.end() ? nullptr : &keyIt->second;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    const std::string* value = Find(section, key);
    const std::string_view text = value != nullptr ? std::string_view(*value) : defaultValue;
    return std::string(text.substr(0, Utf8Offset(text, kMaxValueLength)));
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
    const std::string* value = Find(section, key);
    if (value == nullptr) {
        return defaultValue;
    }
    return ParseProfileInteger(*value).value_or(defaultValue);
}

}  // namespace balka
