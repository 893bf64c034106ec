// The holes dialog opened from the window: rows edited come back with "OK", the design keeps its holes
// otherwise, and a refusal naming a hole opens the dialog at its cell.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "tests/window/window_fixture.h"
#include "window/holes_dialog.h"

namespace balka {

namespace {

using HolesWindowTest = ActiveWindowTest;

// Fixes the dialog type for WithModalDialog, so each test passes only the click that opens the
// dialog and the steps to run while it is shown.
void WithHolesDialog(const std::function<void()>& open, const std::function<void(TFHoles&)>& inside) {
    WithModalDialog<TFHoles>(open, inside);
}

// Sets only X and Diameter; every other field keeps HoleForm's default, so a row read back
// compares equal only if it left those fields at that default.
HoleForm Duct(const char* x, const char* diameter) {
    HoleForm hole;
    hole.X = x;
    hole.Diameter = diameter;
    return hole;
}

TEST_F(HolesWindowTest, RowsEditedComeBackWithOkAndCancelKeepsTheHoles) {
    WithHolesDialog([&] { C().SpeedButtonHoles->click(); },
                    [&](TFHoles& dialog) {
                        EXPECT_EQ(dialog.RowCount(), 0u);
                        dialog.AddButton().click();
                        ASSERT_EQ(dialog.RowCount(), 1u);
                        // A new row puts focus on its shape box, the first cell, so the user can
                        // pick the shape before typing sizes.
                        EXPECT_EQ(dialog.focusWidget(), &dialog.ShapeBox(0));
                        // Tab walks the row's cells in their order.
                        QTest::keyClick(&dialog.ShapeBox(0), Qt::Key_Tab);
                        EXPECT_EQ(dialog.focusWidget(), &dialog.CellEdit(0, HoleColumn::X));
                        // A round hole at first: its diameter open, the rectangle's sizes closed.
                        EXPECT_TRUE(dialog.CellEdit(0, HoleColumn::Diameter).isEnabled());
                        EXPECT_FALSE(dialog.CellEdit(0, HoleColumn::Width).isEnabled());
                        // The text is kept as typed, comma included; the expected forms below hold
                        // "1,2", not a converted number.
                        dialog.CellEdit(0, HoleColumn::X).setText("1,2");
                        dialog.CellEdit(0, HoleColumn::Diameter).setText("150");
                        dialog.AddButton().click();
                        // Index 1 makes the second row rectangular, which closes its diameter and
                        // opens width and height.
                        dialog.ShapeBox(1).setCurrentIndex(1);
                        EXPECT_FALSE(dialog.CellEdit(1, HoleColumn::Diameter).isEnabled());
                        EXPECT_TRUE(dialog.CellEdit(1, HoleColumn::Height).isEnabled());
                        dialog.CellEdit(1, HoleColumn::X).setText("3");
                        dialog.CellEdit(1, HoleColumn::Width).setText("200");
                        dialog.CellEdit(1, HoleColumn::Height).setText("80");
                        dialog.CellEdit(1, HoleColumn::Name).setText("Канализация");
                        Find<QPushButton>(dialog, "BitBtnOk").click();
                    });
    HoleForm opening;
    opening.Shape = HoleShape::Rectangular;
    opening.X = "3";
    opening.Width = "200";
    opening.Height = "80";
    opening.Name = "Канализация";
    // The order matters: the rows come back in the order they were added.
    const std::vector<HoleForm> expected{Duct("1,2", "150"), opening};
    EXPECT_EQ(Main().ReadForm().Holes, expected);

    // Reopening must show the saved holes; a row removed and then cancelled must leave the
    // design's holes unchanged.
    WithHolesDialog([&] { C().SpeedButtonHoles->click(); },
                    [&](TFHoles& dialog) {
                        ASSERT_EQ(dialog.Holes(), expected) << "the dialog shows the design's holes";
                        dialog.RemoveButton().click();
                        Find<QPushButton>(dialog, "BitBtnCancel").click();
                    });
    EXPECT_EQ(Main().ReadForm().Holes, expected);
}

TEST_F(HolesWindowTest, RefusalNamingAHoleOpensTheDialogAtItsCell) {
    FormState form = Main().ReadForm();
    form.Holes = {Duct("1", "100"), Duct("1,05", "100")};
    Main().ApplyForm(form);
    const char* message = "Отверстие 2: отверстие перекрывается с отверстием 1.";
    // Cleared so that the one message counted below can only come from the refusal.
    Messages->Messages.clear();
    // The cell index is zero-based, so row 1 is the second hole, the one the message calls
    // "Отверстие 2".
    Fake().Answer = Refusal{InputField::Hole, message, std::nullopt, HoleCell{1, HoleColumn::X}};
    bool opened = false;
    // SpeedButton6 is the check button; the faked refusal should open the holes dialog instead of
    // only showing the message.
    WithHolesDialog([&] { C().SpeedButton6->click(); },
                    [&](TFHoles& dialog) {
                        opened = true;
                        ASSERT_EQ(Messages->Messages.size(), 1u);
                        EXPECT_EQ(Messages->Messages[0], QString::fromUtf8(message));
                        QLineEdit& cell = dialog.CellEdit(1, HoleColumn::X);
                        EXPECT_EQ(dialog.focusWidget(), &cell);
                        // Every character of the cell is selected, so typing replaces the value
                        // named in the refusal.
                        EXPECT_EQ(cell.selectedText(), cell.text());
                    });
    // Without this the test would pass even if the dialog never opened and none of the checks
    // inside ran.
    EXPECT_TRUE(opened);
}

}  // namespace

}  // namespace balka
