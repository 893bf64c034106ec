// Draws the six windows, and the main window after each computing command, into PNG files for a look at the
// layout: window_screenshots FOLDER. Run it under xvfb-run, also with QT_SCALE_FACTOR=1.5 on a 1280 x 1024
// screen (xvfb-run -s "-screen 0 1280x1024x24"), where the forms scroll: *_form_end shows their far end
// (the main window's input column).
// window_screenshots FOLDER DESIGN.ini...: instead, each design read and checked, as <design>_check.png and,
// with the result pane scrolled down, <design>_check_end.png.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "input/design_text.h"
#include "report/qt/decimal_separator.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_stand_ins.h"
#include "window/background_work.h"
#include "window/beam_project_dialog.h"
#include "window/calculation_options_dialog.h"
#include "window/core_commands.h"
#include "window/extra_loads_dialog.h"
#include "window/forms.h"
#include "window/labeled_edit.h"
#include "window/project_dialog.h"
#include "window/qt_text.h"

namespace balka {

namespace {

void Save(QWidget& window, const QDir& folder, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString path = folder.filePath(name + ".png");
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
    window.hide();
}

// Where the screen is too small for the window: the window again with its form (the main window: its input
// column) scrolled to the far end.
void SaveScrolledToEnd(QWidget& window, const QDir& folder, const QString& name) {
    auto* form = window.findChild<QScrollArea*>("InputScroller");
    if (form == nullptr) {
        form = window.findChild<QScrollArea*>("FormScroller");
    }
    window.show();  // the window is fitted to its screen when shown
    QApplication::processEvents();
    QScrollBar* bars[] = {form->horizontalScrollBar(), form->verticalScrollBar()};
    if (bars[0]->maximum() == 0 && bars[1]->maximum() == 0) {
        window.hide();
        return;
    }
    for (QScrollBar* bar : bars) {
        bar->setValue(bar->maximum());
    }
    Save(window, folder, name);
    for (QScrollBar* bar : bars) {
        bar->setValue(0);
    }
}

// Each design file opened and checked: the window, and the window with its result pane scrolled down.
void SaveChecks(TFMain& main, const QDir& folder, const QStringList& designs) {
    for (const QString& design : designs) {
        if (!main.Designs().Open(ToPath(design))) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(design));
            continue;
        }
        main.CheckSection();
        const QString name = QFileInfo(design).completeBaseName();
        Save(main, folder, name + "_check");
        main.show();
        QApplication::processEvents();
        QScrollBar& bar = *main.Controls().WBWindowReport->verticalScrollBar();
        bar.setValue(bar.maximum());
        Save(main, folder, name + "_check_end");
        bar.setValue(0);
    }
}

}  // namespace

}  // namespace balka

int main(int argc, char* argv[]) {
    using namespace balka;
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [DESIGN.ini...]\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    TMainServices services;
    services.Folders = ProgramFolderLayout(ToPath(QApplication::applicationDirPath()));
    services.Commands = std::make_unique<CoreCommands>();
    services.Opener = std::make_unique<NoOpener>();
    services.Messages = std::make_unique<MessageBoxes>();
    TForms forms(std::move(services));
    if (argc > 2) {
        QStringList designs;
        for (int i = 2; i < argc; ++i) {
            designs << QString::fromLocal8Bit(argv[i]);
        }
        SaveChecks(*forms.FMain, folder, designs);
        return 0;
    }
    Save(*forms.FMain, folder, "FMain");
    SaveScrolledToEnd(*forms.FMain, folder, "FMain_form_end");
    Save(*forms.FSelectConstantLoadYf, folder, "FSelectConstantLoadYf");
    Save(*forms.FKlasExp, folder, "FKlasExp");
    Save(*forms.FPredProgib, folder, "FPredProgib");
    Save(*forms.FAbout, folder, "FAbout");
    Save(*forms.FTemporaryLoad, folder, "FTemporaryLoad");
    auto* scroll = forms.FTemporaryLoad->findChild<QScrollArea*>("ScrollBox1");
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    Save(*forms.FTemporaryLoad, folder, "FTemporaryLoad_end");
    SaveScrolledToEnd(*forms.FTemporaryLoad, folder, "FTemporaryLoad_form_end");
    forms.FTemporaryLoad->Pages().setCurrentIndex(1);
    Save(*forms.FTemporaryLoad, folder, "FTemporaryLoad_snow");
    // The results of the two commands in the main window's browser (written into the program folder).
    forms.FMain->CheckSection();
    Save(*forms.FMain, folder, "FMain_check");
    forms.FMain->SelectSections();
    Save(*forms.FMain, folder, "FMain_selection");

    // A design read from a file: the menu "Файл" with it among the recent designs, and the project dialog.
    const TempFolder designs;
    FormState design = forms.FMain->ReadForm();
    design.Project = {"Жилой дом, ул. Лесная, 5", "Балка перекрытия Б-1", "Иванов И. И."};
    WriteBytes(designs.Path() / "балка1.ini", DesignText(design));
    forms.FMain->Designs().Open(designs.Path() / "балка1.ini");
    forms.FMain->show();
    QMenu& menu = forms.FMain->FileMenu();
    menu.popup(forms.FMain->Controls().SpeedButtonFile->mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    menu.grab().save(folder.filePath("FileMenu.png"));
    menu.hide();
    forms.FMain->hide();
    // The check of that design: the summary under the title block of its project and file.
    forms.FMain->CheckSection();
    Save(*forms.FMain, folder, "FMain_check_project");
    // An input changed since: the mark that the summary no longer matches.
    const QString span = forms.FMain->Controls().LESpanA->text();
    forms.FMain->Controls().LESpanA->setText(QStringLiteral("6"));
    Save(*forms.FMain, folder, "FMain_stale");
    forms.FMain->Controls().LESpanA->setText(span);
    TFProject project(forms.FMain.get(), forms.FMain->ReadForm().Project);
    Save(project, folder, "FProject");

    // Two spans with the live load arranged unfavourably: each row of the summary names its arrangement.
    FormState arranged = forms.FMain->ReadForm();
    arranged.SpanCount = 2;
    arranged.LESpanA = "4";
    arranged.LESpanB = "4";
    arranged.CBLiveLoadPatterns = true;
    forms.FMain->ApplyForm(arranged);
    forms.FMain->CheckSection();
    Save(*forms.FMain, folder, "FMain_patterns");

    // Overhangs and further loads: the scheme drawn from the design, the check, and the loads dialog.
    const auto number = [](const char* text) {
        std::string typed = text;
        std::replace(typed.begin(), typed.end(), ',', SystemDecimalSeparator());
        return typed;
    };
    FormState loaded = forms.FMain->ReadForm();
    loaded.LESpanA = "4";
    loaded.LESpanB = "3";
    loaded.LEOverhangLeft = number("1,2");
    loaded.LEOverhangRight = number("0,8");
    ExtraLoadForm post;
    post.X = number("3,2");
    post.Width = number("0,1");
    post.Permanent = "300";
    post.Live = "150";
    post.Name = "Стойка";
    ExtraLoadForm wall;
    wall.Type = ExtraLoadType::Line;
    wall.From = number("5,5");
    wall.To = number("8,2");
    wall.Permanent = "120";
    wall.Live = "0";
    wall.Name = "Перегородка";
    ExtraLoadForm railing;
    railing.X = "0";
    railing.Permanent = "40";
    railing.Live = "80";
    railing.LiveYf = number("1,2");
    loaded.ExtraLoads = {post, wall, railing};
    forms.FMain->ApplyForm(loaded);
    forms.FMain->CheckSection();
    Save(*forms.FMain, folder, "FMain_loads");
    loaded.CBNaklon = true;
    loaded.LEAngle = "25";
    forms.FMain->ApplyForm(loaded);
    Save(*forms.FMain, folder, "FMain_loads_inclined");
    const TMainControls& c = forms.FMain->Controls();
    TFExtraLoads loadsDialog(forms.FMain.get(), loaded.ExtraLoads,
                             {c.LEConstLoadYf->text(), c.LETempLoadYf->text(), c.LETempLoadKd->text()},
                             SystemDecimalSeparator());
    Save(loadsDialog, folder, "FExtraLoads");

    // The typical floor: two spans of 4.8 m, the reactions, the bearing and the notes under the summary; then
    // with bearing lengths and the strict reading, and the options dialog.
    FormState floor = forms.FMain->ReadForm();
    floor.ExtraLoads.clear();
    floor.LEOverhangLeft = floor.LEOverhangRight = "";
    floor.CBNaklon = false;
    floor.SpanCount = 2;
    floor.LESpanA = floor.LESpanB = number("4,8");
    floor.LEStep = number("0,6");
    floor.LEConstLoadValue = "150";
    floor.LEConstLoadYf = number("1,1");
    floor.LETempLoadValue = "200";
    floor.LETempLoadYf = number("1,2");
    floor.LETempLoadKd = number("0,35");
    floor.CBLiveLoadPatterns = false;
    forms.FMain->ApplyForm(floor);
    forms.FMain->CheckSection();
    Save(*forms.FMain, folder, "FMain_supports_notes");
    floor.LEBearing = number("0,09 0,06 0,09");
    floor.CBStrict = true;
    forms.FMain->ApplyForm(floor);
    forms.FMain->CheckSection();
    Save(*forms.FMain, folder, "FMain_strict");
    TFCalculationOptions options(forms.FMain.get(), {floor.LEBearing, floor.CBStrict});
    Save(options, folder, "FCalculationOptions");

    // A project of four beams, checked: "Проект…" with their sections and verdicts.
    floor.Project = {};
    WriteBytes(designs.Path() / "b1.ini", DesignText(floor));
    FormState balcony = floor;
    balcony.SpanCount = 1;
    balcony.LEOverhangRight = number("1,2");
    balcony.LEBearing = number("0,09");
    WriteBytes(designs.Path() / "b2.ini", DesignText(balcony));
    WriteBytes(designs.Path() / "дом.ini",
               "[project]\nobject = Жилой дом, ул. Лесная, 7\n"
               "[beam 1]\ndesign = b1.ini\nname = Б-1\ncount = 24\ngroup = Перекрытие\n"
               "[beam 2]\ndesign = b2.ini\nname = Б-2\ncount = 6\ngroup = Перекрытие\n"
               "[beam 3]\ndesign = балка1.ini\nname = С-1\ncount = 20\n"
               "[beam 4]\ndesign = b1.ini\nname = Л-1\ncount = 2\n");
    forms.FMain->OpenBeamProject(designs.Path() / "дом.ini");
    TFBeamProject& beams = forms.FMain->BeamProjectWindow();
    beams.CheckAll();
    QApplication::processEvents();
    beams.grab().save(folder.filePath("FBeamProject.png"));

    // A long command of it half way, with its progress and "Отмена" (the dialog shows after a moment).
    QTimer::singleShot(700, [&folder] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QStringLiteral("FProgress") && widget->isVisible()) {
                widget->grab().save(folder.filePath("FProgress.png"));
                static_cast<QProgressDialog*>(widget)->cancel();
            }
        }
    });
    try {
        RunInBackground(&beams, QStringLiteral("PDF проекта"), [](CommandProgress& progress) {
            progress.Start("PDF", "страница", 495);
            progress.Advance(119);
            while (!progress.IsCancelled()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            StopIfCancelled(&progress);
        });
    } catch (const CommandCancelled&) {
    }
    beams.hide();
    return 0;
}
