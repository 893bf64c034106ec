#include "window/wheel_guard.h"

#include <QComboBox>
#include <QEvent>

namespace balka {

namespace {

class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            if (const auto* list = qobject_cast<const QWidget*>(watched);
                list != nullptr && !list->hasFocus()) {
                // Consumed here, but not accepted: the application passes it on to the parents.
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void IgnoreWheelUnlessFocused(QComboBox& list) {
    // A list takes the focus from the wheel by default, which would let the wheel through.
    list.setFocusPolicy(Qt::StrongFocus);
    list.installEventFilter(new WheelGuard(&list));
}

}  // namespace balka
