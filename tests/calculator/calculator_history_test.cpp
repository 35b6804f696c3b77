// The history of results, copying and the data list's Delete, on the calculator core.

#include "calculator/calculator_driver.h"
#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One run of keys from a fresh calculator, and every history row it should leave, oldest first, in
// the text history_line makes of a row.
struct history_case {
    std::string_view name;
    std::string_view keys;
    std::vector<std::string> rows;
};

// Only an "=" that yields a value adds a row. The division by zero, the repeat of a failed one and
// a lone "5 =" with nothing to repeat add none, and "9 sqrt + 1 ms c" adds none either: function,
// memory and clear keys leave the history alone.
const history_case history_cases[] = {
    {"equals_adds_expression_and_result", "12 + 3 * 2 =", {"12 + 3 × 2 = 18"}},
    {"repeated_equals_adds_the_operation_it_repeats", "12 + 3 * 2 = =", {"12 + 3 × 2 = 18", "18 + 6 = 24"}},
    {"closing_parentheses_that_equals_adds_are_shown", "2 * ( 3 + 4 =", {"2 × (3 + 4) = 14"}},
    {"a_function_call_is_shown_as_evaluated", "2 + 9 sqrt =", {"2 + sqrt(9) = 5"}},
    {"negative_operands_are_shown_in_parentheses", "5 neg * 3 =", {"(-5) × 3 = -15"}},
    {"the_result_as_the_entry_shows_it", "fe 2 / 4 =", {"2 ÷ 4 = 5e-001"}},
    {"a_tiny_result_with_its_digits", "6.626 exp 34 neg * 2 =", {"6.626e-34 × 2 = 1.3252e-33"}},
    {"a_failed_equals_adds_nothing", "1 / 0 =", {}},
    {"a_failed_repeat_adds_nothing", "1 / 0 = c =", {}},
    {"equals_without_expression_or_operation_adds_nothing", "5 =", {}},
    // Each row states the calculation that was done, also after an "=" on a new entry.
    {"an_operator_after_equals_on_a_typed_entry_continues_from_it", "5 = + 3 =", {"5 + 3 = 8"}},
    {"a_repeat_on_a_new_entry_then_an_operator", "10 * 2 = 5 = + 1 =", {"10 × 2 = 20", "5 × 2 = 10", "10 + 1 = 11"}},
    {"minus_after_equals_on_a_typed_entry", "523 = - 1 =", {"523 − 1 = 522"}},
    {"other_keys_add_nothing", "9 sqrt + 1 ms c", {}},
};

class history_sequence : public testing::TestWithParam<history_case> {};

TEST_P(history_sequence, adds_a_row_per_successful_equals)
{
    const history_case& row = GetParam();
    calculator_driver calc;
    // ASSERT, because an unknown word stops pressing, and the history left behind would then say
    // nothing about the row.
    ASSERT_TRUE(calc.press(row.keys));
    EXPECT_EQ(calc.display.history, row.rows);
    // The stored results must match the shown rows in count before the loop indexes both by the
    // same i.
    ASSERT_EQ(calc.calc.results().size(), row.rows.size());
    for (std::size_t i = 0; i < row.rows.size(); ++i) {
        EXPECT_EQ(history_line(calc.calc.results().rows()[i]), row.rows[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(history, history_sequence, testing::ValuesIn(history_cases), row_name);

// A recalled row: the keys before, the row recalled, the keys after, and the two lines.
struct recall_case {
    std::string_view name;
    std::string_view before;
    std::size_t row;
    // after may be empty: press then returns true without pressing anything.
    std::string_view after;
    std::string_view entry;
    std::string_view expression;
};

// gtest prints a parameter through this overload in failure messages, so a failing row shows its
// keys and the row index.
void PrintTo(const recall_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.before << "] row " << row.row << " [" << row.after << "]";
}

// In the first rows, "1 / 3 =" leaves one row, c clears it, and "2 +" waits for an operand.
// Recalling row 0 then puts the third in the entry, and "=" gives 2.333….
const recall_case recall_cases[] = {
    // The row's full value becomes the pending operand.
    {"value_waits_as_the_operand", "1 / 3 = c 2 +", 0, "", "0.333333333333333333", " 2 +"},
    {"value_is_the_operand_of_equals", "1 / 3 = c 2 +", 0, "=", "2.33333333333333333", ""},
    // The value, not its 18 digits: three thirds are exactly one.
    {"value_is_the_full_value", "1 / 3 = c", 0, "* 3 =", "1", ""},
    {"digit_after_the_row_starts_a_new_number", "4 + 4 = c", 0, "5", "5", ""},
    // Rows beyond the history, and any row while the statistics panel is in front,
    // recall nothing.
    {"row_beyond_the_history", "4 + 4 = 7", 1, "", "7", ""},
    {"row_on_the_statistics_panel", "4 + 4 = 7 bt_tj", 0, "bt_tj_cal", "7", ""},
};

class history_recall : public testing::TestWithParam<recall_case> {};

TEST_P(history_recall, makes_the_row_the_pending_operand)
{
    const recall_case& row = GetParam();
    calculator_driver calc;
    ASSERT_TRUE(calc.press(row.before));
    // recall_history is no key word, so it is called directly between the two runs of words.
    calc.calc.recall_history(row.row);
    ASSERT_TRUE(calc.press(row.after));
    EXPECT_EQ(calc.display.input, row.entry);
    EXPECT_EQ(calc.display.expr, row.expression);
}

INSTANTIATE_TEST_SUITE_P(history, history_recall, testing::ValuesIn(recall_cases), row_name);

TEST(history, keeps_the_latest_thousand_rows)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("1 + 1 ="));
    // Each "=" repeats "+ 1". "1 + 1 =" and 1000 repeats make 1001 rows, from "1 + 1 = 2" to "1001
    // + 1 = 1002". The first row is dropped to stay within the capacity, so the second row comes
    // to the front.
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(calc.press("="));
    ASSERT_EQ(calc.calc.results().size(), history::capacity);
    ASSERT_EQ(calc.display.history.size(), history::capacity);
    EXPECT_EQ(calc.display.history.front(), "2 + 1 = 3") << "the first row went";
    EXPECT_EQ(calc.display.history.back(), "1001 + 1 = 1002");
    // The store and the grid drop the same row.
    EXPECT_EQ(history_line(calc.calc.results().rows().front()), calc.display.history.front());
}

TEST(history, clearing_empties_the_history_and_the_grid)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("1 + 1 = ="));
    calc.calc.clear_history();
    // Both the grid and the stored results must be emptied.
    EXPECT_TRUE(calc.display.history.empty());
    EXPECT_EQ(calc.calc.results().size(), 0U);
}

TEST(history, lines_keep_the_history_order_and_skip_unknown_rows)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("1 + 1 = = ="));
    EXPECT_EQ(calc.calc.results().lines(), "1 + 1 = 2\n2 + 1 = 3\n3 + 1 = 4\n");
    // Index 9 lies beyond the three rows and is skipped, and the repeated 2 gives its line only
    // once. Lines come in history order, row 0 before row 2, whatever order they were picked in.
    const std::array<std::size_t, 4> picked{2, 0, 9, 2};
    EXPECT_EQ(calc.calc.results().lines(picked), "1 + 1 = 2\n3 + 1 = 4\n");
    // The clipboard gets exactly the text that lines(picked) returns.
    calc.calc.copy_history(picked);
    EXPECT_EQ(calc.display.clipboard, "1 + 1 = 2\n3 + 1 = 4\n");
}

TEST(copying, the_calculator_panel_copies_its_entry_line)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("1.5 exp 3"));
    calc.calc.copy();
    // The entry line is copied as shown, exponent form included.
    EXPECT_EQ(calc.display.clipboard, "1.5e+3");
}

TEST(copying, the_statistics_panel_copies_its_list_one_item_a_line)
{
    calculator_driver calc;
    // bt_tj brings the statistics panel forward, and each bt_tj_add adds the number typed so far,
    // which gives the items 1 and 2.5.
    ASSERT_TRUE(calc.press("bt_tj bt_tj_1 bt_tj_add bt_tj_2 bt_dot_tj bt_tj_5 bt_tj_add"));
    calc.calc.copy();
    // One item a line, and every line ends in a newline, the last one too.
    EXPECT_EQ(calc.display.clipboard, "1\n2.5\n");
}

TEST(data_list, removing_an_item_updates_the_list_the_count_and_the_statistics)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_tj bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_9 bt_tj_add"));
    // Index 2 is the third item, the 9.
    calc.calc.remove_list_item(2);
    EXPECT_EQ(calc.display.items, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(calc.display.count, "计数=2");
    ASSERT_TRUE(calc.press("btnMul"));
    // btnMul shows the list's sum, 1 + 2 = 3, so the 9 is gone from the statistics as well as from
    // the list.
    EXPECT_EQ(calc.display.stats_entry, "3");
    calc.calc.remove_list_item(5);  // no such item: nothing changes
    EXPECT_EQ(calc.display.items.size(), 2U);
}

}  // namespace

namespace {

// One paste on the calculator panel after the keys in before, and the two lines it should leave.
struct paste_case {
    std::string_view name;
    std::string_view before;  // keys pressed first
    std::string_view text;
    std::string_view entry;
    std::string_view expression;
    bool noticed;  // a notice said why nothing changed or where it stopped
};

// A refused text leaves the entry as it was (5 in these rows) and gives a notice. "1/0+5=" is
// entered key by key until the division fails at "+": the entry shows the failure, the expression
// keeps " 1 / 0", and the 5 is never typed.
const paste_case paste_cases[] = {
    {"number_in_the_keypads_form", "", " 1.5E3 ", "1.5e+3", "", false},
    {"negative_number_with_negative_exponent", "", "-2.5e-7", "-2.5e-7", "", false},
    {"number_replaces_a_number_being_typed", "12", "7", "7", "", false},
    {"number_after_an_operator", "2 +", "40", "40", " 2 +", false},
    {"expression_with_equals", "", "12+3*2=", "18", "", false},
    {"expression_shows_as_typed", "", "(1+2)*3", "3", "( 1 +2) *", false},
    {"typographic_operators", "", "6×7−2=", "40", "", false},
    {"power_between_plain_operands", "", "2^10=", "1024", "", false},
    {"sign_after_an_operator_is_refused", "5", "2*-3", "5", "", true},
    {"power_after_a_product_is_refused", "5", "2*3^2", "5", "", true},
    {"letters_are_refused", "5", "2+x", "5", "", true},
    {"empty_text_is_refused", "5", "", "5", "", true},
    {"a_failing_key_stops_the_paste", "", "1/0+5=", "除数不能为零...", " 1 / 0", true},
};

void PrintTo(const paste_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.text << "]";
}

class calculator_paste_sequence : public testing::TestWithParam<paste_case> {};

TEST_P(calculator_paste_sequence, enters_the_text_or_says_why_not)
{
    const paste_case& row = GetParam();
    calculator_driver calc;
    ASSERT_TRUE(calc.press(row.before));
    // paste is no key word, so it is called on the calculator directly.
    calc.calc.paste(row.text);
    EXPECT_EQ(calc.display.input, row.entry);
    EXPECT_EQ(calc.display.expr, row.expression);
    EXPECT_EQ(!calc.display.notices.empty(), row.noticed);
}

INSTANTIATE_TEST_SUITE_P(paste, calculator_paste_sequence, testing::ValuesIn(paste_cases), row_name);

TEST(paste, a_text_over_254_characters_changes_nothing)
{
    calculator_driver calc;
    // 255 characters is one over the limit in the test's name. The whole text is refused, the
    // entry keeps its 0, and exactly one notice is shown.
    calc.calc.paste(std::string(255, '1'));
    EXPECT_EQ(calc.display.input, "0");
    ASSERT_EQ(calc.display.notices.size(), 1U);
}

TEST(paste, a_pasted_calculation_goes_into_the_history)
{
    calculator_driver calc;
    // The "=" in the text adds a row just as a pressed "=" does, with the parentheses and the ×
    // written as in the history table.
    calc.calc.paste("2*(3+4)=");
    EXPECT_EQ(calc.display.history, (std::vector<std::string>{"2 × (3 + 4) = 14"}));
}

TEST(paste, the_statistics_panel_adds_every_number_and_counts_what_it_skipped)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_tj bt_tj_9 bt_tj_add"));
    // The text holds 12, 3.5, n/a, -4, 1e3 and x. The four numbers are added after the 9 typed
    // first, and the two others are skipped.
    calc.calc.paste("12\n3.5\r\n\tn/a\n-4; 1e3,x\n");
    EXPECT_EQ(calc.display.items, (std::vector<std::string>{"9", "12", "3.5", "-4", "1e+3"}));
    EXPECT_EQ(calc.display.count, "计数=5");
    ASSERT_EQ(calc.display.notices.size(), 1U);
    // The single notice must contain both counts: 4 numbers added and 2 pieces skipped.
    EXPECT_NE(calc.display.notices[0].find("4"), std::string::npos) << calc.display.notices[0];
    EXPECT_NE(calc.display.notices[0].find("2"), std::string::npos) << calc.display.notices[0];
    ASSERT_TRUE(calc.press("btnMul"));
    // 9 + 12 + 3.5 - 4 + 1000 = 1020.5, which shows that 1e3 went in as one thousand.
    EXPECT_EQ(calc.display.stats_entry, "1020.5");
}

TEST(paste, a_column_of_many_numbers_arrives_in_one_step)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_tj"));
    std::string column;
    // The numbers 1 to 1000, one a line.
    for (int i = 1; i <= 1000; ++i) column += std::to_string(i) + "\n";
    calc.calc.paste(column);
    EXPECT_EQ(calc.display.items.size(), 1000U);
    EXPECT_EQ(calc.display.count, "计数=1000");
    ASSERT_TRUE(calc.press("btnMul"));
    // 1 + 2 + … + 1000 = 1000 × 1001 / 2 = 500500, so no number was lost or doubled.
    EXPECT_EQ(calc.display.stats_entry, "500500");
}

}  // namespace
