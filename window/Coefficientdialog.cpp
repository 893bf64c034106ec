/*
 * Base of the coefficient dialogs: the constructor sets a fixed-border, modal window with the form
 * font, and done calls the derived FormClose before QDialog closes, so every way of closing writes
 * the choice back first.
 */
#include "window/Coefficientdialog.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "window/Formstyle.h"
#include "window/Qtext.h"

namespace balka {

CoefficientDialog::CoefficientDialog(QWidget* parent, const char* objectName, std::string_view caption)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(objectName);
    setWindowTitle(Qs(caption));
    setFont(formstyle::FormFont());
    setModal(true);
}

void CoefficientDialog::done(int result) {
    FormClose();
    QDialog::done(result);
}

QPushButton& CoefficientDialog::AddOkButton(QBoxLayout& layout) {
    // The button is parented to the dialog, which owns and deletes it.
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("BitBtn1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    layout.addLayout(row);
    return *ok;
}

}  // namespace balka
