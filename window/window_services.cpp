#include "window/window_services.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace balka {

bool SystemDesktopOpener::Open(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, parent);
    // Desktop themes put a tick on the button; the program's buttons carry their caption only.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

}  // namespace

void MessageBoxes::ShowMessage(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Warning, text);
}

void MessageBoxes::ShowError(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Critical, text);
}

bool MessageBoxes::ShowSaved(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, ApplicationTitle(), text, QMessageBox::NoButton, parent);
    QAbstractButton* open = box.addButton(QStringLiteral("Открыть"), QMessageBox::AcceptRole);
    QAbstractButton* close = box.addButton(QStringLiteral("Закрыть"), QMessageBox::RejectRole);
    box.setDefaultButton(qobject_cast<QPushButton*>(close));
    box.setEscapeButton(close);
    box.exec();
    return box.clickedButton() == open;
}

void OpenOrSay(QWidget* parent, const QUrl& url, DesktopOpener& opener, UserMessages& messages) {
    if (opener.Open(url)) {
        return;
    }
    messages.ShowError(parent, url.isLocalFile()
                                   ? QStringLiteral("Не удалось открыть файл в браузере: ") +
                                         QDir::toNativeSeparators(url.toLocalFile())
                                   : QStringLiteral("Не удалось открыть ссылку: ") + url.toDisplayString());
}

QString ApplicationTitle() {
    return QStringLiteral("Ортамакс-Балка");
}

}  // namespace balka
