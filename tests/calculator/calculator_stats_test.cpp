// Key sequences on the statistics panel of the calculator core (the panel is brought
// to the front first): the entry, the count and the data list.

#include "calculator/calculator_driver.h"
#include "statistics/stats_keypad.h"
#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view prompt = "输入要计算的数据";

struct stats_case {
    std::string_view name;
    std::string_view keys;
    std::string_view entry;
    std::string_view count;  // the count label lb_sta
    std::vector<std::string_view> items;
};

void PrintTo(const stats_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.keys << "]";
}

class stats_sequence : public testing::TestWithParam<stats_case> {};

TEST_P(stats_sequence, shows_entry_count_and_list)
{
    const stats_case& row = GetParam();
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_tj"));
    ASSERT_TRUE(calc.press(row.keys));
    EXPECT_EQ(calc.display.stats_entry, row.entry);
    EXPECT_EQ(calc.display.count, row.count);
    EXPECT_EQ(std::vector<std::string>(row.items.begin(), row.items.end()), calc.display.items);
}

const stats_case statistics_cases[] = {
    {"mean_of_1_2_3_4", "bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_3 bt_tj_add bt_tj_4 bt_tj_add btnSub", "2.5",
     "计数=4", {"1", "2", "3", "4"}},
    {"mean_of_squares", "bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_3 bt_tj_add bt_tj_4 bt_tj_add btn5", "7.5",
     "计数=4", {"1", "2", "3", "4"}},
    {"sum", "bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_3 bt_tj_add bt_tj_4 bt_tj_add btnMul", "10", "计数=4",
     {"1", "2", "3", "4"}},
    {"sum_of_squares", "bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_3 bt_tj_add bt_tj_4 bt_tj_add btn6", "30",
     "计数=4", {"1", "2", "3", "4"}},
    {"population_deviation", "bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_3 bt_tj_add bt_tj_4 bt_tj_add btnDivide",
     "1.11803398874989", "计数=4", {"1", "2", "3", "4"}},
    {"sample_deviation", "bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_3 bt_tj_add bt_tj_4 bt_tj_add btn7",
     "1.29099444873581", "计数=4", {"1", "2", "3", "4"}},
    {"single_item_population_deviation_is_zero", "bt_tj_7 bt_tj_add btnDivide", "0", "计数=1", {"7"}},
    {"single_item_sample_deviation_asks_for_data", "bt_tj_7 bt_tj_add btn7", prompt, "计数=1", {"7"}},
    {"single_item_mean", "bt_tj_7 bt_tj_add btnSub", "7", "计数=1", {"7"}},
    {"empty_list_asks_for_data", "bt_tj_5 btnMul", prompt, "计数=0", {}},
    // Items are read again at every statistic: a result added as an item counts.
    {"added_result_counts_as_its_value",
     "bt_dot_tj bt_tj_0 bt_tj_0 bt_tj_0 bt_tj_0 bt_tj_1 bt_tj_add btnSub bt_tj_add btnMul", "2E-5", "计数=2",
     {"0.00001", "1E-5"}},
    {"item_ending_in_point_counts_as_its_number", "bt_tj_1 bt_tj_2 bt_dot_tj bt_tj_add btnMul", "12", "计数=1",
     {"12."}},
};

INSTANTIATE_TEST_SUITE_P(statistics, stats_sequence, testing::ValuesIn(statistics_cases), row_name);

const stats_case entry_cases[] = {
    {"digits_build_a_number", "bt_tj_1 bt_tj_2 bt_tj_0", "120", "计数=0", {}},
    {"leading_zero_is_replaced", "bt_tj_0 bt_tj_7", "7", "计数=0", {}},
    // The point leaves the panel typing: typed first, it is kept by the next digit.
    {"point_first_keeps_it_for_the_digit", "bt_dot_tj bt_tj_5", "0.5", "计数=0", {}},
    {"second_point_is_ignored", "bt_tj_1 bt_dot_tj bt_tj_2 bt_dot_tj", "1.2", "计数=0", {}},
    {"add_stores_the_entry_and_counts", "bt_tj_4 bt_tj_2 bt_tj_add", "0", "计数=1", {"42"}},
    {"add_of_zero_adds_zero", "bt_tj_add bt_tj_add", "0", "计数=2", {"0", "0"}},
    {"digit_after_add_starts_new_entry", "bt_tj_3 bt_tj_add bt_tj_5", "5", "计数=1", {"3"}},
    {"point_after_add_gives_zero_point", "bt_tj_3 bt_tj_add bt_dot_tj", "0.", "计数=1", {"3"}},
    // The statistic shows over the typed number, which keeps typing.
    {"digit_after_statistic_continues_typed_number",
     "bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_3 btnMul bt_tj_5", "35", "计数=2", {"1", "2"}},
    {"digit_after_add_and_statistic_replaces_result", "bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add btnMul bt_tj_5", "5",
     "计数=2", {"1", "2"}},
    {"clear_resets_the_entry_and_keeps_the_list_and_its_count",
     "bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_3 bt_tj_add bt_tj_9 btn3", "0", "计数=3", {"1", "2", "3"}},
    {"add_after_clear_counts_the_whole_list",
     "bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_3 bt_tj_add btn3 bt_tj_add", "0", "计数=4", {"1", "2", "3", "0"}},
    {"clear_all_empties_the_list", "bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_8 btn2", "0", "计数=0", {}},
    {"statistic_after_clear_all_asks_for_data", "bt_tj_1 bt_tj_add btn2 btnSub", prompt, "计数=0", {}},
    {"sign_negates", "bt_tj_5 btnEqual", "-5", "计数=0", {}},
    {"sign_twice_restores", "bt_tj_5 btnEqual btnEqual", "5", "计数=0", {}},
    {"sign_leaves_zero_alone", "btnEqual", "0", "计数=0", {}},
    {"sign_negates_scientific_result",
     "bt_dot_tj bt_tj_0 bt_tj_0 bt_tj_0 bt_tj_0 bt_tj_1 bt_tj_add btnSub btnEqual", "-1E-5", "计数=1",
     {"0.00001"}},
    {"backspace_removes_last_digit", "bt_tj_1 bt_tj_2 btnBack", "1", "计数=0", {}},
    {"backspace_on_last_digit_leaves_zero", "bt_tj_5 btnBack", "0", "计数=0", {}},
    {"backspace_on_negative_digit_leaves_zero", "bt_tj_5 btnEqual btnBack", "0", "计数=0", {}},
    {"backspace_after_add_does_not_shorten_the_next_number", "bt_tj_1 bt_tj_2 bt_tj_add bt_tj_3 btnBack", "0",
     "计数=1", {"12"}},
    // The prompt: digits leave it, the other keys treat it as text.
    {"digits_do_nothing_on_the_prompt", "btnSub bt_tj_4", prompt, "计数=0", {}},
    {"add_stores_the_prompt_worth_zero", "btnSub bt_tj_add bt_tj_6 bt_tj_add btnMul", "6", "计数=2",
     {prompt, "6"}},
    {"point_appends_to_the_prompt", "btnSub bt_dot_tj", "输入要计算的数据.", "计数=0", {}},
    {"clear_replaces_the_prompt", "btnSub btn3 bt_tj_4", "4", "计数=0", {}},
};

INSTANTIATE_TEST_SUITE_P(entry, stats_sequence, testing::ValuesIn(entry_cases), row_name);

// Items the keys cannot type, as a kept list brings them back, then keys: each item
// counts as the number the list shows, beyond the extended range too, and Add refuses
// a result with a digit beyond the list's bound.
struct restored_case {
    std::string_view name;
    std::vector<std::string> restored;
    std::string_view keys;
    std::string_view entry;
    std::vector<std::string_view> items;
    std::string_view notice;  // empty for none
};

void PrintTo(const restored_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.keys << "]";
}

class restored_list : public testing::TestWithParam<restored_case> {};

TEST_P(restored_list, counts_each_item_as_the_number_it_shows)
{
    const restored_case& row = GetParam();
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_tj"));
    calc.calc.restore_items(row.restored);
    ASSERT_TRUE(calc.press(row.keys));
    EXPECT_EQ(calc.display.stats_entry, row.entry);
    EXPECT_EQ(std::vector<std::string>(row.items.begin(), row.items.end()), calc.display.items);
    EXPECT_EQ(calc.display.count, "计数=" + std::to_string(row.items.size()));
    EXPECT_EQ(calc.display.notices, row.notice.empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{std::string(row.notice)});
}

const std::string refused_add = beyond_bound_notice();

const restored_case restored_cases[] = {
    {"sum_beyond_the_extended_range_is_infinite", {"1.6E15000", "2E7"}, "btnMul", "INF", {"1.6E15000", "2E7"}, ""},
    {"opposite_huge_items_have_mean_zero", {"1.6E15000", "-1.6E15000"}, "btnSub", "0", {"1.6E15000", "-1.6E15000"},
     ""},
    {"item_below_the_subnormals_is_its_own_mean", {"1.8E-4951"}, "btnSub", "1.8E-4951", {"1.8E-4951"}, ""},
    // The first two cancel: the sum is the added square alone.
    {"tiny_square_added_back_counts", {"1e-9999", "-1e-9999"}, "btn5 bt_tj_add btnMul", "1E-19998",
     {"1e-9999", "-1e-9999", "1E-19998"}, ""},
    // The square lies beyond the bound: Add leaves the list and the entry as they were.
    {"add_refuses_a_result_beyond_the_bound", {"1e-15000"}, "btn5 bt_tj_add", "1E-30000", {"1e-15000"},
     refused_add},
    // The digits typed after a statistic continue its text, the exponent included.
    {"add_refuses_a_result_continued_by_digits", {"1e4000"}, "bt_tj_1 btnSub bt_tj_9 bt_tj_9 bt_tj_add",
     "1E400099", {"1e4000"}, refused_add},
    {"digits_go_on_after_a_refused_add", {"1e-15000"}, "btn5 bt_tj_add bt_tj_7 bt_tj_add", "0",
     {"1e-15000", "7"}, refused_add},
};

INSTANTIATE_TEST_SUITE_P(restored, restored_list, testing::ValuesIn(restored_cases), row_name);

// A column copied from a spreadsheet, its numbers shown with thousands separators: one
// item each, in the form typing them leaves.
TEST(stats_paste, takes_grouped_numbers_whole)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_tj"));
    calc.calc.paste("1,234.50\r\n2,345.75\r\n3,456.00\r\n");
    EXPECT_EQ(calc.display.items, (std::vector<std::string>{"1234.50", "2345.75", "3456.00"}));
    EXPECT_EQ(calc.display.notices, std::vector<std::string>{"已添加 3 个数"});
    ASSERT_TRUE(calc.press("btnMul"));
    EXPECT_EQ(calc.display.stats_entry, "7036.25");
}

}  // namespace
