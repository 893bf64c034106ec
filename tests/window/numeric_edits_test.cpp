// Typing into the numeric edits: real key events on a real edit, with a comma as the regional separator.

#include <QLineEdit>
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

}  // namespace

}  // namespace balka
