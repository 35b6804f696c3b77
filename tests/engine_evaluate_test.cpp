/*
 * Checks how the calculator engine evaluates one expression text: exact values, infinities and NaN
 * returned as results, correctly rounded powers and roots, rounded remainders, signed exponents,
 * failures with one message or none, the recorded last operation, state carried across
 * evaluations, and the byte, token and UTF-8 limits. Most tests run a table of cases through
 * evaluate_fresh, which uses a new messaging_engine for each text and copies its result, failure
 * flag, messages and last operation into an outcome. expect_value and expect_failure then check
 * that those parts agree with each other. The engine_session fixture instead keeps one Engine
 * across several calls, so that state carried between evaluations can be checked.
 */
#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine_test_support.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace engine_test;
using engine_test::nan;  // not the C library's nan()
using engine_test::show;

// Joins piece to itself times times, and returns the empty string when times is zero; for example,
// repeat("(-", 3) gives "(-(-(-". The limit tests use it to build texts of exact byte and token
// counts.
std::string repeat(std::string_view piece, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// What one evaluation on a fresh engine did.
struct outcome {
    // The value evaluate returned, kept apart from failed_flag so the tests can check that the two
    // agree.
    bool ok = false;
    extended value = 0;
    bool failed_flag = false;
    // Every message reported during the evaluation, in order, so a second unexpected message shows
    // up in expect_failure.
    std::vector<std::string> messages;
    // Defaults to '\0' and 0, the same values a fresh engine starts with, as the first test
    // checks.
    char last_operator = '\0';
    extended last_operand = 0;
};

outcome evaluate_fresh(const std::string& text)
{
    // A new engine for every text, so the last operation, the failure flag and any variables never
    // leak from one case into the next; the "42" record case depends on this.
    messaging_engine run;
    const bool ok = run.evaluate(text);
    // Everything is copied out after evaluate returns, so the outcome stays valid once run is
    // destroyed.
    return {ok, run.value, run.engine.engine_failed, run.messages, run.engine.last_operator,
            run.engine.last_operand};
}

std::string trace(std::string_view name, std::string_view text)
{
    // Quotes the text so that leading and trailing blanks stay visible in a failure trace, for
    // example: keypad_example: text " 12 + 3 *2".
    return std::string(name) + ": text \"" + std::string(text) + "\"";
}

// A successful evaluation: no message, flag clear, and the value.
void expect_value(const outcome& got, extended expected, int ulps = 0)
{
    // ASSERT returns from the helper at once, so a failed evaluation does not also report a
    // misleading value; if messages arrived, the last one is shown.
    ASSERT_TRUE(got.ok) << (got.messages.empty() ? "failed without a message" : "failed: " + got.messages.back());
    EXPECT_FALSE(got.failed_flag);
    EXPECT_TRUE(got.messages.empty());
    // An ulps of zero demands same_value, which the cases use for inf and nan as well. A nonzero
    // ulps allows the within_ulps tolerance, which only the 1e15 check passes.
    EXPECT_TRUE(ulps == 0 ? same_value(got.value, expected) : within_ulps(got.value, expected, ulps));
}

// A failed evaluation that reported exactly this one message.
void expect_failure(const outcome& got, std::string_view message)
{
    // EXPECT rather than ASSERT, so that the flag and the message are still checked when the
    // evaluation wrongly succeeds.
    EXPECT_FALSE(got.ok) << "succeeded with " << show(got.value);
    EXPECT_TRUE(got.failed_flag);
    // Comparing against a one-element vector rejects both a silent failure and any second message.
    EXPECT_EQ(got.messages, std::vector<std::string>{std::string(message)});
}

// The text fields are string_view over literals with static storage, so the tables hold no copies;
// each loop converts them to std::string for evaluate_fresh.
struct value_case {
    std::string_view name, text;
    extended expected;
};

struct failure_case {
    std::string_view name, text, message;
};

// A silent case has no message field, because its expectation is an empty message list.
struct silent_case {
    std::string_view name, text;
};

// ---------------------------------------------------------------------------

TEST(evaluation, fresh_engine_starts_with_the_initial_globals)
{
    // A default-constructed engine with no evaluation run yet: the last operation is empty and the
    // angle unit is degrees.
    const cad_cal::Engine engine;
    EXPECT_FALSE(engine.engine_failed);
    EXPECT_EQ(engine.last_operator, '\0');
    EXPECT_TRUE(same_value(engine.last_operand, 0.0L));
    EXPECT_EQ(engine.angle_unit, cad_cal::angle_degrees);
    EXPECT_TRUE(engine.variables().empty());
}

TEST(evaluation, computes_values_exactly)
{
    // Worked picks: "2^3^2" is (2^3)^2 = 64, not 2^9; "-2^2" is 0-(2^2) = -4; 3^40 is about
    // 1.2e19, below 2^64, so it is expected exactly.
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
        // evaluate_fresh takes a std::string, so the view is copied here.
        expect_value(evaluate_fresh(std::string(c.text)), c.expected);
    }
}

TEST(evaluation, overflow_and_undefined_results_are_values_not_failures)
{
    // All of these must succeed with no message and the flag clear: an infinite or NaN result is a
    // value. 1e-5000 is expected to round to 0, while 1e-4950 stays nonzero.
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

// Expected values: the exact power or root of the extended operands rounded once to
// 64 bits, computed once at 400 bits and written with 21 digits.
TEST(evaluation, powers_and_roots_are_correctly_rounded)
{
    // "2*8yroot3" is (2*8)yroot3, the cube root of 16, about 2.52, and not 2*2 = 4; "1+8yroot3" is
    // 1+2 = 3, because yroot binds tighter than "+".
    const value_case cases[] = {
        {"square_root_by_power", "2^0.5", 1.41421356237309504876e+00L},
        {"fractional_power", "10^2.5", 3.16227766016837933211e+02L},
        {"cube_root_by_root_operator", "27yroot3", 3.0L},
        {"root_operator", "8yroot3", 2.0L},
        {"fourth_root", "16yroot4", 2.0L},
        {"square_root", "4yroot2", 2.0L},
        // A whole root is the exact root, not x to the rounded power 1/3: that would
        // give 10.0000000000000000009 here.
        {"exact_cube_root_of_thousand", "1000yroot3", 10.0L},
        {"inexact_cube_root", "10yroot3", 2.15443469003188372169e+00L},
        // A fractional root is the power of 1/y rounded first, here 8^0.4.
        {"fractional_root", "8yroot2.5", 2.29739670999407001356e+00L},
        // The root operator binds like "*", from the left.
        {"root_after_product", "2*8yroot3", 2.51984209978974632951e+00L},
        {"root_before_sum", "1+8yroot3", 3.0L},
        {"root_character_written_directly", "8#3", 2.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.name, c.text));
        expect_value(evaluate_fresh(std::string(c.text)), c.expected);
    }
}

TEST(evaluation, root_operator_special_cases)
{
    // Cases where the exponent 1/y is special: 1/0.5 = 2 gives 4^2 = 16, while 1/1e5000 = 0 gives
    // 2^0 = 1.
    const value_case exact_cases[] = {
        // 1 / 0.5 is the whole exponent 2.
        {"root_of_a_half_is_a_square", "4yroot0.5", 16.0L},
        {"first_root_is_identity", "(0-8)yroot1", -8.0L},
        {"zero_root", "0yroot3", 0.0L},
        // The exact root: 1 / 0^(1/3).
        {"zero_to_negative_root", "0yroot(0-3)", inf},
        {"zeroth_root_is_nan", "2yroot0", nan},
        {"infinite_root_is_the_zeroth_power", "2yroot1e5000", 1.0L},
        {"even_root_of_negative_is_nan", "(0-16)yroot2", nan},
        {"fractional_root_of_negative_is_nan", "(0-8)yroot2.5", nan},
    };
    // Each of these is compared exactly, nan and inf included.
    for (const auto& c : exact_cases) {
        SCOPED_TRACE(trace(c.name, c.text));
        expect_value(evaluate_fresh(std::string(c.text)), c.expected);
    }
    // Odd whole roots of negative numbers give the real root.
    const value_case real_roots[] = {
        {"cube_root_of_minus_eight", "(0-8)yroot3", -2.0L},
        {"cube_root_of_minus_twenty_seven", "(0-27)yroot3", -3.0L},
        {"fifth_root_of_negative", "(0-32)yroot5", -2.0L},
        {"negative_odd_root_of_negative", "(0-8)yroot(0-3)", -0.5L},
    };
    // Here the sign comes through: (0-8)yroot(0-3) is 1/(-2) = -0.5.
    for (const auto& c : real_roots) {
        SCOPED_TRACE(trace(c.name, c.text));
        expect_value(evaluate_fresh(std::string(c.text)), c.expected);
    }
}

TEST(evaluation, remainder_of_the_rounded_operands)
{
    // Both operands round half to even before dividing. 7.5 becomes 8 and 8 mod 2 = 0; 6.5 becomes
    // 6 and 6 mod 4 = 2; -3.5 becomes -4 and -4 mod 3 = -1; 0.6 becomes 1 and 5 mod 1 = 0.
    // "2*7mod4" is 14 mod 4 = 2.
    const value_case cases[] = {
        {"mod_word", "7mod2", 1.0L},
        {"mod_word_with_blanks", "7 mod 2", 1.0L},
        // Blanks go before the word is looked for.
        {"mod_word_spelled_with_blanks", "7 m o d 2", 1.0L},
        {"sign_follows_dividend", "(0-7)mod3", -1.0L},
        {"negative_divisor", "7mod(0-3)", 1.0L},
        {"both_negative", "(0-7)mod(0-3)", -1.0L},
        {"dividend_rounds_to_even_up", "7.5mod2", 0.0L},
        {"dividend_rounds_to_even_down", "6.5mod4", 2.0L},
        {"dividend_rounds_negative", "(0-3.5)mod3", -1.0L},
        {"divisor_rounds_to_even", "7mod(0-2.5)", 1.0L},
        {"divisor_rounds_up", "5mod0.6", 0.0L},
        {"remainder_binds_like_times", "2*7mod4", 2.0L},
        {"power_then_remainder", "2^3mod5", 3.0L},
        {"largest_int64", "9223372036854775807mod10", 7.0L},
        // Beyond the 64-bit range the rounded values are still whole numbers.
        {"beyond_int64", "1e30mod7", std::fmod(1e30L, 7.0L)},
        {"two_pow_63", "9223372036854775808mod10", std::fmod(two_pow_63, 10.0L)},
        // -2^63 remainder -1 traps as a 64-bit division.
        {"int64_min_by_minus_one", "(0-9223372036854775808)mod(0-1)", 0.0L},
        {"infinite_dividend_is_nan", "1e5000mod7", nan},
        {"infinite_divisor_keeps_dividend", "7mod1e5000", 7.0L},
        {"nan_dividend", "(1e5000-1e5000)mod7", nan},
        {"nan_divisor", "7mod(1e5000-1e5000)", nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.name, c.text));
        expect_value(evaluate_fresh(std::string(c.text)), c.expected);
    }
}

TEST(evaluation, signed_exponents_belong_to_the_number)
{
    // In "1.5e+3+2" the first "+" follows an "e" and is the exponent's sign, while the second is
    // the operator, so the result is 1500+2 = 1502.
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
    // 1e-15 is not exact in binary, so 1/1e-15 may differ from 1e15; the check allows 2 ulps of
    // error.
    expect_value(evaluate_fresh("1/1e-15"), 1e15L, 2);
}

TEST(evaluation, failures_report_one_message)
{
    // Each case expects exactly one message. In "1+2==" only the last "=" is dropped, and "e-5"
    // reads "e" as a name. "5mod0.5" fails because 0.5 rounds half to even down to 0.
    const failure_case cases[] = {
        {"empty_text", "", calculation_failed},
        {"only_blanks", "   ", calculation_failed},
        {"lone_equals_is_the_empty_text", "=", calculation_failed},
        {"missing_right_operand", "5+", calculation_failed},
        {"missing_left_operand", "*5", calculation_failed},
        {"operator_after_operator", "2*-3", calculation_failed},
        {"closing_without_opening", "2+3)", calculation_failed},
        {"lone_closing", ")", calculation_failed},
        {"empty_parentheses", "()", calculation_failed},
        {"lone_opening", "(", calculation_failed},
        // The unmatched "(" reaches the operand stage and finds a single operand.
        {"unclosed_parenthesis_single_operand", "(2+3", calculation_failed},
        {"unclosed_double_parenthesis", "((2", calculation_failed},
        // The unmatched "(" is applied as an operator to two operands.
        {"unclosed_parenthesis_applied", "2*(3+4", bad_operator},
        {"unclosed_parenthesis_after_sum", "1+(2", bad_operator},
        {"second_equals_makes_a_definition_of_nothing", "1+2==", calculation_failed},
        {"name_e_is_a_variable_not_an_exponent", "e-5", calculation_failed},
        {"division_by_zero", "5/0", division_by_zero},
        {"division_by_negative_zero", "5/(0-0)", division_by_zero},
        {"division_by_a_signed_zero", "5/(0*(0-1))", division_by_zero},
        {"divisor_that_underflows_to_zero", "5/1e-5000", division_by_zero},
        {"remainder_by_zero", "5mod0", division_by_zero},
        {"remainder_by_divisor_rounding_to_zero", "5mod0.4", division_by_zero},
        {"remainder_by_half_rounds_to_even_zero", "5mod0.5", division_by_zero},
        {"remainder_by_negative_rounding_to_zero", "5mod(0-0.4)", division_by_zero},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.name, c.text));
        expect_failure(evaluate_fresh(std::string(c.text)), c.message);
    }
}

TEST(evaluation, unreadable_numbers_fail_without_a_message)
{
    // Each case must fail with the flag set and report no message at all.
    const silent_case cases[] = {
        // Upper-case words are not replaced: the whole run is one number text.
        {"upper_case_mod", "7MOD2"},
        {"mixed_case_mod", "7Mod2"},
        {"upper_case_yroot", "8YROOT3"},
        {"letters_after_digits", "2pi"},
        // A number text runs on through "(" .
        {"parenthesis_after_digits", "2(3)"},
        {"dollar_inside_number", "3$4"},
        {"dollar_after_number", "5$"},
        {"at_sign_after_number", "5@"},
        {"tab_after_number", "1\t+2"},
        {"two_points", "1..2"},
        {"three_parts", "1.2.3"},
        {"comma_is_no_decimal_point", "1,5"},
        {"exponent_without_digits", "5e"},
        {"exponent_sign_without_digits", "1e-"},
        {"exponent_plus_without_digits", "1e+"},
        {"doubled_exponent_sign", "1e--5"},
        {"exponent_sign_then_operator", "1e+-5"},
        {"letters_after_exponent_sign", "1e-x"},
        {"second_exponent", "1e5e5"},
        {"non_ascii_after_digit", "1中"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.name, c.text));
        const outcome got = evaluate_fresh(std::string(c.text));
        EXPECT_FALSE(got.ok) << "succeeded with " << show(got.value);
        EXPECT_TRUE(got.failed_flag);
        // gtest evaluates the streamed text only when the check fails, so front() is read only
        // when messages is non-empty.
        EXPECT_TRUE(got.messages.empty()) << "message: " << got.messages.front();
    }
}

TEST(evaluation, records_the_last_two_operand_operation)
{
    // ok is expected separately because the operation is recorded even on the failing cases.
    struct last_case {
        std::string_view name, text;
        bool ok;
        char last_operator;
        extended last_operand;
    };
    // The last operation applied wins: in "1+2*3" the "*" runs first, then "+" with right operand
    // 6. In "sqrt(2+2)" the record comes from the argument's "+", with operand 2.
    const last_case cases[] = {
        {"outermost_operation_is_last", "1+2*3", true, '+', 6.0L},
        {"right_operand_of_subtraction", "2-(3*4)", true, '-', 12.0L},
        {"power", "2^10", true, '^', 10.0L},
        {"remainder_keeps_unrounded_operand", "7mod2.5", true, '%', 2.5L},
        {"root_operator", "8yroot3", true, '#', 3.0L},
        // Recorded even when the operation fails.
        {"division_by_zero_is_recorded", "5/0", false, '/', 0.0L},
        {"unknown_operator_is_recorded", "2*(3+4", false, '(', 7.0L},
        // An operator without both operands is never applied, so nothing is recorded for it.
        {"missing_operand_keeps_earlier_operation", "(2+3", false, '+', 3.0L},
        // The engine's globals are shared with the nested evaluation of an argument.
        {"operation_inside_a_function_argument", "sqrt(2+2)", true, '+', 2.0L},
        {"no_operation_keeps_initial_values", "42", true, '\0', 0.0L},
        {"failed_before_any_operation", "5+", false, '\0', 0.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.name, c.text));
        const outcome got = evaluate_fresh(std::string(c.text));
        EXPECT_EQ(got.ok, c.ok);
        EXPECT_EQ(got.last_operator, c.last_operator);
        // same_value is used so that a recorded 0 or any other operand is compared exactly.
        EXPECT_TRUE(same_value(got.last_operand, c.last_operand));
    }
}

// ---------------------------------------------------------------------------
// One engine across several evaluations.

class engine_session : public ::testing::Test {
protected:
    // Installs the handler once for the fixture's lifetime; the lambda captures this, which stays
    // valid because engine is a member of the same object.
    engine_session()
    {
        engine.set_message_handler([this](const std::string& message) { messages.push_back(message); });
    }

    // Clears messages first, so after each call they hold only that call's messages.
    bool evaluate(const std::string& text)
    {
        messages.clear();
        // value is an out-parameter, and the engine keeps its globals between calls.
        return engine.evaluate_expression(text, value);
    }

    cad_cal::Engine engine;
    std::vector<std::string> messages;
    // Left as the last value written by a call, so read it only after a call that returned true.
    extended value = 0;
};

TEST_F(engine_session, last_operation_carries_over_evaluations_without_operators)
{
    ASSERT_TRUE(evaluate("2*3"));
    EXPECT_EQ(engine.last_operator, '*');
    EXPECT_TRUE(same_value(engine.last_operand, 3.0L));

    // A text with no operator applies nothing, so the '*' record from "2*3" survives.
    ASSERT_TRUE(evaluate("7"));
    EXPECT_TRUE(same_value(value, 7.0L));
    EXPECT_EQ(engine.last_operator, '*');
    EXPECT_TRUE(same_value(engine.last_operand, 3.0L));

    // "5+" fails before any operator is applied, so the record still holds '*' and 3.
    EXPECT_FALSE(evaluate("5+"));
    EXPECT_EQ(engine.last_operator, '*');
    EXPECT_TRUE(same_value(engine.last_operand, 3.0L));
}

TEST_F(engine_session, failure_flag_is_cleared_by_the_next_evaluation)
{
    // The failure sets engine_failed and reports the division message.
    EXPECT_FALSE(evaluate("5/0"));
    EXPECT_TRUE(engine.engine_failed);
    EXPECT_EQ(messages, std::vector<std::string>{std::string(division_by_zero)});

    // The next evaluation clears both the flag and the fixture's message list.
    ASSERT_TRUE(evaluate("1+1"));
    EXPECT_FALSE(engine.engine_failed);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(same_value(value, 2.0L));

    // The silent failure sets the flag as well.
    EXPECT_FALSE(evaluate("7MOD2"));
    EXPECT_TRUE(engine.engine_failed);
    EXPECT_TRUE(messages.empty());
}

TEST(evaluation, works_without_a_message_handler)
{
    // No handler is ever set, so a failure must still set the flag and return false, and a later
    // evaluation must still succeed.
    cad_cal::Engine engine;
    extended value = 0;
    EXPECT_FALSE(engine.evaluate_expression("5/0", value));
    EXPECT_TRUE(engine.engine_failed);
    EXPECT_TRUE(engine.evaluate_expression("6/3", value));
    EXPECT_TRUE(same_value(value, 2.0L));
}

// ---------------------------------------------------------------------------
// Limits of one evaluation.

TEST(evaluation_limits, working_text_holds_at_most_254_bytes)
{
    // Few tokens, so that only the length of the text counts.
    const std::string one_134 = std::string(133, '0') + "1";  // 134-byte number, 1
    // 118 zeros and a "2", 119 bytes, worth 2; the one-byte-longer two_120 pushes the total to
    // 255.
    const std::string two_119 = std::string(118, '0') + "2";
    const std::string two_120 = std::string(119, '0') + "2";
    // 134 + 1 + 119 = 254, the largest working text allowed.
    ASSERT_EQ(one_134.size() + 1 + two_119.size(), 254U);

    {
        SCOPED_TRACE("254 bytes");
        // 1 + 2 = 3, despite the long runs of leading zeros.
        expect_value(evaluate_fresh(one_134 + "+" + two_119), 3.0L);
    }
    {
        SCOPED_TRACE("254 bytes after removing blanks");
        // Six blank bytes bring it to 260 bytes of input, but blanks are removed before the length
        // is counted.
        expect_value(evaluate_fresh("  " + one_134 + " + " + two_119 + "  "), 3.0L);
    }
    {
        // "mod" becomes one character before the length counts.
        SCOPED_TRACE("256 bytes, 254 after replacing mod");
        const std::string seven_134 = std::string(133, '0') + "7";
        // 134 + 3 + 119 = 256 bytes, or 254 once "mod" is one character; 7 mod 4 = 3.
        expect_value(evaluate_fresh(seven_134 + "mod" + std::string(118, '0') + "4"), 3.0L);
    }
    {
        SCOPED_TRACE("255 bytes");
        // 134 + 1 + 120 = 255 bytes, one past the bound.
        expect_failure(evaluate_fresh(one_134 + "+" + two_120), calculation_failed);
    }
    {
        SCOPED_TRACE("far too long");
        // 401 bytes, far past the bound.
        expect_failure(evaluate_fresh(repeat("1+", 200) + "1"), calculation_failed);
    }
}

TEST(evaluation_limits, token_list_holds_at_most_254_tokens)
{
    // Each "(-" adds three tokens ("(", the inserted 0 and "-") for two bytes.
    const auto negations = [](std::size_t pairs, std::size_t plus_ones) {
        // Builds pairs nested negations of 1, then plus_ones copies of "+1". Its size is 3 * pairs
        // + 1 + 2 * plus_ones bytes, so (60, 6) gives 193 bytes.
        return repeat("(-", pairs) + "1" + repeat(")", pairs) + repeat("+1", plus_ones);
    };
    // 4 * 60 + 1 + 2 * 6 = 253 tokens; 60 negations leave 1, and six ones are added.
    {
        SCOPED_TRACE("253 tokens");
        // 193 bytes, well inside the byte bound, so only the token count matters here.
        const std::string text = negations(60, 6);
        ASSERT_LE(text.size(), 254U);
        // Sixty negations, an even number, leave 1; adding six ones gives 7.
        expect_value(evaluate_fresh(text), 7.0L);
    }
    // "(...)5" ends with two operands in a row, which makes the count even:
    // 1 + 4 * 60 + 1 + 2 * 5 + 1 + 1 = 254 tokens; the last operand is the result.
    {
        SCOPED_TRACE("254 tokens");
        // 191 + 2 = 193 bytes.
        const std::string text = "(" + negations(60, 5) + ")5";
        ASSERT_LE(text.size(), 254U);
        // The trailing 5 is the top operand, so it is the result.
        expect_value(evaluate_fresh(text), 5.0L);
    }
    // 4 * 60 + 1 + 2 * 7 = 255 tokens.
    {
        SCOPED_TRACE("255 tokens");
        // 195 bytes, still short of the byte bound, so the failure comes from the 255th token.
        const std::string text = negations(60, 7);
        ASSERT_LE(text.size(), 254U);
        expect_failure(evaluate_fresh(text), calculation_failed);
    }
    {
        SCOPED_TRACE("many more tokens");
        // 241 bytes but 4 * 80 + 1 = 321 tokens.
        const std::string text = negations(80, 0);
        ASSERT_LE(text.size(), 254U);
        expect_failure(evaluate_fresh(text), calculation_failed);
    }
}

TEST(evaluation_limits, number_text_holds_at_most_134_bytes)
{
    {
        SCOPED_TRACE("134 digits");
        // 134 bytes, exactly the bound for a number text.
        expect_value(evaluate_fresh("1" + std::string(133, '0')), 1e133L);
    }
    {
        SCOPED_TRACE("134 bytes with a point");
        // "1." and 132 zeros make 134 bytes, counting the point.
        expect_value(evaluate_fresh("1." + std::string(132, '0')), 1.0L);
    }
    {
        SCOPED_TRACE("135 digits");
        const std::string digits = "1" + std::string(134, '0');
        // At 135 bytes the whole text fits in the echo, so the message carries all of it.
        expect_failure(evaluate_fresh(digits), std::string(number_too_long) + digits);
    }
    {
        SCOPED_TRACE("200 digits echo the first 135");
        const std::string digits = "9" + std::string(199, '1');
        // The echo stops at 135 bytes even though the number runs to 200, and the failure comes
        // before the "+1" is reached.
        expect_failure(evaluate_fresh(digits + "+1"), std::string(number_too_long) + digits.substr(0, 135));
    }
}

TEST(evaluation_limits, names_hold_at_most_16_bytes)
{
    {
        // Accepted as a name; it is just not defined.
        SCOPED_TRACE("16 letters");
        expect_failure(evaluate_fresh("abcdefghijklmnop"), calculation_failed);
    }
    {
        SCOPED_TRACE("16 letters as a function");
        // The message echoes the 16-byte function name in upper case.
        expect_failure(evaluate_fresh("abcdefghijklmnop(1)"), "错误的函数:ABCDEFGHIJKLMNOP");
    }
    {
        SCOPED_TRACE("17 letters");
        expect_failure(evaluate_fresh("abcdefghijklmnopq"),
                       std::string(symbol_too_long) + "abcdefghijklmnopq");
    }
    {
        SCOPED_TRACE("17 letters as a function");
        // The over-long name is reported before the call or the "+1" is considered.
        expect_failure(evaluate_fresh("abcdefghijklmnopq(1)+1"),
                       std::string(symbol_too_long) + "abcdefghijklmnopq");
    }
    {
        SCOPED_TRACE("digits and points continue a name");
        // The name is 19 bytes, since digits and the point all count toward it.
        expect_failure(evaluate_fresh("x1234567890.1234567"), std::string(symbol_too_long) + "x1234567890.1234567");
    }
    {
        SCOPED_TRACE("200 letters echo the first 135");
        const std::string name = repeat("abcdefghij", 20);
        // Only the first 135 of the 200 bytes are echoed, the same echo length as for numbers.
        expect_failure(evaluate_fresh(name + "*2"), std::string(symbol_too_long) + name.substr(0, 135));
    }
}

TEST(evaluation_limits, echoed_text_ends_on_a_whole_utf8_character)
{
    const std::string zhong = "中";     // three bytes
    // Four bytes, so a cut at 135 can fall one, two or three bytes into one of these.
    const std::string smile = "\xF0\x9F\x98\x80";  // four bytes
    struct built_case {
        std::string name, text, message;
    };
    // Echoes end on the last whole character within 135 bytes. 1 + 4 * 33 = 133 bytes, and a 34th
    // four-byte character would need 137. With "ab", 2 + 3 * 44 = 134 bytes, so byte 135 is the
    // first byte of the 45th character, and that character is dropped.
    const built_case cases[] = {
        // 1 + 3 * 44 = 133 bytes are whole; the 45th character is cut after 2 of its 3 bytes.
        {"number_cut_inside_a_character", "1" + repeat(zhong, 50), std::string(number_too_long) + "1" + repeat(zhong, 44)},
        // 3 + 3 * 44 = 135 bytes: the cut falls between two characters.
        {"number_cut_between_characters", "123" + repeat(zhong, 50), std::string(number_too_long) + "123" + repeat(zhong, 44)},
        {"number_cut_inside_a_four_byte_character", "1" + repeat(smile, 40),
         std::string(number_too_long) + "1" + repeat(smile, 33)},
        {"name_cut_inside_a_character", "a" + repeat(zhong, 60), std::string(symbol_too_long) + "a" + repeat(zhong, 44)},
        {"name_cut_after_one_byte", "ab" + repeat(zhong, 60), std::string(symbol_too_long) + "ab" + repeat(zhong, 44)},
        // Names are counted in bytes: 2 + 5 * 3 = 17.
        {"short_name_over_16_bytes", "ab" + repeat(zhong, 5), std::string(symbol_too_long) + "ab" + repeat(zhong, 5)},
        // 1 + 5 * 3 = 16 bytes is still a name, just an undefined one.
        {"name_of_16_bytes", "a" + repeat(zhong, 5), std::string(calculation_failed)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.name, c.text));
        // Each case expects exactly its one message, or calculation_failed for the 16-byte name.
        expect_failure(evaluate_fresh(c.text), c.message);
    }
}

}  // namespace
