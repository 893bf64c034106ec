// The four coefficient dialogs and the about box: their rows, the write-back into the main window by OK
// (with the regional comma; Отмена, Escape and the close box write nothing), the synchronisation from the
// main window's lists and typed values, and the buttons that open them modally.

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "tests/window/window_fixture.h"
#include "window/clickable_label.h"
#include "window/dialog_names.h"

namespace balka {

namespace {

using DialogTest = WindowTest;

// WindowClose is the close request of the window system (the title bar's close button), CloseBox the
// widget's own close().
enum class CloseBy { Ok, Cancel, CloseBox, Escape, WindowClose };
const char* const kCloseByNames[] = {"OK", "Отмена", "close()", "Escape",
                                     "the window system's close request"};

// Closes a shown dialog the way the user would.
void Close(QDialog& dialog, CloseBy how) {
    switch (how) {
        case CloseBy::Ok:
            Find<QPushButton>(dialog, "BitBtnOk").click();
            break;
        case CloseBy::Cancel:
            Find<QPushButton>(dialog, "BitBtnCancel").click();
            break;
        case CloseBy::CloseBox:
            dialog.close();
            break;
        case CloseBy::Escape:
            QTest::keyClick(dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
            break;
        case CloseBy::WindowClose: {
            QCloseEvent request;
            QCoreApplication::sendEvent(dialog.windowHandle(), &request);
            break;
        }
    }
}

// Clicks a main-window button that shows a dialog modally; while it is open, `inside` runs on it and
// it is closed.
void OpenModal(QToolButton& button, CloseBy how, const std::function<void(QDialog&)>& inside = {}) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (inside) {
            inside(*dialog);
        }
        ran = true;
        if (how == CloseBy::Ok && dialog->findChild<QPushButton*>("BitBtnOk") == nullptr) {
            dialog->accept();
        } else {
            Close(*dialog, how);
        }
    });
    button.click();
    EXPECT_TRUE(ran);
}

// Room a title bar takes for the window's icon and its buttons.
constexpr int kTitleBarButtons = 100;

TEST_F(DialogTest, DialogsAreMadeOnceWithTheirCaptionsAndSizes) {
    struct Expected {
        QDialog* Dialog;
        const char* Caption;
        QSize Size;
    };
    const Expected dialogs[] = {
        {Forms->FKlasExp.get(), "Выбор класса условий эксплуатации", {434, 258}},
        {Forms->FPredProgib.get(), "Выбор предельного прогиба", {402, 367}},
        {Forms->FSelectConstantLoadYf.get(), "Выбор коэффициента γf", {409, 377}},
        {Forms->FTemporaryLoad.get(), "Выбор временной нагрузки", {758, 673}},
        {Forms->FAbout.get(), "О программе", {650, 228}},
    };
    for (const Expected& e : dialogs) {
        SCOPED_TRACE(e.Caption);
        EXPECT_EQ(e.Dialog->windowTitle(), QString(e.Caption));
        EXPECT_TRUE(e.Dialog->isHidden());
        EXPECT_EQ(e.Dialog->parentWidget(), &Main());
        // Fixed, and at least the designed client area (a wider platform font may need a little more).
        EXPECT_EQ(e.Dialog->minimumSize(), e.Dialog->maximumSize());
        EXPECT_GE(e.Dialog->width(), e.Size.width());
        EXPECT_GE(e.Dialog->height(), e.Size.height());
        // The caption fits the title bar beside its icon and buttons (in the bold face of the screen, as
        // window managers draw titles): no title is cut.
        QFont title = QApplication::font();
        title.setBold(true);
        EXPECT_LE(QFontMetrics(title).horizontalAdvance(e.Dialog->windowTitle()) + kTitleBarButtons,
                  e.Dialog->width());
    }
}

TEST_F(DialogTest, ServiceClassDialogWritesTheClassBack) {
    C().CBKlasExp->setCurrentIndex(0);
    Forms->FKlasExp->SelectComboIndex(0);
    // Opening and closing without a change keeps "Класс 1".
    OpenModal(*C().SpeedButton3, CloseBy::Ok);
    EXPECT_EQ(C().CBKlasExp->currentText(), QString("Класс 1"));
    // A click on the description of row 3 checks it; OK selects "Класс 3".
    OpenModal(*C().SpeedButton3, CloseBy::Ok,
              [](QDialog& dialog) { QTest::mouseClick(&Find<QLabel>(dialog, "Label4"), Qt::LeftButton); });
    EXPECT_EQ(C().CBKlasExp->currentText(), QString("Класс 3"));
    EXPECT_EQ(Main().ReadForm().CBKlasExpIndex, 2);
}

// Only OK writes the dialog's checked row back: the main window as the user typed it survives "Отмена",
// Escape, the close box and the window system's close request in every dialog.
TEST_F(DialogTest, OnlyOkWritesBackEveryOtherClosingKeepsWhatTheMainWindowShows) {
    auto choose = [](QComboBox& list, int index) {
        list.setCurrentIndex(index);
        emit list.activated(index);  // the dialog's row follows the list
    };
    struct Case {
        const char* Dialog;
        QToolButton* Button;
        std::function<void()> Type;            // the user's values in the main window
        std::function<void(QDialog&)> Choose;  // a dialog row other than those values
        std::function<QStringList()> Shown;    // what the main window shows
        QStringList Typed;
        QStringList Written;
    };
    const Case cases[] = {
        {"FKlasExp",
         C().SpeedButton3,
         [&] { choose(*C().CBKlasExp, 1); },
         [](QDialog& d) { QTest::mouseClick(&Find<QLabel>(d, "Label4"), Qt::LeftButton); },
         [&] { return QStringList{C().CBKlasExp->currentText()}; },
         {"Класс 2"},
         {"Класс 3"}},
        {"FPredProgib",
         C().SpeedButton4,
         [&] { choose(*C().CBPredProgib, 3); },
         [](QDialog& d) { QTest::mouseClick(&Find<QLabel>(d, "Label5"), Qt::LeftButton); },
         [&] { return QStringList{C().CBPredProgib->currentText()}; },
         {"L/300"},
         {"L/150"}},
        {"FSelectConstantLoadYf",
         C().SpeedButton2,
         [&] { C().LEConstLoadYf->setText("1,07"); },
         [&](QDialog&) { Forms->FSelectConstantLoadYf->Radio(2).setChecked(true); },
         [&] { return QStringList{C().LEConstLoadYf->text()}; },
         {"1,07"},
         {"1,2"}},
        {"FTemporaryLoad",
         C().SpeedButton1,
         [&] {
             C().LETempLoadValue->setText("300");
             C().LETempLoadYf->setText("1");
             C().LETempLoadKd->setText("1");
         },
         [&](QDialog&) {
             Forms->FTemporaryLoad->Pages().setCurrentIndex(0);
             Forms->FTemporaryLoad->LiveRadio(0).setChecked(true);
         },
         [&] {
             return QStringList{C().LETempLoadValue->text(), C().LETempLoadYf->text(),
                                C().LETempLoadKd->text()};
         },
         {"300", "1", "1"},
         {"150", "1,3", "0,35"}},
    };
    for (const Case& c : cases) {
        for (CloseBy how : {CloseBy::Escape, CloseBy::Ok, CloseBy::Cancel, CloseBy::Ok, CloseBy::CloseBox,
                            CloseBy::Ok, CloseBy::WindowClose}) {
            SCOPED_TRACE(std::string(c.Dialog) + " closed by " + kCloseByNames[static_cast<int>(how)]);
            c.Type();
            QDialog* shown = nullptr;
            OpenModal(*c.Button, how, [&](QDialog& dialog) {
                shown = &dialog;
                c.Choose(dialog);
            });
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->objectName(), QString(c.Dialog));
            EXPECT_TRUE(shown->isHidden());
            EXPECT_EQ(c.Shown(), how == CloseBy::Ok ? c.Written : c.Typed);
        }
    }
}

// Escape leaves the dialog as it was opened: the rows checked before it are checked again, so it opens
// next time as the main window's values stand, not on the abandoned choice.
TEST_F(DialogTest, EscapeRestoresTheDialogAsItWasOpened) {
    TFTemporaryLoad& live = *Forms->FTemporaryLoad;
    struct Case {
        const char* Dialog;
        QToolButton* Button;
        std::function<void(QDialog&)> Choose;  // a choice other than the one it opens with
        std::function<std::vector<std::size_t>()> State;
    };
    const auto rowOf = [](auto& dialog) {
        return [&dialog] { return std::vector<std::size_t>{dialog.CheckedRow()}; };
    };
    const Case cases[] = {
        {"FKlasExp", C().SpeedButton3,
         [](QDialog& d) { QTest::mouseClick(&Find<QLabel>(d, "Label4"), Qt::LeftButton); },
         rowOf(*Forms->FKlasExp)},
        {"FPredProgib", C().SpeedButton4,
         [](QDialog& d) { QTest::mouseClick(&Find<QLabel>(d, "Label5"), Qt::LeftButton); },
         rowOf(*Forms->FPredProgib)},
        {"FSelectConstantLoadYf", C().SpeedButton2,
         [&](QDialog&) { Forms->FSelectConstantLoadYf->Radio(3).click(); },
         rowOf(*Forms->FSelectConstantLoadYf)},
        {"FTemporaryLoad", C().SpeedButton1,
         [&](QDialog&) {
             live.LiveRadio(5).click();
             live.Pages().setCurrentIndex(1);
             live.SnowRadio(4).click();
         },
         [&] {
             const TemporaryLoadChoice choice = live.Choice();
             return std::vector<std::size_t>{static_cast<std::size_t>(choice.Page), choice.LiveRow,
                                             choice.SnowRegion};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Dialog);
        const std::vector<std::size_t> opened = c.State();
        std::vector<std::size_t> chosen;
        OpenModal(*c.Button, CloseBy::Escape, [&](QDialog& dialog) {
            c.Choose(dialog);
            chosen = c.State();
        });
        EXPECT_NE(chosen, opened);
        EXPECT_EQ(c.State(), opened);
        // Closed by OK, the choice stays.
        OpenModal(*c.Button, CloseBy::Ok, [&](QDialog& dialog) { c.Choose(dialog); });
        EXPECT_EQ(c.State(), chosen);
    }
}

TEST_F(DialogTest, MainWindowListsCheckTheMatchingDialogRows) {
    for (int index = 0; index < 4; ++index) {
        C().CBKlasExp->setCurrentIndex(index);
        emit C().CBKlasExp->activated(index);
        EXPECT_EQ(Forms->FKlasExp->CheckedRow(), static_cast<std::size_t>(index));
    }
    // L/150 → 3д), L/200 → 2., L/250 → 1., L/300 → 3в), L/400 → 4.
    const char* rows[] = {"RB7", "RB2", "RB1", "RB5", "RB8"};
    for (int index = 0; index < 5; ++index) {
        C().CBPredProgib->setCurrentIndex(index);
        emit C().CBPredProgib->activated(index);
        EXPECT_TRUE(Find<QRadioButton>(*Forms->FPredProgib, rows[index]).isChecked()) << index;
        Close(*Forms->FPredProgib, CloseBy::CloseBox);
        EXPECT_EQ(C().CBPredProgib->currentIndex(), index);
    }
}

TEST_F(DialogTest, LimitDeflectionValueLabelChecksItsRow) {
    TFPredProgib& dialog = *Forms->FPredProgib;
    QTest::mouseClick(&Find<QLabel>(dialog, "Label18"), Qt::LeftButton);  // "fu = L/300" of row 3в)
    EXPECT_TRUE(Find<QRadioButton>(dialog, "RB5").isChecked());
    QTest::mouseClick(&Find<QLabel>(dialog, "Label5"), Qt::LeftButton);  // "Балки консольные." of 3б)
    EXPECT_TRUE(Find<QRadioButton>(dialog, "RB4").isChecked());
    // Closing on 3б) selects L/150; the list set by the dialog runs no handler, so the dialog stays on
    // 3б) rather than jumping to 3д).
    OpenModal(*C().SpeedButton4, CloseBy::Ok);
    EXPECT_EQ(C().CBPredProgib->currentText(), QString("L/150"));
    EXPECT_TRUE(Find<QRadioButton>(dialog, "RB4").isChecked());
    EXPECT_EQ(Find<QLabel>(dialog, "Label18").text(), QString("fu = L/300"));
}

// The dialog opens on the row of the factor typed into the main window (the row it was closed on when
// several have that factor); a factor of no row is named, with what OK and Отмена would do. OK writes the
// checked row's factor.
TEST_F(DialogTest, PermanentLoadDialogOpensOnTheTypedFactorAndOkWritesItsRow) {
    TFSelectConstantLoadYf& dialog = *Forms->FSelectConstantLoadYf;
    struct Case {
        const char* Typed;
        std::size_t Checked;  // before opening
        std::size_t Opened;   // the row it opens on
        bool Note;
    };
    const Case cases[] = {
        {"1,2", 0, 2, false}, {"1,3", 5, 3, false}, {"1,1", 4, 4, false}, {"1,1", 0, 1, false},
        {"1.1", 3, 3, true},  {"7", 5, 5, true},    {"", 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Typed) + " with row " + std::to_string(c.Checked));
        C().LEConstLoadYf->setText(c.Typed);
        dialog.Radio(c.Checked).setChecked(true);
        OpenModal(*C().SpeedButton2, CloseBy::Cancel, [&](QDialog&) {
            EXPECT_EQ(dialog.CheckedRow(), c.Opened);
            const QLabel& note = Find<QLabel>(dialog, "LabelTypedValues");
            EXPECT_EQ(note.isVisible(), c.Note);
            if (c.Note) {
                EXPECT_TRUE(note.text().contains(QStringLiteral("γ<sub>f</sub> = ") + c.Typed))
                    << note.text().toStdString();
                EXPECT_TRUE(note.text().contains("«Отмена» оставит"));
            }
        });
        EXPECT_EQ(C().LEConstLoadYf->text(), QString(c.Typed));
    }
    const char* expected[] = {"1,05", "1,1", "1,2", "1,3", "1,1", "1,15"};
    for (std::size_t row = 0; row < 6; ++row) {
        C().LEConstLoadYf->setText("7");
        dialog.Radio(row).setChecked(true);
        OpenModal(*C().SpeedButton2, CloseBy::Ok);
        EXPECT_EQ(C().LEConstLoadYf->text(), QString(expected[row])) << row;
    }
    // Value labels check nothing here; descriptions do.
    QTest::mouseClick(&Find<QLabel>(dialog, "LAB3"), Qt::LeftButton);
    EXPECT_EQ(dialog.CheckedRow(), 2u);
    // The labels show the factors as the edit receives them, with the regional comma.
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        labels << label->text();
    }
    for (const char* factor : expected) {
        EXPECT_TRUE(labels.contains(QStringLiteral("γ<sub>f</sub> = ") + factor)) << factor;
    }
    EXPECT_TRUE(Find<QLabel>(dialog, "Label8").text().endsWith("следует принимать γf = 1,1."));
}

// The live-load dialog opens on the row, of either page, whose three values are those typed into the main
// window; values of no row are named, and the dialog keeps its row.
TEST_F(DialogTest, LiveLoadDialogOpensOnTheTypedValues) {
    TFTemporaryLoad& dialog = *Forms->FTemporaryLoad;
    struct Case {
        QStringList Typed;
        TemporaryLoadChoice Opened;
        bool Note;
    };
    const Case cases[] = {
        {{"200", "1,2", "0,35"}, {TemporaryLoadPage::Live, 1, 0}, false},  // the first of rows 2 to 4а)
        {{"400", "1,2", "0,35"}, {TemporaryLoadPage::Live, 6, 0}, false},
        {{"128,6", "1,4", "0,7"}, {TemporaryLoadPage::Snow, 0, 2}, false},
        {{"200", "1,25", "0,35"}, {TemporaryLoadPage::Live, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.join(" ").toStdString());
        dialog.SetChoice({});
        C().LETempLoadValue->setText(c.Typed[0]);
        C().LETempLoadYf->setText(c.Typed[1]);
        C().LETempLoadKd->setText(c.Typed[2]);
        OpenModal(*C().SpeedButton1, CloseBy::Ok, [&](QDialog&) {
            EXPECT_EQ(dialog.Choice(), c.Opened);
            EXPECT_EQ(Find<QLabel>(dialog, "LabelTypedValues").isVisible(), c.Note);
        });
        EXPECT_EQ(Main().ReadForm().FTemporaryLoad, c.Opened);
    }
    // The row checked when it was closed is kept when other rows have the same values.
    dialog.SetChoice({TemporaryLoadPage::Live, 3, 0});
    C().LETempLoadValue->setText("200");
    C().LETempLoadYf->setText("1,2");
    C().LETempLoadKd->setText("0,35");
    OpenModal(*C().SpeedButton1, CloseBy::Escape, [&](QDialog&) {
        EXPECT_EQ(dialog.Choice(), (TemporaryLoadChoice{TemporaryLoadPage::Live, 3, 0}));
    });
}

TEST_F(DialogTest, LiveLoadDialogWritesTheActivePageRow) {
    TFTemporaryLoad& dialog = *Forms->FTemporaryLoad;
    EXPECT_EQ(dialog.Pages().currentIndex(), 0);
    EXPECT_EQ(dialog.Pages().tabText(0), QString("Временная нагрузка"));
    EXPECT_EQ(dialog.Pages().tabText(1), QString("Снеговая нагрузка"));

    // Row 10б) by a click on its description.
    OpenModal(*C().SpeedButton1, CloseBy::Ok,
              [](QDialog& d) { QTest::mouseClick(&Find<QLabel>(d, "Label24"), Qt::LeftButton); });
    EXPECT_EQ(C().LETempLoadValue->text(), QString("200"));
    EXPECT_EQ(C().LETempLoadYf->text(), QString("1,2"));
    EXPECT_EQ(C().LETempLoadKd->text(), QString("0,35"));
    EXPECT_EQ(dialog.Choice(), (TemporaryLoadChoice{TemporaryLoadPage::Live, 18, 0}));

    // Snow region III on the snow page; the live page keeps its row.
    OpenModal(*C().SpeedButton1, CloseBy::Ok, [&](QDialog&) {
        dialog.Pages().setCurrentIndex(1);
        dialog.SnowRadio(2).click();
    });
    EXPECT_EQ(C().LETempLoadValue->text(), QString("128,6"));
    EXPECT_EQ(C().LETempLoadYf->text(), QString("1,4"));
    EXPECT_EQ(C().LETempLoadKd->text(), QString("0,7"));
    EXPECT_EQ(Main().ReadForm().FTemporaryLoad, (TemporaryLoadChoice{TemporaryLoadPage::Snow, 18, 2}));

    // Region VIII as an integer; an asterisk of the table is never written.
    dialog.SnowRadio(7).setChecked(true);
    Close(dialog, CloseBy::Ok);
    EXPECT_EQ(C().LETempLoadValue->text(), QString("400"));
    dialog.Pages().setCurrentIndex(0);
    dialog.LiveRadio(9).setChecked(true);  // "  5." books, q = 500*
    Close(dialog, CloseBy::Ok);
    EXPECT_EQ(C().LETempLoadValue->text(), QString("500"));
    EXPECT_EQ(C().LETempLoadKd->text(), QString("1"));
}

TEST_F(DialogTest, LiveLoadRowsShowTheirValues) {
    TFTemporaryLoad& dialog = *Forms->FTemporaryLoad;
    EXPECT_EQ(dialog.LiveRadio(7).text(), QString("  4г)."));
    EXPECT_EQ(dialog.LiveRadio(7).objectName(), QString("RB4_4"));
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        labels << label->text();
    }
    EXPECT_TRUE(labels.contains("q = 400*"));
    // Numbers with the regional separator, as everywhere on screen.
    EXPECT_TRUE(labels.contains("q = 128,6"));
    EXPECT_TRUE(labels.contains("γ<sub>f</sub> = 1,4"));
    EXPECT_TRUE(labels.contains("k<sub>д</sub> = 0,35"));
    EXPECT_FALSE(labels.contains("q = 128.6"));
    EXPECT_TRUE(Find<QLabel>(dialog, "Label3").text().endsWith("равный 1,4."));
    EXPECT_TRUE(labels.contains("● Залы:"));
    EXPECT_EQ(dialog.SnowRadio(7).text(), QString("Снеговой район - VIII"));
}

// The program's own name, version and purpose, and no contacts of anybody: nothing in the box is a link.
TEST_F(DialogTest, AboutBoxShowsTheProgramText) {
    TFAbout& about = *Forms->FAbout;
    EXPECT_EQ(Find<QLabel>(about, "LabelTitle").text(), QString("Балка 1.0"));
    EXPECT_TRUE(Find<QLabel>(about, "Label1").text().startsWith("Программа проверяет деревянные балки"));
    EXPECT_TRUE(
        Find<QLabel>(about, "Label1").text().contains("СП\u00a064.13330.2011 «Деревянные конструкции»"));
    EXPECT_TRUE(Find<QLabel>(about, "Label2").text().startsWith("ВНИМАНИЕ! Авторы программы"));
    EXPECT_TRUE(Find<QLabel>(about, "Label2").font().bold());
    EXPECT_EQ(Find<QLabel>(about, "Label3").text(),
              QString("© 2026 Разработчики программы «Балка». Все права защищены."));
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains("@") || label->text().contains("www.") ||
                     label->text().contains("тел."))
            << label->text().toStdString();
    }
    OpenModal(*C().SpeedButton9, CloseBy::Ok, [](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QString("FAbout"));
        Find<QPushButton>(dialog, "Button1").click();
    });
    EXPECT_TRUE(about.isHidden());
}

// The code tables hold the data, the window the names of the controls: every row's radio button carries
// its name, in table order.
TEST_F(DialogTest, RowsCarryTheNamesOfTheirControls) {
    struct Table {
        const char* Dialog;
        std::function<QRadioButton&(std::size_t)> Radio;
        std::size_t Rows;
        std::vector<std::string> Names;
    };
    const Table tables[] = {
        {"FKlasExp",
         [&](std::size_t i) -> QRadioButton& { return Forms->FKlasExp->Radio(i); },
         ServiceClassRows().size(),
         {"RB1", "RB2", "RB3", "RB4"}},
        {"FPredProgib",
         [&](std::size_t i) -> QRadioButton& { return Forms->FPredProgib->Radio(i); },
         LimitDeflectionRows().size(),
         {"RB1", "RB2", "RB3", "RB4", "RB5", "RB6", "RB7", "RB8", "RB9"}},
        {"FSelectConstantLoadYf",
         [&](std::size_t i) -> QRadioButton& { return Forms->FSelectConstantLoadYf->Radio(i); },
         ConstantLoadYfRows().size(),
         {"RB1", "RB2", "RB3", "RB4", "RB5", "RB6"}},
        {"FTemporaryLoad live",
         [&](std::size_t i) -> QRadioButton& { return Forms->FTemporaryLoad->LiveRadio(i); },
         LiveLoadRows().size(),
         {"RB1",    "RB2_1", "RB2_2",  "RB3",    "RB4_1",  "RB4_2", "RB4_3",  "RB4_4", "RB4_5",
          "RB5",    "RB6",   "RB7_1",  "RB7_2",  "RB8",    "RB9_1", "RB9_2",  "RB9_3", "RB10_1",
          "RB10_2", "RB11",  "RB12_1", "RB12_2", "RB12_3", "RB13",  "RB14_1", "RB14_2"}},
        {"FTemporaryLoad snow",
         [&](std::size_t i) -> QRadioButton& { return Forms->FTemporaryLoad->SnowRadio(i); },
         SnowRegionRows().size(),
         {"RBS1", "RBS2", "RBS3", "RBS4", "RBS5", "RBS6", "RBS7", "RBS8"}},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.Dialog);
        ASSERT_EQ(table.Rows, table.Names.size());
        for (std::size_t i = 0; i < table.Rows; ++i) {
            EXPECT_EQ(table.Radio(i).objectName().toStdString(), table.Names[i]) << i;
        }
    }
    EXPECT_EQ(ServiceClassControlNames().size(), ServiceClassRows().size());
    EXPECT_EQ(LimitDeflectionHeadingControlNames().size(), LimitDeflectionHeadings().size());
    EXPECT_EQ(ConstantLoadYfHeadingControlNames().size(), ConstantLoadYfHeadings().size());
    EXPECT_EQ(LiveLoadHeadingControlNames().size(), LiveLoadHeadings().size());
}

}  // namespace

}  // namespace balka
