#pragma once
// FKlasExp: the service class by table Г.2; closing it selects the class in the main window's list.

#include <memory>

#include "window/coefficient_dialog.h"
#include "window/dialog_table.h"

class QComboBox;

namespace balka {

class TFKlasExp : public CoefficientDialog {
public:
    // cbKlasExp is the main window's list that the dialog writes back into.
    TFKlasExp(QWidget* parent, QComboBox& cbKlasExp);

    // Checks the row of the class the main window's list shows (its CBKlasExpClick).
    void SelectComboIndex(int index);
    std::size_t CheckedRow() const { return Table->CheckedRow(); }
    QRadioButton& Radio(std::size_t row) const { return Table->Radio(row); }

protected:
    void FormClose() override;
    std::function<void()> ChoiceRestorer() override;

private:
    QComboBox& CBKlasExp;
    std::unique_ptr<DialogTable> Table;
};

}  // namespace balka
