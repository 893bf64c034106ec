/*
 * Runs long work on a QThread while the GUI thread spins a local QEventLoop, so the windows keep
 * painting. The progress dialog is created hidden and shown by a one-shot timer. A second timer
 * redraws it every kRefreshMs from the shared CommandProgress. InputOnlyTo swallows input meant
 * for any other window. "Отмена" only sets the cancel flag, and the work must notice it. The loop
 * quits when the thread's finished signal arrives. Any exception the work threw is carried back
 * across the thread in an exception_ptr and rethrown on the caller's thread. RunCancellable turns
 * CommandCancelled into a message and a false result.
 */
#include "window/background_work.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <limits>
#include <memory>

#include "window/qt_text.h"
#include "window/window_services.h"

namespace balka {

namespace {

// Quick work ends before its dialog would show: no window flashes.
constexpr int kShowAfterMs = 400;
// The dialog's label and bar are redrawn from the progress state this often, in ms.
constexpr int kRefreshMs = 100;

// Keeps the user's input from every window but the dialog while the work runs, the dialog hidden or shown.
class InputOnlyTo : public QObject {
public:
    // The filter is installed on the whole application, so it sees events sent to every widget of
    // every window. The destructor removes it again.
    explicit InputOnlyTo(QWidget& dialog) : Dialog(dialog) { qApp->installEventFilter(this); }
    ~InputOnlyTo() override { qApp->removeEventFilter(this); }
    InputOnlyTo(const InputOnlyTo&) = delete;
    InputOnlyTo& operator=(const InputOnlyTo&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride:
            // Close is caught as well, so no other window can be closed while the work runs.
            case QEvent::Close:
                break;
            default:
                return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool toDialog = widget != nullptr && (widget == &Dialog || Dialog.isAncestorOf(widget));
        if (toDialog) {
            return false;
        }
        // Returning true consumes the event; ignore() also tells the sender that it went
        // unhandled.
        event->ignore();
        return true;
    }

private:
    QWidget& Dialog;
};

// The dialog's words and bar for the state of the work.
void Show(QProgressDialog& dialog, const ProgressState& state, bool cancelled) {
    if (cancelled) {
        dialog.setLabelText(QStringLiteral("Отмена…"));
        return;
    }
    dialog.setLabelText(Qs(ProgressText(state)));
    // The counts are size_t but the bar takes int, so the total is capped at one billion and Done
    // is capped at the total. For example, Total 3e9 and Done 2e9 show as 1e9 of 1e9.
    const int total = static_cast<int>(std::min<std::size_t>(state.Total, 1'000'000'000));
    dialog.setMaximum(total);  // 0 of 0: a bar that only says "busy"
    dialog.setValue(static_cast<int>(std::min<std::size_t>(state.Done, static_cast<std::size_t>(total))));
}

// The busy cursor (an arrow with the sign of work: the windows answer) over the program while the work runs.
class BusyArrow {
public:
    // Sets the busy cursor in the constructor and restores the cursor in the destructor, so it is
    // undone even when the work throws.
    BusyArrow() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyArrow() { QApplication::restoreOverrideCursor(); }
    BusyArrow(const BusyArrow&) = delete;
    BusyArrow& operator=(const BusyArrow&) = delete;
};

}  // namespace

void RunInBackground(QWidget* parent, const QString& title,
                     const std::function<void(CommandProgress&)>& work) {
    // The locals are destroyed in reverse order. So the input filter goes before the dialog, and
    // progress and failure outlive the thread that writes them through the lambda's references.
    const BusyArrow busy;
    CommandProgress progress;
    std::exception_ptr failure;

    QProgressDialog dialog(parent);
    dialog.setObjectName("FProgress");
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::ApplicationModal);
    // When these two are false, a bar that reaches its maximum neither hides nor resets the
    // dialog; only this function ends it.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(std::numeric_limits<int>::max());  // shown by the timer below
    dialog.setCancelButtonText(QStringLiteral("Отмена"));
    dialog.setMinimumWidth(360);
    dialog.setRange(0, 0);
    dialog.setLabelText(title);
    dialog.reset();
    // Made after the dialog, so it is destroyed first and its filter never refers to a dead
    // dialog.
    const InputOnlyTo block(dialog);

    QEventLoop loop;
    // A catch-all inside the thread: an exception must not leave the thread function, so it is
    // stored and rethrown after wait().
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    // Queued, so quit runs on the GUI thread. If the work ends before loop.exec() starts, the quit
    // waits in the queue and still ends the loop.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // Cancel only raises the flag and shows "Отмена…". The dialog stays until the work itself
    // stops, usually by throwing CommandCancelled.
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        progress.Cancel();
        Show(dialog, progress.State(), true);
    });
    QTimer refresh;
    QObject::connect(&refresh, &QTimer::timeout, &dialog,
                     [&] { Show(dialog, progress.State(), progress.IsCancelled()); });
    // With the dialog as context, the show is dropped if the dialog is gone first. Work shorter
    // than kShowAfterMs ends before it fires.
    QTimer::singleShot(kShowAfterMs, &dialog, [&dialog] { dialog.show(); });
    thread->start();
    refresh.start(kRefreshMs);
    // Runs until the thread's finished signal quits the loop; meanwhile the refresh timer and the
    // input filter do their work.
    loop.exec();
    // finished is emitted before the thread has fully stopped. wait() makes sure it has ended
    // before the unique_ptr destroys the QThread.
    thread->wait();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

bool RunCancellable(QWidget* parent, UserMessages& messages, const QString& title, const QString& cancelled,
                    const std::function<void(CommandProgress&)>& work) {
    try {
        RunInBackground(parent, title, work);
    } catch (const CommandCancelled&) {
        messages.ShowMessage(parent, cancelled);
        return false;
    }
    return true;
}

}  // namespace balka
