#pragma once
// The controls of the main window with their names, captions and design-time values, laid out on the
// window: the input column at the left, the result column at the right, the menu "Файл", the commands and
// the program's sign at the bottom; and how the window lays them out on a screen too small for its full
// size. Behaviour is TFMain's; this only builds.

#include <QSize>
#include <array>

#include "input/refusal.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QScrollArea;
class QTextBrowser;
class QToolButton;
class QWidget;

namespace balka {

class LabeledEdit;
class PictureBox;

struct TMainControls {
    QScrollArea* InputScroller;  // the input column's, which scrolls it where the window is too low
    // Scheme
    QRadioButton* RB1Span;
    QRadioButton* RB2Span;
    QRadioButton* RB3Span;
    QButtonGroup* SpanButtons;
    QCheckBox* CBNaklon;
    QCheckBox* CBPermanentOnSlope;  // enabled for an inclined beam only
    LabeledEdit* LESpanA;
    LabeledEdit* LESpanB;
    LabeledEdit* LESpanC;
    LabeledEdit* LEAngle;
    LabeledEdit* LEStep;
    LabeledEdit* LEOverhangLeft;  // empty or 0: no overhang
    LabeledEdit* LEOverhangRight;
    QToolButton* SpeedButtonLoads;  // "Нагрузки…": the further loads
    QToolButton* SpeedButtonHoles;  // "Отверстия…": the holes in the web
    PictureBox* IMScheme;
    // Loads
    LabeledEdit* LEConstLoadValue;
    LabeledEdit* LEConstLoadYf;
    QToolButton* SpeedButton2;
    LabeledEdit* LETempLoadValue;
    LabeledEdit* LETempLoadYf;
    LabeledEdit* LETempLoadKd;
    QToolButton* SpeedButton1;
    // Section
    QComboBox* CBBeamSet;
    QComboBox* CBBeamMarka;
    PictureBox* IMSection;
    QLabel* LAB_b;
    QLabel* LAB_hp;
    QLabel* LAB_ts;
    QLabel* LAB_h;
    QLabel* LAB_stenka;
    QLabel* LAB_polka;
    // Further parameters
    QComboBox* CBKlasExp;
    QToolButton* SpeedButton3;
    QComboBox* CBPredProgib;
    QToolButton* SpeedButton4;
    QCheckBox* CBContinuousFixing;
    QCheckBox* CBPointFixing;
    LabeledEdit* LEFixingLength;
    LabeledEdit* LEBottomFixingLength;  // enabled for two and three spans only
    QCheckBox* CBLiveLoadPatterns;      // enabled for two and three spans only
    QToolButton* SpeedButtonOptions;  // "Параметры расчета…": the bearing length and the strict reading
    // Result
    QLabel* Panel14;  // the header above it
    QTextBrowser* WBWindowReport;
    // Commands
    QWidget* Panel3;               // the row of them
    QToolButton* SpeedButtonFile;  // opens the menu "Файл"
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton8;
    QToolButton* SpeedButton9;
    PictureBox* Logo;  // the program's sign at the right end of the row
    // Never shown: the colours with which the reports mark fail, pass and a check not performed.
    LabeledEdit* LabeledEdit1;
    LabeledEdit* LabeledEdit2;
    LabeledEdit* LabeledEdit3;

    // The fourteen numeric edits, in the order of their inputs (InputField).
    std::array<LabeledEdit*, 14> NumericEdits() const;
    // The edit of a numeric input; the bearing length and the further loads have none (they are dialogs').
    LabeledEdit& EditFor(InputField field) const;
};

// The client size of the main window where its screen has room for all of it.
inline constexpr QSize kMainClientSize(963, 815);

// Creates the controls on window, in its layout.
TMainControls BuildMainControls(QWidget& window);

// Lays the window out for the room its screen has for the client and returns the client size: the full
// size where it fits. Where it does not, the command row stays at the bottom, the input column scrolls
// down (its scroll bar widening it), the result column narrows to the width left, and the program's sign
// leaves the command row when the row has no room for it beside the commands.
QSize FitMainLayout(const TMainControls& c, QSize room);

}  // namespace balka
