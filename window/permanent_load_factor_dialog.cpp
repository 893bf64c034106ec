/*
 * Builds the permanent load factor dialog on CoefficientDialog: a heading, a table of radio rows
 * with one value cell each, a footnote and the buttons. Every factor shown or written uses the
 * decimal separator passed in. OpenOnMainWindowValues checks the row that matches the main
 * window's edit, and FormClose writes the checked row's factor back into that edit.
 */
#include "window/permanent_load_factor_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "window/form_style.h"
#include "window/qt_text.h"

namespace balka {

TFSelectConstantLoadYf::TFSelectConstantLoadYf(QWidget* parent, QLineEdit& leConstLoadYf,
                                               char decimalSeparator)
    : CoefficientDialog(parent, "FSelectConstantLoadYf", kConstantLoadYfCaption),
      LEConstLoadYf(leConstLoadYf),
      DecimalSeparator(decimalSeparator) {
    QBoxLayout* layout = &FormLayout();
    auto* heading = new QLabel(Qs(kConstantLoadYfHeading), this);
    heading->setObjectName("Label1");
    heading->setWordWrap(true);
    layout->addWidget(heading);

    QFrame* panel = formstyle::NewCreamPanel(this, "Panel1");
    Table =
        std::make_unique<DialogTable>(*panel, ConstantLoadYfHeadings(), ConstantLoadYfHeadingControlNames());
    // names[i] is read for every row, so the names list must be at least as long as the rows list.
    const auto rows = ConstantLoadYfRows();
    const auto names = ConstantLoadYfControlNames();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Table->AddRow({names[i].Radio,
                       rows[i].Caption,
                       names[i].Description,
                       rows[i].Description,
                       {ValueCell{{}, Qs(ConstantLoadYfValueLabel(i, DecimalSeparator))}},
                       false});
    }
    layout->addWidget(panel, 1);

    auto* footnote = new QLabel(Qs(ConstantLoadYfFootnote(DecimalSeparator)), this);
    footnote->setObjectName("Label8");
    footnote->setWordWrap(true);
    layout->addWidget(footnote);
    AddButtons(*layout);
    FixFormSize(409, 377);
}

void TFSelectConstantLoadYf::FormClose() {
    // Replaces whatever was typed with the checked row's factor, formatted with the same separator
    // as the table.
    LEConstLoadYf.setText(Qs(ConstantLoadYfEditText(Table->CheckedRow(), DecimalSeparator)));
}

std::function<void()> TFSelectConstantLoadYf::ChoiceRestorer() {
    return Table->RowRestorer();
}

void TFSelectConstantLoadYf::OpenOnMainWindowValues() {
    // When the typed text matches a row, that row is checked and any note is cleared. When nothing
    // matches, the rows stay checked as they were and the note quotes the typed text. The text is
    // HTML-escaped because the note holds markup.
    if (const std::optional<std::size_t> row =
            ConstantLoadYfRowOfText(Utf8(LEConstLoadYf.text()), Table->CheckedRow(), DecimalSeparator)) {
        Table->CheckRow(*row);
        ShowTypedValuesNote({});
        return;
    }
    ShowTypedValuesNote(
        QStringLiteral(
            "В окне задан коэффициент γ<sub>f</sub> = %1, которого нет в таблице. «OK» заменит его "
            "значением отмеченной строки, «Отмена» оставит.")
            .arg(LEConstLoadYf.text().toHtmlEscaped()));
}

}  // namespace balka
