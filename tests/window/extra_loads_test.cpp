// The loads dialog opened from the window, the overhang edits, and the scheme picture drawn from the form.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <functional>

#include "output/qt/drawing_painter.h"
#include "report/scheme_description.h"
#include "report/scheme_drawing.h"
#include "tests/window/window_fixture.h"
#include "window/extra_loads_dialog.h"
#include "window/picture_box.h"
#include "window/qt_text.h"

namespace balka {

namespace {

using LoadsWindowTest = ActiveWindowTest;

ExtraLoadForm Post(const char* x, const char* permanent, const char* name = "") {
    ExtraLoadForm load;
    load.X = x;
    load.Permanent = permanent;
    load.Name = name;
    return load;
}

ExtraLoadForm Wall(const char* from, const char* to, const char* permanent, const char* live) {
    ExtraLoadForm load;
    load.Type = ExtraLoadType::Line;
    load.From = from;
    load.To = to;
    load.Permanent = permanent;
    load.Live = live;
    return load;
}

// The window's form with further loads, as opening a design gives it.
void SetLoads(TFMain& main, std::vector<ExtraLoadForm> loads) {
    // Reading the whole form, swapping only its loads and applying it back leaves every other
    // field as it was.
    FormState form = main.ReadForm();
    form.ExtraLoads = std::move(loads);
    main.ApplyForm(form);
}

// Numbers are typed with a decimal comma throughout; the area factors set first are what the empty
// factor cells of a new row must show.
TEST_F(LoadsWindowTest, RowsAddedAndEditedComeBackWithOk) {
    C().LEConstLoadYf->setText("1,1");
    C().LETempLoadYf->setText("1,3");
    C().LETempLoadKd->setText("0,35");
    // The first callable opens the dialog from the window; the second works on it while it is up
    // and ends it.
    WithLoadsDialog(
        [&] { C().SpeedButtonLoads->click(); },
        [&](TFExtraLoads& dialog) {
            EXPECT_EQ(dialog.RowCount(), 0u);
            EXPECT_FALSE(dialog.RemoveButton().isEnabled());
            // A new row starts as a point load with its kind box focused, so typing can begin
            // there.
            dialog.AddButton().click();
            ASSERT_EQ(dialog.RowCount(), 1u);
            EXPECT_EQ(dialog.focusWidget(), &dialog.TypeBox(0)) << "the new row's kind";
            // A point load at first: its x and its post's width open, the stretch closed, in kg.
            EXPECT_TRUE(dialog.CellEdit(0, ExtraLoadColumn::X).isEnabled());
            EXPECT_TRUE(dialog.CellEdit(0, ExtraLoadColumn::Width).isEnabled());
            EXPECT_FALSE(dialog.CellEdit(0, ExtraLoadColumn::From).isEnabled());
            EXPECT_EQ(dialog.UnitLabel(0).text(), QString("кгс"));
            // Index 1 of the kind box is the line load: x and width close, the stretch opens and
            // the unit turns per metre.
            dialog.TypeBox(0).setCurrentIndex(1);
            EXPECT_FALSE(dialog.CellEdit(0, ExtraLoadColumn::X).isEnabled());
            EXPECT_FALSE(dialog.CellEdit(0, ExtraLoadColumn::Width).isEnabled());
            EXPECT_TRUE(dialog.CellEdit(0, ExtraLoadColumn::From).isEnabled());
            EXPECT_TRUE(dialog.CellEdit(0, ExtraLoadColumn::To).isEnabled());
            EXPECT_EQ(dialog.UnitLabel(0).text(), QString("кгс/м"));
            // The empty factors show the area loads' factors they take.
            EXPECT_EQ(dialog.CellEdit(0, ExtraLoadColumn::PermanentYf).placeholderText(), QString("1,1"));
            EXPECT_EQ(dialog.CellEdit(0, ExtraLoadColumn::LiveYf).placeholderText(), QString("1,3"));
            EXPECT_EQ(dialog.CellEdit(0, ExtraLoadColumn::LiveKd).placeholderText(), QString("0,35"));
            // These four cells make up Wall("0,5", "2", "100", "50") in the expected list below.
            dialog.CellEdit(0, ExtraLoadColumn::From).setText("0,5");
            dialog.CellEdit(0, ExtraLoadColumn::To).setText("2");
            dialog.CellEdit(0, ExtraLoadColumn::Permanent).setText("100");
            dialog.CellEdit(0, ExtraLoadColumn::Live).setText("50");
            dialog.AddButton().click();
            dialog.CellEdit(1, ExtraLoadColumn::X).setText("3");
            dialog.CellEdit(1, ExtraLoadColumn::Width).setText("0,1");
            dialog.CellEdit(1, ExtraLoadColumn::Permanent).setText("400");
            // Only the live load's Kd is typed here; the two empty factors must come back empty,
            // not filled with the placeholders they show.
            dialog.CellEdit(1, ExtraLoadColumn::LiveKd).setText("0,5");
            dialog.CellEdit(1, ExtraLoadColumn::Name).setText("Стойка");
            Find<QPushButton>(dialog, "BitBtnOk").click();
        });
    ExtraLoadForm post = Post("3", "400", "Стойка");
    post.Width = "0,1";
    post.LiveKd = "0,5";
    // The form keeps the rows in dialog order: the line load first, then the post.
    const std::vector<ExtraLoadForm> expected{Wall("0,5", "2", "100", "50"), post};
    EXPECT_EQ(Main().ReadForm().ExtraLoads, expected);
}

// Each way of leaving the dialog must throw away an edited value, a removed row and an added row
// alike.
TEST_F(LoadsWindowTest, CancelEscapeAndTheCloseBoxKeepTheLoads) {
    const std::vector<ExtraLoadForm> loads{Post("1", "100"), Wall("0", "4", "50", "0")};
    SetLoads(Main(), loads);
    for (const char* leave : {"Отмена", "Escape", "close box"}) {
        SCOPED_TRACE(leave);
        WithLoadsDialog([&] { C().SpeedButtonLoads->click(); },
                        [&](TFExtraLoads& dialog) {
                            ASSERT_EQ(dialog.Loads(), loads) << "the dialog shows the design's loads";
                            // Three kinds of change, so a leak of any one of them into the form
                            // fails the check below.
                            dialog.CellEdit(0, ExtraLoadColumn::Permanent).setText("999");
                            dialog.RemoveButton().click();
                            dialog.AddButton().click();
                            if (std::string(leave) == "Отмена") {
                                Find<QPushButton>(dialog, "BitBtnCancel").click();
                            } else if (std::string(leave) == "Escape") {
                                QTest::keyClick(&dialog, Qt::Key_Escape);
                            } else {
                                dialog.close();
                            }
                        });
        // The window's loads must still equal those it had before the dialog opened.
        EXPECT_EQ(Main().ReadForm().ExtraLoads, loads);
    }
}

TEST_F(LoadsWindowTest, RemoveTakesTheFocusedRowAndTwentyRowsAreTheMost) {
    const std::vector<ExtraLoadForm> loads{Post("1", "100"), Post("2", "200"), Post("3", "300")};
    // Built directly with three loads instead of from the window, so rows can be added and removed
    // without the window's button.
    TFExtraLoads dialog(&Main(), loads, {}, ',');
    dialog.show();
    dialog.activateWindow();
    // Focus only reaches the cells once the dialog is the active window; RemoveRow goes by the
    // focused row.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Focus in row 1, the Post("2", "200"), so that row is removed and rows 0 and 2 remain.
    dialog.CellEdit(1, ExtraLoadColumn::Name).setFocus();
    dialog.RemoveRow();
    EXPECT_EQ(dialog.Loads(), (std::vector<ExtraLoadForm>{loads[0], loads[2]}));
    EXPECT_EQ(dialog.focusWidget(), &dialog.TypeBox(1)) << "the row that took its place";
    // The label of the row now second reads 2, so numbers follow positions and not the rows' first
    // places.
    EXPECT_EQ(Find<QLabel>(dialog, "LabelLoadNumber_2").text(), QString("2")) << "renumbered";

    // Starting from 2 rows, 25 adds would give 27; the cap stops at kMaxExtraLoads and the extra
    // adds do nothing.
    for (int i = 0; i < 25; ++i) {
        dialog.AddRow();
    }
    EXPECT_EQ(dialog.RowCount(), kMaxExtraLoads);
    EXPECT_FALSE(dialog.AddButton().isEnabled());
    // Each added row takes the focus, so the row removed here is the last one and the first load
    // survives.
    dialog.RemoveRow();  // the focus is in the last row added
    EXPECT_EQ(dialog.RowCount(), kMaxExtraLoads - 1);
    EXPECT_TRUE(dialog.AddButton().isEnabled());
    EXPECT_EQ(dialog.Loads()[0], loads[0]) << "removing the last row left the first";
}

// The tab order runs from the step through both overhangs to the loads button.
TEST_F(LoadsWindowTest, TheKeyboardReachesTheOverhangsAndTheLoads) {
    C().LEStep->Edit().setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &C().LEOverhangLeft->Edit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &C().LEOverhangRight->Edit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), C().SpeedButtonLoads);
    // Space on the focused tool button opens the dialog as a click would.
    WithLoadsDialog([&] { QTest::keyClick(C().SpeedButtonLoads, Qt::Key_Space); },
                    [](TFExtraLoads& dialog) {
                        // Space on "Добавить" adds a row, its kind focused; Tab walks on to its x.
                        dialog.AddButton().setFocus();
                        QTest::keyClick(&dialog.AddButton(), Qt::Key_Space);
                        ASSERT_EQ(dialog.RowCount(), 1u);
                        ASSERT_EQ(dialog.focusWidget(), &dialog.TypeBox(0));
                        QTest::keyClick(&dialog.TypeBox(0), Qt::Key_Tab);
                        EXPECT_EQ(dialog.focusWidget(), &dialog.CellEdit(0, ExtraLoadColumn::X));
                    });
}

// A dialog with one empty point load is enough to type into each numeric cell.
TEST_F(LoadsWindowTest, NumericCellsTakeKeysThroughTheFilterTheNameAnyText) {
    TFExtraLoads dialog(&Main(), {Post("", "")}, {}, ',');
    dialog.show();
    for (ExtraLoadColumn column : {ExtraLoadColumn::X, ExtraLoadColumn::Permanent, ExtraLoadColumn::Live,
                                   ExtraLoadColumn::PermanentYf, ExtraLoadColumn::LiveKd}) {
        QLineEdit& edit = dialog.CellEdit(0, column);
        edit.clear();
        // Traced through the filter: x is dropped, 1 kept, the first dot becomes the comma, 5
        // kept, the second dot, the space and the minus are dropped, 2 kept, giving 1,52.
        QTest::keyClicks(&edit, "x1.5. -2");
        EXPECT_EQ(edit.text(), QString("1,52")) << static_cast<int>(column);
    }
    QLineEdit& name = dialog.CellEdit(0, ExtraLoadColumn::Name);
    // The name cell takes any text unchanged, dots, minus and spaces included.
    QTest::keyClicks(&name, "Wall-2.5 x");  // the test's keys are ASCII ones
    EXPECT_EQ(name.text(), QString("Wall-2.5 x"));
}

// A refusal that names a load cell must show its message and then open the dialog with that cell
// focused.
TEST_F(LoadsWindowTest, RefusalNamingALoadOpensTheDialogAtItsCell) {
    SetLoads(Main(), {Post("1", "100"), Wall("2", "1", "50", "0")});
    struct Case {
        ExtraLoadCell Cell;
        const char* Message;
    };
    // Row 1 is the wall typed from 2 to 1; the message texts read as a user would see them.
    const Case cases[] = {
        {{1, ExtraLoadColumn::To}, "Нагрузка 2: конец участка должен быть больше его начала."},
        {{0, ExtraLoadColumn::Type}, "Нагрузка 1: вид нагрузки не указан."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        // Cleared on each pass so the count below covers only this case's message.
        Messages->Messages.clear();
        // The fake commands answer the next run with this refusal, whatever the form holds.
        Fake().Answer = Refusal{InputField::ExtraLoad, c.Message, c.Cell};
        bool opened = false;
        WithLoadsDialog([&] { C().SpeedButton6->click(); },
                        [&](TFExtraLoads& dialog) {
                            opened = true;
                            ASSERT_EQ(Messages->Messages.size(), 1u) << "the message first";
                            EXPECT_EQ(Messages->Messages[0], QString::fromUtf8(c.Message));
                            // The kind column is a combo box, so only its focus is checked; edits
                            // must also have their whole text selected.
                            if (c.Cell.Column == ExtraLoadColumn::Type) {
                                EXPECT_EQ(dialog.focusWidget(), &dialog.TypeBox(c.Cell.Row));
                            } else {
                                QLineEdit& cell = dialog.CellEdit(c.Cell.Row, c.Cell.Column);
                                EXPECT_EQ(dialog.focusWidget(), &cell);
                                EXPECT_EQ(cell.selectedText(), cell.text());
                            }
                        });
        // Without this, a dialog that never opened would pass, since the checks inside would never
        // run.
        EXPECT_TRUE(opened);
    }
}

// A refused overhang must bring the focus back to its own edit with its text selected.
TEST_F(LoadsWindowTest, RefusedOverhangSelectsItsEdit) {
    for (LabeledEdit* edit : {C().LEOverhangLeft, C().LEOverhangRight}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->setText("7");
        // Focus is put elsewhere first, so only the refusal can return it to the overhang.
        C().LESpanA->Edit().setFocus();
        const InputField field =
            edit == C().LEOverhangLeft ? InputField::OverhangLeft : InputField::OverhangRight;
        Fake().Answer = Refusal{field, "Консоль должна быть не длиннее 6 м."};
        C().SpeedButton6->click();
        EXPECT_EQ(QApplication::focusWidget(), &edit->Edit());
        EXPECT_EQ(edit->Edit().selectedText(), QString("7"));
        // Emptied again so the next pass starts with this overhang blank.
        edit->setText("");
    }
}

// The scheme shown is the form's, drawn as it is typed: lengths, overhangs, inclination and loads.
TEST_F(LoadsWindowTest, SchemeIsDrawnFromTheFormAsItIsTyped) {
    // The expected picture goes through the same steps the window should take: the form as read,
    // its scheme, the drawing and then the painting at the widget's pixel ratio.
    const auto drawn = [&] {
        return PaintDrawing(DrawScheme(SchemeOfForm(Main().ReadForm(), ','), QtDrawingMeasurer{}, ','),
                            C().IMScheme->devicePixelRatioF());
    };
    EXPECT_EQ(C().IMScheme->Picture(), drawn()) << "at start";
    QImage before = C().IMScheme->Picture();
    const std::function<void()> steps[] = {
        [&] { C().LEOverhangRight->setText("1,5"); },
        [&] { C().LESpanA->setText("3"); },
        [&] { C().CBNaklon->click(); },
        [&] { C().LEOverhangRight->setText(""); },
        [&] { C().RB2Span->click(); },
        [&] { C().LESpanB->setText("7,5"); },
        [&] { SetLoads(Main(), {Post("1", "100")}); },
        [&] { SetLoads(Main(), {}); },
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i]();
        EXPECT_EQ(C().IMScheme->Picture(), drawn()) << "step " << i;
        // Every step must also change the picture, so a scheme that ignores one of these fields
        // fails here even if it matches a stale drawing.
        EXPECT_NE(C().IMScheme->Picture(), before) << "step " << i;
        // Each step is compared with the picture left by the step before it.
        before = C().IMScheme->Picture();
    }
}

}  // namespace

}  // namespace balka
