/*
 * Builds a caption's pair in one row without margins: the edit, fixed in width, on the left and
 * the caption taking the remaining width; the pair's focus and text go to the edit.
 */
#include "window/labeled_edit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace balka {

LabeledEdit::LabeledEdit(QWidget* parent, const char* objectName, const QString& caption, const QString& text)
    : QWidget(parent), Edit_(new QLineEdit(text, this)), Label_(new QLabel(caption, this)) {
    setObjectName(objectName);
    Edit_->setObjectName(objectName);
    Edit_->setFixedWidth(kEditWidth);
    // Focusing the pair, through Tab or through the caption's mnemonic as its buddy, lands in the
    // edit.
    Label_->setBuddy(Edit_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kLabelSpacing);
    layout->addWidget(Edit_);
    layout->addWidget(Label_, 1);
    setFocusProxy(Edit_);
}

QString LabeledEdit::text() const {
    return Edit_->text();
}

void LabeledEdit::setText(const QString& text) {
    Edit_->setText(text);
}

}  // namespace balka
