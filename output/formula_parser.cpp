// The formula markup: "$name$" commands with braced arguments, "&name&" Greek letters, the operator
// characters + - * / = < >, and runs of any other characters.

#include <charconv>
#include <string>
#include <utility>

#include "common/functions.h"
#include "common/utf8.h"
#include "output/formula_error.h"
#include "output/formula_items.h"
#include "output/formula_markup.h"

namespace balka {

namespace frm {

namespace {

// Only the single-character signs; a null result tells Run that the character is ordinary text.
std::unique_ptr<TItem> OperatorItem(char16_t c) {
    switch (c) {
        case u'+':
            return std::make_unique<TPlus>();
        case u'-':
            return std::make_unique<TMinus>();
        case u'*':
            return std::make_unique<TMultiply>();
        case u'/':
            return std::make_unique<TDivision>();
        case u'=':
            return std::make_unique<TEqual>();
        case u'<':
            return std::make_unique<TLess>();
        case u'>':
            return std::make_unique<TMore>();
        default:
            return nullptr;
    }
}

// Walks Text once with Pos. Ordinary characters collect in PendingRun and become one TSymbol when
// an operator, Greek letter or command interrupts them, so "ab+c" gives TSymbol "ab", TPlus,
// TSymbol "c". It holds references to the list, its text and the context, so it must not outlive
// them.
class TParser {
public:
    TParser(TItems& list, const TTypesetContext& context, int depth)
        : List(list), Text(list.Text), Context(context), Depth(depth) {}

    void Run() {
        while (Pos < Text.size()) {
            const char16_t c = Text[Pos];
            if (auto sign = OperatorItem(c)) {
                Flush();
                List.Add(std::move(sign));
                ++Pos;
            } else if (c == u'&') {
                Flush();
                // ReadName already moves Pos past the closing '&', so there is no ++Pos here.
                const std::u16string name = ReadName(u'&');
                List.Add(std::make_unique<TGreekSymbol>(GreekText(name), Context));
            } else if (c == u'$') {
                Flush();
                Command(ReadName(u'$'));
            } else {
                PendingRun += c;
                ++Pos;
            }
        }
        // Text after the last sign or command would otherwise be lost.
        Flush();
    }

private:
    void Flush() {
        if (!PendingRun.empty()) {
            List.Add(std::make_unique<TSymbol>(std::move(PendingRun), Context));
            // A moved-from string is only valid, not necessarily empty, so it is cleared before
            // reuse.
            PendingRun.clear();
        }
    }

    std::u16string ReadName(char16_t delimiter) { return frm::ReadName(Text, Pos, delimiter); }
    std::u16string ReadArgument() { return frm::ReadArgument(Text, Pos); }

    // The item a script attaches to: the last one of the list, or a blank of no width when the script
    // opens the list.
    const TItem& ScriptBase() {
        // The reference stays valid as the vector grows, because the vector moves the unique_ptr
        // and not the item it owns.
        if (List.Items.empty()) {
            List.Add(std::make_unique<TSpace>(0));
        }
        return *List.Items.back();
    }

    void AddRaisingAscent(std::unique_ptr<TItem> item) {
        // Only fractions, brackets and roots come through here, so the list's reference line drops
        // to the lowest one among them; scripts and plain items do not change it.
        List.Ascent = MaxInt(List.Ascent, item->Ascent());
        List.Add(std::move(item));
    }

    void CheckNesting() const {
        // At depth 199 a fraction is still allowed and its parts parse at depth 200; at 200 this
        // throws before any argument is read.
        if (Depth >= MaxNesting) {
            throw FormulaError(std::string(Context.Formula), "дроби, скобки и корни вложены глубже " +
                                                                 std::to_string(MaxNesting) + " уровней");
        }
    }

    int SpaceWidth(const std::u16string& argument) const {
        const std::string text = Utf16ToUtf8(argument);
        int value = 0;
        const char* first = text.c_str();
        const char* last = first + text.size();
        // from_chars accepts a leading '-' but not a '+', so "+5" is read as 5.
        if (first != last && *first == '+') {
            ++first;
        }
        const auto [end, error] = std::from_chars(first, last, value);
        // "5px" fails because end stops before last, an empty text or a lone "+" fails because
        // first equals last, and an out-of-range number fails through error.
        const bool whole = error == std::errc{} && end == last && first != last;
        if (!whole || value < -MaxSpaceWidth || value > MaxSpaceWidth) {
            throw FormulaError(std::string(Context.Formula),
                               "ширина пробела $sp$ «" + text + "» не целое число пикселей от " +
                                   std::to_string(-MaxSpaceWidth) + " до " + std::to_string(MaxSpaceWidth));
        }
        return value;
    }

    void Command(const std::u16string& name) {
        if (name == u"frac") {
            CheckNesting();
            // The arguments are read into named locals because the evaluation order of function
            // arguments is unspecified; this keeps the numerator as the first braced argument.
            std::u16string numerator = ReadArgument();
            std::u16string denominator = ReadArgument();
            AddRaisingAscent(std::make_unique<TFraction>(std::move(numerator), std::move(denominator),
                                                         Context, Depth + 1));
        } else if (name == u"squarebrace") {
            CheckNesting();
            AddRaisingAscent(std::make_unique<TSquareBrace>(ReadArgument(), Context, Depth + 1));
        } else if (name == u"root") {
            CheckNesting();
            std::u16string radicand = ReadArgument();
            std::u16string index = ReadArgument();
            AddRaisingAscent(
                std::make_unique<TRoot>(std::move(radicand), std::move(index), Context, Depth + 1));
        } else if (name == u"subsup") {
            std::u16string sub = ReadArgument();
            std::u16string sup = ReadArgument();
            // The base is taken before the script is added, so it is the item that comes just
            // before the script.
            const TItem& base = ScriptBase();
            List.Add(std::make_unique<TSubSup>(std::move(sub), std::move(sup), base, Context));
        } else if (name == u"sub") {
            std::u16string text = ReadArgument();
            const TItem& base = ScriptBase();
            List.Add(std::make_unique<TSub>(std::move(text), base, Context));
        } else if (name == u"sup") {
            std::u16string text = ReadArgument();
            const TItem& base = ScriptBase();
            List.Add(std::make_unique<TSup>(std::move(text), base, Context));
        } else if (name == u"le") {
            List.Add(std::make_unique<TLessEqual>());
        } else if (name == u"me") {
            List.Add(std::make_unique<TMoreEqual>());
        } else if (name == u"pm") {
            List.Add(std::make_unique<TPlusMinus>());
        } else if (name == u"deg") {
            List.Add(std::make_unique<TDegree>());
        } else if (name == u"sp") {
            // A bad width throws before anything is added to the list.
            List.Add(std::make_unique<TSpace>(SpaceWidth(ReadArgument())));
        }
        // Any other name produces nothing; what follows it is ordinary text.
    }

    TItems& List;
    const std::u16string& Text;
    const TTypesetContext& Context;
    int Depth;
    std::size_t Pos = 0;
    std::u16string PendingRun;
};

}  // namespace

void TItems::Parse(const TTypesetContext& context, int depth) {
    TParser(*this, context, depth).Run();
}

}  // namespace frm

}  // namespace balka
