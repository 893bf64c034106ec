#include "window/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace balka {

QSize FittedClientSize(QSize content, QSize room, int scrollBarExtent) {
    QSize size = content;
    bool widthCut = false;
    bool heightCut = false;
    // A bar along one side takes room across the other, which may then need its own bar: two passes.
    for (int pass = 0; pass < 2; ++pass) {
        if (!heightCut && size.height() > room.height()) {
            heightCut = true;
            size.rwidth() += scrollBarExtent;
        }
        if (!widthCut && size.width() > room.width()) {
            widthCut = true;
            size.rheight() += scrollBarExtent;
        }
    }
    return size.boundedTo(room);
}

ScreenFit::ScreenFit(QWidget& window, QWidget& content) : QObject(&window), Window(window) {
    auto* scroller = new QScrollArea(&window);
    scroller->setObjectName("FormScroller");
    scroller->setFrameShape(QFrame::NoFrame);
    // Out of the tab chain: the window starts with the focus where it did without the scroller.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(&content);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
    LayOut = [scroller, &content](QSize room) {
        return FittedClientSize(content.size(), room, scroller->verticalScrollBar()->sizeHint().width());
    };
    window.installEventFilter(this);
}

ScreenFit::ScreenFit(QWidget& window, std::function<QSize(QSize room)> layOut)
    : QObject(&window), Window(window), LayOut(std::move(layOut)) {
    window.installEventFilter(this);
}

QScreen* ScreenFit::TargetScreen() const {
    // The window's own screen follows a move only once the window system has seen it.
    QScreen* under = QGuiApplication::screenAt(Window.geometry().center());
    return under != nullptr ? under : Window.screen();
}

QMargins ScreenFit::FrameMargins() const {
    if (const QWindow* handle = Window.windowHandle(); handle != nullptr && Window.isVisible()) {
        const QMargins frame = handle->frameMargins();
        if (!frame.isNull()) {
            return frame;
        }
    }
    // Not known before the desktop frames the window: room for a title bar is kept.
    return {0, Window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &Window), 0, 0};
}

bool ScreenFit::Fit() {
    const QScreen* screen = TargetScreen();
    if (screen == nullptr) {
        return false;
    }
    const QSize size = LayOut(screen->availableGeometry().marginsRemoved(FrameMargins()).size());
    if (Window.minimumSize() == size && Window.maximumSize() == size) {
        return false;
    }
    Window.setFixedSize(size);
    return true;
}

void ScreenFit::CentreOnScreen() {
    if (const QScreen* screen = TargetScreen()) {
        const QRect room = screen->availableGeometry();
        const QSize outer = Window.size().grownBy(FrameMargins());
        Window.move(room.topLeft() +
                    QPoint((room.width() - outer.width()) / 2, (room.height() - outer.height()) / 2));
    }
}

void ScreenFit::KeepOnScreen() {
    const QScreen* screen = TargetScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const QSize outer = Window.size().grownBy(FrameMargins());
    // The top left corner wins where the window is larger than the room: the title bar stays reachable.
    const QPoint at(std::max(room.left(), std::min(Window.x(), room.right() + 1 - outer.width())),
                    std::max(room.top(), std::min(Window.y(), room.bottom() + 1 - outer.height())));
    if (at != Window.pos()) {
        Window.move(at);
    }
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Window) {
        switch (event->type()) {
            case QEvent::Show:
                Fit();
                KeepOnScreen();
                break;
            // The frame becomes known, or the window goes to another screen.
            case QEvent::Move:
            case QEvent::ScreenChangeInternal:
                if (Fit()) {
                    KeepOnScreen();
                }
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace balka
