#include "window/after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace balka {

namespace {

// Lives as the widget's child until it has run the action. It watches the paint events of the whole
// application, since a window covered by its children gets none of its own, until one reaches a widget
// of the window.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& widget, std::function<void()> action)
        : QObject(&widget), Widget(widget), Action(std::move(action)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == Widget.window()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                Action();
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget& Widget;
    std::function<void()> Action;
};

}  // namespace

void AfterFirstPaint(QWidget& widget, std::function<void()> action) {
    new FirstPaintWatch(widget, std::move(action));
}

}  // namespace balka
