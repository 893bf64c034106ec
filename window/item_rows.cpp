/*
 * The machinery the dialogs' row tables share: the column headers, the add and remove buttons, and
 * ItemRowControls, which keeps each row's widgets, focuses cells, filters the keys of numeric
 * edits and rebuilds the tab chain. Clear deletes the rows' widgets, Append shows and stores a
 * built row, and Finish sets the buttons' enabling, the tab order and the focus over whatever rows
 * are stored. FocusedRow tells which row holds the dialog's focus.
 */
#include "window/item_rows.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <stdexcept>

#include "window/form_style.h"
#include "window/numeric_keys.h"

namespace balka {

void AddColumnHeader(QGridLayout& grid, QWidget& panel, int column, const char* caption, const char* tip) {
    auto* label = new QLabel(QString::fromUtf8(caption), &panel);
    label->setToolTip(QString::fromUtf8(tip));
    label->setFont(formstyle::FormFont(8, true));
    grid.addWidget(label, 0, column, Qt::AlignBottom | Qt::AlignLeft);
}

ItemRowButtons MakeAddRemoveButtons(QDialog& dialog, const char* addName, const char* removeName) {
    ItemRowButtons buttons;
    buttons.Add = new QPushButton(QStringLiteral("&Добавить"), &dialog);
    buttons.Add->setObjectName(QString::fromUtf8(addName));
    // With autoDefault off, a focused Add or Remove does not take Enter from the dialog's default
    // button.
    buttons.Add->setAutoDefault(false);
    buttons.Remove = new QPushButton(QStringLiteral("&Удалить"), &dialog);
    buttons.Remove->setObjectName(QString::fromUtf8(removeName));
    buttons.Remove->setAutoDefault(false);
    return buttons;
}

// The dialog is the QObject parent, so this filter object is deleted with it.
ItemRowControls::ItemRowControls(QDialog& dialog, ItemRowButtons buttons, QScrollArea* scroller,
                                 std::size_t most, char decimalSeparator)
    : QObject(&dialog),
      Most(most),
      Dialog(dialog),
      Buttons(std::move(buttons)),
      Scroller(scroller),
      DecimalSeparator(decimalSeparator) {}

QLineEdit& ItemRowControls::Edit(std::size_t row, std::size_t column) const {
    QLineEdit* edit = Rows.at(row).Edits.at(column);
    if (edit == nullptr) {
        // A row's kind list has a null slot in Edits, so asking for that column throws rather than
        // dereferencing null; a row or column past the end throws from at.
        throw std::out_of_range("the kind of a row has no edit");
    }
    return *edit;
}

void ItemRowControls::Focus(QWidget& control) const {
    control.setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        edit->selectAll();
    }
    if (Scroller != nullptr) {
        Scroller->ensureWidgetVisible(&control);
    }
}

// A row past the table does nothing; a column with no edit focuses the row's kind list instead.
void ItemRowControls::FocusCell(std::size_t row, std::size_t column) const {
    if (row >= Rows.size()) {
        return;
    }
    QLineEdit* edit = Rows[row].Edits.at(column);
    Focus(edit != nullptr ? static_cast<QWidget&>(*edit) : *Rows[row].Kind);
}

void ItemRowControls::TakeNumericKeys(QLineEdit& edit) {
    edit.installEventFilter(this);
}

bool ItemRowControls::eventFilter(QObject* watched, QEvent* event) {
    // Only line edits are filtered; any other watched object, and any event the filter does not
    // take, goes to the base filter and on to its target.
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::KeyPress) {
            // Enter passes the filter and goes on to the dialog, whose default button is "OK".
            return FilterNumericKey(*edit, static_cast<const QKeyEvent&>(*event), DecimalSeparator) ==
                   NumericKeyAction::Consumed;
        }
        // Pasted and dropped text passes the same filter as typed text.
        if (FilterNumericEditEvent(*edit, *event, DecimalSeparator)) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Deletes every widget of every row, then forgets the rows.
void ItemRowControls::Clear() {
    for (const ItemRow& row : Rows) {
        delete row.Number;
        delete row.Kind;
        for (QLineEdit* edit : row.Edits) {
            delete edit;
        }
        for (QWidget* other : row.Others) {
            delete other;
        }
    }
    Rows.clear();
}

void ItemRowControls::Append(ItemRow row) {
    // Widgets added to a parent that is already shown stay hidden until shown, so each is shown
    // here.
    row.Number->show();
    row.Kind->show();
    for (QLineEdit* edit : row.Edits) {
        if (edit != nullptr) {
            edit->show();
        }
    }
    for (QWidget* other : row.Others) {
        other->show();
    }
    Rows.push_back(std::move(row));
}

void ItemRowControls::Finish(std::optional<std::size_t> focusRow) {
    // Add is off once the table holds Most rows, Remove is off on an empty table.
    Buttons.Add->setEnabled(Rows.size() < Most);
    Buttons.Remove->setEnabled(!Rows.empty());
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    };
    // The chain runs row by row, the kind list then its edits in column order, then Add, Remove
    // and the After buttons; the Others widgets are left out of it.
    for (const ItemRow& row : Rows) {
        chain(row.Kind);
        for (QLineEdit* edit : row.Edits) {
            if (edit != nullptr) {
                chain(edit);
            }
        }
    }
    chain(Buttons.Add);
    chain(Buttons.Remove);
    for (QWidget* button : Buttons.After) {
        chain(button);
    }
    // No focus row, or one past the end, leaves the focus where it is.
    if (focusRow && *focusRow < Rows.size()) {
        Focus(*Rows[*focusRow].Kind);
    }
}

std::optional<std::size_t> ItemRowControls::FocusedRow() const {
    // Only a row's kind list or one of its edits counts; a focus on a button, or elsewhere, gives
    // nullopt.
    const QWidget* focus = Dialog.focusWidget();
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (focus == Rows[i].Kind) {
            return i;
        }
        for (const QLineEdit* edit : Rows[i].Edits) {
            if (edit != nullptr && focus == edit) {
                return i;
            }
        }
    }
    return std::nullopt;
}

void ItemRowControls::FocusAdd() const {
    Buttons.Add->setFocus(Qt::OtherFocusReason);
}

}  // namespace balka
