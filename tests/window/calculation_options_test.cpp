// "Параметры расчета…": the bearing length and the strict reading in their dialog, taken by "OK" into the
// design (modified, the page stale), kept by "Отмена", reached by the keyboard, and opened at the bearing
// edit when "Проверка" refuses the lengths.

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "tests/window/window_fixture.h"
#include "window/calculation_options_dialog.h"

namespace balka {

namespace {

using OptionsTest = ActiveWindowTest;

// Clicks the column's options button and runs inside against the dialog that this click opens, so
// each test below works on the open dialog and then looks at the form once WithOptionsDialog
// returns.
void OpenOptions(const TMainControls& c, const std::function<void(TFCalculationOptions&)>& inside) {
    WithOptionsDialog([&] { c.SpeedButtonOptions->click(); }, inside);
}

TEST_F(OptionsTest, OkTakesTheOptionsIntoTheDesignCancelKeepsThem) {
    // A page is written and given as the fake's answer, so the first check shows it. Only then do
    // the stale and modified flags start from false, and the later expectations can prove that
    // "OK" set them.
    const std::filesystem::path page = Folder.Path() / "report" / "window_report.html";
    QFile file(QString::fromStdString(page.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>summary</p>");
    file.close();
    Fake().Answer = page;
    C().SpeedButton6->click();
    ASSERT_FALSE(Main().ResultIsStale());
    ASSERT_FALSE(Main().Designs().IsModified());

    EXPECT_EQ(C().SpeedButtonOptions->text(), QString("Параметры расчета…"));
    OpenOptions(C(), [](TFCalculationOptions& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString("Параметры расчета"));
        EXPECT_EQ(Find<QLabel>(dialog, "LabelBearing").text(), QString("&Длина опирания, м"));
        EXPECT_EQ(dialog.CBStrict().text(), QString("&Строгий расчет"));
        // Only a fragment of each tooltip is checked. The bearing tip must show the three-number
        // form, and the strict tip the symbol it refers to.
        EXPECT_TRUE(dialog.LEBearing().toolTip().contains("0,09 0,12 0,09"));
        EXPECT_TRUE(dialog.CBStrict().toolTip().contains("R_кл,ср"));
        // The start-up values are an empty bearing text and an unchecked box, so the edits below
        // are real changes.
        EXPECT_TRUE(dialog.LEBearing().text().isEmpty());
        EXPECT_FALSE(dialog.CBStrict().isChecked());
        dialog.LEBearing().setText("0,09 0,12 0,09");
        dialog.CBStrict().setChecked(true);
        Find<QPushButton>(dialog, "BitBtnOk").click();
    });
    // After "OK" the form carries both options, the page is marked stale and the design modified,
    // and the options button's tooltip names the strict mode.
    FormState form = Main().ReadForm();
    EXPECT_EQ(form.LEBearing, "0,09 0,12 0,09");
    EXPECT_TRUE(form.CBStrict);
    EXPECT_TRUE(Main().ResultIsStale());
    EXPECT_TRUE(Main().Designs().IsModified());
    EXPECT_TRUE(C().SpeedButtonOptions->toolTip().contains("строгий расчет"));
    // A second check must hand the new options to the commands; the fake keeps them in its last
    // form. This check also shows a fresh page, so the stale mark starts cleared for the loop
    // below.
    C().SpeedButton6->click();
    EXPECT_EQ(Fake().LastForm.LEBearing, "0,09 0,12 0,09");
    EXPECT_TRUE(Fake().LastForm.CBStrict);

    // "Отмена" and Escape change nothing, and the page stays current; the dialog shows what OK took.
    for (const bool escape : {false, true}) {
        // The trace names which way of dismissing failed.
        SCOPED_TRACE(escape ? "Escape" : "Отмена");
        OpenOptions(C(), [escape](TFCalculationOptions& dialog) {
            EXPECT_EQ(dialog.LEBearing().text(), QString("0,09 0,12 0,09"));
            EXPECT_TRUE(dialog.CBStrict().isChecked());
            // The values are changed before dismissing, so an unchanged form proves they were
            // dropped.
            dialog.LEBearing().setText("0,2");
            dialog.CBStrict().setChecked(false);
            if (escape) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                Find<QPushButton>(dialog, "BitBtnCancel").click();
            }
            // The dialog must be hidden by the time inside returns, whichever way it was
            // dismissed.
            EXPECT_FALSE(dialog.isVisible());
        });
        // The whole form must equal the one read after "OK", and the mark cleared by the second
        // check must stay cleared.
        EXPECT_EQ(Main().ReadForm(), form);
        EXPECT_FALSE(Main().ResultIsStale());
    }
}

// A design opened puts its options into the dialog; the start-up values have none.
TEST_F(OptionsTest, ADesignAppliedGivesTheDialogItsOptions) {
    // ApplyForm stands for opening a design. The form read back must equal what was applied, and
    // the dialog must show the same bearing and strict flag as a CalculationOptions value.
    FormState form = Main().ReadForm();
    form.LEBearing = "0,1";
    form.CBStrict = true;
    Main().ApplyForm(form);
    EXPECT_EQ(Main().ReadForm(), form);
    OpenOptions(C(), [](TFCalculationOptions& dialog) {
        EXPECT_EQ(dialog.Options(), (CalculationOptions{"0,1", true}));
    });
}

// Tab reaches the button after the last option of the column; in the dialog the edit has the focus, then the
// check box, "OK" and "Отмена"; the label's mnemonic leads to the edit.
TEST_F(OptionsTest, TheKeyboardReachesTheOptions) {
    // Two spans are chosen before the live-load patterns box takes the focus. Tab from that box
    // must then reach the options button.
    C().RB2Span->click();
    C().CBLiveLoadPatterns->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), C().SpeedButtonOptions);
    // Space on the focused button opens the dialog, as a keyboard user would.
    WithOptionsDialog([&] { QTest::keyClick(C().SpeedButtonOptions, Qt::Key_Space); },
                      [](TFCalculationOptions& dialog) {
                          EXPECT_EQ(Find<QLabel>(dialog, "LabelBearing").buddy(), &dialog.LEBearing());
                          ASSERT_EQ(dialog.focusWidget(), &dialog.LEBearing());
                          // The typing lands in the edit that has the focus on opening. Space then
                          // checks the box, and the form read afterwards shows it as true.
                          QTest::keyClicks(&dialog.LEBearing(), "0,09");
                          QTest::keyClick(&dialog.LEBearing(), Qt::Key_Tab);
                          ASSERT_EQ(dialog.focusWidget(), &dialog.CBStrict());
                          QTest::keyClick(&dialog.CBStrict(), Qt::Key_Space);
                          QTest::keyClick(&dialog.CBStrict(), Qt::Key_Tab);
                          EXPECT_EQ(dialog.focusWidget(), &Find<QPushButton>(dialog, "BitBtnOk"));
                          QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
                          EXPECT_EQ(dialog.focusWidget(), &Find<QPushButton>(dialog, "BitBtnCancel"));
                          // Enter in the edit is the default button's: "OK".
                          dialog.LEBearing().setFocus();
                          // Return from the edit accepts the dialog, so the typed bearing and the
                          // checked box reach the form.
                          QTest::keyClick(&dialog.LEBearing(), Qt::Key_Return);
                      });
    EXPECT_EQ(Main().ReadForm().LEBearing, "0,09");
    EXPECT_TRUE(Main().ReadForm().CBStrict);
}

TEST_F(OptionsTest, RefusedBearingOpensTheDialogAtItsEdit) {
    FormState form = Main().ReadForm();
    // Two bearing numbers are set for a scheme the message counts as three supports. The refusal
    // names the bearing field, so the check opens the options dialog rather than selecting an edit
    // of the main window.
    form.LEBearing = "0,09 0,12";
    Main().ApplyForm(form);
    const char* message = "Длину опирания нужно задать одним числом или по одному числу на каждую из 3 опор.";
    Fake().Answer = Refusal{InputField::Bearing, message};
    bool opened = false;
    WithOptionsDialog([&] { C().SpeedButton6->click(); },
                      [&](TFCalculationOptions& dialog) {
                          opened = true;
                          // The message must already be shown when the dialog opens, so it is
                          // counted inside the callback.
                          ASSERT_EQ(Messages->Messages.size(), 1u) << "the message first";
                          EXPECT_EQ(Messages->Messages[0], QString::fromUtf8(message));
                          EXPECT_EQ(dialog.focusWidget(), &dialog.LEBearing());
                          // The refused text is selected whole, so typing replaces it.
                          EXPECT_EQ(dialog.LEBearing().selectedText(), QString("0,09 0,12"));
                          dialog.LEBearing().setText("0,09");
                          // accept() takes the corrected bearing into the form, as "OK" would.
                          dialog.accept();
                      });
    // This fails if the refusal never opened the dialog, because inside would not have run.
    EXPECT_TRUE(opened);
    EXPECT_EQ(Main().ReadForm().LEBearing, "0,09");
}

}  // namespace

}  // namespace balka
