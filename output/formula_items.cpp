/*
 * Builds the pieces of a typeset formula row and draws them. Each constructor measures its text
 * through the context's measurer and sets the item's width, height, margins and spacing. Draw
 * paints the item with x at its left edge and y at its reference line. Fractions, square braces
 * and roots parse their parts into nested TItems lists (depth is passed down) and place those
 * lists around the reference line. TItems::Add puts a TSpace spacer between neighbours and adds up
 * width and height. TItems::Draw then walks the list left to right, advancing x by each item's
 * width.
 */
#include "output/formula_items.h"

#include <array>
#include <cmath>
#include <utility>

#include "common/functions.h"

namespace balka {

namespace frm {

namespace {

// Text runs and Greek letters hang from 9 pixels above the reference line; scripts are placed 13 pixels
// above the point they are given.
constexpr int TextRaise = 9;
// Used for the top of a subscript and for the index of a root.
constexpr int ScriptRaise = 13;

void InitSingleLine(TItem& item) {
    item.Height = ItemHeight;
}

// Scripts start with a 1-pixel left margin and leave a 3-pixel gap after them, at gap priority 1,
// which decides against a neighbour's gap in TItems::Add.
void InitScript(TItem& item) {
    InitSingleLine(item);
    item.MarginLeft = 1;
    item.MarginRight = 0;
    item.GapBefore = 0;
    item.GapAfter = 3;
    item.GapPriority = 1;
}

// Top of a subscript's layout box for an item whose reference line is at y.
int SubscriptTop(const TItem& base, int y) {
    // The subscript's box is raised 13 pixels above the base's bottom edge. Example: a base with
    // Height 20 and Ascent 9 at y = 50 gives a top of 50 + 20 - 9 - 13 = 48.
    return y + base.Height - base.Ascent() - ScriptRaise;
}
int SuperscriptTop(const TItem& base, int y) {
    // The superscript's box starts at the top of the base's box.
    return y - base.Ascent();
}

std::unique_ptr<TItems> ParsedList(std::u16string text, const TTypesetContext& context, int depth) {
    auto list = std::make_unique<TItems>(std::move(text));
    list->Parse(context, depth);
    return list;
}

}  // namespace

// A blank of the given width with no margins. TItems::Add makes these as spacers between items.
TSpace::TSpace(int width) {
    InitSingleLine(*this);
    MarginLeft = 0;
    MarginRight = 0;
    GapBefore = 0;
    GapAfter = 0;
    GapPriority = 1;
    Width = width;
}

TSymbol::TSymbol(std::u16string text, const TTypesetContext& context) : Text(std::move(text)) {
    InitSingleLine(*this);
    MarginLeft = 0;
    MarginRight = 0;
    const TTextExtent extent = context.Measurer.MeasureText(Text, TFontKind::Text);
    // One extra pixel before the text, which is also added to the width.
    TextOffset = extent.Offset + 1;
    Width = extent.Width + 1;
}

void TSymbol::Draw(TCanvas& canvas, int x, int y) const {
    canvas.DrawText(Text, TFontKind::Text, x + TextOffset, y - TextRaise);
}

TGreekSymbol::TGreekSymbol(std::u16string text, const TTypesetContext& context) : Text(std::move(text)) {
    InitSingleLine(*this);
    MarginLeft = 0;
    MarginRight = 0;
    const TTextExtent extent = context.Measurer.MeasureText(Text, TFontKind::Greek);
    TextOffset = extent.Offset;
    Width = extent.Width;
}

void TGreekSymbol::Draw(TCanvas& canvas, int x, int y) const {
    canvas.DrawText(Text, TFontKind::Greek, x + TextOffset, y - TextRaise);
}

// Base is kept as a pointer because Draw reads the base's Height and Ascent, so the base must
// outlive this script.
TSub::TSub(std::u16string text, const TItem& base, const TTypesetContext& context)
    : Text(std::move(text)), Base(&base) {
    InitScript(*this);
    const TTextExtent extent = context.Measurer.MeasureText(Text, TFontKind::Script);
    TextOffset = extent.Offset;
    Width = extent.Width + 1;
}

void TSub::Draw(TCanvas& canvas, int x, int y) const {
    // The extra 1 is the pixel added to Width in the constructor.
    canvas.DrawText(Text, TFontKind::Script, x + 1 + TextOffset, SubscriptTop(*Base, y));
}

TSup::TSup(std::u16string text, const TItem& base, const TTypesetContext& context)
    : Text(std::move(text)), Base(&base) {
    InitScript(*this);
    const TTextExtent extent = context.Measurer.MeasureText(Text, TFontKind::Script);
    TextOffset = extent.Offset;
    Width = extent.Width + 1;
}

void TSup::Draw(TCanvas& canvas, int x, int y) const {
    canvas.DrawText(Text, TFontKind::Script, x + 1 + TextOffset, SuperscriptTop(*Base, y));
}

TSubSup::TSubSup(std::u16string subText, std::u16string supText, const TItem& base,
                 const TTypesetContext& context)
    : SubText(std::move(subText)), SupText(std::move(supText)), Base(&base) {
    InitScript(*this);
    const TTextExtent sub = context.Measurer.MeasureText(SubText, TFontKind::Script);
    const TTextExtent sup = context.Measurer.MeasureText(SupText, TFontKind::Script);
    SubOffset = sub.Offset;
    SupOffset = sup.Offset;
    // Both scripts start at the same x, so the wider one sets the width.
    Width = MaxInt(sub.Width, sup.Width) + 1;
}

void TSubSup::Draw(TCanvas& canvas, int x, int y) const {
    canvas.DrawText(SubText, TFontKind::Script, x + 1 + SubOffset, SubscriptTop(*Base, y));
    canvas.DrawText(SupText, TFontKind::Script, x + 1 + SupOffset, SuperscriptTop(*Base, y));
}

TDegree::TDegree() {
    InitScript(*this);
    // MarginLeft is 1 here, set by InitScript.
    Width = MarginLeft + Size;
}

void TDegree::Draw(TCanvas& canvas, int x, int y) const {
    // A 3x3 ring whose top lies 7 pixels above the reference line.
    canvas.DrawEllipse(x + MarginLeft, y - 7, 3, 3);
}

TFraction::TFraction(std::u16string numerator, std::u16string denominator, const TTypesetContext& context,
                     int depth)
    : Numerator(ParsedList(std::move(numerator), context, depth)),
      Denominator(ParsedList(std::move(denominator), context, depth)) {
    const int nW = Numerator->Width;
    const int dW = Denominator->Width;
    // The narrower part is centred by half the difference, rounded down. Example: a numerator 30
    // wide over a denominator 21 wide shifts the denominator by 4.
    if (nW > dW) {
        DenominatorShift = (nW - dW) / 2;
    } else if (dW > nW) {
        NumeratorShift = (dW - nW) / 2;
    }
    Width = MaxInt(nW, dW) + 2 * BarOverhang + MarginLeft + MarginRight;
    // The extra row holds the bar. Ascent is the numerator's height, so the bar falls on the
    // reference line.
    Height = Numerator->Height + Denominator->Height + 1;
}

TFraction::~TFraction() = default;

int TFraction::Ascent() const {
    return Numerator->Height;
}

void TFraction::Draw(TCanvas& canvas, int x, int y) const {
    const int inner = MarginLeft + BarOverhang;
    // The numerator's box ends just above the bar, and the denominator's box begins the row below
    // it.
    Numerator->Draw(canvas, x + inner + NumeratorShift, y - Numerator->Height);
    Denominator->Draw(canvas, x + inner + DenominatorShift, y + 1);
    // The bar spans the content plus both overhangs, stopping short of the outer margins.
    canvas.DrawLine(x + MarginLeft, y, x + Width - 1 - MarginRight, y);
}

TSquareBrace::TSquareBrace(std::u16string content, const TTypesetContext& context, int depth)
    : ContentText(std::move(content)), Content(ParsedList(ContentText, context, depth)) {
    Width = Content->Width + 2 * InnerGap + 2 * BracketWidth + MarginLeft + MarginRight;
    Height = Content->Height;
}

TSquareBrace::~TSquareBrace() = default;

int TSquareBrace::Ascent() const {
    return Content->Ascent;
}

void TSquareBrace::Draw(TCanvas& canvas, int x, int y) const {
    // t is the top of the content's box. Each bracket is a vertical stroke 1 pixel in from the
    // edge, with 3-pixel arms, running from t + 3 to t + h - 4.
    const int t = y - Content->Ascent;
    const int h = Height;
    const int w = Width;
    const std::array<TPoint, 4> left{
        {{x + 4, t + 3}, {x + 1, t + 3}, {x + 1, t + h - 4}, {x + 4, t + h - 4}}};
    const std::array<TPoint, 4> right{
        {{x + w - 5, t + 3}, {x + w - 2, t + 3}, {x + w - 2, t + h - 4}, {x + w - 5, t + h - 4}}};
    canvas.DrawPolyline(left);
    canvas.DrawPolyline(right);
    Content->Draw(canvas, x + MarginLeft + BracketWidth + InnerGap, t);
}

TRoot::TRoot(std::u16string radicand, std::u16string index, const TTypesetContext& context, int depth)
    : RadicandText(std::move(radicand)),
      IndexText(std::move(index)),
      Content(ParsedList(RadicandText, context, depth)) {
    // 5 pixels of room above the content for the overline, plus 1.
    Height = Content->Height + 6;
    // The sign's geometry is worked out in single precision; the strokes keep their fractional ends.
    const float c = static_cast<float>(Content->Height - 5);
    const float tan70 = std::tan(1.2217305f);
    TickY = static_cast<int>(c - 0.5f * c + 0.5f);
    ShortRun = (0.5f * c) / tan70 + 0.5f;
    LongRun = c / tan70 + 0.5f;
    if (IsSquareRoot()) {
        // A square root has no index, but 3 pixels stay reserved for the sign's lead-in stroke.
        IndexWidth = 3;
    } else {
        const TTextExtent extent = context.Measurer.MeasureText(IndexText, TFontKind::Script);
        IndexOffset = extent.Offset;
        IndexWidth = extent.Width;
    }
    const float indexWidth = static_cast<float>(IndexWidth);
    Width = static_cast<int>(static_cast<float>(Content->Width) + 1 + indexWidth + ShortRun + LongRun +
                             2 * 3 + 1);
    // The content begins 3 pixels to the right of where the slanted stroke meets the overline.
    ContentX = static_cast<int>(1 + indexWidth + ShortRun + LongRun + 3);
}

TRoot::~TRoot() = default;

int TRoot::Ascent() const {
    // The 6 rows added above the content in the constructor.
    return Content->Ascent + 6;
}

void TRoot::Draw(TCanvas& canvas, int x, int y) const {
    const float t = static_cast<float>(y - Content->Ascent);
    const float h = static_cast<float>(Content->Height);
    const float left = static_cast<float>(x + 1);
    const float tick = t + static_cast<float>(TickY);
    const float afterIndex = left + static_cast<float>(IndexWidth);
    const float right = static_cast<float>(x + Width - 2);
    // For an n-th root the lead-in p1 to p2 is level with the index. For a square root it drops
    // one pixel towards p2. p2 to p3 is the thick down-stroke, p3 to p4 rises to the overline at t
    // - 1, and p5 to p6 is the overline's short end.
    const TPointF p1{left, IsSquareRoot() ? tick : tick - 1};
    const TPointF p2{afterIndex, tick - 1};
    const TPointF p3{afterIndex + ShortRun, t + h - 6};
    const TPointF p4{afterIndex + ShortRun + LongRun, t - 1};
    const TPointF p5{right, t - 1};
    const TPointF p6{right, t + 0.5f};
    canvas.DrawLineF(p1, p2, 1);
    canvas.DrawLineF(p2, p3, 2.5f);
    canvas.DrawLineF(p3, p4, 1);
    canvas.DrawLineF(p4, p5, 1);
    canvas.DrawLineF(p5, p6, 1);
    if (!IsSquareRoot()) {
        // The index's box sits 13 pixels above the tick, one pixel right of the root's left pixel.
        canvas.DrawText(IndexText, TFontKind::Script, x + 1 + IndexOffset + 1,
                        y - Content->Ascent + TickY - ScriptRaise);
    }
    // The content's top is placed so that its reference line stays at y.
    Content->Draw(canvas, x + ContentX, y - Content->Ascent);
}

TOperator::TOperator(int glyphSize, int marginLeft, int marginRight, int breakPriority)
    : GlyphSize(glyphSize) {
    InitSingleLine(*this);
    MarginLeft = marginLeft;
    MarginRight = marginRight;
    BreakPriority = breakPriority;
    Width = MarginLeft + GlyphSize + MarginRight;
}

namespace {

// The horizontal stroke of plus, minus and plus-minus, and the vertical one of plus.
void DrawBar(TCanvas& canvas, const TOperator& sign, int x, int y) {
    // The last pixel is GlyphSize - 1 because both ends are covered, so a glyph of size 9 is 9
    // pixels long.
    canvas.DrawLine(x + sign.MarginLeft, y, x + sign.MarginLeft + sign.GlyphSize - 1, y);
}

void DrawUpright(TCanvas& canvas, const TOperator& sign, int x, int y) {
    const int centre = x + sign.MarginLeft + sign.GlyphSize / 2;
    // For size 9 this covers rows y - 4 to y + 4, crossing the bar at its centre.
    canvas.DrawLine(centre, y - sign.GlyphSize / 2, centre, y + sign.GlyphSize / 2);
}

// The line under less-or-equal, greater-or-equal and plus-minus.
void DrawUnderline(TCanvas& canvas, const TOperator& sign, int x, int y) {
    // Six rows below the reference line.
    canvas.DrawLine(x + sign.MarginLeft, y + 6, x + sign.MarginLeft + sign.GlyphSize - 1, y + 6);
}

void DrawLessArms(TCanvas& canvas, const TOperator& sign, int x, int y) {
    const int tip = x + sign.MarginLeft;
    const int open = tip + sign.GlyphSize - 1;
    // For size 9 the open ends lie 4 rows above and below the tip, which is on the reference line.
    const int arm = sign.GlyphSize / 2;
    canvas.DrawLine(open, y - arm, tip, y);
    canvas.DrawLine(tip, y, open, y + arm);
}

void DrawMoreArms(TCanvas& canvas, const TOperator& sign, int x, int y) {
    const int open = x + sign.MarginLeft;
    const int tip = open + sign.GlyphSize - 1;
    const int arm = sign.GlyphSize / 2;
    canvas.DrawLine(open, y - arm, tip, y);
    canvas.DrawLine(tip, y, open, y + arm);
}

constexpr int SignSize = 9;
constexpr int RelationMargin = 4;

}  // namespace

TPlus::TPlus() : TOperator(SignSize, 1, 1, 1) {}
std::unique_ptr<TItem> TPlus::CloneForBreak() const {
    return std::make_unique<TPlus>();
}
void TPlus::Draw(TCanvas& canvas, int x, int y) const {
    DrawBar(canvas, *this, x, y);
    DrawUpright(canvas, *this, x, y);
}

TMinus::TMinus() : TOperator(SignSize, 1, 1, 1) {}
std::unique_ptr<TItem> TMinus::CloneForBreak() const {
    return std::make_unique<TMinus>();
}
void TMinus::Draw(TCanvas& canvas, int x, int y) const {
    DrawBar(canvas, *this, x, y);
}

TPlusMinus::TPlusMinus() : TOperator(SignSize, 1, 1, 1) {}
std::unique_ptr<TItem> TPlusMinus::CloneForBreak() const {
    return std::make_unique<TPlusMinus>();
}
void TPlusMinus::Draw(TCanvas& canvas, int x, int y) const {
    DrawBar(canvas, *this, x, y);
    DrawUpright(canvas, *this, x, y);
    DrawUnderline(canvas, *this, x, y);
}

// A 4-pixel glyph, with 2-pixel gaps before and after at priority 1.
TMultiply::TMultiply() : TOperator(4, 1, 1, 0) {
    GapBefore = 2;
    GapAfter = 2;
    GapPriority = 1;
}
void TMultiply::Draw(TCanvas& canvas, int x, int y) const {
    canvas.FillEllipse(x + MarginLeft, y - 1, 3, 3);
}

TDivision::TDivision() : TOperator(6, 0, 0, 0) {
    GapBefore = 3;
    GapAfter = 1;
    GapPriority = 1;
}
void TDivision::Draw(TCanvas& canvas, int x, int y) const {
    // A slash 6 pixels wide, from 8 rows below to 8 rows above the reference line. It has no
    // margins, so it starts at x.
    canvas.DrawLine(x, y + 8, x + 5, y - 8);
}

TEqual::TEqual() : TOperator(SignSize, RelationMargin, RelationMargin, 2) {}
std::unique_ptr<TItem> TEqual::CloneForBreak() const {
    return std::make_unique<TEqual>();
}
void TEqual::Draw(TCanvas& canvas, int x, int y) const {
    const int from = x + MarginLeft;
    const int to = from + GlyphSize - 1;
    // Two strokes three rows apart, one row above and two rows below the reference line.
    canvas.DrawLine(from, y + 2, to, y + 2);
    canvas.DrawLine(from, y - 1, to, y - 1);
}

TLess::TLess() : TOperator(SignSize, RelationMargin, RelationMargin, 2) {}
std::unique_ptr<TItem> TLess::CloneForBreak() const {
    return std::make_unique<TLess>();
}
void TLess::Draw(TCanvas& canvas, int x, int y) const {
    DrawLessArms(canvas, *this, x, y);
}

TMore::TMore() : TOperator(SignSize, RelationMargin, RelationMargin, 2) {}
std::unique_ptr<TItem> TMore::CloneForBreak() const {
    return std::make_unique<TMore>();
}
void TMore::Draw(TCanvas& canvas, int x, int y) const {
    DrawMoreArms(canvas, *this, x, y);
}

TLessEqual::TLessEqual() : TOperator(SignSize, RelationMargin, RelationMargin, 2) {}
std::unique_ptr<TItem> TLessEqual::CloneForBreak() const {
    return std::make_unique<TLessEqual>();
}
void TLessEqual::Draw(TCanvas& canvas, int x, int y) const {
    DrawLessArms(canvas, *this, x, y);
    DrawUnderline(canvas, *this, x, y);
}

TMoreEqual::TMoreEqual() : TOperator(SignSize, RelationMargin, RelationMargin, 2) {}
std::unique_ptr<TItem> TMoreEqual::CloneForBreak() const {
    return std::make_unique<TMoreEqual>();
}
void TMoreEqual::Draw(TCanvas& canvas, int x, int y) const {
    DrawMoreArms(canvas, *this, x, y);
    DrawUnderline(canvas, *this, x, y);
}

TItems::TItems(std::u16string text) : Text(std::move(text)) {}

void TItems::Add(std::unique_ptr<TItem> item) {
    if (!Items.empty()) {
        const TItem& last = *Items.back();
        // The previous item's GapAfter wins only when the new item has the lower gap priority.
        // Otherwise the new item's GapBefore is used. Example: a TMultiply after a script has the
        // same priority 1, so its GapBefore of 2 is used.
        const int gap = item->GapPriority < last.GapPriority ? last.GapAfter : item->GapBefore;
        auto spacer = std::make_unique<TSpace>(gap);
        // The spacer is a real item, so its width counts in the list's width just as it advances x
        // in Draw.
        Width += spacer->Width;
        Items.push_back(std::move(spacer));
    }
    Width += item->Width;
    // The row is as tall as its tallest item.
    Height = MaxInt(Height, item->Height);
    Items.push_back(std::move(item));
}

void TItems::Draw(TCanvas& canvas, int x, int top) const {
    for (const auto& item : Items) {
        // Every item gets the same reference line, top + Ascent, so their reference lines align.
        item->Draw(canvas, x, top + Ascent);
        x += item->Width;
    }
}

std::vector<std::unique_ptr<TItem>> TItems::TakeItems() {
    std::vector<std::unique_ptr<TItem>> items = std::move(Items);
    // A moved-from vector is only left valid with an unspecified value, so it is emptied
    // explicitly. The width and height are reset so the list reads as empty.
    Items.clear();
    Width = 0;
    Height = 0;
    return items;
}

}  // namespace frm

}  // namespace balka
