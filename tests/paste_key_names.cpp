// The names of the keys a paste plan presses.

#include "paste_key_names.h"

namespace paste_test {

namespace {

// Digit keys and operator keys share one action per group and are named by the character they
// carry; any action not listed here shows as "?".
std::string key_name(const keypad_key& key)
{
    switch (key.action) {
    case key_action::bt_0Click:
        return std::string(1, key.character);
    case key_action::bt_dotClick:
        return ".";
    case key_action::bt_ceClick:
        return "ce";
    case key_action::bt_negtiveClick:
        return "±";
    case key_action::bt_expClick:
        return "exp";
    case key_action::bt_plusClick:
        return std::string(1, key.character);
    case key_action::bt_left_calClick:
        return "(";
    case key_action::bt_right_calClick:
        return ")";
    case key_action::bt_eqClick:
        return "=";
    default:
        return "?";
    }
}

}  // namespace

// Names are separated by one space with none before the first, so an empty plan gives an empty
// string and four keys give "ce 1 . 5".
std::string key_names(const std::vector<keypad_key>& keys)
{
    std::string names;
    for (const keypad_key& key : keys) {
        if (!names.empty()) names += ' ';
        names += key_name(key);
    }
    return names;
}

}  // namespace paste_test
