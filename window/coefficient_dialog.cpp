#include "window/coefficient_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include "window/form_style.h"
#include "window/ok_cancel_buttons.h"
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

void CoefficientDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    RestoreOpeningChoice = ChoiceRestorer();
    OpenOnMainWindowValues();
}

void CoefficientDialog::done(int result) {
    if (result == Accepted) {
        FormClose();
    } else if (RestoreOpeningChoice) {
        // "Отмена" abandons the rows checked since the dialog opened, and it opens next time as it did now.
        RestoreOpeningChoice();
    }
    RestoreOpeningChoice = nullptr;
    QDialog::done(result);
}

QPushButton& CoefficientDialog::AddButtons(QBoxLayout& layout) {
    TypedValuesNote = new QLabel(Form_);
    TypedValuesNote->setObjectName("LabelTypedValues");
    TypedValuesNote->setTextFormat(Qt::RichText);
    TypedValuesNote->setWordWrap(true);
    TypedValuesNote->setStyleSheet(QStringLiteral("QLabel { color: #A00000; }"));
    // Its room is kept when it is hidden, so that the form's size holds it and the table above keeps its
    // room when it shows.
    TypedValuesNote->setMinimumHeight(3 * TypedValuesNote->fontMetrics().lineSpacing());
    QSizePolicy policy = TypedValuesNote->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    TypedValuesNote->setSizePolicy(policy);
    TypedValuesNote->hide();
    layout.addWidget(TypedValuesNote);
    const OkCancelButtons buttons = MakeOkCancelButtons(this);
    buttons.Box->setParent(Form_);
    layout.addWidget(buttons.Box);
    return *buttons.Ok;
}

void CoefficientDialog::ShowTypedValuesNote(const QString& note) {
    TypedValuesNote->setText(note);
    TypedValuesNote->setVisible(!note.isEmpty());
}

void CoefficientDialog::FixFormSize(int width, int height) {
    formstyle::FixFormSize(*Form_, width, height);
    Fitter->Fit();
}

}  // namespace balka
