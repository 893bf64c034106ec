#pragma once
// Rows of a formula picture: the top-level item list is broken into rows no wider than MaxRowWidth,
// preferably at a relation sign, else at a plus or minus; the sign ends its row and a copy of it starts
// the next one, or, when the sign itself would overflow its row, it moves to the start of the next one.
// Nested lists are never broken; a row with no sign to break at grows up to the next sign.

#include <memory>
#include <vector>

#include "output/formula_items.h"

namespace balka {

namespace frm {

class TRow {
public:
    // Appends the item (spacers are items of their own already).
    void Add(std::unique_ptr<TItem> item);
    // Takes off the last item and hands it back.
    std::unique_ptr<TItem> RemoveLast();
    // Moves the tail of an over-long row into `newRow`, starting with a copy of the best break sign
    // within reach of the row's end (the sign itself when it is the last item and overflows); false
    // (nothing moved) when there is no sign to break at other than the row's first item.
    bool SplitInto(TRow& newRow);
    // Height: the tallest item; Ascent: the deepest reference line (at least SingleLineAscent).
    void Measure();
    void Draw(TCanvas& canvas, int x, int top) const;

    int Width = 0;
    int Height = 0;
    int Ascent = SingleLineAscent;
    std::vector<std::unique_ptr<TItem>> Items;
};

// Breaks a top-level item list into rows (at least one, possibly empty) and measures them.
std::vector<std::unique_ptr<TRow>> BreakIntoRows(std::vector<std::unique_ptr<TItem>> items);

}  // namespace frm

}  // namespace balka
