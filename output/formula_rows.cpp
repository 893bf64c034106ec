#include "output/formula_rows.h"

#include <utility>

#include "common/functions.h"

namespace balka {

namespace frm {

void TRow::Add(std::unique_ptr<TItem> item) {
    Width += item->Width;
    Items.push_back(std::move(item));
}

std::unique_ptr<TItem> TRow::RemoveLast() {
    std::unique_ptr<TItem> item = std::move(Items.back());
    Items.pop_back();
    Width -= item->Width;
    return item;
}

bool TRow::SplitInto(TRow& newRow) {
    if (Items.empty()) {
        return false;
    }
    // Look back over the break budget plus the overflow; the highest priority there wins, the rightmost
    // of equals.
    int budget = BreakLookBack - (MaxRowWidth - Width);
    int best = 0;
    int candidate = -1;
    int i = static_cast<int>(Items.size()) - 1;
    for (; i >= 0 && budget > 0; --i) {
        if (Items[i]->BreakPriority > best) {
            best = Items[i]->BreakPriority;
            candidate = i;
        }
        budget -= Items[i]->Width;
    }
    // Nothing within reach: the nearest sign further back.
    for (; candidate < 0 && i >= 0; --i) {
        if (Items[i]->BreakPriority > 0) {
            candidate = i;
        }
    }
    if (candidate <= 0) {
        return false;
    }
    if (candidate == static_cast<int>(Items.size()) - 1 && Width > MaxRowWidth) {
        // The sign itself is what overflows: it starts the next row instead of ending this one.
        newRow.Add(RemoveLast());
        return true;
    }
    std::unique_ptr<TItem> copy = Items[candidate]->CloneForBreak();
    if (!copy) {
        return false;
    }
    std::vector<std::unique_ptr<TItem>> tail;
    while (static_cast<int>(Items.size()) > candidate + 1) {
        tail.push_back(RemoveLast());
    }
    newRow.Add(std::move(copy));
    for (auto it = tail.rbegin(); it != tail.rend(); ++it) {
        newRow.Add(std::move(*it));
    }
    return true;
}

void TRow::Measure() {
    Height = 0;
    Ascent = SingleLineAscent;
    for (const auto& item : Items) {
        Height = MaxInt(Height, item->Height);
        Ascent = MaxInt(Ascent, item->Ascent());
    }
}

void TRow::Draw(TCanvas& canvas, int x, int top) const {
    for (const auto& item : Items) {
        item->Draw(canvas, x, top + Ascent);
        x += item->Width;
    }
}

std::vector<std::unique_ptr<TRow>> BreakIntoRows(std::vector<std::unique_ptr<TItem>> items) {
    std::vector<std::unique_ptr<TRow>> rows;
    rows.push_back(std::make_unique<TRow>());
    TRow* current = rows.back().get();
    for (std::size_t i = 0; i < items.size(); ++i) {
        current->Add(std::move(items[i]));
        if (current->Width <= MaxRowWidth) {
            continue;
        }
        auto next = std::make_unique<TRow>();
        if (!current->SplitInto(*next)) {
            // No place to break yet: the row grows up to the next sign, which the next row repeats.
            while (++i < items.size()) {
                const TItem& item = *items[i];
                current->Add(std::move(items[i]));
                if (item.BreakPriority > 0) {
                    if (auto copy = item.CloneForBreak()) {
                        next->Add(std::move(copy));
                    }
                    break;
                }
            }
        }
        if (!next->Items.empty()) {
            rows.push_back(std::move(next));
            current = rows.back().get();
        }
    }
    for (auto& row : rows) {
        row->Measure();
    }
    return rows;
}

}  // namespace frm

}  // namespace balka
