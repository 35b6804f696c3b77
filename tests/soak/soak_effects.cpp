// What an event is allowed to change, judged from the event and the window's state
// before it: which key it reaches on the panel in front (or the notepad, or the
// history grid), and what a paste or the tape must add.

#include "soak/soak_invariants.h"

#include "keys/key_table.h"
#include "keys/panel_keys.h"
#include "paste/paste_plan.h"
#include "statistics/exact_item.h"

namespace soak {

namespace {

// The angle switches and F-E sit on the calculator panel without being keys of its table.
bool on_calculator_panel(std::string_view control)
{
    const key_kind kind = kind_of_control(control);
    return find_key(panel::calculator, control) != nullptr || kind == key_kind::angle || kind == key_kind::fe;
}

bool starts_over(key_kind kind)
{
    switch (kind) {
    case key_kind::digit:
    case key_kind::point:
    case key_kind::parenthesis:
    case key_kind::function:
    case key_kind::editing:
    case key_kind::clear:
    case key_kind::memory_recall: return true;
    default: return false;
    }
}

// A paste of text on the panel in front: on the calculator panel the keys the text
// plans (the first of them decides whether a failure may end), on the statistics panel
// the numbers it holds.
event_effect paste_effect(std::string_view text, const window_snapshot& before)
{
    event_effect effect;
    if (before.calculator_in_front) {
        effect.calculator_paste = true;
        const calculator_paste plan = plan_calculator_paste(text);
        effect.may_start_over = plan.what != calculator_paste::kind::refused && !plan.keys.empty() &&
                                starts_over(kind_of_action(plan.keys.front().action));
        return effect;
    }
    effect.pastes_numbers = true;
    effect.pasted_numbers = plan_statistics_paste(text).numbers;
    return effect;
}

// Undo or redo as it reaches the calculator, with or without a step to take.
event_effect undo_effect(bool undo, const event_context& context)
{
    event_effect effect;
    effect.undo_or_redo = true;
    effect.undid = undo && context.can_undo;
    effect.redid = !undo && context.can_redo;
    // The step taken back may have started over on a failure, or led into one.
    effect.may_start_over = true;
    return effect;
}

}  // namespace

bool reads_clipboard(const soak_event& event)
{
    return (event.kind == event_kind::press && (event.control == paste_chord || event.control == paste_chord_2)) ||
           (event.kind == event_kind::menu && event.control == paste_item);
}

bool writes_tape(const soak_event& event)
{
    return event.kind == event_kind::menu && event.control == tape_item;
}

event_effect effect_of(const soak_event& event, const window_snapshot& before, const event_context& context)
{
    event_effect effect;
    key_kind kind = key_kind::disabled;
    switch (event.kind) {
    case event_kind::click:
        // A key of the panel behind is hidden: a click cannot reach it.
        if (on_calculator_panel(event.control) != before.calculator_in_front) return effect;
        kind = kind_of_control(event.control);
        break;
    case event_kind::type:
        if (before.notepad_has_focus) {
            effect.typed_into_notepad = true;
            return effect;
        }
        // Return on the history grid recalls its selected row instead.
        if (before.history_has_focus && event.typed == '\r') {
            effect.may_start_over = before.calculator_in_front;
            return effect;
        }
        if (!typed_key_kind(event.typed, before.calculator_in_front, kind)) return effect;
        break;
    case event_kind::press:
        // Every key but Ctrl+S and Ctrl+Q stays in the notepad: Ctrl+V pastes there.
        if (before.notepad_has_focus) {
            effect.typed_into_notepad = true;
            return effect;
        }
        if (event.control == paste_chord || event.control == paste_chord_2) return paste_effect(context.clipboard, before);
        if (event.control == undo_chord) return undo_effect(true, context);
        if (event.control == redo_chord || event.control == redo_chord_2) return undo_effect(false, context);
        if (event.control == delete_chord && !before.calculator_in_front) {
            effect.removes_selected_item = before.list_item_selected;
            return effect;
        }
        if (!chord_key_kind(event.control, before.calculator_in_front, kind)) return effect;
        break;
    case event_kind::paste:
        if (before.notepad_has_focus) {
            effect.typed_into_notepad = true;
            return effect;
        }
        return paste_effect(event.text, before);
    case event_kind::menu:
        // The menu's keys reach the notepad while it has the focus; a right click on
        // the entry line opens the menu all the same, on the calculator panel.
        if (before.notepad_has_focus && event.opener != menu_opener::right_click) {
            effect.typed_into_notepad = true;
            return effect;
        }
        // The entry line is on the calculator panel's header, hidden with it.
        if (event.opener == menu_opener::right_click && !before.calculator_in_front) return effect;
        if (event.control == tape_item) {
            effect.tape = true;
            effect.tape_lines = context.tape_lines;
            return effect;
        }
        if (event.control == paste_item) return paste_effect(context.clipboard, before);
        if (event.control == undo_item || event.control == redo_item) return undo_effect(event.control == undo_item, context);
        return effect;
    case event_kind::history_row:
        // A click on a row recalls its result on the calculator panel, as MR does.
        effect.may_start_over = before.calculator_in_front;
        return effect;
    case event_kind::restart:
        effect.restart = true;
        effect.may_start_over = true;
        return effect;
    case event_kind::enter_notepad:
    case event_kind::leave_notepad: return effect;
    }
    effect.memory_key = kind == key_kind::memory_change;
    effect.operator_key = before.calculator_in_front && kind == key_kind::operator_key;
    effect.calculator_key = before.calculator_in_front && kind != key_kind::disabled;
    effect.fe_key = kind == key_kind::fe;
    effect.may_start_over = before.calculator_in_front && starts_over(kind);
    // Add refuses a number with a digit beyond the list's bound (a statistic's result
    // continued by digits: 3.7E464 then 9 0).
    effect.add = kind == key_kind::add && !is_beyond_item_bound(before.stats_entry);
    effect.clear_list = kind == key_kind::clear_list;
    return effect;
}

}  // namespace soak
