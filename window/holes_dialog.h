#pragma once
// "Отверстия в стенке": the table of the holes cut in the web, one row per hole ("Отверстие 1" first): its
// shape, the place of its centre (x, m in plan from the left end of the beam), its diameter or its width and
// height (mm) and its name. Rows are added (at most kMaxHoles) and removed with the buttons below the table;
// the numeric cells take keys through the filter of the numeric edits. Like the loads' dialog it edits a
// copy: "OK" hands the rows back, "Отмена", Escape and the close box leave the design's holes as they were.

#include <QDialog>
#include <cstddef>
#include <vector>

#include "input/hole.h"
#include "input/refusal.h"
#include "window/item_rows.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace balka {

class TFHoles : public QDialog {
public:
    TFHoles(QWidget* parent, const std::vector<HoleForm>& holes, char decimalSeparator);

    // The rows as the table holds them now.
    std::vector<HoleForm> Holes() const { return Rows->Items(); }
    std::size_t RowCount() const { return Rows->Count(); }

    // Gives the cell a refusal names the focus, its text selected; a row beyond the table's focuses nothing.
    void FocusCell(const HoleCell& cell) const {
        Rows->FocusCell(cell.Row, static_cast<std::size_t>(cell.Column));
    }

    QComboBox& ShapeBox(std::size_t row) const;
    QLineEdit& CellEdit(std::size_t row, HoleColumn column) const;
    QPushButton& AddButton() const { return *Add; }
    QPushButton& RemoveButton() const { return *Remove; }

    // A new round hole at the end, nothing typed, its shape focused.
    void AddRow() { Rows->Add(); }
    // Removes the row holding the focus, else the last one.
    void RemoveRow() { Rows->Remove(); }

private:
    ItemRow MakeRow(const HoleForm& hole, std::size_t index);
    static HoleForm ReadRow(const ItemRow& row);
    // The shape enables its sizes: the diameter, or the width and the height.
    static void ShowShape(const ItemRow& row);

    QWidget* Panel;
    QGridLayout* Grid;
    QPushButton* Add;
    QPushButton* Remove;
    ItemRows<HoleForm>* Rows = nullptr;
};

}  // namespace balka
