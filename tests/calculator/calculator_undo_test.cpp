// Undo and redo on the calculator core: one step per key, paste or command, the whole
// calculator restored as it stood, the lists by what changed.

#include "calculator/calculator_driver.h"
#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Everything the display shows, and the state behind it that keys read.
struct whole_view {
    // Copied whole, so the view keeps what the display showed at that moment; difference compares
    // only the display fields it names, not every member.
    recording_display shown;
    calc_keypad keypad;
    // Read from the keypad rather than from the display, so a core angle unit that differs from
    // the shown one is reported as its own part.
    std::int32_t angle_unit;
    memory_register memory;
    stats_entry_state statistics;
    std::vector<std::string> items;
    std::deque<history_row> rows;
};

// Every member of whole_view is held by value, so a view taken before a step stays unchanged while
// later keys, pastes or undos act on calc.
whole_view view_of(const calculator_driver& calc)
{
    return {calc.display,
            calc.keypad(),
            calc.keypad().angle_unit(),
            calc.calc.memory(),
            calc.calc.statistics().entry_now(),
            calc.calc.statistics().items(),
            calc.calc.results().rows()};
}

// What differs, in words; empty when nothing does.
std::string difference(const whole_view& a, const whole_view& b)
{
    // Names each differing part followed by a space, in a fixed order, so a failure message lists
    // every part at once and an empty string means the two views agree everywhere.
    std::string out;
    const auto note = [&out](bool same, std::string_view what) {
        if (!same) out += std::string(what) + " ";
    };
    note(a.shown.input == b.shown.input, "entry line");
    note(a.shown.expr == b.shown.expr, "expression line");
    note(a.shown.fe_on == b.shown.fe_on, "F-E");
    note(a.shown.inv_on == b.shown.inv_on, "Inv");
    note(a.shown.stats_entry == b.shown.stats_entry, "statistics entry");
    note(a.shown.count == b.shown.count, "count");
    note(a.shown.items == b.shown.items, "shown list");
    // Before any memory key the mark is empty, after one it is a blank: both unmarked.
    const auto mark = [](const recording_display& shown) {
        // value_or maps a missing mark to " ", and an empty mark is also turned into " ", so
        // nullopt, "" and " " all compare equal while "M" differs from each of them.
        return shown.mark.value_or(" ").empty() ? std::string(" ") : shown.mark.value_or(" ");
    };
    note(mark(a.shown) == mark(b.shown), "memory mark");
    // Front panel and window title are one part: a panel switch that changed only the title still
    // counts as a change.
    note(a.shown.front == b.shown.front && a.shown.title == b.shown.title, "panel");
    note(a.shown.angle_unit == b.shown.angle_unit, "shown angle unit");
    note(a.shown.history == b.shown.history, "shown history");
    note(a.keypad == b.keypad, "keypad");
    note(a.angle_unit == b.angle_unit, "angle unit");
    note(a.memory == b.memory, "memory");
    note(a.statistics == b.statistics, "statistics entry state");
    note(a.items == b.items, "list");
    note(a.rows == b.rows, "history");
    return out;
}

// ---- The sequences a user meets.

struct undo_sequence_case {
    std::string_view name;
    std::string_view keys;
    std::string_view entry;
    std::string_view expression;
    // Checked against both the shown history and the core's results, so a row that is undone on
    // one side only fails.
    std::size_t history_rows;
};

void PrintTo(const undo_sequence_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.keys << "]";
}

// Each key is one step: "1 + 2 =" makes four steps, so one undo leaves entry "2" with " 1 +" still
// pending, and four undos reach the starting "0".
const undo_sequence_case undo_sequences[] = {
    // "=" taken back: its operands as they stood, and no row in the history.
    {"equals_undone_shows_the_operand_before_it", "1 + 2 = undo", "2", " 1 +", 0},
    {"three_undos_leave_the_first_digit", "1 + 2 = undo undo undo", "1", "", 0},
    {"four_undos_reach_the_start", "1 + 2 = undo undo undo undo", "0", "", 0},
    {"undo_beyond_the_first_step_does_nothing", "1 + 2 = undo undo undo undo undo undo", "0", "", 0},
    {"redo_does_equals_again_with_its_row", "1 + 2 = undo redo", "3", "", 1},
    {"redo_all_the_way", "1 + 2 = undo undo undo undo redo redo redo redo", "3", "", 1},
    {"redo_beyond_the_last_step_does_nothing", "1 + 2 = undo redo redo redo", "3", "", 1},
    // A key after an undo starts anew: what could be redone is gone.
    {"a_key_after_undo_drops_the_redo", "1 + 2 = undo undo 5 redo", "5", " 1 +", 0},
    {"a_digit_of_a_long_number", "123 undo", "12", "", 0},
    {"c_comes_back_with_the_expression", "7 * ( 2 + c undo", "2", " 7 *( 2 +", 0},
    {"a_function_key", "9 sqrt undo", "9", "", 0},
    // Keys that change nothing are no step: the undo takes back the key before.
    {"a_key_that_changed_nothing_is_no_step", "5 + + undo", "5", "", 0},
    {"a_repeated_equals_undone", "2 + 3 = = undo", "5", "", 1},
};

class undo_sequence : public testing::TestWithParam<undo_sequence_case> {};

// The whole key string, undo and redo words included, is pressed at once; only the final entry,
// expression and history count are checked.
TEST_P(undo_sequence, shows_the_calculator_as_it_stood)
{
    const undo_sequence_case& row = GetParam();
    calculator_driver calc;
    ASSERT_TRUE(calc.press(row.keys));
    EXPECT_EQ(calc.display.input, row.entry);
    EXPECT_EQ(calc.display.expr, row.expression);
    // The shown history and the core's results must hold the same number of rows.
    EXPECT_EQ(calc.display.history.size(), row.history_rows);
    EXPECT_EQ(calc.calc.results().size(), row.history_rows);
}

INSTANTIATE_TEST_SUITE_P(undo, undo_sequence, testing::ValuesIn(undo_sequences), row_name);

// ---- One step, undone and redone: every part back, both ways.

struct step_case {
    std::string_view name;
    std::string_view before;  // keys that set the scene
    // A callable rather than key words, so a step can also be a paste or a direct call on the
    // core, such as removing a list item or recalling a history row.
    std::function<void(calculator_driver&)> step;
};

void PrintTo(const step_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.before << "]";
}

// The lambda keeps the view itself, so the text must outlive the step; the string literals in
// step_cases have static storage.
std::function<void(calculator_driver&)> keys(std::string_view words)
{
    return [words](calculator_driver& calc) { ASSERT_TRUE(calc.press(words)); };
}

// The lambda holds its own copy of the text, so a temporary string can be passed.
std::function<void(calculator_driver&)> paste(std::string text)
{
    return [text](calculator_driver& calc) { calc.calc.paste(text); };
}

// Each scene sets up state in which the step visibly changes some part; the test refuses a step
// that leaves the view unchanged.
const step_case step_cases[] = {
    {"a_digit", "1 + 2", keys("3")},
    {"equals_with_its_history_row", "12 + 3 * 2", keys("=")},
    {"inv", "9", keys("inv")},
    {"f_e", "1 / 3 =", keys("fe")},
    {"the_angle_unit", "30", keys("rad")},
    {"ms", "42", keys("ms")},
    {"m_plus_on_a_stored_memory", "4 ms 3", keys("m+")},
    {"mc", "4 ms", keys("mc")},
    {"the_panel_switch", "5", keys("bt_tj")},
    {"add", "bt_tj bt_tj_3", keys("bt_tj_add")},
    {"a_statistics_digit_ends_typing_on_the_calculator", "12 bt_tj", keys("bt_tj_4")},
    {"cad", "bt_tj bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_3 bt_tj_add", keys("btn2")},
    {"a_statistic", "bt_tj bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add", keys("btnSub")},
    {"delete_of_a_middle_item", "bt_tj bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_3 bt_tj_add",
     [](calculator_driver& calc) { calc.calc.remove_list_item(1); }},
    {"clear_history", "1 + 1 = 2 * 2 =", [](calculator_driver& calc) { calc.calc.clear_history(); }},
    {"recall_of_a_history_row", "1 / 3 = c 2 +", [](calculator_driver& calc) { calc.calc.recall_history(0); }},
    {"a_paste_of_a_number", "7 +", paste("1.5E3")},
    {"a_paste_of_an_equation", "", paste("(1+2)*3=")},
    {"a_paste_on_the_statistics_panel", "bt_tj bt_tj_9 bt_tj_add", paste("1\n2\n3,5\n")},
    {"a_paste_into_an_empty_list", "bt_tj", paste("4 5 6")},
};

class undo_step_case : public testing::TestWithParam<step_case> {};

TEST_P(undo_step_case, undo_restores_and_redo_repeats_every_part)
{
    const step_case& row = GetParam();
    calculator_driver calc;
    ASSERT_TRUE(calc.press(row.before));
    const whole_view before = view_of(calc);
    row.step(calc);
    const whole_view after = view_of(calc);
    // Without this check, a step that did nothing would pass every comparison below without
    // testing undo at all.
    ASSERT_FALSE(difference(before, after).empty()) << "the step changed nothing";
    ASSERT_TRUE(calc.calc.can_undo());

    // Undo must give back the view from before the step, and redo the view from after it, in every
    // compared part.
    calc.calc.undo();
    EXPECT_EQ(difference(view_of(calc), before), "") << "after undo";
    EXPECT_TRUE(calc.calc.can_redo());
    calc.calc.redo();
    EXPECT_EQ(difference(view_of(calc), after), "") << "after redo";
    // Turned over twice, each edit still holds what it must.
    calc.calc.undo();
    EXPECT_EQ(difference(view_of(calc), before), "") << "after the second undo";
    calc.calc.redo();
    EXPECT_EQ(difference(view_of(calc), after), "") << "after the second redo";
}

INSTANTIATE_TEST_SUITE_P(undo, undo_step_case, testing::ValuesIn(step_cases), row_name);

// ---- The statistics list and the history, by what changed.

TEST(undo_lists, delete_of_an_item_comes_back_at_its_place_with_its_sums)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_tj bt_tj_2 bt_tj_add bt_tj_4 bt_tj_add bt_tj_9 bt_tj_add"));
    calc.calc.remove_list_item(0);
    // The mean of 2, 4 and 9 is 15 / 3 = 5, which shows that the item's sums came back along with
    // its text.
    ASSERT_TRUE(calc.press("undo btnSub"));
    EXPECT_EQ(calc.calc.statistics().items(), (std::vector<std::string>{"2", "4", "9"}));
    EXPECT_EQ(calc.display.items, calc.calc.statistics().items());
    EXPECT_EQ(calc.display.count, "计数=3");
    EXPECT_EQ(calc.display.stats_entry, "5");
}

TEST(undo_lists, cad_undone_keeps_counting_what_it_took)
{
    calculator_driver calc;
    // Undoing btn2 brings back 1 and 2, so adding 6 gives the sum 1 + 2 + 6 = 9.
    ASSERT_TRUE(calc.press("bt_tj bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add btn2 undo bt_tj_6 bt_tj_add btnMul"));
    EXPECT_EQ(calc.display.items, (std::vector<std::string>{"1", "2", "6"}));
    EXPECT_EQ(calc.display.stats_entry, "9");
}

TEST(undo_lists, a_pasted_column_goes_and_comes_back_whole_with_its_sums)
{
    struct {
        std::string_view after_paste;
        std::vector<std::string> items;
        std::string_view sum;
    } const cases[] = {
        {"undo btnMul", {"5"}, "5"},
        {"undo redo btnMul", {"5", "1", "2", "3"}, "11"},
        {"undo redo undo btnMul", {"5"}, "5"},
    };
    for (const auto& row : cases) {
        calculator_driver calc;
        ASSERT_TRUE(calc.press("bt_tj bt_tj_5 bt_tj_add"));
        calc.calc.paste("1\n2\n3\n");
        ASSERT_TRUE(calc.press(row.after_paste));
        EXPECT_EQ(calc.display.items, row.items) << row.after_paste;
        EXPECT_EQ(calc.display.stats_entry, row.sum) << row.after_paste;
    }
}

TEST(undo_lists, clearing_the_history_comes_back_with_one_undo)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("1 + 1 = 2 * 3 ="));
    const std::vector<std::string> rows = calc.display.history;
    ASSERT_EQ(rows.size(), 2U);
    calc.calc.clear_history();
    ASSERT_TRUE(calc.display.history.empty());
    // One undo brings back both rows, and the entry keeps the last result 2 * 3 = 6.
    calc.calc.undo();
    EXPECT_EQ(calc.display.history, rows);
    EXPECT_EQ(calc.display.input, "6");
}

TEST(undo_lists, equals_on_a_full_history_gives_the_oldest_row_back)
{
    calculator_driver calc;
    // Fills the history to capacity, so the next "=" must push out the oldest row.
    for (std::size_t i = 0; i < history::capacity; ++i) ASSERT_TRUE(calc.press("1 + 1 ="));
    const std::deque<history_row> full = calc.calc.results().rows();
    ASSERT_TRUE(calc.press("2 * 5 ="));
    ASSERT_EQ(calc.calc.results().size(), history::capacity);
    calc.calc.undo();
    EXPECT_EQ(calc.calc.results().rows(), full);
    EXPECT_EQ(calc.display.history.size(), history::capacity);
    calc.calc.redo();
    EXPECT_EQ(calc.calc.results().rows().back().result, "10");
    // After redo the first row of full has gone again, so the second row is now at the front.
    EXPECT_EQ(calc.calc.results().rows().front(), full[1]);
}

// ---- What undo keeps.

TEST(undo_bounds, the_oldest_steps_go_beyond_the_capacity)
{
    // Capacity 3: five digits make five steps, but only the last three are kept, so undo takes
    // back 5, 4 and 3 and stops at "12".
    calculator_driver calc(3);
    ASSERT_TRUE(calc.press("1 2 3 4 5 undo undo undo undo undo"));
    EXPECT_EQ(calc.display.input, "12");
    EXPECT_FALSE(calc.calc.can_undo());
    EXPECT_EQ(calc.calc.undo_steps().size(), 3U);
}

TEST(undo_bounds, a_thousand_steps_are_kept)
{
    calculator_driver calc;
    // Each press of 5 or bs changes the entry and is one step; if there are more steps than
    // default_capacity, the oldest are dropped and the kept count equals the capacity.
    for (int i = 0; i < 1100; ++i) ASSERT_TRUE(calc.press(i % 2 == 0 ? "5" : "bs"));
    EXPECT_EQ(calc.calc.undo_steps().size(), undo_history::default_capacity);
}

TEST(undo_bounds, no_capacity_keeps_no_step)
{
    // With no capacity, undo finds nothing to take back, and the "3" from "=" stays.
    calculator_driver calc(0);
    ASSERT_TRUE(calc.press("1 + 2 = undo"));
    EXPECT_EQ(calc.display.input, "3");
    EXPECT_FALSE(calc.calc.can_undo());
}

TEST(undo_bounds, a_refused_key_is_no_step)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("5"));
    // Each "sqrt" nests a call; the key past the engine's nesting bound is refused.
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(calc.press("sqrt"));
    // The expression after the last sqrt the engine accepted; a refused press leaves a notice but
    // records no step.
    const std::string expression = calc.display.expr;
    ASSERT_FALSE(calc.display.notices.empty());
    calc.calc.undo();
    // Undo must take back the last accepted sqrt, so the expression changes; if the refused key
    // had been recorded as a step, undo would leave it unchanged.
    EXPECT_NE(calc.display.expr, expression) << "undo took back the refused key instead of the last sqrt";
}

TEST(undo_bounds, redo_is_gone_after_a_new_step)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("1 2 undo"));
    EXPECT_TRUE(calc.calc.can_redo());
    // A new step after an undo drops what could be redone.
    ASSERT_TRUE(calc.press("3"));
    EXPECT_FALSE(calc.calc.can_redo());
}

}  // namespace
