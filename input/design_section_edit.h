#pragma once
// A design file's text with another section written into it, as a selection applied to the design files of a
// project writes it: the [section] keys set and mark take their new values and every other byte of the file
// stays as it was (its comments, its order, its blank lines, its line breaks, its byte-order mark).

#include <string>
#include <string_view>

namespace balka {

// The text of a design file (as LoadDesignFile reads it) with set and mark in its [section]: each key's value
// replaced where it stands, a comment after it kept; a key the section lacks added after its last key; a
// file without the section given one at its end. A file in UTF-16 comes back in UTF-8, which every reader of
// design files takes. The values are written so that the reader takes them back as they are
// (IniQuotedWhereNeeded). A line the reader would refuse is left as it stands.
std::string DesignTextWithSection(std::string_view text, const std::string& set, const std::string& mark);

}  // namespace balka
