// The memory keys of both panels: one register, two marks that always agree and each
// panel's own entry, on the calculator core.

#include "calculator/calculator_driver.h"
#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

struct memory_case {
    std::string_view name;
    std::string_view keys;
    std::string_view entry;        // the calculator's entry line lb_input
    std::string_view stats_entry;  // the statistics entry box edt1
    std::string_view mark;         // lb_mem and lb_m_sta alike, once a memory key has acted
};

// Before any memory key has acted the marks show what the window started with.
constexpr std::string_view untouched = "untouched";

void PrintTo(const memory_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.keys << "]";
}

class memory_sequence : public testing::TestWithParam<memory_case> {};

TEST_P(memory_sequence, shows_entries_and_marks)
{
    const memory_case& row = GetParam();
    calculator_driver calc;
    ASSERT_TRUE(calc.press(row.keys));
    EXPECT_EQ(calc.display.input, row.entry);
    EXPECT_EQ(calc.display.stats_entry, row.stats_entry);
    if (row.mark == untouched) {
        EXPECT_FALSE(calc.display.mark.has_value()) << "marks shown: '" << *calc.display.mark << "'";
    } else {
        EXPECT_EQ(calc.display.mark, std::optional<std::string>(row.mark));
    }
}

constexpr memory_case calculator_cases[] = {
    // A memory key leaves a typed number as the operand of the next operator.
    {"plus_memory_keeps_the_typed_operand", "5 m+ + 3 =", "8", "0", "M"},
    {"store_keeps_the_typed_operand", "5 ms * 3 =", "15", "0", "M"},
    {"clear_memory_keeps_the_typed_operand", "5 ms mc + 3 =", "8", "0", " "},
    {"recalled_value_is_an_operand", "4 ms c 2 * mr + 1 =", "9", "0", "M"},
    {"digit_after_recall_starts_new_entry", "4 ms c mr 2", "2", "0", "M"},
    // MS after a function key keeps its record: the next digit replaces the call.
    {"store_after_function_key_keeps_its_record", "2 + 9 sqrt ms 4 =", "6", "0", "M"},
    {"recall_after_function_key_restores_the_expression", "4 ms c 2 + 9 sqrt mr =", "6", "0", "M"},
    {"clear_memory_of_an_empty_register_keeps_the_typed_operand", "7 mc + 1 =", "8", "0", " "},
    {"plus_and_minus_accumulate", "5 ms 3 m+ 1 m- c mr", "7", "0", "M"},
    // The zero guard: a plain "0" does nothing at all, not even to the marks.
    {"store_of_plain_zero_does_nothing", "ms m+ m-", "0", "0", untouched},
    {"store_of_a_typed_zero_leaves_the_register_empty", "0 ms mr", "0", "0", untouched},
    {"store_of_plain_zero_keeps_the_stored_value", "5 ms c ms mr", "5", "0", "M"},
    {"recall_of_an_empty_register_does_nothing", "7 mr", "7", "0", untouched},
    {"subtracting_the_stored_value_clears_the_marks", "5 ms m- 7 mr", "7", "0", " "},
    {"adding_back_to_zero_keeps_the_marks", "5 ms 5 neg m+ 7 mr", "0", "0", "M"},
    {"near_zero_rest_clears_the_register", "1 ms 0.999999999999 m- 7 mr", "7", "0", " "},
    {"rest_of_two_e_minus_eleven_stays", "1 ms 0.99999999998 m-", "0.99999999998", "0", "M"},
    // M- that leaves an empty register below the near-zero bound still shows the marks.
    {"minus_of_a_point_from_start_up_shows_blank_marks", ". m-", "0.", "0", " "},
    {"minus_of_a_tiny_number_shows_blank_marks", "1 exp 20 neg m-", "1e-20", "0", " "},
    // A tiny computed value is stored: the zero guard is for a plain "0" only.
    {"store_of_a_small_result", "1 exp 20 neg + ms c mr fe", "1e-020", "0", "M"},
};

INSTANTIATE_TEST_SUITE_P(calculator, memory_sequence, testing::ValuesIn(calculator_cases), row_name);

constexpr memory_case shared_cases[] = {
    {"stored_on_the_calculator_recalled_on_statistics", "2.5 ms bt_tj bt_mr_sta", "2.5", "2.5", "M"},
    {"statistics_recall_uses_the_fe_form", "2.5 ms fe bt_tj bt_mr_sta", "2.5e+000", "2.5e+000", "M"},
    {"stored_on_statistics_recalled_on_the_calculator", "bt_tj bt_tj_4 bt_tj_2 bt_ms_sta bt_tj_cal mr", "42",
     "42", "M"},
    // A digit after a memory key starts a new statistics entry.
    {"statistics_plus_and_minus", "bt_tj bt_tj_5 bt_ms_sta bt_tj_3 bt_m_plus_sta bt_tj_1 bt_m_minus_sta bt_mr_sta",
     "0", "7", "M"},
    {"statistics_subtracting_to_zero_clears", "bt_tj bt_tj_5 bt_ms_sta bt_m_minus_sta", "0", "5", " "},
    {"statistics_minus_of_a_point_shows_blank_marks", "bt_tj bt_dot_tj bt_m_minus_sta", "0", "0.", " "},
    {"statistics_store_of_plain_zero_does_nothing", "bt_tj bt_ms_sta bt_m_plus_sta", "0", "0", untouched},
    {"statistics_clear_memory_clears_both_marks", "5 ms bt_tj bt_mc_sta bt_tj_cal 7 mr", "7", "0", " "},
    {"calculator_clear_memory_clears_both_marks", "bt_tj bt_tj_5 bt_ms_sta bt_tj_cal mc bt_tj bt_tj_8 bt_mr_sta",
     "0", "8", " "},
    {"statistics_recall_of_empty_register_does_nothing", "bt_tj bt_tj_6 bt_mr_sta", "0", "6", untouched},
    {"statistics_backspace_after_recall_does_nothing", "9 ms bt_tj bt_tj_1 bt_tj_2 bt_mr_sta btnBack", "9", "9", "M"},
    {"statistics_digit_after_recall_starts_new_entry", "9 ms bt_tj bt_tj_1 bt_mr_sta bt_tj_2", "9", "2", "M"},
    // The statistics MC resets the statistics entry state, not the calculator's.
    {"statistics_clear_memory_ends_statistics_typing", "bt_tj bt_tj_1 bt_mc_sta bt_tj_2", "0", "2", " "},
};

INSTANTIATE_TEST_SUITE_P(shared, memory_sequence, testing::ValuesIn(shared_cases), row_name);

// A number typed on one panel never goes on in the other panel's entry.
TEST(shared_memory, typing_on_one_panel_never_continues_the_other_panels_entry)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("15 bt_tj_3"));
    EXPECT_EQ(calc.display.input, "15") << "the statistics digit stays out of the calculator's entry";
    EXPECT_EQ(calc.display.stats_entry, "3");
    ASSERT_TRUE(calc.press("bt_tj_add 2"));
    // Typing on the statistics panel ended the calculator's number: 2 starts a new one.
    EXPECT_EQ(calc.display.input, "2");
    ASSERT_TRUE(calc.press("bt_tj_4"));
    EXPECT_EQ(calc.display.stats_entry, "4");
}

TEST(shared_memory, a_value_stored_on_one_panel_is_recalled_on_the_other)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_tj_2 bt_dot_tj bt_tj_5 bt_ms_sta"));
    EXPECT_EQ(calc.calc.statistics().input_state(), entry_state::state_ready);
    ASSERT_TRUE(calc.press("mr"));
    EXPECT_EQ(calc.display.input, "2.5");

    ASSERT_TRUE(calc.press("fe bt_mr_sta"));
    EXPECT_EQ(calc.display.stats_entry, "2.5e+000") << "the statistics MR formats with the calculator's F-E form";

    ASSERT_TRUE(calc.press("mc fe"));
    calc.display.stats_entry = "unchanged";
    ASSERT_TRUE(calc.press("bt_mr_sta"));
    EXPECT_EQ(calc.display.stats_entry, "unchanged");
}

// The prompt a statistic leaves on an empty list is no number: MS refuses it with the
// box, titled with the panel in front, and the register stays empty.
TEST(shared_memory, the_statistics_panel_reads_its_entry_trimmed_and_rejects_the_prompt)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_tj btnSub bt_ms_sta"));
    ASSERT_EQ(calc.display.boxes.size(), 1U);
    EXPECT_EQ(calc.display.boxes[0].text, "'输入要计算的数据' is not a valid floating point value.");
    EXPECT_EQ(calc.display.boxes[0].caption, statistics_title);
    EXPECT_FALSE(calc.calc.memory().marked());
    EXPECT_FALSE(calc.display.mark.has_value()) << "a refused MS shows no marks";
}

}  // namespace
