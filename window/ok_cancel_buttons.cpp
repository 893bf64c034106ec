/*
 * Builds a dialog's OK and Отмена buttons in one button box owned by the dialog, with the box's
 * accepted and rejected signals tied to the dialog's accept and reject.
 */
#include "window/ok_cancel_buttons.h"

#include <QDialog>

namespace balka {

OkCancelButtons MakeOkCancelButtons(QDialog* dialog) {
    OkCancelButtons buttons;
    buttons.Box = new QDialogButtonBox(dialog);
    buttons.Ok = buttons.Box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons.Cancel = buttons.Box->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    buttons.Ok->setObjectName("BitBtnOk");
    buttons.Cancel->setObjectName("BitBtnCancel");
    // As the default button, OK is pressed when Enter is hit in the dialog.
    buttons.Ok->setDefault(true);
    QObject::connect(buttons.Box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons.Box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace balka
