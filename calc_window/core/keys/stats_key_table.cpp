#include "keys/stats_key_table.h"

#include "keys/key_font.h"

#include <array>

namespace {

using namespace key_fonts;

// A key's place: most keys have the grid's size.
constexpr key_rect at(int left, int top, int width = 40)
{
    return {left, top, width, 32};
}

// A key's caption and the words that say what it does.
struct key_face {
    std::string_view caption;
    std::string_view accessible_name;
};

constexpr key_row key(std::string_view name, key_face face, key_font font, key_rect place, control_kind kind,
                      keypad_key action, std::string_view keyboard = {})
{
    key_row k;
    k.name = name;
    k.kind = kind;
    k.caption = face.caption;
    k.accessible_name = face.accessible_name;
    k.font = font;
    k.place = place;
    k.key = action;
    k.keyboard = keyboard;
    return k;
}

// The digits are push keys in Arial; each types its own caption and carries its digit
// for the one digit action.
constexpr key_row digit(std::string_view name, key_face face, key_rect place, int value)
{
    return key(name, face, arial_19, place, control_kind::push_key, digit_key_of(statistics_action::digit, value),
               face.caption);
}

constexpr keypad_key press(statistics_action action)
{
    return plain_key(action);
}

// The six statistic keys share one action and carry their statistic.
constexpr keypad_key press(statistic which)
{
    return statistic_key_of(which);
}

// The memory keys here work on this panel's entry and entry state.
constexpr keypad_key memory(memory_action action)
{
    return memory_key_of(action, panel::statistics);
}

// Flat keys are drawn without a frame and never take the keyboard focus, so that
// typing after a click still reaches whatever had the focus.
constexpr auto push = control_kind::push_key;
constexpr auto flat = control_kind::flat_key;

// The six statistics show their symbols in standard Unicode: a combining macron for
// the bar, the mathematical italic x, and sub- and superscript digits.
constexpr std::array keys{
    key("btnBack", {"←", "退格"}, consolas_20_bold, at(238, 99), flat, press(statistics_action::backspace), "\b"),
    with_keys(key("btn2", {"CAD", "清除数据"}, symbol_13, at(284, 99), flat, press(statistics_action::clear_list)), {},
              "Ctrl+Shift+Del"),
    with_keys(key("btn3", {"C", "清除"}, symbol_13, at(330, 99), flat, press(statistics_action::clear_entry)), {}, "Esc"),
    with_keys(key("bt_tj_cal", {"计算器", "计算器"}, song_15, at(376, 99, 86), flat,
                  press(statistics_action::show_calculator_panel)), {}, "F6"),

    with_keys(key("bt_mc_sta", {"MC", "记忆清除"}, symbol_13, at(238, 61), push, memory(memory_action::clear)), {},
              "Ctrl+L"),
    with_keys(key("bt_mr_sta", {"MR", "记忆读取"}, symbol_13, at(284, 61), push, memory(memory_action::recall)), {},
              "Ctrl+R"),
    with_keys(key("bt_ms_sta", {"MS", "存储"}, symbol_13, at(330, 61), push, memory(memory_action::store)), {},
              "Ctrl+Shift+M"),
    with_keys(key("bt_m_plus_sta", {"M+", "记忆加"}, symbol_13, at(376, 61), push, memory(memory_action::add)), {},
              "Ctrl+P"),
    with_keys(key("bt_m_minus_sta", {"M-", "记忆减"}, symbol_13, at(422, 61), push, memory(memory_action::subtract)),
              {}, "Ctrl+Shift+P"),

    digit("bt_tj_7", {"7", "七"}, at(238, 137), 7),
    digit("bt_tj_8", {"8", "八"}, at(284, 137), 8),
    digit("bt_tj_9", {"9", "九"}, at(330, 137), 9),
    with_keys(key("btnSub", {"x̄", "平均值"}, symbol_16, at(376, 137), push, press(statistic::mean)), "aA"),
    // The mean of the squares, not its root: "平方平均值" would name the root mean square.
    with_keys(key("btn5", {"x̄²", "平方的平均值"}, symbol_16, at(422, 137), push, press(statistic::mean_of_squares)),
              "qQ"),

    digit("bt_tj_4", {"4", "四"}, at(238, 175), 4),
    digit("bt_tj_5", {"5", "五"}, at(284, 175), 5),
    digit("bt_tj_6", {"6", "六"}, at(330, 175), 6),
    with_keys(key("btnMul", {"∑𝑥", "总和"}, symbol_13, at(376, 175), push, press(statistic::sum)), "sS"),
    with_keys(key("btn6", {"∑𝑥²", "平方和"}, symbol_13, at(422, 175), push, press(statistic::sum_of_squares)), "wW"),

    digit("bt_tj_1", {"1", "一"}, at(238, 213), 1),
    digit("bt_tj_2", {"2", "二"}, at(284, 213), 2),
    digit("bt_tj_3", {"3", "三"}, at(330, 213), 3),
    with_keys(key("btnDivide", {"σₙ", "总体标准差"}, symbol_16, at(376, 213), push, press(statistic::population_sd)),
              "dD"),
    with_keys(key("btn7", {"σₙ₋₁", "样本标准差"}, symbol_16, at(422, 213), push, press(statistic::sample_sd)), "nN"),

    digit("bt_tj_0", {"0", "零"}, at(238, 251, 86), 0),
    key("bt_dot_tj", {".", "小数点"}, courier_19_bold, at(330, 251), push, press(statistics_action::point), "."),
    with_keys(key("btnEqual", {"±", "正负号"}, symbol_16, at(376, 251), flat, press(statistics_action::change_sign)), {},
              "F9"),
    // Return and the blank both add the entry to the list.
    key("bt_tj_add", {"Add", "添加"}, symbol_13, at(422, 251), flat, press(statistics_action::add), " \r"),
};

}  // namespace

std::span<const key_row> statistics_keys() noexcept
{
    return keys;
}
