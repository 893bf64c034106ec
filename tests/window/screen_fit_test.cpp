// Windows on screens too small for them (1280 x 1024 at 150 % and 1366 x 768 at 125 %, see
// testscreens.json): the form scrolls inside a window that stays within the screen, and every control can
// be scrolled into view; the main window keeps its commands and its result pane in view and scrolls its
// input column only, and the summary's columns fit its narrower pane. On the large screen nothing changes
// and nothing scrolls.

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>

#include "tests/window/window_fixture.h"
#include "window/clickable_label.h"
#include "window/core_commands.h"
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

// The scroll area of a dialog's form, or of the main window's input column.
QScrollArea& Scroller(const QWidget& window) {
    if (auto* inputs = window.findChild<QScrollArea*>("InputScroller")) {
        return *inputs;
    }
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

// The main window's commands and result pane: outside its scroll area, whole within its client.
void ExpectCommandsAndResultInView(const QWidget& window) {
    for (const char* name : {"SpeedButtonFile", "SpeedButton5", "SpeedButton6", "SpeedButton7",
                             "SpeedButton8", "SpeedButton9", "WBWindowReport"}) {
        const QWidget& control = Find<QWidget>(window, name);
        EXPECT_TRUE(control.isVisible()) << name;
        EXPECT_EQ(SeenThrough(control), nullptr) << name;
        EXPECT_TRUE(window.rect().contains(QRect(control.mapTo(&window, QPoint(0, 0)), control.size())))
            << name;
    }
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
    // The columns and the command row where they were drawn.
    const auto placed = [this](const char* name) {
        const QWidget& part = Find<QWidget>(Main(), name);
        return QRect(part.mapTo(&Main(), QPoint(0, 0)), part.size());
    };
    EXPECT_EQ(placed("Panel1"), QRect(8, 8, 467, 746));
    EXPECT_EQ(placed("Panel2"), QRect(488, 8, 467, 746));
    EXPECT_EQ(placed("Panel3"), QRect(8, 758, 947, 54));
    EXPECT_TRUE(Find<QWidget>(Main(), "Image1").isVisible());
    for (std::size_t i = 0; i < std::size(dialogs); ++i) {
        SCOPED_TRACE(dialogs[i]->objectName().toStdString());
        dialogs[i]->show();
        EXPECT_EQ(dialogs[i]->size(), sizes[i]);
        EXPECT_FALSE(Scrolls(*dialogs[i]));
        dialogs[i]->hide();
    }
}

// At 150 % on 1280 x 1024 the commands and the result pane stay in view; the input column scrolls down.
TEST_F(ScreenFitTest, OnTheSmallScreenTheCommandsStayAndTheInputsScroll) {
    QScreen& small = ScreenNamed("small-150");
    ShowOn(Main(), small);
    ExpectWithinScreen(Main(), small);
    EXPECT_LT(Main().height(), 815);
    EXPECT_LT(Main().width(), 963);
    EXPECT_EQ(Main().minimumSize(), Main().maximumSize());
    EXPECT_EQ(Find<QWidget>(Main(), "Panel1").size(),
              QSize(467, 746));  // the input column itself is as drawn
    EXPECT_EQ(Scroller(Main()).horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(Scroller(Main()).verticalScrollBar()->maximum(), 0);
    ExpectCommandsAndResultInView(Main());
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
    ExpectCommandsAndResultInView(Main());
    ExpectEveryControlReachable(Main());
    EXPECT_EQ(Find<QWidget>(Main(), "Panel2").width(), 467);  // the result column keeps its width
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

// The real commands; their picture services need the application first.
std::unique_ptr<WindowCommands> RealCommands() {
    EnsureApplication();
    return std::make_unique<CoreCommands>();
}

class SmallScreenCheckTest : public WindowTest {
protected:
    SmallScreenCheckTest() : WindowTest(RealCommands()) {}
};

// The table of the page in the pane that holds text.
const QTextTable* TableHolding(const QTextDocument& page, const QString& text) {
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        const QTextTable* table = cursor.currentTable();
        if (table != nullptr && block.text() == text) {
            return table;
        }
    }
    return nullptr;
}

// After "Проверка" at 150 % on 1280 x 1024 every column of the summary lies within the window, its text
// wrapping between words only, and the diagrams are shown whole, narrower than drawn, so that the pane needs
// no scrolling sideways: with one span, and with the column of the live load's arrangements.
TEST_F(SmallScreenCheckTest, TheSummaryColumnsFitThePane) {
    ShowOn(Main(), ScreenNamed("small-150"));
    struct Case {
        const char* Name;
        std::function<void()> Set;
    };
    const Case cases[] = {
        {"one span", [] {}},
        {"two spans with the live load arranged",
         [this] {
             C().RB2Span->click();
             C().CBLiveLoadPatterns->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Set();
        C().SpeedButton6->click();
        ASSERT_TRUE(Messages->Messages.empty()) << Messages->Messages[0].toStdString();
        ASSERT_TRUE(Messages->Errors.empty()) << Messages->Errors[0].toStdString();
        QTextBrowser& pane = *C().WBWindowReport;
        const QTextDocument& page = *pane.document();
        const QTextTable* table = TableHolding(page, QStringLiteral("Закл."));
        ASSERT_NE(table, nullptr);
        // The right edge of the table as drawn: its cells' text, their padding and the rule.
        qreal cellsRight = 0;
        for (int row = 0; row < table->rows(); ++row) {
            const QTextBlock last = table->cellAt(row, table->columns() - 1).lastCursorPosition().block();
            cellsRight = std::max(cellsRight, page.documentLayout()->blockBoundingRect(last).right());
        }
        const qreal tableRight = cellsRight + table->format().cellPadding() + table->format().border();
        const int inWindow = pane.viewport()->mapTo(&Main(), QPoint(0, 0)).x() +
                             static_cast<int>(std::ceil(tableRight)) - pane.horizontalScrollBar()->value();
        EXPECT_LE(tableRight, pane.viewport()->width());
        EXPECT_LE(inWindow, Main().width());
        QApplication::processEvents();
        EXPECT_EQ(pane.horizontalScrollBar()->maximum(), 0);
        int diagrams = 0;
        for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.isImageFormat() && format.toImageFormat().name().startsWith("dw")) {
                    ++diagrams;
                    const QTextImageFormat image = format.toImageFormat();
                    EXPECT_LE(image.width(), pane.viewport()->width()) << image.name().toStdString();
                    EXPECT_LT(image.width(), 440.0) << "the pane is narrower than the drawn diagram";
                    EXPECT_NEAR(image.width() / image.height(), 440.0 / 130.0, 0.01) << "in proportion";
                }
            }
        }
        EXPECT_EQ(diagrams, 3);
        // Each line of a cell after its first starts after a blank: no word is broken.
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                for (QTextBlock block = cell.firstCursorPosition().block();
                     block.isValid() && block.position() <= cell.lastCursorPosition().position();
                     block = block.next()) {
                    const QTextLayout& lines = *block.layout();
                    for (int line = 1; line < lines.lineCount(); ++line) {
                        const int start = lines.lineAt(line).textStart();
                        EXPECT_TRUE(block.text().at(start - 1).isSpace())
                            << block.text().toStdString() << " broken at " << start;
                    }
                }
            }
        }
    }
}

}  // namespace

}  // namespace balka
