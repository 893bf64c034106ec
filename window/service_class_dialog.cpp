/*
 * Builds the service class dialog: a heading and a table of radio rows, each captioned with the
 * main window list's item at the row's ComboIndex. Rows and list items are tied only through
 * ComboIndex. SelectComboIndex maps a list index to a row, and FormClose maps the checked row back
 * to a list index.
 */
#include "window/service_class_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "window/form_style.h"
#include "window/qt_text.h"

namespace balka {

TFKlasExp::TFKlasExp(QWidget* parent, QComboBox& cbKlasExp)
    : CoefficientDialog(parent, "FKlasExp", kServiceClassCaption), CBKlasExp(cbKlasExp) {
    QBoxLayout* layout = &FormLayout();
    auto* heading = new QLabel(Qs(kServiceClassHeading), this);
    heading->setObjectName("Label1");
    heading->setWordWrap(true);
    layout->addWidget(heading);

    QFrame* panel = formstyle::NewCreamPanel(this, "Panel1");
    Table = std::make_unique<DialogTable>(*panel);
    const auto rows = ServiceClassRows();
    const auto names = ServiceClassControlNames();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each row says its class, as the form's list names it.
        const std::string_view caption = kServiceClassItems[static_cast<std::size_t>(rows[i].ComboIndex)];
        Table->AddRow({names[i].Radio, caption, names[i].Description, rows[i].Description, {}, false});
    }
    layout->addWidget(panel, 1);
    AddButtons(*layout);
    FixFormSize(434, 258);
}

void TFKlasExp::SelectComboIndex(int index) {
    const auto rows = ServiceClassRows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The first row with that index is checked. An index that no row has leaves the checked
        // row unchanged.
        if (rows[row].ComboIndex == index) {
            Table->CheckRow(row);
            return;
        }
    }
}

void TFKlasExp::FormClose() {
    // The list's signals are blocked while its index is set, so writing the choice back does not
    // trigger the main window's handlers for that list.
    const QSignalBlocker quiet(CBKlasExp);
    CBKlasExp.setCurrentIndex(ServiceClassRows()[Table->CheckedRow()].ComboIndex);
}

std::function<void()> TFKlasExp::ChoiceRestorer() {
    return Table->RowRestorer();
}

}  // namespace balka
