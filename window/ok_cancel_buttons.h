#pragma once
// The "OK" and "Отмена" buttons of a dialog that accepts or discards what was typed into it: OK is the
// default, and the buttons carry the names the tests find them by.

#include <QDialogButtonBox>
#include <QPushButton>

class QDialog;

namespace balka {

struct OkCancelButtons {
    QDialogButtonBox* Box = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
};

// The buttons, made children of dialog and connected to its accept and reject; placing Box is the caller's.
OkCancelButtons MakeOkCancelButtons(QDialog* dialog);

}  // namespace balka
