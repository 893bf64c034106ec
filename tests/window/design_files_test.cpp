// Designs in the window: "Открыть…", "Сохранить" and "Сохранить как…" of the menu "Файл" and their keys,
// a design read back giving the same window, a design file the program cannot use changing nothing,
// the title with the file and the mark of unsaved changes, the question before they are lost, the recent
// designs, the project dialog, and a saved design checked by balka-cli as the window checks it.

#include <sys/stat.h>
#include <sys/wait.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "common/path_text.h"
#include "input/design_file.h"
#include "input/design_text.h"
#include "output/qt/qt_picture_services.h"
#include "report/report_export.h"
#include "tests/support/temp_folder.h"
#include "tests/support/title_block_text.h"
#include "tests/window/window_fixture.h"
#include "window/core_commands.h"
#include "window/picture_box.h"
#include "window/project_dialog.h"
#include "window/qt_text.h"

namespace balka {

namespace {

// Drives the main window through its menu actions, keys and dialogs, and checks the design files
// it writes and reads. TestWindow bundles the TForms that DesignWindowTest::NewWindow builds with
// pointers to the recording message, question and opener services handed to it. A test sets an
// answer such as SaveAnswer, OpenAnswer or ChangesAnswer before triggering an action, then reads
// what the recorders took down. Every window a fixture builds keeps its settings in one ini file
// in the fixture's temp folder and reads one fixed clock, so later windows see the recent designs
// of earlier ones. DesignCheckTest swaps the fake commands for CoreCommands and runs balka-cli
// through the shell, and ReportFileTest builds on it to check the report files the menu saves.
const QString kProgramTitle = QStringLiteral("Балка 1.0");

// The time of the windows' clock.
constexpr CalculationTime kCheckTime{2026, 12, 13, 14, 5};

// A main window with its dialogs, recording services, and settings in a file of the test's.
struct TestWindow {
    std::unique_ptr<TForms> Forms;
    // Raw pointers taken from the recorders before their ownership moves into the services, so a
    // test can set answers on the objects the window actually calls and read back what they
    // recorded.
    RecordingMessages* Messages = nullptr;
    RecordingQuestions* Questions = nullptr;
    RecordingOpener* Opener = nullptr;

    TFMain& Main() const { return *Forms->FMain; }
    const TMainControls& C() const { return Main().Controls(); }
    // Finds the action by its object name among the main window's children and triggers it as a
    // menu click would. ASSERT_NE inside this void helper only returns from the helper, so the
    // calling test goes on after a missing name and fails on later checks.
    void Trigger(const char* action) const {
        auto* found = Main().findChild<QAction*>(QString::fromUtf8(action));
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }
    // The answer has to be stored before the trigger, because the action asks the recording
    // questions for a file while it runs. An empty path is what the tests use for a cancelled file
    // dialog.
    void Open(const std::filesystem::path& file) const {
        Questions->OpenAnswer = file;
        Trigger("ActionOpen");
    }
    // Same order as Open: the answer is read during the trigger. SaveAs({}) stands for a cancelled
    // dialog, and the fixed answer also serves "Сохранить" when a new design has no file yet.
    void SaveAs(const std::filesystem::path& file) const {
        Questions->SaveAnswer = file;
        Trigger("ActionSaveAs");
    }
    // Unlike Trigger it does not fail when the name is not found: a missing action reads as
    // disabled, so a misspelt name only shows up where the test expects true.
    bool Enabled(const char* action) const {
        auto* found = Main().findChild<QAction*>(QString::fromUtf8(action));
        return found != nullptr && found->isEnabled();
    }
};

// Base classes are built before members, so whatever WithApplication sets up is already in place
// when the initializer list builds Window.
class DesignWindowTest : private WithApplication, public ::testing::Test {
protected:
    // Window is declared after Folder and Files, so both are initialized before this initializer
    // calls NewWindow, which uses their paths. Declaring Window first would hand NewWindow unbuilt
    // folders.
    explicit DesignWindowTest(std::unique_ptr<WindowCommands> commands = std::make_unique<FakeCommands>())
        : Window(NewWindow(std::move(commands))) {}

    // A window whose edits take numbers with the separator (the region of the window's tests has a comma).
    TestWindow NewWindow(std::unique_ptr<WindowCommands> commands = std::make_unique<FakeCommands>(),
                         char decimalSeparator = ',') const {
        // Each recorder is created here, and its raw pointer is copied into the TestWindow before
        // the unique_ptr is moved into the services.
        auto messages = std::make_unique<RecordingMessages>();
        auto questions = std::make_unique<RecordingQuestions>();
        auto opener = std::make_unique<RecordingOpener>();
        TestWindow window{nullptr, messages.get(), questions.get(), opener.get()};
        // The program folder layout comes from the fixture's ProgramFolder, so a check writes its
        // reports into Folder.Path()/report, where the check and report tests read them.
        TMainServices services{ProgramFolderLayout(Folder.Path()), std::move(commands), std::move(opener),
                               std::move(messages)};
        services.Questions = std::move(questions);
        // Every window of one fixture uses the same settings.ini. That is how the later window in
        // RecentDesignsNewestFirstUpToFiveKeptBetweenRuns finds the list the first one saved.
        services.Settings =
            std::make_unique<QSettings>(FromPath(Files.Path() / "settings.ini"), QSettings::IniFormat);
        services.Clock = [] { return kCheckTime; };
        // Sets the separator the window's edits show and accept. The check tests pass '.' to model
        // a locale whose separator is a full stop.
        services.DecimalSeparator = decimalSeparator;
        window.Forms = std::make_unique<TForms>(std::move(services));
        return window;
    }

    TFMain& Main() const { return Window.Main(); }
    const TMainControls& C() const { return Window.C(); }
    // Goes through QString so that names written as UTF-8 literals, Cyrillic ones included, become
    // the right filesystem path.
    std::filesystem::path File(const char* name) const {
        return Files.Path() / ToPath(QString::fromUtf8(name));
    }

    ProgramFolder Folder;
    TempFolder Files;
    TestWindow Window;
};

// The user picks an item of a drop-down list.
void Choose(QComboBox& list, int index) {
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // helper emits it itself to reach the slots connected to that signal.
    list.setCurrentIndex(index);
    emit list.activated(index);
}

// Opens the project dialog from the menu; while it is shown, `inside` runs on it.
void WithProjectDialog(const TestWindow& window, const std::function<void(TFProject&)>& inside) {
    bool ran = false;
    // The dialog runs modally, so Trigger does not return until it closes. The zero-delay timer
    // fires inside the dialog's own event loop and finds it as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TFProject*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        inside(*dialog);
        ran = true;
        // The body may already have closed the dialog with Ok or Cancel. Otherwise reject ends the
        // modal loop so that Trigger can return.
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    window.Trigger("ActionProject");
    // Stays false when no modal dialog ran the timer during the trigger, for example when the
    // action showed nothing.
    EXPECT_TRUE(ran);
}

// Types the three texts into a fresh dialog and presses Ok. The tests below expect this to store
// them in the form's Project and to mark the design as changed.
void EnterProject(const TestWindow& window, const ProjectInfo& project) {
    WithProjectDialog(window, [&](TFProject& dialog) {
        dialog.LEObject().setText(Qs(project.Object));
        dialog.LEElement().setText(Qs(project.Element));
        dialog.LEDesigner().setText(Qs(project.Designer));
        Find<QPushButton>(dialog, "BitBtnOk").click();
    });
}

// Everything the user sees of the inputs, beyond the form itself.
void ExpectSameWindow(const TestWindow& shown, const TestWindow& read) {
    // On failure, prints the shown form as design text, so the message shows key by key what the
    // reading window should have held.
    EXPECT_EQ(read.Main().ReadForm(), shown.Main().ReadForm()) << DesignText(shown.Main().ReadForm());
    // Enabled states are compared by index, which relies on both windows listing NumericEdits in
    // the same order. The edit's object name is printed to tell which one differs.
    for (std::size_t i = 0; i < shown.C().NumericEdits().size(); ++i) {
        EXPECT_EQ(read.C().NumericEdits()[i]->Edit().isEnabled(),
                  shown.C().NumericEdits()[i]->Edit().isEnabled())
            << shown.C().NumericEdits()[i]->objectName().toStdString();
    }
    EXPECT_EQ(read.C().CBPointFixing->isEnabled(), shown.C().CBPointFixing->isEnabled());
    // The scheme and section pictures are compared whole, so a read design must redraw both
    // exactly as the saving window did.
    EXPECT_TRUE(read.C().IMScheme->Picture() == shown.C().IMScheme->Picture());
    EXPECT_TRUE(read.C().IMSection->Picture() == shown.C().IMSection->Picture());
    for (const char* label : {"LAB_h", "LAB_hp", "LAB_b", "LAB_ts", "LAB_polka"}) {
        EXPECT_EQ(Find<QLabel>(read.Main(), label).text(), Find<QLabel>(shown.Main(), label).text()) << label;
    }
    // The mark list depends on the chosen set, so the whole list is compared, not only the current
    // item.
    QStringList shownMarks, readMarks;
    for (int i = 0; i < shown.C().CBBeamMarka->count(); ++i) {
        shownMarks << shown.C().CBBeamMarka->itemText(i);
    }
    for (int i = 0; i < read.C().CBBeamMarka->count(); ++i) {
        readMarks << read.C().CBBeamMarka->itemText(i);
    }
    EXPECT_EQ(readMarks, shownMarks);
    // The rows checked in the service-class and deflection dialogs, and the live-load dialog's
    // page, have to follow the read design as well.
    EXPECT_EQ(read.Forms->FKlasExp->CheckedRow(), shown.Forms->FKlasExp->CheckedRow());
    EXPECT_EQ(read.Forms->FPredProgib->CheckedRow(), shown.Forms->FPredProgib->CheckedRow());
    EXPECT_EQ(read.Forms->FTemporaryLoad->Pages().currentIndex(),
              shown.Forms->FTemporaryLoad->Pages().currentIndex());
}

TEST_F(DesignWindowTest, DesignReadBackGivesTheSameWindow) {
    struct Case {
        const char* Name;
        std::function<void(const TestWindow&)> Change;
    };
    // Each case changes a new window in one way. The window saves, a second new window opens the
    // file, and the two must look the same.
    const Case cases[] = {
        {"start-up", [](const TestWindow&) {}},
        {"three spans inclined",
         [](const TestWindow& w) {
             w.C().RB3Span->click();
             w.C().CBNaklon->click();
             // Texts use a comma because NewWindow's default separator is ','.
             w.C().LESpanC->setText("2,5");
             w.C().LEAngle->setText("25");
         }},
        {"two spans, point restraint, class 3, L/400",
         [](const TestWindow& w) {
             w.C().RB2Span->click();
             w.C().CBContinuousFixing->click();
             w.C().CBPointFixing->click();
             w.C().LEFixingLength->setText("1,5");
             // List indexes count from zero, so index 2 is the third item of the service-class
             // list.
             Choose(*w.C().CBKlasExp, 2);
             Choose(*w.C().CBPredProgib, 4);
         }},
        {"snow region V through the live-load dialog",
         [](const TestWindow& w) {
             // SnowRadio(4) is the fifth radio of the snow page (page 1). It is region V in the
             // case's name, and accept applies the choice to the main window.
             w.Forms->FTemporaryLoad->Pages().setCurrentIndex(1);
             w.Forms->FTemporaryLoad->SnowRadio(4).setChecked(true);
             w.Forms->FTemporaryLoad->accept();
         }},
        {"live-load row 10 and the permanent load's factor",
         [](const TestWindow& w) {
             // LiveRadio(9) is the tenth row, counted from zero. The loads test at live_category
             // below shows the live page and the snow page storing different keys.
             w.Forms->FTemporaryLoad->LiveRadio(9).setChecked(true);
             w.Forms->FTemporaryLoad->accept();
             w.C().LEConstLoadYf->setText("1,15");
         }},
        {"second set, last mark",
         [](const TestWindow& w) {
             Choose(*w.C().CBBeamSet, 1);
             Choose(*w.C().CBBeamMarka, 2);
         }},
        {"overhangs and further loads through the loads dialog",
         [](const TestWindow& w) {
             w.C().RB2Span->click();
             w.C().LEOverhangLeft->setText("1,2");
             w.C().LEOverhangRight->setText("0,8");
             WithLoadsDialog([&] { w.C().SpeedButtonLoads->click(); },
                             [](TFExtraLoads& dialog) {
                                 dialog.AddRow();
                                 dialog.CellEdit(0, ExtraLoadColumn::X).setText("3,5");
                                 dialog.CellEdit(0, ExtraLoadColumn::Permanent).setText("400");
                                 // A semicolon, quotes and a hash in one name, which the design
                                 // file has to carry through its quoting and comment rules.
                                 dialog.CellEdit(0, ExtraLoadColumn::Name).setText("Стойка; \"Б\" #1");
                                 dialog.AddRow();
                                 // Switches the second row's type so that its From and To cells,
                                 // not X, are the ones filled.
                                 dialog.TypeBox(1).setCurrentIndex(1);
                                 dialog.CellEdit(1, ExtraLoadColumn::From).setText("0");
                                 dialog.CellEdit(1, ExtraLoadColumn::To).setText("2,5");
                                 dialog.CellEdit(1, ExtraLoadColumn::Live).setText("150");
                                 dialog.CellEdit(1, ExtraLoadColumn::LiveYf).setText("1,2");
                                 dialog.accept();
                             });
             // Checks that both rows reached the form before anything is saved, so a failure here
             // points at the dialog rather than at the file.
             ASSERT_EQ(w.Main().ReadForm().ExtraLoads.size(), 2u);
         }},
        {"bearing lengths and the strict reading through the options dialog",
         [](const TestWindow& w) {
             WithOptionsDialog([&] { w.C().SpeedButtonOptions->click(); },
                               [](TFCalculationOptions& dialog) {
                                   // Three bearing lengths, separated by spaces, each with the
                                   // window's comma.
                                   dialog.LEBearing().setText("0,09 0,12 0,09");
                                   dialog.CBStrict().setChecked(true);
                                   dialog.accept();
                               });
             ASSERT_TRUE(w.Main().ReadForm().CBStrict);
         }},
        {"project with quotes, blanks and comment marks",
         [](const TestWindow& w) {
             // The leading and trailing blanks of the element have to survive the file, since
             // ExpectSameWindow compares the project texts exactly.
             EnterProject(w, {"Дом \"Лесной\" ; корпус #2", "  Б-1 ", "Иванов И. И."});
         }},
    };
    // Both windows of a case share one settings file and one design.ini, which each case
    // overwrites.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TestWindow shown = NewWindow();
        c.Change(shown);
        shown.SaveAs(File("design.ini"));
        // The streamed message is evaluated only when the assertion fails, that is when Errors is
        // not empty, so indexing [0] there stays in range.
        ASSERT_TRUE(shown.Messages->Errors.empty()) << shown.Messages->Errors[0].toStdString();
        const TestWindow read = NewWindow();
        read.Open(File("design.ini"));
        // A read that needs to say nothing leaves both recorders empty: warnings go to Messages
        // and failures to Errors.
        ASSERT_TRUE(read.Messages->Messages.empty()) << read.Messages->Messages[0].toStdString();
        ASSERT_TRUE(read.Messages->Errors.empty()) << read.Messages->Errors[0].toStdString();
        ExpectSameWindow(shown, read);
        // No change mark after the name, because a design just read is unchanged.
        EXPECT_EQ(read.Main().windowTitle(), "design.ini — " + kProgramTitle);
    }
}

TEST_F(DesignWindowTest, FileWrittenByHandComesBackInTheWriterOrder) {
    // Keys out of order and outside the writer's sections, blanks around '=', a comment line, a
    // comment after a value, a CRLF line ending, TRUE in capitals and a comma decimal all have to
    // be accepted. The object value doubles its inner quotes and keeps a semicolon inside them.
    WriteBytes(File("hand.ini"),
               "; a beam of the second floor\n"
               "[section]\n"
               "mark = ДБ-350   ; of the second set\n"
               "set=Набор 2\n"
               "[scheme]\n"
               "  spans = 2\n"
               "inclined = TRUE\n"
               "span_a = 6,5\r\n"
               "[loads]\n"
               "live = 240\n"
               "live_category = S4\n"
               "[project]\n"
               "object = \"Дом \"\"Лесной\"\" ; корпус 2\"\n"
               "designer = Петров\n");
    Window.Open(File("hand.ini"));
    ASSERT_TRUE(Window.Messages->Messages.empty()) << Window.Messages->Messages[0].toStdString();
    ASSERT_TRUE(Window.Messages->Errors.empty()) << Window.Messages->Errors[0].toStdString();
    EXPECT_TRUE(C().RB2Span->isChecked());
    EXPECT_TRUE(C().LESpanB->Edit().isEnabled());
    EXPECT_TRUE(C().LEAngle->Edit().isEnabled());
    EXPECT_EQ(C().CBBeamMarka->currentText(), QString("ДБ-350"));
    EXPECT_EQ(C().LAB_h->text(), QString("350"));
    // live_category S4 chooses the snow page, index 1, and the fourth radio on it, SnowRadio(3).
    EXPECT_EQ(Window.Forms->FTemporaryLoad->Pages().currentIndex(), 1);
    EXPECT_TRUE(Window.Forms->FTemporaryLoad->SnowRadio(3).isChecked());
    EXPECT_EQ(C().LETempLoadValue->text(), QString("240"));  // the file's text, not the region's load

    // The design now has a file, so "Сохранить" writes into it without asking, as the empty
    // SaveSuggestions confirms.
    Window.Trigger("ActionSave");
    EXPECT_TRUE(Window.Questions->SaveSuggestions.empty());  // the design's own file
    // Written back, the file takes the writer's section and key order and its own spacing. It uses
    // lowercase yes/no, a blank line between sections and LF endings, and drops the comments. Keys
    // the hand-written file lacked appear with the values the window held, and an empty element is
    // written as "element =".
    EXPECT_EQ(ReadBytes(File("hand.ini")),
              "[scheme]\n"
              "spans = 2\n"
              "inclined = yes\n"
              "span_a = 6.5\n"  // a design file's numbers have a full stop in every locale
              "span_b = 4\n"
              "span_c = 1\n"
              "angle = 30\n"
              "step = 1\n"
              "\n"
              "[loads]\n"
              "permanent = 100\n"
              "permanent_yf = 1\n"
              "live = 240\n"
              "live_yf = 1\n"
              "live_kd = 1\n"
              "live_category = S4\n"
              "\n"
              "[options]\n"
              "service_class = 1\n"
              "deflection = L/250\n"
              "continuous_restraint = yes\n"
              "point_restraint = no\n"
              "restraint_spacing = 2\n"
              "\n"
              "[section]\n"
              "set = Набор 2\n"
              "mark = ДБ-350\n"
              "\n"
              "[project]\n"
              "object = \"Дом \"\"Лесной\"\" ; корпус 2\"\n"
              "element =\n"
              "designer = Петров\n");
}

TEST_F(DesignWindowTest, DesignFileThatCannotBeUsedChangesNothing) {
    // A design of its own, saved, then changed: title, file, recent list and controls are all to stay.
    C().RB2Span->click();
    // The design gets a file, then two changes, so the title carries the change mark that every
    // refused open must leave in place.
    Window.SaveAs(File("kept.ini"));
    C().LESpanA->setText("7");
    EnterProject(Window, {"Объект", "", ""});
    const FormState before = Main().ReadForm();
    const QString title = Main().windowTitle();
    ASSERT_EQ(title, "kept.ini* — " + kProgramTitle);
    // Every open first asks about unsaved changes. Discard lets it go on to read the file, which
    // is refused.
    Window.Questions->ChangesAnswer = UnsavedChangesAnswer::Discard;

    struct Case {
        const char* Name;
        std::string Text;
        const char* Message;  // after "Файл расчета «<path>»"
    };
    // Each Message is what follows the path in the warning, so the full expected text is prefix,
    // path and Message. For "2 MB", 2 << 20 is 2,097,152 bytes, twice the 1 MiB limit. That
    // message has no line number, because the size is refused before any line is read.
    const Case cases[] = {
        {"unknown key", "[scheme]\nspans = 3\nspna_b = 4\n",
         ", строка 3: в разделе [scheme] нет ключа «spna_b». Ключи этого раздела: spans, inclined, span_a, "
         "span_b, span_c, angle, step, overhang_left, overhang_right."},
        {"bad value", "[scheme]\nspan_a = 9\ninclined = maybe\n",
         ", строка 3: значение «maybe» ключа «inclined» не подходит: нужно «yes» или «no» («true» или "
         "«false», «1» или «0»)."},
        {"set the catalogue lacks", "[scheme]\nspan_a = 9\n[section]\nset = Набор 7\n",
         ", строка 4: в сортаменте нет набора «Набор 7». Укажите набор сортамента или уберите ключ set, "
         "чтобы "
         "взять первый."},
        {"control bytes", "[project]\nobject = Дом\x1B[2J\n",
         ", строка 2: значение «Дом\\x1B[2J» ключа «object» не подходит: в нем есть управляющий символ "
         "(табуляция, перевод строки или другой); уберите его."},
        {"not a design file", "!<arch>\ndebian-binary   1342177280  0     0     100644  4         `\n",
         ", строка 1: строка «!<arch>» — не заголовок раздела, не «ключ = значение» и не комментарий. "
         "Исправьте ее или, если это комментарий, начните ее знаком «;»."},
        {"2 MB", "[scheme]\nspan_a = 9\n" + std::string(2 << 20, ';'),
         ": файл больше 1 МиБ, а расчет занимает несколько сотен байт. Проверьте, тот ли это файл."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Window.Messages->Messages.clear();
        // The same file is written over for each case, so the recent list would show any file that
        // slipped in.
        const std::filesystem::path file = File("hostile.ini");
        WriteBytes(file, c.Text);
        Window.Open(file);
        // A design file that cannot be used is refused input: a warning, as a refused value is.
        EXPECT_TRUE(Window.Messages->Errors.empty());
        ASSERT_EQ(Window.Messages->Messages.size(), 1u);
        EXPECT_EQ(Window.Messages->Messages[0], "Расчет не открыт.\nФайл расчета «" + Qs(PathToUtf8(file)) +
                                                    "»" + QString::fromUtf8(c.Message));
        // Neither the form nor the edit's text moves, and neither does the current file or the
        // recent list. A refused file is therefore never recorded as the design.
        EXPECT_EQ(Main().ReadForm(), before);
        EXPECT_EQ(C().LESpanA->text(), QString("7"));
        EXPECT_EQ(Main().windowTitle(), title);
        EXPECT_EQ(Main().Designs().File(), File("kept.ini"));
        EXPECT_EQ(Main().RecentDesigns().Files(), std::vector{File("kept.ini")});
    }
    // A file that cannot be read at all is reported as an error, unlike the refused contents
    // above, and likewise leaves the form and title alone.
    Window.Open(File("missing.ini"));
    ASSERT_EQ(Window.Messages->Errors.size(), 1u);
    EXPECT_EQ(Window.Messages->Errors[0],
              "Расчет не открыт.\nНе удалось прочитать файл расчета «" + Qs(PathToUtf8(File("missing.ini"))) +
                  "» (такого файла нет). Проверьте путь к файлу и права на его чтение.");
    EXPECT_EQ(Main().ReadForm(), before);
    EXPECT_EQ(Main().windowTitle(), title);
    // A pipe (balka started on one, say) is refused at once: no read waits for a writer that never comes.
    const std::filesystem::path pipe = File("pipe.ini");
    // mkfifo creates the named pipe, with 0600 giving read and write to the owner only. The
    // assertion stops the test if the filesystem refuses it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The missing file's error is cleared, so the count below sees only the pipe's.
    Window.Messages->Errors.clear();
    Window.Open(pipe);
    ASSERT_EQ(Window.Messages->Errors.size(), 1u);
    EXPECT_EQ(Window.Messages->Errors[0],
              "Расчет не открыт.\nНе удалось прочитать файл расчета «" + Qs(PathToUtf8(pipe)) +
                  "» (это именованный канал, а не файл). Проверьте путь к файлу и права на его чтение.");
    EXPECT_EQ(Main().ReadForm(), before);
}

TEST_F(DesignWindowTest, TitleNamesTheFileAndMarksUnsavedChanges) {
    // At start-up there is no file and no change, so the title is the program's name alone.
    EXPECT_EQ(Main().windowTitle(), kProgramTitle);
    C().LESpanA->setText("6");
    EXPECT_EQ(Main().windowTitle(), "Новый расчет* — " + kProgramTitle);
    C().LESpanA->setText("5");  // as at start-up again
    // Setting the start-up value again removes the mark. The mark therefore follows a comparison
    // of values, not a count of edits.
    EXPECT_EQ(Main().windowTitle(), kProgramTitle);

    C().RB3Span->click();
    Window.SaveAs(File("балка1.ini"));
    // A new design is suggested a name in the home folder.
    EXPECT_EQ(Window.Questions->SaveSuggestions, std::vector{ToPath(QDir::homePath()) / ToPath("балка.ini")});
    EXPECT_EQ(Main().windowTitle(), "балка1.ini — " + kProgramTitle);

    // Each kind of input marks the design: an edit, a button, a list, a dialog, the project.
    const std::function<void()> changes[] = {
        [&] { C().LEStep->setText("0,6"); },
        [&] { C().CBNaklon->click(); },
        [&] { Choose(*C().CBPredProgib, 0); },
        [&] {
            // Picks a row in the service-class dialog and accepts it, the dialog route to the same
            // setting as the main list.
            Window.Forms->FKlasExp->SelectComboIndex(3);
            Window.Forms->FKlasExp->accept();
        },
        [&] {
            Window.Forms->FTemporaryLoad->LiveRadio(4).setChecked(true);
            Window.Forms->FTemporaryLoad->reject();  // Escape keeps the edits; the dialog's row still counts
        },
        [&] {
            EnterProject(Window, {"", "Б-2", ""});
        },
    };
    // Each change has to set the mark, "Сохранить" has to clear it, and the file read back with a
    // comma separator has to equal the form. A change that the writer dropped would fail the last
    // check.
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        EXPECT_EQ(Main().windowTitle(), "балка1.ini* — " + kProgramTitle);
        Window.Trigger("ActionSave");
        EXPECT_EQ(Main().windowTitle(), "балка1.ini — " + kProgramTitle);
        EXPECT_EQ(FormFromDesignText(ReadBytes(File("балка1.ini")), "балка1.ini", Main().Catalog(), ','),
                  Main().ReadForm());
    }
    EXPECT_EQ(Window.Questions->SaveSuggestions.size(), 1u);  // "Сохранить" asked no more
}

// A file name that opens a right-to-left override ("балка\u202Eexe.ini") and never closes it would turn
// the program's name after it around; the title shows the name without it, and the file keeps its name.
TEST_F(DesignWindowTest, AnOverrideInTheFileNameTurnsNothingOfTheTitleAround) {
    const std::filesystem::path file = File("балка\u202Eexe.ini");
    Window.SaveAs(file);
    // The file exists under the name with the override; only the title leaves it out.
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Main().windowTitle(), "балкаexe.ini — " + kProgramTitle);
    C().LESpanA->setText("6");
    // The change mark lands after the full name, where the title without the override puts it.
    EXPECT_EQ(Main().windowTitle(), "балкаexe.ini* — " + kProgramTitle);
}

TEST_F(DesignWindowTest, SaveThatFailsLeavesTheDesignUnsaved) {
    C().LESpanA->setText("6");
    // The folder does not exist, so the write fails and the design must keep no file.
    Window.SaveAs(File("no-such-folder/design.ini"));
    ASSERT_EQ(Window.Messages->Errors.size(), 1u);
    // Only the start and the end of the message are fixed. Between the parentheses goes the
    // system's reason, which varies.
    EXPECT_TRUE(Window.Messages->Errors[0].startsWith("Не удалось записать файл расчета «" +
                                                      FromPath(File("no-such-folder/design.ini")) + "» ("))
        << Window.Messages->Errors[0].toStdString();
    EXPECT_TRUE(Window.Messages->Errors[0].endsWith("). Выберите другую папку или другое имя файла."))
        << Window.Messages->Errors[0].toStdString();
    // A failed save records no file, keeps the change mark and adds nothing to the recent list.
    EXPECT_TRUE(Main().Designs().File().empty());
    EXPECT_EQ(Main().windowTitle(), "Новый расчет* — " + kProgramTitle);
    EXPECT_TRUE(Main().RecentDesigns().Files().empty());

    // A text no design file can carry: said before anything is written.
    EnterProject(Window, {"Дом\nкорпус 2", "", ""});
    Window.SaveAs(File("design.ini"));
    ASSERT_EQ(Window.Messages->Messages.size(), 1u);
    EXPECT_EQ(
        Window.Messages->Messages[0],
        "Расчет не сохранен.\nЗначение «object» раздела [project] нельзя записать в файл расчета: в нем есть "
        "табуляция, перевод строки или другой управляющий символ. Исправьте это значение.");
    EXPECT_FALSE(std::filesystem::exists(File("design.ini")));
    EXPECT_TRUE(Main().Designs().File().empty());

    // Cancelled in the file dialog: nothing asked further, nothing written.
    Window.SaveAs({});
    // Still one error and one warning from the two failures above: a cancelled dialog adds
    // neither.
    EXPECT_EQ(Window.Messages->Messages.size() + Window.Messages->Errors.size(), 2u);
    EXPECT_TRUE(Main().Designs().File().empty());
}

TEST_F(DesignWindowTest, ClosingAsksBeforeUnsavedChangesAreLost) {
    // Stops the application from quitting when the shown window closes; it is set back at the end
    // so later tests keep their application.
    QApplication::setQuitOnLastWindowClosed(false);
    struct Case {
        const char* Name;
        bool Changed;
        bool HasFile;
        UnsavedChangesAnswer Answer;
        std::filesystem::path SaveAnswer;  // of the file dialog a new design asks
        bool Closes;
        bool Written;
    };
    const std::filesystem::path saved = File("closing.ini");
    // Closes says whether close() succeeds, and Written whether the design file exists afterwards.
    // A new design answered Save needs SaveAnswer for its file dialog, and an empty one stands for
    // cancelling it.
    const Case cases[] = {
        {"nothing changed", false, true, UnsavedChangesAnswer::Cancel, {}, true, false},
        {"cancel", true, true, UnsavedChangesAnswer::Cancel, {}, false, false},
        {"do not save", true, true, UnsavedChangesAnswer::Discard, {}, true, false},
        {"save into its file", true, true, UnsavedChangesAnswer::Save, {}, true, true},
        {"save a new design", true, false, UnsavedChangesAnswer::Save, saved, true, true},
        {"save a new design, file dialog cancelled",
         true,
         false,
         UnsavedChangesAnswer::Save,
         {},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The file is removed before each case, so existence afterwards shows only a write made in
        // that case.
        std::filesystem::remove(saved);
        const TestWindow window = NewWindow();
        if (c.HasFile) {
            // Saving and then deleting gives the design a file name while leaving nothing on disk,
            // so a later file can only come from the save made while closing.
            window.SaveAs(saved);
            std::filesystem::remove(saved);
        }
        if (c.Changed) {
            window.C().LESpanA->setText("8");
        }
        window.Questions->ChangesAnswer = c.Answer;
        window.Questions->SaveAnswer = c.SaveAnswer;
        // close() works on a shown window; its return value is false when the close is refused.
        window.Main().show();
        EXPECT_EQ(window.Main().close(), c.Closes);
        EXPECT_EQ(window.Main().isVisible(), !c.Closes);
        // ChangesAsked records the name each question named: the file's name, or "Новый расчет"
        // for a design with no file. Nothing is asked when nothing changed, even with Cancel as
        // the answer, so the first case closes.
        EXPECT_EQ(window.Questions->ChangesAsked,
                  c.Changed ? std::vector<QString>{c.HasFile ? "closing.ini" : "Новый расчет"}
                            : std::vector<QString>{});
        EXPECT_EQ(std::filesystem::exists(saved), c.Written);
        if (c.Written) {
            EXPECT_EQ(
                FormFromDesignText(ReadBytes(saved), "closing.ini", window.Main().Catalog(), ',').LESpanA,
                "8");
        }
        // Hidden again so the next case starts without a visible window from the one before.
        window.Main().hide();
    }
    QApplication::setQuitOnLastWindowClosed(true);
}

TEST_F(DesignWindowTest, OpeningAnotherDesignAsksFirst) {
    Window.SaveAs(File("first.ini"));
    C().LESpanA->setText("8");
    WriteBytes(File("second.ini"), "[scheme]\nspan_a = 3\n");
    // Cancel at the question stops the open before the file dialog, and the changed edit stays.
    Window.Questions->ChangesAnswer = UnsavedChangesAnswer::Cancel;
    Window.Open(File("second.ini"));
    EXPECT_TRUE(Window.Questions->OpenFolders.empty());  // cancelled before the file dialog
    EXPECT_EQ(C().LESpanA->text(), QString("8"));
    // Save writes the change into first.ini before the file dialog appears, as the check of
    // first.ini below shows.
    Window.Questions->ChangesAnswer = UnsavedChangesAnswer::Save;
    Window.Open(File("second.ini"));
    EXPECT_EQ(Window.Questions->OpenFolders, std::vector{Files.Path()});  // the current design's folder
    EXPECT_EQ(C().LESpanA->text(), QString("3"));
    EXPECT_EQ(FormFromDesignText(ReadBytes(File("first.ini")), "first.ini", Main().Catalog(), ',').LESpanA,
              "8");
    EXPECT_EQ(Main().windowTitle(), "second.ini — " + kProgramTitle);
}

TEST_F(DesignWindowTest, RecentDesignsNewestFirstUpToFiveKeptBetweenRuns) {
    const std::vector<std::string> names = {"1.ini", "2.ini", "3.ini", "4.ini", "5.ini", "6.ini", "7.ini"};
    // Each save gives LESpanA the digit of its name, so a design opened later shows which file it
    // came from.
    for (const std::string& name : names) {
        C().LESpanA->setText(Qs(name.substr(0, 1)));
        Window.SaveAs(File(name.c_str()));
    }
    Window.Open(File("4.ini"));  // already in the list: goes first, once
    // Seven saves leave 7, 6, 5, 4, 3, newest first, because the list keeps five. Opening 4 moves
    // it to the front and leaves 3 as the fifth.
    const std::vector<std::filesystem::path> expected = {File("4.ini"), File("7.ini"), File("6.ini"),
                                                         File("5.ini"), File("3.ini")};
    EXPECT_EQ(Main().RecentDesigns().Files(), expected);

    // The menu of a window started later: numbered entries after the project's.
    const TestWindow later = NewWindow();
    EXPECT_EQ(later.Main().RecentDesigns().Files(), expected);
    QStringList entries;
    // Only visible actions are collected, and separators are written as "---" to compare the
    // menu's layout.
    for (const QAction* action : later.Main().FileMenu().actions()) {
        if (action->isVisible()) {
            entries << (action->isSeparator() ? QStringLiteral("---") : action->text());
        }
    }
    QStringList expectedEntries = {"Новый",
                                   "Открыть…",
                                   "Сохранить",
                                   "Сохранить как…",
                                   "Проект…",
                                   "---",
                                   "Сохранить отчет как…",
                                   "Сохранить отчет в PDF…",
                                   "---",
                                   "Сведения о проекте…",
                                   "---"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Each entry is "&" and its number, then the full path. The ampersand makes the digit the
        // entry's accelerator key.
        expectedEntries << QStringLiteral("&%1 %2").arg(i + 1).arg(FromPath(expected[i]));
    }
    expectedEntries << "---"
                    << "Выход";
    EXPECT_EQ(entries, expectedEntries);

    // The third entry is 6.ini, whose saved span was "6". The new window has no changes, so it
    // opens without a question.
    later.Trigger("ActionRecent3");
    EXPECT_EQ(later.C().LESpanA->text(), QString("6"));
    EXPECT_EQ(later.Main().windowTitle(), "6.ini — " + kProgramTitle);
    EXPECT_EQ(later.Main().RecentDesigns().Files().front(), File("6.ini"));
}

TEST_F(DesignWindowTest, NoRecentDesignsNoRecentEntries) {
    for (const QAction* action : Main().FileMenu().actions()) {
        if (action->isVisible()) {
            EXPECT_FALSE(action->objectName().startsWith("ActionRecent"))
                << action->objectName().toStdString();
        }
    }
    // The file tool button carries the very same menu object, so its entries follow the recent
    // list too.
    EXPECT_EQ(&Main().FileMenu(), C().SpeedButtonFile->menu());
    EXPECT_EQ(C().SpeedButtonFile->text(), QString("Файл"));
}

TEST_F(DesignWindowTest, ProjectDialogKeepsItsTextsWithTheDesign) {
    WithProjectDialog(Window, [](TFProject& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString("Сведения о проекте"));
        QStringList labels;
        // The labels are compared in the order findChildren returns them.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            labels << label->text();
        }
        EXPECT_EQ(labels, QStringList({"Объект", "Элемент", "Проектировщик"}));
        EXPECT_EQ(Find<QPushButton>(dialog, "BitBtnCancel").text(), QString("Отмена"));
        EXPECT_TRUE(dialog.LEObject().text().isEmpty());
    });
    const ProjectInfo project = {"Жилой дом, ул. Лесная, 5", "Балка перекрытия Б-1", "Иванов И. И."};
    EnterProject(Window, project);
    EXPECT_EQ(Main().ReadForm().Project, project);
    // Ok on the project dialog marks a new design as changed.
    EXPECT_EQ(Main().windowTitle(), "Новый расчет* — " + kProgramTitle);

    // "Отмена" leaves the texts as they were; the dialog shows them when opened again.
    WithProjectDialog(Window, [&](TFProject& dialog) {
        EXPECT_EQ(dialog.Project(), project);
        dialog.LEDesigner().setText("Петров");
        // Cancel leaves the stored project as it was, so the texts typed before it are lost.
        Find<QPushButton>(dialog, "BitBtnCancel").click();
    });
    EXPECT_EQ(Main().ReadForm().Project, project);

    Window.SaveAs(File("project.ini"));
    const std::string text = ReadBytes(File("project.ini"));
    // Texts with commas but no quotes or semicolons are written unquoted. The hand-written file
    // above showed quotes where a text holds both.
    EXPECT_NE(text.find("\n[project]\nobject = Жилой дом, ул. Лесная, 5\nelement = Балка перекрытия Б-1\n"
                        "designer = Иванов И. И.\n"),
              std::string::npos)
        << text;
    const TestWindow read = NewWindow();
    read.Open(File("project.ini"));
    // The dialog of the reading window shows the project the file carried.
    WithProjectDialog(read, [&](TFProject& dialog) { EXPECT_EQ(dialog.Project(), project); });
}

// The window shown and active, so that the keys of the menu reach it.
class ActiveDesignWindowTest : public DesignWindowTest {
protected:
    // The window is shown, activated and awaited, and an edit inside it takes the focus, so key
    // clicks reach the shortcuts of its menu actions.
    ActiveDesignWindowTest() {
        Main().show();
        Main().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Main()));
        C().LESpanA->Edit().setFocus();
    }
    // Hidden so that no active window is left for the next test.
    ~ActiveDesignWindowTest() override { Main().hide(); }
};

TEST_F(ActiveDesignWindowTest, KeysOfTheFileMenu) {
    // The keys go to the focused edit, the way a user's keystrokes would arrive.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    C().LESpanA->setText("6");
    Window.Questions->SaveAnswer = File("keys.ini");
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);  // a new design: asks where
    EXPECT_EQ(Window.Questions->SaveSuggestions.size(), 1u);
    EXPECT_EQ(Main().Designs().File(), File("keys.ini"));

    C().LESpanA->setText("7");
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);  // into its file
    // With its file known, Ctrl+S saves without a file dialog, so the count stays at one.
    EXPECT_EQ(Window.Questions->SaveSuggestions.size(), 1u);
    EXPECT_EQ(FormFromDesignText(ReadBytes(File("keys.ini")), "keys.ini", Main().Catalog(), ',').LESpanA,
              "7");

    Window.Questions->SaveAnswer = File("keys2.ini");
    // Ctrl+Shift+S always asks for a file, here keys2.ini, which becomes the design's file.
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Window.Questions->SaveSuggestions.size(), 2u);
    EXPECT_EQ(Main().Designs().File(), File("keys2.ini"));

    // Ctrl+O shows the file dialog. OpenAnswer was never set, so the dialog counts as cancelled
    // and the design stays.
    QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Window.Questions->OpenFolders.size(), 1u);

    QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier);  // nothing unsaved: no question
    EXPECT_TRUE(Window.Questions->ChangesAsked.empty());
    EXPECT_TRUE(Main().Designs().File().empty());
    // "5" is LESpanA's start-up value, which "Новый" brings back.
    EXPECT_EQ(C().LESpanA->text(), QString("5"));
}

// "Новый" starts over with the values the program starts with and no file, asking first about unsaved
// changes.
TEST_F(DesignWindowTest, NewStartsOverWithTheStartUpValues) {
    // The window's first form has to be the program's start-up state computed from the catalogue,
    // since "Новый" is checked against it.
    const FormState startup = Main().ReadForm();
    EXPECT_EQ(startup, StartupFormState(Main().Catalog()));
    Window.SaveAs(File("начатый.ini"));
    C().LESpanA->setText("8");
    C().RB3Span->click();
    Choose(*C().CBBeamSet, 1);
    Choose(*C().CBKlasExp, 3);
    Window.Forms->FTemporaryLoad->SetChoice({TemporaryLoadPage::Snow, 4, 5});
    EnterProject(Window, {"Склад", "Б-2", "Петров"});
    const FormState changed = Main().ReadForm();

    // Cancel at the question keeps every change and the current file.
    Window.Questions->ChangesAnswer = UnsavedChangesAnswer::Cancel;
    Window.Trigger("ActionNew");
    EXPECT_EQ(Main().ReadForm(), changed);
    EXPECT_EQ(Main().Designs().File(), File("начатый.ini"));

    Window.Questions->ChangesAnswer = UnsavedChangesAnswer::Discard;
    Window.Trigger("ActionNew");
    // The file's name was asked about at both triggers.
    EXPECT_EQ(Window.Questions->ChangesAsked, (std::vector<QString>{"начатый.ini", "начатый.ini"}));
    EXPECT_EQ(Main().ReadForm(), startup);
    EXPECT_FALSE(C().LESpanB->isEnabled());  // the controls enable each other as at start
    EXPECT_TRUE(Main().Designs().File().empty());
    EXPECT_FALSE(Main().Designs().IsModified());
    EXPECT_EQ(Main().windowTitle(), kProgramTitle);
    // Discard wrote nothing, so the file keeps the "5" that was saved before the changes.
    EXPECT_EQ(
        FormFromDesignText(ReadBytes(File("начатый.ini")), "начатый.ini", Main().Catalog(), ',').LESpanA,
        "5");
}

// "Выход" closes the window as its close box does: unsaved changes are asked about first.
TEST_F(DesignWindowTest, ExitClosesTheWindowAskingFirst) {
    // Kept from quitting while the window closes, then set back at the end.
    QApplication::setQuitOnLastWindowClosed(false);
    Main().show();
    C().LESpanA->setText("8");
    Window.Questions->ChangesAnswer = UnsavedChangesAnswer::Cancel;
    Window.Trigger("ActionExit");
    EXPECT_TRUE(Main().isVisible());
    Window.Questions->ChangesAnswer = UnsavedChangesAnswer::Discard;
    Window.Trigger("ActionExit");
    EXPECT_FALSE(Main().isVisible());
    EXPECT_EQ(Window.Questions->ChangesAsked.size(), 2u);
    auto* exit = Main().findChild<QAction*>("ActionExit");
    ASSERT_NE(exit, nullptr);
    // Ctrl+Q is the exit key.
    EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QApplication::setQuitOnLastWindowClosed(true);
}

// The real commands, and balka-cli as a user runs it.
std::unique_ptr<WindowCommands> RealCommands() {
    // RealCommands() runs as the argument of the base constructor, before WithApplication is
    // built. So EnsureApplication is called here first, before the picture services are made.
    EnsureApplication();
    return std::make_unique<CoreCommands>(std::make_unique<TQtPictureServices>());
}

class DesignCheckTest : public DesignWindowTest {
protected:
    DesignCheckTest() : DesignWindowTest(RealCommands()) {}

    // balka-cli check in the locale named, which the C library is not given (LOCPATH names an empty folder),
    // as on a fresh system where only C is generated: its separator must come from the name alone.
    int RunCliCheck(const std::filesystem::path& design, const char* locale = "ru_RU.UTF-8") const {
        // An empty folder given as LOCPATH leaves the C library no locale data, so the named
        // locale cannot supply a separator.
        const std::filesystem::path noLocales = Files.Path() / "no-locales";
        std::filesystem::create_directories(noLocales);
        // The paths are wrapped in single quotes for the shell. balka-cli's standard output and
        // error both go to cli.out, which the failing expectations print.
        const std::string command = "LOCPATH='" + noLocales.string() + "' LC_ALL=" + locale + " '" +
                                    std::string(BALKA_CLI_PATH) + "' check '" + design.string() +
                                    "' --app-folder '" + Folder.Path().string() + "' >'" +
                                    (Files.Path() / "cli.out").string() + "' 2>&1";
        const int raw = std::system(command.c_str());
        // std::system returns a wait status. An exit yields its status, and anything else, such as
        // a signal, gives -1, which no test accepts.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
};

// A document as it reads in the locale whose separator is a full stop: the reports of two locales differ in
// the separator alone.
std::string WithFullStops(std::string document) {
    // Every comma turns into a full stop, commas in text included. The comparisons apply it to
    // both sides, so only the separator can make them differ.
    std::replace(document.begin(), document.end(), ',', '.');
    return document;
}

// Every full stop of the text turns into a comma. The designs given to it have full stops only in
// numbers.
std::string WithCommas(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

TEST_F(DesignCheckTest, SavedDesignChecksTheSameWithBalkaCli) {
    struct Case {
        const char* Name;
        std::function<void(const TestWindow&)> Change;
    };
    const Case cases[] = {
        {"start-up", [](const TestWindow&) {}},
        {"two inclined spans, snow, point restraint, wood section",
         [](const TestWindow& w) {
             w.C().RB2Span->click();
             w.C().CBNaklon->click();
             w.C().LESpanA->setText("4,2");
             w.C().LESpanB->setText("3,6");
             w.C().LEAngle->setText("20");
             w.C().LEStep->setText("0,6");
             w.Forms->FTemporaryLoad->Pages().setCurrentIndex(1);
             w.Forms->FTemporaryLoad->SnowRadio(2).setChecked(true);
             w.Forms->FTemporaryLoad->accept();
             w.C().CBContinuousFixing->click();
             w.C().CBPointFixing->click();
             w.C().LEFixingLength->setText("1,2");
             Choose(*w.C().CBKlasExp, 1);
             Choose(*w.C().CBBeamSet, 1);
             Choose(*w.C().CBBeamMarka, 1);
         }},
    };
    const std::filesystem::path reports = Folder.Path() / "report";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TestWindow window = NewWindow(RealCommands());
        c.Change(window);
        // Runs the window's check, which writes report.html and window_report.html into the report
        // folder.
        window.C().SpeedButton6->click();
        ASSERT_TRUE(window.Messages->Messages.empty()) << window.Messages->Messages[0].toStdString();
        ASSERT_TRUE(window.Messages->Errors.empty()) << window.Messages->Errors[0].toStdString();
        const std::string windowReport = ReadBytes(reports / "report.html");
        const std::string windowSummary = ReadBytes(reports / "window_report.html");
        ASSERT_FALSE(windowReport.empty());
        window.SaveAs(File("checked.ini"));

        // The window's reports are removed so that the files read after balka-cli can only be its
        // own.
        std::filesystem::remove(reports / "report.html");
        std::filesystem::remove(reports / "window_report.html");
        const int status = RunCliCheck(File("checked.ini"));
        // Either 0 or 1 counts as a completed check here; any other status fails and prints
        // balka-cli's output.
        EXPECT_TRUE(status == 0 || status == 1) << status << "\n" << ReadBytes(Files.Path() / "cli.out");
        // The same documents but for the title block: the window checked a design in no file yet, balka-cli
        // its file, each at its own time.
        const std::string cliReport = ReadBytes(reports / "report.html");
        // The documents are compared with the title block cut out, because that block names the
        // file and the window's checks had none.
        EXPECT_EQ(WithoutTitleBlock(cliReport), WithoutTitleBlock(windowReport));
        EXPECT_EQ(WithoutTitleBlock(ReadBytes(reports / "window_report.html")),
                  WithoutTitleBlock(windowSummary));
        EXPECT_EQ(TitleBlockOf(windowReport).find("Файл расчета:"), std::string::npos);
        EXPECT_NE(
            TitleBlockOf(cliReport).find("Файл расчета:</td><td style=\"border:none\"><b>checked.ini</b>"),
            std::string::npos);

        // Scripts run balka-cli in the C locale: the file's numbers read the same there, and the report
        // differs in its separator alone.
        EXPECT_EQ(ReadBytes(File("checked.ini")).find(','), std::string::npos)
            << ReadBytes(File("checked.ini"));
        // The same file checked in C.UTF-8 has to end with the same status as the run in
        // ru_RU.UTF-8.
        const int plainStatus = RunCliCheck(File("checked.ini"), "C.UTF-8");
        EXPECT_EQ(plainStatus, status) << ReadBytes(Files.Path() / "cli.out");
        // With the title blocks cut and commas turned to full stops, the C locale's report equals
        // the first run's.
        EXPECT_EQ(WithFullStops(WithoutTitleBlock(ReadBytes(reports / "report.html"))),
                  WithFullStops(WithoutTitleBlock(cliReport)));
    }
}

// A design file written with either separator (by the window of either locale, by hand as the manual
// shows) opens in the window of either locale with the edits' own separator, and checks there and with
// balka-cli of either locale as the same design: the reports are one document but for the separator.
TEST_F(DesignCheckTest, ADesignChecksTheSameWhicheverSeparatorsWroteAndRead) {
    // Every number of the design has a decimal part, so a separator read wrongly would change the
    // check. It includes bottom_restraint_spacing, which the window shows in LEBottomFixingLength.
    const std::string design =
        "[scheme]\nspans = 2\ninclined = yes\nspan_a = 4.2\nspan_b = 3.6\nangle = 20.5\nstep = 0.6\n"
        "[loads]\npermanent = 120.5\npermanent_yf = 1.1\nlive_yf = 1.3\nlive_kd = 0.35\n"
        "[options]\ncontinuous_restraint = no\npoint_restraint = yes\nrestraint_spacing = 1.2\n"
        "bottom_restraint_spacing = 0.9\n";
    WriteBytes(File("full-stops.ini"), design);
    WriteBytes(File("commas.ini"), WithCommas(design));
    const std::filesystem::path reports = Folder.Path() / "report";
    std::optional<std::string> first;  // the report as the first run wrote it, with full stops
    // Each report, normalized to full stops and without its title block, has to equal the first
    // one normalized the same way. Four window runs and four balka-cli runs are compared.
    const auto sameReport = [&](const std::string& report) {
        const std::string read = WithFullStops(WithoutTitleBlock(report));
        if (!first) {
            first = read;
        }
        EXPECT_EQ(read, *first);
    };
    // Two separators times two files: each file opens in a window of each separator.
    for (const char separator : {',', '.'}) {
        for (const char* file : {"full-stops.ini", "commas.ini"}) {
            SCOPED_TRACE(std::string(file) + ", the window's separator " + separator);
            std::filesystem::remove(reports / "report.html");
            const TestWindow window = NewWindow(RealCommands(), separator);
            window.Open(File(file));
            ASSERT_TRUE(window.Messages->Errors.empty()) << window.Messages->Errors[0].toStdString();
            const std::string decimal(1, separator);
            // The edits show the window's separator whatever the file used. With ',' the file's
            // "4.2" shows as "4,2", and with '.' the commas file's "4,2" shows as "4.2".
            EXPECT_EQ(window.C().LESpanA->text(), Qs("4" + decimal + "2"));
            EXPECT_EQ(window.C().LEConstLoadValue->text(), Qs("120" + decimal + "5"));
            EXPECT_EQ(window.C().LEBottomFixingLength->text(), Qs("0" + decimal + "9"));
            window.C().SpeedButton6->click();
            ASSERT_TRUE(window.Messages->Messages.empty()) << window.Messages->Messages[0].toStdString();
            const std::string report = ReadBytes(reports / "report.html");
            // The report uses the window's separator too, before the normalization inside
            // sameReport.
            EXPECT_NE(report.find("4" + decimal + "2"), std::string::npos);
            sameReport(report);
        }
    }
    struct Locale {
        const char* Name;
        const char* Decimal;
    };
    for (const Locale locale : {Locale{"ru_RU.UTF-8", ","}, Locale{"C.UTF-8", "."}}) {
        for (const char* file : {"full-stops.ini", "commas.ini"}) {
            SCOPED_TRACE(std::string(file) + ", balka-cli in " + locale.Name);
            std::filesystem::remove(reports / "report.html");
            const int status = RunCliCheck(File(file), locale.Name);
            EXPECT_TRUE(status == 0 || status == 1) << status << "\n" << ReadBytes(Files.Path() / "cli.out");
            const std::string report = ReadBytes(reports / "report.html");
            // ru_RU.UTF-8 still writes "4,2" though no locale data is given, and C.UTF-8 writes
            // "4.2".
            EXPECT_NE(report.find(std::string("4") + locale.Decimal + "2"), std::string::npos);
            sameReport(report);
        }
    }
}

// The commands get the time of the window's clock and the design's file, for their documents' title block.
TEST_F(DesignWindowTest, CommandsAreStampedWithTheClockAndTheDesignFile) {
    auto commands = std::make_unique<FakeCommands>();
    FakeCommands& fake = *commands;
    // The path the fake commands answer with, the window report the check's result points at.
    fake.Answer = Folder.Path() / "report" / "window_report.html";
    const TestWindow window = NewWindow(std::move(commands));
    window.C().SpeedButton6->click();
    // Before any save, the stamp carries the clock's time and an empty file.
    EXPECT_EQ(fake.LastStamp, (DocumentStamp{kCheckTime, {}}));
    window.SaveAs(File("балка7.ini"));
    window.C().SpeedButton5->click();
    // After SaveAs, the next command's stamp names the design's file.
    EXPECT_EQ(fake.LastStamp, (DocumentStamp{kCheckTime, File("балка7.ini")}));
    // The button clicks reach the commands in this order.
    EXPECT_EQ(fake.Calls, (std::vector<std::string>{"CheckSection", "SelectSections"}));
}

// The report commands of the menu "Файл" save the report of the window's last check: nothing before one.
TEST_F(DesignWindowTest, ReportCommandsWaitForACheck) {
    EXPECT_FALSE(Window.Enabled("ActionSaveReportAs"));
    EXPECT_FALSE(Window.Enabled("ActionSaveReportPdf"));
    // The answers would give a path had a dialog been shown. The empty recorders below show that
    // no dialog was.
    Window.Questions->CopyAnswer = File("копия");
    Window.Questions->PdfAnswer = File("отчет.pdf");
    Window.Trigger("ActionSaveReportAs");
    Window.Trigger("ActionSaveReportPdf");
    EXPECT_TRUE(Window.Questions->CopyFolders.empty());
    EXPECT_TRUE(Window.Questions->PdfSuggestions.empty());
    EXPECT_FALSE(std::filesystem::exists(File("копия")));
}

class ReportFileTest : public DesignCheckTest {
protected:
    // The report folder of the program folder, where the real commands write the check's
    // documents.
    std::filesystem::path Reports() const { return Folder.Path() / "report"; }

    // A check of the start-up design, which the user has saved as a file of that name.
    void SavedAndChecked(const char* name) const {
        // Saved before the check, so the check's title block names the file.
        Window.SaveAs(File(name));
        Window.C().SpeedButton6->click();
        ASSERT_TRUE(Window.Messages->Errors.empty()) << Window.Messages->Errors[0].toStdString();
        ASSERT_TRUE(std::filesystem::exists(Reports() / "report.html"));
    }
};

// "Новый", "Открыть" and a recent design show another design: the page of the one before goes, and with it
// the report the menu would save; a design that could not be read leaves both.
TEST_F(ReportFileTest, AnotherDesignClearsThePageAndTheReportOfTheOneBefore) {
    SavedAndChecked("первый.ini");
    Window.Questions->ChangesAnswer = UnsavedChangesAnswer::Discard;
    // Each way returns whether it shows another design and so has to clear the page. The
    // unreadable file keeps the current one.
    const std::vector<std::pair<const char*, std::function<bool()>>> ways{
        {"Новый",
         [&] {
             Window.Trigger("ActionNew");
             return true;
         }},
        {"Открыть",
         [&] {
             Window.Open(File("первый.ini"));
             return true;
         }},
        {"недавний",
         [&] {
             Window.Trigger("ActionRecent1");
             return true;
         }},
        {"нечитаемый",
         [&] {
             WriteBytes(File("плохой.ini"), "[нет такого]\n");
             Window.Open(File("плохой.ini"));
             return false;
         }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        // A new check each round, since the way before may have cleared the page and the report.
        Window.C().SpeedButton6->click();
        ASSERT_FALSE(Window.C().WBWindowReport->toPlainText().isEmpty());
        ASSERT_TRUE(Window.Enabled("ActionSaveReportPdf"));
        const bool cleared = open();
        // The page and both report actions follow whether another design came.
        EXPECT_EQ(Window.C().WBWindowReport->toPlainText().isEmpty(), cleared);
        EXPECT_EQ(Window.Enabled("ActionSaveReportAs"), !cleared);
        EXPECT_EQ(Window.Enabled("ActionSaveReportPdf"), !cleared);
        // After any of these ways the result does not count as stale.
        EXPECT_FALSE(Main().ResultIsStale());
        Window.Messages->Errors.clear();
    }
}

TEST_F(ReportFileTest, TheDocumentsCarryTheTitleBlockOfTheWindow) {
    // The angle brackets of the object must reach the HTML escaped, as the check of the block
    // below expects.
    EnterProject(Window, {"Жилой дом <№5>", "Балка Б-1", "Иванов И. И."});
    SavedAndChecked("балка1.ini");
    const std::string block = TitleBlockOf(ReadBytes(Reports() / "report.html"));
    EXPECT_EQ(block, TitleBlockOf(ReadBytes(Reports() / "window_report.html")));
    for (const char* text : {"Жилой дом &lt;№5&gt;", "Балка Б-1", "Иванов И. И.", "13.12.2026 14:05",
                             "Балка 1.0", "балка1.ini"}) {
        EXPECT_NE(block.find(text), std::string::npos) << text << "\n" << block;
    }
    // The second button writes all_sections_report.html and writes window_report.html again, both
    // with the same title block.
    Window.C().SpeedButton5->click();
    EXPECT_EQ(TitleBlockOf(ReadBytes(Reports() / "all_sections_report.html")), block);
    EXPECT_EQ(TitleBlockOf(ReadBytes(Reports() / "window_report.html")), block);
}

TEST_F(ReportFileTest, SaveReportAsCopiesTheReportWithItsPictures) {
    SavedAndChecked("балка1.ini");
    EXPECT_TRUE(Window.Enabled("ActionSaveReportAs"));
    const std::filesystem::path copy = File("копия отчета");
    // A file already in the target folder is kept: the copy adds its files and removes none.
    WriteBytes(copy / "заметки.txt", "мои заметки");
    Window.Questions->CopyAnswer = copy;
    Window.Trigger("ActionSaveReportAs");
    ASSERT_TRUE(Window.Messages->Errors.empty()) << Window.Messages->Errors[0].toStdString();
    EXPECT_EQ(Window.Questions->CopyFolders, (std::vector<std::filesystem::path>{Files.Path()}))
        << "starts in the design's folder";

    const std::string report = ReadBytes(Reports() / "report.html");
    EXPECT_EQ(ReadBytes(copy / "report.html"), report);
    // The picture names come from the report's own text, so every picture it refers to is checked
    // byte for byte.
    const std::vector<std::string> pictures = ReportPictureNames(report);
    ASSERT_GT(pictures.size(), 20u);
    for (const std::string& picture : pictures) {
        EXPECT_EQ(ReadBytes(copy / picture), ReadBytes(Reports() / picture)) << picture;
    }
    EXPECT_EQ(ReadBytes(copy / "заметки.txt"), "мои заметки");
    // The folder holds the pictures, report.html and the notes file, hence pictures plus two.
    EXPECT_EQ(FileCount(copy), static_cast<int>(pictures.size()) + 2);

    // Cancelled: nothing happens.
    Window.Questions->CopyAnswer.clear();
    Window.Trigger("ActionSaveReportAs");
    EXPECT_TRUE(Window.Messages->Errors.empty());
}

TEST_F(ReportFileTest, SaveReportAsRefusesTheReportFolder) {
    SavedAndChecked("балка1.ini");
    const std::string report = ReadBytes(Reports() / "report.html");
    const int files = FileCount(Reports());
    // The copy would go into the folder it copies from, which has to be refused.
    Window.Questions->CopyAnswer = Reports();
    Window.Trigger("ActionSaveReportAs");
    ASSERT_EQ(Window.Messages->Errors.size(), 1u);
    EXPECT_TRUE(Window.Messages->Errors[0].startsWith("Не удалось записать «" + FromPath(Reports()) +
                                                      "»: это папка отчетов программы"))
        << Window.Messages->Errors[0].toStdString();
    // The error is shown after the busy cursor is taken away.
    EXPECT_FALSE(Window.Messages->ShownUnderOverrideCursor);
    // Nothing in the report folder changed or was added.
    EXPECT_EQ(ReadBytes(Reports() / "report.html"), report);
    EXPECT_EQ(FileCount(Reports()), files);
}

TEST_F(ReportFileTest, SaveReportPdfWritesTheReportAsAPdf) {
    SavedAndChecked("балка1.ini");
    EXPECT_TRUE(Window.Enabled("ActionSaveReportPdf"));
    Window.Questions->PdfAnswer = File("отчет.pdf");
    Window.Trigger("ActionSaveReportPdf");
    ASSERT_TRUE(Window.Messages->Errors.empty()) << Window.Messages->Errors[0].toStdString();
    // The suggested name is the design's name with .pdf, in the design's folder.
    EXPECT_EQ(Window.Questions->PdfSuggestions, (std::vector<std::filesystem::path>{File("балка1.pdf")}));
    const std::string pdf = ReadBytes(File("отчет.pdf"));
    // A PDF starts with "%PDF-" and has a "%%EOF" trailer. The size rules out a nearly empty
    // document.
    EXPECT_TRUE(pdf.starts_with("%PDF-"));
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    EXPECT_GT(pdf.size(), 20000u);
}

// A report saved says where it went and opens it when the user asks.
TEST_F(ReportFileTest, TheSavedReportIsNamedAndOpensOnRequest) {
    SavedAndChecked("балка1.ini");
    const std::filesystem::path pdf = File("отчет.pdf");
    const std::filesystem::path copy = File("копия");
    Window.Questions->PdfAnswer = pdf;
    Window.Questions->CopyAnswer = copy;
    Window.Trigger("ActionSaveReportPdf");
    Window.Trigger("ActionSaveReportAs");
    ASSERT_TRUE(Window.Messages->Errors.empty()) << Window.Messages->Errors[0].toStdString();
    // One message for each save, in the order of the triggers, naming the file or the folder.
    EXPECT_EQ(Window.Messages->Saved, (std::vector<QString>{"Отчет сохранен в файл «" + FromPath(pdf) + "».",
                                                            "Отчет сохранен в папку «" + FromPath(copy) +
                                                                "» (report.html с рисунками)."}));
    EXPECT_FALSE(Window.Messages->ShownUnderOverrideCursor);
    EXPECT_TRUE(Window.Opener->Opened.empty());  // "Закрыть"

    // With OpenSaved the message answers "open", and the opener gets the PDF itself and
    // report.html inside the copied folder.
    Window.Messages->OpenSaved = true;
    Window.Trigger("ActionSaveReportPdf");
    Window.Trigger("ActionSaveReportAs");
    EXPECT_EQ(Window.Opener->Opened,
              (std::vector<QUrl>{QUrl::fromLocalFile(FromPath(pdf)),
                                 QUrl::fromLocalFile(FromPath(copy / "report.html"))}));
}

TEST_F(ReportFileTest, APdfThatCannotBeWrittenIsNamed) {
    SavedAndChecked("балка1.ini");
    // A plain file stands where the PDF's folder would be, so the write has to fail.
    WriteBytes(File("файл"), "not a folder");
    const std::filesystem::path pdf = File("файл") / ToPath(QStringLiteral("отчет.pdf"));
    Window.Questions->PdfAnswer = pdf;
    Window.Trigger("ActionSaveReportPdf");
    ASSERT_EQ(Window.Messages->Errors.size(), 1u);
    EXPECT_TRUE(Window.Messages->Errors[0].startsWith("Не удалось записать «" + FromPath(pdf) + "»"))
        << Window.Messages->Errors[0].toStdString();
    EXPECT_FALSE(Window.Messages->ShownUnderOverrideCursor);
    // Nothing is left under the path that failed.
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// The PDF goes neither over the design file the check read nor over a file of the report it shows.
TEST_F(ReportFileTest, SaveReportPdfReplacesNeitherTheDesignNorTheReport) {
    SavedAndChecked("балка1.ini");
    const std::string design = ReadBytes(File("балка1.ini"));
    const std::string report = ReadBytes(Reports() / "report.html");
    // One target is the design the check read, the other a file of the shown report; each has to
    // be refused with its own message.
    for (const std::filesystem::path& pdf : {File("балка1.ini"), Reports() / "report.html"}) {
        Window.Messages->Errors.clear();
        Window.Questions->PdfAnswer = pdf;
        Window.Trigger("ActionSaveReportPdf");
        ASSERT_EQ(Window.Messages->Errors.size(), 1u) << pdf;
        EXPECT_TRUE(
            Window.Messages->Errors[0].startsWith("Не удалось записать «" + FromPath(pdf) + "»: это файл"))
            << Window.Messages->Errors[0].toStdString();
    }
    // Both refused files keep their bytes.
    EXPECT_EQ(ReadBytes(File("балка1.ini")), design);
    EXPECT_EQ(ReadBytes(Reports() / "report.html"), report);
}

}  // namespace

}  // namespace balka
