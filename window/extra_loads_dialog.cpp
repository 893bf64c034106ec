#include "window/extra_loads_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <array>

#include "window/form_style.h"
#include "window/numeric_keys.h"
#include "window/ok_cancel_buttons.h"
#include "window/qt_text.h"
#include "window/wheel_guard.h"

namespace balka {

namespace {

constexpr int kColumnCount = 11;  // of ExtraLoadColumn
constexpr int kNumberColumn = 0;
constexpr int kUnitColumn = 8;  // between the live part and the factors
constexpr int kShownRows = 8;   // the table's height without scrolling

// Where a field stands in the grid, its width (0: as wide as the column lets it), caption and tooltip.
struct ColumnLook {
    int GridColumn;
    int Width;
    const char* Caption;
    const char* Tip;
};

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
    return kColumns.at(static_cast<std::size_t>(column));
}

// The typed text of each edit column.
std::string ExtraLoadForm::*TextOf(ExtraLoadColumn column) {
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

constexpr std::array<ExtraLoadColumn, 10> kEditColumns{
    ExtraLoadColumn::X,         ExtraLoadColumn::Width, ExtraLoadColumn::From,        ExtraLoadColumn::To,
    ExtraLoadColumn::Permanent, ExtraLoadColumn::Live,  ExtraLoadColumn::PermanentYf, ExtraLoadColumn::LiveYf,
    ExtraLoadColumn::LiveKd,    ExtraLoadColumn::Name,
};

QString ObjectName(const char* kind, std::size_t row) {
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(kind)).arg(row + 1);
}

const char* ColumnName(ExtraLoadColumn column) {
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
      DecimalSeparator(decimalSeparator),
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
    auto header = [this](int column, const char* caption, const char* tip) {
        auto* label = new QLabel(QString::fromUtf8(caption), Table);
        label->setToolTip(QString::fromUtf8(tip));
        label->setFont(formstyle::FormFont(8, true));
        Grid->addWidget(label, 0, column, Qt::AlignBottom | Qt::AlignLeft);
    };
    header(kNumberColumn, "№", "Номер нагрузки: «Нагрузка 1», «Нагрузка 2», …");
    for (const ColumnLook& look : kColumns) {
        header(look.GridColumn, look.Caption, look.Tip);
    }
    Scroller->setObjectName("ScrollLoads");
    Scroller->setWidget(Table);
    Scroller->setWidgetResizable(true);
    Scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    Add = new QPushButton(QStringLiteral("&Добавить"), this);
    Add->setObjectName("BitBtnAddLoad");
    Add->setAutoDefault(false);
    Remove = new QPushButton(QStringLiteral("&Удалить"), this);
    Remove->setObjectName("BitBtnRemoveLoad");
    Remove->setAutoDefault(false);
    connect(Add, &QPushButton::clicked, this, [this] { AddRow(); });
    connect(Remove, &QPushButton::clicked, this, [this] { RemoveRow(); });

    const OkCancelButtons buttons = MakeOkCancelButtons(this);
    Ok = buttons.Ok;
    Cancel = buttons.Cancel;

    auto* commands = new QHBoxLayout;
    commands->addWidget(Add);
    commands->addWidget(Remove);
    commands->addStretch();
    commands->addWidget(buttons.Box);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(Scroller, 1);
    layout->addLayout(commands);

    ShowRows(loads, std::nullopt);
    // Wide enough for every column, high enough for kShownRows rows; more rows scroll.
    AddTableRow(ExtraLoadForm{});
    const int rowHeight = Rows.back().Type->sizeHint().height() + Grid->verticalSpacing();
    const int width = Table->sizeHint().width() + Scroller->verticalScrollBar()->sizeHint().width() +
                      2 * Scroller->frameWidth();
    ShowRows(loads, std::nullopt);
    Scroller->setMinimumSize(width, Grid->itemAtPosition(0, kNumberColumn)->sizeHint().height() +
                                        kShownRows * rowHeight + 12 + 2 * Scroller->frameWidth());
    note->setMaximumWidth(width);
}

std::vector<ExtraLoadForm> TFExtraLoads::Loads() const {
    std::vector<ExtraLoadForm> loads;
    for (const Row& row : Rows) {
        ExtraLoadForm load;
        load.Type = row.Type->currentIndex() == 1 ? ExtraLoadType::Line : ExtraLoadType::Point;
        for (ExtraLoadColumn column : kEditColumns) {
            load.*TextOf(column) = Utf8(row.Edits.at(static_cast<std::size_t>(column))->text());
        }
        loads.push_back(std::move(load));
    }
    return loads;
}

QComboBox& TFExtraLoads::TypeBox(std::size_t row) const {
    return *Rows.at(row).Type;
}

QLineEdit& TFExtraLoads::CellEdit(std::size_t row, ExtraLoadColumn column) const {
    QLineEdit* edit = Rows.at(row).Edits.at(static_cast<std::size_t>(column));
    if (edit == nullptr) {
        throw std::out_of_range("the kind of a load has no edit");
    }
    return *edit;
}

QLabel& TFExtraLoads::UnitLabel(std::size_t row) const {
    return *Rows.at(row).Unit;
}

void TFExtraLoads::FocusCell(const ExtraLoadCell& cell) {
    if (cell.Row >= Rows.size()) {
        return;
    }
    const Row& row = Rows[cell.Row];
    if (cell.Column == ExtraLoadColumn::Type) {
        row.Type->setFocus(Qt::OtherFocusReason);
        Scroller->ensureWidgetVisible(row.Type);
        return;
    }
    QLineEdit& edit = CellEdit(cell.Row, cell.Column);
    edit.setFocus(Qt::OtherFocusReason);
    edit.selectAll();
    Scroller->ensureWidgetVisible(&edit);
}

void TFExtraLoads::AddRow() {
    if (Rows.size() >= kMaxExtraLoads) {
        return;
    }
    std::vector<ExtraLoadForm> loads = Loads();
    loads.emplace_back();
    ShowRows(loads, loads.size() - 1);
}

void TFExtraLoads::RemoveRow() {
    if (Rows.empty()) {
        return;
    }
    const std::size_t removed = FocusedRow().value_or(Rows.size() - 1);
    std::vector<ExtraLoadForm> loads = Loads();
    loads.erase(loads.begin() + static_cast<std::ptrdiff_t>(removed));
    ShowRows(loads, loads.empty() ? std::nullopt : std::optional(std::min(removed, loads.size() - 1)));
    if (loads.empty()) {
        Add->setFocus(Qt::OtherFocusReason);
    }
}

std::optional<std::size_t> TFExtraLoads::FocusedRow() const {
    const QWidget* focus = focusWidget();
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (focus == Rows[i].Type) {
            return i;
        }
        for (const QLineEdit* edit : Rows[i].Edits) {
            if (edit != nullptr && focus == edit) {
                return i;
            }
        }
    }
    return std::nullopt;
}

void TFExtraLoads::ShowRows(const std::vector<ExtraLoadForm>& loads, std::optional<std::size_t> focusRow) {
    for (const Row& row : Rows) {
        delete row.Number;
        delete row.Type;
        for (QLineEdit* edit : row.Edits) {
            delete edit;
        }
        delete row.Unit;
    }
    Rows.clear();
    for (const ExtraLoadForm& load : loads) {
        AddTableRow(load);
    }
    Add->setEnabled(Rows.size() < kMaxExtraLoads);
    Remove->setEnabled(!Rows.empty());
    SetTabOrder();
    if (focusRow && *focusRow < Rows.size()) {
        Rows[*focusRow].Type->setFocus(Qt::OtherFocusReason);
        Scroller->ensureWidgetVisible(Rows[*focusRow].Type);
    }
}

void TFExtraLoads::AddTableRow(const ExtraLoadForm& load) {
    const std::size_t index = Rows.size();
    const int gridRow = static_cast<int>(index) + 1;
    Row row{};
    row.Number = new QLabel(QString::number(index + 1), Table);
    row.Number->setObjectName(ObjectName("LabelLoadNumber", index));
    Grid->addWidget(row.Number, gridRow, kNumberColumn, Qt::AlignRight | Qt::AlignVCenter);

    row.Type = new QComboBox(Table);
    row.Type->setObjectName(ObjectName(ColumnName(ExtraLoadColumn::Type), index));
    row.Type->addItems({QStringLiteral("Сосредоточенная"), QStringLiteral("Распределенная")});
    row.Type->setCurrentIndex(load.Type == ExtraLoadType::Line ? 1 : 0);
    IgnoreWheelUnlessFocused(*row.Type);
    Grid->addWidget(row.Type, gridRow, Look(ExtraLoadColumn::Type).GridColumn);

    row.Edits.assign(kColumnCount, nullptr);
    for (ExtraLoadColumn column : kEditColumns) {
        auto* edit = new QLineEdit(Qs(load.*TextOf(column)), Table);
        edit->setObjectName(ObjectName(ColumnName(column), index));
        const ColumnLook& look = Look(column);
        edit->setFixedWidth(look.Width);
        edit->setToolTip(QString::fromUtf8(look.Tip));
        if (column != ExtraLoadColumn::Name) {
            edit->installEventFilter(this);  // the key filter of the numeric edits
        }
        Grid->addWidget(edit, gridRow, look.GridColumn);
        row.Edits[static_cast<std::size_t>(column)] = edit;
    }
    row.Edits[static_cast<std::size_t>(ExtraLoadColumn::PermanentYf)]->setPlaceholderText(
        Defaults.PermanentYf);
    row.Edits[static_cast<std::size_t>(ExtraLoadColumn::LiveYf)]->setPlaceholderText(Defaults.LiveYf);
    row.Edits[static_cast<std::size_t>(ExtraLoadColumn::LiveKd)]->setPlaceholderText(Defaults.LiveKd);

    row.Unit = new QLabel(Table);
    row.Unit->setObjectName(ObjectName("LabelLoadUnit", index));
    row.Unit->setMinimumWidth(row.Unit->fontMetrics().horizontalAdvance(QStringLiteral("кгс/м")));
    Grid->addWidget(row.Unit, gridRow, kUnitColumn);

    Rows.push_back(row);
    ShowType(Rows.back());
    QComboBox* type = row.Type;
    connect(type, &QComboBox::currentIndexChanged, this, [this, type] {
        for (const Row& shown : Rows) {
            if (shown.Type == type) {
                ShowType(shown);
            }
        }
    });
    for (QWidget* control : std::initializer_list<QWidget*>{row.Number, row.Type, row.Unit}) {
        control->show();
    }
    for (QLineEdit* edit : row.Edits) {
        if (edit != nullptr) {
            edit->show();
        }
    }
}

void TFExtraLoads::ShowType(const Row& row) const {
    const bool point = row.Type->currentIndex() != 1;
    // The other kind's position keeps what was typed, unread, as a disabled numeric edit of the window does.
    row.Edits[static_cast<std::size_t>(ExtraLoadColumn::X)]->setEnabled(point);
    row.Edits[static_cast<std::size_t>(ExtraLoadColumn::Width)]->setEnabled(point);
    row.Edits[static_cast<std::size_t>(ExtraLoadColumn::From)]->setEnabled(!point);
    row.Edits[static_cast<std::size_t>(ExtraLoadColumn::To)]->setEnabled(!point);
    row.Unit->setText(point ? QStringLiteral("кгс") : QStringLiteral("кгс/м"));
}

void TFExtraLoads::SetTabOrder() const {
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    };
    for (const Row& row : Rows) {
        chain(row.Type);
        for (ExtraLoadColumn column : kEditColumns) {
            chain(row.Edits[static_cast<std::size_t>(column)]);
        }
    }
    for (QWidget* button : {static_cast<QWidget*>(Add), static_cast<QWidget*>(Remove),
                            static_cast<QWidget*>(Ok), static_cast<QWidget*>(Cancel)}) {
        chain(button);
    }
}

bool TFExtraLoads::eventFilter(QObject* watched, QEvent* event) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::KeyPress) {
            // Enter passes the filter and goes on to the dialog, whose default button is "OK".
            return FilterNumericKey(*edit, static_cast<const QKeyEvent&>(*event), DecimalSeparator) ==
                   NumericKeyAction::Consumed;
        }
        // Pasted and dropped text passes the same filter as typed text.
        if (FilterNumericEditEvent(*edit, *event, DecimalSeparator)) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace balka
