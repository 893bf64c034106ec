/*
 * Turns formula markup into one line of UTF-8 text. It reads names and arguments with the same
 * readers as the typesetter but writes characters instead of items. Fractions become "(a)/(b)",
 * square braces "[a]", roots "index√(a)", and runs of blanks are then merged.
 */
#include "output/formula_plain_text.h"

#include <utility>

#include "common/utf8.h"
#include "output/formula_items.h"
#include "output/formula_markup.h"

namespace balka {

namespace frm {

namespace {

class TPlainText {
public:
    // Arguments nested deeper than the typesetter accepts are kept as they are written.
    static std::u16string Of(const std::u16string& text, int depth) {
        // The top level is depth 0, and each fraction, bracket or radicand argument adds 1 through
        // Nested.
        if (depth > MaxNesting) {
            return text;
        }
        TPlainText plain(text, depth);
        plain.Run();
        return std::move(plain.Result);
    }

private:
    TPlainText(const std::u16string& text, int depth) : Text(text), Depth(depth) {}

    void Run() {
        while (Pos < Text.size()) {
            const char16_t c = Text[Pos];
            if (c == u'&') {
                Result += GreekText(ReadName(Text, Pos, u'&'));
            } else if (c == u'$') {
                Command(ReadName(Text, Pos, u'$'));
            } else {
                // Only '*' changes, to a middle dot; the other operator characters are kept as
                // written.
                Result += c == u'*' ? u'\u00B7' : c;
                ++Pos;
            }
        }
    }

    std::u16string Nested(const std::u16string& argument) const { return Of(argument, Depth + 1); }

    void Command(const std::u16string& name) {
        if (name == u"frac") {
            const std::u16string numerator = ReadArgument(Text, Pos);
            const std::u16string denominator = ReadArgument(Text, Pos);
            Result += u"(" + Nested(numerator) + u")/(" + Nested(denominator) + u")";
        } else if (name == u"squarebrace") {
            Result += u"[" + Nested(ReadArgument(Text, Pos)) + u"]";
        } else if (name == u"root") {
            const std::u16string radicand = ReadArgument(Text, Pos);
            const std::u16string index = ReadArgument(Text, Pos);
            // Example: "$root${x}{3}" gives "3√(x)", and the index "2" is dropped, giving "√(x)".
            Result += (index == u"2" ? u"" : index) + u"\u221A(" + Nested(radicand) + u")";
        } else if (name == u"subsup") {
            const std::u16string sub = ReadArgument(Text, Pos);
            // Script arguments are added as written, not passed through Nested, so any markup
            // inside them stays raw; "x$sub${1}" gives "x1".
            Result += sub + u"^" + ReadArgument(Text, Pos);
        } else if (name == u"sub") {
            Result += ReadArgument(Text, Pos);
        } else if (name == u"sup") {
            Result += u"^" + ReadArgument(Text, Pos);
        } else if (name == u"le") {
            Result += u'\u2264';
        } else if (name == u"me") {
            Result += u'\u2265';
        } else if (name == u"pm") {
            Result += u'\u00B1';
        } else if (name == u"deg") {
            Result += u'\u00B0';
        } else if (name == u"sp") {
            // The width is read only to move past it; any width gives one blank, which
            // SingleBlanks may merge.
            ReadArgument(Text, Pos);
            Result += u' ';
        }
    }

    const std::u16string& Text;
    int Depth;
    std::size_t Pos = 0;
    std::u16string Result;
};

// Runs of blanks as one, none at the ends.
std::u16string SingleBlanks(const std::u16string& text) {
    // A blank is kept only after a non-blank, so "  a  b " gives "a b".
    std::u16string result;
    for (const char16_t c : text) {
        if (c != u' ' || (!result.empty() && result.back() != u' ')) {
            result += c;
        }
    }
    if (!result.empty() && result.back() == u' ') {
        result.pop_back();
    }
    return result;
}

}  // namespace

std::string FormulaPlainText(std::string_view formula) {
    return Utf16ToUtf8(SingleBlanks(TPlainText::Of(Utf8ToUtf16(formula), 0)));
}

}  // namespace frm

}  // namespace balka
