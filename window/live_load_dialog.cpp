/*
 * Builds the dialog's two pages, each a table of radio rows with three value cells, and keeps the
 * main window's three load edits to write into. Choice reads the active tab and each table's
 * checked row, and SetChoice applies a choice back. On opening, the edits' typed texts are matched
 * to a row and that choice is shown; otherwise a note names the unmatched values. On closing, the
 * texts of the current choice are written into the edits, and ChoiceRestorer snapshots the choice
 * so it can be put back.
 */
#include "window/live_load_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "window/form_style.h"
#include "window/qt_text.h"

namespace balka {

namespace {

// Each cell's first member is default-built; only its text, converted for Qt, is given.
std::vector<ValueCell> ValueCells(const std::array<std::string, 3>& texts) {
    return {ValueCell{{}, Qs(texts[0])}, ValueCell{{}, Qs(texts[1])}, ValueCell{{}, Qs(texts[2])}};
}

}  // namespace

TFTemporaryLoad::TFTemporaryLoad(QWidget* parent, TemporaryLoadEdits edits, char decimalSeparator)
    : CoefficientDialog(parent, "FTemporaryLoad", kTemporaryLoadCaption),
      Edits(edits),
      DecimalSeparator(decimalSeparator),
      Pages_(new QTabWidget(this)) {
    QBoxLayout* layout = &FormLayout();
    // The heading's text is made with the dialog's decimal separator, as the value cells are.
    auto* heading = new QLabel(Qs(TemporaryLoadHeading(DecimalSeparator)), this);
    heading->setObjectName("Label3");
    heading->setWordWrap(true);
    layout->addWidget(heading);

    Pages_->setObjectName("PageControl1");
    Pages_->setDocumentMode(true);
    Pages_->addTab(NewLivePage(), Qs(kLiveLoadPageTitle));
    Pages_->addTab(NewSnowPage(), Qs(kSnowLoadPageTitle));
    // The stretch of 1 gives the tabs whatever height the heading, legend and buttons leave.
    layout->addWidget(Pages_, 1);

    auto* legend = new QLabel(Qs(kTemporaryLoadLegend), this);
    legend->setObjectName("Label9");
    legend->setTextFormat(Qt::RichText);
    legend->setWordWrap(true);
    layout->addWidget(legend);
    AddButtons(*layout);
    FixFormSize(758, 673);
}

QWidget* TFTemporaryLoad::NewLivePage() {
    // Built without a parent; addTab reparents the page into the tab widget.
    auto* scroll = new QScrollArea;
    scroll->setObjectName("ScrollBox1");
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    QFrame* panel = formstyle::NewCreamPanel(nullptr, "Panel1");
    LiveTable = std::make_unique<DialogTable>(*panel, LiveLoadHeadings(), LiveLoadHeadingControlNames());
    const auto rows = LiveLoadRows();
    const auto names = LiveLoadControlNames();
    // The names list is read at every row index, so it must hold at least as many entries as there
    // are rows.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LiveTable->AddRow({names[i].Radio, rows[i].Caption, names[i].Description, rows[i].Description,
                           ValueCells(LiveLoadValueLabels(rows[i], DecimalSeparator))});
    }
    scroll->setWidget(panel);
    return scroll;
}

QWidget* TFTemporaryLoad::NewSnowPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    QFrame* panel = formstyle::NewCreamPanel(page, "Panel2");
    // The snow table is built with empty heading lists and a false flag, and its rows give no
    // description name or text.
    SnowTable = std::make_unique<DialogTable>(*panel, std::span<const DialogHeading>{},
                                              std::span<const HeadingControlNames>{}, false);
    const auto rows = SnowRegionRows();
    const auto names = SnowRegionControlNames();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SnowTable->AddRow({names[i].Radio,
                           rows[i].Caption,
                           {},
                           {},
                           ValueCells(SnowRegionValueLabels(rows[i], DecimalSeparator))});
    }
    layout->addWidget(panel);
    return page;
}

TemporaryLoadChoice TFTemporaryLoad::Choice() const {
    TemporaryLoadChoice choice;
    // Any tab other than index 1 counts as the live page; both tables' checked rows are read
    // whichever page is active.
    choice.Page = Pages_->currentIndex() == 1 ? TemporaryLoadPage::Snow : TemporaryLoadPage::Live;
    choice.LiveRow = LiveTable->CheckedRow();
    choice.SnowRegion = SnowTable->CheckedRow();
    return choice;
}

void TFTemporaryLoad::SetChoice(const TemporaryLoadChoice& choice) {
    LiveTable->CheckRow(choice.LiveRow);
    SnowTable->CheckRow(choice.SnowRegion);
    Pages_->setCurrentIndex(choice.Page == TemporaryLoadPage::Snow ? 1 : 0);
}

void TFTemporaryLoad::FormClose() {
    // All three edits are overwritten, whatever they held before.
    const TemporaryLoadTexts texts = TemporaryLoadEditTexts(Choice(), DecimalSeparator);
    Edits.Value.setText(Qs(texts.Value));
    Edits.Yf.setText(Qs(texts.Yf));
    Edits.Kd.setText(Qs(texts.Kd));
}

std::function<void()> TFTemporaryLoad::ChoiceRestorer() {
    // The choice is copied when the restorer is made, so later changes do not affect what it puts
    // back; it holds this, so it must not be called after the dialog is gone.
    return [this, choice = Choice()] { SetChoice(choice); };
}

void TFTemporaryLoad::OpenOnMainWindowValues() {
    const TemporaryLoadTexts typed{Utf8(Edits.Value.text()), Utf8(Edits.Yf.text()), Utf8(Edits.Kd.text())};
    // The current choice goes along with the typed texts; an empty result means that no row
    // matches them.
    if (const std::optional<TemporaryLoadChoice> choice =
            TemporaryLoadChoiceOfTexts(typed, Choice(), DecimalSeparator)) {
        SetChoice(*choice);
        ShowTypedValuesNote({});
        return;
    }
    // The typed texts are HTML-escaped because the note carries markup such as sub tags, so they
    // show exactly as typed.
    ShowTypedValuesNote(
        QStringLiteral("В окне заданы q = %1 кгс/м², γ<sub>f</sub> = %2, k<sub>д</sub> = %3 — "
                       "такой строки нет в таблице. «OK» заменит их значениями отмеченной "
                       "строки, «Отмена» оставит.")
            .arg(Edits.Value.text().toHtmlEscaped(), Edits.Yf.text().toHtmlEscaped(),
                 Edits.Kd.text().toHtmlEscaped()));
}

}  // namespace balka
