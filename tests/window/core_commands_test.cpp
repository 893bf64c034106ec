// "Проверка" and "Подбор" on the real core from the window: the documents written and shown, the
// scheme picture that matches the screen, and a refused input that writes nothing.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>

#include "output/qt/qt_picture_services.h"
#include "report/scheme_description.h"
#include "report/scheme_drawing.h"
#include "report/scheme_picture.h"
#include "tests/window/window_fixture.h"
#include "window/core_commands.h"

namespace balka {

namespace {

// The real commands; their picture services need the application first.
std::unique_ptr<WindowCommands> RealCommands() {
    EnsureApplication();
    return std::make_unique<CoreCommands>();
}

class CoreCommandTest : public WindowTest {
protected:
    CoreCommandTest() : WindowTest(RealCommands()) {}

    std::filesystem::path Report(const char* name) const { return Folder.Path() / "report" / name; }

    static QByteArray Bytes(const std::filesystem::path& path) {
        QFile file(QString::fromStdU16String(path.u16string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The JPEG file the report makes of the scheme the window shows: the same description of the beam
    // drawn at the report's scale.
    QByteArray SchemeJpegOfWindow() {
        QTemporaryDir folder;
        const std::filesystem::path path = std::filesystem::path(folder.path().toStdString()) / "scheme.jpg";
        TQtPictureServices services;
        const char separator = Main().DecimalSeparator();
        services.SaveDrawingAsJpeg(
            DrawScheme(SchemeOfForm(Main().ReadForm(), separator), services.DrawingMeasurer(), separator),
            kReportSchemeScale, path);
        return Bytes(path);
    }
};

TEST_F(CoreCommandTest, CheckWritesTheReportsAndShowsTheSummary) {
    C().SpeedButton6->click();
    ASSERT_TRUE(Messages->Messages.empty()) << Messages->Messages[0].toStdString();
    ASSERT_TRUE(Messages->Errors.empty()) << Messages->Errors[0].toStdString();
    EXPECT_EQ(C().WBWindowReport->source(),
              QUrl::fromLocalFile(QString::fromStdString(Report("window_report.html"))));
    EXPECT_FALSE(C().WBWindowReport->toPlainText().isEmpty());
    EXPECT_TRUE(std::filesystem::exists(Report("report.html")));
    // Right after start: one horizontal span of 5 m, and the report's scheme is the one on screen.
    EXPECT_EQ(Main().Input().SpanA, 5.0);
    EXPECT_EQ(Main().Input().SpanCount, 1);
    EXPECT_EQ(Bytes(Report("scheme.jpg")), SchemeJpegOfWindow());

    C().RB2Span->click();
    C().CBNaklon->click();
    C().SpeedButton6->click();
    ASSERT_TRUE(Messages->Errors.empty());
    EXPECT_EQ(Bytes(Report("scheme.jpg")), SchemeJpegOfWindow());
}

TEST_F(CoreCommandTest, SelectionShowsTheTableOfAllSections) {
    C().SpeedButton5->click();
    ASSERT_TRUE(Messages->Errors.empty()) << Messages->Errors[0].toStdString();
    EXPECT_EQ(C().WBWindowReport->source(),
              QUrl::fromLocalFile(QString::fromStdString(Report("all_sections_report.html"))));
    const QString table = C().WBWindowReport->toPlainText();
    for (const char* mark : {"ЛБ-200", "ЛБ-240", "ДБ-300", "ДБ-350", "ДБ-400", "ЛБ-360"}) {
        EXPECT_TRUE(table.contains(QString::fromUtf8(mark))) << mark;
    }
    EXPECT_FALSE(std::filesystem::exists(Report("report.html")));
}

TEST_F(CoreCommandTest, RefusedInputWritesNothing) {
    Main().show();
    C().RB3Span->click();
    C().LESpanC->setText("x");
    C().SpeedButton6->click();
    C().SpeedButton5->click();
    ASSERT_EQ(Messages->Messages.size(), 2u);
    EXPECT_EQ(Messages->Messages[0], QString("Значение длины пролета В не является числом."));
    EXPECT_EQ(Messages->Messages[1], QString("Значение длины пролета В не является числом."));
    EXPECT_EQ(Main().focusWidget(), &C().LESpanC->Edit());
    EXPECT_EQ(C().LESpanC->Edit().selectedText(), QString("x"));
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Path() / "report"));
    EXPECT_TRUE(C().WBWindowReport->source().isEmpty());
}

class EmptyCatalogueCommandTest : public WindowTest {
protected:
    EmptyCatalogueCommandTest() : WindowTest(RealCommands(), nullptr) {}
};

TEST_F(EmptyCatalogueCommandTest, CheckWithoutASectionIsRefused) {
    C().SpeedButton6->click();
    ASSERT_EQ(Messages->Messages.size(), 1u);
    EXPECT_EQ(Messages->Messages[0],
              QString("Сечение не выбрано: сортамент пуст или не содержит выбранную марку."));
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Path() / "report"));
}

// "Подбор" refuses it too: a table of no rows would read as "no section passes".
TEST_F(EmptyCatalogueCommandTest, SelectionWithoutASectionIsRefused) {
    C().SpeedButton5->click();
    ASSERT_EQ(Messages->Messages.size(), 1u);
    EXPECT_EQ(Messages->Messages[0], QString("Подбор невозможен: в сортаменте нет ни одного сечения."));
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Path() / "report"));
    EXPECT_TRUE(C().WBWindowReport->source().isEmpty());
}

// Clicks the link of the page shown whose address is href, as the user does: the pane delivers it
// resolved against the page's address.
void ClickLink(QTextBrowser& pane, const QString& href) {
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href) {
                continue;
            }
            QTextCursor cursor(pane.document());
            cursor.setPosition(fragment.position() + 1);
            pane.setTextCursor(cursor);
            pane.ensureCursorVisible();
            const QPoint inLink = pane.cursorRect(cursor).center();
            QTest::mouseClick(pane.viewport(), Qt::LeftButton, Qt::NoModifier, inLink);
            return;
        }
    }
    FAIL() << "no link " << href.toStdString();
}

// A click on a row of the selection table chooses that row's set and mark and checks it.
TEST_F(CoreCommandTest, AClickOnASelectionRowChecksThatSection) {
    Main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
    C().SpeedButton5->click();
    ASSERT_TRUE(Messages->Errors.empty()) << Messages->Errors[0].toStdString();
    const QString table = QString::fromUtf8(Bytes(Report("all_sections_report.html")));
    ASSERT_TRUE(table.contains("<a href=\"#section-4\">")) << table.toStdString();

    QSignalSpy clicked(C().WBWindowReport, &QTextBrowser::anchorClicked);
    ClickLink(*C().WBWindowReport, "#section-4");  // ДБ-400, the last row of set 2
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toUrl().scheme(), QString("file"));  // as the pane resolves it
    EXPECT_TRUE(Opener->Opened.empty());
    ASSERT_TRUE(Messages->Errors.empty()) << Messages->Errors[0].toStdString();
    EXPECT_EQ(C().CBBeamSet->currentText(), QString("Набор 2"));
    EXPECT_EQ(C().CBBeamMarka->currentText(), QString("ДБ-400"));
    EXPECT_EQ(C().LAB_h->text(), QString("400"));
    EXPECT_EQ(C().WBWindowReport->source(),
              QUrl::fromLocalFile(QString::fromStdString(Report("window_report.html"))));
    EXPECT_TRUE(QString::fromUtf8(Bytes(Report("window_report.html"))).contains("ДБ-400, набор 2"));

    // A link the window does not know goes to the desktop, a row of another page too.
    emit C().WBWindowReport->anchorClicked(QUrl("https://www.example.org/"));
    emit C().WBWindowReport->anchorClicked(QUrl("file:///elsewhere/all_sections_report.html#section-1"));
    ASSERT_EQ(Opener->Opened.size(), 2u);
    EXPECT_EQ(Opener->Opened[0], QUrl("https://www.example.org/"));
    EXPECT_EQ(Opener->Opened[1], QUrl("file:///elsewhere/all_sections_report.html#section-1"));
    EXPECT_EQ(C().CBBeamMarka->currentText(), QString("ДБ-400"));
}

}  // namespace

}  // namespace balka
