// The names of the keys a paste plan presses.

#include "paste/paste_key_names.h"

#include <variant>

namespace paste_test {

namespace {

// Name of one key: a key whose action holds no calculator_action reads "?"; digit and binary
// operator keys read as their one character, and the rest read by their keypad label.
std::string key_name(const keypad_key& key)
{
    const calculator_action* action = std::get_if<calculator_action>(&key.action);
    if (action == nullptr) return "?";
    using enum calculator_action;
    switch (*action) {
    case digit:
    case binary_operator: return std::string(1, key.character);
    case point: return ".";
    case clear_entry: return "ce";
    case change_sign: return "±";
    case exponent: return "exp";
    case open_parenthesis: return "(";
    case close_parenthesis: return ")";
    case equals: return "=";
    // Keys a paste never presses.
    case backspace:
    case clear_all:
    case toggle_scientific:
    case inv_function:
    case toggle_inv:
    case function:
    case reciprocal:
    case percent:
    case angle_unit:
    case show_statistics_panel: return "?";
    }
    // Reached only for a value that matches none of the listed enumerators.
    return "?";
}

}  // namespace

std::string key_names(const std::vector<keypad_key>& keys)
{
    std::string names;
    for (const keypad_key& key : keys) {
        // A blank goes before every name but the first, so no keys give "" and there is never a
        // trailing blank.
        if (!names.empty()) names += ' ';
        names += key_name(key);
    }
    return names;
}

}  // namespace paste_test
