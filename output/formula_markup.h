#pragma once
// Reading the formula markup, shared by the parser that typesets a formula and by its plain text: the
// names between "$" or "&" delimiters, the braced arguments of a command, and the Greek letters.

#include <cstddef>
#include <string>

namespace balka {

namespace frm {

// The letter of a Greek name ("alpha" gives α), or the name itself when it is not one of the lower-case
// letters.
std::u16string GreekText(const std::u16string& name);

// The characters after the opening delimiter at `pos` up to the next one, with `pos` moved past that;
// the rest of the text when there is none.
std::u16string ReadName(const std::u16string& text, std::size_t& pos, char16_t delimiter);

// One argument at `pos`: a single character, or what lies between a brace and its partner (inner brace
// pairs kept whole), with `pos` moved past it. Only braces are counted; an unbalanced text runs to its
// end.
std::u16string ReadArgument(const std::u16string& text, std::size_t& pos);

}  // namespace frm

}  // namespace balka
