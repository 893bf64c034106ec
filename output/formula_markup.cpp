/*
 * Maps Greek letter names to single characters and reads the pieces of formula markup. Both
 * readers take the position by reference and leave it just past what they read, so a caller can
 * read a command name and then its arguments one after another from the same index.
 */
#include "output/formula_markup.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace balka {

namespace frm {

namespace {

struct TGreekLetter {
    std::u16string_view Name;
    char16_t Letter;
};

constexpr std::array<TGreekLetter, 25> GreekLetters{{
    {u"alpha", u'\u03B1'},   {u"beta", u'\u03B2'},    {u"gamma", u'\u03B3'}, {u"delta", u'\u03B4'},
    {u"epsilon", u'\u03B5'}, {u"eta", u'\u03B7'},     {u"theta", u'\u03B8'}, {u"lambda", u'\u03BB'},
    {u"mu", u'\u03BC'},      {u"nu", u'\u03BD'},      {u"phi", u'\u03C6'},   {u"xi", u'\u03BE'},
    {u"sigma", u'\u03C3'},   {u"tau", u'\u03C4'},     {u"omega", u'\u03C9'}, {u"rho", u'\u03C1'},
    {u"pi", u'\u03C0'},      {u"zeta", u'\u03B6'},    {u"chi", u'\u03C7'},   {u"psi", u'\u03C8'},
    {u"upsilon", u'\u03C5'}, {u"omicron", u'\u03BF'}, {u"iota", u'\u03B9'},  {u"kappa", u'\u03BA'},
    {u"sigmaF", u'\u03C2'},
}};

}  // namespace

// A linear, case-sensitive search over the table, so "Alpha" or any unknown name comes back
// unchanged.
std::u16string GreekText(const std::u16string& name) {
    for (const auto& greek : GreekLetters) {
        if (greek.Name == name) {
            return std::u16string(1, greek.Letter);
        }
    }
    return name;
}

// Example: in "&pi&x" with pos 0, start is 1 and end is 3, giving "pi" with pos 4; in "&pi" the
// delimiter is missing, giving "pi" with pos 3. The min keeps substr in range when pos is already
// at or past the end.
std::u16string ReadName(const std::u16string& text, std::size_t& pos, char16_t delimiter) {
    const std::size_t start = pos + 1;
    const std::size_t end = text.find(delimiter, start);
    if (end == std::u16string::npos) {
        pos = text.size();
        return text.substr(std::min(start, text.size()));
    }
    pos = end + 1;
    return text.substr(start, end - start);
}

// Example: "{a{b}}c" at pos 0 gives "a{b}" with pos on 'c', because only braces at depth 1 are
// dropped. A first character that is not a brace leaves depth at 0 and ends the loop after one
// character. At the end of the text the result is empty and pos does not move.
std::u16string ReadArgument(const std::u16string& text, std::size_t& pos) {
    std::u16string result;
    int depth = 0;
    while (pos < text.size()) {
        const char16_t c = text[pos++];
        if (c == u'{') {
            ++depth;
            if (depth > 1) {
                result += c;
            }
        } else if (c == u'}') {
            --depth;
            if (depth > 0) {
                result += c;
            }
        } else {
            result += c;
        }
        if (depth == 0) {
            break;
        }
    }
    return result;
}

}  // namespace frm

}  // namespace balka
