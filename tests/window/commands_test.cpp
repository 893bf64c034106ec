// The command buttons: "Проверка" and "Подбор" through the command seam (refusals with their message,
// focus and selection; the page shown; the wait cursor while they run), and "Отчет", "Сортамент" and the
// links through the opener, saying so when the desktop cannot open them.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>

#include "input/design_file.h"
#include "tests/window/window_fixture.h"
#include "window/clickable_label.h"
#include "window/error_text.h"
#include "window/live_load_dialog.h"
#include "window/qt_text.h"

namespace balka {

namespace {

using CommandTest = WindowTest;

// Truncates any earlier content, so a rewritten page is read fresh. A failing ASSERT returns from
// this helper only, not from the test that calls it.
void WriteFile(const std::filesystem::path& path, const char* text) {
    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// The source the report pane is expected to show for a file the test wrote.
QUrl FileUrl(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

TEST_F(ActiveWindowTest, RefusedInputShowsItsMessageThenSelectsTheEdit) {
    const std::filesystem::path page = Folder.Path() / "report" / "window_report.html";
    // A first successful check shows a page, so the test can prove that a later refusal leaves
    // this page in place.
    WriteFile(page, "<p>first</p>");
    Fake().Answer = page;
    C().SpeedButton6->click();
    ASSERT_EQ(C().WBWindowReport->source(), FileUrl(page));

    // The kd edit holds a value above one while another edit has the focus, so moving the focus
    // and selecting the text can be observed.
    C().LETempLoadKd->setText("1,5");
    C().LESpanA->Edit().setFocus();
    Fake().Answer =
        Refusal{InputField::TempLoadKd,
                "Значение коэффициента длительности временной нагрузки не может быть больше единицы."};
    // Both commands get the same refusal. The messages are cleared each round, so each click must
    // add exactly one.
    for (QToolButton* command : {C().SpeedButton6, C().SpeedButton5}) {
        Messages->Messages.clear();
        command->click();
        ASSERT_EQ(Messages->Messages.size(), 1u);
        EXPECT_EQ(
            Messages->Messages[0],
            QString("Значение коэффициента длительности временной нагрузки не может быть больше единицы."));
        // The refused field's edit takes the focus with its whole text selected, and the text
        // itself is kept.
        EXPECT_EQ(QApplication::focusWidget(), &C().LETempLoadKd->Edit());
        EXPECT_EQ(C().LETempLoadKd->Edit().selectedText(), QString("1,5"));
        EXPECT_EQ(C().LETempLoadKd->text(), QString("1,5"));
        EXPECT_EQ(C().WBWindowReport->source(), FileUrl(page));  // the previous page stays
        // A refusal is shown as a message, never in an error box.
        EXPECT_TRUE(Messages->Errors.empty());
    }
    // SpeedButton6 calls CheckSection and SpeedButton5 calls SelectSections. The first entry comes
    // from the successful check at the start.
    EXPECT_EQ(Fake().Calls, std::vector<std::string>({"CheckSection", "CheckSection", "SelectSections"}));
}

TEST_F(ActiveWindowTest, RefusalWithoutAnEditLeavesTheFocusWhereItWas) {
    // The refusal has no field (nullopt), so the focus must stay on the step edit while the
    // message is still shown.
    C().LEStep->Edit().setFocus();
    Fake().Answer =
        Refusal{std::nullopt, "Сечение не выбрано: сортамент пуст или не содержит выбранную марку."};
    C().SpeedButton6->click();
    ASSERT_EQ(Messages->Messages.size(), 1u);
    EXPECT_EQ(Messages->Messages[0],
              QString("Сечение не выбрано: сортамент пуст или не содержит выбранную марку."));
    EXPECT_EQ(QApplication::focusWidget(), &C().LEStep->Edit());
}

TEST_F(CommandTest, CommandsShowTheirPageAndReadItAgainWhenRewritten) {
    const std::filesystem::path check = Folder.Path() / "report" / "window_report.html";
    const std::filesystem::path selection = Folder.Path() / "report" / "all_sections_report.html";
    WriteFile(check, "<p>first check</p>");
    WriteFile(selection, "<p>selection</p>");

    Fake().Answer = check;
    C().SpeedButton6->click();
    EXPECT_EQ(C().WBWindowReport->source(), FileUrl(check));
    EXPECT_EQ(C().WBWindowReport->toPlainText(), QString("first check"));

    Fake().Answer = selection;
    C().SpeedButton5->click();
    EXPECT_EQ(C().WBWindowReport->source(), FileUrl(selection));
    EXPECT_EQ(C().WBWindowReport->toPlainText(), QString("selection"));

    // The same page twice: the second command's file is shown, not the first one's.
    WriteFile(selection, "<p>selection again</p>");
    // The answer path is unchanged, yet the rewritten text must appear, so the pane may not keep
    // the document it loaded before.
    C().SpeedButton5->click();
    EXPECT_EQ(C().WBWindowReport->toPlainText(), QString("selection again"));
    // One call per click is logged in order, the repeat included.
    EXPECT_EQ(Fake().Calls, std::vector<std::string>({"CheckSection", "SelectSections", "SelectSections"}));
    EXPECT_TRUE(Messages->Messages.empty());
}

TEST_F(CommandTest, CommandsGetTheControlsAndTheRegionalSeparator) {
    // Each control differs from its start-up value, so the fake's record shows that the command
    // read the controls as they stand.
    C().RB2Span->click();
    C().LESpanB->setText("3,5");
    Forms->FTemporaryLoad->LiveRadio(8).setChecked(true);
    C().SpeedButton6->click();
    // The separator the window passes, here ','. The fake keeps the form, report folder and PDF
    // choice as well.
    EXPECT_EQ(Fake().LastSeparator, ',');
    EXPECT_EQ(Fake().LastForm.SpanCount, 2);
    EXPECT_EQ(Fake().LastForm.LESpanB, "3,5");
    EXPECT_EQ(Fake().LastForm.FTemporaryLoad.LiveRow, 8u);
    // The report folder is the report subfolder of the program folder.
    EXPECT_EQ(Fake().LastReportFolder, Folder.Path() / "report");
    // The window's check replaces its own report folder whole and writes no PDF of its own accord.
    EXPECT_EQ(Fake().LastFolderUse, ReportFolderUse::Own);
    EXPECT_FALSE(Fake().LastPdfFile);
}

// The page of a command is marked once an input changes, until the next command shows its page.
TEST_F(CommandTest, ChangedInputsMarkThePageUntilTheNextCommand) {
    // This change comes before any page, so it must not mark anything.
    C().LESpanA->setText("6");
    EXPECT_FALSE(Main().ResultIsStale()) << "no page yet";
    const std::filesystem::path page = Folder.Path() / "report" / "window_report.html";
    WriteFile(page, "<p>summary</p>");
    Fake().Answer = page;
    C().SpeedButton6->click();
    EXPECT_FALSE(Main().ResultIsStale());

    // There is one change of each kind: an edit, a span radio, two check boxes and two combo
    // boxes. A selection after each one clears the mark, so every change starts from a fresh page.
    const std::vector<std::function<void()>> changes{
        [&] { C().LESpanA->setText("6,5"); },
        [&] { C().RB2Span->click(); },
        [&] { C().CBNaklon->click(); },
        [&] { C().CBContinuousFixing->click(); },
        [&] { C().CBKlasExp->setCurrentIndex(2); },
        [&] { C().CBBeamMarka->setCurrentIndex(1); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        EXPECT_TRUE(Main().ResultIsStale()) << i;
        // The label is checked only while the main window is shown, since a widget in a hidden
        // window never reports itself visible.
        EXPECT_TRUE(Find<QLabel>(Main(), "LabelStale").isVisible() || !Main().isVisible()) << i;
        C().SpeedButton5->click();  // a new page takes the mark away
        EXPECT_FALSE(Main().ResultIsStale()) << i;
    }
    // The live-load dialog: "Отмена" changes nothing, even after another row was clicked; a row taken by "OK"
    // changes the result.
    const auto liveLoadDialog = [this](int button, std::size_t row) {
        WithModalDialog<TFTemporaryLoad>([this] { C().SpeedButton1->click(); },
                                         [&](TFTemporaryLoad& dialog) {
                                             dialog.LiveRadio(row).click();
                                             dialog.done(button);
                                         });
    };
    // Rejected after row 5 was clicked, the page must stay current. Accepted with the same row, it
    // must be marked.
    liveLoadDialog(QDialog::Rejected, 5);
    EXPECT_FALSE(Main().ResultIsStale());
    liveLoadDialog(QDialog::Accepted, 5);
    EXPECT_TRUE(Main().ResultIsStale());
    // A new page clears the mark before the refusal case.
    C().SpeedButton5->click();
    // A refused command shows no new page: the mark stays.
    C().LEStep->setText("0");
    Fake().Answer = Refusal{InputField::Step, "Значение шага балок должно быть больше нуля."};
    // The refusal shows no new page, so the mark set by the step change remains.
    C().SpeedButton6->click();
    EXPECT_TRUE(Main().ResultIsStale());
}

// The mark stands in the pane's header, right of its caption: the page (its title block first) stays whole.
// On the large screen, and at 150 % on 1280 x 1024 where the pane is narrower.
TEST_F(CommandTest, TheStaleMarkHidesNeitherThePageNorTheCaption) {
    const std::filesystem::path page = Folder.Path() / "report" / "window_report.html";
    WriteFile(page, "<p>Объект: жилой дом</p>");
    Fake().Answer = page;
    // On each screen the window is moved there, shown and waited for, so the geometry checked is
    // that screen's layout.
    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        Main().move(screen->availableGeometry().topLeft() + QPoint(20, 20));
        Main().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
        C().SpeedButton6->click();
        // Appending a digit to span A changes an input after the page was shown, which makes the
        // mark appear.
        C().LESpanA->setText(C().LESpanA->text() + "1");
        const QLabel& mark = Find<QLabel>(Main(), "LabelStale");
        ASSERT_TRUE(mark.isVisible());
        // Maps a widget's rectangle into the main window's coordinates, so widgets with different
        // parents can be compared.
        const auto inWindow = [this](const QWidget& widget) {
            return QRect(widget.mapTo(&Main(), QPoint(0, 0)), widget.size());
        };
        const QRect placed = inWindow(mark);
        EXPECT_FALSE(placed.intersects(inWindow(*C().WBWindowReport)));
        const QLabel& header = *C().Panel14;
        EXPECT_TRUE(inWindow(header).contains(placed));
        // The caption ends at the header's left edge in the window, plus its contents margin, plus
        // the caption's width in its font. A header at 300 with a margin of 4 and a caption 120
        // wide ends at 424, and the mark must start after it.
        const int captionEnd = inWindow(header).left() + header.contentsRect().left() +
                               header.fontMetrics().horizontalAdvance(header.text());
        EXPECT_GT(placed.left(), captionEnd);
        // Hidden again, so each screen starts from a hidden window.
        Main().hide();
    }
}

TEST_F(CommandTest, ErrorInACommandIsShownAndTheWindowGoesOn) {
    // The expected text shows that the fake fails while writing report.html to a full disk. The
    // pane stays empty because no page was shown.
    Fake().Throw = true;
    C().SpeedButton6->click();
    ASSERT_EQ(Messages->Errors.size(), 1u);
    EXPECT_EQ(Messages->Errors[0],
              QString("Не удалось записать «report.html»: диск заполнен. Проверьте, что в это "
                      "место можно писать и на диске есть свободное место."));
    EXPECT_TRUE(C().WBWindowReport->source().isEmpty());

    // The window goes on after the error: a later check shows its page and adds no new error.
    Fake().Throw = false;
    const std::filesystem::path page = Folder.Path() / "report" / "window_report.html";
    WriteFile(page, "<p>after</p>");
    Fake().Answer = page;
    C().SpeedButton6->click();
    EXPECT_EQ(C().WBWindowReport->source(), FileUrl(page));
    EXPECT_EQ(Messages->Errors.size(), 1u);
}

TEST_F(CommandTest, ReportButtonOpensTheFullReport) {
    // The full report is handed to the opener without calling the commands.
    C().SpeedButton7->click();
    ASSERT_EQ(Opener->Opened.size(), 1u);
    EXPECT_EQ(Opener->Opened[0], FileUrl(Folder.Path() / "report" / "report.html"));
    EXPECT_TRUE(Fake().Calls.empty());
}

TEST_F(CommandTest, CatalogueButtonWritesTheTableThenOpensIt) {
    const std::filesystem::path table = Folder.Path() / "resource" / "sortament.html";
    // The table is written into the resource folder before it is opened. It must be a whole HTML
    // document with a centred table that includes ДБ-400 and ends in CRLF.
    C().SpeedButton8->click();
    ASSERT_EQ(Opener->Opened.size(), 1u);
    EXPECT_EQ(Opener->Opened[0], FileUrl(table));
    QFile file(QString::fromStdString(table.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(html.contains("<body><table align=\"center\""));
    EXPECT_TRUE(html.contains("ДБ-400"));
    EXPECT_TRUE(html.endsWith("</table></body></html>\r\n"));
}

TEST_F(CommandTest, CatalogueTableThatCannotBeWrittenIsReportedAndNotOpened) {
    const std::filesystem::path table = Folder.Path() / "resource" / "sortament.html";
    std::filesystem::create_directory(table);  // a folder where the file should go
    // When the table cannot be written, nothing is opened and the single error names the file.
    C().SpeedButton8->click();
    EXPECT_TRUE(Opener->Opened.empty());
    ASSERT_EQ(Messages->Errors.size(), 1u);
    EXPECT_TRUE(Messages->Errors[0].contains("sortament.html")) << Messages->Errors[0].toStdString();
}

// The wait cursor is on while a command computes and off afterwards, however it ended, and before any
// message is shown; "Подбор", which runs beside the window's painting, shows the busy arrow.
TEST_F(CommandTest, CommandsRunUnderTheWaitCursor) {
    const std::filesystem::path page = Folder.Path() / "report" / "window_report.html";
    WriteFile(page, "<p>page</p>");
    struct Case {
        const char* Ending;
        bool Throw;
        Outcome<std::filesystem::path> Answer;
    };
    // There are three endings: a page, a refusal and an exception. With two commands this gives
    // two refusal messages and two error boxes, counted after the loop.
    const Case cases[] = {
        {"page", false, page},
        {"refusal", false, Refusal{InputField::SpanA, "Пролет А должен быть больше нуля."}},
        {"exception", true, page},
    };
    // A check expects the wait cursor and a selection the busy cursor. The fake records the
    // override cursor as it stands during its call.
    for (const auto& [command, cursor] :
         {std::pair{C().SpeedButton6, Qt::WaitCursor}, std::pair{C().SpeedButton5, Qt::BusyCursor}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(command->text().toStdString() + ", " + c.Ending);
            // Reset, so a click that never reaches the fake leaves it empty and fails the
            // comparison.
            Fake().CursorDuringCall.reset();
            Fake().Throw = c.Throw;
            Fake().Answer = c.Answer;
            command->click();
            EXPECT_EQ(Fake().CursorDuringCall, std::optional(cursor));
            // No override cursor may remain after the click, however it ended.
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        }
    }
    EXPECT_EQ(Messages->Messages.size(), 2u);
    EXPECT_EQ(Messages->Errors.size(), 2u);
    // No message box may appear while an override cursor is set.
    EXPECT_FALSE(Messages->ShownUnderOverrideCursor);
}

// When the desktop cannot hand a file to a program, at once or once its helper has looked for one, the window
// says which.
TEST_F(CommandTest, WhatTheDesktopCannotOpenIsNamed) {
    // The folder in native separators, as the expected messages spell the path.
    const QString folder = QDir::toNativeSeparators(FromPath(Folder.Path()));
    struct Case {
        const char* Name;
        std::function<void()> Click;
        QString Message;
    };
    const Case cases[] = {
        {"Отчет", [&] { C().SpeedButton7->click(); },
         "Не удалось открыть файл в браузере: " + folder + QDir::separator() + "report" + QDir::separator() +
             "report.html"},
        {"Сортамент", [&] { C().SpeedButton8->click(); },
         "Не удалось открыть файл в браузере: " + folder + QDir::separator() + "resource" +
             QDir::separator() + "sortament.html"},
    };
    // For FailsAtOnce the opener reports failure on the spot. For FailsLater it first succeeds,
    // and a stored failure callback is run afterwards.
    enum class Desktop { Opens, FailsAtOnce, FailsLater };
    for (const Desktop desktop : {Desktop::Opens, Desktop::FailsAtOnce, Desktop::FailsLater}) {
        Opener->Opens = desktop != Desktop::FailsAtOnce;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(static_cast<int>(desktop)));
            Messages->Errors.clear();
            c.Click();
            // Before the delayed failure runs there is no error. Calling the last recorded
            // callback delivers it.
            if (desktop == Desktop::FailsLater) {
                EXPECT_TRUE(Messages->Errors.empty());
                Opener->FailuresLater.back()();
            }
            if (desktop == Desktop::Opens) {
                EXPECT_TRUE(Messages->Errors.empty());
            } else {
                ASSERT_EQ(Messages->Errors.size(), 1u);
                EXPECT_EQ(Messages->Errors[0], c.Message);
            }
        }
    }
    // Each attempt is recorded, failed or not: three desktops times two buttons makes 6.
    EXPECT_EQ(Opener->Opened.size(), 6u);
}

// A catalogue of the user's, and the documents in the user's data folder because the program folder's
// report folder cannot be written: the window reads and writes there and names the report folder.
TEST_F(CommandTest, FoldersApartFromTheProgramFolderAreUsedAndAMovedReportFolderIsNamed) {
    const std::filesystem::path user = Folder.Path() / "user data";
    std::filesystem::create_directories(user);
    // A catalogue of one set and one section, whose mark ЛБ-500 must become the chosen mark.
    WriteFile(user / "sortament.ini",
              "[Общее]\nКоличество наборов=1\n[Набор 1]\nКоличество=1\n[Набор 1 Балка 1]\nМарка=ЛБ-500\n"
              "Полка=LVL\nСтенка=OSB-3\nСорт=1\nh=500\nb=45\nhf=45\nts=10\n");
    // The catalogue, the report folder and the table all lie in the user folder, apart from the
    // program folder.
    const ProgramFolders folders{user / "sortament.ini", user / "report", user / "sortament.html", true};
    auto commands = std::make_unique<FakeCommands>();
    auto opener = std::make_unique<RecordingOpener>();
    // The references are taken before the unique_ptrs move into TMainServices, so the test can
    // still look at the fake and the opener that the forms now own.
    FakeCommands& fake = *commands;
    RecordingOpener& opened = *opener;
    TForms forms(TMainServices{folders, std::move(commands), std::move(opener),
                               std::make_unique<RecordingMessages>()});
    const TMainControls& c = forms.FMain->Controls();

    const QString folder = QDir::toNativeSeparators(FromPath(user / "report"));
    // The start page names the report folder in native form, and so does the pane's tooltip.
    EXPECT_TRUE(c.WBWindowReport->toPlainText().contains(folder))
        << c.WBWindowReport->toPlainText().toStdString();
    EXPECT_TRUE(c.WBWindowReport->toolTip().contains(folder));
    EXPECT_EQ(c.CBBeamMarka->currentText(), QString("ЛБ-500"));

    // The report folder reaches the commands even when the answer is a refusal, so it is checked
    // without writing a page.
    fake.Answer = Refusal{std::nullopt, "refused"};
    c.SpeedButton6->click();
    EXPECT_EQ(fake.LastReportFolder, user / "report");
    c.SpeedButton7->click();
    c.SpeedButton8->click();
    ASSERT_EQ(opened.Opened.size(), 2u);
    EXPECT_EQ(opened.Opened[0], FileUrl(user / "report" / "report.html"));
    EXPECT_EQ(opened.Opened[1], FileUrl(user / "sortament.html"));
    // Catalogue wrote its table into the user folder.
    EXPECT_TRUE(std::filesystem::exists(user / "sortament.html"));
}

// Whatever ends a command, the window says it in Russian and names the file where there is one: a design
// file or a text of the form that cannot be used in a warning, as a refused value, the rest in an error box.
TEST(ShowFailure, OneBoxForEachKindOfError) {
    struct Case {
        const char* Name;
        std::exception_ptr Error;
        bool Warning;
        QString Text;
    };
    // A design file error becomes a warning with its file and line, and every other kind becomes
    // an error box. Each text opens with the heading line that the caller gives.
    const Case cases[] = {
        {"design file",
         std::make_exception_ptr(DesignFileError("/tmp/a.ini", 3, "раздел [scheme] встречается второй раз.")),
         true,
         "Расчет не открыт.\nФайл расчета «/tmp/a.ini», строка 3: раздел [scheme] встречается второй раз."},
        {"file",
         std::make_exception_ptr(FileWriteError("/tmp/report/f1.bmp", "диск заполнен", "Освободите место.")),
         false,
         "Расчет не открыт.\nНе удалось записать «/tmp/report/f1.bmp»: диск заполнен. Освободите место."},
        {"memory", std::make_exception_ptr(std::bad_alloc()), false,
         "Расчет не открыт.\nНедостаточно памяти для выполнения команды. Закройте другие программы и "
         "повторите "
         "команду."},
        {"file of the standard library",
         std::make_exception_ptr(
             std::filesystem::filesystem_error("cannot open the file", "/tmp/sortament.ini",
                                               std::make_error_code(std::errc::permission_denied))),
         false,
         "Расчет не открыт.\nОшибка при работе с файлом «/tmp/sortament.ini» (нет прав доступа). Проверьте "
         "этот "
         "файл и права доступа к нему."},
        {"fault", std::make_exception_ptr(std::logic_error("the beam calculation rejected the scheme")),
         false,
         "Расчет не открыт.\nВнутренняя ошибка программы (the beam calculation rejected the scheme). "
         "Сообщите о "
         "ней разработчикам программы, приложив файл расчета."},
        {"no exception class", std::make_exception_ptr(42), false,
         "Расчет не открыт.\nВнутренняя ошибка программы. Сообщите о ней разработчикам программы, приложив "
         "файл "
         "расчета."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingMessages messages;
        ShowFailure(messages, nullptr, c.Error, "Расчет не открыт.");
        // Each case lands in exactly one list, and the other list stays empty.
        EXPECT_EQ(c.Warning ? messages.Messages : messages.Errors, std::vector{c.Text});
        EXPECT_TRUE(c.Warning ? messages.Errors.empty() : messages.Messages.empty());
    }
}

}  // namespace

}  // namespace balka
