/*
 * Tests NumericKeyFilter, which takes the edit's state (text, selection start, selection length
 * and caret, all counted in characters), a typed key and the regional decimal separator. It
 * returns the key to let through, possibly swapped for the separator, and an optional change that
 * rewrites the text and caret before the key lands. TypedEdit plays the part of the line edit: it
 * applies the change first, then the key, so whole typed strings can be checked. FilteredInsertion
 * runs pasted text through the same rules and returns the edit's new state as a single change.
 */
#include "common/key_filter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/utf8.h"

namespace balka {

namespace {

// An empty ExpectedKey means the key is swallowed, and an empty ExpectedChange means the filter
// leaves the edit's text and caret alone.
struct FilterCase {
    const char* Name;
    EditState Edit;
    char32_t Key;
    char Separator;
    std::optional<char32_t> ExpectedKey;
    std::optional<EditChange> ExpectedChange;
};

// No selection: the selection starts at the caret and has length zero.
EditState Caret(std::string text, std::size_t caret) {
    return EditState{std::move(text), caret, 0, caret};
}
// The caret sits at the end of the selection, as after selecting with the mouse from left to
// right.
EditState Selected(std::string text, std::size_t start, std::size_t length) {
    return EditState{std::move(text), start, length, start + length};
}

// Both the full stop and the comma become the separator. A second separator is refused unless the
// selection covers the one already there. A separator that would begin a number first gets a zero
// inserted through the change: for Caret("-5", 1) the change gives "-05" with the caret at 2, and
// the separator then lands there, giving "-0,5".
const FilterCase kCases[] = {
    {"digit passes", Caret("12", 2), U'3', ',', U'3', {}},
    {"backspace passes", Caret("12", 2), kBackspaceKey, ',', kBackspaceKey, {}},
    {"enter passes to the handler", Caret("12", 2), kEnterKey, ',', kEnterKey, {}},
    {"letter is swallowed", Caret("12", 2), U'a', ',', {}, {}},
    {"minus is swallowed", Caret("12", 0), U'-', ',', {}, {}},
    {"blank is swallowed", Caret("12", 1), U' ', ',', {}, {}},
    {"tab is swallowed", Caret("12", 1), U'\t', ',', {}, {}},
    {"Cyrillic letter is swallowed", Caret("12", 1), U'ю', ',', {}, {}},
    {"full stop becomes the separator", Caret("1", 1), U'.', ',', U',', {}},
    {"comma becomes the separator", Caret("1", 1), U',', '.', U'.', {}},
    {"a second separator is refused", Caret("1,5", 3), U'.', ',', {}, {}},
    {"a separator is refused when the selection does not hold the one there",
     Selected("12,5", 0, 1),
     U',',
     ',',
     {},
     {}},
    {"typing over a selected separator is allowed", Selected("12,5", 1, 2), U'.', ',', U',', {}},
    {"typing over everything at the start puts a zero first", Selected("1,5", 0, 3), U'.', ',', U',',
     EditChange{"0", 1}},
    {"separator into an empty edit follows a zero", Caret("", 0), U',', ',', U',', EditChange{"0", 1}},
    {"separator at the start of a number follows a zero", Caret("5", 0), U'.', ',', U',',
     EditChange{"05", 1}},
    {"separator after a minus follows a zero", Caret("-5", 1), U'.', ',', U',', EditChange{"-05", 2}},
    {"separator after a lone minus", Caret("-", 1), U'.', ',', U',', EditChange{"-0", 2}},
    {"separator before a minus", Caret("-5", 0), U'.', ',', U',', EditChange{"0-5", 2}},
    {"separator later in a negative number is typed as is", Caret("-5", 2), U'.', ',', U',', {}},
    {"selection over a negative number", Selected("-12", 0, 3), U'.', ',', U',', EditChange{"0", 1}},
    {"selection start decides, not the caret", EditState{"345", 0, 2, 2}, U'.', ',', U',',
     EditChange{"05", 1}},
    {"positions count characters, not bytes", Selected("жж7", 0, 2), U'.', ',', U',', EditChange{"07", 1}},
    {"a character after a Cyrillic one", Caret("ж5", 1), U'.', ',', U',', {}},
};

TEST(NumericKeyFilter, DecidesWhatReachesTheEdit) {
    for (const FilterCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        const KeyFilterResult result = NumericKeyFilter(c.Edit, c.Key, c.Separator);
        EXPECT_EQ(result.Key, c.ExpectedKey);
        EXPECT_EQ(result.Change, c.ExpectedChange);
    }
}

// A line edit that applies the filter and then, like the real one, puts the character at the caret.
// Enter never changes the text: the window's key handler swallows it after the filter.
class TypedEdit {
public:
    explicit TypedEdit(char separator) : separator_(separator) {}

    // The change is applied before the key because it moves the caret to where the key has to
    // land, and it collapses any selection.
    void Type(std::u32string keys) {
        for (const char32_t key : keys) {
            const KeyFilterResult result = NumericKeyFilter(state_, key, separator_);
            if (result.Change) {
                state_ = EditState{result.Change->Text, result.Change->Caret, 0, result.Change->Caret};
            }
            // A swallowed key does nothing; Enter is passed by the filter but changes no text
            // here.
            if (!result.Key || *result.Key == kEnterKey) {
                continue;
            }
            // Caret counts characters, so it is turned into a byte offset in the UTF-8 text before
            // editing.
            const std::size_t from = Utf8Offset(state_.Text, state_.Caret);
            if (*result.Key == kBackspaceKey) {
                if (state_.Caret > 0) {
                    const std::size_t before = Utf8Offset(state_.Text, state_.Caret - 1);
                    state_.Text.erase(before, from - before);
                    --state_.Caret;
                }
            } else {
                // The keys that reach this point in these cases are ASCII digits and separators,
                // one byte each.
                state_.Text.insert(from, 1, static_cast<char>(*result.Key));
                ++state_.Caret;
            }
            state_.SelectionStart = state_.Caret;
        }
    }

    const std::string& Text() const { return state_.Text; }

private:
    char separator_;
    EditState state_;
};

// Traces: in "1,2,3" the second ',' is refused, giving "1,23"; in "1.\b.5" the backspace removes
// the first separator, so the second is allowed, giving "1,5"; a lone "," on an empty edit gets
// the zero, giving "0,".
TEST(NumericKeyFilter, TypingProducesANumberInTheRegionalFormat) {
    struct TypingCase {
        std::u32string Keys;
        char Separator;
        std::string Expected;
    };
    const TypingCase cases[] = {
        {U"1.5", ',', "1,5"}, {U",", ',', "0,"},    {U"1,2,3", ',', "1,23"}, {U"-1a2", ',', "12"},
        {U"2,5", '.', "2.5"}, {U"12\r", ',', "12"}, {U"12\b3", ',', "13"},   {U"1.\b.5", ',', "1,5"},
    };
    for (const TypingCase& c : cases) {
        TypedEdit edit(c.Separator);
        edit.Type(c.Keys);
        EXPECT_EQ(edit.Text(), c.Expected);
    }
}

// Pasted text: every character through the filter as if typed, in one change of the edit.
TEST(FilteredInsertion, PastedTextGoesThroughTheFilter) {
    struct PasteCase {
        const char* Name;
        EditState Edit;
        std::u32string Text;
        char Separator;
        std::optional<EditChange> Expected;
    };
    // Example: in "15,5" the selection from 1 of length 2 covers "5,", and "7.2" replaces it as
    // "7,2", giving "17,25" with the caret at 4. When nothing passes, the result is nullopt and
    // even the selection stays.
    const PasteCase cases[] = {
        {"a full stop becomes the separator", Caret("", 0), U"1.2", ',', EditChange{"1,2", 3}},
        {"a comma becomes a full stop", Caret("", 0), U"1,2", '.', EditChange{"1.2", 3}},
        {"letters, blanks and signs are dropped", Caret("", 0), U" -1 2a3 кг\t", ',', EditChange{"123", 3}},
        {"the selection is replaced", Selected("15,5", 1, 2), U"7.2", ',', EditChange{"17,25", 4}},
        {"lands at the caret", Caret("15", 1), U"0", ',', EditChange{"105", 2}},
        {"a second separator is dropped", Caret("1,5", 3), U"2.5", ',', EditChange{"1,525", 5}},
        {"a number never starts with the separator", Caret("", 0), U".5", ',', EditChange{"0,5", 3}},
        {"line ends and backspaces edit nothing", Caret("1", 1), U"2\r\n\b3", ',', EditChange{"123", 3}},
        {"nothing gets through: the edit stays", Selected("15", 0, 2), U"abc", ',', std::nullopt},
        {"positions count characters", Caret("жж", 1), U"5", ',', EditChange{"ж5ж", 2}},
    };
    for (const PasteCase& c : cases) {
        EXPECT_EQ(FilteredInsertion(c.Edit, c.Text, c.Separator), c.Expected) << c.Name;
    }
}

}  // namespace

}  // namespace balka
