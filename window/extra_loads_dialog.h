#pragma once
// "Дополнительные нагрузки": the table of the further loads of a design, one row per load ("Нагрузка 1"
// first): its kind, its position (x of a point load with the width of its post, from and to of a line load, m
// in plan from the left end of the beam), its normative permanent and live parts, its three factors (empty:
// the area load's, shown greyed in the cell) and its name. Rows are added (at most kMaxExtraLoads) and
// removed with the buttons below the table; the numeric cells take keys through the filter of the numeric
// edits. The dialog edits a copy: "OK" (or Enter) hands the rows back, "Отмена", Escape and the close box
// leave the design's loads as they were. It is made for each editing, as the project dialog is.

#include <QDialog>
#include <QString>
#include <cstddef>
#include <vector>

#include "input/extra_load.h"
#include "input/refusal.h"
#include "window/item_rows.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace balka {

// What an empty factor of a load takes: the texts of the area loads' factor edits of the main window.
struct ExtraLoadDefaults {
    QString PermanentYf;
    QString LiveYf;
    QString LiveKd;
};

class TFExtraLoads : public QDialog {
public:
    TFExtraLoads(QWidget* parent, const std::vector<ExtraLoadForm>& loads, const ExtraLoadDefaults& defaults,
                 char decimalSeparator);

    // The rows as the table holds them now.
    std::vector<ExtraLoadForm> Loads() const { return Rows->Items(); }
    std::size_t RowCount() const { return Rows->Count(); }

    // Gives the cell the focus and selects its text: the cell a refusal names. A row beyond the table's,
    // or a load without a cell, focuses nothing.
    void FocusCell(const ExtraLoadCell& cell) const {
        Rows->FocusCell(cell.Row, static_cast<std::size_t>(cell.Column));
    }

    // The controls of a row: the kind's list and the edit of any other column.
    QComboBox& TypeBox(std::size_t row) const;
    QLineEdit& CellEdit(std::size_t row, ExtraLoadColumn column) const;
    QLabel& UnitLabel(std::size_t row) const;
    QPushButton& AddButton() const { return *Add; }
    QPushButton& RemoveButton() const { return *Remove; }

    // A new row at the end, a point load with nothing typed, its kind focused.
    void AddRow() { Rows->Add(); }
    // Removes the row holding the focus, else the last one; the focus goes to the row that takes its place.
    void RemoveRow() { Rows->Remove(); }

private:
    ItemRow MakeRow(const ExtraLoadForm& load, std::size_t index);
    static ExtraLoadForm ReadRow(const ItemRow& row);
    // The kind enables its position cells and names its unit.
    static void ShowType(const ItemRow& row);

    ExtraLoadDefaults Defaults;
    QScrollArea* Scroller;
    QWidget* Table;
    QGridLayout* Grid;
    QPushButton* Add;
    QPushButton* Remove;
    ItemRows<ExtraLoadForm>* Rows = nullptr;
};

}  // namespace balka
