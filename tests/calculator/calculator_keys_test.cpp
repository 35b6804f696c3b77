// Key sequences pressed on the calculator core, in the driver's short words, then what
// the entry line and the expression line show after the last one.
// Expression texts keep their blanks exactly; most begin with one. The rules against a
// silent wrong result have their own tables in keypad_rules_test.cpp.

#include "calculator/calculator_driver.h"
#include "calculator/key_sequence_table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Number entry, backspace, sign, exponent, clearing and the F-E form.
constexpr sequence_case entry_cases[] = {
    {"leading_zeros_vanish", "007", "7", ""},
    {"zero_on_zero_stays_zero", "00", "0", ""},
    {"point_on_fresh_entry_gives_zero_point", ".", "0.", ""},
    {"second_point_is_ignored", "1.2.5", "1.25", ""},
    {"backspace_removes_last_character", "12.5 bs", "12.", ""},
    {"backspace_on_last_digit_leaves_zero", "7 bs", "0", ""},
    {"exp_starts_exponent", "1.5 exp", "1.5e+0", ""},
    {"digit_replaces_exponent_zero", "1.5 exp 7", "1.5e+7", ""},
    {"fifth_exponent_digit_is_ignored", "1.5 exp 72345", "1.5e+7234", ""},
    {"sign_key_flips_exponent_sign", "1.5 exp 72 neg", "1.5e-72", ""},
    {"backspace_through_exponent", "1.5 exp 72 neg bs", "1.5e-7", ""},
    {"backspace_leaves_exponent_zero", "1.5 exp 72 neg bs bs", "1.5e-0", ""},
    {"backspace_on_exponent_zero_drops_exponent", "1.5 exp 72 neg bs bs bs", "1.5", ""},
    {"sign_key_negates", "5 neg", "-5", ""},
    {"backspace_leaves_lone_minus", "5 neg bs", "-", ""},
    {"digit_after_lone_minus", "5 neg bs 3", "-3", ""},
    // The entry line may be empty: ± takes the sign off a lone "-".
    {"sign_key_on_lone_minus_empties_entry", "5 neg bs neg", "", ""},
    {"digit_after_empty_entry", "5 neg bs neg 4", "4", ""},
    {"sign_key_on_zero_does_nothing", "neg", "0", ""},
    {"sign_key_on_result", "3 + 9 = neg", "-12", ""},
    {"backspace_after_equals_does_nothing", "3 + 4 = bs", "7", ""},
    {"digit_after_equals_starts_new_entry", "7 + 8 = 2", "2", ""},
    {"digit_after_operator_starts_new_entry", "7 + 2", "2", " 7 +"},
    {"clear_entry_keeps_expression", "7 + 2 ce", "0", " 7 +"},
    // CE keeps the operator state, so the next operator replaces the previous one.
    {"clear_entry_after_operator_then_operator_replaces", "5 + ce *", "0", " 5 *"},
    {"clear_empties_both_lines", "7 + 2 c", "0", ""},
    {"fe_formats_entry_scientific", "1234.5 fe", "1.2345e+003", ""},
    {"fe_twice_restores_fixed_form", "1234.5 fe fe", "1234.5", ""},
    {"fe_on_zero", "fe", "0e+000", ""},
    {"fe_twice_on_zero", "fe fe", "0", ""},
    {"fe_keeps_entry_open", "1.5 fe 7", "1.5e+0007", ""},
    {"fe_open_entry_takes_four_exponent_digits", "1.5 fe 78", "1.5e+0007", ""},
    {"fe_shows_intermediate_value_scientific", "fe 2 +", "2e+000", " 2 +"},
    {"fe_digit_after_operator_is_new_entry", "fe 2 + 3", "3", " 2 +"},
    {"clear_turns_fe_off", "fe 5 c 4 +", "4", " 4 +"},
};

INSTANTIATE_TEST_SUITE_P(entry, key_sequence, testing::ValuesIn(entry_cases), row_name);

// Operators, their replacement, intermediate values, parentheses and "=".
constexpr sequence_case operator_cases[] = {
    {"plus_shows_intermediate_value", "1 +", "1", " 1 +"},
    {"times_does_not_evaluate", "1 + 2 *", "2", " 1 + 2 *"},
    {"precedence_at_equals", "1 + 2 * 3 =", "7", ""},
    {"plus_evaluates_what_came_before", "2 * 3 +", "6", " 2 * 3 +"},
    {"minus_evaluates_too", "9 - 4 -", "5", " 9 - 4 -"},
    {"operator_replaces_operator", "5 + *", "5", " 5 *"},
    {"mod_replaces_plus", "5 + mod", "5", " 5 mod"},
    {"plus_replaces_mod", "5 + mod +", "5", " 5 +"},
    {"root_replaces_times", "5 * yroot", "5", " 5 yroot"},
    {"same_operator_twice_changes_nothing", "5 + +", "5", " 5 +"},
    {"negative_entry_in_parentheses", "5 neg *", "-5", " (-5) *"},
    {"negative_operand_computes", "5 neg * 3 =", "-15", ""},
    {"equals_after_operator_uses_entry", "5 + =", "10", ""},
    {"equals_adds", "2 + 3 =", "5", ""},
    {"repeated_equals_adds_again", "2 + 3 = =", "8", ""},
    {"repeated_equals_thrice", "2 + 3 = = =", "11", ""},
    {"repeated_equals_subtracts", "10 - 3 = =", "4", ""},
    {"power", "2 ^ 3 =", "8", ""},
    {"repeated_equals_after_power_does_nothing", "2 ^ 3 = =", "8", ""},
    {"root", "27 yroot 3 =", "3", ""},
    {"mod", "7 mod 2 =", "1", ""},
    {"operator_after_equals_continues_from_result", "3 + 4 = +", "7", "7 +"},
    {"no_intermediate_value_inside_parentheses", "2 * ( 3 + 4", "4", " 2 *( 3 +"},
    // The last ")" shows the group it closes, the operand the next key takes.
    {"closing_last_parenthesis_shows_the_group", "2 * ( 3 + 4 )", "7", " 2 *( 3 +4)"},
    {"operator_after_the_last_parenthesis_binds_to_the_group", "1 + ( 2 + 3 ) * 2 =", "11", ""},
    {"negative_entry_before_closing_parenthesis", "( 2 - 3 neg )", "5", "( 2 -(-3))"},
    {"equals_closes_open_parentheses", "2 * ( 3 + 4 =", "14", ""},
    {"closing_parenthesis_without_open_one_is_ignored", ")", "0", ""},
    // The entry shows what the next operator will take: the group just closed.
    {"inner_parenthesis_shows_the_group", "( ( 2 + 3 )", "5", "(( 2 +3)"},
    {"operator_after_an_inner_group_takes_the_group", "( ( 2 + 3 ) * 2 =", "10", ""},
    {"inner_group_beyond_the_range_overflows",
     "( ( 9 ^ 99999 )", "数据溢出...",
     "(( 9 ^99999)"},
    {"overflow_shows_message", "1 exp 4900 * 1 exp 4900 =", "数据溢出...", ""},
    // The limits of x^y and the root: 0 to the -7e22th root is +inf (it gave 0), -45 to
    // the power 1e9999 (+inf) is +inf and -0.5 to it 0 (both gave NaN).
    {"zero_root_of_huge_negative_overflows", "0 yroot 7 neg exp 22 =", "数据溢出...", ""},
    {"negative_base_to_infinite_power_overflows", "45 neg ^ 1 exp 9999 =", "数据溢出...", ""},
    {"negative_fraction_to_infinite_power_is_zero", "0.5 neg ^ 1 exp 9999 =", "0", ""},
    {"failed_equals_keeps_expression", "1 / 0 =", "除数不能为零...", " 1 /"},
    // A digit after a failure starts a new calculation: "=" shows the new number.
    {"number_after_failed_equals_starts_over", "1 / 0 = 4 =", "4", ""},
};

INSTANTIATE_TEST_SUITE_P(operators, key_sequence, testing::ValuesIn(operator_cases), row_name);

// Function keys in both Inv positions, pi, 1/x and the angle units. The expression
// line shows which engine function each key called.
constexpr sequence_case function_cases[] = {
    {"sine_in_degrees", "30 sin", "0.5", " sin(30)"},
    {"arcsine_in_degrees", "0.5 inv sin", "30", " asin(0.5)"},
    {"cosine", "60 cos", "0.5", " cos(60)"},
    {"arccosine", "1 inv cos", "0", " acos(1)"},
    {"tangent", "45 tan", "1", " tan(45)"},
    {"arctangent_in_degrees", "1 inv tan", "45", " atan(1)"},
    {"hyperbolic_sine", "0 sinh", "0", " sinh(0)"},
    {"inverse_hyperbolic_sine", "0 inv sinh", "0", " asinh(0)"},
    {"hyperbolic_cosine", "0 cosh", "1", " cosh(0)"},
    {"inverse_hyperbolic_cosine", "1 inv cosh", "0", " acosh(1)"},
    {"hyperbolic_tangent", "0 tanh", "0", " tanh(0)"},
    {"inverse_hyperbolic_tangent", "0 inv tanh", "0", " atanh(0)"},
    {"natural_logarithm", "1 ln", "0", " ln(1)"},
    {"e_to_the_entry", "0 inv ln", "1", " powe(0)"},
    // Int rounds to the nearest integer, ties to even: not the integer part.
    {"nearest_integer", "2.5 int", "2", " int(2.5)"},
    {"fraction_part", "1.5 inv int", "0.5", " frac(1.5)"},
    {"degrees_to_dms", "1.5 dms", "1.3", " dms(1.5)"},
    {"dms_to_degrees", "1.5 inv dms", "1.83333333333333333", " deg(1.5)"},
    // Minutes and seconds come from the digits shown, not from the binary value just
    // below them: 45.3 is 45 degrees 30 minutes, 10.2 degrees is 10 degrees 12 minutes.
    {"dms_to_degrees_reads_shown_minutes", "45.3 inv dms", "45.5", " deg(45.3)"},
    {"dms_to_degrees_with_seconds", "12.3456 inv dms", "12.5822222222222222", " deg(12.3456)"},
    {"degrees_to_dms_gives_shown_minutes", "10.2 dms", "10.12", " dms(10.2)"},
    {"degrees_to_dms_below_one_degree", "0.1 dms", "0.06", " dms(0.1)"},
    {"logarithm", "100 log", "2", " log(100)"},
    {"factorial", "5 fact", "120", " fact(5)"},
    {"square", "3 sqr", "9", " sqr(3)"},
    {"cube", "3 cube", "27", " cube(3)"},
    {"cube_root", "27 cuberoot", "3", " cuberoot(27)"},
    {"square_root_after_operator", "2 + 9 sqrt", "3", " 2 + sqrt(9)"},
    {"ten_to_the_entry", "3 powten", "1000", " powten(3)"},
    {"function_after_equals_leaves_expression_empty", "2 + 7 = sqrt", "3", ""},
    {"function_after_closing_parenthesis_wraps_expression", "( 2 + 7 ) sqrt", "3", "sqrt(( 2 +7))"},
    {"digit_after_function_removes_its_call", "3 + 30 sin 4", "4", " 3 +"},
    {"point_after_function_removes_its_call", "3 + 30 sin .", "0.", " 3 +"},
    {"log_of_zero_fails", "0 log", "无效输入...", ""},
    {"failed_function_leaves_expression", "2 + 0 log", "无效输入...", " 2 +"},
    {"pi", "pi", "3.14159265358979324", ""},
    {"two_pi", "inv pi", "6.28318530717958648", ""},
    {"pi_after_equals_keeps_expression_empty", "3 + 4 = pi", "3.14159265358979324", ""},
    {"pi_after_operator_keeps_expression", "2 + pi", "3.14159265358979324", " 2 +"},
    {"pi_is_an_operand", "2 + pi =", "5.14159265358979324", ""},
    {"reciprocal", "4 1/x", "0.25", ""},
    {"reciprocal_of_zero_fails", "0 1/x", "除数不能为零...", ""},
    // 18 decimal places would keep 11 of its digits (0.000000066666666667).
    {"reciprocal_of_exponent_form", "1.5 exp 7 1/x", "6.66666666666666667e-8", ""},
    {"radians", "rad 1 inv tan", "0.78539816339744831", " atan(1)"},
    {"gradians", "grad 100 sin", "1", " sin(100)"},
    {"back_to_degrees", "rad deg 30 sin", "0.5", " sin(30)"},
    {"fe_function_on_exponent_entry", "fe 1 exp 3 log", "3e+000", " log(1e+3)"},
};

INSTANTIATE_TEST_SUITE_P(functions, key_sequence, testing::ValuesIn(function_cases), row_name);

// Results that once showed a wrong last digit, or a tiny value for an exact 0: every
// function result is now the exact value rounded once, and the entry line shows its
// 18 significant digits. Degrees unless a row switches.
constexpr sequence_case correctly_rounded_cases[] = {
    {"power_near_e", "1.000001 ^ 1000000 =", "2.71828046931944296", ""},
    {"power_with_fractional_exponent", "1.5 ^ 100.5 =", "497933717093180189", ""},
    {"power_of_ten_beyond_18_digits", "10 ^ 33.3 =", "1.9952623149688796e+33", ""},
    {"cube_root", "34.3 cuberoot", "3.24911218352894522", " cuberoot(34.3)"},
    {"sine_of_huge_angle", "1 exp 15 sin", "-0.984807753012208059", " sin(1e+15)"},
    {"sine_near_half_turn", "fe 180.0001 sin", "-1.74532925199349347e-006", " sin(180.0001)"},
    {"sine_of_half_turn_is_zero", "fe 180 sin", "0e+000", " sin(180)"},
    {"cosine_of_right_angle_in_gradians_is_zero", "grad fe 100 cos", "0e+000", " cos(100)"},
    {"factorial", "170 fact", "7.25741561530799897e+306", " fact(170)"},
    // n! is gamma(x + 1): a fraction is no longer rounded to a whole number first.
    {"factorial_of_a_fraction", "2.5 fact", "3.32335097044784255", " fact(2.5)"},
    {"factorial_of_another_fraction", "3.5 fact", "11.6317283965674489", " fact(3.5)"},
    {"factorial_of_a_negative_fraction", "2.5 neg fact", "2.3632718012073547", " fact((-2.5))"},
    {"largest_finite_factorial_of_a_fraction", "1754.5 fact", "8.29107588937943269e+4931", " fact(1754.5)"},
    {"tangent_of_right_angle_still_fails", "90 tan", "除数不能为零...", ""},
};

INSTANTIATE_TEST_SUITE_P(correctly_rounded, key_sequence, testing::ValuesIn(correctly_rounded_cases), row_name);

// Undefined and overflowing function results are shown, not computed on: NaN as the
// conversion writes it, right-aligned in 20 characters, an infinity as the overflow
// text. n! at its poles (the negative whole numbers) shows the same NaN as ln and asin
// outside their domains; the call stays out of the expression line.
constexpr std::string_view shown_nan = "                 NAN";
constexpr sequence_case undefined_result_cases[] = {
    {"logarithm_of_a_negative_number", "1 neg ln", shown_nan, ""},
    {"arcsine_beyond_one", "2 inv sin", shown_nan, ""},
    {"factorial_at_minus_three", "3 neg fact", shown_nan, ""},
    {"factorial_at_minus_one", "1 neg fact", shown_nan, ""},
    // State: "2 +" waits for its operand. The pole is a failure: "+" and "=" do
    // nothing after it, and the call stays out of the expression.
    {"factorial_pole_stops_the_calculation", "2 + 3 neg fact + =", shown_nan, " 2 +"},
    {"digit_after_factorial_pole_starts_over", "2 + 3 neg fact 4 =", "4", ""},
    {"factorial_beyond_the_range", "1755 fact", "数据溢出...", ""},
    {"factorial_of_a_fraction_beyond_the_range", "1754.75 fact", "数据溢出...", ""},
};

INSTANTIATE_TEST_SUITE_P(undefined_results, key_sequence, testing::ValuesIn(undefined_result_cases), row_name);

// Every operand enters the expression exactly once: "=" after ")" or after a
// recorded function call, chains of function keys, pi replacing a call, 1/x on a
// pending operand or on what already stands in the expression, the exponent form in
// expressions, and a failed intermediate value.
constexpr sequence_case operand_once_cases[] = {
    {"equals_after_closing_parenthesis", "2 * ( 3 + 4 ) =", "14", ""},
    {"equals_after_parenthesised_operand", "1 + ( 2 ) =", "3", ""},
    {"equals_closes_outer_parenthesis", "( ( 2 + 3 ) =", "5", ""},
    {"function_chain_builds_nested_call", "2 + 9 sqrt sqrt", "1.73205080756887729", " 2 + sqrt(sqrt(9))"},
    {"equals_after_function_chain", "2 + 9 sqrt sqrt =", "3.73205080756887729", ""},
    {"function_chain_alone", "9 sqrt sqrt =", "1.73205080756887729", ""},
    {"pi_replaces_function_call", "2 + 9 sqrt pi =", "5.14159265358979324", ""},
    {"reciprocal_of_pending_operand_keeps_expression", "2 + 3 1/x", "0.333333333333333333", " 2 +"},
    {"reciprocal_of_pending_operand", "2 + 3 1/x =", "2.33333333333333333", ""},
    {"reciprocal_then_operator", "2 + 3 1/x + 1 =", "3.33333333333333333", ""},
    {"digit_replaces_reciprocal", "2 + 3 1/x 5 =", "7", ""},
    {"reciprocal_of_function_call", "2 + 9 sqrt 1/x =", "2.33333333333333333", ""},
    {"digit_replaces_function_chain", "2 + 9 sqrt sqrt 4 =", "6", ""},
    {"reciprocal_of_intermediate_value", "2 + 1/x 3 =", "5", ""},
    {"inv_does_not_interrupt", "1 + ( 2 ) inv =", "3", ""},
    {"reciprocal_of_a_final_group", "1 + ( 2 + 3 ) 1/x =", "1.2", ""},
    {"exponent_entry_as_operand", "1.5 exp 3 +", "1500", " 1.5e+3 +"},
    {"exponent_entry_in_expression", "1.5 exp 3 + 2 =", "1502", ""},
    {"failed_intermediate_value_shows_what_failed", "5 / 0 +", "除数不能为零...", " 5 / 0"},
};

INSTANTIATE_TEST_SUITE_P(operand_once, key_sequence, testing::ValuesIn(operand_once_cases), row_name);

// The value the entry line shows is the next operator's left operand, whatever put it
// there: a plain "=", a repeated one, one on a new entry, MR, a function's result, or
// the entry still shown after "(" (the operand the user sees, not a missing one).
constexpr sequence_case shown_value_cases[] = {
    {"operator_after_equals_on_a_typed_entry", "5 = + 3 =", "8", ""},
    {"the_expression_starts_with_the_shown_value", "5 = +", "5", "5 +"},
    {"operator_after_a_repeat_on_a_new_entry", "10 * 2 = 5 = + 1 =", "11", ""},
    {"minus_after_equals_on_a_typed_entry", "523 = - 1 =", "522", ""},
    {"times_after_equals_on_a_typed_entry", "7 = * 3 =", "21", ""},
    {"operator_after_a_repeated_repeat", "2 + 3 = = 4 = - 1 =", "6", ""},
    {"power_after_a_repeat_on_a_new_entry", "3 + 4 = 2 = ^ 2 =", "36", ""},
    {"operator_after_recalling_a_stored_result", "4 = ms mr + 1 =", "5", ""},
    {"operator_after_a_function_of_a_shown_entry", "9 = sqrt + 1 =", "4", ""},
    {"operator_right_after_an_open_parenthesis", "5 + ( *", "5", " 5 +( 5 *"},
    {"minus_right_after_the_first_parenthesis", "( - 3 ) * 2 =", "-6", ""},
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
        {"3 neg bs /", "'-' is not a valid floating point value.", "", "-3"},
        {"3 neg bs neg +", "'' is not a valid floating point value.", "", "5"},
        {"2 + ( 3 neg bs )",
         "'-' is not a valid floating point value.", " 2 +(", "-1"},
    };
    for (const refusal& row : refusals) {
        calculator_driver calc;
        ASSERT_TRUE(calc.press(row.keys));
        ASSERT_EQ(calc.display.boxes.size(), 1U) << row.keys;
        EXPECT_EQ(calc.display.boxes.front().text, row.box) << row.keys;
        EXPECT_EQ(calc.display.expr, row.expression) << row.keys;
        // The entry stays to be mended: a digit goes on with it.
        ASSERT_TRUE(calc.press("4 + 1 ="));
        EXPECT_EQ(calc.display.input, row.then_shows) << row.keys << " then 4 + 1 =";
    }
}

}  // namespace
