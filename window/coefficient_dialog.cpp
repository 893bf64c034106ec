#include "window/coefficient_dialog.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include "window/form_style.h"
#include "window/qt_text.h"
#include "window/screen_fit.h"

namespace balka {

CoefficientDialog::CoefficientDialog(QWidget* parent, const char* objectName, std::string_view caption)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Form_(new QWidget(this)),
      FormLayout_(new QVBoxLayout(Form_)) {
    setObjectName(objectName);
    setWindowTitle(Qs(caption));
    setFont(formstyle::FormFont());
    setModal(true);
    // The form is a child, whose layout the style would give the narrower margins of a child.
    const QStyle& style = *this->style();
    FormLayout_->setContentsMargins(style.pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this),
                                    style.pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this),
                                    style.pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this),
                                    style.pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this));
    Fitter = new ScreenFit(*this, *Form_);
}

void CoefficientDialog::closeEvent(QCloseEvent* event) {
    // QDialog rejects a visible dialog here; the close box takes the checked row as "OK" does.
    ClosingByCloseBox = isVisible();
    QDialog::closeEvent(event);
    ClosingByCloseBox = false;
}

void CoefficientDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    RestoreOpeningChoice = ChoiceRestorer();
}

void CoefficientDialog::done(int result) {
    if (result == Accepted || ClosingByCloseBox) {
        FormClose();
    } else if (RestoreOpeningChoice) {
        // Escape abandons the rows checked since the dialog opened, and it opens next time as it did now.
        RestoreOpeningChoice();
    }
    RestoreOpeningChoice = nullptr;
    QDialog::done(result);
}

QPushButton& CoefficientDialog::AddOkButton(QBoxLayout& layout) {
    auto* ok = new QPushButton(QStringLiteral("OK"), Form_);
    ok->setObjectName("BitBtn1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    layout.addLayout(row);
    return *ok;
}

void CoefficientDialog::FixFormSize(int width, int height) {
    formstyle::FixFormSize(*Form_, width, height);
    Fitter->Fit();
}

}  // namespace balka
