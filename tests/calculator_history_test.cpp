// The history of results, copying and the data list's Delete, on the calculator core.

#include "calculator_driver.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One scenario: the keys pressed on a fresh calculator, and the history rows that both the display
// and the result grid must hold afterwards, in order.
struct history_case {
    std::string_view name;
    std::string_view keys;
    std::vector<std::string> rows;
};

// Rows keep the engine's text, not the readable form: "12 + 3 *2" keeps the keypad's blanks. A
// repeated "=" records the operation it repeats ("18 + 6"), and "=" records the ")" it adds. A
// failed "=", or one with nothing to repeat, adds no row.
const history_case history_cases[] = {
    {"equals_adds_expression_and_result", "bt_1 bt_2 bt_plus bt_3 bt_multi bt_2 bt_eq", {"12 + 3 *2 = 18"}},
    {"repeated_equals_adds_the_operation_it_repeats", "bt_1 bt_2 bt_plus bt_3 bt_multi bt_2 bt_eq bt_eq",
     {"12 + 3 *2 = 18", "18 + 6 = 24"}},
    {"closing_parentheses_that_equals_adds_are_shown", "bt_2 bt_multi bt_left_cal bt_3 bt_plus bt_4 bt_eq",
     {"2 *( 3 +4) = 14"}},
    {"a_function_call_is_shown_as_evaluated", "bt_2 bt_plus bt_9 bt_sqrt bt_eq", {"2 + sqrt(9) = 5"}},
    {"negative_operands_are_shown_in_parentheses", "bt_5 bt_negtive bt_multi bt_3 bt_eq", {"(-5) *3 = -15"}},
    {"the_result_as_the_entry_shows_it", "bt_f_e bt_2 bt_div bt_4 bt_eq", {"2 /4 = 5e-001"}},
    {"a_failed_equals_adds_nothing", "bt_1 bt_div bt_0 bt_eq", {}},
    {"a_failed_repeat_adds_nothing", "bt_1 bt_div bt_0 bt_eq bt_c bt_eq", {}},
    {"equals_without_expression_or_operation_adds_nothing", "bt_5 bt_eq", {}},
    {"other_keys_add_nothing", "bt_9 bt_sqrt bt_plus bt_1 bt_ms bt_c", {}},
};

class history_sequence : public testing::TestWithParam<history_case> {};

TEST_P(history_sequence, adds_a_row_per_successful_equals)
{
    const history_case& row = GetParam();
    calculator_driver calc;
    ASSERT_TRUE(calc.press(row.keys));
    EXPECT_EQ(calc.display.history, row.rows);
    // An ASSERT rather than an EXPECT, so the loop below never indexes past the results.
    ASSERT_EQ(calc.calc.results().size(), row.rows.size());
    for (std::size_t i = 0; i < row.rows.size(); ++i) {
        // history_line formatting each stored row must give the display's text, so the two copies
        // of the history agree row by row.
        EXPECT_EQ(history_line(calc.calc.results().rows()[i]), row.rows[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(history, history_sequence, testing::ValuesIn(history_cases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(history, recalling_a_row_makes_its_full_value_the_pending_operand)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_1 bt_div bt_3 bt_eq bt_c bt_2 bt_plus"));
    // Row 0 holds 1 / 3. Recalling it after "2 +" fills the entry and leaves the expression line
    // as it was.
    calc.calc.recall_history(0);
    EXPECT_EQ(calc.display.input, "0.333333333333333333");
    EXPECT_EQ(calc.display.expr, " 2 +");
    ASSERT_TRUE(calc.press("bt_eq"));
    EXPECT_EQ(calc.display.input, "2.33333333333333333");
    // The value, not its 18 digits: three thirds are exactly one.
    ASSERT_TRUE(calc.press("bt_c"));
    calc.calc.recall_history(0);
    ASSERT_TRUE(calc.press("bt_multi bt_3 bt_eq"));
    EXPECT_EQ(calc.display.input, "1");
}

TEST(history, a_digit_after_a_recalled_row_starts_a_new_number)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_4 bt_plus bt_4 bt_eq bt_c"));
    calc.calc.recall_history(0);
    ASSERT_TRUE(calc.press("bt_5"));
    EXPECT_EQ(calc.display.input, "5");
}

TEST(history, rows_beyond_the_history_and_the_statistics_panel_recall_nothing)
{
    calculator_driver calc;
    // One "=" makes one row, so index 1 is out of range. The entry keeps 7, and after bt_tj a
    // recall of row 0 leaves it unchanged too.
    ASSERT_TRUE(calc.press("bt_4 bt_plus bt_4 bt_eq bt_7"));
    calc.calc.recall_history(1);
    EXPECT_EQ(calc.display.input, "7");
    ASSERT_TRUE(calc.press("bt_tj"));
    calc.calc.recall_history(0);
    ASSERT_TRUE(calc.press("bt_tj_cal"));
    EXPECT_EQ(calc.display.input, "7");
}

TEST(history, keeps_the_latest_thousand_rows)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_1 bt_plus bt_1 bt_eq"));
    // Together with the first "=" this makes 1001 rows. Exactly one is dropped, the oldest ("1 +1
    // = 2"), so the front becomes "2 + 1 = 3" and capacity must be 1000.
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(calc.press("bt_eq"));
    ASSERT_EQ(calc.calc.results().size(), history::capacity);
    ASSERT_EQ(calc.display.history.size(), history::capacity);
    EXPECT_EQ(calc.display.history.front(), "2 + 1 = 3") << "the first row went";
    EXPECT_EQ(calc.display.history.back(), "1001 + 1 = 1002");
    EXPECT_EQ(history_line(calc.calc.results().rows().front()), calc.display.history.front());
}

TEST(history, clearing_empties_the_history_and_the_grid)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_1 bt_plus bt_1 bt_eq bt_eq"));
    // Clearing empties the display's history and results() together, so neither keeps rows the
    // other has lost.
    calc.calc.clear_history();
    EXPECT_TRUE(calc.display.history.empty());
    EXPECT_EQ(calc.calc.results().size(), 0U);
}

TEST(history, lines_keep_the_history_order_and_skip_unknown_rows)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_1 bt_plus bt_1 bt_eq bt_eq bt_eq"));
    EXPECT_EQ(calc.calc.results().lines(), "1 +1 = 2\n2 + 1 = 3\n3 + 1 = 4\n");
    // Picked indices come out in history order, each once, and unknown ones are skipped. {2, 0, 9,
    // 2} gives row 0, then row 2, and 9 is dropped.
    const std::array<std::size_t, 4> picked{2, 0, 9, 2};
    EXPECT_EQ(calc.calc.results().lines(picked), "1 +1 = 2\n3 + 1 = 4\n");
    // copy_history puts exactly the text that lines returns for the same picks on the clipboard,
    // ending each line with a newline.
    calc.calc.copy_history(picked);
    EXPECT_EQ(calc.display.clipboard, "1 +1 = 2\n3 + 1 = 4\n");
}

TEST(copying, the_calculator_panel_copies_its_entry_line)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_1 bt_dot bt_5 bt_exp bt_3"));
    // On the calculator panel, copy takes the entry as shown, exponent form included.
    calc.calc.copy();
    EXPECT_EQ(calc.display.clipboard, "1.5e+3");
}

TEST(copying, the_statistics_panel_copies_its_list_one_item_a_line)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_tj bt_tj_1 bt_tj_add bt_tj_2 bt_dot_tj bt_tj_5 bt_tj_add"));
    // On the statistics panel, copy writes each list item followed by a newline, the last one too.
    calc.calc.copy();
    EXPECT_EQ(calc.display.clipboard, "1\n2.5\n");
}

TEST(data_list, removing_an_item_updates_the_list_the_count_and_the_statistics)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_tj bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_9 bt_tj_add"));
    // Indices are zero-based: 2 removes the third item, 9. The count label and btnMul's result
    // then reflect only "1" and "2".
    calc.calc.remove_list_item(2);
    EXPECT_EQ(calc.display.items, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(calc.display.count, "计数=2");
    ASSERT_TRUE(calc.press("btnMul"));
    EXPECT_EQ(calc.display.stats_entry, "3");
    calc.calc.remove_list_item(5);  // no such item: nothing changes
    EXPECT_EQ(calc.display.items.size(), 2U);
}

}  // namespace
