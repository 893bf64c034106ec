/*
 * Builds the modal dialog that edits extra point and line loads: a scrolled grid with a header row
 * and one row per load. Each row has a type box, ten edit fields and a unit label. Rows, an
 * ItemRows, is given MakeRow to create a row from an ExtraLoadForm and ReadRow to turn a row back
 * into one. ShowType keeps a row's enabled fields and unit in step with its type. A row's edits,
 * kColumns and ColumnName are all indexed by ExtraLoadColumn value, so each must follow that
 * enum's order.
 */
#include "window/extra_loads_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <array>

#include "window/form_style.h"
#include "window/ok_cancel_buttons.h"
#include "window/qt_text.h"
#include "window/wheel_guard.h"

namespace balka {

namespace {

// kColumns and ColumnName each hold one entry per ExtraLoadColumn value, Type included.
constexpr int kColumnCount = 11;  // of ExtraLoadColumn
constexpr int kNumberColumn = 0;
// kColumns fill grid columns 1 to 7 and 9 to 12. Column 8, between Временная (7) and γf пост. (9),
// holds the unit label, and column 0 holds the number.
constexpr int kUnitColumn = 8;  // between the live part and the factors
constexpr int kShownRows = 8;   // the table's height without scrolling

// Where a field stands in the grid, its width (0: as wide as the column lets it), caption and tooltip.
struct ColumnLook {
    int GridColumn;
    int Width;
    const char* Caption;
    const char* Tip;
};

// Entry i describes ExtraLoadColumn value i, since Look indexes the array by the enum's value.
// Type's width of 0 is never applied, because its box gets no fixed width.
const std::array<ColumnLook, kColumnCount> kColumns{{
    {1, 0, "Вид", "Сосредоточенная сила или нагрузка, распределенная по участку балки"},
    {2, 46, "x, м", "Место сосредоточенной силы: м в плане от левого конца балки"},
    {3, 46, "шир., м",
     "Ширина стойки или опорной пластины сосредоточенной силы вдоль балки, м: по ней проверяется смятие "
     "верхнего пояса; пустая — не задана"},
    {4, 46, "от, м", "Начало распределенной нагрузки: м в плане от левого конца балки"},
    {5, 46, "до, м", "Конец распределенной нагрузки: м в плане от левого конца балки"},
    {6, 58, "Постоянная", "Нормативное значение постоянной части: кгс (сила) или кгс/м (распределенная)"},
    {7, 58, "Временная", "Нормативное значение временной части: кгс (сила) или кгс/м (распределенная)"},
    {9, 40, "γf пост.",
     "Коэффициент надежности по нагрузке постоянной части; пустой — как у постоянной нагрузки"},
    {10, 40, "γf врем.",
     "Коэффициент надежности по нагрузке временной части; пустой — как у временной нагрузки"},
    {11, 40, "kд", "Доля длительно действующей части временной нагрузки; пустой — как у временной нагрузки"},
    {12, 120, "Наименование", "Показывается в отчете и на схеме вместо номера"},
}};

const ColumnLook& Look(ExtraLoadColumn column) {
    // at throws for a value outside the eleven entries instead of reading past the array.
    return kColumns.at(static_cast<std::size_t>(column));
}

// The typed text of each edit column.
std::string ExtraLoadForm::*TextOf(ExtraLoadColumn column) {
    // Type has no text member and gives nullptr, so only columns of kEditColumns may be passed
    // here.
    switch (column) {
        case ExtraLoadColumn::X:
            return &ExtraLoadForm::X;
        case ExtraLoadColumn::Width:
            return &ExtraLoadForm::Width;
        case ExtraLoadColumn::From:
            return &ExtraLoadForm::From;
        case ExtraLoadColumn::To:
            return &ExtraLoadForm::To;
        case ExtraLoadColumn::Permanent:
            return &ExtraLoadForm::Permanent;
        case ExtraLoadColumn::Live:
            return &ExtraLoadForm::Live;
        case ExtraLoadColumn::PermanentYf:
            return &ExtraLoadForm::PermanentYf;
        case ExtraLoadColumn::LiveYf:
            return &ExtraLoadForm::LiveYf;
        case ExtraLoadColumn::LiveKd:
            return &ExtraLoadForm::LiveKd;
        case ExtraLoadColumn::Name:
            return &ExtraLoadForm::Name;
        case ExtraLoadColumn::Type:
            break;
    }
    return nullptr;
}

// Every column but Type, in enum order. ReadRow and MakeRow walk this list, so the Type slot of a
// row's edits is never touched.
constexpr std::array<ExtraLoadColumn, 10> kEditColumns{
    ExtraLoadColumn::X,         ExtraLoadColumn::Width, ExtraLoadColumn::From,        ExtraLoadColumn::To,
    ExtraLoadColumn::Permanent, ExtraLoadColumn::Live,  ExtraLoadColumn::PermanentYf, ExtraLoadColumn::LiveYf,
    ExtraLoadColumn::LiveKd,    ExtraLoadColumn::Name,
};

QString ObjectName(const char* kind, std::size_t row) {
    // Names are one-based: row index 0 with kind LELoadX gives LELoadX_1.
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(kind)).arg(row + 1);
}

// The label of the unit of a row's parts, its one further control.
QLabel* UnitOf(const ItemRow& row) {
    // MakeRow pushes the unit label as the first and only entry of Others; at throws for a row
    // without one.
    return static_cast<QLabel*>(row.Others.at(0));
}

const char* ColumnName(ExtraLoadColumn column) {
    // Listed in ExtraLoadColumn order: index 0 names the type box, and the rest name the edits
    // from X to Name.
    static constexpr std::array<const char*, kColumnCount> kNames{
        "CBLoadType", "LELoadX",           "LELoadWidth",  "LELoadFrom",   "LELoadTo",  "LELoadPermanent",
        "LELoadLive", "LELoadPermanentYf", "LELoadLiveYf", "LELoadLiveKd", "LELoadName"};
    return kNames.at(static_cast<std::size_t>(column));
}

}  // namespace

TFExtraLoads::TFExtraLoads(QWidget* parent, const std::vector<ExtraLoadForm>& loads,
                           const ExtraLoadDefaults& defaults, char decimalSeparator)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Defaults(defaults),
      Scroller(new QScrollArea(this)),
      Table(new QWidget),
      Grid(new QGridLayout) {
    setObjectName("FExtraLoads");
    setWindowTitle(QStringLiteral("Дополнительные нагрузки"));
    setFont(formstyle::FormFont());
    setModal(true);

    auto* note = new QLabel(
        QStringLiteral("Сосредоточенные силы (кгс) и нагрузки, распределенные по участку балки (кгс/м), "
                       "действуют вертикально и добавляются к нагрузкам по площади. Координаты — в метрах в "
                       "плане от левого конца балки (от конца левой консоли, если она есть). Пустой "
                       "коэффициент принимается равным коэффициенту нагрузки по площади (показан серым)."),
        this);
    note->setObjectName("LabelLoadsNote");
    note->setWordWrap(true);

    auto* tableLayout = new QVBoxLayout(Table);
    tableLayout->setContentsMargins(6, 6, 6, 6);
    Grid->setHorizontalSpacing(4);
    Grid->setVerticalSpacing(3);
    tableLayout->addLayout(Grid);
    tableLayout->addStretch();
    Table->setObjectName("PanelLoads");
    AddColumnHeader(*Grid, *Table, kNumberColumn, "№", "Номер нагрузки: «Нагрузка 1», «Нагрузка 2», …");
    for (const ColumnLook& look : kColumns) {
        AddColumnHeader(*Grid, *Table, look.GridColumn, look.Caption, look.Tip);
    }
    Scroller->setObjectName("ScrollLoads");
    Scroller->setWidget(Table);
    Scroller->setWidgetResizable(true);
    Scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    const ItemRowButtons rowButtons = MakeAddRemoveButtons(*this, "BitBtnAddLoad", "BitBtnRemoveLoad");
    Add = rowButtons.Add;
    Remove = rowButtons.Remove;
    connect(Add, &QPushButton::clicked, this, [this] { AddRow(); });
    connect(Remove, &QPushButton::clicked, this, [this] { RemoveRow(); });

    const OkCancelButtons buttons = MakeOkCancelButtons(this);
    // Rows is built only after the Add, Remove, OK and Cancel buttons exist, since they are handed
    // to it. MakeRow is wrapped in a lambda that captures this dialog.
    Rows = new ItemRows<ExtraLoadForm>(
        *this, {Add, Remove, {buttons.Ok, buttons.Cancel}}, Scroller, kMaxExtraLoads, decimalSeparator,
        [this](const ExtraLoadForm& load, std::size_t index) { return MakeRow(load, index); },
        &TFExtraLoads::ReadRow);

    auto* commands = new QHBoxLayout;
    commands->addWidget(Add);
    commands->addWidget(Remove);
    commands->addStretch();
    commands->addWidget(buttons.Box);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(Scroller, 1);
    layout->addLayout(commands);

    // Wide enough for every column, high enough for kShownRows rows; more rows scroll.
    Rows->Show({ExtraLoadForm{}}, std::nullopt);
    // Measured on one blank row shown just before, so the size depends neither on how many loads
    // there are nor on there being none. Row(0) exists only because of that row.
    const int rowHeight = Rows->Row(0).Kind->sizeHint().height() + Grid->verticalSpacing();
    // The vertical scroll bar's width and both frame sides are added, so the table still fits
    // across when rows scroll.
    const int width = Table->sizeHint().width() + Scroller->verticalScrollBar()->sizeHint().width() +
                      2 * Scroller->frameWidth();
    // The real loads are shown only after both measurements are taken.
    Rows->Show(loads, std::nullopt);
    // With, say, a header 16 high, rowHeight 25 and frameWidth 1, the minimum height is 16 + 8 ×
    // 25 + 12 + 2 = 230.
    Scroller->setMinimumSize(width, Grid->itemAtPosition(0, kNumberColumn)->sizeHint().height() +
                                        kShownRows * rowHeight + 12 + 2 * Scroller->frameWidth());
    // Capping the note at the table's width makes it wrap instead of widening the dialog.
    note->setMaximumWidth(width);
}

ExtraLoadForm TFExtraLoads::ReadRow(const ItemRow& row) {
    ExtraLoadForm load;
    // Only index 1 is a line load; index 0, or no selection, reads as a point load.
    load.Type = row.Kind->currentIndex() == 1 ? ExtraLoadType::Line : ExtraLoadType::Point;
    for (ExtraLoadColumn column : kEditColumns) {
        // Every edit is read as UTF-8 text, including the disabled position fields of the other
        // kind; nothing is parsed here.
        load.*TextOf(column) = Utf8(row.Edits.at(static_cast<std::size_t>(column))->text());
    }
    return load;
}

QComboBox& TFExtraLoads::TypeBox(std::size_t row) const {
    return *Rows->Row(row).Kind;
}

QLineEdit& TFExtraLoads::CellEdit(std::size_t row, ExtraLoadColumn column) const {
    return Rows->Edit(row, static_cast<std::size_t>(column));
}

QLabel& TFExtraLoads::UnitLabel(std::size_t row) const {
    return *UnitOf(Rows->Row(row));
}

ItemRow TFExtraLoads::MakeRow(const ExtraLoadForm& load, std::size_t index) {
    // Grid row 0 holds the column headers, so load index 0 goes to grid row 1.
    const int gridRow = static_cast<int>(index) + 1;
    ItemRow row;
    row.Number = new QLabel(QString::number(index + 1), Table);
    row.Number->setObjectName(ObjectName("LabelLoadNumber", index));
    Grid->addWidget(row.Number, gridRow, kNumberColumn, Qt::AlignRight | Qt::AlignVCenter);

    auto* type = new QComboBox(Table);
    type->setObjectName(ObjectName(ColumnName(ExtraLoadColumn::Type), index));
    type->addItems({QStringLiteral("Сосредоточенная"), QStringLiteral("Распределенная")});
    type->setCurrentIndex(load.Type == ExtraLoadType::Line ? 1 : 0);
    IgnoreWheelUnlessFocused(*type);
    Grid->addWidget(type, gridRow, Look(ExtraLoadColumn::Type).GridColumn);
    row.Kind = type;

    // Edits is indexed by ExtraLoadColumn value, so it gets all eleven slots. The Type slot stays
    // null, since the box lives in Kind.
    row.Edits.assign(kColumnCount, nullptr);
    for (ExtraLoadColumn column : kEditColumns) {
        auto* edit = new QLineEdit(Qs(load.*TextOf(column)), Table);
        edit->setObjectName(ObjectName(ColumnName(column), index));
        const ColumnLook& look = Look(column);
        edit->setFixedWidth(look.Width);
        edit->setToolTip(QString::fromUtf8(look.Tip));
        // Name takes free text; every other edit gets the numeric key handling of Rows.
        if (column != ExtraLoadColumn::Name) {
            Rows->TakeNumericKeys(*edit);
        }
        Grid->addWidget(edit, gridRow, look.GridColumn);
        row.Edits[static_cast<std::size_t>(column)] = edit;
    }
    // An empty factor field shows the matching factor from Defaults as its grey placeholder, as
    // the note above the table describes.
    row.Edits[static_cast<std::size_t>(ExtraLoadColumn::PermanentYf)]->setPlaceholderText(
        Defaults.PermanentYf);
    row.Edits[static_cast<std::size_t>(ExtraLoadColumn::LiveYf)]->setPlaceholderText(Defaults.LiveYf);
    row.Edits[static_cast<std::size_t>(ExtraLoadColumn::LiveKd)]->setPlaceholderText(Defaults.LiveKd);

    auto* unit = new QLabel(Table);
    unit->setObjectName(ObjectName("LabelLoadUnit", index));
    // The label is kept wide enough for the longer unit, so switching the type does not shift the
    // columns.
    unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance(QStringLiteral("кгс/м")));
    Grid->addWidget(unit, gridRow, kUnitColumn);
    row.Others.push_back(unit);

    // Called once so a new row starts with the fields of its type; the connection keeps them so on
    // each change. The lambda holds its own copy of row, whose members point at this row's
    // widgets.
    ShowType(row);
    connect(type, &QComboBox::currentIndexChanged, this, [row] { ShowType(row); });
    return row;
}

void TFExtraLoads::ShowType(const ItemRow& row) {
    // Any index other than 1, no selection included, counts as a point load, the same rule ReadRow
    // uses.
    const bool point = row.Kind->currentIndex() != 1;
    // The other kind's position keeps what was typed, unread, as a disabled numeric edit of the window does.
    row.Edits[static_cast<std::size_t>(ExtraLoadColumn::X)]->setEnabled(point);
    row.Edits[static_cast<std::size_t>(ExtraLoadColumn::Width)]->setEnabled(point);
    row.Edits[static_cast<std::size_t>(ExtraLoadColumn::From)]->setEnabled(!point);
    row.Edits[static_cast<std::size_t>(ExtraLoadColumn::To)]->setEnabled(!point);
    UnitOf(row)->setText(point ? QStringLiteral("кгс") : QStringLiteral("кгс/м"));
}

}  // namespace balka
