/*
 * Implements the desktop services the windows use: opening a file or link, either through a helper
 * process or through QDesktopServices, and modal message boxes titled with the program caption.
 * SystemDesktopOpener::Open reports an immediate failure by returning false. When a helper runs,
 * it reports a later failure by calling failedLater from the process's finished or errorOccurred
 * handler. OpenOrSay builds one failure text and shows it at once on a false return, or later
 * through a guarded callback. Every box runs modally through exec with plain text.
 */
#include "window/window_services.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "report/title_block.h"

namespace balka {

SystemDesktopOpener::SystemDesktopOpener(QStringList helper) : Helper(std::move(helper)) {}

// On Unix other than macOS this looks up xdg-open on the PATH; an empty list makes Open fall back
// to QDesktopServices.
QStringList SystemDesktopOpener::DefaultHelper() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty()) {
        return {xdgOpen};
    }
#endif
    return {};
}

bool SystemDesktopOpener::Open(const QUrl& url, std::function<void()> failedLater) {
    // With no helper, the desktop service's answer is the whole result and failedLater is never
    // called.
    if (Helper.isEmpty()) {
        return QDesktopServices::openUrl(url);
    }
    // Without a parent: the process object lives until the helper ends, however long the window does.
    auto* helper = new QProcess;
    helper->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(helper, &QProcess::finished, helper,
                     [helper, failedLater](int exitCode, QProcess::ExitStatus status) {
                         // xdg-open: 2 no such file, 3 no program found, 4 the program failed.
                         if (status != QProcess::NormalExit || (exitCode >= 2 && exitCode <= 4)) {
                             failedLater();
                         }
                         helper->deleteLater();
                     });
    QObject::connect(helper, &QProcess::errorOccurred, helper,
                     [helper, failedLater](QProcess::ProcessError error) {
                         // Only FailedToStart deletes here, because Qt emits no finished after it;
                         // after a crash, finished still follows and deletes the process in that
                         // handler.
                         if (error == QProcess::FailedToStart) {
                             failedLater();
                             helper->deleteLater();
                         }
                     });
    QStringList arguments = Helper.mid(1);
    arguments << (url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded));
    helper->start(Helper.front(), arguments);
    // True only means the start was requested; a start failure arrives later through
    // errorOccurred.
    return true;
}

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, parent);
    // The program's texts quote the user's (marks, names, paths): never taken for markup.
    box.setTextFormat(Qt::PlainText);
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
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* open = box.addButton(QStringLiteral("Открыть"), QMessageBox::AcceptRole);
    QAbstractButton* close = box.addButton(QStringLiteral("Закрыть"), QMessageBox::RejectRole);
    // Close is both the default and the escape button, so Enter or Esc never opens the file; true
    // comes only from a click on the open button.
    box.setDefaultButton(qobject_cast<QPushButton*>(close));
    box.setEscapeButton(close);
    box.exec();
    return box.clickedButton() == open;
}

void OpenOrSay(QWidget* parent, const QUrl& url, DesktopOpener& opener, UserMessages& messages) {
    const QString failure = url.isLocalFile()
                                ? QStringLiteral("Не удалось открыть файл в браузере: ") +
                                      QDir::toNativeSeparators(url.toLocalFile())
                                : QStringLiteral("Не удалось открыть ссылку: ") + url.toDisplayString();
    // The messages are the window's, which owns parent's lifetime or outlives it.
    const QPointer<QWidget> window(parent);
    // The lambda copies the guarded pointer and the text, so it stays usable after OpenOrSay
    // returns; messages is held by reference.
    const auto sayLater = [window, failure, &messages] {
        if (!window.isNull()) {
            messages.ShowError(window, failure);
        }
    };
    // On a false return the message shows at once and the callback is not used.
    if (!opener.Open(url, sayLater)) {
        messages.ShowError(parent, failure);
    }
}

// kProgramCaption is read as UTF-8, so the Cyrillic caption survives.
QString ApplicationTitle() {
    return QString::fromUtf8(kProgramCaption);
}

}  // namespace balka
