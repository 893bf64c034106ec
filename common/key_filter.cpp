#include "common/key_filter.h"

#include <algorithm>
#include <string_view>

#include "common/utf8.h"

namespace balka {

namespace {

bool IsDigit(char32_t key) {
    return key >= U'0' && key <= U'9';
}

// Replaces the selection (or inserts at the caret) with "0" and puts the caret at newCaret.
EditChange InsertZero(const EditState& edit, std::size_t insertAt, std::size_t newCaret) {
    const std::size_t length = edit.SelectionLength;
    const std::size_t from = Utf8Offset(edit.Text, insertAt);
    const std::size_t to = Utf8Offset(edit.Text, insertAt + length);
    std::string text = edit.Text.substr(0, from) + "0" + edit.Text.substr(to);
    const std::size_t caret = std::min(newCaret, Utf8Length(text));
    return EditChange{std::move(text), caret};
}

// The edit with the selection replaced by the character (or the character put at the caret).
EditState Typed(const EditState& edit, char32_t key) {
    const std::size_t at = edit.SelectionLength > 0 ? edit.SelectionStart : edit.Caret;
    const std::size_t from = Utf8Offset(edit.Text, at);
    const std::size_t to = Utf8Offset(edit.Text, at + edit.SelectionLength);
    std::string character;
    AppendUtf8(character, key);
    EditState typed;
    typed.Text = edit.Text.substr(0, from) + character + edit.Text.substr(to);
    typed.Caret = at + 1;
    typed.SelectionStart = typed.Caret;
    return typed;
}

}  // namespace

KeyFilterResult NumericKeyFilter(const EditState& edit, char32_t key, char decimalSeparator) {
    if (IsDigit(key) || key == kBackspaceKey || key == kEnterKey) {
        return {key, std::nullopt};
    }
    if (key != U'.' && key != U',') {
        return {};
    }

    const char32_t separator = static_cast<unsigned char>(decimalSeparator);
    const std::string_view text = edit.Text;
    const std::size_t selectionFrom = Utf8Offset(text, edit.SelectionStart);
    const std::size_t selectionTo = Utf8Offset(text, edit.SelectionStart + edit.SelectionLength);
    const std::string_view selected = text.substr(selectionFrom, selectionTo - selectionFrom);

    // One separator per number; typing over a selection that holds the separator replaces it.
    if (text.find(decimalSeparator) != std::string_view::npos &&
        selected.find(decimalSeparator) == std::string_view::npos) {
        return {};
    }
    // With a selection the key lands at its start, otherwise at the caret.
    const std::size_t position = edit.SelectionLength > 0 ? edit.SelectionStart : edit.Caret;
    if (text.find('-') != std::string_view::npos) {
        if (position <= 1) {
            return {separator, InsertZero(edit, position, 2)};
        }
        return {separator, std::nullopt};
    }
    // A number never starts with the separator.
    if (position == 0) {
        return {separator, InsertZero(edit, 0, 1)};
    }
    return {separator, std::nullopt};
}

std::optional<EditChange> FilteredInsertion(const EditState& edit, std::u32string_view text,
                                            char decimalSeparator) {
    EditState state = edit;
    bool inserted = false;
    for (const char32_t character : text) {
        const KeyFilterResult result = NumericKeyFilter(state, character, decimalSeparator);
        if (!result.Key || *result.Key == kBackspaceKey || *result.Key == kEnterKey) {
            continue;
        }
        if (result.Change) {
            state = EditState{result.Change->Text, result.Change->Caret, 0, result.Change->Caret};
        }
        state = Typed(state, *result.Key);
        inserted = true;
    }
    if (!inserted) {
        return std::nullopt;
    }
    return EditChange{state.Text, state.Caret};
}

}  // namespace balka
