/*
 * Builds the styled widgets the windows share. Each maker creates its widget under the given
 * parent, which owns it, and sets its object name, font and palette colours from the constants of
 * the header.
 */
#include "window/form_style.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QToolButton>
#include <QWidget>

namespace balka {

namespace formstyle {

QFont FormFont(int pointSize, bool bold) {
    QFont font;
    // The families are tried in order, so a machine without Tahoma takes the next one it has; the
    // style hint covers a machine with none of them.
    font.setFamilies({"Tahoma", "Liberation Sans", "Arial", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

void FixFormSize(QWidget& form, int width, int height) {
    const QSize hint = form.sizeHint();
    // Each side takes the larger of the asked size and the layout's size hint: asked 400 by 300
    // with a hint of 420 by 280, the form is fixed at 420 by 300.
    form.setFixedSize(std::max(width, hint.width()), std::max(height, hint.height()));
}

QLabel* NewHeader(QWidget* parent, const char* objectName, const QString& caption) {
    auto* header = new QLabel(caption, parent);
    header->setObjectName(objectName);
    header->setFont(FormFont(10, true));
    // Without autofill the label paints no background, and the Window colour set below would not
    // show.
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, kHeaderBackground);
    palette.setColor(QPalette::WindowText, kHeaderText);
    header->setPalette(palette);
    header->setFixedHeight(kHeaderHeight);
    header->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return header;
}

QToolButton* NewSpeedButton(QWidget* parent, const char* objectName, const QString& caption, int pointSize,
                            bool bold) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(caption);
    // Auto-raise draws the button flat until the pointer is over it.
    button->setAutoRaise(true);
    button->setFont(FormFont(pointSize, bold));
    button->setCursor(Qt::PointingHandCursor);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, kButtonText);
    button->setPalette(palette);
    return button;
}

QFrame* NewCreamPanel(QWidget* parent, const char* objectName) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(objectName);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, kCream);
    panel->setPalette(palette);
    return panel;
}

QLabel* NewValueLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setFont(FormFont(10, true));
    return label;
}

// Starts from the label's own font, so its size and weight stay and only the underline is added.
void StyleAsLink(QLabel& label) {
    QFont font = label.font();
    font.setUnderline(true);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label.setPalette(palette);
    label.setCursor(Qt::PointingHandCursor);
}

}  // namespace formstyle

}  // namespace balka
