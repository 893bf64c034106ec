#pragma once

class QKeyEvent;
class QLineEdit;

namespace balka {

// The core's key filter applied to a real edit: what a key press in one of the numeric edits does.

enum class NumericKeyAction {
    PassOn,    // the edit handles the key as usual (digits, Backspace, keys that type nothing)
    Consumed,  // the filter swallowed the key or typed its own text into the edit
    Enter,     // the Enter key passed the filter
};

NumericKeyAction FilterNumericKey(QLineEdit& edit, const QKeyEvent& event, char decimalSeparator);

}  // namespace balka
