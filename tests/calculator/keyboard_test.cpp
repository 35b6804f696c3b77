// What each key on the keyboard does, decided by the core from the key stroke alone:
// the window's own keys, the notepad's, the history grid's and the data list's, and
// every key of both tables by its characters and its shortcut.

#include "keys/key_table.h"
#include "keys/keyboard.h"
#include "keys/panel_keys.h"
#include "keys/stats_key_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

using kind = key_decision::kind;

key_stroke stroke(std::string_view chord, char typed = '\0', key_focus focus = key_focus::elsewhere,
                  bool command_modifier = false)
{
    return {std::string(chord), typed, command_modifier, focus};
}

key_decision command(window_command what)
{
    return {kind::run_command, {}, what};
}

key_decision pressed(std::string_view control)
{
    const key_row* row = find_key(panel::calculator, control);
    if (row == nullptr) row = find_key(panel::statistics, control);
    EXPECT_NE(row, nullptr) << control;
    return row == nullptr ? key_decision{} : key_decision{kind::press_key, row->key, {}};
}

const key_decision left_alone{};

struct keyboard_case {
    std::string_view name;
    key_stroke stroke;
    panel front;
    key_decision expected;
};

void PrintTo(const keyboard_case& row, std::ostream* out)
{
    *out << row.name << " [" << row.stroke.chord << "]";
}

class keyboard_rules : public testing::TestWithParam<keyboard_case> {};

TEST_P(keyboard_rules, decide_what_the_key_does)
{
    const keyboard_case& row = GetParam();
    EXPECT_EQ(decide_key(row.stroke, row.front), row.expected);
}

constexpr panel calc = panel::calculator;
constexpr panel stats = panel::statistics;

const keyboard_case keyboard_cases[] = {
    // The window's own keys work everywhere, in the notepad too.
    {"ctrl_s_saves_the_notepad", stroke("Ctrl+S", 's', key_focus::notepad, true), calc,
     command(window_command::save_notepad)},
    {"ctrl_q_closes", stroke("Ctrl+Q", 'q', key_focus::elsewhere, true), stats, command(window_command::close_window)},
    // The notepad keeps every other key, its own copy and paste and the digits included.
    {"the_notepad_keeps_digits", stroke("7", '7', key_focus::notepad), calc, left_alone},
    {"the_notepad_keeps_paste", stroke("Ctrl+V", 'v', key_focus::notepad, true), calc, left_alone},
    {"the_notepad_keeps_return", stroke("Return", '\r', key_focus::notepad), calc, left_alone},
    {"the_notepad_keeps_the_menu_key", stroke("Menu", '\0', key_focus::notepad), calc, left_alone},
    {"the_notepad_keeps_its_undo", stroke("Ctrl+Z", 'z', key_focus::notepad, true), calc, left_alone},
    {"the_notepad_keeps_its_redo", stroke("Ctrl+Y", 'y', key_focus::notepad, true), calc, left_alone},
    // The menu, copy and paste.
    {"menu_key_opens_the_menu", stroke("Menu"), calc, command(window_command::open_menu)},
    {"shift_f10_opens_the_menu", stroke("Shift+F10"), stats, command(window_command::open_menu)},
    {"ctrl_c_copies_the_entry", stroke("Ctrl+C", 'c', key_focus::elsewhere, true), calc,
     command(window_command::copy_entry)},
    {"ctrl_insert_copies", stroke("Ctrl+Ins", '\0', key_focus::data_list, true), stats,
     command(window_command::copy_entry)},
    {"copy_on_the_history_copies_its_rows", stroke("Ctrl+C", 'c', key_focus::history_grid, true), calc,
     command(window_command::copy_history_rows)},
    {"ctrl_v_pastes", stroke("Ctrl+V", 'v', key_focus::elsewhere, true), calc, command(window_command::paste)},
    // Undo and redo on either panel, from the history grid and the data list too.
    {"ctrl_z_undoes", stroke("Ctrl+Z", 'z', key_focus::elsewhere, true), calc, command(window_command::undo)},
    {"ctrl_z_undoes_from_the_data_list", stroke("Ctrl+Z", 'z', key_focus::data_list, true), stats,
     command(window_command::undo)},
    {"ctrl_y_redoes", stroke("Ctrl+Y", 'y', key_focus::elsewhere, true), stats, command(window_command::redo)},
    {"ctrl_shift_z_redoes", stroke("Ctrl+Shift+Z", 'Z', key_focus::history_grid, true), calc,
     command(window_command::redo)},
    {"shift_insert_pastes", stroke("Shift+Ins"), stats, command(window_command::paste)},
    // Return recalls on the history grid and is "=" elsewhere.
    {"return_on_the_history_recalls_its_row", stroke("Return", '\r', key_focus::history_grid), calc,
     command(window_command::recall_history_row)},
    {"keypad_enter_on_the_history_recalls_too", stroke("Enter", '\r', key_focus::history_grid), calc,
     command(window_command::recall_history_row)},
    {"return_elsewhere_is_equals", stroke("Return", '\r'), calc, pressed("bt_eq")},
    {"return_on_the_statistics_panel_adds", stroke("Return", '\r'), stats, pressed("bt_tj_add")},
    // Delete: CE on the calculator panel, the selected item on the statistics panel.
    {"delete_is_clear_entry", stroke("Del"), calc, pressed("bt_ce")},
    {"delete_removes_the_list_item", stroke("Del", '\x7f', key_focus::data_list), stats,
     command(window_command::remove_list_item)},
    // Shortcuts of the panel in front, and only of that panel.
    {"f3_is_degrees", stroke("F3"), calc, pressed("rb_degree")},
    {"f9_is_the_calculators_sign", stroke("F9"), calc, pressed("bt_negtive")},
    {"f9_is_the_statistics_sign", stroke("F9"), stats, pressed("btnEqual")},
    {"ctrl_l_is_the_panels_mc", stroke("Ctrl+L", 'l', key_focus::elsewhere, true), stats, pressed("bt_mc_sta")},
    {"alt_s_is_sinh_not_sin", stroke("Alt+S", 's', key_focus::elsewhere, true), calc, pressed("bt_sinh")},
    {"f3_means_nothing_on_the_statistics_panel", stroke("F3"), stats, left_alone},
    // Characters: letters in either case, Ctrl+M and Ctrl+H as Return and Backspace.
    {"s_is_sine", stroke("S", 's'), calc, pressed("bt_sin")},
    {"shift_s_is_sine_too", stroke("Shift+S", 'S'), calc, pressed("bt_sin")},
    {"s_is_the_sum_on_the_statistics_panel", stroke("S", 's'), stats, pressed("btnMul")},
    {"v_switches_f_e", stroke("V", 'v'), calc, pressed("bt_f_e")},
    {"a_digit_on_the_data_list_is_a_digit", stroke("4", '4', key_focus::data_list), stats, pressed("bt_tj_4")},
    {"a_digit_on_the_history_is_a_digit", stroke("4", '4', key_focus::history_grid), calc, pressed("bt_4")},
    {"ctrl_m_is_equals", stroke("Ctrl+M", '\r', key_focus::elsewhere, true), calc, pressed("bt_eq")},
    {"ctrl_h_is_backspace", stroke("Ctrl+H", '\b', key_focus::elsewhere, true), calc, pressed("bt_backspace")},
    {"ctrl_with_a_letter_is_no_letter", stroke("Ctrl+T", 't', key_focus::elsewhere, true), calc, left_alone},
    {"percent_is_the_percent_key", stroke("Shift+%", '%'), calc, pressed("bt_nouse")},
    {"a_key_without_a_character", stroke("F12"), calc, left_alone},
};

INSTANTIATE_TEST_SUITE_P(keys, keyboard_rules, testing::ValuesIn(keyboard_cases),
                         [](const auto& row) { return std::string(row.param.name); });

// Every row of both tables: each character it lists and its shortcut press its key
// while its panel is in front.
TEST(keyboard_tables, every_character_and_shortcut_of_a_row_presses_its_key)
{
    for (const panel front : {calc, stats}) {
        for (const key_row& row : front == calc ? calculator_keys() : statistics_keys()) {
            const key_decision expected{kind::press_key, row.key, {}};
            for (const char typed : row.keyboard) {
                EXPECT_EQ(decide_key(stroke(std::string(1, typed), typed), front), expected)
                    << row.name << " typed as " << static_cast<int>(typed);
            }
            if (!row.shortcut.empty()) {
                EXPECT_EQ(decide_key(stroke(row.shortcut, '\0', key_focus::elsewhere, true), front), expected)
                    << row.name << " by " << row.shortcut;
            }
        }
    }
}

}  // namespace
