#pragma once
// FPredProgib: the limit deflection by element type; closing it selects the divisor in the main
// window's list.

#include <memory>

#include "window/coefficient_dialog.h"
#include "window/dialog_table.h"

class QComboBox;

namespace balka {

class TFPredProgib : public CoefficientDialog {
public:
    TFPredProgib(QWidget* parent, QComboBox& cbPredProgib);

    // Checks the row chosen for the divisor the main window's list shows (its CBPredProgibChange).
    void SelectComboIndex(int index);
    std::size_t CheckedRow() const { return Table->CheckedRow(); }
    QRadioButton& Radio(std::size_t row) const { return Table->Radio(row); }

protected:
    void FormClose() override;
    std::function<void()> ChoiceRestorer() override;

private:
    QComboBox& CBPredProgib;
    std::unique_ptr<DialogTable> Table;
};

}  // namespace balka
