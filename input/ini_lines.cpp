/*
 * Reads and writes single lines of an INI text, checks the text and its values, and reports each
 * problem by throwing BadIniLine, BadIniValue or BadIniText with a message for the user.
 * ReadIniLine sorts a line into a section header or a key, keeping the value as written. IniValue
 * then removes any quotes. IniQuotedWhereNeeded goes the other way, quoting only where ReadIniLine
 * would change the text, and IniFileText gives the text of a file's bytes.
 */
#include "input/ini_lines.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/message_text.h"
#include "common/text_encoding.h"
#include "common/utf8.h"

namespace balka {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsCommentMark(char c) {
    return c == ';' || c == '#';
}

// Text before a comment: ; or # at the start or after a blank.
std::string_view WithoutComment(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A mark inside a word is text: nothing is cut from "a=b;c", while "a = b ;c" ends before
        // ";c".
        if (IsCommentMark(text[i]) && (i == 0 || IsBlank(text[i - 1]))) {
            return text.substr(0, i);
        }
    }
    return text;
}

// The text of a quoted value: from after the opening quote to the next lone quote, a doubled quote
// standing for one. Only blanks and a comment may follow it.
std::string Unquoted(std::string_view quoted) {
    std::string value;
    // Index 0 is the opening quote that ReadIniLine checked; a doubled quote adds one quote and
    // steps past both.
    std::size_t i = 1;
    for (;; ++i) {
        if (i == quoted.size()) {
            throw BadIniValue{"нет закрывающей кавычки; допишите ее"};
        }
        if (quoted[i] == '"') {
            if (i + 1 < quoted.size() && quoted[i + 1] == '"') {
                ++i;
            } else {
                break;
            }
        }
        value += quoted[i];
    }
    // The remainder is trimmed first, so a comment mark right after the quote needs no blank:
    // "a";x is accepted.
    const std::string_view rest = Trim(quoted.substr(i + 1));
    if (!rest.empty() && !IsCommentMark(rest.front())) {
        throw BadIniValue{
            "после закрывающей кавычки может стоять только комментарий; заключите в кавычки все значение"};
    }
    return value;
}

}  // namespace

void RefuseIniControlCharacters(std::string_view value) {
    // Tab is refused here too, though Trim treats it as a blank.
    if (!IsValidUtf8(value)) {
        throw BadIniValue{"текст не в кодировке UTF-8; сохраните файл в кодировке UTF-8"};
    }
    if (std::any_of(value.begin(), value.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
        throw BadIniValue{
            "в нем есть управляющий символ (табуляция, перевод строки или другой); уберите его"};
    }
}

namespace {

// Whether the reader would take the text otherwise than it stands.
bool NeedsQuotes(std::string_view value) {
    // Quotes are needed where Trim would drop edge blanks, where a leading quote would be read as
    // quoting, or where WithoutComment would cut the text.
    if (value.empty()) {
        return false;
    }
    if (IsBlank(value.front()) || IsBlank(value.back()) || value.front() == '"') {
        return true;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (IsCommentMark(value[i]) && (i == 0 || IsBlank(value[i - 1]))) {
            return true;
        }
    }
    return false;
}

}  // namespace

IniLine ReadIniLine(std::string_view raw, std::string_view exampleSection) {
    const std::string_view text = Trim(WithoutComment(raw));
    IniLine line;
    if (text.empty()) {
        return line;
    }
    if (text.front() == '[') {
        if (text.back() != ']') {
            throw BadIniLine{"заголовок раздела «" + QuotedText(text) +
                             "» не закрыт: имя раздела стоит в квадратных скобках, например [" +
                             std::string(exampleSection) + "]."};
        }
        line.Type = IniLine::Kind::Section;
        line.Name = Trim(text.substr(1, text.size() - 2));
        return line;
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        throw BadIniLine{"строка «" + QuotedText(text) +
                         "» — не заголовок раздела, не «ключ = значение» и не комментарий. Исправьте ее или, "
                         "если это комментарий, начните ее знаком «;»."};
    }
    line.Type = IniLine::Kind::Key;
    line.Name = Trim(text.substr(0, equals));
    // A quoted value may hold ; and #: it is taken from the whole line.
    const std::string_view afterEquals = Trim(raw.substr(text.data() - raw.data() + equals + 1));
    line.Quoted = afterEquals.starts_with('"');
    line.Shown = line.Quoted ? afterEquals : Trim(text.substr(equals + 1));
    return line;
}

std::string IniValue(const IniLine& line) {
    return line.Quoted ? Unquoted(line.Shown) : std::string(line.Shown);
}

std::string IniQuotedWhereNeeded(std::string_view value) {
    if (!NeedsQuotes(value)) {
        return std::string(value);
    }
    // Each inner quote is doubled, which Unquoted reads back as one: a"b followed by a blank is
    // written as "a""b " in quotes.
    std::string quoted = "\"";
    for (const char c : value) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

std::string_view IniFileText(std::string_view bytes, std::string& decoded) {
    if (std::optional<std::string> problem = WideTextProblem(bytes)) {
        throw BadIniText{std::move(*problem)};
    }
    if (std::optional<std::string> utf16 = DecodeUtf16File(bytes)) {
        // The returned view points into the caller's decoded string, so that string must outlive
        // the view; otherwise the view is of the bytes themselves.
        decoded = std::move(*utf16);
        return decoded;
    }
    return bytes;
}

}  // namespace balka
