#pragma once
// The look shared by the program's windows: the 8-point form font, the green section headers, the
// flat command buttons, the cream tables of the dialogs, the bold value labels and the link labels.

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QToolButton;
class QWidget;

namespace balka {

namespace formstyle {

inline const QColor kHeaderBackground(13, 117, 20);
inline const QColor kHeaderText(251, 240, 104);
inline const QColor kButtonText(13, 117, 20);
inline const QColor kCream(255, 251, 240);
inline const QColor kSchemeBackground(0, 128, 128);
inline constexpr int kHeaderHeight = 26;

// Tahoma where it exists; elsewhere a sans face of similar width.
QFont FormFont(int pointSize = 8, bool bold = false);

// Gives a form (the about box, or the scrolled form inside a dialog) a fixed size of at least the given
// one (the layout may need a little more where the platform's font is wider than the one the sizes were
// drawn for).
void FixFormSize(QWidget& form, int width, int height);

// A section header: dark green panel with a bold light-yellow caption.
QLabel* NewHeader(QWidget* parent, const char* objectName, const QString& caption);

// A flat button with a dark green caption: the bold 11-point commands and the 8-point "Выбрать".
QToolButton* NewSpeedButton(QWidget* parent, const char* objectName, const QString& caption, int pointSize,
                            bool bold);

// The cream table panel of a dialog, with a sunken frame.
QFrame* NewCreamPanel(QWidget* parent, const char* objectName);

// A bold 10-point value label of a dialog row.
QLabel* NewValueLabel(QWidget* parent, const QString& text);

// Blue, underlined, with the hand cursor.
void StyleAsLink(QLabel& label);

}  // namespace formstyle

}  // namespace balka
