#pragma once
// The rows of a dialog's table of numbered items (the further loads, the holes in the web): each row a
// number, a kind's list and the edits of the item's fields, made and placed in the grid by the dialog. A row
// is added at the end, up to a most, and the row holding the focus (else the last) is removed, by showing the
// items read back from the rows again, renumbered; the focus goes to the kind of the row added or of the row
// that takes a removed one's place, and Tab walks the rows in order, then the buttons. The numeric cells take
// keys through the filter of the numeric edits.

#include <QObject>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace balka {

struct ItemRow {
    QLabel* Number = nullptr;
    QComboBox* Kind = nullptr;
    std::vector<QLineEdit*> Edits;  // by the table's column; nothing in the kind's place
    std::vector<QWidget*> Others;   // the row's further controls (a unit's label)
};

// The buttons of a table's rows and what Tab reaches after them.
struct ItemRowButtons {
    QPushButton* Add = nullptr;
    QPushButton* Remove = nullptr;
    std::vector<QWidget*> After;  // "OK", "Отмена"
};

// The header of a table's column over grid's first row, in the form's bold font, its tip saying what the
// column holds.
void AddColumnHeader(QGridLayout& grid, QWidget& panel, int column, const char* caption, const char* tip);

// The table's "Добавить" and "Удалить" buttons, named for finding them (tests, the style sheet), neither
// taking Enter from the dialog's "OK"; After left for the dialog to give.
ItemRowButtons MakeAddRemoveButtons(QDialog& dialog, const char* addName, const char* removeName);

// What does not depend on the items: the rows' controls, the focus and the keys.
class ItemRowControls : public QObject {
public:
    // scroller: the area the table scrolls in, or nothing.
    ItemRowControls(QDialog& dialog, ItemRowButtons buttons, QScrollArea* scroller, std::size_t most,
                    char decimalSeparator);

    std::size_t Count() const { return Rows.size(); }
    const ItemRow& Row(std::size_t row) const { return Rows.at(row); }
    // The edit of a cell; throws std::out_of_range for a row or a column without one.
    QLineEdit& Edit(std::size_t row, std::size_t column) const;
    // Gives the control the focus, an edit's text selected, and scrolls it into view.
    void Focus(QWidget& control) const;
    // Focuses a cell so, the kind's list where the column has no edit; a row beyond the table's, nothing.
    void FocusCell(std::size_t row, std::size_t column) const;
    // The edit takes keys, pasted and dropped text through the filter of the numeric edits.
    void TakeNumericKeys(QLineEdit& edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Deletes every row's controls.
    void Clear();
    // Takes a made row and shows its controls.
    void Append(ItemRow row);
    // Enables the buttons by the count of rows, chains Tab through them and focuses the kind of focusRow.
    void Finish(std::optional<std::size_t> focusRow);
    // The row holding the dialog's focus.
    std::optional<std::size_t> FocusedRow() const;
    void FocusAdd() const;

    std::size_t Most;

private:
    QDialog& Dialog;
    ItemRowButtons Buttons;
    QScrollArea* Scroller;
    char DecimalSeparator;
    std::vector<ItemRow> Rows;
};

template <typename Item>
class ItemRows : public ItemRowControls {
public:
    // Makes the controls of an item's row (the row's index given) and places them in the grid.
    using MakeRow = std::function<ItemRow(const Item&, std::size_t)>;
    // The item a row's controls hold now.
    using ReadRow = std::function<Item(const ItemRow&)>;

    ItemRows(QDialog& dialog, ItemRowButtons buttons, QScrollArea* scroller, std::size_t most,
             char decimalSeparator, MakeRow make, ReadRow read)
        : ItemRowControls(dialog, std::move(buttons), scroller, most, decimalSeparator),
          Make(std::move(make)),
          Read(std::move(read)) {}

    std::vector<Item> Items() const {
        std::vector<Item> items;
        for (std::size_t i = 0; i < Count(); ++i) {
            items.push_back(Read(Row(i)));
        }
        return items;
    }

    // Shows the items as the rows, the focus in the kind of focusRow.
    void Show(const std::vector<Item>& items, std::optional<std::size_t> focusRow) {
        Clear();
        for (const Item& item : items) {
            Append(Make(item, Count()));
        }
        Finish(focusRow);
    }

    // A new item at the end, its kind focused.
    void Add() {
        if (Count() >= Most) {
            return;
        }
        std::vector<Item> items = Items();
        items.emplace_back();
        Show(items, items.size() - 1);
    }

    // Removes the row holding the focus, else the last one; the focus goes to the row that takes its place.
    void Remove() {
        if (Count() == 0) {
            return;
        }
        const std::size_t removed = FocusedRow().value_or(Count() - 1);
        std::vector<Item> items = Items();
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(removed));
        Show(items, items.empty() ? std::nullopt : std::optional(std::min(removed, items.size() - 1)));
        if (items.empty()) {
            FocusAdd();
        }
    }

private:
    MakeRow Make;
    ReadRow Read;
};

}  // namespace balka
