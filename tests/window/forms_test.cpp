// The dialogs made after the main window is on screen, as the program starts: they are there by the
// time the window needs one, with the state a design gives them, and the form reads the same before and
// after they are made.

#include <QComboBox>
#include <QTest>
#include <QWidget>

#include "tests/window/window_fixture.h"
#include "window/after_first_paint.h"

namespace balka {

namespace {

class LaterDialogsTest : public WindowTest {
protected:
    LaterDialogsTest()
        : WindowTest(std::make_unique<FakeCommands>(), kSmallCatalogue, TForms::DialogTime::Later) {}
};

TEST_F(LaterDialogsTest, AListThatNeedsItsDialogMakesThemAndTheFormReadsTheSame) {
    ASSERT_EQ(Forms->FKlasExp, nullptr);
    const FormState before = Main().ReadForm();
    C().CBKlasExp->setCurrentIndex(2);
    emit C().CBKlasExp->activated(2);  // as the user's choice in the list
    ASSERT_NE(Forms->FKlasExp, nullptr);
    ASSERT_NE(Forms->FAbout, nullptr);
    FormState after = Main().ReadForm();
    EXPECT_EQ(after.CBKlasExpIndex, 2);
    after.CBKlasExpIndex = before.CBKlasExpIndex;
    EXPECT_EQ(after, before) << "the live-load dialog as made reads as the window read without it";
    TFKlasExp* made = Forms->FKlasExp.get();
    Forms->MakeDialogs();
    EXPECT_EQ(Forms->FKlasExp.get(), made) << "made once";
}

TEST_F(LaterDialogsTest, ADesignAppliedBeforeTheDialogsGivesThemItsChoice) {
    FormState form = Main().ReadForm();
    form.FTemporaryLoad = TemporaryLoadChoice{TemporaryLoadPage::Snow, 3, 5};
    form.CBPredProgibIndex = 4;
    Main().ApplyForm(form);
    ASSERT_NE(Forms->FTemporaryLoad, nullptr);
    EXPECT_EQ(Forms->FTemporaryLoad->Choice(), form.FTemporaryLoad);
    EXPECT_EQ(Main().ReadForm(), form);
}

// As the program starts: the dialogs are made once the main window has been painted. The window is
// covered by its scrolled form and gets no paint event of its own.
TEST_F(LaterDialogsTest, TheDialogsAreMadeAfterTheMainWindowsFirstPaint) {
    AfterFirstPaint(Main(), [this] { Forms->MakeDialogs(); });
    QCoreApplication::processEvents();
    EXPECT_EQ(Forms->FAbout, nullptr);
    Main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Forms->FAbout != nullptr; }));
}

TEST(AfterFirstPaint, RunsAfterTheFirstPaintAndOnlyOnce) {
    EnsureApplication();
    QWidget widget;
    widget.resize(100, 80);
    int runs = 0;
    AfterFirstPaint(widget, [&runs] { ++runs; });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "not before the widget is painted";
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    EXPECT_TRUE(QTest::qWaitFor([&runs] { return runs == 1; }));
    widget.repaint();
    QTest::qWait(20);
    EXPECT_EQ(runs, 1);
}

}  // namespace

}  // namespace balka
