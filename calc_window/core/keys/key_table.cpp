#include "keys/key_table.h"

#include "cad_cal.h"
#include "keypad/calc_keypad.h"
#include "keys/key_font.h"

#include <array>

namespace {

using namespace key_fonts;

// Inv captions give their sizes in points at 96 dpi: 12pt = 16px, 10pt = 13px, 8pt = 11px.
constexpr int pt10 = 13;
constexpr int pt8 = 11;
// The inverse hyperbolic captions ("cosh⁻¹") are the widest: at 8pt they reach the
// key's frame. One pixel less keeps each caption 2 pixels inside its key at 100 % and
// 200 %, and the three alike.
constexpr int inv_hyperbolic_pixels = 10;

constexpr key_row key(std::string_view name, std::string_view caption, std::string_view accessible_name,
                      key_font font, int column, int row, keypad_key action, std::string_view keyboard = {})
{
    key_row k;
    k.name = name;
    k.caption = caption;
    k.accessible_name = accessible_name;
    k.font = font;
    k.place = grid_place(column, row);
    k.key = action;
    k.keyboard = keyboard;
    return k;
}

constexpr key_row digit(std::string_view name, std::string_view caption, std::string_view accessible_name,
                        int column, int row, int value)
{
    return key(name, caption, accessible_name, arial_19, column, row, digit_key_of(calculator_action::digit, value),
               caption);
}

// The seven operator keys share one action and carry their operator character, one
// of calc_keypad::operator_chars ("+-*/^#%"). The four arithmetic ones show the
// typographic signs (× ÷ + −, the minus U+2212 rather than the hyphen) in one font and
// size, so that they read alike; they still type, say and write "+-*/".
constexpr key_row operator_key(std::string_view name, std::string_view caption, std::string_view accessible_name,
                               key_font font, int column, int row, char op, std::string_view keyboard = {})
{
    return key(name, caption, accessible_name, font, column, row, character_key(calculator_action::binary_operator, op), keyboard);
}

// The function keys that Inv leaves alone carry the engine's name of their function.
constexpr key_row function(std::string_view name, std::string_view caption, std::string_view accessible_name,
                           key_font font, int column, int row, std::string_view function_name)
{
    return key(name, caption, accessible_name, font, column, row,
               function_key_of(calculator_action::function, function_name), {});
}

// What an Inv key shows, says and applies in one position of the Inv switch.
struct inv_face {
    std::string_view caption;
    std::string_view accessible_name;
    int pixels = 0;  // 0: the size of the key's font
    std::string_view function;
};

// The ten keys that Inv relabels, and whose function it switches.
constexpr key_row inv_key(std::string_view name, key_font font, int column, int row, inv_face off, inv_face on)
{
    key_row k = key(name, off.caption, off.accessible_name, font, column, row,
                    function_key_of(calculator_action::inv_function, off.function, on.function));
    k.inv_caption = on.caption;
    k.inv_accessible_name = on.accessible_name;
    k.inv_font_pixels = on.pixels;
    return k;
}

constexpr key_row spanning(key_row k, int column_span, int row_span)
{
    k.place.width = key_width + grid_step_x * (column_span - 1);
    k.place.height = key_height + grid_step_y * (row_span - 1);
    return k;
}

// The switches stand beside the grid, in frames of their own.
constexpr key_row switch_row(std::string_view name, control_kind kind, std::string_view caption,
                             std::string_view accessible_name, key_font font, key_rect place, keypad_key action)
{
    key_row k;
    k.name = name;
    k.kind = kind;
    k.caption = caption;
    k.accessible_name = accessible_name;
    k.font = font;
    k.place = place;
    k.key = action;
    return k;
}

using enum control_kind;

constexpr keypad_key press(calculator_action action)
{
    return plain_key(action);
}

// The memory keys here work on this panel's entry.
constexpr keypad_key memory(memory_action action)
{
    return memory_key_of(action, panel::calculator);
}

// The switches, then the keys row by row, left to right. Row 0, columns 0-4 of the
// grid hold the angle switches and row 5, column 0 the F-E switch.
constexpr std::array keys{
    with_keys(switch_row("rb_degree", angle_switch, "度", "度", song_12, {20, 10, 61, 17},
                         angle_key(cad_cal::angle_degrees)), {}, "F3"),
    with_keys(switch_row("rb_radian", angle_switch, "弧度", "弧度", song_12, {94, 10, 62, 17},
                         angle_key(cad_cal::angle_radians)), {}, "F4"),
    with_keys(switch_row("rb_gradient", angle_switch, "梯度", "梯度", song_12, {162, 10, 56, 17},
                         angle_key(cad_cal::angle_gradians)), {}, "F5"),
    with_keys(switch_row("bt_f_e", toggle_switch, "F-E", "科学计数法", symbol_13, {11, 194, 35, 26},
                         press(calculator_action::toggle_scientific)), "vV"),

    with_keys(key("bt_mc", "MC", "记忆清除", symbol_13, 5, 0, memory(memory_action::clear)), {}, "Ctrl+L"),
    with_keys(key("bt_mr", "MR", "记忆读取", symbol_13, 6, 0, memory(memory_action::recall)), {}, "Ctrl+R"),
    with_keys(key("bt_ms", "MS", "存储", symbol_13, 7, 0, memory(memory_action::store)), {}, "Ctrl+Shift+M"),
    with_keys(key("bt_m_inc", "M+", "记忆加", symbol_13, 8, 0, memory(memory_action::add)), {}, "Ctrl+P"),
    with_keys(key("bt_m_dec", "M-", "记忆减", symbol_13, 9, 0, memory(memory_action::subtract)), {}, "Ctrl+Shift+P"),

    with_keys(key("bt_tj", "统计", "统计", song_12, 0, 1, press(calculator_action::show_statistics_panel)), {}, "F6"),
    with_keys(key("bt_inv", "Inv", "反函数", symbol_13, 1, 1, press(calculator_action::toggle_inv)), "iI"),
    with_keys(inv_key("bt_ln", symbol_13, 2, 1, {"ln", "自然对数", 0, "ln"}, {"eˣ", "e的乘方", pt10, "powe"}), "nN"),
    key("bt_left_cal", "(", "左括号", symbol_16, 3, 1, press(calculator_action::open_parenthesis), "("),
    key("bt_right_cal", ")", "右括号", symbol_16, 4, 1, press(calculator_action::close_parenthesis), ")"),
    key("bt_backspace", "←", "退格", consolas_20_bold, 5, 1, press(calculator_action::backspace), "\b"),
    with_keys(key("bt_ce", "CE", "清除输入", symbol_13, 6, 1, press(calculator_action::clear_entry)), {}, "Del"),
    with_keys(key("bt_c", "C", "全部清除", symbol_13, 7, 1, press(calculator_action::clear_all)), {}, "Esc"),
    with_keys(key("bt_negtive", "±", "正负号", symbol_19, 8, 1, press(calculator_action::change_sign)), {}, "F9"),
    with_keys(function("bt_sqrt", "√", "平方根", symbol_16, 9, 1, "sqrt"), "@"),

    with_keys(inv_key("bt_int", symbol_13, 0, 2, {"Int", "取整", 0, "int"}, {"Frac", "取小数部分", pt8, "frac"}), ";"),
    with_keys(inv_key("bt_sinh", symbol_13, 1, 2, {"sinh", "双曲正弦", 0, "sinh"},
            {"sinh⁻¹", "反双曲正弦", inv_hyperbolic_pixels, "asinh"}), {}, "Alt+S"),
    with_keys(inv_key("bt_sin", symbol_13, 2, 2, {"sin", "正弦", 0, "sin"}, {"sin⁻¹", "反正弦", pt8, "asin"}), "sS"),
    with_keys(function("bt_sqr", "𝑥²", "平方", symbol_16, 3, 2, "sqr"), "qQ"),
    with_keys(function("bt_n_plus", "n!", "阶乘", symbol_16, 4, 2, "fact"), "!"),
    digit("bt_7", "7", "七", 5, 2, 7),
    digit("bt_8", "8", "八", 6, 2, 8),
    digit("bt_9", "9", "九", 7, 2, 9),
    operator_key("bt_div", "÷", "除", symbol_19, 8, 2, '/', "/"),
    key("bt_nouse", "%", "百分比", symbol_16, 9, 2, press(calculator_action::percent), "%"),

    with_keys(inv_key("bt_dms", symbol_13, 0, 3, {"dms", "度分秒", 0, "dms"}, {"deg", "十进制度数", pt10, "deg"}), "dD"),
    with_keys(inv_key("bt_cosh", symbol_13, 1, 3, {"cosh", "双曲余弦", 0, "cosh"},
            {"cosh⁻¹", "反双曲余弦", inv_hyperbolic_pixels, "acosh"}), {}, "Alt+C"),
    with_keys(inv_key("bt_cos", symbol_13, 2, 3, {"cos", "余弦", 0, "cos"}, {"cos⁻¹", "反余弦", pt8, "acos"}), "cC"),
    with_keys(operator_key("bt_sqr_y", "𝑥ʸ", "乘方", symbol_16, 3, 3, '^'), "^"),
    with_keys(operator_key("bt_sqrt_y", "ʸ√𝑥", "开方", symbol_16, 4, 3, '#'), "yY"),
    digit("bt_4", "4", "四", 5, 3, 4),
    digit("bt_5", "5", "五", 6, 3, 5),
    digit("bt_6", "6", "六", 7, 3, 6),
    operator_key("bt_multi", "×", "乘", symbol_19, 8, 3, '*', "*"),
    with_keys(key("bt_div_x", "1/x", "倒数", symbol_16, 9, 3, press(calculator_action::reciprocal)), "rR"),

    with_keys(inv_key("bt_pi", song_16, 0, 4, {"π", "圆周率", 0, name_pi}, {"2*π", "两倍圆周率", pt8, name_two_pi}), "pP"),
    with_keys(inv_key("bt_tanh", symbol_13, 1, 4, {"tanh", "双曲正切", 0, "tanh"},
            {"tanh⁻¹", "反双曲正切", inv_hyperbolic_pixels, "atanh"}), {}, "Alt+T"),
    with_keys(inv_key("bt_tan", symbol_13, 2, 4, {"tan", "正切", 0, "tan"}, {"tan⁻¹", "反正切", pt8, "atan"}), "tT"),
    with_keys(function("bt_sqr_3", "𝑥³", "立方", symbol_16, 3, 4, "cube"), "#"),
    with_keys(function("TntButton3", "∛𝑥", "立方根", symbol_16, 4, 4, "cuberoot"), "bB"),
    digit("bt_1", "1", "一", 5, 4, 1),
    digit("bt_2", "2", "二", 6, 4, 2),
    digit("bt_3", "3", "三", 7, 4, 3),
    operator_key("bt_minus", "−", "减", symbol_19, 8, 4, '-', "-"),
    // Return, the blank and "=" all mean "=".
    spanning(key("bt_eq", "=", "等于", arial_24, 9, 4, press(calculator_action::equals), "= \r"), 1, 2),

    with_keys(key("bt_exp", "Exp", "指数", symbol_13, 1, 5, press(calculator_action::exponent)), "eE"),
    with_keys(operator_key("bt_mod", "Mod", "取模", symbol_11, 2, 5, '%'), "mM"),
    with_keys(function("bt_log", "log", "常用对数", symbol_13, 3, 5, "log"), "lL"),
    with_keys(function("bt_10x", "10ˣ", "十的乘方", symbol_16, 4, 5, "powten"), "gG"),
    spanning(digit("bt_0", "0", "零", 5, 5, 0), 2, 1),
    key("bt_dot", ".", "小数点", courier_19_bold, 7, 5, press(calculator_action::point), "."),
    operator_key("bt_plus", "+", "加", symbol_19, 8, 5, '+', "+"),
};

}  // namespace

std::span<const key_row> calculator_keys() noexcept
{
    return keys;
}
