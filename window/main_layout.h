#pragma once
// The controls of the main window with their names, captions and design-time values, laid out on the
// form: the input column at the left, the result column at the right, the menu "Файл", the commands and
// the maker's contacts at the bottom. Behaviour is TFMain's; this only builds.

#include <array>

#include "input/refusal.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTextBrowser;
class QToolButton;
class QWidget;

namespace balka {

class ClickableLabel;
class LabeledEdit;
class PictureBox;

struct TMainControls {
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
    // Result
    QLabel* Panel14;  // the header above it
    QTextBrowser* WBWindowReport;
    // Commands and contacts
    QToolButton* SpeedButtonFile;  // opens the menu "Файл"
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton8;
    QToolButton* SpeedButton9;
    ClickableLabel* Label4;
    ClickableLabel* Label5;
    // Never shown: the colours with which the reports mark fail, pass and a check not performed.
    LabeledEdit* LabeledEdit1;
    LabeledEdit* LabeledEdit2;
    LabeledEdit* LabeledEdit3;

    // The twelve numeric edits, in the order the validation reads them.
    std::array<LabeledEdit*, 12> NumericEdits() const;
    // The edit of a numeric input.
    LabeledEdit& EditFor(InputField field) const;
};

// Creates the controls on form (a widget of the fixed client size 963 x 815).
TMainControls BuildMainControls(QWidget& form);

}  // namespace balka
