/*
 * Builds the modal options dialog from a CalculationOptions value and reads it back. The
 * constructor puts the bearing text in a line edit and the strict flag in a check box, then lays
 * both above the shared OK and Cancel buttons. Options() returns whatever the two controls hold
 * when it is called. Nothing is parsed here: the bearing stays as typed, so a caller that refuses
 * it can call SelectBearing to put the user back on the entry.
 */
#include "window/calculation_options_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "window/form_style.h"
#include "window/ok_cancel_buttons.h"
#include "window/qt_text.h"

namespace balka {

namespace {

// Minimum width of the bearing edit in pixels; the form layout may still make it wider.
constexpr int kBearingEditWidth = 160;

// Shared by the edit and its label; a plain char string, so it is turned into a QString with
// fromUtf8.
const char* const kBearingTip =
    "Длина площадки опирания балки на опору, м.\n"
    "Одно значение — для всех опор, или по значению на каждую опору слева направо через пробел, "
    "например: 0,09 0,12 0,09.\n"
    "Пусто — длина не задана: в сводке выводится требуемая длина опирания.";

// Shown on the check box only.
const char* const kStrictTip =
    "Строгий расчет дополнительно учитывает:\n"
    "• невыгодные расположения временной нагрузки, если нагружаемых частей (пролетов, консолей) две и "
    "больше;\n"
    "• расчетное сопротивление клеевого шва R_кл,ср с коэффициентами m_в·m_т·m_д,1;\n"
    "• изгиб стенки на уровне дна паза пояса;\n"
    "• устойчивость сжатого нижнего пояса над каждой промежуточной опорой;\n"
    "• прогиб пролетов с деформациями сдвига по всей длине пролета;\n"
    "• проверки опирания на каждой опоре.";

}  // namespace

// Both controls take the dialog as parent, so Qt deletes them with it and the raw pointers stay
// valid as long as the dialog does.
TFCalculationOptions::TFCalculationOptions(QWidget* parent, const CalculationOptions& options)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Bearing(new QLineEdit(Qs(options.Bearing), this)),
      Strict(new QCheckBox(QStringLiteral("&Строгий расчет"), this)) {
    setObjectName("FCalculationOptions");
    setWindowTitle(QStringLiteral("Параметры расчета"));
    setFont(formstyle::FormFont());
    setModal(true);

    Bearing->setObjectName("LEBearing");
    Bearing->setMinimumWidth(kBearingEditWidth);
    Bearing->setToolTip(QString::fromUtf8(kBearingTip));
    auto* bearingLabel = new QLabel(QStringLiteral("&Длина опирания, м"), this);
    bearingLabel->setObjectName("LabelBearing");
    // The buddy lets the label's &Д mnemonic move focus to the edit.
    bearingLabel->setBuddy(Bearing);
    bearingLabel->setToolTip(Bearing->toolTip());
    Strict->setObjectName("CBStrict");
    Strict->setChecked(options.Strict);
    Strict->setToolTip(QString::fromUtf8(kStrictTip));

    auto* fields = new QFormLayout;
    fields->addRow(bearingLabel, Bearing);
    fields->addRow(Strict);

    // Made before the tab order is set so that their OK and Cancel buttons can join the chain.
    const OkCancelButtons buttons = MakeOkCancelButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons.Box);
    // Tab order is set explicitly: edit, check box, OK, Cancel, whatever order the widgets were
    // created in.
    QWidget::setTabOrder(Bearing, Strict);
    QWidget::setTabOrder(Strict, buttons.Ok);
    QWidget::setTabOrder(buttons.Ok, buttons.Cancel);
    Bearing->setFocus(Qt::OtherFocusReason);
    // Fixed at the size the layout asks for, which matches the fixed-size hint given to QDialog.
    setFixedSize(sizeHint());
}

CalculationOptions TFCalculationOptions::Options() const {
    // The edit's text goes back to UTF-8 unchanged; an empty edit gives an empty Bearing, which
    // the tooltip describes as no length given.
    return {Utf8(Bearing->text()), Strict->isChecked()};
}

// Focus first, then select all, so the next keystroke replaces the whole refused text.
void TFCalculationOptions::SelectBearing() {
    Bearing->setFocus(Qt::OtherFocusReason);
    Bearing->selectAll();
}

}  // namespace balka
