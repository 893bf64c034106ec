// Long work of the window on a thread of its own: its dialog tells the stage and the unit in hand, and
// "Отмена" stops it, which the window then says.

#include "window/background_work.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "window/qt_text.h"
#include "window_fixture.h"

namespace balka {

namespace {

// Looks for the progress dialog by its object name among the visible top-level widgets. It returns
// null when none is shown, so a dialog that is hidden or closed counts as gone.
QProgressDialog* ProgressDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("FProgress") && widget->isVisible()) {
            return qobject_cast<QProgressDialog*>(widget);
        }
    }
    return nullptr;
}

// Bases are built in the order listed, so WithApplication is set up before ::testing::Test and
// before the Messages member.
class BackgroundWorkTest : private WithApplication, public ::testing::Test {
protected:
    RecordingMessages Messages;
};

TEST_F(BackgroundWorkTest, TheDialogTellsTheUnitInHandAndCancelStopsTheWork) {
    QString shown;
    bool cancelPressed = false;
    // Once the dialog is up, it is read and its "Отмена" pressed.
    QTimer poll;
    // The timer keeps firing for the whole test. The checks wait for a label holding "из", which
    // appears once Advance has given a count, and cancelPressed makes sure the button is pressed
    // only once.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QProgressDialog* dialog = ProgressDialog();
        if (dialog == nullptr || cancelPressed || dialog->labelText().isEmpty() ||
            !dialog->labelText().contains(QStringLiteral("из"))) {
            return;
        }
        shown = dialog->labelText();
        EXPECT_EQ(dialog->findChild<QPushButton*>()->text(), QStringLiteral("Отмена"));
        cancelPressed = true;
        dialog->findChild<QPushButton*>()->click();
    });
    // A QTimer fires only through the event loop, so the poll can act only while RunCancellable
    // keeps the loop running during the work. That is why it is started before the call.
    poll.start(50);
    bool stopped = false;
    const bool done =
        RunCancellable(nullptr, Messages, QStringLiteral("Проверить все"),
                       QStringLiteral("«Проверить все» отменено."), [&](CommandProgress& progress) {
                           // A total of 36 and then Advance(11) should show "балка 12 из 36": 11
                           // units are done, so the unit in hand is the 12th.
                           progress.Start("Проверка балок", "балка", 36);
                           progress.Advance(11);
                           // The work can end only through the dialog's "Отмена". Without the poll
                           // above, this loop would never end.
                           while (!progress.IsCancelled()) {
                               std::this_thread::sleep_for(std::chrono::milliseconds(10));
                           }
                           stopped = true;
                           // StopIfCancelled ends the work as cancelled. RunCancellable then
                           // returns false, and the cancel text is the only message recorded.
                           StopIfCancelled(&progress);
                       });
    EXPECT_FALSE(done);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(shown, QStringLiteral("Проверка балок: балка 12 из 36"));
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0], QStringLiteral("«Проверить все» отменено."));
    // After the cancel, the override cursor is gone and no progress dialog is left visible.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ProgressDialog(), nullptr);
}

TEST_F(BackgroundWorkTest, AQuickWorkShowsNoDialogAndItsFailureReachesTheCaller) {
    int runs = 0;
    // Work this short shows no dialog. It runs exactly once, and its success comes back as true.
    EXPECT_TRUE(RunCancellable(nullptr, Messages, QStringLiteral("Подбор"), QStringLiteral("отменено"),
                               [&](CommandProgress&) { ++runs; }));
    EXPECT_EQ(runs, 1);
    // An exception thrown by the work leaves RunCancellable as it is, rather than being turned
    // into a message, so Messages stays empty.
    EXPECT_THROW(RunCancellable(nullptr, Messages, QStringLiteral("Подбор"), QStringLiteral("отменено"),
                                [](CommandProgress&) { throw std::runtime_error("диск"); }),
                 std::runtime_error);
    EXPECT_TRUE(Messages.Messages.empty());
}

}  // namespace

}  // namespace balka
