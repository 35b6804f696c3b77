// The operators beyond the four rules: powers and the root operator correctly
// rounded, the root's special cases (real odd roots of negative numbers), and the
// remainder of the operands rounded to integers.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_evaluation_support.h"
#include "engine/engine_test_support.h"

#include <cmath>
#include <string>
#include <string_view>

namespace {

using namespace engine_test;
using engine_test::nan;  // not the C library's nan()

// Expected values: the exact power or root of the extended operands rounded once to
// 64 bits, computed once at 400 bits and written with 21 digits.
TEST(evaluation, powers_and_roots_are_correctly_rounded)
{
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
    for (const auto& c : real_roots) {
        SCOPED_TRACE(trace(c.name, c.text));
        expect_value(evaluate_fresh(std::string(c.text)), c.expected);
    }
}

TEST(evaluation, remainder_of_the_rounded_operands)
{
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

}  // namespace
