// What the soak knows of the keys: the kind of every control, typed character and
// key with modifiers on the panel in front, read from the two key tables, and the
// controls a click may hit and the keys with modifiers the stream presses.

#include "soak/soak_events.h"

#include "keys/key_table.h"
#include "keys/panel_keys.h"
#include "keys/stats_key_table.h"

#include <algorithm>
#include <array>
#include <variant>

namespace soak {

namespace {

// The controls of the calculator panel that are not keys of its table.
constexpr std::array<std::string_view, 3> angle_switches{"rb_degree", "rb_radian", "rb_gradient"};
// The F-E switch is not a key of the table either, but it gets the fe kind, the same kind as the
// table's toggle_scientific action.
constexpr std::string_view fe_switch = "bt_f_e";
// The statistics panel's control that is not a key of its table.
constexpr std::string_view data_list = "lst1";

// A key that carries no action counts as disabled.
key_kind kind_of(std::monostate)
{
    return key_kind::disabled;
}

key_kind kind_of(calculator_action action)
{
    using enum calculator_action;
    // Several actions share one kind. The inverse and plain functions, the reciprocal and percent
    // all report function, and the two parentheses both report parenthesis.
    switch (action) {
    case digit: return key_kind::digit;
    case point: return key_kind::point;
    case binary_operator: return key_kind::operator_key;
    case open_parenthesis:
    case close_parenthesis: return key_kind::parenthesis;
    case equals: return key_kind::equals;
    case inv_function:
    case function:
    case reciprocal:
    case percent: return key_kind::function;
    case backspace:
    case clear_entry:
    case change_sign:
    case exponent: return key_kind::editing;
    case clear_all: return key_kind::clear;
    case toggle_inv: return key_kind::inv;
    case show_statistics_panel: return key_kind::panel_switch;
    case toggle_scientific: return key_kind::fe;
    case angle_unit: return key_kind::angle;
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. Such a
    // value counts as disabled.
    return key_kind::disabled;
}

key_kind kind_of(statistics_action action)
{
    using enum statistics_action;
    // On this panel clear_entry reports clear, while on the calculator panel it reports editing.
    switch (action) {
    case digit: return key_kind::digit;
    case point: return key_kind::point;
    case backspace:
    case change_sign: return key_kind::editing;
    case clear_entry: return key_kind::clear;
    case clear_list: return key_kind::clear_list;
    case add: return key_kind::add;
    case statistic: return key_kind::statistic;
    case show_calculator_panel: return key_kind::panel_switch;
    }
    return key_kind::disabled;
}

key_kind kind_of(memory_action action)
{
    // Clear, store, add and subtract all report memory_change. Only recall has a kind of its own.
    switch (action) {
    case memory_action::clear:
    case memory_action::store:
    case memory_action::add:
    case memory_action::subtract: return key_kind::memory_change;
    case memory_action::recall: return key_kind::memory_recall;
    }
    return key_kind::disabled;
}

key_kind kind_of(const key_action& action)
{
    // Dispatches on the alternative the variant holds to the overloads above. The generic lambda
    // lets std::visit call it with each alternative's type.
    return std::visit([](auto held) { return kind_of(held); }, action);
}

}  // namespace

// The calculator table is searched first, then the statistics table, then the controls that
// neither table holds. A name found nowhere is disabled, and a name in both tables gets the
// calculator row's kind.
key_kind kind_of_control(std::string_view name)
{
    if (const key_row* key = find_key(panel::calculator, name); key != nullptr) return kind_of(key->key.action);
    if (const key_row* key = find_key(panel::statistics, name); key != nullptr) return kind_of(key->key.action);
    for (const std::string_view angle : angle_switches) {
        if (name == angle) return key_kind::angle;
    }
    if (name == fe_switch) return key_kind::fe;
    if (name == data_list) return key_kind::data_list;
    return key_kind::disabled;
}

key_kind kind_of_action(key_action action)
{
    return kind_of(action);
}

// Writes kind only when the panel in front has a key for the character. On false, kind keeps
// whatever it held before.
bool typed_key_kind(char typed, bool calculator_in_front, key_kind& kind)
{
    if (calculator_in_front) {
        const key_row* key = find_key_for_character(panel::calculator, typed);
        if (key == nullptr) return false;
        kind = kind_of(key->key.action);
        return true;
    }
    const key_row* key = find_key_for_character(panel::statistics, typed);
    if (key == nullptr) return false;
    kind = kind_of(key->key.action);
    return true;
}

bool chord_key_kind(std::string_view chord, bool calculator_in_front, key_kind& kind)
{
    // Rows without a shortcut have an empty one and would match an empty chord, so an empty chord
    // is refused first.
    if (chord.empty()) return false;
    if (calculator_in_front) {
        for (const key_row& key : calculator_keys()) {
            // On the calculator panel only enabled rows answer a chord, while statistics rows are
            // matched without that test. In both cases the first matching row wins.
            if (key.enabled && key.shortcut == chord) {
                kind = kind_of(key.key.action);
                return true;
            }
        }
        return false;
    }
    for (const key_row& key : statistics_keys()) {
        if (key.shortcut == chord) {
            kind = kind_of(key.key.action);
            return true;
        }
    }
    return false;
}

// Each shortcut of both tables and the clipboard, save and delete chords appear once, in the order
// first seen. This order is what the stream draws from.
std::vector<std::string_view> pressable_chords()
{
    std::vector<std::string_view> chords;
    const auto offer = [&chords](std::string_view chord) {
        // Skips empty shortcuts and duplicates. The linear find keeps the insertion order.
        if (!chord.empty() && std::ranges::find(chords, chord) == chords.end()) chords.push_back(chord);
    };
    // The keys' before the switches', as the stream has always offered them.
    for (const key_row& key : calculator_keys()) {
        if (is_push_key(key)) offer(key.shortcut);
    }
    for (const key_row& key : calculator_keys()) {
        if (!is_push_key(key)) offer(key.shortcut);
    }
    for (const key_row& key : statistics_keys()) offer(key.shortcut);
    for (const std::string_view chord : {copy_chord, copy_chord_2, paste_chord, paste_chord_2, save_chord, delete_chord}) {
        offer(chord);
    }
    return chords;
}

// With the calculator in front: its push keys, then the three angle switches and the F-E switch.
// Otherwise: every statistics row, then the data list. Calculator rows that are not push keys are
// never offered for a click.
std::vector<std::string_view> clickable_controls(bool calculator_in_front)
{
    std::vector<std::string_view> names;
    if (calculator_in_front) {
        // The keys, then the switches, as the stream has always offered them.
        for (const key_row& key : calculator_keys()) {
            if (is_push_key(key)) names.push_back(key.name);
        }
        names.insert(names.end(), angle_switches.begin(), angle_switches.end());
        names.push_back(fe_switch);
    } else {
        for (const key_row& key : statistics_keys()) names.push_back(key.name);
        names.push_back(data_list);
    }
    return names;
}

}  // namespace soak
