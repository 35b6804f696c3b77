// The memory keys of both panels: one register, two marks that always agree and each
// panel's own entry, on the calculator core.

#include "calculator_driver.h"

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

std::string row_name(const testing::TestParamInfo<memory_case>& info)
{
    return std::string(info.param.name);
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

constexpr std::string_view twelve_nines = "bt_9 bt_9 bt_9 bt_9 bt_9 bt_9 bt_9 bt_9 bt_9 bt_9 bt_9 bt_9";

const std::string near_zero_keys = "bt_1 bt_ms bt_0 bt_dot " + std::string(twelve_nines) + " bt_m_dec bt_7 bt_mr";
const std::string small_rest_keys =
    "bt_1 bt_ms bt_0 bt_dot bt_9 bt_9 bt_9 bt_9 bt_9 bt_9 bt_9 bt_9 bt_9 bt_9 bt_8 bt_m_dec";

const memory_case calculator_cases[] = {
    // A memory key leaves a typed number as the operand of the next operator.
    {"plus_memory_keeps_the_typed_operand", "bt_5 bt_m_inc bt_plus bt_3 bt_eq", "8", "0", "M"},
    {"store_keeps_the_typed_operand", "bt_5 bt_ms bt_multi bt_3 bt_eq", "15", "0", "M"},
    {"clear_memory_keeps_the_typed_operand", "bt_5 bt_ms bt_mc bt_plus bt_3 bt_eq", "8", "0", " "},
    {"clear_of_an_empty_register_keeps_the_typed_operand", "bt_7 bt_mc bt_plus bt_1 bt_eq", "8", "0", " "},
    {"recalled_value_is_an_operand", "bt_4 bt_ms bt_c bt_2 bt_multi bt_mr bt_plus bt_1 bt_eq", "9", "0", "M"},
    {"digit_after_recall_starts_new_entry", "bt_4 bt_ms bt_c bt_mr bt_2", "2", "0", "M"},
    // MS after a function key keeps its record: the next digit replaces the call.
    {"store_after_function_key_keeps_its_record", "bt_2 bt_plus bt_9 bt_sqrt bt_ms bt_4 bt_eq", "6", "0", "M"},
    {"recall_after_function_key_restores_the_expression", "bt_4 bt_ms bt_c bt_2 bt_plus bt_9 bt_sqrt bt_mr bt_eq",
     "6", "0", "M"},
    {"plus_and_minus_accumulate", "bt_5 bt_ms bt_3 bt_m_inc bt_1 bt_m_dec bt_c bt_mr", "7", "0", "M"},
    // The zero guard: a plain "0" does nothing at all, not even to the marks.
    {"store_of_plain_zero_does_nothing", "bt_ms bt_m_inc bt_m_dec", "0", "0", untouched},
    {"store_of_a_typed_zero_does_nothing", "bt_0 bt_ms bt_mr", "0", "0", untouched},
    {"store_of_plain_zero_keeps_the_stored_value", "bt_5 bt_ms bt_c bt_ms bt_mr", "5", "0", "M"},
    {"recall_of_an_empty_register_does_nothing", "bt_7 bt_mr", "7", "0", untouched},
    {"subtracting_the_stored_value_clears_the_marks", "bt_5 bt_ms bt_m_dec bt_7 bt_mr", "7", "0", " "},
    {"adding_back_to_zero_keeps_the_marks", "bt_5 bt_ms bt_5 bt_negtive bt_m_inc bt_7 bt_mr", "0", "0", "M"},
    {"near_zero_rest_clears_the_register", near_zero_keys, "7", "0", " "},
    {"rest_of_two_e_minus_eleven_stays", small_rest_keys, "0.99999999998", "0", "M"},
    // M- that leaves an empty register below the near-zero bound still shows the marks.
    {"minus_of_a_point_from_start_up_shows_blank_marks", "bt_dot bt_m_dec", "0.", "0", " "},
    {"minus_of_a_tiny_number_shows_blank_marks", "bt_1 bt_exp bt_2 bt_0 bt_negtive bt_m_dec", "1e-20", "0", " "},
    // A value shown as 0 is stored as its value.
    {"store_of_a_small_result", "bt_1 bt_exp bt_2 bt_0 bt_negtive bt_plus bt_ms bt_c bt_mr bt_f_e", "1e-020", "0",
     "M"},
};

INSTANTIATE_TEST_SUITE_P(calculator, memory_sequence, testing::ValuesIn(calculator_cases), row_name);

const memory_case shared_cases[] = {
    {"stored_on_the_calculator_recalled_on_statistics", "bt_2 bt_dot bt_5 bt_ms bt_tj bt_mr_sta", "2.5", "2.5",
     "M"},
    {"statistics_recall_uses_the_fe_form", "bt_2 bt_dot bt_5 bt_ms bt_f_e bt_tj bt_mr_sta", "2.5e+000",
     "2.5e+000", "M"},
    {"stored_on_statistics_recalled_on_the_calculator", "bt_tj bt_tj_4 bt_tj_2 bt_ms_sta bt_tj_cal bt_mr", "42",
     "42", "M"},
    // A digit after a memory key starts a new statistics entry.
    {"statistics_plus_and_minus", "bt_tj bt_tj_5 bt_ms_sta bt_tj_3 bt_m_plus_sta bt_tj_1 bt_m_minus_sta bt_mr_sta",
     "0", "7", "M"},
    {"statistics_subtracting_to_zero_clears", "bt_tj bt_tj_5 bt_ms_sta bt_m_minus_sta", "0", "5", " "},
    {"statistics_minus_of_a_point_shows_blank_marks", "bt_tj bt_dot_tj bt_m_minus_sta", "0", "0.", " "},
    {"statistics_store_of_plain_zero_does_nothing", "bt_tj bt_ms_sta bt_m_plus_sta", "0", "0", untouched},
    {"statistics_clear_memory_clears_both_marks", "bt_5 bt_ms bt_tj bt_mc_sta bt_tj_cal bt_7 bt_mr", "7", "0", " "},
    {"calculator_clear_memory_clears_both_marks", "bt_tj bt_tj_5 bt_ms_sta bt_tj_cal bt_mc bt_tj bt_tj_8 bt_mr_sta",
     "0", "8", " "},
    {"statistics_recall_of_empty_register_does_nothing", "bt_tj bt_tj_6 bt_mr_sta", "0", "6", untouched},
    {"statistics_backspace_after_recall_does_nothing", "bt_9 bt_ms bt_tj bt_tj_1 bt_tj_2 bt_mr_sta btnBack", "9",
     "9", "M"},
    {"statistics_digit_after_recall_starts_new_entry", "bt_9 bt_ms bt_tj bt_tj_1 bt_mr_sta bt_tj_2", "9", "2", "M"},
    // The statistics MC resets the statistics entry state, not the calculator's.
    {"statistics_clear_memory_ends_statistics_typing", "bt_tj bt_tj_1 bt_mc_sta bt_tj_2", "0", "2", " "},
};

INSTANTIATE_TEST_SUITE_P(shared, memory_sequence, testing::ValuesIn(shared_cases), row_name);

}  // namespace
