#include "window/dialog_table.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "window/clickable_label.h"
#include "window/form_style.h"
#include "window/qt_text.h"

namespace balka {

namespace {

constexpr int kDescriptionColumn = 1;
constexpr int kFirstValueColumn = 2;
constexpr int kSubRowIndent = 12;
constexpr int kSpareColumn = 5;  // after the three value columns at most

// Rows of a group ("3а)", "  4б).") carry a letter and a bracket in their caption; they are indented
// under their heading.
bool IsSubRow(std::string_view caption) {
    return caption.find(')') != std::string_view::npos;
}

}  // namespace

DialogTable::DialogTable(QWidget& panel, std::span<const DialogHeading> headings,
                         std::span<const HeadingControlNames> headingNames, bool withDescriptions)
    : Panel(panel),
      Grid(new QGridLayout(&panel)),
      Group(new QButtonGroup(&panel)),
      Headings(headings),
      HeadingNames(headingNames) {
    Grid->setContentsMargins(8, 8, 8, 8);
    Grid->setHorizontalSpacing(10);
    Grid->setVerticalSpacing(6);
    // Spare width goes to the descriptions; without them, to the right of the values.
    Grid->setColumnStretch(withDescriptions ? kDescriptionColumn : kSpareColumn, 1);
}

QRadioButton& DialogTable::AddRow(const DialogRow& row) {
    for (std::size_t i = 0; i < Headings.size(); ++i) {
        if (Headings[i].FirstRow == Radios.size()) {
            AddHeading(Headings[i], HeadingNames[i]);
        }
    }
    auto* radio = new QRadioButton(Qs(row.Caption), &Panel);
    radio->setObjectName(Qs(row.Radio));
    radio->setChecked(Radios.empty());  // the first row is checked at start
    Group->addButton(radio, static_cast<int>(Radios.size()));
    Radios.push_back(radio);
    auto check = [radio] { radio->setChecked(true); };

    auto* radioCell = new QHBoxLayout;
    radioCell->setContentsMargins(IsSubRow(row.Caption) ? kSubRowIndent : 0, 0, 0, 0);
    radioCell->addWidget(radio);
    radioCell->addStretch();
    Grid->addLayout(radioCell, GridRow, 0, Qt::AlignTop);

    // Labels start level with the caption of the radio button, which stands in the middle of its height.
    const int radioHeight = radio->sizeHint().height();
    auto levelWithRadio = [radioHeight](QLabel& label) {
        label.setContentsMargins(0, std::max(0, (radioHeight - label.fontMetrics().height()) / 2), 0, 0);
    };
    if (!row.Description.empty()) {
        auto* description = new ClickableLabel(Qs(row.Description), &Panel, check);
        description->setObjectName(Qs(row.DescriptionLabel));
        description->setWordWrap(true);
        levelWithRadio(*description);
        Grid->addWidget(description, GridRow, kDescriptionColumn, Qt::AlignTop);
    }
    int column = kFirstValueColumn;
    for (const ValueCell& cell : row.Values) {
        auto* value =
            new ClickableLabel(cell.Text, &Panel, row.ValuesCheckRow ? check : std::function<void()>{});
        value->setFont(formstyle::FormFont(10, true));
        value->setObjectName(Qs(cell.Name));
        levelWithRadio(*value);
        Grid->addWidget(value, GridRow, column++, Qt::AlignTop | Qt::AlignLeft);
    }
    NextGridRow();
    return *radio;
}

void DialogTable::AddHeading(const DialogHeading& heading, const HeadingControlNames& names) {
    // The number stands where the captions of the radio buttons begin.
    auto* number = new QLabel(Qs(heading.Number), &Panel);
    number->setObjectName(Qs(names.Number));
    const int indicator = Panel.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                          Panel.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    number->setIndent(indicator);
    Grid->addWidget(number, GridRow, 0, Qt::AlignTop);
    auto* text = new QLabel(Qs(heading.Text), &Panel);
    text->setObjectName(Qs(names.Text));
    text->setWordWrap(true);
    Grid->addWidget(text, GridRow, kDescriptionColumn, Qt::AlignTop);
    NextGridRow();
}

void DialogTable::NextGridRow() {
    // Spare height gathers below the last row, so the rows stay together at the top.
    Grid->setRowStretch(GridRow, 0);
    ++GridRow;
    Grid->setRowStretch(GridRow, 1);
}

std::size_t DialogTable::CheckedRow() const {
    for (std::size_t row = 0; row < Radios.size(); ++row) {
        if (Radios[row]->isChecked()) {
            return row;
        }
    }
    return 0;
}

void DialogTable::CheckRow(std::size_t row) {
    Radios.at(row)->setChecked(true);
}

std::function<void()> DialogTable::RowRestorer() {
    return [this, row = CheckedRow()] { CheckRow(row); };
}

}  // namespace balka
