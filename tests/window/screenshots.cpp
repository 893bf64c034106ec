// Draws the six windows into PNG files for a look at the layout: window_screenshots FOLDER.
// Run it under xvfb-run, also with QT_SCALE_FACTOR=1.5.

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <cstdio>

#include "app/window/Forms.h"

namespace {

class NoOpener : public DesktopOpener {
public:
    void Open(const QUrl&) override {}
};

class NoCommands : public ReportCommands {
public:
    CommandOutcome CheckSection(const FormState&, char, const SectionCatalog&, DesignInput&) override {
        return {};
    }
    CommandOutcome SelectSections(const FormState&, char, const SectionCatalog&, DesignInput&) override {
        return {};
    }
};

void Save(QWidget& window, const QDir& folder, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString path = folder.filePath(name + ".png");
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
    window.hide();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    TMainServices services;
    services.AppFolder = QApplication::applicationDirPath().toStdString();
    services.Commands = std::make_unique<NoCommands>();
    services.Opener = std::make_unique<NoOpener>();
    services.Messages = std::make_unique<MessageBoxes>();
    TForms forms(std::move(services));
    Save(*forms.FMain, folder, "FMain");
    Save(*forms.FSelectConstantLoadYf, folder, "FSelectConstantLoadYf");
    Save(*forms.FKlasExp, folder, "FKlasExp");
    Save(*forms.FPredProgib, folder, "FPredProgib");
    Save(*forms.FAbout, folder, "FAbout");
    Save(*forms.FTemporaryLoad, folder, "FTemporaryLoad");
    auto* scroll = forms.FTemporaryLoad->findChild<QScrollArea*>("ScrollBox1");
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    Save(*forms.FTemporaryLoad, folder, "FTemporaryLoad_end");
    forms.FTemporaryLoad->Pages().setCurrentIndex(1);
    Save(*forms.FTemporaryLoad, folder, "FTemporaryLoad_snow");
    return 0;
}
