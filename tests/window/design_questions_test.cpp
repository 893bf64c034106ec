// The file dialogs of the window as the user answers them: the folder to copy the report into may be one
// that the user names and that is not there yet.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "tests/support/temp_folder.h"
#include "tests/window/window_fixture.h"
#include "window/design_questions.h"
#include "window/qt_text.h"

namespace balka {

namespace {

class ReportFolderQuestionTest : private WithApplication, public ::testing::Test {
protected:
    // Asks for the report folder starting in the test's folder; while the chooser is open, the user types
    // name and presses Enter (or clicks the button that chooses, when it is enabled).
    std::filesystem::path Answer(const QString& name, bool click) {
        bool typed = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            edit->setText(name);  // as typed: the chooser follows the edit's text
            typed = true;
            // A message box shown instead (Qt's own "not found") is closed: the test fails rather than waits.
            QTimer::singleShot(0, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box->reject();
                }
            });
            if (click) {
                QPushButton* choose = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
                ASSERT_NE(choose, nullptr);
                ChooseEnabled = choose->isEnabled();
                choose->click();
            } else {
                QTest::keyClick(edit, Qt::Key_Return);
            }
            if (dialog->isVisible()) {
                dialog->reject();  // the chooser refused the name
            }
        });
        const std::filesystem::path chosen = DesignDialogs().ReportCopyFolder(nullptr, Files.Path());
        EXPECT_TRUE(typed);
        return chosen;
    }

    TempFolder Files;
    bool ChooseEnabled = false;
};

TEST_F(ReportFolderQuestionTest, ANewFolderNamedInTheChooserIsMade) {
    for (const bool click : {false, true}) {
        SCOPED_TRACE(click ? "by the button" : "by Enter");
        const QString name = click ? QStringLiteral("копия 2") : QStringLiteral("копия 1");
        const std::filesystem::path expected = Files.Path() / ToPath(name);
        EXPECT_EQ(Answer(name, click), expected);
        EXPECT_TRUE(std::filesystem::is_directory(expected));
        if (click) {
            EXPECT_TRUE(ChooseEnabled);
        }
    }
}

TEST_F(ReportFolderQuestionTest, AnExistingFolderIsChosenAsItIs) {
    std::filesystem::create_directory(Files.Path() / "отчеты");
    EXPECT_EQ(Answer(QStringLiteral("отчеты"), true), Files.Path() / ToPath(QStringLiteral("отчеты")));
}

}  // namespace

}  // namespace balka
