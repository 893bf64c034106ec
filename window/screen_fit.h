#pragma once
// A form larger than the room its screen has for windows (a small screen, or large scaling): the form's
// content scrolls inside the window, and the window takes no more than that room. Where the form fits,
// the window is exactly the content's size and nothing scrolls. A window may instead lay itself out for the
// room (the main window keeps its commands in view and scrolls its inputs only).

#include <QMargins>
#include <QObject>
#include <QSize>
#include <functional>

class QScreen;
class QScrollArea;
class QWidget;

namespace balka {

// The client size of a window showing content of the given size where its client has `room`: the
// content's size where it fits; otherwise cut to the room, and across a cut side grown by the scroll
// bar that then runs along it, as far as the room allows.
QSize FittedClientSize(QSize content, QSize room, int scrollBarExtent);

class ScreenFit : public QObject {
public:
    // Shows content through a frameless scroll area that fills window; window owns both and this.
    ScreenFit(QWidget& window, QWidget& content);
    // A window laid out by layOut for the room that its screen has for its client; layOut returns the
    // client size, no larger than that room.
    ScreenFit(QWidget& window, std::function<QSize(QSize room)> layOut);

    // Fixes the window's size: the content's (fixed by then), cut to the room on the window's screen, or
    // what the window's own layout gives. Done again when the window is shown, moved or changes screen.
    // True when the size changed.
    bool Fit();
    // Places the window with its frame in the middle of its screen's room.
    void CentreOnScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The screen the window is on, or is placed on before it is shown: the one under its middle.
    QScreen* TargetScreen() const;
    QMargins FrameMargins() const;
    // Moves the window, frame and all, into the room of its screen.
    void KeepOnScreen();

    QWidget& Window;
    std::function<QSize(QSize room)> LayOut;
};

}  // namespace balka
