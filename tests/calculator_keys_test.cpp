// Key sequences pressed on the calculator core: the keys by the objectNames of their
// controls, then what the entry line and the expression line show after the last one.
// Expression texts keep their blanks exactly; most begin with one.

#include "calculator_driver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

struct sequence_case {
    std::string_view name;
    std::string_view keys;
    std::string_view entry;
    std::string_view expression;
};

void PrintTo(const sequence_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.keys << "]";
}

std::string row_name(const testing::TestParamInfo<sequence_case>& info)
{
    return std::string(info.param.name);
}

class key_sequence : public testing::TestWithParam<sequence_case> {};

TEST_P(key_sequence, shows_entry_and_expression)
{
    const sequence_case& row = GetParam();
    calculator_driver calc;
    ASSERT_TRUE(calc.press(row.keys));
    EXPECT_EQ(calc.display.input, row.entry);
    EXPECT_EQ(calc.display.expr, row.expression);
}

// Number entry, backspace, sign, exponent, clearing and the F-E form.
constexpr sequence_case entry_cases[] = {
    {"leading_zeros_vanish", "bt_0 bt_0 bt_7", "7", ""},
    {"zero_on_zero_stays_zero", "bt_0 bt_0", "0", ""},
    {"point_on_fresh_entry_gives_zero_point", "bt_dot", "0.", ""},
    {"second_point_is_ignored", "bt_1 bt_dot bt_2 bt_dot bt_5", "1.25", ""},
    {"backspace_removes_last_character", "bt_1 bt_2 bt_dot bt_5 bt_backspace", "12.", ""},
    {"backspace_on_last_digit_leaves_zero", "bt_7 bt_backspace", "0", ""},
    {"exp_starts_exponent", "bt_1 bt_dot bt_5 bt_exp", "1.5e+0", ""},
    {"digit_replaces_exponent_zero", "bt_1 bt_dot bt_5 bt_exp bt_7", "1.5e+7", ""},
    {"fifth_exponent_digit_is_ignored", "bt_1 bt_dot bt_5 bt_exp bt_7 bt_2 bt_3 bt_4 bt_5", "1.5e+7234", ""},
    {"sign_key_flips_exponent_sign", "bt_1 bt_dot bt_5 bt_exp bt_7 bt_2 bt_negtive", "1.5e-72", ""},
    {"backspace_through_exponent", "bt_1 bt_dot bt_5 bt_exp bt_7 bt_2 bt_negtive bt_backspace", "1.5e-7", ""},
    {"backspace_leaves_exponent_zero",
     "bt_1 bt_dot bt_5 bt_exp bt_7 bt_2 bt_negtive bt_backspace bt_backspace", "1.5e-0", ""},
    {"backspace_on_exponent_zero_drops_exponent",
     "bt_1 bt_dot bt_5 bt_exp bt_7 bt_2 bt_negtive bt_backspace bt_backspace bt_backspace", "1.5", ""},
    {"sign_key_negates", "bt_5 bt_negtive", "-5", ""},
    {"backspace_leaves_lone_minus", "bt_5 bt_negtive bt_backspace", "-", ""},
    {"digit_after_lone_minus", "bt_5 bt_negtive bt_backspace bt_3", "-3", ""},
    // The entry line may be empty: ± takes the sign off a lone "-".
    {"sign_key_on_lone_minus_empties_entry", "bt_5 bt_negtive bt_backspace bt_negtive", "", ""},
    {"digit_after_empty_entry", "bt_5 bt_negtive bt_backspace bt_negtive bt_4", "4", ""},
    {"sign_key_on_zero_does_nothing", "bt_negtive", "0", ""},
    {"sign_key_on_result", "bt_3 bt_plus bt_9 bt_eq bt_negtive", "-12", ""},
    {"backspace_after_equals_does_nothing", "bt_3 bt_plus bt_4 bt_eq bt_backspace", "7", ""},
    {"digit_after_equals_starts_new_entry", "bt_7 bt_plus bt_8 bt_eq bt_2", "2", ""},
    {"digit_after_operator_starts_new_entry", "bt_7 bt_plus bt_2", "2", " 7 +"},
    {"clear_entry_keeps_expression", "bt_7 bt_plus bt_2 bt_ce", "0", " 7 +"},
    // CE keeps the operator state, so the next operator replaces the previous one.
    {"clear_entry_after_operator_then_operator_replaces", "bt_5 bt_plus bt_ce bt_multi", "0", " 5 *"},
    {"clear_empties_both_lines", "bt_7 bt_plus bt_2 bt_c", "0", ""},
    {"fe_formats_entry_scientific", "bt_1 bt_2 bt_3 bt_4 bt_dot bt_5 bt_f_e", "1.2345e+003", ""},
    {"fe_twice_restores_fixed_form", "bt_1 bt_2 bt_3 bt_4 bt_dot bt_5 bt_f_e bt_f_e", "1234.5", ""},
    {"fe_on_zero", "bt_f_e", "0e+000", ""},
    {"fe_twice_on_zero", "bt_f_e bt_f_e", "0", ""},
    {"fe_keeps_entry_open", "bt_1 bt_dot bt_5 bt_f_e bt_7", "1.5e+0007", ""},
    {"fe_open_entry_takes_four_exponent_digits", "bt_1 bt_dot bt_5 bt_f_e bt_7 bt_8", "1.5e+0007", ""},
    {"fe_shows_intermediate_value_scientific", "bt_f_e bt_2 bt_plus", "2e+000", " 2 +"},
    {"fe_digit_after_operator_is_new_entry", "bt_f_e bt_2 bt_plus bt_3", "3", " 2 +"},
    {"clear_turns_fe_off", "bt_f_e bt_5 bt_c bt_4 bt_plus", "4", " 4 +"},
};

INSTANTIATE_TEST_SUITE_P(entry, key_sequence, testing::ValuesIn(entry_cases), row_name);

// Operators, their replacement, intermediate values, parentheses and "=".
constexpr sequence_case operator_cases[] = {
    {"plus_shows_intermediate_value", "bt_1 bt_plus", "1", " 1 +"},
    {"times_does_not_evaluate", "bt_1 bt_plus bt_2 bt_multi", "2", " 1 + 2 *"},
    {"precedence_at_equals", "bt_1 bt_plus bt_2 bt_multi bt_3 bt_eq", "7", ""},
    {"plus_evaluates_what_came_before", "bt_2 bt_multi bt_3 bt_plus", "6", " 2 * 3 +"},
    {"minus_evaluates_too", "bt_9 bt_minus bt_4 bt_minus", "5", " 9 - 4 -"},
    {"operator_replaces_operator", "bt_5 bt_plus bt_multi", "5", " 5 *"},
    {"mod_replaces_plus", "bt_5 bt_plus bt_mod", "5", " 5 mod"},
    {"plus_replaces_mod", "bt_5 bt_plus bt_mod bt_plus", "5", " 5 +"},
    {"root_replaces_times", "bt_5 bt_multi bt_sqrt_y", "5", " 5 yroot"},
    {"same_operator_twice_changes_nothing", "bt_5 bt_plus bt_plus", "5", " 5 +"},
    {"negative_entry_in_parentheses", "bt_5 bt_negtive bt_multi", "-5", " (-5) *"},
    {"negative_operand_computes", "bt_5 bt_negtive bt_multi bt_3 bt_eq", "-15", ""},
    {"equals_after_operator_uses_entry", "bt_5 bt_plus bt_eq", "10", ""},
    {"equals_adds", "bt_2 bt_plus bt_3 bt_eq", "5", ""},
    {"repeated_equals_adds_again", "bt_2 bt_plus bt_3 bt_eq bt_eq", "8", ""},
    {"repeated_equals_thrice", "bt_2 bt_plus bt_3 bt_eq bt_eq bt_eq", "11", ""},
    {"repeated_equals_subtracts", "bt_1 bt_0 bt_minus bt_3 bt_eq bt_eq", "4", ""},
    {"power", "bt_2 bt_sqr_y bt_3 bt_eq", "8", ""},
    {"repeated_equals_after_power_does_nothing", "bt_2 bt_sqr_y bt_3 bt_eq bt_eq", "8", ""},
    {"root", "bt_2 bt_7 bt_sqrt_y bt_3 bt_eq", "3", ""},
    {"mod", "bt_7 bt_mod bt_2 bt_eq", "1", ""},
    {"operator_after_equals_continues_from_result", "bt_3 bt_plus bt_4 bt_eq bt_plus", "7", "7 +"},
    {"no_intermediate_value_inside_parentheses", "bt_2 bt_multi bt_left_cal bt_3 bt_plus bt_4", "4",
     " 2 *( 3 +"},
    // The last ")" shows the group it closes, the operand the next key takes.
    {"closing_last_parenthesis_shows_the_group", "bt_2 bt_multi bt_left_cal bt_3 bt_plus bt_4 bt_right_cal", "7",
     " 2 *( 3 +4)"},
    {"operator_after_the_last_parenthesis_binds_to_the_group",
     "bt_1 bt_plus bt_left_cal bt_2 bt_plus bt_3 bt_right_cal bt_multi bt_2 bt_eq", "11", ""},
    {"negative_entry_before_closing_parenthesis",
     "bt_left_cal bt_2 bt_minus bt_3 bt_negtive bt_right_cal", "5", "( 2 -(-3))"},
    {"equals_closes_open_parentheses", "bt_2 bt_multi bt_left_cal bt_3 bt_plus bt_4 bt_eq", "14", ""},
    {"closing_parenthesis_without_open_one_is_ignored", "bt_right_cal", "0", ""},
    // The entry shows what the next operator will take: the group just closed.
    {"inner_parenthesis_shows_the_group",
     "bt_left_cal bt_left_cal bt_2 bt_plus bt_3 bt_right_cal", "5", "(( 2 +3)"},
    {"operator_after_an_inner_group_takes_the_group",
     "bt_left_cal bt_left_cal bt_2 bt_plus bt_3 bt_right_cal bt_multi bt_2 bt_eq", "10", ""},
    {"inner_group_beyond_the_range_overflows",
     "bt_left_cal bt_left_cal bt_9 bt_sqr_y bt_9 bt_9 bt_9 bt_9 bt_9 bt_right_cal", "数据溢出...",
     "(( 9 ^99999)"},
    {"overflow_shows_message",
     "bt_1 bt_exp bt_4 bt_9 bt_0 bt_0 bt_multi bt_1 bt_exp bt_4 bt_9 bt_0 bt_0 bt_eq", "数据溢出...", ""},
    // The limits of x^y and the root: 0 to the -7e22th root is +inf (it gave 0), -45 to
    // the power 1e9999 (+inf) is +inf and -0.5 to it 0 (both gave NaN).
    {"zero_root_of_huge_negative_overflows", "bt_0 bt_sqrt_y bt_7 bt_negtive bt_exp bt_2 bt_2 bt_eq", "数据溢出...",
     ""},
    {"negative_base_to_infinite_power_overflows",
     "bt_4 bt_5 bt_negtive bt_sqr_y bt_1 bt_exp bt_9 bt_9 bt_9 bt_9 bt_eq", "数据溢出...", ""},
    {"negative_fraction_to_infinite_power_is_zero",
     "bt_0 bt_dot bt_5 bt_negtive bt_sqr_y bt_1 bt_exp bt_9 bt_9 bt_9 bt_9 bt_eq", "0", ""},
    {"failed_equals_keeps_expression", "bt_1 bt_div bt_0 bt_eq", "除数不能为零...", " 1 /"},
    // A digit after a failure starts a new calculation: "=" shows the new number.
    {"number_after_failed_equals_starts_over", "bt_1 bt_div bt_0 bt_eq bt_4 bt_eq", "4", ""},
};

INSTANTIATE_TEST_SUITE_P(operators, key_sequence, testing::ValuesIn(operator_cases), row_name);

// Function keys in both Inv positions, pi, 1/x and the angle units. The expression
// line shows which engine function each key called.
constexpr sequence_case function_cases[] = {
    {"sine_in_degrees", "bt_3 bt_0 bt_sin", "0.5", " sin(30)"},
    {"arcsine_in_degrees", "bt_0 bt_dot bt_5 bt_inv bt_sin", "30", " asin(0.5)"},
    {"cosine", "bt_6 bt_0 bt_cos", "0.5", " cos(60)"},
    {"arccosine", "bt_1 bt_inv bt_cos", "0", " acos(1)"},
    {"tangent", "bt_4 bt_5 bt_tan", "1", " tan(45)"},
    {"arctangent_in_degrees", "bt_1 bt_inv bt_tan", "45", " atan(1)"},
    {"hyperbolic_sine", "bt_0 bt_sinh", "0", " sinh(0)"},
    {"inverse_hyperbolic_sine", "bt_0 bt_inv bt_sinh", "0", " asinh(0)"},
    {"hyperbolic_cosine", "bt_0 bt_cosh", "1", " cosh(0)"},
    {"inverse_hyperbolic_cosine", "bt_1 bt_inv bt_cosh", "0", " acosh(1)"},
    {"hyperbolic_tangent", "bt_0 bt_tanh", "0", " tanh(0)"},
    {"inverse_hyperbolic_tangent", "bt_0 bt_inv bt_tanh", "0", " atanh(0)"},
    {"natural_logarithm", "bt_1 bt_ln", "0", " ln(1)"},
    {"e_to_the_entry", "bt_0 bt_inv bt_ln", "1", " powe(0)"},
    // Int rounds to the nearest integer, ties to even: not the integer part.
    {"nearest_integer", "bt_2 bt_dot bt_5 bt_int", "2", " int(2.5)"},
    {"fraction_part", "bt_1 bt_dot bt_5 bt_inv bt_int", "0.5", " frac(1.5)"},
    {"degrees_to_dms", "bt_1 bt_dot bt_5 bt_dms", "1.3", " dms(1.5)"},
    {"dms_to_degrees", "bt_1 bt_dot bt_5 bt_inv bt_dms", "1.83333333333333333", " deg(1.5)"},
    {"logarithm", "bt_1 bt_0 bt_0 bt_log", "2", " log(100)"},
    {"factorial", "bt_5 bt_n_plus", "120", " fact(5)"},
    {"square", "bt_3 bt_sqr", "9", " sqr(3)"},
    {"cube", "bt_3 bt_sqr_3", "27", " cube(3)"},
    {"cube_root", "bt_2 bt_7 TntButton3", "3", " cuberoot(27)"},
    {"square_root_after_operator", "bt_2 bt_plus bt_9 bt_sqrt", "3", " 2 + sqrt(9)"},
    {"ten_to_the_entry", "bt_3 bt_10x", "1000", " powten(3)"},
    {"function_after_equals_leaves_expression_empty", "bt_2 bt_plus bt_7 bt_eq bt_sqrt", "3", ""},
    {"function_after_closing_parenthesis_wraps_expression",
     "bt_left_cal bt_2 bt_plus bt_7 bt_right_cal bt_sqrt", "3", "sqrt(( 2 +7))"},
    {"digit_after_function_removes_its_call", "bt_3 bt_plus bt_3 bt_0 bt_sin bt_4", "4", " 3 +"},
    {"point_after_function_removes_its_call", "bt_3 bt_plus bt_3 bt_0 bt_sin bt_dot", "0.", " 3 +"},
    {"log_of_zero_fails", "bt_0 bt_log", "无效输入...", ""},
    {"failed_function_leaves_expression", "bt_2 bt_plus bt_0 bt_log", "无效输入...", " 2 +"},
    {"pi", "bt_pi", "3.14159265358979324", ""},
    {"two_pi", "bt_inv bt_pi", "6.28318530717958648", ""},
    {"pi_after_equals_keeps_expression_empty", "bt_3 bt_plus bt_4 bt_eq bt_pi", "3.14159265358979324", ""},
    {"pi_after_operator_keeps_expression", "bt_2 bt_plus bt_pi", "3.14159265358979324", " 2 +"},
    {"pi_is_an_operand", "bt_2 bt_plus bt_pi bt_eq", "5.14159265358979324", ""},
    {"reciprocal", "bt_4 bt_div_x", "0.25", ""},
    {"reciprocal_of_zero_fails", "bt_0 bt_div_x", "除数不能为零...", ""},
    {"reciprocal_of_exponent_form", "bt_1 bt_dot bt_5 bt_exp bt_7 bt_div_x", "0.000000066666666667", ""},
    {"radians", "rb_radian bt_1 bt_inv bt_tan", "0.78539816339744831", " atan(1)"},
    {"gradians", "rb_gradient bt_1 bt_0 bt_0 bt_sin", "1", " sin(100)"},
    {"back_to_degrees", "rb_radian rb_degree bt_3 bt_0 bt_sin", "0.5", " sin(30)"},
    {"fe_function_on_exponent_entry", "bt_f_e bt_1 bt_exp bt_3 bt_log", "3e+000", " log(1e+3)"},
};

INSTANTIATE_TEST_SUITE_P(functions, key_sequence, testing::ValuesIn(function_cases), row_name);

// Results that once showed a wrong last digit, or a tiny value for an exact 0: every
// function result is now the exact value rounded once, and the entry line shows its
// 18 significant digits. Degrees unless a row switches.
constexpr sequence_case correctly_rounded_cases[] = {
    {"power_near_e", "bt_1 bt_dot bt_0 bt_0 bt_0 bt_0 bt_0 bt_1 bt_sqr_y bt_1 bt_0 bt_0 bt_0 bt_0 bt_0 bt_0 bt_eq",
     "2.71828046931944296", ""},
    {"power_with_fractional_exponent", "bt_1 bt_dot bt_5 bt_sqr_y bt_1 bt_0 bt_0 bt_dot bt_5 bt_eq",
     "497933717093180189", ""},
    {"power_of_ten_beyond_18_digits", "bt_1 bt_0 bt_sqr_y bt_3 bt_3 bt_dot bt_3 bt_eq", "1.9952623149688796e+33", ""},
    {"cube_root", "bt_3 bt_4 bt_dot bt_3 TntButton3", "3.24911218352894522", " cuberoot(34.3)"},
    {"sine_of_huge_angle", "bt_1 bt_exp bt_1 bt_5 bt_sin", "-0.984807753012208059", " sin(1e+15)"},
    {"sine_near_half_turn", "bt_f_e bt_1 bt_8 bt_0 bt_dot bt_0 bt_0 bt_0 bt_1 bt_sin", "-1.74532925199349347e-006",
     " sin(180.0001)"},
    {"sine_of_half_turn_is_zero", "bt_f_e bt_1 bt_8 bt_0 bt_sin", "0e+000", " sin(180)"},
    {"cosine_of_right_angle_in_gradians_is_zero", "rb_gradient bt_f_e bt_1 bt_0 bt_0 bt_cos", "0e+000",
     " cos(100)"},
    {"factorial", "bt_1 bt_7 bt_0 bt_n_plus", "7.25741561530799897e+306", " fact(170)"},
    // n! is gamma(x + 1): a fraction is no longer rounded to a whole number first.
    {"factorial_of_a_fraction", "bt_2 bt_dot bt_5 bt_n_plus", "3.32335097044784255", " fact(2.5)"},
    {"factorial_of_another_fraction", "bt_3 bt_dot bt_5 bt_n_plus", "11.6317283965674489", " fact(3.5)"},
    {"factorial_of_a_negative_fraction", "bt_2 bt_dot bt_5 bt_negtive bt_n_plus", "2.3632718012073547",
     " fact((-2.5))"},
    {"largest_finite_factorial_of_a_fraction", "bt_1 bt_7 bt_5 bt_4 bt_dot bt_5 bt_n_plus",
     "8.29107588937943269e+4931", " fact(1754.5)"},
    {"tangent_of_right_angle_still_fails", "bt_9 bt_0 bt_tan", "除数不能为零...", ""},
};

INSTANTIATE_TEST_SUITE_P(correctly_rounded, key_sequence, testing::ValuesIn(correctly_rounded_cases), row_name);

// Undefined and overflowing function results are shown, not computed on: NaN as the
// conversion writes it, right-aligned in 20 characters, an infinity as the overflow
// text. n! at its poles (the negative whole numbers) shows the same NaN as ln and asin
// outside their domains; the call stays out of the expression line.
constexpr std::string_view shown_nan = "                 NAN";
constexpr sequence_case undefined_result_cases[] = {
    {"logarithm_of_a_negative_number", "bt_1 bt_negtive bt_ln", shown_nan, ""},
    {"arcsine_beyond_one", "bt_2 bt_inv bt_sin", shown_nan, ""},
    {"factorial_at_minus_three", "bt_3 bt_negtive bt_n_plus", shown_nan, ""},
    {"factorial_at_minus_one", "bt_1 bt_negtive bt_n_plus", shown_nan, ""},
    // State: "2 +" waits for its operand. The pole is a failure: "+" and "=" do
    // nothing after it, and the call stays out of the expression.
    {"factorial_pole_stops_the_calculation", "bt_2 bt_plus bt_3 bt_negtive bt_n_plus bt_plus bt_eq", shown_nan,
     " 2 +"},
    {"digit_after_factorial_pole_starts_over", "bt_2 bt_plus bt_3 bt_negtive bt_n_plus bt_4 bt_eq", "4", ""},
    {"factorial_beyond_the_range", "bt_1 bt_7 bt_5 bt_5 bt_n_plus", "数据溢出...", ""},
    {"factorial_of_a_fraction_beyond_the_range", "bt_1 bt_7 bt_5 bt_4 bt_dot bt_7 bt_5 bt_n_plus", "数据溢出...",
     ""},
};

INSTANTIATE_TEST_SUITE_P(undefined_results, key_sequence, testing::ValuesIn(undefined_result_cases), row_name);

// Every operand enters the expression exactly once: "=" after ")" or after a
// recorded function call, chains of function keys, pi replacing a call, 1/x on a
// pending operand or on what already stands in the expression, the exponent form in
// expressions, and a failed intermediate value.
constexpr sequence_case operand_once_cases[] = {
    {"equals_after_closing_parenthesis", "bt_2 bt_multi bt_left_cal bt_3 bt_plus bt_4 bt_right_cal bt_eq",
     "14", ""},
    {"equals_after_parenthesised_operand", "bt_1 bt_plus bt_left_cal bt_2 bt_right_cal bt_eq", "3", ""},
    {"equals_closes_outer_parenthesis",
     "bt_left_cal bt_left_cal bt_2 bt_plus bt_3 bt_right_cal bt_eq", "5", ""},
    {"function_chain_builds_nested_call", "bt_2 bt_plus bt_9 bt_sqrt bt_sqrt", "1.73205080756887729",
     " 2 + sqrt(sqrt(9))"},
    {"equals_after_function_chain", "bt_2 bt_plus bt_9 bt_sqrt bt_sqrt bt_eq", "3.73205080756887729", ""},
    {"function_chain_alone", "bt_9 bt_sqrt bt_sqrt bt_eq", "1.73205080756887729", ""},
    {"pi_replaces_function_call", "bt_2 bt_plus bt_9 bt_sqrt bt_pi bt_eq", "5.14159265358979324", ""},
    {"reciprocal_of_pending_operand_keeps_expression", "bt_2 bt_plus bt_3 bt_div_x",
     "0.333333333333333333", " 2 +"},
    {"reciprocal_of_pending_operand", "bt_2 bt_plus bt_3 bt_div_x bt_eq", "2.33333333333333333", ""},
    {"reciprocal_then_operator", "bt_2 bt_plus bt_3 bt_div_x bt_plus bt_1 bt_eq", "3.33333333333333333", ""},
    {"digit_replaces_reciprocal", "bt_2 bt_plus bt_3 bt_div_x bt_5 bt_eq", "7", ""},
    {"reciprocal_of_function_call", "bt_2 bt_plus bt_9 bt_sqrt bt_div_x bt_eq", "2.33333333333333333", ""},
    {"digit_replaces_function_chain", "bt_2 bt_plus bt_9 bt_sqrt bt_sqrt bt_4 bt_eq", "6", ""},
    {"reciprocal_of_intermediate_value", "bt_2 bt_plus bt_div_x bt_3 bt_eq", "5", ""},
    {"digit_after_failed_reciprocal_starts_over", "bt_2 bt_plus bt_0 bt_div_x bt_5 bt_eq", "5", ""},
    {"inv_does_not_interrupt", "bt_1 bt_plus bt_left_cal bt_2 bt_right_cal bt_inv bt_eq", "3", ""},
    {"reciprocal_of_a_final_group",
     "bt_1 bt_plus bt_left_cal bt_2 bt_plus bt_3 bt_right_cal bt_div_x bt_eq", "1.2", ""},
    {"exponent_entry_as_operand", "bt_1 bt_dot bt_5 bt_exp bt_3 bt_plus", "1500", " 1.5e+3 +"},
    {"exponent_entry_in_expression", "bt_1 bt_dot bt_5 bt_exp bt_3 bt_plus bt_2 bt_eq", "1502", ""},
    {"failed_intermediate_value_shows_what_failed", "bt_5 bt_div bt_0 bt_plus", "除数不能为零...", " 5 / 0"},
    {"digit_after_failed_intermediate_value_starts_over", "bt_5 bt_div bt_0 bt_plus bt_3 bt_eq", "3", ""},
};

INSTANTIATE_TEST_SUITE_P(operand_once, key_sequence, testing::ValuesIn(operand_once_cases), row_name);

// No silent wrong result: a failure stays until a new number,
// keys next to a group multiply, a function after an operator, ± on a result, a
// small value that keeps its value, a tiny divisor, the repeat on a typed entry and
// the point outside an exponent.
constexpr sequence_case no_silent_result_cases[] = {
    {"sum_after_failed_plus", "bt_1 bt_0 bt_div bt_0 bt_plus bt_5 bt_plus bt_2 bt_eq", "7", ""},
    {"operator_after_failed_reciprocal_does_nothing", "bt_2 bt_plus bt_0 bt_div_x bt_multi", "除数不能为零...",
     " 2 +"},
    {"digit_after_group_multiplies", "bt_left_cal bt_2 bt_plus bt_3 bt_right_cal bt_4", "4", "( 2 +3) *"},
    {"open_parenthesis_after_number_multiplies", "bt_2 bt_left_cal bt_3 bt_plus bt_4 bt_right_cal bt_eq", "14",
     ""},
    {"function_after_operator", "bt_3 bt_plus bt_4 bt_eq bt_plus bt_sin", "0.121869343405147481", "7 + sin(7)"},
    {"close_after_function_only_closes", "bt_left_cal bt_2 bt_plus bt_9 bt_sqrt bt_right_cal", "5",
     "( 2 + sqrt(9))"},
    {"sign_of_result_negates_value", "bt_2 bt_sqr_y bt_1 bt_0 bt_0 bt_eq bt_negtive", "-1.2676506002282294e+30",
     ""},
    {"fe_shows_small_result", "bt_6 bt_dot bt_6 bt_2 bt_6 bt_exp bt_3 bt_4 bt_negtive bt_multi bt_2 bt_eq bt_f_e",
     "1.3252e-033", ""},
    {"tiny_divisor_divides", "bt_1 bt_div bt_1 bt_exp bt_2 bt_0 bt_negtive bt_eq", "1E20", ""},
    {"repeat_on_typed_entry", "bt_1 bt_0 bt_multi bt_2 bt_eq bt_5 bt_eq", "10", ""},
    {"point_ignored_in_exponent", "bt_1 bt_exp bt_5 bt_dot bt_5", "1e+55", ""},
};

INSTANTIATE_TEST_SUITE_P(no_silent_result, key_sequence, testing::ValuesIn(no_silent_result_cases), row_name);

// The value the entry line shows is the next operator's left operand, whatever put it
// there: a plain "=", a repeated one, one on a new entry, MR, a function's result, or
// the entry still shown after "(" (the operand the user sees, not a missing one).
constexpr sequence_case shown_value_cases[] = {
    {"operator_after_equals_on_a_typed_entry", "bt_5 bt_eq bt_plus bt_3 bt_eq", "8", ""},
    {"the_expression_starts_with_the_shown_value", "bt_5 bt_eq bt_plus", "5", "5 +"},
    {"operator_after_a_repeat_on_a_new_entry", "bt_1 bt_0 bt_multi bt_2 bt_eq bt_5 bt_eq bt_plus bt_1 bt_eq", "11",
     ""},
    {"minus_after_equals_on_a_typed_entry", "bt_5 bt_2 bt_3 bt_eq bt_minus bt_1 bt_eq", "522", ""},
    {"times_after_equals_on_a_typed_entry", "bt_7 bt_eq bt_multi bt_3 bt_eq", "21", ""},
    {"operator_after_a_repeated_repeat",
     "bt_2 bt_plus bt_3 bt_eq bt_eq bt_4 bt_eq bt_minus bt_1 bt_eq", "6", ""},
    {"power_after_a_repeat_on_a_new_entry", "bt_3 bt_plus bt_4 bt_eq bt_2 bt_eq bt_sqr_y bt_2 bt_eq", "36", ""},
    {"operator_after_recalling_a_stored_result", "bt_4 bt_eq bt_ms bt_mr bt_plus bt_1 bt_eq", "5", ""},
    {"operator_after_a_function_of_a_shown_entry", "bt_9 bt_eq bt_sqrt bt_plus bt_1 bt_eq", "4", ""},
    {"operator_right_after_an_open_parenthesis", "bt_5 bt_plus bt_left_cal bt_multi", "5", " 5 +( 5 *"},
    {"minus_right_after_the_first_parenthesis",
     "bt_left_cal bt_minus bt_3 bt_right_cal bt_multi bt_2 bt_eq", "-6", ""},
};

INSTANTIATE_TEST_SUITE_P(shown_value, key_sequence, testing::ValuesIn(shown_value_cases), row_name);

// A typed entry that is no number (a lone "-", or nothing) is no operand: the operator
// and ")" say so in a box, as the memory keys do, and write nothing.
TEST(shown_value, an_entry_that_is_no_number_is_refused_as_an_operand)
{
    struct refusal {
        std::string_view keys;
        std::string_view box;
        std::string_view expression;
        std::string_view then_shows;  // after 4 + 1 =
    };
    constexpr refusal refusals[] = {
        {"bt_3 bt_negtive bt_backspace bt_div", "'-' is not a valid floating point value.", "", "-3"},
        {"bt_3 bt_negtive bt_backspace bt_negtive bt_plus", "'' is not a valid floating point value.", "", "5"},
        {"bt_2 bt_plus bt_left_cal bt_3 bt_negtive bt_backspace bt_right_cal",
         "'-' is not a valid floating point value.", " 2 +(", "-1"},
    };
    for (const refusal& row : refusals) {
        calculator_driver calc;
        ASSERT_TRUE(calc.press(row.keys));
        ASSERT_EQ(calc.display.boxes.size(), 1U) << row.keys;
        EXPECT_EQ(calc.display.boxes.front().text, row.box) << row.keys;
        EXPECT_EQ(calc.display.expr, row.expression) << row.keys;
        // The entry stays to be mended: a digit goes on with it.
        ASSERT_TRUE(calc.press("bt_4 bt_plus bt_1 bt_eq"));
        EXPECT_EQ(calc.display.input, row.then_shows) << row.keys << " then 4 + 1 =";
    }
}

}  // namespace
