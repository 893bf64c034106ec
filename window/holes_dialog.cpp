#include "window/holes_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "window/form_style.h"
#include "window/numeric_keys.h"
#include "window/ok_cancel_buttons.h"
#include "window/qt_text.h"
#include "window/wheel_guard.h"

namespace balka {

namespace {

constexpr int kColumnCount = 6;  // of HoleColumn

// Where a field stands in the grid, its width, object name, caption and tooltip.
struct ColumnLook {
    int GridColumn;
    int Width;
    const char* Name;
    const char* Caption;
    const char* Tip;
    std::string HoleForm::*Text;  // nothing for the shape's list
};

const std::array<ColumnLook, kColumnCount> kColumns{{
    {1, 0, "CBHoleShape", "Форма", "Круглое или прямоугольное отверстие, посередине высоты стенки", nullptr},
    {2, 50, "LEHoleX", "x, м", "Центр отверстия: м в плане от левого конца балки", &HoleForm::X},
    {3, 50, "LEHoleDiameter", "d, мм", "Диаметр круглого отверстия, мм", &HoleForm::Diameter},
    {4, 50, "LEHoleWidth", "шир., мм", "Ширина прямоугольного отверстия вдоль балки, мм", &HoleForm::Width},
    {5, 50, "LEHoleHeight", "выс., мм", "Высота прямоугольного отверстия, мм", &HoleForm::Height},
    {6, 140, "LEHoleName", "Наименование", "Показывается в отчете и на схеме", &HoleForm::Name},
}};

const ColumnLook& Look(HoleColumn column) {
    return kColumns.at(static_cast<std::size_t>(column));
}

QString ObjectName(const char* kind, std::size_t row) {
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(kind)).arg(row + 1);
}

}  // namespace

TFHoles::TFHoles(QWidget* parent, const std::vector<HoleForm>& holes, char decimalSeparator)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      DecimalSeparator(decimalSeparator),
      Table(new QWidget(this)),
      Grid(new QGridLayout(Table)) {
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
    Table->setObjectName("PanelHoles");
    auto header = [this](int column, const char* caption, const char* tip) {
        auto* label = new QLabel(QString::fromUtf8(caption), Table);
        label->setToolTip(QString::fromUtf8(tip));
        label->setFont(formstyle::FormFont(8, true));
        Grid->addWidget(label, 0, column, Qt::AlignBottom | Qt::AlignLeft);
    };
    header(0, "№", "Номер отверстия: «Отверстие 1», «Отверстие 2», …");
    for (const ColumnLook& look : kColumns) {
        header(look.GridColumn, look.Caption, look.Tip);
    }

    Add = new QPushButton(QStringLiteral("&Добавить"), this);
    Add->setObjectName("BitBtnAddHole");
    Add->setAutoDefault(false);
    Remove = new QPushButton(QStringLiteral("&Удалить"), this);
    Remove->setObjectName("BitBtnRemoveHole");
    Remove->setAutoDefault(false);
    connect(Add, &QPushButton::clicked, this, [this] { AddRow(); });
    connect(Remove, &QPushButton::clicked, this, [this] { RemoveRow(); });
    const OkCancelButtons buttons = MakeOkCancelButtons(this);

    auto* commands = new QHBoxLayout;
    commands->addWidget(Add);
    commands->addWidget(Remove);
    commands->addStretch();
    commands->addWidget(buttons.Box);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(Table);
    layout->addStretch();
    layout->addLayout(commands);
    ShowRows(holes, std::nullopt);
}

std::vector<HoleForm> TFHoles::Holes() const {
    std::vector<HoleForm> holes;
    for (const Row& row : Rows) {
        HoleForm hole;
        hole.Shape = row.Shape->currentIndex() == 1 ? HoleShape::Rectangular : HoleShape::Round;
        for (const ColumnLook& look : kColumns) {
            if (look.Text != nullptr) {
                hole.*look.Text =
                    Utf8(row.Edits.at(static_cast<std::size_t>(&look - kColumns.data()))->text());
            }
        }
        holes.push_back(std::move(hole));
    }
    return holes;
}

QComboBox& TFHoles::ShapeBox(std::size_t row) const {
    return *Rows.at(row).Shape;
}

QLineEdit& TFHoles::CellEdit(std::size_t row, HoleColumn column) const {
    QLineEdit* edit = Rows.at(row).Edits.at(static_cast<std::size_t>(column));
    if (edit == nullptr) {
        throw std::out_of_range("the shape of a hole has no edit");
    }
    return *edit;
}

void TFHoles::FocusCell(const HoleCell& cell) {
    if (cell.Row >= Rows.size()) {
        return;
    }
    if (cell.Column == HoleColumn::Shape) {
        Rows[cell.Row].Shape->setFocus(Qt::OtherFocusReason);
        return;
    }
    QLineEdit& edit = CellEdit(cell.Row, cell.Column);
    edit.setFocus(Qt::OtherFocusReason);
    edit.selectAll();
}

void TFHoles::AddRow() {
    if (Rows.size() >= kMaxHoles) {
        return;
    }
    std::vector<HoleForm> holes = Holes();
    holes.emplace_back();
    ShowRows(holes, holes.size() - 1);
}

void TFHoles::RemoveRow() {
    if (Rows.empty()) {
        return;
    }
    const std::size_t removed = FocusedRow().value_or(Rows.size() - 1);
    std::vector<HoleForm> holes = Holes();
    holes.erase(holes.begin() + static_cast<std::ptrdiff_t>(removed));
    ShowRows(holes, holes.empty() ? std::nullopt : std::optional(std::min(removed, holes.size() - 1)));
    if (holes.empty()) {
        Add->setFocus(Qt::OtherFocusReason);
    }
}

std::optional<std::size_t> TFHoles::FocusedRow() const {
    const QWidget* focus = focusWidget();
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (focus == Rows[i].Shape) {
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

void TFHoles::ShowRows(const std::vector<HoleForm>& holes, std::optional<std::size_t> focusRow) {
    for (const Row& row : Rows) {
        delete row.Number;
        delete row.Shape;
        for (QLineEdit* edit : row.Edits) {
            delete edit;
        }
    }
    Rows.clear();
    for (const HoleForm& hole : holes) {
        AddTableRow(hole);
    }
    Add->setEnabled(Rows.size() < kMaxHoles);
    Remove->setEnabled(!Rows.empty());
    if (focusRow && *focusRow < Rows.size()) {
        Rows[*focusRow].Shape->setFocus(Qt::OtherFocusReason);
    }
}

void TFHoles::AddTableRow(const HoleForm& hole) {
    const std::size_t index = Rows.size();
    const int gridRow = static_cast<int>(index) + 1;
    Row row{};
    row.Number = new QLabel(QString::number(index + 1), Table);
    row.Number->setObjectName(ObjectName("LabelHoleNumber", index));
    Grid->addWidget(row.Number, gridRow, 0, Qt::AlignRight | Qt::AlignVCenter);

    row.Shape = new QComboBox(Table);
    row.Shape->setObjectName(ObjectName(Look(HoleColumn::Shape).Name, index));
    row.Shape->addItems({QStringLiteral("Круглое"), QStringLiteral("Прямоугольное")});
    row.Shape->setCurrentIndex(hole.Shape == HoleShape::Rectangular ? 1 : 0);
    IgnoreWheelUnlessFocused(*row.Shape);
    Grid->addWidget(row.Shape, gridRow, Look(HoleColumn::Shape).GridColumn);

    row.Edits.assign(kColumnCount, nullptr);
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        const ColumnLook& look = kColumns[column];
        if (look.Text == nullptr) {
            continue;
        }
        auto* edit = new QLineEdit(Qs(hole.*look.Text), Table);
        edit->setObjectName(ObjectName(look.Name, index));
        edit->setFixedWidth(look.Width);
        edit->setToolTip(QString::fromUtf8(look.Tip));
        if (look.Text != &HoleForm::Name) {
            edit->installEventFilter(this);  // the key filter of the numeric edits
        }
        Grid->addWidget(edit, gridRow, look.GridColumn);
        row.Edits[column] = edit;
    }
    Rows.push_back(row);
    ShowShape(Rows.back());
    QComboBox* shape = row.Shape;
    connect(shape, &QComboBox::currentIndexChanged, this, [this, shape] {
        for (const Row& shown : Rows) {
            if (shown.Shape == shape) {
                ShowShape(shown);
            }
        }
    });
    row.Number->show();
    row.Shape->show();
    for (QLineEdit* edit : row.Edits) {
        if (edit != nullptr) {
            edit->show();
        }
    }
}

void TFHoles::ShowShape(const Row& row) {
    const bool round = row.Shape->currentIndex() != 1;
    // The other shape's sizes keep what was typed, unread, as the loads' dialog keeps the other position.
    row.Edits[static_cast<std::size_t>(HoleColumn::Diameter)]->setEnabled(round);
    row.Edits[static_cast<std::size_t>(HoleColumn::Width)]->setEnabled(!round);
    row.Edits[static_cast<std::size_t>(HoleColumn::Height)]->setEnabled(!round);
}

bool TFHoles::eventFilter(QObject* watched, QEvent* event) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::KeyPress) {
            return FilterNumericKey(*edit, static_cast<const QKeyEvent&>(*event), DecimalSeparator) ==
                   NumericKeyAction::Consumed;
        }
        if (FilterNumericEditEvent(*edit, *event, DecimalSeparator)) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace balka
