/*
 * Fills the limit-deflection dialog with one radio row per LimitDeflectionRows entry, and maps the
 * checked row to and from the main window's combo-box index. The row data and the control names
 * are two lists indexed together. FormClose writes the checked row's ComboIndex back, and
 * ChoiceRestorer hands the base class the table's way of undoing the choice on cancel.
 */
#include "window/deflection_limit_dialog.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "window/form_style.h"
#include "window/qt_text.h"

namespace balka {

TFPredProgib::TFPredProgib(QWidget* parent, QComboBox& cbPredProgib)
    : CoefficientDialog(parent, "FPredProgib", kLimitDeflectionCaption), CBPredProgib(cbPredProgib) {
    QBoxLayout* layout = &FormLayout();
    QFrame* panel = formstyle::NewCreamPanel(this, "Panel1");
    Table = std::make_unique<DialogTable>(*panel, LimitDeflectionHeadings(),
                                          LimitDeflectionHeadingControlNames());
    const auto rows = LimitDeflectionRows();
    const auto names = LimitDeflectionControlNames();
    // names[i] is read for each row, so the names list must be at least as long as the rows list.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Table->AddRow({names[i].Radio,
                       rows[i].Caption,
                       names[i].Description,
                       rows[i].Description,
                       {ValueCell{names[i].Value, Qs(rows[i].Value)}},
                       true});
    }
    layout->addWidget(panel, 1);
    AddButtons(*layout);
    FixFormSize(402, 367);
}

void TFPredProgib::SelectComboIndex(int index) {
    // An index with no matching row leaves the current check as it is.
    if (const auto row = LimitDeflectionRowForIndex(index)) {
        Table->CheckRow(*row);
    }
}

void TFPredProgib::FormClose() {
    // Signals are blocked so that setting the index does not emit the combo's change signals to
    // its listeners.
    const QSignalBlocker quiet(CBPredProgib);
    CBPredProgib.setCurrentIndex(LimitDeflectionRows()[Table->CheckedRow()].ComboIndex);
}

std::function<void()> TFPredProgib::ChoiceRestorer() {
    return Table->RowRestorer();
}

}  // namespace balka
