/*
 * Turns a parsed formula list into one line of text, so that tests can compare parse trees as
 * strings. Each item is tested against the known item classes in turn, and the first class that
 * matches writes its token. A script's base is given as its position in the list that holds the
 * script, so an item is always described together with that list. Fractions, brackets and roots
 * describe their inner lists through the list overload, which joins the item tokens with single
 * spaces.
 */
#pragma once
// Readable one-line descriptions of parsed formula lists, for comparing parse trees in tests:
//   "h" _0 sub"ст"@0 _3 =
// a quoted text run, _N a blank of N pixels (spacers included), greek"γ", sub/sup/subsup with the index
// of their base item in the same list after @, operators by their sign, frac(...)(...),
// [...] for a square bracket, root(...){index}.

#include <string>

#include "common/utf8.h"
#include "output/formula_items.h"

namespace balka {

namespace frm::fakes {

// Declared ahead so that the item overload can recurse into the nested lists of fractions,
// brackets and roots.
std::string Describe(const TItems& list);

inline std::string Describe(const TItem& item, const TItems& list) {
    // Matches the base by pointer identity against this list alone, so a base held in another list
    // gives "@?". For example, in "h" _0 sub"ст"@0 the script's base is item 0.
    auto baseIndex = [&list](const TItem* base) {
        for (std::size_t i = 0; i < list.Items.size(); ++i) {
            if (list.Items[i].get() == base) {
                return "@" + std::to_string(i);
            }
        }
        return std::string("@?");
    };
    // The checks run in order and the first one that matches returns.
    if (const auto* symbol = dynamic_cast<const TSymbol*>(&item)) {
        return "\"" + Utf16ToUtf8(symbol->Text) + "\"";
    }
    if (const auto* greek = dynamic_cast<const TGreekSymbol*>(&item)) {
        return "greek\"" + Utf16ToUtf8(greek->Text) + "\"";
    }
    if (const auto* space = dynamic_cast<const TSpace*>(&item)) {
        return "_" + std::to_string(space->Width);
    }
    if (const auto* sub = dynamic_cast<const TSub*>(&item)) {
        return "sub\"" + Utf16ToUtf8(sub->Text) + "\"" + baseIndex(sub->Base);
    }
    if (const auto* sup = dynamic_cast<const TSup*>(&item)) {
        return "sup\"" + Utf16ToUtf8(sup->Text) + "\"" + baseIndex(sup->Base);
    }
    // The two texts follow each other as two quoted runs, the subscript first.
    if (const auto* both = dynamic_cast<const TSubSup*>(&item)) {
        return "subsup\"" + Utf16ToUtf8(both->SubText) + "\"\"" + Utf16ToUtf8(both->SupText) + "\"" +
               baseIndex(both->Base);
    }
    if (const auto* fraction = dynamic_cast<const TFraction*>(&item)) {
        return "frac(" + Describe(*fraction->Numerator) + ")(" + Describe(*fraction->Denominator) + ")";
    }
    if (const auto* brace = dynamic_cast<const TSquareBrace*>(&item)) {
        return "[" + Describe(*brace->Content) + "]";
    }
    if (const auto* root = dynamic_cast<const TRoot*>(&item)) {
        return "root(" + Describe(*root->Content) + "){" + Utf16ToUtf8(root->IndexText) + "}";
    }
    if (dynamic_cast<const TDegree*>(&item)) {
        return "deg";
    }
    if (dynamic_cast<const TPlus*>(&item)) {
        return "+";
    }
    if (dynamic_cast<const TMinus*>(&item)) {
        return "-";
    }
    if (dynamic_cast<const TPlusMinus*>(&item)) {
        return "+-";
    }
    if (dynamic_cast<const TMultiply*>(&item)) {
        return "*";
    }
    if (dynamic_cast<const TDivision*>(&item)) {
        return "/";
    }
    if (dynamic_cast<const TEqual*>(&item)) {
        return "=";
    }
    if (dynamic_cast<const TLess*>(&item)) {
        return "<";
    }
    if (dynamic_cast<const TMore*>(&item)) {
        return ">";
    }
    if (dynamic_cast<const TLessEqual*>(&item)) {
        return "<=";
    }
    if (dynamic_cast<const TMoreEqual*>(&item)) {
        return ">=";
    }
    // An item of any class not listed reads as "?", so the test shows it in the string instead of
    // failing here.
    return "?";
}

inline std::string Describe(const TItems& list) {
    std::string text;
    for (const auto& item : list.Items) {
        // The separator goes before every item but the first, so an empty list gives an empty
        // string.
        if (!text.empty()) {
            text += " ";
        }
        text += Describe(*item, list);
    }
    return text;
}

}  // namespace frm::fakes

}  // namespace balka
