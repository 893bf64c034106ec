/*
 * Drives the project window of the main window through its menu action, buttons, table cells and
 * drag and drop, over the real core commands, and checks the project files, reports, PDF and
 * design files that land on disk. Each test builds the program with StartProgram, whose recording
 * questions, messages and opener the test primes with answers before it clicks. WithDialog opens
 * the window from the menu and runs the test's steps on it. Settings live in a file of the test's
 * folder, so calling StartProgram again starts a next run that reads what the run before left
 * there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/beam_project_apply.h"
#include "tests/support/temp_folder.h"
#include "window/beam_project_dialog.h"
#include "window/core_commands.h"
#include "window/qt_text.h"
#include "window_fixture.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;

// The main window over the program folder with the small catalogue, with the real commands, recording
// questions and messages, and the project's files in a folder of the test's.
class BeamProjectDialogTest : private WithApplication, public ::testing::Test {
protected:
    // Each test starts with a program already running.
    BeamProjectDialogTest() { StartProgram(); }

    // The program as it starts, with the settings of the runs before.
    void StartProgram() {
        // The old TForms is destroyed first, so the window and QSettings of the run before are
        // gone (QSettings writes its changes when destroyed) before the new run reads the same
        // settings.ini.
        Forms.reset();
        auto messages = std::make_unique<RecordingMessages>();
        auto questions = std::make_unique<RecordingQuestions>();
        auto opener = std::make_unique<RecordingOpener>();
        // Raw pointers are taken before the unique_ptrs move into the services. They stay valid
        // while Forms owns them, and they are taken again on each StartProgram.
        Messages = messages.get();
        Questions = questions.get();
        Opener = opener.get();
        TMainServices services{ProgramFolderLayout(Folder.Path()), std::make_unique<CoreCommands>(),
                               std::move(opener), std::move(messages)};
        services.Questions = std::move(questions);
        services.Settings =
            std::make_unique<QSettings>(FromPath(Files.Path() / "settings.ini"), QSettings::IniFormat);
        // A fixed clock gives every run the same calculation time, whatever the day the test runs.
        services.Clock = [] { return CalculationTime{2026, 12, 13, 14, 5}; };
        Forms = std::make_unique<TForms>(std::move(services));
    }

    // Main() dereferences Forms without a check, so it holds only after StartProgram.
    TFMain& Main() const { return *Forms->FMain; }

    // Opens "Проект…" from the menu: a window beside the form, which stays open; inside runs on it.
    void WithDialog(const std::function<void(TFBeamProject&)>& inside) const {
        // ASSERT_NE returns only from this helper. If the action is missing, inside is not run,
        // and the test goes on with a recorded failure.
        auto* action = Main().findChild<QAction*>("ActionBeamProject");
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QStringLiteral("Проект…"));
        action->trigger();
        // The project belongs to the main window rather than to one opening of the dialog, so a
        // later WithDialog sees the rows left by an earlier one.
        TFBeamProject& dialog = Main().BeamProjectWindow();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.isModal()) << "the form stays at hand";
        inside(dialog);
    }

    // Find locates the button by object name, and click() fires its signals as a user's click
    // would.
    static void Click(const TFBeamProject& dialog, const char* button) {
        Find<QPushButton>(dialog, button).click();
    }

    // An unset cell gives an empty QString, so a comparison fails instead of dereferencing null.
    static QString Cell(const TFBeamProject& dialog, int row, int column) {
        const QTableWidgetItem* item = dialog.Table().item(row, column);
        return item != nullptr ? item->text() : QString();
    }

    // Members are destroyed in reverse order: Forms goes first, then Files removes its folder,
    // then Folder goes.
    ProgramFolder Folder;
    TempFolder Files;
    std::unique_ptr<TForms> Forms;
    RecordingMessages* Messages = nullptr;
    RecordingQuestions* Questions = nullptr;
    RecordingOpener* Opener = nullptr;
};

// With no design file yet, the first "add" saves the design to SaveAnswer. The second add reuses
// that file, so both rows point at b1.ini but get the marks Б-1 and Б-2.
TEST_F(BeamProjectDialogTest, TheCurrentDesignIsSavedAddedCheckedAndTheProjectSavedBesideIt) {
    Questions->SaveAnswer = Files.Path() / "b1.ini";
    Questions->ProjectSaveAnswer = Files.Path() / "дом" / "дом.ini";
    fs::create_directories(Files.Path() / "дом");
    WithDialog([&](TFBeamProject& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Проект — Новый проект"));
        Click(dialog, "BTAddBeam");
        Click(dialog, "BTAddBeam");
        ASSERT_EQ(dialog.Table().rowCount(), 2);
        EXPECT_TRUE(fs::is_regular_file(Files.Path() / "b1.ini")) << "the design is saved first";
        EXPECT_EQ(Cell(dialog, 0, 0), QStringLiteral("Б-1"));
        EXPECT_EQ(Cell(dialog, 1, 0), QStringLiteral("Б-2")) << "each beam its own mark";
        EXPECT_EQ(Cell(dialog, 0, 5), QStringLiteral("не проверена"));
        // The count is set on beam 1 and the group on beam 2. The saved project below writes each
        // key only where it was set.
        dialog.Table().item(0, 1)->setText("12");
        dialog.Table().item(1, 2)->setText("Перекрытие");

        // Checking gives each row the section ЛБ-200, набор 1, a verdict, and a value ending in "
        // %". Any message here is shown as the cause of the failure.
        Click(dialog, "BTCheckAll");
        ASSERT_TRUE(Messages->Messages.empty()) << Messages->Messages.front().toStdString();
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(Cell(dialog, row, 4), QStringLiteral("ЛБ-200, набор 1"));
            EXPECT_THAT(Utf8(Cell(dialog, row, 5)), ::testing::AnyOf("проходит", "не проходит"));
            EXPECT_TRUE(Cell(dialog, row, 6).endsWith(QStringLiteral(" %")))
                << Cell(dialog, row, 6).toStdString();
        }
        // A trailing "*" marks unsaved project changes. Saving drops it, and the title takes the
        // file name.
        EXPECT_TRUE(dialog.windowTitle().endsWith(QStringLiteral("*")));
        Click(dialog, "BTSaveProject");
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Проект — дом.ini"));
    });
    const std::string text = ReadBytes(Files.Path() / "дом" / "дом.ini");
    // Design paths are written relative to the project's folder: the project is in дом/ and the
    // design is beside that folder, which gives ../b1.ini.
    EXPECT_EQ(text,
              "[beam 1]\ndesign = ../b1.ini\nname = Б-1\ncount = 12\n\n"
              "[beam 2]\ndesign = ../b1.ini\nname = Б-2\ngroup = Перекрытие\n");
    // The window keeps the project between openings of the dialog, its verdicts too.
    WithDialog([&](TFBeamProject& dialog) {
        EXPECT_EQ(dialog.Table().rowCount(), 2);
        EXPECT_NE(Cell(dialog, 0, 5), QStringLiteral("не проверена"));
    });
}

// Typing a duplicate mark or a count of 0 puts the cell back to its old text and shows one message
// each. The title keeps no "*" because nothing changed.
TEST_F(BeamProjectDialogTest, AMarkTakenOrACountOutOfRangeIsRefusedAndTheListShowsTheProject) {
    WriteBytes(Files.Path() / "дом.ini",
               "[beam 1]\ndesign = a.ini\nname = Б-1\n[beam 2]\ndesign = a.ini\nname = Б-2\n");
    Questions->ProjectOpenAnswer = Files.Path() / "дом.ini";
    WithDialog([&](TFBeamProject& dialog) {
        Click(dialog, "BTOpenProject");
        ASSERT_EQ(dialog.Table().rowCount(), 2);
        dialog.Table().item(1, 0)->setText(QStringLiteral("Б-1"));
        dialog.Table().item(1, 1)->setText(QStringLiteral("0"));
        EXPECT_EQ(Cell(dialog, 1, 0), QStringLiteral("Б-2"));
        EXPECT_EQ(Cell(dialog, 1, 1), QStringLiteral("1"));
        ASSERT_EQ(Messages->Messages.size(), 2u);
        EXPECT_EQ(Messages->Messages[0],
                  QStringLiteral("Марка балки не может быть пустой и не повторяется в проекте."));
        EXPECT_EQ(Messages->Messages[1], QStringLiteral("Количество балок — целое число от 1 до 1000000."));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Проект — дом.ini")) << "nothing changed";

        // A design that is not there refuses the check, naming the beam's line and file.
        Click(dialog, "BTCheckAll");
        ASSERT_EQ(Messages->Errors.size() + Messages->Messages.size(), 3u);
        const QString shown =
            Messages->Messages.size() == 3 ? Messages->Messages[2] : Messages->Errors.back();
        EXPECT_THAT(Utf8(shown), HasSubstr("строка 2: файл расчета «a.ini» балки «Б-1» не открыть"));
    });
}

TEST_F(BeamProjectDialogTest, ABeamOpensInTheFormAndTheProjectsReportAndPdfAreWritten) {
    WriteBytes(Files.Path() / "b1.ini", "[scheme]\nspan_a = 3\n");
    WriteBytes(Files.Path() / "b2.ini", "[scheme]\nspans = 2\nspan_a = 3\nspan_b = 3\n");
    WriteBytes(Files.Path() / "дом.ini",
               "[project]\nobject = Дом\n[beam 1]\ndesign = b1.ini\nname = Б-1\ngroup = П\n"
               "[beam 2]\ndesign = b2.ini\nname = Б-2\ngroup = П\n");
    // A missing project gives exactly one error. That error is why later checks expect Errors to
    // hold one.
    Main().OpenBeamProject(Files.Path() / "no-such-project.ini");
    ASSERT_EQ(Messages->Errors.size(), 1u);
    EXPECT_THAT(Utf8(Messages->Errors[0]), HasSubstr("Проект не открыт."));
    Questions->ProjectOpenAnswer = Files.Path() / "дом.ini";
    Questions->PdfAnswer = Files.Path() / "дом.pdf";
    // Together with the last PDF checks, this expects the saved PDF to be recorded once and then
    // opened.
    Messages->OpenSaved = true;
    WithDialog([&](TFBeamProject& dialog) {
        Click(dialog, "BTOpenProject");
        EXPECT_EQ(dialog.LEObject().text(), QStringLiteral("Дом"));
        // Both beams are in group П, so one section per group gives both rows the same section.
        dialog.OneSectionPerGroup().setChecked(true);
        Click(dialog, "BTSelectForAll");
        EXPECT_EQ(Utf8(Find<QLabel>(dialog, "LABeamProjectSections").text()),
                  "Сечения: подобранные по сортаменту, одно на группу.");
        EXPECT_EQ(Cell(dialog, 0, 4), Cell(dialog, 1, 4)) << "one section for the group";

        Click(dialog, "BTProjectReport");
        // Errors stays at the one error from the missing project, so the report adds no error and
        // no message.
        ASSERT_TRUE(Messages->Errors.size() == 1 && Messages->Messages.empty());
        // The report is written into the program folder, under report/, with one subfolder per
        // beam, such as beam-2 for the second.
        const fs::path report = Folder.Path() / "report";
        EXPECT_TRUE(fs::is_regular_file(report / "project.html"));
        EXPECT_TRUE(fs::is_regular_file(report / "beam-2" / "report.html"));
        ASSERT_FALSE(Opener->Opened.empty());
        EXPECT_EQ(Opener->Opened.back(), QUrl::fromLocalFile(FromPath(report / "project.html")));
        EXPECT_THAT(ReadBytes(report / "project.html"), HasSubstr("одно на группу"));

        Click(dialog, "BTProjectPdf");
        // The PDF dialog is offered the project's own path with .pdf in place of .ini.
        EXPECT_EQ(Questions->PdfSuggestions.back(), Files.Path() / "дом.pdf");
        EXPECT_EQ(ReadBytes(Files.Path() / "дом.pdf").substr(0, 5), "%PDF-");
        ASSERT_EQ(Messages->Saved.size(), 1u);
        EXPECT_EQ(Opener->Opened.back(), QUrl::fromLocalFile(FromPath(Files.Path() / "дом.pdf")));

        // Row 1 is b2.ini. Opening it loads that design into the form, which the span count of 2
        // then shows.
        dialog.Table().setCurrentCell(1, 0);
        Click(dialog, "BTOpenBeam");
        EXPECT_TRUE(dialog.isVisible()) << "the project stays beside the form";
    });
    EXPECT_EQ(Main().Designs().File(), Files.Path() / "b2.ini");
    EXPECT_EQ(Main().ReadForm().SpanCount, 2);
}

TEST_F(BeamProjectDialogTest, UnsavedChangesOfTheProjectAreAskedAbout) {
    Questions->SaveAnswer = Files.Path() / "b1.ini";
    WithDialog([&](TFBeamProject& dialog) {
        Click(dialog, "BTAddBeam");
        // A Cancel answer to the unsaved-changes question keeps the beam, and no new project
        // starts.
        Questions->ChangesAnswer = UnsavedChangesAnswer::Cancel;
        Click(dialog, "BTNewProject");
        ASSERT_EQ(Questions->ProjectChangesAsked.size(), 1u);
        EXPECT_EQ(Questions->ProjectChangesAsked[0], QStringLiteral("Новый проект"));
        EXPECT_EQ(dialog.Table().rowCount(), 1) << "cancelled";
        Click(dialog, "BTRemoveBeam");
        // The current cell is set so that the next removal has a row to act on. The row count
        // checks the outcome only after that removal.
        dialog.Table().setCurrentCell(0, 0);
        Click(dialog, "BTRemoveBeam");
        EXPECT_EQ(dialog.Table().rowCount(), 0);
    });
    // Removing the only added beam brings the project back to its unmodified state.
    EXPECT_FALSE(Main().BeamProject().IsModified());

    WithDialog([&](TFBeamProject& dialog) { Click(dialog, "BTAddBeam"); });
    Questions->ChangesAnswer = UnsavedChangesAnswer::Cancel;
    // Keeps the application running when its last window closes, so closing the main window below
    // does not end the event loop. It is restored at the end of the test.
    QApplication::setQuitOnLastWindowClosed(false);
    Main().show();
    // With Cancel, the project's unsaved changes stop the close and ask a second question. Discard
    // then lets the window close.
    Main().close();
    EXPECT_TRUE(Main().isVisible()) << "the project's changes kept the window open";
    EXPECT_EQ(Questions->ProjectChangesAsked.size(), 2u);
    Questions->ChangesAnswer = UnsavedChangesAnswer::Discard;
    Main().close();
    EXPECT_FALSE(Main().isVisible());
    QApplication::setQuitOnLastWindowClosed(true);
}

// Design files join the project several at once, from the file dialog or dropped on the list, each marked in
// turn; what is no design is named and left out.
TEST_F(BeamProjectDialogTest, DesignFilesAddedOrDroppedAreMarkedInTurn) {
    for (const char* name : {"b1.ini", "b2.ini", "b3.ini"}) {
        WriteBytes(Files.Path() / name, "[scheme]\nspan_a = 3\n");
    }
    WriteBytes(Files.Path() / "заметки.txt", "стены из бруса");
    // The file dialog returns two files at once, and each gets the next mark in order.
    Questions->AddAnswer = {Files.Path() / "b1.ini", Files.Path() / "b2.ini"};
    WithDialog([&](TFBeamProject& dialog) {
        Click(dialog, "BTAddFiles");
        ASSERT_EQ(dialog.Table().rowCount(), 2);
        EXPECT_EQ(Cell(dialog, 0, 0), QStringLiteral("Б-1"));
        EXPECT_EQ(Cell(dialog, 1, 0), QStringLiteral("Б-2"));
        EXPECT_TRUE(Cell(dialog, 1, 3).endsWith(QStringLiteral("b2.ini")));

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(FromPath(Files.Path() / "b3.ini")),
                      QUrl::fromLocalFile(FromPath(Files.Path() / "заметки.txt"))});
        // Item views take drag and drop on their viewport, so the events are sent there, not to
        // the table itself.
        QWidget* list = dialog.Table().viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &enter);
        // Accepting the enter is what lets a real drag go on to a drop.
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &drop);
        // Of the two files dropped, only b3.ini joins, as Б-3. The text file is named in one
        // message and left out.
        ASSERT_EQ(dialog.Table().rowCount(), 3);
        EXPECT_EQ(Cell(dialog, 2, 0), QStringLiteral("Б-3"));
        ASSERT_EQ(Messages->Messages.size(), 1u);
        EXPECT_THAT(Utf8(Messages->Messages[0]),
                    ::testing::AllOf(HasSubstr("Не добавлены в проект"), HasSubstr("заметки.txt")));
        // The marks are the user's to change.
        dialog.Table().item(0, 0)->setText(QStringLiteral("П-1"));
        EXPECT_EQ(Main().BeamProject().Project().Beams[0].Name, "П-1");
    });
}

// The columns keep the widths the user gives them through every edit and into the next run, which opens the
// project last saved.
TEST_F(BeamProjectDialogTest, ColumnsKeepTheirWidthsAndTheNextRunOpensTheLastProject) {
    WriteBytes(Files.Path() / "b1.ini", "[scheme]\nspan_a = 3\n");
    Questions->AddAnswer = {Files.Path() / "b1.ini"};
    Questions->ProjectSaveAnswer = Files.Path() / "дом.ini";
    WithDialog([&](TFBeamProject& dialog) {
        // The width is set before any row exists. The checks show it survives adding, editing and
        // checking, and the next run.
        dialog.Table().horizontalHeader()->resizeSection(3, 333);
        Click(dialog, "BTAddFiles");
        dialog.Table().item(0, 2)->setText(QStringLiteral("Перекрытие второго этажа над гаражом"));
        Click(dialog, "BTCheckAll");
        EXPECT_EQ(dialog.Table().horizontalHeader()->sectionSize(3), 333);
        // The group column keeps its width of 110 even with a long group typed in.
        EXPECT_EQ(dialog.Table().horizontalHeader()->sectionSize(2), 110)
            << "a long group does not widen its column";
        Click(dialog, "BTSaveProject");
    });
    // A new run reads the settings.ini the first run wrote. It reopens the project saved last and
    // restores the column width.
    StartProgram();
    EXPECT_EQ(Main().BeamProject().File(), Files.Path() / "дом.ini");
    WithDialog([&](TFBeamProject& dialog) {
        ASSERT_EQ(dialog.Table().rowCount(), 1);
        EXPECT_EQ(dialog.Table().horizontalHeader()->sectionSize(3), 333);
    });
}

// "Применить подбор к файлам" lists each change and writes only after "Записать": the sections taken replace
// the designs' own, the rest of each file as it was; the form showing one of them takes its section.
TEST_F(BeamProjectDialogTest, TheSelectionIsWrittenIntoTheDesignsOnceConfirmed) {
    // The light design has a comment line and a comment after its mark, to show that writing keeps
    // the rest of the file as it was.
    const std::string light =
        "; kitchen\n[scheme]\nspan_a = 2\n[section]\nset = Набор 1\nmark = ЛБ-240 ; as drawn\n";
    const std::string heavy = "[scheme]\nspan_a = 5\n[section]\nset = Набор 1\nmark = ЛБ-200\n";
    WriteBytes(Files.Path() / "b1.ini", light);
    WriteBytes(Files.Path() / "b2.ini", heavy);
    WriteBytes(Files.Path() / "дом.ini",
               "[beam 1]\ndesign = b1.ini\nname = Б-1\n[beam 2]\ndesign = b2.ini\nname = Б-2\n");
    // b2.ini is open in the form, so the test can see whether a change written to it reaches the
    // form.
    Main().Designs().Open(Files.Path() / "b2.ini");
    Questions->ProjectOpenAnswer = Files.Path() / "дом.ini";
    WithDialog([&](TFBeamProject& dialog) {
        Click(dialog, "BTOpenProject");
        EXPECT_FALSE(Find<QPushButton>(dialog, "BTApplySelection").isEnabled()) << "nothing selected yet";
        Click(dialog, "BTSelectForAll");
        // std::get throws if SelectionChanges holds its other alternative, which fails the test at
        // this point.
        const auto& changes = std::get<std::vector<SectionChange>>(Main().BeamProject().SelectionChanges());
        ASSERT_FALSE(changes.empty()) << "the selection gives a design another section";
        EXPECT_TRUE(Find<QPushButton>(dialog, "BTApplySelection").isEnabled());

        // With a no, the changes are shown once, one line per change and each starting with its
        // SectionChangeText, but no file is touched.
        Questions->ConfirmAnswer = false;
        Click(dialog, "BTApplySelection");
        ASSERT_EQ(Questions->ChangesShown.size(), 1u);
        ASSERT_EQ(static_cast<std::size_t>(Questions->ChangesShown[0].size()), changes.size());
        EXPECT_TRUE(Questions->ChangesShown[0][0].startsWith(Qs(SectionChangeText(changes[0]))));
        EXPECT_EQ(ReadBytes(Files.Path() / "b1.ini"), light) << "nothing is written without a yes";
        EXPECT_EQ(ReadBytes(Files.Path() / "b2.ini"), heavy);

        Questions->ConfirmAnswer = true;
        // A copy is kept for the checks after the write, since the project's list of changes is
        // left with nothing to write once applied.
        const std::vector<SectionChange> written = changes;
        Click(dialog, "BTApplySelection");
        for (const SectionChange& change : written) {
            const std::string text = ReadBytes(change.File);
            EXPECT_THAT(text, HasSubstr("mark = " + change.ToMark)) << text;
            EXPECT_THAT(text, HasSubstr("[scheme]\nspan_a = ")) << "the rest as it was";
        }
        // The form is checked only when b2.ini is among the changes: it should show the new mark
        // and count as unmodified.
        if (std::any_of(written.begin(), written.end(), [&](const SectionChange& change) {
                return change.File == Files.Path() / "b2.ini";
            })) {
            const SectionChange& form =
                *std::find_if(written.begin(), written.end(),
                              [&](const SectionChange& c) { return c.File == Files.Path() / "b2.ini"; });
            EXPECT_EQ(Main().ReadForm().CBBeamMarka, form.ToMark)
                << "the form shows the design's new section";
            EXPECT_FALSE(Main().Designs().IsModified());
        }
        EXPECT_THAT(Utf8(Messages->Messages.back()), HasSubstr("записаны в файлы расчета"));
        EXPECT_FALSE(Find<QPushButton>(dialog, "BTApplySelection").isEnabled())
            << "written: nothing left to write";
        // After the write, the sections label says again that the sections come from the design
        // files.
        EXPECT_EQ(Utf8(Find<QLabel>(dialog, "LABeamProjectSections").text()), "Сечения: из файлов расчета.");
    });
}

}  // namespace

}  // namespace balka
