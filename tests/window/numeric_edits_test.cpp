// Typing into the numeric edits: real key events on a real edit, with a comma as the regional separator.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "report/qt/decimal_separator.h"
#include "tests/window/window_fixture.h"

namespace balka {

namespace {

class NumericEditTest : public WindowTest {
protected:
    QLineEdit& Edit() const { return C().LEStep->Edit(); }

    // The edit's text after clearing it, placing the text and caret given, and typing keys.
    QString Type(const QString& start, int caret, const QString& keys) {
        Edit().setText(start);
        Edit().setCursorPosition(caret);
        QTest::keyClicks(&Edit(), keys);
        return Edit().text();
    }
};

TEST_F(NumericEditTest, RegionalSeparatorIsAComma) {
    EXPECT_EQ(SystemDecimalSeparator(), ',');
    EXPECT_EQ(Main().DecimalSeparator(), ',');
}

TEST_F(NumericEditTest, TypedTextAsTheFilterLetsItThrough) {
    struct Case {
        const char* Start;
        int Caret;
        const char* Keys;
        const char* Text;
    };
    const Case cases[] = {
        {"", 0, "1.5", "1,5"},      // a full stop becomes the regional separator
        {"", 0, "1,5", "1,5"},      //
        {"", 0, ",", "0,"},         // a number never starts with the separator
        {"", 0, ".25", "0,25"},     //
        {"1,5", 3, ",7.", "1,57"},  // one separator per number
        {"12", 0, ",", "0,12"},     // separator typed at the start
        {"-5", 1, ",", "-0,5"},     // after a pasted minus a zero goes first
        {"", 0, "2a-+e x", "2"},    // letters, signs and blanks are refused
        {"30", 2, "\b\b7", "7"},    // Backspace passes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Type(QString::fromUtf8(c.Start), c.Caret, QString::fromUtf8(c.Keys)),
                  QString::fromUtf8(c.Text))
            << c.Start << " + " << c.Keys;
    }
}

TEST_F(NumericEditTest, SeparatorReplacesASelectionHoldingTheSeparator) {
    Edit().setText("1,5");
    Edit().setSelection(1, 2);  // ",5"
    QTest::keyClicks(&Edit(), ".");
    EXPECT_EQ(Edit().text(), QString("1,"));

    Edit().setText("1,5");
    Edit().setSelection(0, 1);  // "1": the separator stays outside the selection
    QTest::keyClicks(&Edit(), ".");
    EXPECT_EQ(Edit().text(), QString("1,5"));
}

TEST_F(NumericEditTest, EnterIsSwallowedAndEditingKeysStillWork) {
    QSignalSpy returnPressed(&Edit(), &QLineEdit::returnPressed);
    Edit().setText("12");
    Edit().setCursorPosition(2);
    QTest::keyClick(&Edit(), Qt::Key_Return);
    QTest::keyClick(&Edit(), Qt::Key_Enter);
    EXPECT_EQ(returnPressed.count(), 0);
    EXPECT_EQ(Edit().text(), QString("12"));

    QTest::keyClick(&Edit(), Qt::Key_Home);
    QTest::keyClick(&Edit(), Qt::Key_Delete);
    EXPECT_EQ(Edit().text(), QString("2"));
    QTest::keyClick(&Edit(), Qt::Key_End);
    QTest::keyClicks(&Edit(), "5");
    EXPECT_EQ(Edit().text(), QString("25"));
}

TEST_F(NumericEditTest, EveryNumericEditIsFiltered) {
    for (LabeledEdit* edit : C().NumericEdits()) {
        edit->setEnabled(true);
        edit->Edit().clear();
        QTest::keyClicks(&edit->Edit(), "x.5");
        EXPECT_EQ(edit->text(), QString("0,5")) << edit->objectName().toStdString();
    }
}

// Select all, copy, cut, paste and undo work as in any edit.
TEST_F(NumericEditTest, TheEditsShortcutsWork) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    Edit().setText("12,5");
    Edit().setCursorPosition(4);
    QTest::keyClick(&Edit(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Edit().selectedText(), QString("12,5"));
    QTest::keyClick(&Edit(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), QString("12,5"));
    QTest::keyClick(&Edit(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Edit().text(), QString());
    QTest::keyClick(&Edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit().text(), QString("12,5"));
    QTest::keyClick(&Edit(), Qt::Key_End);
    QTest::keyClick(&Edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit().text(), QString("12,5125"));  // the second separator stays out
    QTest::keyClick(&Edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit().text(), QString("12,5"));
    // A separator put in by the filter is undone like typed text.
    Edit().selectAll();
    QTest::keyClicks(&Edit(), ".");
    EXPECT_EQ(Edit().text(), QString("0,"));
    QTest::keyClick(&Edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit().text(), QString("12,5"));
}

// Pasted text goes through the same filter as typed text, whichever way it is pasted.
TEST_F(NumericEditTest, PastedTextIsFilteredLikeTypedText) {
    enum class PasteBy { CtrlV, ShiftInsert, ContextMenu };
    const auto paste = [this](PasteBy how) {
        switch (how) {
            case PasteBy::CtrlV:
                QTest::keyClick(&Edit(), Qt::Key_V, Qt::ControlModifier);
                break;
            case PasteBy::ShiftInsert:
                QTest::keyClick(&Edit(), Qt::Key_Insert, Qt::ShiftModifier);
                break;
            case PasteBy::ContextMenu: {
                QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                        Edit().mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(&Edit(), &event);
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                const QString pasteKeys =
                    QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
                QAction* pasteAction = nullptr;
                for (QAction* action : menu->actions()) {
                    if (!pasteKeys.isEmpty() && action->text().endsWith(pasteKeys)) {
                        pasteAction = action;
                    }
                }
                ASSERT_NE(pasteAction, nullptr);
                pasteAction->trigger();
                menu->close();
                break;
            }
        }
    };
    struct Case {
        const char* Start;
        int SelectFrom;
        int SelectLength;  // 0: the caret at SelectFrom
        const char* Clipboard;
        const char* Text;
    };
    const Case cases[] = {
        {"", 0, 0, "1.2", "1,2"},          // a full stop becomes the regional separator
        {"", 0, 0, "2a", "2"},             // a letter is dropped
        {"7", 0, 1, " 3.75 м\n", "3,75"},  // the selection is replaced; blanks, units, line ends dropped
        {"1,5", 3, 0, "2.5", "1,525"},     // one separator per number
        {"15", 1, 0, ".", "1,5"},          //
        {"4", 0, 1, "abc", "4"},           // nothing gets through: the edit stays
    };
    for (PasteBy how : {PasteBy::CtrlV, PasteBy::ShiftInsert, PasteBy::ContextMenu}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Start) + " + " + c.Clipboard + " by " +
                         std::to_string(static_cast<int>(how)));
            Edit().setText(QString::fromUtf8(c.Start));
            if (c.SelectLength > 0) {
                Edit().setSelection(c.SelectFrom, c.SelectLength);
            } else {
                Edit().setCursorPosition(c.SelectFrom);
            }
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.Clipboard));
            paste(how);
            EXPECT_EQ(Edit().text(), QString::fromUtf8(c.Text));
        }
    }
}

// Text dropped into an edit from elsewhere is filtered too.
TEST_F(NumericEditTest, DroppedTextIsFiltered) {
    Edit().setText("");
    QMimeData data;
    data.setText("2.5 м");
    // The edit takes the drag first, as the desktop delivers one.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Edit(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Edit(), &drop);
    EXPECT_EQ(Edit().text(), QString("2,5"));
}

}  // namespace

}  // namespace balka
