#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace balka {

// What the numeric edits let through while the user types: digits, one decimal separator, Backspace
// and Enter. The filter is pure; the window applies its result to the real edit.

// The edit as the filter sees it. Positions count characters, not bytes.
struct EditState {
    std::string Text;  // UTF-8
    std::size_t SelectionStart = 0;
    std::size_t SelectionLength = 0;
    std::size_t Caret = 0;  // number of characters before the caret
};

// A change the filter makes to the edit before the typed key lands: the new text and caret, with no
// selection left.
struct EditChange {
    std::string Text;
    std::size_t Caret = 0;

    bool operator==(const EditChange&) const = default;
};

struct KeyFilterResult {
    // The character that goes on to the edit (a full stop or comma comes out as the decimal
    // separator); empty when the key is swallowed.
    std::optional<char32_t> Key;
    // The filter's own change of the edit, applied before Key.
    std::optional<EditChange> Change;
};

inline constexpr char32_t kBackspaceKey = 8;
inline constexpr char32_t kEnterKey = 13;

KeyFilterResult NumericKeyFilter(const EditState& edit, char32_t key, char decimalSeparator);

// Text pasted or dropped into the edit goes through the same filter, character by character, as if typed:
// it replaces the selection (or lands at the caret), a full stop or comma comes out as the separator, and
// what the filter refuses (letters, blanks, a second separator) is dropped, as are the control characters
// that typing would pass (Backspace and Enter edit nothing here). The edit afterwards, with the caret
// after the text put in; nothing when no character gets through, and the edit stays as it was.
std::optional<EditChange> FilteredInsertion(const EditState& edit, std::u32string_view text,
                                            char decimalSeparator);

}  // namespace balka
