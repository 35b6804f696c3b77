// How calculator::press hands each key to the one who carries it out: the calculator
// panel's keypad, the statistics panel's, or the memory register both share.

#include "calculator.h"

#include <variant>

namespace {

// One call operator per alternative of a variant, for std::visit.
template <class... handlers>
struct overloaded : handlers... {
    using handlers::operator()...;
};
template <class... handlers>
overloaded(handlers...) -> overloaded<handlers...>;

// The memory keys of each panel, on that panel's entry and entry state. True when
// the key changed the register in a way both marks must show.
bool press_memory(calc_keypad& keypad, memory_register& memory, memory_action action)
{
    switch (action) {
    case memory_action::clear: keypad.mc_key(memory); return true;
    case memory_action::recall: keypad.mr_key(memory); return false;
    case memory_action::store: return keypad.ms_key(memory);
    case memory_action::add: return keypad.m_plus_key(memory);
    case memory_action::subtract: return keypad.m_minus_key(memory);
    }
    return false;
}

// The statistics panel recalls in the calculator's F-E form.
bool press_memory(stats_keypad& keypad, memory_register& memory, memory_action action, bool fe_mode)
{
    switch (action) {
    case memory_action::clear: keypad.mc_key(memory); return true;
    case memory_action::recall: keypad.mr_key(memory, fe_mode); return false;
    case memory_action::store: return keypad.ms_key(memory);
    case memory_action::add: return keypad.m_plus_key(memory);
    case memory_action::subtract: return keypad.m_minus_key(memory);
    }
    return false;
}

}  // namespace

// Each kind of action goes to its own handler, whose switch names every action of
// that kind without a default: a new action no switch handles is a compiler warning
// rather than a key that silently does nothing.
void calculator::act(const keypad_key& key)
{
    std::visit(overloaded{
                   [](std::monostate) {},
                   [this, &key](calculator_action action) { calculator_key(action, key); },
                   [this, &key](statistics_action action) { statistics_key(action, key); },
                   [this, &key](memory_action action) { memory_key(action, key.entry_panel); },
               },
               key.action);
}

void calculator::calculator_key(calculator_action action, const keypad_key& key)
{
    using enum calculator_action;
    switch (action) {
    case digit:
        keypad_.digit_key(key.character - '0');
        // The panels keep separate entries: typing here ends one begun on the other.
        stats_keypad_.end_typing();
        return;
    case point:
        keypad_.point_key();
        stats_keypad_.end_typing();
        return;
    case backspace: keypad_.backspace_key(); return;
    case clear_entry: keypad_.ce_key(); return;
    case clear_all: keypad_.c_key(); return;
    case change_sign: keypad_.negate_key(); return;
    case exponent: keypad_.exp_key(); return;
    case toggle_scientific: keypad_.fe_key(); return;
    case binary_operator: keypad_.operator_key(key.character); return;
    case open_parenthesis: keypad_.left_paren_key(); return;
    case close_parenthesis: keypad_.right_paren_key(); return;
    case equals: keypad_.equals_key(); return;
    case inv_function: keypad_.inv_function_key(key.function_off, key.function_on); return;
    case toggle_inv: keypad_.inv_key(); return;
    case function: keypad_.function_key(key.function_off); return;
    case reciprocal: keypad_.reciprocal_key(); return;
    case percent: keypad_.percent_key(); return;
    case angle_unit:
        keypad_.angle_unit_key(key.angle_unit);
        display_.show_angle_unit(key.angle_unit);
        return;
    case show_statistics_panel: bring_to_front(panel::statistics); return;
    }
}

void calculator::statistics_key(statistics_action action, const keypad_key& key)
{
    using enum statistics_action;
    switch (action) {
    case digit:
        stats_keypad_.digit_key(key.character - '0');
        keypad_.end_typing();
        return;
    case point:
        stats_keypad_.point_key();
        keypad_.end_typing();
        return;
    case backspace: stats_keypad_.backspace_key(); return;
    case change_sign: stats_keypad_.negate_key(); return;
    case clear_entry: stats_keypad_.c_key(); return;
    case clear_list: clear_statistics_list(); return;
    case add:
        if (stats_keypad_.add_key()) {
            note(items_appended{1, {}, std::nullopt});
        } else {
            display_.show_notice(beyond_bound_notice());
        }
        return;
    case statistic: stats_keypad_.statistic_key(key.which_statistic); return;
    case show_calculator_panel: bring_to_front(panel::calculator); return;
    }
}

// One register serves both panels; each panel's keys work on that panel's entry and
// entry state, and both marks always show the same.
void calculator::memory_key(memory_action action, panel entry_panel)
{
    bool acted = false;
    switch (entry_panel) {
    case panel::calculator: acted = press_memory(keypad_, memory_, action); break;
    case panel::statistics: acted = press_memory(stats_keypad_, memory_, action, keypad_.fe_mode()); break;
    }
    // Every memory key that acted shows both marks, also when M-'s near-zero rule left
    // the register empty (a blank on both, where the calculator's mark was still the
    // empty text of start-up). One that was ignored (an entry of plain "0", or the
    // calculator's failure state) and MR leave them alone.
    if (acted) display_.show_memory_mark(memory_.mark_text());
}
