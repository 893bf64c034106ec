#pragma once
// What the windows ask of the desktop, behind interfaces so that tests can record the calls: opening a
// file or link with the desktop's default program, and the modal message boxes.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QMessageBox;
class QWidget;

namespace balka {

class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Opens a local file or a web site with the desktop's program for it; false when the desktop could not
    // hand it to one. Where the desktop's helper learns that only after the call has returned (xdg-open finds
    // no browser), it calls failedLater then, on the window's thread.
    virtual bool Open(const QUrl& url, std::function<void()> failedLater) = 0;
};

class UserMessages {
public:
    virtual ~UserMessages() = default;
    // A refused input: the text with the application title and one OK button; returns when closed.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // An error that ended a command, such as a file that could not be written.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    // Where a command has saved something, with "Открыть" beside "Закрыть"; true when the user asks to
    // open it.
    virtual bool ShowSaved(QWidget* parent, const QString& text) = 0;
};

// The real ones: the desktop's helper or QDesktopServices, and QMessageBox.
//
// On Linux and the BSDs the desktop's helper is xdg-open, which QDesktopServices only starts: it reports
// success whether or not xdg-open then finds a program. So the opener runs the helper itself and waits for
// its exit without blocking; an exit status of 2 to 4 (no such file, no program, the program failed) is a
// failure. The helper may run as long as the browser it starts, so it is never stopped: it outlives the
// window if it must. Elsewhere (and without xdg-open) QDesktopServices answers at once.
class SystemDesktopOpener : public DesktopOpener {
public:
    // The helper's command, before the file or link it gets as its last argument.
    explicit SystemDesktopOpener(QStringList helper = DefaultHelper());
    bool Open(const QUrl& url, std::function<void()> failedLater) override;

    // {"xdg-open"} where the desktop has one, else nothing.
    static QStringList DefaultHelper();

private:
    QStringList Helper;
};

class MessageBoxes : public UserMessages {
public:
    void ShowMessage(QWidget* parent, const QString& text) override;
    void ShowError(QWidget* parent, const QString& text) override;
    bool ShowSaved(QWidget* parent, const QString& text) override;
};

// Opens url; when the desktop cannot, now or later, says so with the file's path or the link (later only
// while parent is still there).
void OpenOrSay(QWidget* parent, const QUrl& url, DesktopOpener& opener, UserMessages& messages);

// The title of the program's message boxes.
QString ApplicationTitle();

}  // namespace balka
