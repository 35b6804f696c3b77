#pragma once
// What one key of either panel does, as a value: the action and what the action needs
// (the digit or operator character, the engine's function names, the angle unit). The
// key tables give every on-screen key one; the window's switches and the keyboard use
// the same values, and calculator::press takes them all.

#include <cstdint>
#include <string_view>

// One action per key handler; keys that share a handler share an action and differ in
// their keypad_key's data. Named after the handlers of the two panels.
enum class key_action : std::uint8_t {
    none,  // no key: what a default keypad_key does

    // The calculator panel.
    bt_0Click,  // a digit: character '0' ... '9'
    bt_dotClick,
    bt_backspaceClick,
    bt_ceClick,
    bt_cClick,
    bt_negtiveClick,
    bt_expClick,
    bt_f_eClick,
    bt_plusClick,  // an operator: character one of "+-*/^#%"
    bt_left_calClick,
    bt_right_calClick,
    bt_eqClick,
    bt_lnClick,  // the ten keys Inv relabels: function_off, function_on
    bt_invClick,
    bt_logClick,  // the function keys Inv leaves alone: function_off
    bt_n_plusClick,
    bt_sqrClick,
    bt_sqr_3Click,
    bt_sqrt_3Click,
    bt_sqrtClick,
    bt_10_xClick,
    bt_div_xClick,
    percent,  // a percentage of the value before + or -, a hundredth otherwise
    rb_degreeClick,  // an angle unit: angle_unit
    bt_mcClick,
    bt_mrClick,
    bt_msClick,
    bt_m_incClick,
    bt_m_decClick,
    bt_tjClick,  // to the statistics panel

    // The statistics panel.
    bt_tj_numberClick,  // a digit: character '0' ... '9'
    bt_dot_tjClick,
    btnBackClick,
    btnEqualClick,  // the sign change, despite its name
    btn3Click,      // C
    btn2Click,      // CAD
    bt_tj_addClick,
    btnSubClick,     // mean
    btn5Click,       // mean of squares
    btnMulClick,     // sum
    btn6Click,       // sum of squares
    btnDivideClick,  // population standard deviation
    btn7Click,       // sample standard deviation
    bt_tj_calClick,  // back to the calculator panel
    bt_mc_staClick,  // MC of the statistics panel: the same register, this panel's entry state
    bt_mr_staClick,
    bt_ms_staClick,
    bt_m_plus_staClick,
    bt_m_minus_staClick,
};

struct keypad_key {
    key_action action = key_action::none;
    char character = '\0';
    std::string_view function_off;
    std::string_view function_on;
    std::int32_t angle_unit = 0;

    friend constexpr bool operator==(const keypad_key&, const keypad_key&) = default;
};

// The keys' values, by what they carry.
[[nodiscard]] constexpr keypad_key plain_key(key_action action) noexcept
{
    keypad_key key;
    key.action = action;
    return key;
}

[[nodiscard]] constexpr keypad_key character_key(key_action action, char character) noexcept
{
    keypad_key key = plain_key(action);
    key.character = character;
    return key;
}

[[nodiscard]] constexpr keypad_key digit_key_of(key_action action, int digit) noexcept
{
    return character_key(action, static_cast<char>('0' + digit));
}

[[nodiscard]] constexpr keypad_key function_key_of(key_action action, std::string_view function_off,
                                                   std::string_view function_on = {}) noexcept
{
    keypad_key key = plain_key(action);
    key.function_off = function_off;
    key.function_on = function_on;
    return key;
}

[[nodiscard]] constexpr keypad_key angle_key(std::int32_t unit) noexcept
{
    keypad_key key = plain_key(key_action::rb_degreeClick);
    key.angle_unit = unit;
    return key;
}
