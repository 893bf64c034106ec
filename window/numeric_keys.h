#pragma once

class QEvent;
class QKeyEvent;
class QLineEdit;
class QString;

namespace balka {

// The core's key filter applied to a real edit: what a key press in one of the numeric edits does, and
// what becomes of text pasted or dropped into it.

enum class NumericKeyAction {
    PassOn,    // the edit handles the key as usual (digits, Backspace, keys that type nothing, shortcuts)
    Consumed,  // the filter swallowed the key or typed its own text into the edit
    Enter,     // the Enter key passed the filter
};

// The edit's own shortcuts (select all, copy, cut, undo, redo) pass on; a paste goes through the filter.
NumericKeyAction FilterNumericKey(QLineEdit& edit, const QKeyEvent& event, char decimalSeparator);

// Puts text into the edit as typing it would, character by character through the filter, as one step
// that Ctrl+Z undoes.
void InsertThroughFilter(QLineEdit& edit, const QString& text, char decimalSeparator);

// The other ways text gets into an edit: the context menu's paste, the middle button's paste of the
// selection and a drop. Each goes through the filter; true when the event was handled here.
bool FilterNumericEditEvent(QLineEdit& edit, QEvent& event, char decimalSeparator);

}  // namespace balka
