// What a key pressed on the keyboard does in the window: the window turns the key event
// into a key_stroke, the core decides (decide_key in core/keyboard.cpp), and the
// window carries the decision out: a key of the panel in front pressed, or one of the
// window's own commands (save, close, the menu, copy and paste, the history grid's
// and the data list's keys) run with the view it concerns.

#include "Unit_calc_main.h"

#include "controls/window_accessibility.h"
#include "keys/keyboard.h"
#include "qt_text.h"
#include "views/display_view.h"
#include "views/history_view.h"
#include "views/notepad_view.h"
#include "views/notice_view.h"
#include "views/stats_view.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include <cstddef>
#include <optional>
#include <string>

namespace {

// The key with its modifiers in portable text, the keypad's own flag left out: a digit
// or Enter on the keypad is the same key as on the main keyboard.
std::string chord_of(const QKeyEvent& key)
{
    const QKeySequence chord(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key.key())));
    return chord.toString(QKeySequence::PortableText).toStdString();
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

key_focus Tfm_calc_main::keyboard_focus() const
{
    if (notepad_->has_focus()) return key_focus::notepad;
    if (history_->has_focus()) return key_focus::history_grid;
    if (stats_->list_has_focus()) return key_focus::data_list;
    return key_focus::elsewhere;
}

bool Tfm_calc_main::handle_key_press(const QKeyEvent& key)
{
    key_stroke stroke;
    stroke.chord = chord_of(key);
    stroke.typed = typed_character(key);
    stroke.command_modifier = (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    stroke.focus = keyboard_focus();
    const key_decision decision = decide_key(stroke, calc_mode() ? panel::calculator : panel::statistics);
    switch (decision.what) {
    case key_decision::kind::leave_to_widget: return false;
    case key_decision::kind::press_key: press(decision.key); return true;
    case key_decision::kind::run_command: run_window_command(decision.command); return true;
    }
    return false;
}

void Tfm_calc_main::run_window_command(window_command command)
{
    switch (command) {
    case window_command::save_notepad: notepad_->save(); return;
    case window_command::close_window: close(); return;
    case window_command::open_menu: history_->open_menu_from_keyboard(display_->group()); return;
    case window_command::copy_entry: calculator_->copy(); return;
    case window_command::copy_history_rows: history_->copy_selected_rows(*calculator_); return;
    case window_command::paste:
        // As a key does: a notice of an earlier key or paste must not stay over what
        // this paste did.
        notice_->dismiss();
        calculator_->paste(QGuiApplication::clipboard()->text().toStdString());
        end_of_key();
        return;
    case window_command::recall_history_row: history_->recall_selected_row(*calculator_); return;
    case window_command::remove_list_item:
        if (const std::optional<std::size_t> item = stats_->selected_item()) calculator_->remove_list_item(*item);
        end_of_key();
        return;
    case window_command::undo: step_through_undo(&calculator::undo); return;
    case window_command::redo: step_through_undo(&calculator::redo); return;
    }
}

// Undo and redo act as a key does: the notice of the key before goes, and the entry of
// the panel in front is spoken as a result is, also when it equals the one it replaces
// (the restored entry line then sends nothing by itself).
void Tfm_calc_main::step_through_undo(void (calculator::*undo_or_redo)())
{
    notice_->dismiss();
    const QString entry_before = front_entry_text();
    ((*calculator_).*undo_or_redo)();
    // What the step put back is kept as a key's change is: at once.
    end_of_key();
    const QString entry_after = front_entry_text();
    if (entry_after == entry_before) announce_text_again(front_entry(), entry_after);
}

QWidget& Tfm_calc_main::front_entry() const
{
    return calc_mode() ? display_->entry_line() : stats_->entry();
}

QString Tfm_calc_main::front_entry_text() const
{
    return calc_mode() ? to_qstring(calculator_->keypad().input_text()) : to_qstring(calculator_->statistics().entry());
}
