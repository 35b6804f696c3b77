// The keypad's internal state after key sequences: the entry state code, whether the
// entry stands for a result, the expression backup and the operation a repeated "="
// repeats.
// What the two lines show is checked through the real window in the window tests.

#include "calculator/calculator_driver.h"
#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

struct state_case {
    std::string_view name;
    std::string_view keys;
    entry_state state;
    bool entry_is_result;
};

constexpr state_case state_cases[] = {
    {"start_up_is_ready", "", entry_state::state_ready, true},
    {"digits_type", "12", entry_state::state_typing, false},
    {"point_types_and_keeps_result_flag", ".", entry_state::state_typing, true},
    {"operator_key", "12 +", entry_state::state_operator, false},
    {"open_parenthesis_is_ready", "2 * (", entry_state::state_ready, false},
    {"inner_close_is_ready", "( ( 2 )", entry_state::state_ready, false},
    {"final_close_is_a_result", "( 2 )", entry_state::state_ready, true},
    {"equals", "1 + 2 =", entry_state::state_result, true},
    {"failed_equals_is_still_result", "1 / 0 =", entry_state::state_result, false},
    {"function_key", "9 sqrt", entry_state::state_function, true},
    {"failed_log_keeps_the_state", "0 log", entry_state::state_typing, false},
    {"inv_key_that_fails_sets_function_first", "90 tan", entry_state::state_function, false},
    {"pi_is_a_constant", "pi", entry_state::state_constant, false},
    {"reciprocal_of_typed_number_is_a_pending_constant", "4 1/x", entry_state::state_constant, false},
    {"reciprocal_of_a_call_records_itself", "2 + 9 sqrt 1/x", entry_state::state_function, true},
    {"clear_resets", "1 + 2 c", entry_state::state_ready, true},
    {"backspace_ce_neg_exp_keep_the_state", "1 + 5 neg ce exp", entry_state::state_typing, false},
    // A failed "+" leaves the state as it found it; the failure state governs the keys.
    {"failed_intermediate_value_keeps_the_state", "5 / 0 +", entry_state::state_typing, false},
};

class keypad_state : public ::testing::TestWithParam<state_case> {};

TEST_P(keypad_state, entry_state_and_result_flag_follow_the_keys)
{
    const state_case& row = GetParam();
    calculator_driver calc;
    ASSERT_TRUE(calc.press(row.keys));
    EXPECT_EQ(static_cast<int>(calc.keypad().input_state()), static_cast<int>(row.state)) << row.keys;
    EXPECT_EQ(calc.keypad().entry_is_result(), row.entry_is_result) << row.keys;
}

INSTANTIATE_TEST_SUITE_P(sequences, keypad_state, ::testing::ValuesIn(state_cases), row_name);

TEST(keypad_memory_of_operations, equals_records_the_result_and_the_operation_to_repeat)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("12 + 3 * 2 ="));
    EXPECT_EQ(calc.keypad().last_result(), 18.0L);
    EXPECT_EQ(calc.keypad().repeated_operation(), (cad_cal::operation{'+', 6.0L}));
    EXPECT_EQ(calc.keypad().last_op(), '=');
    ASSERT_TRUE(calc.press("="));
    EXPECT_EQ(calc.display.input, "24");
    EXPECT_EQ(calc.keypad().last_result(), 24.0L);
    ASSERT_TRUE(calc.press("c"));
    EXPECT_EQ(calc.keypad().repeated_operation(), std::nullopt);
    EXPECT_EQ(calc.keypad().last_result(), 0.0L);
    ASSERT_TRUE(calc.press("="));
    EXPECT_EQ(calc.display.input, "0") << "a repeat after C has nothing to repeat";
}

TEST(keypad_memory_of_operations, repeated_division_by_zero_shows_the_box_and_changes_nothing)
{
    calculator_driver calc;
    // No key sequence leaves a division by zero to repeat: the evaluation that divided
    // fails, 1/x's own evaluation is never repeated, and the failure ends only by
    // starting over, which forgets the operation. The keypad's record is set by hand.
    ASSERT_TRUE(calc.press("3 + 4 ="));
    calc.calc.set_repeated_operation(cad_cal::operation{'/', 0.0L});
    ASSERT_TRUE(calc.press("="));
    ASSERT_EQ(calc.display.boxes.size(), 1U);
    EXPECT_EQ(calc.display.boxes[0].text, "除数不能为零...");
    EXPECT_EQ(calc.display.boxes[0].caption, "计算失败");
    EXPECT_EQ(calc.display.input, "7");
    EXPECT_EQ(calc.keypad().last_result(), 7.0L);
    EXPECT_FALSE(calc.keypad().in_failure()) << "the box is the whole failure";
}

// Which evaluations leave the operation a repeated "=" repeats: "=" and the
// intermediate "+" and "-" do, also when the operation fails; the keypad's own
// evaluations (")", function keys, 1/x, the rewrite of angle calls at a unit switch)
// leave the user's operation alone, and an evaluation without any operation keeps it.
struct repeat_record_case {
    std::string_view name;
    std::string_view keys;
    std::optional<cad_cal::operation> repeated;
    std::string_view entry;  // the entry line after the keys
};

const repeat_record_case repeat_record_cases[] = {
    {"start_up_has_nothing_to_repeat", "", std::nullopt, "0"},
    {"intermediate_plus_records_the_value_before_it", "2 * 3 +", cad_cal::operation{'*', 3.0L}, "6"},
    {"intermediate_minus_records_the_value_before_it", "9 - 4 -", cad_cal::operation{'-', 4.0L}, "5"},
    {"failed_division_is_recorded_until_starting_over", "5 / 0 =", cad_cal::operation{'/', 0.0L},
     "除数不能为零..."},
    {"closed_group_is_aside", "2 + 3 = ( 4 * 5 )", cad_cal::operation{'+', 3.0L}, "20"},
    {"function_of_a_group_is_aside", "2 + 3 = ( 4 - 5 ) sqr", cad_cal::operation{'+', 3.0L}, "1"},
    {"reciprocal_of_a_negative_is_aside", "2 + 3 = 4 neg 1/x", cad_cal::operation{'+', 3.0L}, "-0.25"},
    {"angle_switch_rewriting_calls_is_aside", "2 + 3 = 1 + ( 10 * 3 ) sin rad", cad_cal::operation{'+', 3.0L},
     "0.5"},
    {"equals_without_an_operation_keeps_the_earlier", "2 + 3 = ( 7 ) = =", cad_cal::operation{'+', 3.0L}, "10"},
    // A call's argument is no step of the expression; a call ending it leaves nothing.
    {"equals_ending_in_a_call_leaves_nothing_to_repeat", "2 + 3 = ( 30 - 10 ) sin =", std::nullopt,
     "0.342020143325668733"},
    {"operation_after_the_call_is_the_one_repeated", "( 30 - 10 ) sin * 2 =", cad_cal::operation{'*', 2.0L},
     "0.684040286651337466"},
};

class repeat_record : public ::testing::TestWithParam<repeat_record_case> {};

TEST_P(repeat_record, only_the_users_evaluations_set_the_operation_to_repeat)
{
    const repeat_record_case& row = GetParam();
    calculator_driver calc;
    ASSERT_TRUE(calc.press(row.keys));
    EXPECT_EQ(calc.keypad().repeated_operation(), row.repeated) << row.keys;
    EXPECT_EQ(calc.display.input, row.entry) << row.keys;
}

INSTANTIATE_TEST_SUITE_P(sequences, repeat_record, ::testing::ValuesIn(repeat_record_cases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(keypad_expression_backup, a_digit_after_a_chain_of_functions_removes_the_whole_chain)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("2 + 9 sqrt sqrt sqrt"));
    EXPECT_EQ(calc.display.expr, " 2 + sqrt(sqrt(sqrt(9)))");
    EXPECT_EQ(calc.keypad().expr_backup(), " 2 +");
    EXPECT_EQ(calc.keypad().record(), entry_record::appended_call);
    ASSERT_TRUE(calc.press("4"));
    EXPECT_EQ(calc.display.expr, " 2 +");
    ASSERT_TRUE(calc.press("="));
    EXPECT_EQ(calc.display.input, "6");
}

TEST(keypad_expression_backup, a_chain_starting_on_an_exponent_entry_stays_one_call)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("2 + 1 exp 3 log"));
    EXPECT_EQ(calc.display.expr, " 2 + log(1e+3)");
    EXPECT_EQ(calc.display.input, "3");
    ASSERT_TRUE(calc.press("sqr"));
    EXPECT_EQ(calc.display.input, "9");
    EXPECT_EQ(calc.display.expr, " 2 + sqr(log(1e+3))");
    ASSERT_TRUE(calc.press("="));
    EXPECT_EQ(calc.display.input, "11");
}

// An operator whose intermediate value fails stops there: the entry shows what failed,
// the expression keeps the failed part, the failure state holds, and a digit starts a
// new calculation.
struct failed_operand_case {
    std::string_view name;
    std::string_view keys;
    std::string_view entry;
    std::string_view expression;
    std::string_view after_three_equals;  // the entry after "3 ="
};

constexpr failed_operand_case failed_operand_cases[] = {
    {"division_by_zero", "5 / 0 +", "除数不能为零...", " 5 / 0", "3"},
    {"overflow_in_scientific_form", "fe 10 ^ 5000 +", "数据溢出...", " 10 ^ 5000", "3e+000"},
    {"overflow_in_fixed_form", "10 ^ 5000 +", "数据溢出...", " 10 ^ 5000", "3"},
};

void PrintTo(const failed_operand_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.keys << "]";
}

class failed_operand : public testing::TestWithParam<failed_operand_case> {};

TEST_P(failed_operand, shows_what_failed_until_a_new_number)
{
    const failed_operand_case& row = GetParam();
    calculator_driver calc;
    ASSERT_TRUE(calc.press(row.keys));
    EXPECT_EQ(calc.display.input, row.entry);
    EXPECT_EQ(calc.display.expr, row.expression);
    EXPECT_TRUE(calc.keypad().in_failure());
    ASSERT_TRUE(calc.press("3 ="));
    EXPECT_EQ(calc.display.input, row.after_three_equals) << "the digit started a new calculation";
}

INSTANTIATE_TEST_SUITE_P(keypad_failures, failed_operand, testing::ValuesIn(failed_operand_cases), row_name);

// F-E switches first and then reads the entry: the conversion error of a lone "-"
// reaches the error box only after the switch.
TEST(keypad_failures, fe_on_an_unreadable_entry_shows_the_box_after_switching)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("5 neg bs"));  // a lone "-"
    ASSERT_TRUE(calc.press("fe"));
    ASSERT_EQ(calc.display.boxes.size(), 1U);
    EXPECT_EQ(calc.display.boxes[0].text, "'-' is not a valid floating point value.");
    EXPECT_EQ(calc.display.boxes[0].caption, calculator_title);
    EXPECT_TRUE(calc.keypad().fe_mode());
    EXPECT_TRUE(calc.display.fe_on);
    EXPECT_EQ(calc.display.input, "-");
}

TEST(keypad_entry, backspace_leaves_a_failure_text_whole)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("0 log bs bs"));
    EXPECT_EQ(calc.display.input, "无效输入...");
    ASSERT_TRUE(calc.press("7 bs"));
    EXPECT_EQ(calc.display.input, "0") << "the digit started over; backspace works on it";
}

TEST(keypad_entry, reciprocal_of_a_negative_entry_is_negative)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("5 neg 1/x"));
    EXPECT_EQ(calc.display.input, "-0.2");
}

}  // namespace
