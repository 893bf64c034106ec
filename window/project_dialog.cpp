/*
 * Builds the modal dialog for the title-block texts: four line edits laid out as a labelled form
 * above OK and Cancel. Project reads the edits back as UTF-8.
 */
#include "window/project_dialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "window/form_style.h"
#include "window/ok_cancel_buttons.h"
#include "window/qt_text.h"

namespace balka {

namespace {

// This is the minimum width of every edit, and it sets most of the dialog's width.
constexpr int kEditWidth = 360;

QLineEdit* NewEdit(QWidget* parent, const char* name, const std::string& text) {
    auto* edit = new QLineEdit(Qs(text), parent);
    edit->setObjectName(name);
    edit->setMinimumWidth(kEditWidth);
    return edit;
}

}  // namespace

// The edits are made in the initialiser list with the dialog as their parent, so the dialog owns
// them. Each edit starts with the matching text from project.
TFProject::TFProject(QWidget* parent, const ProjectInfo& project)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Object(NewEdit(this, "LEObject", project.Object)),
      Element(NewEdit(this, "LEElement", project.Element)),
      Designer(NewEdit(this, "LEDesigner", project.Designer)),
      Checker(NewEdit(this, "LEChecker", project.Checker)) {
    setObjectName("FProject");
    setWindowTitle(QStringLiteral("Штамп расчета"));
    setFont(formstyle::FormFont());
    setModal(true);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Объект"), Object);
    fields->addRow(QStringLiteral("Элемент"), Element);
    fields->addRow(QStringLiteral("Разработал"), Designer);
    fields->addRow(QStringLiteral("Проверил"), Checker);

    const OkCancelButtons buttons = MakeOkCancelButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons.Box);
    // The dialog is fixed at the size its layout asks for once every row is in place, so it cannot
    // be resized.
    setFixedSize(sizeHint());
}

// Reads the edits as they stand at the time of the call, in the order Object, Element, Designer,
// Checker.
ProjectInfo TFProject::Project() const {
    return {Utf8(Object->text()), Utf8(Element->text()), Utf8(Designer->text()), Utf8(Checker->text())};
}

}  // namespace balka
