#pragma once
// FTemporaryLoad: the live-load category by table 8.3, or a snow region by table 10.1, on two pages. It
// opens on the row of the values typed into the main window; "OK" writes q, γf and kд of the checked row of
// the active page there. The analysis reads the dialog's state (Choice) at every computation for the
// vibration check.

#include <memory>

#include "input/coefficients.h"
#include "window/coefficient_dialog.h"
#include "window/dialog_table.h"

class QLineEdit;
class QTabWidget;

namespace balka {

// The main window's three live-load edits.
struct TemporaryLoadEdits {
    QLineEdit& Value;  // LETempLoadValue
    QLineEdit& Yf;     // LETempLoadYf
    QLineEdit& Kd;     // LETempLoadKd
};

class TFTemporaryLoad : public CoefficientDialog {
public:
    TFTemporaryLoad(QWidget* parent, TemporaryLoadEdits edits, char decimalSeparator);

    // The active page and the checked row of each page.
    TemporaryLoadChoice Choice() const;
    // Shows the page and checks the rows, as a design read from a file has them; the main window's edits
    // keep their texts. A row outside its table throws std::out_of_range.
    void SetChoice(const TemporaryLoadChoice& choice);

    QTabWidget& Pages() const { return *Pages_; }
    QRadioButton& LiveRadio(std::size_t row) const { return LiveTable->Radio(row); }
    QRadioButton& SnowRadio(std::size_t region) const { return SnowTable->Radio(region); }

protected:
    void FormClose() override;
    std::function<void()> ChoiceRestorer() override;
    void OpenOnMainWindowValues() override;

private:
    QWidget* NewLivePage();
    QWidget* NewSnowPage();

    TemporaryLoadEdits Edits;
    char DecimalSeparator;
    QTabWidget* Pages_;
    std::unique_ptr<DialogTable> LiveTable;
    std::unique_ptr<DialogTable> SnowTable;
};

}  // namespace balka
