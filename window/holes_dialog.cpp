/*
 * Builds the holes dialog: a note, a grid with one row per hole under column headers, the add and
 * remove buttons, and OK/Cancel. The row bookkeeping (adding, removing, focus, tab order, the
 * numeric key filter) is left to ItemRows, which calls MakeRow to build a row's widgets and
 * ReadRow to turn them into a HoleForm. kColumns drives both, and its order matches HoleColumn: a
 * HoleColumn cast to an index picks both a column's look and its edit in ItemRow::Edits.
 */
#include "window/holes_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "window/form_style.h"
#include "window/ok_cancel_buttons.h"
#include "window/qt_text.h"
#include "window/wheel_guard.h"

namespace balka {

namespace {

// Also the size of each row's Edits, which keeps a null slot for the shape's list.
constexpr int kColumnCount = 6;  // of HoleColumn

// Where a field stands in the grid, its width, object name, caption and tooltip.
struct ColumnLook {
    // Grid column 0 holds the row number, so the fields start at 1.
    int GridColumn;
    // Fixed width of the edit in pixels; the shape's 0 is never used, since its list is sized by
    // the layout.
    int Width;
    const char* Name;
    const char* Caption;
    const char* Tip;
    std::string HoleForm::*Text;  // nothing for the shape's list
};

// Listed in HoleColumn order: Look, ReadRow, MakeRow and ShowShape all rely on an entry's position
// being the enum's value.
const std::array<ColumnLook, kColumnCount> kColumns{{
    {1, 0, "CBHoleShape", "Форма", "Круглое или прямоугольное отверстие, посередине высоты стенки", nullptr},
    {2, 50, "LEHoleX", "x, м", "Центр отверстия: м в плане от левого конца балки", &HoleForm::X},
    {3, 50, "LEHoleDiameter", "d, мм", "Диаметр круглого отверстия, мм", &HoleForm::Diameter},
    {4, 50, "LEHoleWidth", "шир., мм", "Ширина прямоугольного отверстия вдоль балки, мм", &HoleForm::Width},
    {5, 50, "LEHoleHeight", "выс., мм", "Высота прямоугольного отверстия, мм", &HoleForm::Height},
    {6, 140, "LEHoleName", "Наименование", "Показывается в отчете и на схеме", &HoleForm::Name},
}};

// at throws std::out_of_range for a value past the table.
const ColumnLook& Look(HoleColumn column) {
    return kColumns.at(static_cast<std::size_t>(column));
}

// Numbers from 1, as the rows are shown: kind "LEHoleX" with row 0 gives "LEHoleX_1".
QString ObjectName(const char* kind, std::size_t row) {
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(kind)).arg(row + 1);
}

}  // namespace

TFHoles::TFHoles(QWidget* parent, const std::vector<HoleForm>& holes, char decimalSeparator)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Panel(new QWidget(this)),
      Grid(new QGridLayout(Panel)) {
    setObjectName("FHoles");
    setWindowTitle(QStringLiteral("Отверстия в стенке"));
    setFont(formstyle::FormFont());
    setModal(true);

    auto* note = new QLabel(
        QStringLiteral(
            "Отверстия для коммуникаций в стенке, посередине ее высоты. Координата центра — в метрах в "
            "плане от левого конца балки (от конца левой консоли, если она есть). Каждое отверстие "
            "проверяется на срез стенки и изгиб поясов над ним; прогибы считаются без отверстий."),
        this);
    note->setObjectName("LabelHolesNote");
    note->setWordWrap(true);

    Grid->setHorizontalSpacing(4);
    Grid->setVerticalSpacing(3);
    Panel->setObjectName("PanelHoles");
    AddColumnHeader(*Grid, *Panel, 0, "№", "Номер отверстия: «Отверстие 1», «Отверстие 2», …");
    for (const ColumnLook& look : kColumns) {
        AddColumnHeader(*Grid, *Panel, look.GridColumn, look.Caption, look.Tip);
    }

    const ItemRowButtons rowButtons = MakeAddRemoveButtons(*this, "BitBtnAddHole", "BitBtnRemoveHole");
    Add = rowButtons.Add;
    Remove = rowButtons.Remove;
    connect(Add, &QPushButton::clicked, this, [this] { AddRow(); });
    connect(Remove, &QPushButton::clicked, this, [this] { RemoveRow(); });
    const OkCancelButtons buttons = MakeOkCancelButtons(this);
    // The null is the scroll area: this table has none. OK and Cancel go in the buttons that
    // follow Add and Remove in the tab chain.
    Rows = new ItemRows<HoleForm>(
        *this, {Add, Remove, {buttons.Ok, buttons.Cancel}}, nullptr, kMaxHoles, decimalSeparator,
        [this](const HoleForm& hole, std::size_t index) { return MakeRow(hole, index); }, &TFHoles::ReadRow);

    auto* commands = new QHBoxLayout;
    commands->addWidget(Add);
    commands->addWidget(Remove);
    commands->addStretch();
    commands->addWidget(buttons.Box);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(Panel);
    layout->addStretch();
    layout->addLayout(commands);
    // Comes last: MakeRow calls Rows->TakeNumericKeys, so the rows can be built only once Rows is
    // assigned. The nullopt focuses no row.
    Rows->Show(holes, std::nullopt);
}

HoleForm TFHoles::ReadRow(const ItemRow& row) {
    HoleForm hole;
    // Any index but 1, including -1 for an empty list, reads as round.
    hole.Shape = row.Kind->currentIndex() == 1 ? HoleShape::Rectangular : HoleShape::Round;
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        // The shape's entry has no member pointer and is skipped; each other column's text goes
        // into the member its entry points to.
        if (kColumns[column].Text != nullptr) {
            // Edits is indexed by the same position as kColumns, as MakeRow fills it.
            hole.*kColumns[column].Text = Utf8(row.Edits.at(column)->text());
        }
    }
    return hole;
}

QComboBox& TFHoles::ShapeBox(std::size_t row) const {
    return *Rows->Row(row).Kind;
}

QLineEdit& TFHoles::CellEdit(std::size_t row, HoleColumn column) const {
    return Rows->Edit(row, static_cast<std::size_t>(column));
}

ItemRow TFHoles::MakeRow(const HoleForm& hole, std::size_t index) {
    // Grid row 0 holds the headers, so hole index 0 goes on grid row 1.
    const int gridRow = static_cast<int>(index) + 1;
    ItemRow row;
    row.Number = new QLabel(QString::number(index + 1), Panel);
    row.Number->setObjectName(ObjectName("LabelHoleNumber", index));
    Grid->addWidget(row.Number, gridRow, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto* shape = new QComboBox(Panel);
    shape->setObjectName(ObjectName(Look(HoleColumn::Shape).Name, index));
    shape->addItems({QStringLiteral("Круглое"), QStringLiteral("Прямоугольное")});
    shape->setCurrentIndex(hole.Shape == HoleShape::Rectangular ? 1 : 0);
    IgnoreWheelUnlessFocused(*shape);
    Grid->addWidget(shape, gridRow, Look(HoleColumn::Shape).GridColumn);
    row.Kind = shape;

    // One slot per column, the shape's left null, so Edits lines up with kColumns and HoleColumn.
    row.Edits.assign(kColumnCount, nullptr);
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        const ColumnLook& look = kColumns[column];
        if (look.Text == nullptr) {
            continue;
        }
        auto* edit = new QLineEdit(Qs(hole.*look.Text), Panel);
        edit->setObjectName(ObjectName(look.Name, index));
        edit->setFixedWidth(look.Width);
        edit->setToolTip(QString::fromUtf8(look.Tip));
        // Only the name takes free text; every other edit gets the numeric key filter.
        if (look.Text != &HoleForm::Name) {
            Rows->TakeNumericKeys(*edit);
        }
        Grid->addWidget(edit, gridRow, look.GridColumn);
        row.Edits[column] = edit;
    }
    // Sets the enabling once for the row's starting shape.
    ShowShape(row);
    // The ItemRow is captured by value, as a set of widget pointers; the connection ends with the
    // combo box, its sender.
    connect(shape, &QComboBox::currentIndexChanged, this, [row] { ShowShape(row); });
    return row;
}

void TFHoles::ShowShape(const ItemRow& row) {
    const bool round = row.Kind->currentIndex() != 1;
    // The other shape's sizes keep what was typed, unread, as the loads' dialog keeps the other position.
    row.Edits[static_cast<std::size_t>(HoleColumn::Diameter)]->setEnabled(round);
    row.Edits[static_cast<std::size_t>(HoleColumn::Width)]->setEnabled(!round);
    row.Edits[static_cast<std::size_t>(HoleColumn::Height)]->setEnabled(!round);
}

}  // namespace balka
