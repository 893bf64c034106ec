#include "window/numeric_keys.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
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

// Makes the edit show the change by replacing only the stretch that differs, as typing over a selection
// does: unlike setting the whole text, this keeps the edit's undo history.
void Apply(QLineEdit& edit, const EditChange& change) {
    const QString before = edit.text();
    const QString after = Qs(change.Text);
    qsizetype same = 0;
    while (same < before.size() && same < after.size() && before[same] == after[same]) {
        ++same;
    }
    qsizetype sameAtEnd = 0;
    while (sameAtEnd < before.size() - same && sameAtEnd < after.size() - same &&
           before[before.size() - 1 - sameAtEnd] == after[after.size() - 1 - sameAtEnd]) {
        ++sameAtEnd;
    }
    const auto replaced = static_cast<int>(before.size() - same - sameAtEnd);
    if (replaced > 0) {
        edit.setSelection(static_cast<int>(same), replaced);
    } else {
        edit.deselect();
        edit.setCursorPosition(static_cast<int>(same));
    }
    edit.insert(after.mid(same, after.size() - same - sameAtEnd));
    edit.setCursorPosition(PositionAfterCharacters(after, change.Caret));
}

// A key pressed with Ctrl (Cmd on a Mac) is a shortcut of the edit, not a character; AltGr, which some
// systems report as Ctrl+Alt, still types.
bool IsShortcut(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (modifiers & Qt::ControlModifier) != 0 && (modifiers & Qt::AltModifier) == 0;
}

QString ClipboardText(QClipboard::Mode mode = QClipboard::Clipboard) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? clipboard->text(mode) : QString();
}

// The edit's own context menu, with its paste going through the filter.
void ShowContextMenu(QLineEdit& edit, const QContextMenuEvent& event, char decimalSeparator) {
    QMenu* menu = edit.createStandardContextMenu();
    if (menu == nullptr) {
        return;
    }
    for (QAction* action : menu->actions()) {
        // The paste entry is connected to the edit's paste by the slot's name or by its address, as the Qt
        // version has it.
        if (QObject::disconnect(action, &QAction::triggered, &edit, &QLineEdit::paste) ||
            QObject::disconnect(action, SIGNAL(triggered()), &edit, SLOT(paste()))) {
            QObject::connect(action, &QAction::triggered, &edit, [&edit, decimalSeparator] {
                InsertThroughFilter(edit, ClipboardText(), decimalSeparator);
            });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event.globalPos());
}

}  // namespace

void InsertThroughFilter(QLineEdit& edit, const QString& text, char decimalSeparator) {
    if (edit.isReadOnly()) {
        return;
    }
    const QList<uint> characters = text.toUcs4();
    const std::u32string typed(characters.begin(), characters.end());
    if (const std::optional<EditChange> change =
            FilteredInsertion(EditStateOf(edit), typed, decimalSeparator)) {
        Apply(edit, *change);
    }
}

bool FilterNumericEditEvent(QLineEdit& edit, QEvent& event, char decimalSeparator) {
    switch (event.type()) {
        case QEvent::ContextMenu:
            ShowContextMenu(edit, static_cast<const QContextMenuEvent&>(event), decimalSeparator);
            return true;
        case QEvent::MouseButtonRelease: {
            // X11 pastes the selection at a click of the middle button.
            const QClipboard* clipboard = QGuiApplication::clipboard();
            if (static_cast<const QMouseEvent&>(event).button() != Qt::MiddleButton || clipboard == nullptr ||
                !clipboard->supportsSelection()) {
                return false;
            }
            edit.deselect();
            InsertThroughFilter(edit, ClipboardText(QClipboard::Selection), decimalSeparator);
            return true;
        }
        case QEvent::Drop: {
            auto& drop = static_cast<QDropEvent&>(event);
            // Text moved within the edit was filtered when it came in.
            if (drop.source() == &edit || drop.mimeData() == nullptr || !drop.mimeData()->hasText()) {
                return false;
            }
            edit.deselect();
            edit.setCursorPosition(edit.cursorPositionAt(drop.position().toPoint()));
            InsertThroughFilter(edit, drop.mimeData()->text(), decimalSeparator);
            drop.setDropAction(Qt::CopyAction);
            drop.accept();
            return true;
        }
        default:
            return false;
    }
}

NumericKeyAction FilterNumericKey(QLineEdit& edit, const QKeyEvent& event, char decimalSeparator) {
    if (event.matches(QKeySequence::Paste)) {
        InsertThroughFilter(edit, ClipboardText(), decimalSeparator);
        return NumericKeyAction::Consumed;
    }
    if (IsShortcut(event)) {
        return NumericKeyAction::PassOn;
    }
    const std::optional<char32_t> typed = TypedCharacter(event);
    if (!typed) {
        return NumericKeyAction::PassOn;
    }
    const KeyFilterResult result = NumericKeyFilter(EditStateOf(edit), *typed, decimalSeparator);
    if (!result.Key) {
        return NumericKeyAction::Consumed;
    }
    if (result.Change) {
        Apply(edit, *result.Change);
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
