#pragma once
// What one key of either panel does, as a value: the action and what the action needs
// (the digit or operator character, the engine's function names, the angle unit, the
// statistic, the panel a memory key sits on). The key tables give every on-screen key
// one; the keyboard and the paste plans use the same values, and calculator::press
// takes them all.
//
// The actions come in three kinds, by who carries them out: the calculator panel's
// keypad, the statistics panel's keypad, and the memory register the two panels share.
// A key holds an action of one kind, so that each kind's handler names its own actions
// and no others.

#include "keys/panel.h"
#include "statistics/statistics.h"

#include <cstdint>
#include <string_view>
#include <variant>

// The calculator panel's keys (calc_keypad). Keys that differ only in their data share
// an action.
enum class calculator_action : std::uint8_t {
    digit,  // character '0' ... '9'
    point,
    backspace,
    clear_entry,  // CE
    clear_all,    // C
    change_sign,
    exponent,           // Exp: the entry goes on in the exponent
    toggle_scientific,  // F-E: the fixed form or the scientific one
    binary_operator,    // character one of "+-*/^#%"
    open_parenthesis,
    close_parenthesis,
    equals,
    inv_function,  // the ten keys Inv relabels: function_off, function_on
    toggle_inv,
    function,  // a function key Inv leaves alone: function_off
    reciprocal,
    percent,  // a percentage of the value before + or -, a hundredth otherwise
    angle_unit,  // angle_unit
    show_statistics_panel,
};

// The statistics panel's keys (stats_keypad).
enum class statistics_action : std::uint8_t {
    digit,  // character '0' ... '9'
    point,
    backspace,
    change_sign,
    clear_entry,  // C: the list and its count stay
    clear_list,   // CAD
    add,          // the entry joins the list
    statistic,    // the statistic of the list: which_statistic
    show_calculator_panel,
};

// The memory keys. Both panels have them and both work on the one register, each with
// its own entry and entry state: entry_panel says which.
enum class memory_action : std::uint8_t { clear, recall, store, add, subtract };

// What a key does; std::monostate is no key at all, what a default keypad_key does.
using key_action = std::variant<std::monostate, calculator_action, statistics_action, memory_action>;

struct keypad_key {
    key_action action{};
    char character = '\0';
    std::string_view function_off{};
    std::string_view function_on{};
    std::int32_t angle_unit = 0;
    statistic which_statistic = statistic::mean;
    panel entry_panel = panel::calculator;

    friend constexpr bool operator==(const keypad_key&, const keypad_key&) = default;
};

// Whether the key does this action.
template <class action_kind>
[[nodiscard]] constexpr bool has_action(const keypad_key& key, action_kind action) noexcept
{
    const action_kind* held = std::get_if<action_kind>(&key.action);
    return held != nullptr && *held == action;
}

// The keys' values, by what they carry.
[[nodiscard]] constexpr keypad_key plain_key(key_action action) noexcept
{
    return {.action = action};
}

[[nodiscard]] constexpr keypad_key character_key(key_action action, char character) noexcept
{
    return {.action = action, .character = character};
}

// calculator_action::digit or statistics_action::digit.
[[nodiscard]] constexpr keypad_key digit_key_of(key_action action, int digit) noexcept
{
    return character_key(action, static_cast<char>('0' + digit));
}

// calculator_action::function or calculator_action::inv_function.
[[nodiscard]] constexpr keypad_key function_key_of(calculator_action action, std::string_view function_off,
                                                   std::string_view function_on = {}) noexcept
{
    return {.action = action, .function_off = function_off, .function_on = function_on};
}

[[nodiscard]] constexpr keypad_key angle_key(std::int32_t unit) noexcept
{
    return {.action = calculator_action::angle_unit, .angle_unit = unit};
}

[[nodiscard]] constexpr keypad_key statistic_key_of(statistic which) noexcept
{
    return {.action = statistics_action::statistic, .which_statistic = which};
}

[[nodiscard]] constexpr keypad_key memory_key_of(memory_action action, panel entry_panel) noexcept
{
    return {.action = action, .entry_panel = entry_panel};
}
