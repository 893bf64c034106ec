#include "window/clickable_label.h"

#include <QMouseEvent>

namespace balka {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
    : QLabel(text, parent), OnClick(std::move(onClick)) {}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a release of the left button over the label.
    if (OnClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        OnClick();
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace balka
