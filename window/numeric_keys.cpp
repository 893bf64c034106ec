#include "window/numeric_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

#include "common/key_filter.h"
#include "window/qt_text.h"

namespace balka {

namespace {

// The character a key press types; nothing for keys that move, delete or change the focus, which
// never reach the filter.
std::optional<char32_t> TypedCharacter(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return std::nullopt;
        default:
            break;
    }
    const QList<uint> text = event.text().toUcs4();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return static_cast<char32_t>(text.front());
}

// Positions of the filter count characters; those of the edit count UTF-16 units.
std::size_t CharactersBefore(const QString& text, int position) {
    return static_cast<std::size_t>(text.left(position).toUcs4().size());
}

int PositionAfterCharacters(const QString& text, std::size_t characters) {
    int position = 0;
    for (std::size_t i = 0; i < characters && position < text.size(); ++i) {
        position += text.at(position).isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
    }
    return position;
}

EditState EditStateOf(const QLineEdit& edit) {
    const QString text = edit.text();
    EditState state;
    state.Text = Utf8(text);
    state.Caret = CharactersBefore(text, edit.cursorPosition());
    if (edit.hasSelectedText()) {
        const int start = edit.selectionStart();
        state.SelectionStart = CharactersBefore(text, start);
        state.SelectionLength = CharactersBefore(text, start + static_cast<int>(edit.selectedText().size())) -
                                state.SelectionStart;
    } else {
        state.SelectionStart = state.Caret;
    }
    return state;
}

}  // namespace

NumericKeyAction FilterNumericKey(QLineEdit& edit, const QKeyEvent& event, char decimalSeparator) {
    const std::optional<char32_t> typed = TypedCharacter(event);
    if (!typed) {
        return NumericKeyAction::PassOn;
    }
    const KeyFilterResult result = NumericKeyFilter(EditStateOf(edit), *typed, decimalSeparator);
    if (!result.Key) {
        return NumericKeyAction::Consumed;
    }
    if (result.Change) {
        const QString text = Qs(result.Change->Text);
        edit.setText(text);
        edit.setCursorPosition(PositionAfterCharacters(text, result.Change->Caret));
    }
    if (*result.Key == kEnterKey) {
        return NumericKeyAction::Enter;
    }
    if (*result.Key == *typed && !result.Change) {
        return NumericKeyAction::PassOn;
    }
    const char32_t key = *result.Key;
    edit.insert(QString::fromUcs4(&key, 1));
    return NumericKeyAction::Consumed;
}

}  // namespace balka
