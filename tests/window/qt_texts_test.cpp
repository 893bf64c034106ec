// Qt's own texts in Russian once its translator is installed, and the program's message boxes.

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTimer>
#include <functional>

#include "tests/window/window_fixture.h"
#include "window/design_questions.h"
#include "window/qt_translations.h"

namespace balka {

namespace {

class QtTextsTest : private WithApplication, public ::testing::Test {};

// Installing the translator makes the line edit's standard context menu come out in Russian; the
// menu's action texts are then compared in order.
TEST_F(QtTextsTest, EditContextMenuIsRussianWithTheTranslator) {
    const std::unique_ptr<QTranslator> translator = LoadQtRussianTranslator();
    ASSERT_NE(translator, nullptr);
    ASSERT_TRUE(QCoreApplication::installTranslator(translator.get()));
    QLineEdit edit;
    // The menu from createStandardContextMenu belongs to the caller, so the unique_ptr deletes it
    // at the end of the test.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            // Only the label is kept: a text such as "&Копировать\tCtrl+C" is cut at the tab to
            // "&Копировать", and removing '&' leaves "Копировать".
            texts << action->text()
                         .section('\t', 0, 0)
                         .remove('&');  // without the shortcut and the accelerator
        }
    }
    EXPECT_EQ(texts, QStringList({"Отменить действие", "Повторить действие", "Вырезать", "Копировать",
                                  "Вставить", "Удалить", "Выделить всё"}));
}

// A style that asks for icons on dialog buttons, as desktop themes do.
class ButtonIconStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Only the dialog button icon hint is forced on; every other hint goes to the wrapped
        // style, so the OK button's missing icon comes from the message box and not from the
        // style.
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 1
                   : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST_F(QtTextsTest, MessageBoxesShowTheTitleTheTextAndAnOkButtonWithoutIcon) {
    // The current style's name is kept so the style can be set back at the end; setStyle takes
    // ownership of the new proxy style.
    const QString style = QApplication::style()->name();
    QApplication::setStyle(new ButtonIconStyle);
    struct Case {
        const char* Kind;
        // Both show functions share the signature (QWidget*, const QString&), so one member
        // pointer can hold either of them.
        void (MessageBoxes::*Show)(QWidget*, const QString&);
        QMessageBox::Icon Icon;
    };
    const Case cases[] = {{"message", &MessageBoxes::ShowMessage, QMessageBox::Warning},
                          {"error", &MessageBoxes::ShowError, QMessageBox::Critical}};
    MessageBoxes boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        bool seen = false;
        // The show call blocks in the box's modal loop, so this zero-delay timer fires while the
        // box is open; the lambda checks it and accepts it, which lets the show call return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                ADD_FAILURE() << "no message box shown";
                return;
            }
            seen = true;
            EXPECT_EQ(box->windowTitle(), QString("Балка"));
            EXPECT_EQ(box->text(), QString("Не удалось открыть ссылку: mailto:orders@example.com"));
            EXPECT_EQ(box->icon(), c.Icon);
            EXPECT_EQ(box->buttons().size(), 1);
            if (const QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                EXPECT_TRUE(ok->icon().isNull());
            } else {
                ADD_FAILURE() << "no OK button";
            }
            box->accept();
        });
        (boxes.*c.Show)(nullptr, "Не удалось открыть ссылку: mailto:orders@example.com");
        // If seen is still false, the show call returned without any modal message box having been
        // active.
        EXPECT_TRUE(seen);
    }
    QApplication::setStyle(style);
}

// Marks, names and paths are the user's: a message box shows them as they are, never as markup, whatever
// they hold (bold, a link).
TEST_F(QtTextsTest, MessageBoxesShowTheUsersTextsAsPlainText) {
    const QString text = QStringLiteral("Балка «<b>Б-1</b> <a href=\"https://example.com\">сюда</a>»");
    MessageBoxes boxes;
    DesignDialogs questions;
    // The values returned by ShowSaved and by the two questions are ignored; only the way their
    // texts are shown is checked.
    const std::function<void()> shows[] = {
        [&] { boxes.ShowMessage(nullptr, text); },
        [&] { boxes.ShowError(nullptr, text); },
        [&] { boxes.ShowSaved(nullptr, text); },
        [&] { questions.SaveChanges(nullptr, text); },
        [&] { questions.SaveProjectChanges(nullptr, text); },
    };
    for (const std::function<void()>& show : shows) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                ADD_FAILURE() << "no message box shown";
                return;
            }
            seen = true;
            // With rich text, the bold and link tags in the text would become formatting; plain
            // text keeps them as typed, so text() still contains the whole string.
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_TRUE(box->text().contains(text)) << box->text().toStdString();
            // Rejecting closes whichever box or question is open, so each show call returns before
            // the next one.
            box->reject();
        });
        show();
        EXPECT_TRUE(seen);
    }
}

}  // namespace

}  // namespace balka
