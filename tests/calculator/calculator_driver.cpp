/*
 * Turns the driver's blank-separated words into key presses on a calculator. controls_of_word maps
 * a word to objectNames, key_of_control maps each objectName to a key through the calculator and
 * statistics key tables, and calculator_driver::press presses those keys in order. The short-word
 * table and the digit table hold only objectNames, so every word ends in the same table lookup
 * that a click on the control uses. A word is read as an objectName first, then as a number, then
 * as a short word, so a short word never hides a control of the same name.
 */
#include "calculator/calculator_driver.h"

#include "keys/key_table.h"
#include "keys/panel_keys.h"
#include "keys/stats_key_table.h"

#include <array>

namespace {

// Each short word is only another spelling of one control's objectName, so that a
// word presses exactly the key a click on that control presses.
constexpr std::array<short_word, 44> words{{
    {"bs", "bt_backspace"},
    {"ce", "bt_ce"},
    {"c", "bt_c"},
    {"neg", "bt_negtive"},
    {"exp", "bt_exp"},
    {"fe", "bt_f_e"},
    {"+", "bt_plus"},
    {"-", "bt_minus"},
    {"*", "bt_multi"},
    {"/", "bt_div"},
    {"^", "bt_sqr_y"},
    {"yroot", "bt_sqrt_y"},
    {"mod", "bt_mod"},
    {"(", "bt_left_cal"},
    {")", "bt_right_cal"},
    {"=", "bt_eq"},
    {"sqrt", "bt_sqrt"},
    {"log", "bt_log"},
    {"fact", "bt_n_plus"},
    {"sqr", "bt_sqr"},
    {"cube", "bt_sqr_3"},
    {"cuberoot", "TntButton3"},
    {"powten", "bt_10x"},
    {"1/x", "bt_div_x"},
    {"%", "bt_nouse"},
    {"ln", "bt_ln"},
    {"sin", "bt_sin"},
    {"cos", "bt_cos"},
    {"tan", "bt_tan"},
    {"sinh", "bt_sinh"},
    {"cosh", "bt_cosh"},
    {"tanh", "bt_tanh"},
    {"int", "bt_int"},
    {"dms", "bt_dms"},
    {"pi", "bt_pi"},
    {"inv", "bt_inv"},
    // The angle switches: "deg" is never the Inv function of bt_dms.
    {"deg", "rb_degree"},
    {"rad", "rb_radian"},
    {"grad", "rb_gradient"},
    {"mc", "bt_mc"},
    {"mr", "bt_mr"},
    {"ms", "bt_ms"},
    {"m+", "bt_m_inc"},
    {"m-", "bt_m_dec"},
}};

// Indexed by digit value: '7' - '0' is 7, so "7" reads as bt_7.
constexpr std::array<std::string_view, 10> digit_controls = {"bt_0", "bt_1", "bt_2", "bt_3", "bt_4",
                                                             "bt_5", "bt_6", "bt_7", "bt_8", "bt_9"};

// True for a word made only of digits and points, with any count of points: "1.5", "." and "1.2.5"
// pass. "-5" and "1/x" fail at their first character that is not a digit, and "" fails up front.
[[nodiscard]] bool is_number(std::string_view word) noexcept
{
    if (word.empty()) return false;
    for (const char c : word) {
        if (c != '.' && (c < '0' || c > '9')) return false;
    }
    return true;
}

}  // namespace

std::optional<keypad_key> key_of_control(std::string_view name)
{
    // The calculator table is searched first, so a name in both tables gets the calculator panel's
    // key.
    if (const key_row* row = find_key(panel::calculator, name)) return row->key;
    if (const key_row* row = find_key(panel::statistics, name)) return row->key;
    return std::nullopt;
}

std::span<const short_word> short_words() noexcept
{
    return words;
}

std::vector<std::string_view> controls_of_word(std::string_view word)
{
    if (key_of_control(word)) return {word};
    if (is_number(word)) {
        std::vector<std::string_view> controls;
        // Each character becomes one control: "1.5" gives bt_1, bt_dot, bt_5.
        for (const char c : word) controls.push_back(c == '.' ? "bt_dot" : digit_controls[static_cast<std::size_t>(c - '0')]);
        return controls;
    }
    for (const short_word& row : words) {
        if (row.word == word) return {row.control};
    }
    return {};
}

bool calculator_driver::press(std::string_view words_to_press)
{
    while (!words_to_press.empty()) {
        // A word ends at the next blank, and the last word runs to the end of the text; doubled,
        // leading or trailing blanks leave empty words, which are skipped.
        const std::size_t blank = words_to_press.find(' ');
        const std::string_view word = words_to_press.substr(0, blank);
        words_to_press = blank == std::string_view::npos ? std::string_view{} : words_to_press.substr(blank + 1);
        if (word.empty()) continue;
        // Undo and redo are no keys of either panel but the window's commands.
        if (word == "undo" || word == "redo") {
            word == "undo" ? calc.undo() : calc.redo();
            continue;
        }
        const std::vector<std::string_view> controls = controls_of_word(word);
        // Returning here leaves every earlier key pressed: "7 + nonsense 2" shows 7 + and never
        // presses 2.
        if (controls.empty()) return false;
        for (const std::string_view control : controls) {
            const std::optional<keypad_key> key = key_of_control(control);
            // A control that is no key stops the word midway, after its earlier controls were
            // already pressed.
            if (!key) return false;
            calc.press(*key);
        }
    }
    return true;
}
