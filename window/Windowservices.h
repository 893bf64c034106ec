#pragma once
// What the windows ask of the desktop, behind interfaces so that tests can record the calls: opening a
// file or link with the desktop's default program, and the modal message boxes.

#include <QString>
#include <QUrl>

class QWidget;

namespace balka {

class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Opens a local file, a web site or a "mailto:" link; whether that worked is not looked at.
    virtual void Open(const QUrl& url) = 0;
};

class UserMessages {
public:
    virtual ~UserMessages() = default;
    // A refused input: the text with the application title and one OK button; returns when closed.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // An error that ended a command, such as a file that could not be written.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
};

// The real ones: QDesktopServices and QMessageBox.
class SystemDesktopOpener : public DesktopOpener {
public:
    void Open(const QUrl& url) override;
};

class MessageBoxes : public UserMessages {
public:
    void ShowMessage(QWidget* parent, const QString& text) override;
    void ShowError(QWidget* parent, const QString& text) override;
};

// The title of the program's message boxes.
QString ApplicationTitle();

}  // namespace balka
