#pragma once
// What the windows ask of the desktop, behind interfaces so that tests can record the calls: opening a
// file or link with the desktop's default program, and the modal message boxes.

#include <QString>
#include <QUrl>

class QMessageBox;
class QWidget;

namespace balka {

class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Opens a local file, a web site or a "mailto:" link; false when the desktop could not hand it to a
    // program.
    virtual bool Open(const QUrl& url) = 0;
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

// The real ones: QDesktopServices and QMessageBox.
class SystemDesktopOpener : public DesktopOpener {
public:
    bool Open(const QUrl& url) override;
};

class MessageBoxes : public UserMessages {
public:
    void ShowMessage(QWidget* parent, const QString& text) override;
    void ShowError(QWidget* parent, const QString& text) override;
    bool ShowSaved(QWidget* parent, const QString& text) override;
};

// Opens url; when the desktop cannot, says so with the file's path or the link.
void OpenOrSay(QWidget* parent, const QUrl& url, DesktopOpener& opener, UserMessages& messages);

// The title of the program's message boxes.
QString ApplicationTitle();

}  // namespace balka
