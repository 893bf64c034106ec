#pragma once
// FSelectConstantLoadYf: the load factor of the permanent load by table 7.1. It opens on the row of the
// factor typed into the main window's LEConstLoadYf; "OK" writes the factor of the checked row there.

#include <memory>

#include "window/coefficient_dialog.h"
#include "window/dialog_table.h"

class QLineEdit;

namespace balka {

class TFSelectConstantLoadYf : public CoefficientDialog {
public:
    TFSelectConstantLoadYf(QWidget* parent, QLineEdit& leConstLoadYf, char decimalSeparator);

    std::size_t CheckedRow() const { return Table->CheckedRow(); }
    QRadioButton& Radio(std::size_t row) const { return Table->Radio(row); }

protected:
    void FormClose() override;
    std::function<void()> ChoiceRestorer() override;
    void OpenOnMainWindowValues() override;

private:
    QLineEdit& LEConstLoadYf;
    char DecimalSeparator;
    std::unique_ptr<DialogTable> Table;
};

}  // namespace balka
