// Windows on screens too small for them (1280 x 1024 at 150 % and 1366 x 768 at 125 %, see
// testscreens.json): the form scrolls inside a window that stays within the screen, and every control can
// be scrolled into view. On the large screen nothing changes and nothing scrolls.

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

#include "tests/window/window_fixture.h"
#include "window/clickable_label.h"
#include "window/screen_fit.h"

namespace balka {

namespace {

TEST(FittedClientSizeTest, ContentIsCutToTheRoomWithSpaceForTheScrollBars) {
    struct Case {
        const char* Name;
        QSize Room;
        QSize Expected;
    };
    // Content 963 x 743, scroll bars 16 wide.
    const Case cases[] = {
        {"fits exactly", {963, 743}, {963, 743}},
        {"fits with room to spare", {1920, 1080}, {963, 743}},
        {"too low: the vertical bar widens it", {1000, 700}, {979, 700}},
        {"too low, and the bar does not fit beside it", {970, 700}, {970, 700}},
        {"too narrow: the horizontal bar makes it taller", {900, 800}, {900, 759}},
        {"too narrow, and the bar does not fit below", {900, 750}, {900, 750}},
        {"too small both ways", {853, 660}, {853, 660}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FittedClientSize({963, 743}, c.Room, 16), c.Expected) << c.Name;
    }
}

QScreen& ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return *screen;
        }
    }
    throw std::runtime_error(std::string("no test screen ") + name);
}

QScrollArea& Scroller(const QWidget& window) {
    return Find<QScrollArea>(window, "FormScroller");
}

bool Scrolls(const QWidget& window) {
    return Scroller(window).horizontalScrollBar()->maximum() > 0 ||
           Scroller(window).verticalScrollBar()->maximum() > 0;
}

// Shows a window on a screen: placed there first, as the desktop places a window the user moves there.
void ShowOn(QWidget& window, const QScreen& screen) {
    window.move(screen.availableGeometry().topLeft() + QPoint(20, 20));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

// The frame of a shown window lies within the room of its screen.
void ExpectWithinScreen(const QWidget& window, const QScreen& screen) {
    EXPECT_EQ(window.screen(), &screen);
    EXPECT_TRUE(screen.availableGeometry().contains(window.frameGeometry()))
        << "window " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
}

// The scroll area a widget is seen through: the nearest one around it.
const QAbstractScrollArea* SeenThrough(const QWidget& widget) {
    for (const QWidget* outer = widget.parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(outer)) {
            return area;
        }
    }
    return nullptr;
}

// Every control the user works with on the form (a table that scrolls by itself counts as one) can be
// scrolled into view: wholly, or as far as the window shows a control larger than it.
void ExpectEveryControlReachable(const QWidget& window) {
    QScrollArea& scroller = Scroller(window);
    int controls = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool used = qobject_cast<QAbstractButton*>(control) != nullptr ||
                          qobject_cast<QLineEdit*>(control) != nullptr ||
                          qobject_cast<QComboBox*>(control) != nullptr ||
                          qobject_cast<QTabBar*>(control) != nullptr ||
                          qobject_cast<QAbstractScrollArea*>(control) != nullptr ||
                          dynamic_cast<ClickableLabel*>(control) != nullptr;
        if (!used || !control->isVisibleTo(&window) || SeenThrough(*control) != &scroller) {
            continue;
        }
        ++controls;
        // Scrolled to the control's top left corner, or as near as the form goes.
        const QPoint inForm = control->mapTo(scroller.widget(), QPoint(0, 0));
        scroller.horizontalScrollBar()->setValue(inForm.x());
        scroller.verticalScrollBar()->setValue(inForm.y());
        const QRect place(control->mapTo(scroller.viewport(), QPoint(0, 0)), control->size());
        const QRect view = scroller.viewport()->rect();
        EXPECT_EQ((place & view).size(), control->size().boundedTo(view.size()))
            << control->objectName().toStdString() << " " << control->metaObject()->className();
    }
    EXPECT_GT(controls, 0);
}

using ScreenFitTest = WindowTest;

TEST_F(ScreenFitTest, OnTheLargeScreenTheWindowsAreAsDrawnAndNothingScrolls) {
    QScreen& large = ScreenNamed("large");
    QDialog* dialogs[] = {Forms->FKlasExp.get(), Forms->FPredProgib.get(), Forms->FSelectConstantLoadYf.get(),
                          Forms->FTemporaryLoad.get()};
    std::vector<QSize> sizes;
    for (QDialog* dialog : dialogs) {
        sizes.push_back(dialog->size());
    }
    ShowOn(Main(), large);
    EXPECT_EQ(Main().size(), QSize(963, 815));
    EXPECT_FALSE(Scrolls(Main()));
    ExpectWithinScreen(Main(), large);
    for (std::size_t i = 0; i < std::size(dialogs); ++i) {
        SCOPED_TRACE(dialogs[i]->objectName().toStdString());
        dialogs[i]->show();
        EXPECT_EQ(dialogs[i]->size(), sizes[i]);
        EXPECT_FALSE(Scrolls(*dialogs[i]));
        dialogs[i]->hide();
    }
}

TEST_F(ScreenFitTest, OnTheSmallScreenTheMainWindowScrollsToEveryControl) {
    QScreen& small = ScreenNamed("small-150");
    ShowOn(Main(), small);
    ExpectWithinScreen(Main(), small);
    EXPECT_LT(Main().height(), 815);
    EXPECT_LT(Main().width(), 963);
    EXPECT_EQ(Main().minimumSize(), Main().maximumSize());
    EXPECT_EQ(Find<QWidget>(Main(), "Form").size(), QSize(963, 815));  // the form itself is as drawn
    EXPECT_TRUE(Scrolls(Main()));
    ExpectEveryControlReachable(Main());
}

TEST_F(ScreenFitTest, OnALaptopScreenTheMainWindowScrollsDownOnly) {
    QScreen& laptop = ScreenNamed("laptop-125");
    ShowOn(Main(), laptop);
    ExpectWithinScreen(Main(), laptop);
    EXPECT_LT(Main().height(), 815);
    EXPECT_EQ(Main().width(), 963 + Scroller(Main()).verticalScrollBar()->width());
    EXPECT_EQ(Scroller(Main()).horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(Scroller(Main()).verticalScrollBar()->maximum(), 0);
    ExpectEveryControlReachable(Main());
}

TEST_F(ScreenFitTest, OnALaptopScreenTheLiveLoadDialogScrollsTheOthersStayAsDrawn) {
    QScreen& laptop = ScreenNamed("laptop-125");
    ShowOn(Main(), laptop);
    struct Case {
        QDialog* Dialog;
        bool Fits;
    };
    const Case cases[] = {{Forms->FKlasExp.get(), true},
                          {Forms->FPredProgib.get(), true},
                          {Forms->FSelectConstantLoadYf.get(), true},
                          {Forms->FTemporaryLoad.get(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Dialog->objectName().toStdString());
        const QSize drawn = Scroller(*c.Dialog).widget()->size();
        ShowOn(*c.Dialog, laptop);
        ExpectWithinScreen(*c.Dialog, laptop);
        EXPECT_EQ(Scrolls(*c.Dialog), !c.Fits);
        EXPECT_EQ(c.Dialog->minimumSize(), c.Dialog->maximumSize());
        if (c.Fits) {
            EXPECT_EQ(c.Dialog->size(), drawn);
        }
        ExpectEveryControlReachable(*c.Dialog);
        c.Dialog->hide();
    }
}

}  // namespace

}  // namespace balka
