#pragma once
// The formula items: a parsed formula is a TItems, a list of TItem objects in reading order with a
// TSpace spacer between every two of them. Every item has a box of Width x Height pixels and a
// reference line Ascent() pixels below the top of the box; operators, fraction bars and text line up
// on that line. Items are sized when they are made (they measure their text) and drawn later on a
// canvas at (left edge of the box, y of the reference line).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "output/formula_canvas.h"

namespace balka {

namespace frm {

// Fixed layout values, in pixels.
inline constexpr int ItemHeight = 23;          // height of every single-line item
inline constexpr int SingleLineAscent = 11;    // its reference line below the top
inline constexpr int RowGap = 15;              // blank between two rows of a picture
inline constexpr int MaxRowWidth = 690;        // rows are broken to stay within this, pictures cut at it
inline constexpr int BreakLookBack = 300;      // how far back from the row's end a break is looked for
inline constexpr int MaxPictureHeight = 2000;  // taller pictures are cut off at the bottom
inline constexpr int MaxNesting = 200;         // fractions, brackets and roots inside each other, at most
inline constexpr int MaxSpaceWidth = 10000;    // largest |width| of an "sp" blank

// What items need while a formula is being parsed and sized.
struct TTypesetContext {
    const TTextMeasurer& Measurer;
    std::string_view Formula;  // the whole formula text (UTF-8), for error messages
};

class TItems;

class TItem {
public:
    virtual ~TItem() = default;
    TItem(const TItem&) = delete;
    TItem& operator=(const TItem&) = delete;

    // Distance from the top of the box to the reference line.
    virtual int Ascent() const { return SingleLineAscent; }
    // The copy that starts the next row when a row is broken at this item; only the signs at which a
    // row may break (BreakPriority > 0) have one.
    virtual std::unique_ptr<TItem> CloneForBreak() const { return nullptr; }
    virtual void Draw(TCanvas& canvas, int x, int y) const = 0;

    int MarginLeft = 1;   // blank pixels inside the box before the drawn sign
    int MarginRight = 1;  // and after it
    int Width = 0;
    int Height = 0;
    // Spacer between items L and N: L's GapAfter when N's GapPriority is lower than L's, else N's GapBefore.
    int GapBefore = 3;
    int GapAfter = 3;
    int GapPriority = 0;
    // 0: a row may not break here; 1: may (plus, minus, plus-minus); 2: preferred (relations).
    int BreakPriority = 0;

protected:
    TItem() = default;
};

// A blank: the spacers between items, "$sp${n}", and the neutral base of a script that opens a list.
class TSpace : public TItem {
public:
    explicit TSpace(int width);
    void Draw(TCanvas&, int, int) const override {}
};

// A run of ordinary characters in the text font.
class TSymbol : public TItem {
public:
    TSymbol(std::u16string text, const TTypesetContext& context);
    void Draw(TCanvas& canvas, int x, int y) const override;
    std::u16string Text;
    int TextOffset = 0;
};

// "&name&": the Greek letter of the name, or the name itself when it is not a known letter.
class TGreekSymbol : public TItem {
public:
    TGreekSymbol(std::u16string text, const TTypesetContext& context);
    void Draw(TCanvas& canvas, int x, int y) const override;
    std::u16string Text;
    int TextOffset = 0;
};

// Subscript and superscript: plain text in the script font, placed against the item before them
// (`Base`, owned by the same list or row).
class TSub : public TItem {
public:
    TSub(std::u16string text, const TItem& base, const TTypesetContext& context);
    void Draw(TCanvas& canvas, int x, int y) const override;
    std::u16string Text;
    int TextOffset = 0;
    const TItem* Base;
};

class TSup : public TItem {
public:
    TSup(std::u16string text, const TItem& base, const TTypesetContext& context);
    void Draw(TCanvas& canvas, int x, int y) const override;
    std::u16string Text;
    int TextOffset = 0;
    const TItem* Base;
};

class TSubSup : public TItem {
public:
    TSubSup(std::u16string subText, std::u16string supText, const TItem& base,
            const TTypesetContext& context);
    void Draw(TCanvas& canvas, int x, int y) const override;
    std::u16string SubText;
    std::u16string SupText;
    int SubOffset = 0;
    int SupOffset = 0;
    const TItem* Base;
};

// The degree sign: a small circle.
class TDegree : public TItem {
public:
    TDegree();
    void Draw(TCanvas& canvas, int x, int y) const override;
    int Size = 4;
};

class TFraction : public TItem {
public:
    TFraction(std::u16string numerator, std::u16string denominator, const TTypesetContext& context,
              int depth);
    ~TFraction() override;
    int Ascent() const override;
    void Draw(TCanvas& canvas, int x, int y) const override;
    std::unique_ptr<TItems> Numerator;
    std::unique_ptr<TItems> Denominator;
    int BarOverhang = 3;
    int NumeratorShift = 0;
    int DenominatorShift = 0;
};

class TSquareBrace : public TItem {
public:
    TSquareBrace(std::u16string content, const TTypesetContext& context, int depth);
    ~TSquareBrace() override;
    int Ascent() const override;
    void Draw(TCanvas& canvas, int x, int y) const override;
    std::u16string ContentText;
    int InnerGap = 2;
    int BracketWidth = 4;
    std::unique_ptr<TItems> Content;
};

// A root sign over the radicand; the index "2" makes a square root (no index drawn).
class TRoot : public TItem {
public:
    TRoot(std::u16string radicand, std::u16string index, const TTypesetContext& context, int depth);
    ~TRoot() override;
    int Ascent() const override;
    void Draw(TCanvas& canvas, int x, int y) const override;
    bool IsSquareRoot() const { return IndexText == u"2"; }
    std::u16string RadicandText;
    std::u16string IndexText;
    std::unique_ptr<TItems> Content;
    int TickY = 0;
    int IndexWidth = 0;
    int IndexOffset = 0;
    int ContentX = 0;
    float ShortRun = 0;
    float LongRun = 0;
};

// Signs drawn with lines; Width = MarginLeft + GlyphSize + MarginRight.
class TOperator : public TItem {
public:
    void Draw(TCanvas&, int, int) const override {}
    int GlyphSize = 0;

protected:
    TOperator(int glyphSize, int marginLeft, int marginRight, int breakPriority);
};

// Plus, minus and plus-minus: a row may break at them.
class TPlus : public TOperator {
public:
    TPlus();
    std::unique_ptr<TItem> CloneForBreak() const override;
    void Draw(TCanvas& canvas, int x, int y) const override;
};

class TMinus : public TOperator {
public:
    TMinus();
    std::unique_ptr<TItem> CloneForBreak() const override;
    void Draw(TCanvas& canvas, int x, int y) const override;
};

class TPlusMinus : public TOperator {
public:
    TPlusMinus();
    std::unique_ptr<TItem> CloneForBreak() const override;
    void Draw(TCanvas& canvas, int x, int y) const override;
};

// A centred dot.
class TMultiply : public TOperator {
public:
    TMultiply();
    void Draw(TCanvas& canvas, int x, int y) const override;
};

// A slanted stroke.
class TDivision : public TOperator {
public:
    TDivision();
    void Draw(TCanvas& canvas, int x, int y) const override;
};

// Relations: the preferred places to break a row.
class TEqual : public TOperator {
public:
    TEqual();
    std::unique_ptr<TItem> CloneForBreak() const override;
    void Draw(TCanvas& canvas, int x, int y) const override;
};

class TLess : public TOperator {
public:
    TLess();
    std::unique_ptr<TItem> CloneForBreak() const override;
    void Draw(TCanvas& canvas, int x, int y) const override;
};

class TMore : public TOperator {
public:
    TMore();
    std::unique_ptr<TItem> CloneForBreak() const override;
    void Draw(TCanvas& canvas, int x, int y) const override;
};

class TLessEqual : public TOperator {
public:
    TLessEqual();
    std::unique_ptr<TItem> CloneForBreak() const override;
    void Draw(TCanvas& canvas, int x, int y) const override;
};

class TMoreEqual : public TOperator {
public:
    TMoreEqual();
    std::unique_ptr<TItem> CloneForBreak() const override;
    void Draw(TCanvas& canvas, int x, int y) const override;
};

// A parsed formula or sub-formula (numerator, denominator, bracket content, radicand).
class TItems {
public:
    explicit TItems(std::u16string text);
    TItems(const TItems&) = delete;
    TItems& operator=(const TItems&) = delete;

    // Builds Items from Text by the markup rules (formula_parser.cpp). `depth` counts the fractions,
    // brackets and roots this list sits in; throws FormulaError for a bad "sp" width or nesting deeper
    // than MaxNesting.
    void Parse(const TTypesetContext& context, int depth = 0);
    // Appends the item after a spacer chosen by the gap rule (no spacer before the first item).
    void Add(std::unique_ptr<TItem> item);
    // Draws the items left to right on the line `top` + Ascent.
    void Draw(TCanvas& canvas, int x, int top) const;
    // Hands the items over (to the rows of a picture), leaving the list empty.
    std::vector<std::unique_ptr<TItem>> TakeItems();

    std::u16string Text;
    int Width = 0;
    int Height = 0;
    int Ascent = SingleLineAscent;
    std::vector<std::unique_ptr<TItem>> Items;
};

}  // namespace frm

}  // namespace balka
