// The limits of x^y and the y-th root: zeros, infinities, NaN and exponents so large
// that every one is an even whole number. x^y gives the special values of C's pow
// (ISO C Annex F); x yroot y gives them on the exponent 1/y, except where the engine
// refuses a root with NaN (the 0th root, an even root of a negative number) or gives
// the real odd root of a negative number. Signed zeros are told apart.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_test_support.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace engine_test;
using engine_test::nan;  // not the C library's nan()
using engine_test::show;

// A root for which 0 yroot y once gave 0 instead of +inf. Its nearest extended value,
// 73538055069001396830208, is far above 2^64 and so even.
constexpr extended huge = 73538055069001396828939.0L;
// 2^63 + 1: whole, odd, and beyond the long that the root of a small y goes through.
constexpr extended huge_odd = 9223372036854775809.0L;

enum class operation { power, root };

struct limit_case {
    std::string_view name;
    operation op;
    extended x, y, expected;
};

constexpr operation to_power = operation::power;
constexpr operation yroot = operation::root;

constexpr limit_case limit_cases[] = {
    // x^y with a zero base: the sign of zero survives only an odd whole exponent.
    {"zero_to_negative_odd", to_power, 0.0L, -3.0L, inf},
    {"minus_zero_to_negative_odd", to_power, -0.0L, -3.0L, -inf},
    {"zero_to_negative_even", to_power, 0.0L, -2.0L, inf},
    {"minus_zero_to_negative_even", to_power, -0.0L, -2.0L, inf},
    {"zero_to_negative_fraction", to_power, 0.0L, -0.5L, inf},
    {"minus_zero_to_negative_fraction", to_power, -0.0L, -0.5L, inf},
    {"zero_to_huge_negative", to_power, 0.0L, -huge, inf},
    {"zero_to_minus_infinity", to_power, 0.0L, -inf, inf},
    {"minus_zero_to_minus_infinity", to_power, -0.0L, -inf, inf},
    {"zero_to_positive_odd", to_power, 0.0L, 3.0L, 0.0L},
    {"minus_zero_to_positive_odd", to_power, -0.0L, 3.0L, -0.0L},
    {"minus_zero_to_positive_even", to_power, -0.0L, 2.0L, 0.0L},
    {"minus_zero_to_positive_fraction", to_power, -0.0L, 0.5L, 0.0L},
    {"zero_to_huge", to_power, 0.0L, huge, 0.0L},
    {"zero_to_infinity", to_power, 0.0L, inf, 0.0L},
    {"zero_to_nan", to_power, 0.0L, nan, nan},
    // 1 to any power and anything to the power 0 is 1, NaN included.
    {"one_to_nan", to_power, 1.0L, nan, 1.0L},
    {"one_to_infinity", to_power, 1.0L, inf, 1.0L},
    {"one_to_minus_infinity", to_power, 1.0L, -inf, 1.0L},
    {"nan_to_zero", to_power, nan, 0.0L, 1.0L},
    {"nan_to_minus_zero", to_power, nan, -0.0L, 1.0L},
    {"zero_to_zero", to_power, 0.0L, 0.0L, 1.0L},
    {"minus_infinity_to_zero", to_power, -inf, 0.0L, 1.0L},
    {"minus_one_to_infinity", to_power, -1.0L, inf, 1.0L},
    {"minus_one_to_minus_infinity", to_power, -1.0L, -inf, 1.0L},
    // Infinite exponents: |x| below 1 and above 1, negative bases too.
    {"half_to_infinity", to_power, 0.5L, inf, 0.0L},
    {"minus_half_to_infinity", to_power, -0.5L, inf, 0.0L},
    {"half_to_minus_infinity", to_power, 0.5L, -inf, inf},
    {"minus_half_to_minus_infinity", to_power, -0.5L, -inf, inf},
    {"minus_45_to_infinity", to_power, -45.0L, inf, inf},
    {"two_to_infinity", to_power, 2.0L, inf, inf},
    {"minus_45_to_minus_infinity", to_power, -45.0L, -inf, 0.0L},
    // Infinite bases.
    {"infinity_to_negative", to_power, inf, -0.5L, 0.0L},
    {"infinity_to_positive", to_power, inf, 0.5L, inf},
    {"minus_infinity_to_negative_odd", to_power, -inf, -3.0L, -0.0L},
    {"minus_infinity_to_negative_even", to_power, -inf, -2.0L, 0.0L},
    {"minus_infinity_to_negative_fraction", to_power, -inf, -0.5L, 0.0L},
    {"minus_infinity_to_positive_odd", to_power, -inf, 3.0L, -inf},
    {"minus_infinity_to_positive_even", to_power, -inf, 2.0L, inf},
    {"minus_infinity_to_positive_fraction", to_power, -inf, 0.5L, inf},
    // Negative bases: huge exponents are even, below 2^64 they may be odd.
    {"minus_two_to_huge", to_power, -2.0L, huge, inf},
    {"minus_half_to_huge", to_power, -0.5L, huge, 0.0L},
    {"minus_one_to_huge", to_power, -1.0L, huge, 1.0L},
    {"minus_two_to_huge_negative", to_power, -2.0L, -huge, 0.0L},
    {"minus_one_to_huge_odd", to_power, -1.0L, huge_odd, -1.0L},
    {"minus_two_to_huge_odd", to_power, -2.0L, huge_odd, -inf},
    {"minus_two_to_huge_negative_odd", to_power, -2.0L, -huge_odd, -0.0L},
    // What stays refused: a negative finite base with an exponent that is not whole.
    {"negative_base_fraction", to_power, -8.0L, 0.5L, nan},
    {"nan_base", to_power, nan, 2.0L, nan},
    {"nan_exponent", to_power, 2.0L, nan, nan},

    // x yroot y is x^(1/y). A zero: +inf for every negative root, however large.
    {"zero_root_huge_negative", yroot, 0.0L, -huge, inf},
    {"zero_root_negative_odd", yroot, 0.0L, -3.0L, inf},
    {"zero_root_negative_even", yroot, 0.0L, -2.0L, inf},
    {"zero_root_negative_fraction", yroot, 0.0L, -2.5L, inf},
    {"zero_root_huge_negative_odd", yroot, 0.0L, -huge_odd, inf},
    {"zero_root_huge", yroot, 0.0L, huge, 0.0L},
    {"zero_root_fraction", yroot, 0.0L, 2.5L, 0.0L},
    // An odd whole root of -0 is the real root, signed: 1/(-0) is -inf.
    {"minus_zero_root_odd", yroot, -0.0L, 3.0L, -0.0L},
    {"minus_zero_root_negative_odd", yroot, -0.0L, -3.0L, -inf},
    {"minus_zero_root_huge_negative_odd", yroot, -0.0L, -huge_odd, -inf},
    {"minus_zero_root_even", yroot, -0.0L, 2.0L, 0.0L},
    {"minus_zero_root_negative_even", yroot, -0.0L, -2.0L, inf},
    {"minus_zero_root_huge_negative", yroot, -0.0L, -huge, inf},
    // 1/y = +-0 for an infinite y: 1 for every x, NaN included.
    {"infinite_root", yroot, 2.0L, inf, 1.0L},
    {"infinite_root_of_minus_45", yroot, -45.0L, inf, 1.0L},
    {"infinite_root_of_zero", yroot, 0.0L, inf, 1.0L},
    {"minus_infinite_root_of_nan", yroot, nan, -inf, 1.0L},
    {"minus_infinite_root_of_minus_infinity", yroot, -inf, -inf, 1.0L},
    {"one_root_nan", yroot, 1.0L, nan, 1.0L},
    {"one_root_huge_negative", yroot, 1.0L, -huge, 1.0L},
    {"nan_root", yroot, 2.0L, nan, nan},
    // Infinite x.
    {"root_of_infinity", yroot, inf, 3.0L, inf},
    {"negative_root_of_infinity", yroot, inf, -3.0L, 0.0L},
    {"huge_root_of_infinity", yroot, inf, huge, inf},
    {"huge_negative_root_of_infinity", yroot, inf, -huge, 0.0L},
    {"odd_root_of_minus_infinity", yroot, -inf, 3.0L, -inf},
    {"huge_odd_root_of_minus_infinity", yroot, -inf, huge_odd, -inf},
    {"fractional_root_of_minus_infinity", yroot, -inf, 2.5L, inf},
    {"negative_fractional_root_of_minus_infinity", yroot, -inf, -2.5L, 0.0L},
    // Negative x: the real odd root, also beyond long's range, where 1/y is rounded
    // first: 8^(1/(2^63 + 1)) is 1 + 2^-62.
    {"odd_root_of_negative", yroot, -8.0L, 3.0L, -2.0L},
    {"huge_odd_root_of_negative", yroot, -8.0L, huge_odd, -(1.0L + 0x1p-62L)},
    {"huge_odd_root_of_minus_one", yroot, -1.0L, huge_odd, -1.0L},
    // What stays refused: the 0th root, and an even or fractional root of a negative
    // number, -infinity included and however large the root.
    {"zeroth_root", yroot, 2.0L, 0.0L, nan},
    {"zeroth_root_of_one", yroot, 1.0L, 0.0L, nan},
    {"zeroth_root_of_zero", yroot, 0.0L, -0.0L, nan},
    {"even_root_of_negative", yroot, -16.0L, 2.0L, nan},
    {"fractional_root_of_negative", yroot, -8.0L, 2.5L, nan},
    {"huge_root_of_negative", yroot, -8.0L, huge, nan},
    {"huge_root_of_minus_infinity", yroot, -inf, huge, nan},
    {"even_root_of_minus_infinity", yroot, -inf, 2.0L, nan},
};

TEST(power_limits, follow_c_pow_and_keep_the_refused_roots)
{
    for (const limit_case& c : limit_cases) {
        const bool is_power = c.op == operation::power;
        SCOPED_TRACE(std::string(c.name) + ": " + show(c.x) + (is_power ? " ^ " : " yroot ") + show(c.y));
        const extended got = is_power ? cad_cal::power(c.x, c.y) : cad_cal::root(c.x, c.y);
        EXPECT_TRUE(identical(got, c.expected));
    }
}

// The operators reach these limits in typed texts, and they are values, not failures:
// the engine gives no message for any of them.
TEST(power_limits, reach_the_operators_without_a_message)
{
    struct text_case {
        std::string_view name, text;
        extended expected;
    };
    const text_case cases[] = {
        {"zero_root_huge_negative", "0yroot(0-73538055069001396828939)", inf},
        {"zero_root_negative_fraction", "0yroot(0-2.5)", inf},
        {"minus_45_to_infinity", "(0-45)^1e5000", inf},
        {"minus_half_to_infinity", "(0-0.5)^1e5000", 0.0L},
        {"zero_to_negative_fraction", "0^(0-0.5)", inf},
        {"minus_two_to_huge", "(0-2)^73538055069001396828939", inf},
        {"minus_infinity_to_fraction", "(0-1e5000)^0.5", inf},
        {"one_to_nan", "1^(1e5000-1e5000)", 1.0L},
        {"zero_to_nan", "0^(1e5000-1e5000)", nan},
        {"zeroth_root_stays_nan", "2yroot0", nan},
        {"even_root_of_negative_stays_nan", "(0-16)yroot2", nan},
    };
    for (const text_case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": \"" + std::string(c.text) + "\"");
        messaging_engine run;
        EXPECT_TRUE(run.evaluate(std::string(c.text)));
        EXPECT_TRUE(run.messages.empty()) << run.messages.front();
        EXPECT_TRUE(identical(run.value, c.expected));
    }
}

}  // namespace
