// The window is a view: every key of both panels, clicked or typed on the real window,
// does exactly what the same key pressed on a calculator core does, and what the core
// reports reaches the window's own controls.

#include "calculator/calculator_driver.h"
#include "keys/key_table.h"
#include "keys/stats_key_table.h"
#include "qt_text.h"
#include "window/window_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QRadioButton>
#include <QTest>

#include <cstddef>
#include <string>
#include <string_view>

namespace window_test {
namespace {

// The window and a core side by side after the same keys.
void expect_same_calculator(const Tfm_calc_main& window, const calculator_driver& core)
{
    // The memory label is compared with the core's mark; when the core has no mark, the label must
    // be empty.
    EXPECT_EQ(entry_line(window), core.display.input);
    EXPECT_EQ(expression_line(window), core.display.expr);
    EXPECT_EQ(label_text(window, "lb_mem"), core.display.mark.value_or(""));
}

// This is the statistics counterpart of the check above: it compares the entry, the list items and
// the statistics memory label. An absent mark here is compared with a single space rather than the
// empty string used for lb_mem.
void expect_same_statistics(const Tfm_calc_main& window, const calculator_driver& core)
{
    EXPECT_EQ(stats_entry(window), core.display.stats_entry);
    EXPECT_EQ(stats_items(window), core.display.items);
    EXPECT_EQ(label_text(window, "lb_m_sta"), core.display.mark.value_or(" "));
}

// Neither the window nor the core is reset between rows, so each row's key acts on what the
// earlier rows left behind. The two sides must stay in step across the whole table, not just
// within one row. Rows that are not enabled are skipped.
TEST_F(calculator_window, every_calculator_key_presses_its_row_key)
{
    calculator_driver core;
    for (const key_row& row : calculator_keys()) {
        if (!row.enabled) continue;
        SCOPED_TRACE(std::string(row.name));
        // A digit first, so that every key has an entry to act on.
        const std::string keys = "bt_7 " + std::string(row.name);
        ASSERT_TRUE(click_keys(window, keys));
        ASSERT_TRUE(core.press(keys));
        // A key that brings the statistics panel to the front leaves calc_mode false. Pressing
        // bt_tj_cal on both sides returns to the calculator, so the next row still presses a
        // calculator key.
        if (has_action(row.key, calculator_action::show_statistics_panel)) {
            EXPECT_FALSE(window.calc_mode());
            ASSERT_TRUE(click(window, "bt_tj_cal"));
            ASSERT_TRUE(core.press("bt_tj_cal"));
        }
        expect_same_calculator(window, core);
        // Message boxes are counted per row: the window's boxes are taken and the core's list is
        // cleared afterwards. The next row's comparison then counts only that row's boxes.
        EXPECT_EQ(watchdog.take_boxes().size(), core.display.boxes.size());
        core.display.boxes.clear();
    }
}

// This mirrors the calculator walk. bt_tj puts both sides on the statistics panel first, and every
// statistics row is pressed, enabled or not.
TEST_F(calculator_window, every_statistics_key_presses_its_row_key)
{
    calculator_driver core;
    ASSERT_TRUE(click(window, "bt_tj"));
    ASSERT_TRUE(core.press("bt_tj"));
    for (const key_row& row : statistics_keys()) {
        SCOPED_TRACE(std::string(row.name));
        const std::string keys = "bt_tj_7 " + std::string(row.name);
        ASSERT_TRUE(click_keys(window, keys));
        ASSERT_TRUE(core.press(keys));
        // Here the direction is reversed: a key that shows the calculator panel sets calc_mode,
        // and bt_tj puts both sides back on the statistics panel.
        if (has_action(row.key, statistics_action::show_calculator_panel)) {
            EXPECT_TRUE(window.calc_mode());
            ASSERT_TRUE(click(window, "bt_tj"));
            ASSERT_TRUE(core.press("bt_tj"));
        }
        expect_same_statistics(window, core);
        // The item count is checked on its own, beside the entry, items and mark compared above.
        EXPECT_EQ(stats_count(window), core.display.count);
        EXPECT_EQ(watchdog.take_boxes().size(), core.display.boxes.size());
        core.display.boxes.clear();
    }
}

// Types one character as a real key press at the focused widget (the window itself
// when nothing has the focus). "\r" is Return and "\b" Backspace.
void type(QWidget& window, char c)
{
    // The key event goes to whichever widget has the focus, or to the window when none has it, as
    // the typing tests elsewhere do.
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    if (c == '\r') QTest::keyClick(target, Qt::Key_Return);
    else if (c == '\b') QTest::keyClick(target, Qt::Key_Backspace);
    else QTest::keyClick(target, c);
}

// Each character in a row's keyboard string is typed after a '7' on the window. The core meanwhile
// presses the row's key by name, so a typed character must act exactly as a click on that key.
TEST_F(calculator_window, every_typed_character_presses_its_row_key)
{
    calculator_driver core;
    for (const key_row& row : calculator_keys()) {
        for (const char c : row.keyboard) {
            SCOPED_TRACE(std::string(row.name) + " typed as " + std::string(1, c));
            type(window, '7');
            type(window, c);
            ASSERT_TRUE(core.press("bt_7 " + std::string(row.name)));
            expect_same_calculator(window, core);
        }
    }
    // The same walk is repeated on the statistics panel, where the digit is bt_tj_7.
    ASSERT_TRUE(click(window, "bt_tj"));
    ASSERT_TRUE(core.press("bt_tj"));
    for (const key_row& row : statistics_keys()) {
        for (const char c : row.keyboard) {
            SCOPED_TRACE(std::string(row.name) + " typed as " + std::string(1, c));
            type(window, '7');
            type(window, c);
            ASSERT_TRUE(core.press("bt_tj_7 " + std::string(row.name)));
            expect_same_statistics(window, core);
        }
    }
}

// Presses a key with modifiers given in Qt's portable text ("Esc", "Ctrl+L").
void press_chord(QWidget& window, std::string_view shortcut)
{
    // The shortcut text is parsed as portable text and must give exactly one chord. For example,
    // "Ctrl+L" gives the key L with the Control modifier.
    const QKeySequence chord = QKeySequence::fromString(to_qstring(shortcut), QKeySequence::PortableText);
    ASSERT_EQ(chord.count(), 1) << shortcut;
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    QTest::keyClick(target, chord[0].key(), chord[0].keyboardModifiers());
}

// Only rows with a shortcut take part. As in the walks above, state carries over from row to row
// on both sides.
TEST_F(calculator_window, every_shortcut_presses_its_row_key)
{
    calculator_driver core;
    for (const key_row& row : calculator_keys()) {
        if (row.shortcut.empty()) continue;
        SCOPED_TRACE(std::string(row.name) + " by " + std::string(row.shortcut));
        type(window, '7');
        press_chord(window, row.shortcut);
        ASSERT_TRUE(core.press("bt_7 " + std::string(row.name)));
        if (has_action(row.key, calculator_action::show_statistics_panel)) {
            EXPECT_FALSE(window.calc_mode());
            ASSERT_TRUE(click(window, "bt_tj_cal"));
            ASSERT_TRUE(core.press("bt_tj_cal"));
        }
        expect_same_calculator(window, core);
    }
    // The angle switches show the unit a key chose.
    press_chord(window, "F4");
    // F4 goes to the window alone, so only the radian switch is checked here; nothing is compared
    // with the core after it.
    EXPECT_TRUE(qobject_cast<QRadioButton*>(find_control(window, "rb_radian"))->isChecked());
    // From here the core is pressed again, starting from bt_tj, to walk the statistics shortcuts.
    ASSERT_TRUE(click(window, "bt_tj"));
    ASSERT_TRUE(core.press("bt_tj"));
    for (const key_row& row : statistics_keys()) {
        if (row.shortcut.empty()) continue;
        SCOPED_TRACE(std::string(row.name) + " by " + std::string(row.shortcut));
        type(window, '7');
        press_chord(window, row.shortcut);
        ASSERT_TRUE(core.press("bt_tj_7 " + std::string(row.name)));
        if (has_action(row.key, statistics_action::show_calculator_panel)) {
            EXPECT_TRUE(window.calc_mode());
            ASSERT_TRUE(click(window, "bt_tj"));
            ASSERT_TRUE(core.press("bt_tj"));
        }
        expect_same_statistics(window, core);
    }
}

// Tooltips and accessible descriptions carry the keys that press a control, written after "快捷键：".
// bt_eq lists three such keys, separated by "、".
TEST_F(calculator_window, each_key_tells_its_keyboard_keys)
{
    const auto* sine = find_control(window, "bt_sin");
    ASSERT_NE(sine, nullptr);
    EXPECT_EQ(text_of(sine->toolTip()), "正弦（快捷键：S）");
    EXPECT_EQ(text_of(sine->accessibleDescription()), "快捷键：S");
    EXPECT_EQ(text_of(find_control(window, "bt_eq")->accessibleDescription()), "快捷键：Enter、=、空格");
    EXPECT_EQ(text_of(find_control(window, "bt_mc")->accessibleDescription()), "快捷键：Ctrl+L");
    EXPECT_EQ(text_of(find_control(window, "rb_gradient")->accessibleDescription()), "快捷键：F5");
    EXPECT_EQ(text_of(find_control(window, "bt_f_e")->accessibleDescription()), "快捷键：V");
    EXPECT_EQ(text_of(find_control(window, "bt_nouse")->toolTip()), "百分比（快捷键：%）");
    // Every working key of both panels has one.
    for (const key_row& row : calculator_keys()) {
        // Disabled calculator keys are exempt, but every statistics row must have a description.
        if (!row.enabled) continue;
        EXPECT_FALSE(find_control(window, row.name)->accessibleDescription().isEmpty()) << row.name;
    }
    for (const key_row& row : statistics_keys()) {
        EXPECT_FALSE(find_control(window, row.name)->accessibleDescription().isEmpty()) << row.name;
    }
}

// The four sequences run one after another without clearing, so each starts where the previous one
// left off. The colour of the F-E switch is compared with the core's fe_on flag after each.
TEST_F(calculator_window, the_switches_press_their_keys)
{
    calculator_driver core;
    for (const std::string_view keys :
         {"bt_1 bt_dot bt_5 bt_f_e", "rb_radian bt_1 bt_inv bt_tan", "rb_gradient bt_1 bt_0 bt_0 bt_sin",
          "rb_degree bt_3 bt_0 bt_sin bt_f_e"}) {
        SCOPED_TRACE(std::string(keys));
        ASSERT_TRUE(click_keys(window, keys));
        ASSERT_TRUE(core.press(keys));
        expect_same_calculator(window, core);
        // Comparing fe_colour with fe_on turns the painted colour into a bool that can be compared
        // with the core's flag.
        EXPECT_EQ(fe_colour(window) == fe_on, core.display.fe_on);
    }
}

// A few sequences end to end on the real labels, with their values written out.
struct window_case {
    std::string_view name;
    // The keys are control names separated by spaces, as click_keys reads them.
    std::string_view keys;
    std::string_view entry;
    std::string_view expression;
};

// In fe_shows_small_result, 6.626 exp 34 with its sign changed is 6.626e-34; times 2 this gives
// 1.3252e-33, shown with a three-digit exponent as "1.3252e-033". In
// failed_equals_keeps_expression, the entry shows the error text while " 1 /" stays in the
// expression line.
constexpr window_case window_cases[] = {
    {"precedence_at_equals", "bt_1 bt_plus bt_2 bt_multi bt_3 bt_eq", "7", ""},
    {"closing_last_parenthesis_shows_the_group", "bt_2 bt_multi bt_left_cal bt_3 bt_plus bt_4 bt_right_cal", "7",
     " 2 *( 3 +4)"},
    {"sine_in_degrees", "bt_3 bt_0 bt_sin", "0.5", " sin(30)"},
    {"arcsine_after_inv", "bt_0 bt_dot bt_5 bt_inv bt_sin", "30", " asin(0.5)"},
    {"failed_equals_keeps_expression", "bt_1 bt_div bt_0 bt_eq", "除数不能为零...", " 1 /"},
    {"sum_after_failed_plus", "bt_1 bt_0 bt_div bt_0 bt_plus bt_5 bt_plus bt_2 bt_eq", "7", ""},
    {"digit_after_group_multiplies", "bt_left_cal bt_2 bt_plus bt_3 bt_right_cal bt_4", "4", "( 2 +3) *"},
    {"fe_shows_small_result", "bt_6 bt_dot bt_6 bt_2 bt_6 bt_exp bt_3 bt_4 bt_negtive bt_multi bt_2 bt_eq bt_f_e",
     "1.3252e-033", ""},
};

// bt_c is clicked before each case, so a case's lines do not depend on the one run before it.
TEST_F(calculator_window, key_sequences_show_their_lines)
{
    for (const window_case& row : window_cases) {
        SCOPED_TRACE(std::string(row.name));
        ASSERT_TRUE(click(window, "bt_c"));
        ASSERT_TRUE(click_keys(window, row.keys));
        EXPECT_EQ(entry_line(window), row.entry);
        EXPECT_EQ(expression_line(window), row.expression);
    }
}

}  // namespace
}  // namespace window_test
