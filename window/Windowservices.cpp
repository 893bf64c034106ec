/*
 * The real desktop services. Open hands the URL to QDesktopServices and ignores the result. Both
 * message kinds go through ShowBox: a warning icon for refused input, a critical icon for errors.
 */
#include "window/Windowservices.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace balka {

void SystemDesktopOpener::Open(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, parent);
    // exec makes the box modal and returns only when the user closes it.
    box.exec();
}

}  // namespace

void MessageBoxes::ShowMessage(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Warning, text);
}

void MessageBoxes::ShowError(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Critical, text);
}

QString ApplicationTitle() {
    return QStringLiteral("Ортамакс-Балка");
}

}  // namespace balka
