// The rules that keep the calculator panel from showing a result the user did not ask
// for as if it were the answer: a failure stays on the entry line until the user
// starts again, keys next to parentheses multiply, function keys and pi after an
// operator, ")" and ± on what already stands in the expression, computed values that
// keep their 80-bit value, divisors that are zero only when they are zero, and the
// repeated "=" that works on the entry; the exponent's typed sign and percent. Key
// sequences in, the two lines out.

#include "calculator/calculator_driver.h"
#include "calculator/key_sequence_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view division_message = "除数不能为零...";
constexpr std::string_view log_message = "无效输入...";
constexpr std::string_view overflow = "数据溢出...";

// A failure stays on the entry line: what failed is never replaced by a value that
// only looks like the answer.
constexpr sequence_case failure_cases[] = {
    {"failed_plus_shows_what_failed", "10 / 0 +", division_message, " 10 / 0"},
    {"sum_after_a_failed_plus_starts_over", "10 / 0 + 5 + 2 =", "7", ""},
    {"digit_after_a_failed_plus_is_a_new_number", "5 / 0 + 3 =", "3", ""},
    {"failed_reciprocal_stays_out_of_the_expression", "2 + 0 1/x *", division_message, " 2 +"},
    {"number_after_a_failed_reciprocal_starts_over", "2 + 0 1/x * 3 =", "3", ""},
    {"digit_after_a_failed_reciprocal_starts_over", "2 + 0 1/x 5 =", "5", ""},
    {"scientific_overflow_at_plus", "fe 10 ^ 5000 +", overflow, " 10 ^ 5000"},
    {"number_after_scientific_overflow", "fe 10 ^ 5000 + 1 =", "1e+000", ""},
    {"fixed_overflow_at_plus", "10 ^ 5000 +", overflow, " 10 ^ 5000"},
    {"sign_leaves_an_overflow_result", "10 ^ 5000 = neg", overflow, ""},
    {"clear_after_a_failed_plus", "10 / 0 + c", "0", ""},
    {"starting_over_forgets_the_last_operation", "2 + 3 = 0 log 5 =", "5", ""},
    // Three long numbers fit the engine's working text together: the sum is shown.
    {"long_numbers_are_summed",
     "111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111 + "
     "222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222 + "
     "333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333 +",
     "6.66666666666666667e+89",
     " 111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111 + "
     "222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222 + "
     "333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333 +"},
};

INSTANTIATE_TEST_SUITE_P(failure, key_sequence, testing::ValuesIn(failure_cases), row_name);

// State: "2 + 0 log" has put the engine's message on the entry line, " 2 +" on the
// expression line. Each key group either does nothing or starts over.
constexpr sequence_case failure_key_cases[] = {
    {"operators_do_nothing", "2 + 0 log + - * / ^ yroot mod", log_message, " 2 +"},
    {"closing_parenthesis_does_nothing", "( 2 + 0 log )", log_message, "( 2 +"},
    {"equals_does_nothing", "2 + 0 log = =", log_message, " 2 +"},
    {"function_keys_do_nothing", "2 + 0 log sqrt sin fact powten", log_message, " 2 +"},
    {"reciprocal_does_nothing", "2 + 0 log 1/x", log_message, " 2 +"},
    {"sign_exponent_and_backspace_do_nothing", "2 + 0 log neg exp bs", log_message, " 2 +"},
    {"memory_changes_do_nothing", "2 + 0 log ms m+ m-", log_message, " 2 +"},
    {"digit_starts_over", "2 + 0 log 7", "7", ""},
    {"point_starts_over", "2 + 0 log .", "0.", ""},
    {"pi_starts_over", "2 + 0 log pi", "3.14159265358979324", ""},
    {"two_pi_starts_over", "2 + 0 log inv pi", "6.28318530717958648", ""},
    {"open_parenthesis_starts_over", "2 + 0 log ( 3 ) =", "3", ""},
    {"open_parenthesis_leaves_a_fresh_expression", "2 + 0 log (", "0", "("},
    {"clear_entry_starts_over", "2 + 0 log ce", "0", ""},
    {"recall_of_an_empty_register_starts_over", "2 + 0 log mr", "0", ""},
    {"recall_starts_over_with_the_register", "4 ms c 2 + 0 log mr + 1 =", "5", ""},
    // The mode keys work as usual; F-E leaves the message as it is.
    {"fe_leaves_the_message", "2 + 0 log fe", log_message, " 2 +"},
    {"fe_switched_during_a_failure_holds_for_the_new_number", "2 + 0 log fe 2 +", "2e+000", " 2 +"},
    {"inv_is_kept_for_after_the_failure", "0 log inv sin 0.5 sin", "30", " asin(0.5)"},
    {"angle_unit_switches_during_a_failure", "0 log rad 1 inv tan", "0.78539816339744831", " atan(1)"},
    {"clear_turns_fe_off_as_always", "fe 0 log c 4 +", "4", " 4 +"},
};

INSTANTIATE_TEST_SUITE_P(failure_keys, key_sequence, testing::ValuesIn(failure_key_cases), row_name);

// A digit, the point, pi or "(" next to a group, a call or a number means multiplying.
constexpr sequence_case multiplication_cases[] = {
    {"digit_after_a_group_writes_the_times", "( 2 + 3 ) 4", "4", "( 2 +3) *"},
    {"digit_after_a_group", "( 2 + 3 ) 4 =", "20", ""},
    {"point_after_a_group", "( 2 + 3 ) . 5 =", "2.5", ""},
    {"pi_after_a_group", "( 1 + 1 ) pi =", "6.28318530717958648", ""},
    {"digit_after_an_inner_group", "( ( 2 + 3 ) 4 ) =", "20", ""},
    {"open_parenthesis_after_a_typed_number_writes_the_times", "2 (", "2", " 2 *("},
    {"open_parenthesis_after_a_typed_number", "2 ( 3 + 4 ) =", "14", ""},
    {"open_parenthesis_after_a_group", "( 1 + 2 ) ( 3 + 4 ) =", "21", ""},
    {"open_parenthesis_after_a_call", "9 sqrt ( 2 ) =", "6", ""},
    {"open_parenthesis_after_pi", "pi ( 2 ) =", "6.28318530717958648", ""},
    {"open_parenthesis_after_a_recalled_value", "4 ms c mr ( 2 ) =", "8", ""},
    {"open_parenthesis_after_equals_drops_the_result", "2 + 3 = ( 4 ) =", "4", ""},
    {"digit_after_a_call_still_replaces_it", "2 + 9 sqrt 4 =", "6", ""},
    // The call wrapped the group: the digit replaces the call and multiplies the group.
    {"digit_after_a_wrapped_group", "( 2 + 7 ) sqrt 4 =", "36", ""},
};

INSTANTIATE_TEST_SUITE_P(multiplication, key_sequence, testing::ValuesIn(multiplication_cases), row_name);

// A function key or pi right after an operator key works on the entry as after a
// typed number; ")" closes what already stands in the expression.
constexpr sequence_case operator_and_parenthesis_cases[] = {
    {"function_after_an_operator_appends_its_call", "3 + 4 = + sin", "0.121869343405147481", "7 + sin(7)"},
    {"function_after_an_operator", "3 + 4 = + sin =", "7.12186934340514748", ""},
    {"function_on_an_intermediate_value", "2 * 3 + sqr", "36", " 2 * 3 + sqr(6)"},
    {"pi_after_an_operator_keeps_the_expression", "3 + 4 = + pi", "3.14159265358979324", "7 +"},
    {"pi_after_an_operator", "3 + 4 = + pi =", "10.1415926535897932", ""},
    {"close_after_a_call_only_closes", "( 2 + 9 sqrt )", "5", "( 2 + sqrt(9))"},
    {"close_after_a_close_only_closes", "( ( 2 + 3 ) )", "5", "(( 2 +3))"},
    {"close_after_a_close", "( ( 2 + 3 ) ) =", "5", ""},
    {"inner_close_after_a_call", "( ( 2 + 9 sqrt ) * 2 ) =", "10", ""},
    // Keys that change neither line keep what the entry stands for.
    {"keys_that_do_nothing_keep_the_call", "2 + 9 sqrt ) exp bs inv inv =", "5", ""},
};

INSTANTIATE_TEST_SUITE_P(operator_and_parenthesis, key_sequence, testing::ValuesIn(operator_and_parenthesis_cases),
                         row_name);

// ± negates what the entry stands for.
constexpr sequence_case sign_cases[] = {
    {"sign_of_a_result_negates_the_value", "2 ^ 100 = neg", "-1.2676506002282294e+30", ""},
    {"sign_of_a_scientific_result", "fe 2 ^ 100 = neg", "-1.2676506002282294e+030", ""},
    {"sign_after_a_call_wraps_it", "2 + 9 sqrt neg", "-3", " 2 + (-sqrt(9))"},
    {"sign_after_a_call", "2 + 9 sqrt neg =", "-1", ""},
    {"sign_twice_after_a_call", "2 + 9 sqrt neg neg =", "5", ""},
    {"sign_after_a_final_group_wraps_the_group", "1 + ( 2 + 3 ) neg", "-5", " 1 +(-( 2 +3))"},
    {"sign_after_a_final_group", "1 + ( 2 + 3 ) neg =", "-4", ""},
    {"sign_after_an_inner_group_wraps_the_group", "( 1 + ( 2 + 3 ) neg", "-5", "( 1 +(-( 2 +3))"},
    {"sign_after_an_inner_group", "( 1 + ( 2 + 3 ) neg ) =", "-4", ""},
    {"function_after_an_inner_group_wraps_the_group", "( 1 + ( 7 + 2 ) sqrt ) =", "4", ""},
    {"function_of_a_group_after_an_operator_word", "8 yroot ( 3 ) cube", "27", " 8 yroot cube((3))"},
    {"reciprocal_of_a_group_after_an_operator_word", "8 yroot ( 3 ) 1/x =", "512", ""},
    {"reciprocal_of_a_call_after_a_power", "2 ^ 9 sqrt 1/x =", "1.25992104989487316", ""},
    // A call keeps the value it showed when the angle unit changes after it.
    {"a_call_is_written_as_its_value_when_the_unit_changes", "1 + 30 sin rad", "0.5", " 1 + 0.5"},
    {"a_call_keeps_the_unit_it_was_shown_in", "1 + 30 sin rad =", "1.5", ""},
    {"the_copy_before_a_call_keeps_its_values_too", "2 * 30 sin + 60 cos rad 1 =", "2", ""},
    {"a_call_inside_a_group_keeps_its_value", "( 30 sin + 1 ) rad * 2 =", "3", ""},
    {"the_same_unit_again_changes_nothing", "1 + 30 sin deg", "0.5", " 1 + sin(30)"},
    // sin(cos(60)) is written as one value: the inner call went with it and is not
    // written a second time into the text that replaced it.
    {"a_call_inside_a_call_goes_with_it", "2 * 60 cos sin + 351 - rad 0 =", "351.017453070996748", ""},
    {"inverse_calls_and_tan_keep_their_values_too", "1 inv tan + 45 tan + 0.5 inv sin + 0.5 inv cos rad =",
     "136", ""},
    {"a_negative_value_is_written_in_parentheses", "2 - 30 neg sin rad =", "2.5", ""},
    // State: " sin(30) + cos(60)", the entry standing for the last call. Once both calls
    // are values, ±, 1/x and x² still act on the last one alone; cos(45) is written
    // longer than its call, so that one's end moves too.
    {"sign_of_the_last_call_after_the_unit_changes", "30 sin + 60 cos rad neg", "-0.5", " 0.5 + (-0.5)"},
    {"reciprocal_of_the_last_call_after_the_unit_changes", "30 sin + 60 cos rad 1/x =", "2.5", ""},
    {"square_of_a_last_call_written_longer", "30 sin + 45 cos rad sqr =", "1", ""},
    {"sign_of_an_exponent_being_typed", "1 exp 5 neg", "1e-5", ""},
    {"sign_of_a_typed_exponent_number_no_longer_typed", "( ( 1 exp 5 ) neg ) =", "-100000", ""},
    {"sign_of_an_intermediate_value", "2 * 3 + neg", "-6", " 2 * 3 +"},
    {"negated_intermediate_value_is_the_next_operand", "2 * 3 + neg =", "0", ""},
};

INSTANTIATE_TEST_SUITE_P(sign, key_sequence, testing::ValuesIn(sign_cases), row_name);

// A computed value keeps its 80-bit value behind the rounded text.
constexpr sequence_case value_cases[] = {
    // Fixed form never shows a nonzero value as 0: beyond 18 decimal places it takes
    // the exponent form.
    {"small_result_keeps_its_digits", "6.626 exp 34 neg * 2 =", "1.3252e-33", ""},
    {"fe_shows_the_small_result", "6.626 exp 34 neg * 2 = fe", "1.3252e-033", ""},
    {"fe_twice_shows_the_fixed_form_again", "6.626 exp 34 neg * 2 = fe fe", "1.3252e-33", ""},
    {"operator_continues_from_the_value", "6.626 exp 34 neg * 2 = *", "1.3252e-33", "1.3252e-33 *"},
    {"small_result_continues", "6.626 exp 34 neg * 2 = * 1 exp 34 =", "13.252", ""},
    {"stored_small_result", "6.626 exp 34 neg * 2 = ms c mr fe", "1.3252e-033", ""},
    {"function_on_the_small_result", "6.626 exp 34 neg * 2 = * 1 exp 34 = sqr", "175.615504", ""},
    {"fe_keeps_a_typed_small_number", "1 exp 20 neg fe fe fe", "1e-020", ""},
    {"third_goes_in_exactly", "1 / 3 = +", "0.333333333333333333", "0.33333333333333333334 +"},
    // F-E keeps the value of a number being typed; a key that edits the text makes the
    // entry the text it then shows.
    {"backspace_after_fe_is_the_shortened_number", "123 fe bs =", "1.23e+000", ""},
    {"backspace_after_fe_writes_the_shortened_number", "123 fe bs +", "1.23e+000", " 1.23e+00 +"},
    {"digit_after_fe_twice_lengthens_the_number", "123 fe fe 4 =", "1234", ""},
    {"digit_after_fe_goes_into_the_exponent", "123 fe 4 =", "1.23e+024", ""},
    {"sign_after_fe_is_the_exponents", "123 fe neg =", "1.23e-002", ""},
    // After the point the entry is typed text again: ± keeps the point, a digit follows it.
    {"point_after_fe_twice_keeps_typing", "123 fe fe . neg 5", "-123.5", ""},
    // CE's 0 is the operand, not the intermediate value shown before it.
    {"clear_entry_drops_an_intermediate_value", "2 * 3 + ce =", "6", ""},
};

INSTANTIATE_TEST_SUITE_P(value, key_sequence, testing::ValuesIn(value_cases), row_name);

// Division and 1/x fail only for a divisor that is zero; the repeated "=" works on
// the entry.
constexpr sequence_case divisor_and_repeat_cases[] = {
    {"tiny_divisor_divides", "1 / 1 exp 20 neg =", "1E20", ""},
    {"reciprocal_of_a_tiny_value", "6.626 exp 34 neg 1/x", "1.50920615756112285e+33", ""},
    {"zero_divisor_still_fails", "5 / 0 =", division_message, " 5 /"},
    {"remainder_keeps_its_rule", "5 mod 0.4 =", division_message, " 5 mod"},
    {"typed_entry_is_the_left_operand", "10 * 2 = 5 =", "10", ""},
    {"and_again_on_the_new_result", "10 * 2 = 5 = =", "20", ""},
    {"typed_entry_of_a_sum", "2 + 3 = 7 =", "10", ""},
    {"negated_result", "10 * 2 = neg =", "-40", ""},
    {"function_of_the_result", "10 * 2 = sqrt =", "8.94427190999915879", ""},
    {"reciprocal_is_not_the_operation_repeated", "10 * 2 = 1/x =", "0.1", ""},
    {"function_key_is_not_the_operation_repeated", "10 * 2 = neg sqr =", "800", ""},
    {"recalled_entry", "3 ms c 10 * 2 = mr =", "6", ""},
    {"constant_entry", "10 * 2 = pi =", "6.28318530717958648", ""},
    {"nothing_to_repeat_shows_the_entry", "5 =", "5", ""},
    {"nothing_to_repeat_reads_a_typed_exponent", "1 exp 5 =", "100000", ""},
    {"power_is_not_repeated", "2 ^ 3 = 5 =", "5", ""},
    // Only the expression's own last step repeats, never one inside an argument.
    {"call_of_a_group_is_not_repeated", "( 30 - 10 ) sin = =", "0.342020143325668733", ""},
    {"call_of_a_signed_entry_is_not_repeated", "5 neg sin = =", "-0.087155742747658174", ""},
    {"operation_after_a_call_repeats", "2 + ( 30 - 10 ) sin = =", "2.68404028665133747", ""},
    {"call_after_an_earlier_sum_is_not_repeated", "2 + 3 = ( 30 - 10 ) sin = =", "0.342020143325668733", ""},
    // The point never goes into an exponent.
    {"point_is_ignored_in_an_exponent", "1 exp 5 . 5", "1e+55", ""},
};

INSTANTIATE_TEST_SUITE_P(divisor_and_repeat, key_sequence, testing::ValuesIn(divisor_and_repeat_cases), row_name);

// While the exponent has no digit yet, "-" and "+" give it its sign, as ± does (and as
// a pasted 6.626e-34 means); once it has a digit they are operators again.
constexpr sequence_case exponent_sign_cases[] = {
    {"minus_right_after_exp_is_the_sign", "6.626 exp - 34", "6.626e-34", ""},
    {"planck_constant_times_two", "fe 6.626 exp - 34 * 2 =", "1.3252e-033", ""},
    {"plus_right_after_exp_is_the_sign", "1 exp - + 5", "1e+5", ""},
    {"minus_after_an_exponent_digit_subtracts", "1 exp 5 - 2 =", "99998", ""},
    {"a_typed_zero_is_a_digit", "1 exp 0 - 2 =", "-1", ""},
    {"sign_again_once_backspace_took_the_digits", "1 exp 5 bs - 3", "1e-3", ""},
    {"other_operators_still_operate", "2 exp * 3 =", "6", ""},
    {"minus_on_a_result_with_an_exponent_subtracts", "fe 2 = - 1 =", "1e+000", ""},
    // F-E rewrote the exponent Exp began: the wait for its sign is over.
    {"minus_after_exp_then_fe_subtracts", "1 exp fe - 2 =", "-1e+000", ""},
};

INSTANTIATE_TEST_SUITE_P(exponent_sign, key_sequence, testing::ValuesIn(exponent_sign_cases), row_name);

// Percent: after + or -, a percentage of the value before the operator at its level;
// after any other operator, or none, a hundredth. The expression writes what it computes.
constexpr sequence_case percent_cases[] = {
    {"plus_percent_shows_the_percentage", "200 + 10 %", "20", " 200 + (200*10/100)"},
    {"plus_percent", "200 + 10 % =", "220", ""},
    {"minus_percent", "200 - 10 % =", "180", ""},
    {"times_percent", "200 * 10 %", "0.1", " 200 * (10/100)"},
    {"times_percent_result", "200 * 10 % =", "20", ""},
    {"divided_by_percent", "200 / 10 % =", "2000", ""},
    {"percent_without_an_operator", "50 % =", "0.5", ""},
    {"percent_of_a_result_stays_out_of_the_expression", "10 + 5 = %", "0.15", ""},
    {"base_is_the_whole_value_before_the_operator", "5 * 4 + 10 % =", "22", ""},
    {"base_is_the_value_of_its_own_level", "( 1 + 2 + 10 % ) * 2 =", "6.6", ""},
    {"percent_of_a_group", "200 + ( 5 + 5 ) % =", "220", ""},
    {"percent_of_a_negative_entry", "100 + 10 neg % =", "90", ""},
    {"percent_twice", "200 + 10 % % =", "240", ""},
    {"digit_replaces_the_percentage", "200 + 10 % 5 =", "205", ""},
    {"repeated_equals_adds_the_percentage_again", "200 + 10 % = =", "240", ""},
    {"percent_as_an_exponent", "2 ^ 50 % =", "1.41421356237309505", ""},
    {"percent_right_after_the_operator_takes_the_shown_value", "200 + % =", "600", ""},
};

INSTANTIATE_TEST_SUITE_P(percent, key_sequence, testing::ValuesIn(percent_cases), row_name);

TEST(equals_result, goes_to_the_clipboard_also_for_a_lone_number_and_a_repeat)
{
    calculator_driver driver;
    ASSERT_TRUE(driver.press("42 ="));
    EXPECT_EQ(driver.display.clipboard, "42");
    EXPECT_TRUE(driver.display.history.empty()) << "a lone number adds no row";
    ASSERT_TRUE(driver.press("2 + 3 ="));
    EXPECT_EQ(driver.display.clipboard, "5");
    ASSERT_TRUE(driver.press("="));
    EXPECT_EQ(driver.display.clipboard, "8");
    EXPECT_EQ(driver.display.history, (std::vector<std::string>{"2 + 3 = 5", "5 + 3 = 8"}));
}

// "(" after an entry that is no number (± then Backspace leave a lone "-") refuses it as
// "×" does: the conversion box, and nothing written.
TEST(left_parenthesis, after_an_entry_that_is_no_number_writes_nothing)
{
    calculator_driver driver;
    ASSERT_TRUE(driver.press("2 + 5 neg bs"));
    ASSERT_EQ(driver.display.input, "-");
    ASSERT_TRUE(driver.press("("));
    ASSERT_EQ(driver.display.boxes.size(), 1U);
    EXPECT_EQ(driver.display.boxes[0].text, "'-' is not a valid floating point value.");
    EXPECT_EQ(driver.display.expr, " 2 +");
    EXPECT_EQ(driver.keypad().expr_text(), " 2 +");
    EXPECT_EQ(driver.keypad().open_parens(), 0);
    ASSERT_TRUE(driver.press("bs 3 ) ="));
    EXPECT_EQ(driver.display.input, "5") << "the calculation goes on as if the key had not been pressed";
}

TEST(failure_state, starts_with_the_failing_key_and_ends_by_starting_over)
{
    calculator_driver driver;
    ASSERT_TRUE(driver.press("2 + 0 log"));
    EXPECT_TRUE(driver.keypad().in_failure());
    ASSERT_TRUE(driver.press("+ ="));
    EXPECT_TRUE(driver.keypad().in_failure()) << "keys that do nothing leave it";
    ASSERT_TRUE(driver.press("3"));
    EXPECT_FALSE(driver.keypad().in_failure());
    EXPECT_EQ(driver.keypad().open_parens(), 0);
    EXPECT_EQ(driver.keypad().expr_backup(), "");
    EXPECT_EQ(driver.keypad().repeated_operation(), std::nullopt);
}

TEST(failure_state, an_equals_that_fails_or_overflows_writes_no_clipboard)
{
    for (const std::string_view keys : {"1 / 0 =", "10 ^ 5000 =", "fe 10 ^ 5000 ="}) {
        calculator_driver driver;
        driver.display.clipboard = "before";
        ASSERT_TRUE(driver.press(keys));
        EXPECT_TRUE(driver.keypad().in_failure()) << keys;
        EXPECT_EQ(driver.display.clipboard, "before") << keys;
        ASSERT_TRUE(driver.press("neg"));
        EXPECT_EQ(driver.display.clipboard, "before") << keys;
    }
}

TEST(failure_state, memory_keys_leave_the_register_and_show_no_box)
{
    calculator_driver driver;
    ASSERT_TRUE(driver.press("5 ms c 0 log"));
    ASSERT_TRUE(driver.keypad().in_failure());
    // The calculator shows the marks after every memory key that acted on the register:
    // marks that stay unshown say the key was ignored.
    driver.display.mark.reset();
    for (const std::string_view key : {"ms", "m+", "m-"}) {
        ASSERT_TRUE(driver.press(key));
        EXPECT_FALSE(driver.display.mark.has_value()) << key << " acted in the failure state";
    }
    EXPECT_EQ(driver.calc.memory().value(), 5.0L);
    EXPECT_TRUE(driver.display.boxes.empty());
    ASSERT_TRUE(driver.press("mc"));
    EXPECT_FALSE(driver.calc.memory().marked()) << "MC works as usual";
    EXPECT_TRUE(driver.keypad().in_failure());
}

TEST(failure_state, fe_and_inv_switch_without_touching_the_message)
{
    calculator_driver driver;
    ASSERT_TRUE(driver.press("0 log fe inv"));
    EXPECT_TRUE(driver.keypad().fe_mode());
    EXPECT_TRUE(driver.display.fe_on);
    EXPECT_TRUE(driver.keypad().inv_mode());
    EXPECT_EQ(driver.display.input, log_message);
    EXPECT_TRUE(driver.display.boxes.empty()) << "no conversion box for a failure text";
    ASSERT_TRUE(driver.press("sin"));
    EXPECT_TRUE(driver.keypad().inv_mode()) << "a function key that does nothing leaves Inv on";
}

TEST(computed_values, keep_their_value_behind_the_rounded_text)
{
    calculator_driver driver;
    ASSERT_TRUE(driver.press("1 / 3 ="));
    ASSERT_TRUE(driver.keypad().entry_value().has_value());
    EXPECT_EQ(*driver.keypad().entry_value(), 1.0L / 3);
    EXPECT_EQ(driver.keypad().last_result(), 1.0L / 3);
    EXPECT_EQ(driver.display.clipboard, "0.333333333333333333") << "the clipboard has the text shown";
    ASSERT_TRUE(driver.press("ms"));
    // The text's 18 digits read back as 0.33333333333333333300..., another value.
    EXPECT_EQ(driver.calc.memory().value(), 1.0L / 3) << "MS stores the value, not the text";
    ASSERT_TRUE(driver.press("7"));
    EXPECT_FALSE(driver.keypad().entry_value().has_value()) << "a typed entry is used as typed";
}

// A result too small for 18 decimal places shows, and is copied, with its digits.
TEST(computed_values, a_tiny_result_shows_and_copies_its_digits)
{
    calculator_driver driver;
    ASSERT_TRUE(driver.press("6.626 exp 34 neg * 2 ="));
    EXPECT_EQ(driver.display.input, "1.3252e-33");
    EXPECT_EQ(driver.display.clipboard, "1.3252e-33");
    ASSERT_TRUE(driver.keypad().entry_value().has_value());
    EXPECT_EQ(*driver.keypad().entry_value(), 6.626e-34L * 2);
    ASSERT_EQ(driver.display.history.size(), 1U);
    EXPECT_TRUE(driver.display.history.front().ends_with("= 1.3252e-33")) << driver.display.history.front();
}

// The memory marks, which the calculator shows after every memory key of either panel
// that acted.
struct mark_case {
    std::string_view name;
    std::string_view keys;
    std::string_view mark;
};

constexpr mark_case mark_cases[] = {
    // M- that leaves the register below the near-zero bound shows blank marks, also
    // on a register that was never marked.
    {"minus_of_a_point_from_start_up", ". m-", " "},
    {"minus_of_a_point_on_the_statistics_panel", "bt_tj bt_dot_tj bt_m_minus_sta", " "},
    {"minus_of_a_tiny_number", "1 exp 20 neg m-", " "},
    {"plain_zero_leaves_the_empty_mark", "m- ms", ""},
    {"memory_keys_in_the_failure_state_leave_the_mark", "0 log ms m+ m-", ""},
    {"clear_memory_in_the_failure_state_shows_the_blank", "0 log mc", " "},
    // MS stores the tiny intermediate value 1e-20: only a plain "0" is ignored.
    {"store_of_a_tiny_intermediate_value_marks", "1 exp 20 neg + ms", "M"},
};

void PrintTo(const mark_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.keys << "]";
}

class memory_marks : public testing::TestWithParam<mark_case> {};

TEST_P(memory_marks, follow_every_memory_key_that_acted)
{
    const mark_case& row = GetParam();
    calculator_driver driver;
    ASSERT_TRUE(driver.press(row.keys));
    // Empty: no memory key has shown the marks yet, as lb_mem starts.
    EXPECT_EQ(driver.display.mark.value_or(""), row.mark) << row.keys;
    EXPECT_TRUE(driver.display.boxes.empty()) << row.keys;
}

INSTANTIATE_TEST_SUITE_P(rules, memory_marks, testing::ValuesIn(mark_cases), row_name);

TEST(failure_state, survives_a_visit_to_the_statistics_panel)
{
    calculator_driver driver;
    ASSERT_TRUE(driver.press("2 + 0 log bt_tj bt_tj_5 bt_tj_add bt_tj_cal + ="));
    EXPECT_EQ(driver.display.input, log_message);
    EXPECT_EQ(driver.display.expr, " 2 +");
    EXPECT_TRUE(driver.keypad().in_failure());
}

}  // namespace
