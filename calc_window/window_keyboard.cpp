// What a key pressed on the keyboard does in the window: the window's own keys (save,
// close, the menu, copy and paste), the history grid's and the data list's keys, and
// every key of the panel in front by its shortcut or its character.

#include "Unit_calc_main.h"

#include "qt_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <cstddef>

namespace {

// The key with its modifiers, the keypad's own flag left out: a digit or Enter on
// the keypad is the same key as on the main keyboard.
QKeySequence chord_of(const QKeyEvent& key)
{
    return QKeySequence(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key.key())));
}

bool is_chord(const QKeySequence& chord, QKeyCombination expected)
{
    return chord == QKeySequence(expected);
}

bool matches_shortcut(const QKeySequence& chord, std::string_view shortcut)
{
    return !shortcut.empty() && chord == QKeySequence::fromString(to_qstring(shortcut), QKeySequence::PortableText);
}

// Return and the keypad's Enter act as carriage return, whatever text they carry;
// other keys by the ASCII character they type.
char typed_character(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return '\r';
    const QString text = key.text();
    if (text.size() != 1 || text.front().unicode() > 0x7F) return '\0';
    return static_cast<char>(text.front().unicode());
}

}  // namespace

bool Tfm_calc_main::notepad_has_focus() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == m_note_ || m_note_->isAncestorOf(focus));
}

bool Tfm_calc_main::handle_key_press(const QKeyEvent& key)
{
    const QKeySequence chord = chord_of(key);
    // The window's own keys work everywhere, in the notepad too.
    if (is_chord(chord, Qt::CTRL | Qt::Key_S)) {
        save_notepad();
        return true;
    }
    if (is_chord(chord, Qt::CTRL | Qt::Key_Q)) {
        close();
        return true;
    }
    if (notepad_has_focus()) return false;

    if (key.key() == Qt::Key_Menu || is_chord(chord, Qt::SHIFT | Qt::Key_F10)) {
        open_popup_menu_from_keyboard();
        return true;
    }
    if (key.matches(QKeySequence::Copy) || is_chord(chord, Qt::CTRL | Qt::Key_Insert)) {
        if (sg_his_->hasFocus()) {
            copy_selected_history_rows();
        } else {
            calculator_->copy();
        }
        return true;
    }
    if (key.matches(QKeySequence::Paste) || is_chord(chord, Qt::SHIFT | Qt::Key_Insert)) {
        paste_clipboard();
        return true;
    }
    if (sg_his_->hasFocus() && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
        recall_selected_history_row();
        return true;
    }
    if (!calc_mode() && is_chord(chord, Qt::Key_Delete)) {
        if (const int row = lst1_->currentRow(); row >= 0 && lst1_->currentItem()->isSelected()) {
            calculator_->remove_list_item(static_cast<std::size_t>(row));
        }
        return true;
    }
    if (const keypad_key* pressed = key_for_shortcut(chord)) {
        press(*pressed);
        return true;
    }
    const char typed = typed_character(key);
    // With Ctrl or Alt held a letter is no letter key (Alt+S is sinh, not sin); the
    // control characters Ctrl+M and Ctrl+H still act as Return and Backspace.
    const bool printable = typed >= ' ';
    if (printable && (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
    return typed != '\0' && press_typed_key(typed);
}

const keypad_key* Tfm_calc_main::key_for_shortcut(const QKeySequence& chord) const
{
    if (calc_mode()) {
        for (const key_def& row : calculator_keys()) {
            if (row.enabled && matches_shortcut(chord, row.shortcut)) return &row.key;
        }
        for (const switch_def& row : calculator_switches()) {
            if (matches_shortcut(chord, row.shortcut)) return &row.key;
        }
        return nullptr;
    }
    for (const stats_key_def& row : statistics_keys()) {
        if (matches_shortcut(chord, row.shortcut)) return &row.key;
    }
    return nullptr;
}
