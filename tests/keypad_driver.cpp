/*
 * Turns key names into calc_keypad calls, as a user's key presses would make them. press splits a
 * blank-separated string into names and hands each to press_key. press_key tries the special names
 * first, then numbers, then fixed names, operators and the two function tables. A name matching
 * none of them throws std::invalid_argument.
 */
#include "keypad_driver.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace {

struct inv_key_names {
    std::string_view key, name_off, name_on;
};

// Each Inv key is called by its Inv-off name, and both the off and on engine names are passed to
// inv_function_key. The last row takes its names from the constants name_pi and name_two_pi.
constexpr std::array<inv_key_names, 10> inv_keys = {{
    {"ln", "ln", "powe"},
    {"sin", "sin", "asin"},
    {"cos", "cos", "acos"},
    {"tan", "tan", "atan"},
    {"sinh", "sinh", "asinh"},
    {"cosh", "cosh", "acosh"},
    {"tanh", "tanh", "atanh"},
    {"int", "int", "frac"},
    {"dms", "dms", "deg"},
    {"pi", name_pi, name_two_pi},
}};

constexpr std::array<std::string_view, 7> plain_function_keys = {"sqrt", "log", "fact", "sqr", "cube", "cuberoot", "powten"};

}  // namespace

keypad_driver::keypad_driver() : keypad(engine, display)
{
    // The keypad starts in the state that one press of the clear key leaves.
    keypad.c_key();  // start-up runs the clear key once
}

void keypad_driver::press(std::string_view keys)
{
    // Runs of blanks give empty names, which are skipped: "1  +" presses "1" and then "+". The
    // last name has no blank after it, so find gives npos and the loop ends.
    while (!keys.empty()) {
        const std::size_t blank = keys.find(' ');
        const std::string_view key = keys.substr(0, blank);
        if (!key.empty()) press_key(key);
        keys = blank == std::string_view::npos ? std::string_view{} : keys.substr(blank + 1);
    }
}

void keypad_driver::press_key(std::string_view key)
{
    // This must come before the digit test, since "1/x" starts with a digit and would otherwise be
    // typed as digits.
    if (key == "1/x") return keypad.reciprocal_key();
    // A name starting with a digit is typed one character at a time: "2.5" presses digit 2, point,
    // then digit 5.
    if (key.front() >= '0' && key.front() <= '9') {
        for (const char c : key) {
            if (c == '.') keypad.point_key();
            else keypad.digit_key(c - '0');
        }
        return;
    }
    if (key == ".") return keypad.point_key();
    if (key == "bs") return keypad.backspace_key();
    if (key == "ce") return keypad.ce_key();
    if (key == "c") return keypad.c_key();
    if (key == "neg") return keypad.negate_key();
    if (key == "exp") return keypad.exp_key();
    if (key == "fe") return keypad.fe_key();
    // These two operators have word names and are sent as the characters '#' and '%'.
    if (key == "yroot") return keypad.operator_key('#');
    if (key == "mod") return keypad.operator_key('%');
    // Any other one-character name listed in calc_keypad::operator_chars is sent as that operator.
    if (key.size() == 1 && calc_keypad::operator_chars.find(key.front()) != std::string_view::npos) {
        return keypad.operator_key(key.front());
    }
    if (key == "(") return keypad.left_paren_key();
    if (key == ")") return keypad.right_paren_key();
    if (key == "=") return keypad.equals_key();
    if (key == "inv") return keypad.inv_key();
    if (key == "deg") return keypad.angle_unit_key(cad_cal::angle_degrees);
    if (key == "rad") return keypad.angle_unit_key(cad_cal::angle_radians);
    if (key == "grad") return keypad.angle_unit_key(cad_cal::angle_gradians);
    for (const auto& names : inv_keys) {
        if (key == names.key) return keypad.inv_function_key(names.name_off, names.name_on);
    }
    for (const std::string_view name : plain_function_keys) {
        if (key == name) return keypad.function_key(name);
    }
    // An unknown name fails loudly rather than being passed over, so a misspelt key in a test
    // cannot go unnoticed.
    throw std::invalid_argument("unknown key name: " + std::string(key));
}
