/*
 * A dialog that lists the rows of LimitDeflectionRows() in a table with one radio button per row,
 * and keeps the choice in step with a combo box that the dialog does not own. SelectComboIndex
 * checks the table row that matches a combo index. FormClose writes the checked row's ComboIndex
 * back to the combo. The combo is passed by reference, so it must outlive the dialog.
 */
#include "window/Upredprogib.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "window/Formstyle.h"
#include "window/Qtext.h"

namespace balka {

TFPredProgib::TFPredProgib(QWidget* parent, QComboBox& cbPredProgib)
    : CoefficientDialog(parent, "FPredProgib", kLimitDeflectionCaption), CBPredProgib(cbPredProgib) {
    auto* layout = new QVBoxLayout(this);
    QFrame* panel = formstyle::NewCreamPanel(this, "Panel1");
    Table = std::make_unique<DialogTable>(*panel, LimitDeflectionHeadings());
    for (const LimitDeflectionRow& row : LimitDeflectionRows()) {
        Table->AddRow({row.Radio,
                       row.Caption,
                       row.DescriptionLabel,
                       row.Description,
                       {ValueCell{row.ValueLabel, Qs(row.Value)}},
                       true});
    }
    layout->addWidget(panel, 1);
    AddOkButton(*layout);
    formstyle::FixFormSize(*this, 402, 367);
}

void TFPredProgib::SelectComboIndex(int index) {
    // An index with no matching row leaves the checked row as it was.
    if (const auto row = LimitDeflectionRowForIndex(index)) {
        Table->CheckRow(*row);
    }
}

void TFPredProgib::FormClose() {
    // Blocks the combo's signals until the end of the scope, so setting the index here does not
    // fire the combo's own change handlers.
    const QSignalBlocker quiet(CBPredProgib);
    CBPredProgib.setCurrentIndex(LimitDeflectionRows()[Table->CheckedRow()].ComboIndex);
}

}  // namespace balka
