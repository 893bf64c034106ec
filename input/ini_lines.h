#pragma once
// The lines of the program's own INI files, the design file and the project file, as both readers take
// them: a line whose first character is ; or # is a comment, and so is the rest of a line from a ; or #
// that follows a blank; blanks around a name or value are dropped; a value that starts with a double quote
// keeps them and runs to the next lone double quote (two of them inside stand for one), and only blanks and
// a comment may follow it. What each section and key means is the reader's.

#include <string>
#include <string_view>

namespace balka {

// A line that is no section header, key or comment: what is wrong with it, for the reader's message.
struct BadIniLine {
    std::string Problem;
};

// A value a key does not take: why, for the reader's message, which adds where the value stands.
struct BadIniValue {
    std::string Reason;
};

struct IniLine {
    enum class Kind { Blank, Section, Key };
    Kind Type = Kind::Blank;
    std::string Name;  // the section's name between its brackets, or the key
    // A key's value as it stands in the line, for messages: from its opening quote to the end of the line
    // when quoted, else without its comment.
    std::string_view Shown;
    bool Quoted = false;
};

// One line, without its line break. exampleSection names a section of the file for the message of an
// unclosed header ("scheme" gives "например [scheme]"). Throws BadIniLine. Shown points into raw.
IniLine ReadIniLine(std::string_view raw, std::string_view exampleSection);

// The value of a key's line: the text of a quoted value, else the value as it stands. Throws BadIniValue
// for a quoted value without its closing quote or with more than a comment after it.
std::string IniValue(const IniLine& line);

// Throws BadIniValue for a value that is not UTF-8 or holds a control character: what no edit or list of
// the window holds, and a terminal would obey when the text is shown.
void RefuseIniControlCharacters(std::string_view value);

// A text in an encoding the program does not read: why, with what to do, for the reader's message.
struct BadIniText {
    std::string Problem;
};

// The text of a design or project file as UTF-8: one saved in UTF-16 with its byte-order mark (as some
// editors of Windows do) decoded into `decoded`, which then holds it; UTF-8 as it stands. Throws BadIniText
// for UTF-32 and UTF-16 without its mark (WideTextProblem of common/text_encoding.h).
std::string_view IniFileText(std::string_view bytes, std::string& decoded);

// Hands each line of text to line(raw) in order, after a UTF-8 byte-order mark at its start, each without
// its line break (LF or CR LF).
template <class Line>
void ForEachIniLine(std::string_view text, Line&& line) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        line(raw);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

// A value written so that IniValue reads it back as it is: in double quotes (each inner quote doubled)
// when it would otherwise change, having blanks at an end, a double quote first, or a ; or # first or after
// a blank.
std::string IniQuotedWhereNeeded(std::string_view value);

}  // namespace balka
