// Texts evaluated to their values on a fresh engine: precedence and associativity,
// signs, blanks and skipped characters, number texts with signed exponents, extended
// precision throughout, and results beyond the range, which are values, not failures.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_evaluation_support.h"
#include "engine/engine_test_support.h"

#include <string>
#include <string_view>

namespace {

using namespace engine_test;
using engine_test::nan;  // not the C library's nan()

TEST(evaluation, fresh_engine_starts_with_the_initial_globals)
{
    const cad_cal::Engine engine;
    EXPECT_FALSE(engine.engine_failed);
    EXPECT_EQ(engine.last_operator, '\0');
    EXPECT_TRUE(same_value(engine.last_operand, 0.0L));
    EXPECT_EQ(engine.angle_unit, cad_cal::angle_degrees);
    EXPECT_TRUE(engine.variables().empty());
}

TEST(evaluation, computes_values_exactly)
{
    const value_case cases[] = {
        {"keypad_example", " 12 + 3 *2", 18.0L},
        {"multiplication_before_addition", "1+2*3", 7.0L},
        {"multiplication_first_in_text", "2*3+4", 10.0L},
        {"parentheses_first", "(1+2)*3", 9.0L},
        {"power_is_left_associative", "2^3^2", 64.0L},
        {"power_shares_the_level_of_times", "2*3^2", 36.0L},
        {"power_then_times", "2^3*2", 16.0L},
        {"division_is_left_associative", "8/2/2", 2.0L},
        {"subtraction_is_left_associative", "7-2-1", 4.0L},
        {"parenthesised_subtraction", "10-(2+3)", 5.0L},
        {"nested_parentheses", "((((1))))", 1.0L},
        {"leading_minus_is_zero_minus", "-3", -3.0L},
        {"leading_plus_is_zero_plus", "+5", 5.0L},
        {"leading_minus_binds_below_power", "-2^2", -4.0L},
        {"sign_after_parenthesis", "(-3)*2", -6.0L},
        {"minus_before_parenthesis", "-(2+3)", -5.0L},
        {"sign_inside_parentheses_after_operator", "1-(-1)", 2.0L},
        {"power_of_two", "2^10", 1024.0L},
        {"negative_base_whole_power", "(0-8)^3", -512.0L},
        {"zero_to_zero", "0^0", 1.0L},
        {"negative_exponent", "2^(0-1)", 0.5L},
        {"zero_to_minus_one_is_infinity", "0^(0-1)", inf},
        {"exact_large_power", "3^40", 12157665459056928801.0L},
        {"trailing_equals_is_dropped", "1+2=", 3.0L},
        {"blanks_are_removed", "1 + 2 =", 3.0L},
        {"blanks_inside_a_number", "1 000", 1000.0L},
        {"many_blanks_do_not_count", std::string_view("                                                  "
                                                      "                                                  "
                                                      "                                                  "
                                                      "                                                  "
                                                      "                                                  "
                                                      "                                                  "
                                                      "1+1"),
         2.0L},
        {"exponent", "1e5", 1e5L},
        {"upper_case_exponent", "1E5", 1e5L},
        {"lone_point_is_zero", ".", 0.0L},
        {"point_last", "5.", 5.0L},
        {"point_first", ".5", 0.5L},
        // Extended precision all the way: a double anywhere would change these.
        {"third", "1/3", 1.0L / 3.0L},
        {"tenths_add_in_extended", "0.1+0.2", 0.1L + 0.2L},
        {"twenty_digit_integer", "12345678901234567890", 12345678901234567890.0L},
        // Only a zero divisor fails: tiny ones divide like any other.
        {"divisor_near_1e_minus_15", "5/9.5e-16", 5.0L / 9.5e-16L},
        {"divisor_1e_minus_15", "1/1e-15", 1.0L / 1e-15L},
        {"negative_divisor_1e_minus_15", "5/(0-1e-15)", 5.0L / -1e-15L},
        {"divisor_below_1e_minus_15", "5/8e-16", 5.0L / 8e-16L},
        {"negative_divisor_below_1e_minus_15", "5/(0-8e-16)", 5.0L / -8e-16L},
        {"physical_constant_as_divisor", "1/6.626e-34", 1.0L / 6.626e-34L},
        {"subnormal_divisor", "1e-4940/1e-4945", 1e-4940L / 1e-4945L},
        // Two operands in a row: both stay on the stack and the top is the result.
        {"operand_after_parenthesis_wins", "(2)3", 3.0L},
        {"operand_pair_then_operator", "(1)2+3", 5.0L},
        // Characters the tokenizer does not know are skipped between tokens.
        {"dollar_before_number_is_skipped", "$5", 5.0L},
        {"at_sign_before_number_is_skipped", "@5", 5.0L},
        {"tab_before_number_is_skipped", "\t1+2", 3.0L},
        {"non_ascii_before_number_is_skipped", "中5", 5.0L},
        // The engine's own remainder character may be written directly.
        {"remainder_character", "7%2", 1.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.name, c.text));
        expect_value(evaluate_fresh(std::string(c.text)), c.expected);
    }
}

TEST(evaluation, overflow_and_undefined_results_are_values_not_failures)
{
    const value_case cases[] = {
        // A number text beyond the extended range reads as an infinity.
        {"number_overflow_is_infinity", "1e5000", inf},
        {"negative_number_overflow", "-1e5000", -inf},
        {"number_underflow_is_zero", "1e-5000", 0.0L},
        {"number_underflow_is_nearest_subnormal", "1e-4950", 1e-4950L},
        {"number_near_the_top_of_the_range", "1e4932", 1e4932L},
        {"exponent_beyond_any_integer", "1e99999999999999999999", inf},
        {"product_overflow", "1e4000*1e4000", inf},
        {"product_underflow", "1e-4000*1e-4000", 0.0L},
        {"infinity_minus_infinity", "1e5000-1e5000", nan},
        {"negative_base_fractional_power", "(0-8)^(1/3)", nan},
        {"negative_base_half_power", "(0-2)^0.5", nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.name, c.text));
        expect_value(evaluate_fresh(std::string(c.text)), c.expected);
    }
}

TEST(evaluation, signed_exponents_belong_to_the_number)
{
    const value_case cases[] = {
        {"negative_exponent", "1e-5", 1e-5L},
        {"upper_case_negative_exponent", "1E-5", 1e-5L},
        {"positive_exponent", "1e+5", 1e5L},
        {"keypad_exp_key", "5e+0", 5.0L},
        {"positive_exponent_then_sum", "1.5e+3+2", 1502.0L},
        {"keypad_scientific_form", "2e+000*3", 6.0L},
        {"reciprocal_of_small_number", "1/1e-15", 1.0L / 1e-15L},
        {"point_then_exponent", "2.e-1", 0.2L},
        {"leading_point_then_exponent", ".5e-1", 0.05L},
        {"lone_point_with_exponent", ".e-5", 0.0L},
        {"negative_number_negative_exponent", "-2.5e-3", -2.5e-3L},
        // A sign after an exponent's digits is an operator again.
        {"minus_after_exponent_digits", "1e5-5", 99995.0L},
        {"minus_after_negative_exponent", "2e-3-1", 2e-3L - 1.0L},
        {"exponent_overflow_is_infinity", "1e+5000", inf},
        {"exponent_underflow_is_zero", "1e-5000", 0.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.name, c.text));
        expect_value(evaluate_fresh(std::string(c.text)), c.expected);
    }
    // The keypad's results read back as the value they show.
    SCOPED_TRACE("reciprocal_of_small_number_is_ten_to_fifteen");
    expect_value(evaluate_fresh("1/1e-15"), 1e15L, 2);
}

}  // namespace
