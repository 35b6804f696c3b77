// The engine's numeric primitives: rounding to an integer with ties to even, the
// tolerant comparison the keypad uses for its bounds, and the power function with its
// whole-exponent, correctly rounded and undefined cases.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_test_support.h"
#include "numeric.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

using namespace engine_test;
using engine_test::nan;  // not the C library's nan()
using engine_test::show;
using cad_cal::comparison;

constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();

const char* show(comparison c)
{
    switch (c) {
    case comparison::smaller: return "smaller";
    case comparison::equal: return "equal";
    case comparison::greater: return "greater";
    }
    return "?";
}

// ---------------------------------------------------------------------------
// round_to_integer / nearest_integer

struct rounding_case {
    std::string_view name;
    extended x;
    std::int64_t expected;
};

TEST(round_to_integer, rounds_to_nearest_with_ties_to_even)
{
    const rounding_case cases[] = {
        {"zero", 0.0L, 0},
        {"below_half_goes_down", 2.4L, 2},
        {"above_half_goes_up", 2.7L, 3},
        {"negative_above_half", -2.7L, -3},
        {"tie_two_and_a_half_to_two", 2.5L, 2},
        {"tie_three_and_a_half_to_four", 3.5L, 4},
        {"negative_tie_to_even", -2.5L, -2},
        {"negative_tie_upwards_to_even", -3.5L, -4},
        {"half_to_zero", 0.5L, 0},
        {"one_and_a_half_to_two", 1.5L, 2},
        {"minus_half_to_zero", -0.5L, 0},
        // 2^62 + 0.5 is exactly representable: a tie far out where x + 0.5 would round up.
        {"large_tie_to_even", two_pow_62 + 0.5L, 4611686018427387904},
        {"largest_int64", 9223372036854775807.0L, int64_max},
        {"smallest_int64_fits", -two_pow_63, int64_min},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": x = " + show(c.x));
        EXPECT_EQ(cad_cal::round_to_integer(c.x), c.expected);
    }
}

TEST(round_to_integer, values_whose_integer_does_not_fit_give_int64_min)
{
    const rounding_case cases[] = {
        {"two_pow_63", two_pow_63, int64_min},
        // 2^63 - 0.5 is exact; its even neighbour is 2^63, which no longer fits.
        {"tie_just_below_two_pow_63_rounds_out", two_pow_63 - 0.5L, int64_min},
        {"huge_positive", 1e30L, int64_min},
        {"huge_negative", -1e30L, int64_min},
        {"beyond_int64_below", -two_pow_63 - 1.0L, int64_min},
        {"positive_infinity", inf, int64_min},
        {"negative_infinity", -inf, int64_min},
        {"nan", nan, int64_min},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": x = " + show(c.x));
        EXPECT_EQ(cad_cal::round_to_integer(c.x), c.expected);
    }
}

TEST(nearest_integer, rounds_ties_to_even_and_keeps_values_beyond_int64)
{
    struct nearest_case {
        std::string_view name;
        extended x, expected;
    };
    const nearest_case cases[] = {
        {"tie_down_to_even", 2.5L, 2.0L},
        {"tie_up_to_even", 3.5L, 4.0L},
        {"negative_tie", -2.5L, -2.0L},
        {"plain_rounding", -2.7L, -3.0L},
        {"large_tie_to_even", two_pow_62 + 0.5L, two_pow_62},
        {"two_pow_63_stays", two_pow_63, two_pow_63},
        {"beyond_int64_stays_whole", 1e30L, 1e30L},
        {"huge_negative_stays", -1e4000L, -1e4000L},
        {"infinity_passes", inf, inf},
        {"negative_infinity_passes", -inf, -inf},
        {"nan_passes", nan, nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": x = " + show(c.x));
        EXPECT_TRUE(same_value(cad_cal::nearest_integer(c.x), c.expected));
    }
}

// ---------------------------------------------------------------------------
// tolerant_compare

TEST(tolerant_compare, equal_within_relative_or_absolute_tolerance)
{
    constexpr extended tolerance_floor = 1e-16L;
    struct compare_case {
        std::string_view name;
        extended a, b;
        comparison expected;
    };
    const compare_case cases[] = {
        {"identical", 1.0L, 1.0L, comparison::equal},
        {"zeros", 0.0L, -0.0L, comparison::equal},
        {"plainly_smaller", 1.0L, 2.0L, comparison::smaller},
        {"plainly_greater", 2.0L, 1.0L, comparison::greater},
        // Near zero the tolerance is the fixed 1e-16, bound included.
        {"absolute_floor_is_inclusive", 0.0L, tolerance_floor, comparison::equal},
        {"absolute_floor_from_above", tolerance_floor, 0.0L, comparison::equal},
        {"just_beyond_absolute_floor", 0.0L, std::nextafter(tolerance_floor, 1.0L), comparison::smaller},
        {"just_beyond_absolute_floor_reversed", std::nextafter(tolerance_floor, 1.0L), 0.0L,
         comparison::greater},
        // A bound of 1e-15 has the absolute tolerance: 9.5e-16 still counts as equal
        // to it, 8e-16 is smaller.
        {"bound_1e-15_tolerates_9_5e-16", 9.5e-16L, 1e-15L, comparison::equal},
        {"bound_1e-15_rejects_8e-16", 8e-16L, 1e-15L, comparison::smaller},
        // Away from zero the tolerance is relative to the smaller magnitude.
        {"relative_small_difference", 1.0L, 1.0L + 5e-17L, comparison::equal},
        {"relative_too_large_difference", 1.0L, 1.0L + 3e-16L, comparison::smaller},
        {"large_values_within_relative", 1e20L, 1e20L + 5000.0L, comparison::equal},
        {"large_values_beyond_relative", 1e20L + 20000.0L, 1e20L, comparison::greater},
        {"negative_large_within_relative", -1e20L, -1e20L - 5000.0L, comparison::equal},
        {"negative_large_beyond_relative", -1e20L - 20000.0L, -1e20L, comparison::smaller},
        // min(|a|, |b|) is 0 here, so only the fixed floor applies.
        {"large_against_zero", 1e20L, 0.0L, comparison::greater},
        {"zero_against_large", 0.0L, 1e20L, comparison::smaller},
        {"infinity_is_greater", inf, 1.0L, comparison::greater},
        {"negative_infinity_is_smaller", -inf, 1.0L, comparison::smaller},
        {"finite_below_infinity", 1.0L, inf, comparison::smaller},
        // Never "equal" with a NaN, and not smaller either: greater in every other case.
        {"nan_left_is_greater", nan, 1.0L, comparison::greater},
        {"nan_right_is_greater", 1.0L, nan, comparison::greater},
        {"nan_both_is_greater", nan, nan, comparison::greater},
        // inf - inf is NaN, so the tolerance test fails and inf < inf is false.
        {"equal_infinities_are_greater", inf, inf, comparison::greater},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": a = " + show(c.a) + ", b = " + show(c.b));
        const comparison got = cad_cal::tolerant_compare(c.a, c.b);
        EXPECT_EQ(got, c.expected) << "got " << show(got) << ", expected " << show(c.expected);
    }
}

// ---------------------------------------------------------------------------
// power

struct power_case {
    std::string_view name;
    extended base, exponent, expected;
};

TEST(power, whole_exponents)
{
    const power_case cases[] = {
        {"two_to_the_ten", 2.0L, 10.0L, 1024.0L},
        {"negative_base_odd_power", -8.0L, 3.0L, -512.0L},
        {"negative_base_even_power", -2.0L, 4.0L, 16.0L},
        {"zero_power_is_one", 5.0L, 0.0L, 1.0L},
        {"zero_to_zero_is_one", 0.0L, 0.0L, 1.0L},
        {"nan_to_zero_is_one", nan, 0.0L, 1.0L},
        {"infinity_to_zero_is_one", inf, 0.0L, 1.0L},
        {"negative_exponent_is_reciprocal", 2.0L, -2.0L, 0.25L},
        {"negative_base_negative_odd", -2.0L, -3.0L, -0.125L},
        {"ten_to_minus_two", 10.0L, -2.0L, 1.0L / 100.0L},
        {"zero_to_minus_one_is_infinity", 0.0L, -1.0L, inf},
        // 3^40 needs 64 significant bits: exact only when every step is an exact product.
        {"three_to_forty_exact", 3.0L, 40.0L, 12157665459056928801.0L},
        {"minus_three_to_thirty_nine_exact", -3.0L, 39.0L, -4052555153018976267.0L},
        {"two_to_sixty_four", 2.0L, 64.0L, 18446744073709551616.0L},
        {"overflow_is_infinity", 10.0L, 5000.0L, inf},
        {"largest_whole_exponent", 10.0L, 2147483647.0L, inf},
        {"minus_one_to_largest_whole_exponent", -1.0L, 2147483647.0L, -1.0L},
        {"minus_one_to_most_negative_whole_exponent", -1.0L, -2147483647.0L, -1.0L},
        // 2^-16400 is subnormal, exact all the same; 2^-16446 is below half the smallest
        // subnormal.
        {"subnormal_power_is_exact", 2.0L, -16400.0L, 0x1p-16400L},
        {"below_the_smallest_subnormal_is_zero", 2.0L, -16446.0L, 0.0L},
        // 3^-40 is no binary fraction: rounded once.
        {"negative_whole_exponent_rounds_once", 3.0L, -40.0L, 8.22526333996995908130e-20L},
        // A whole exponent beyond 2^31 - 1 is still whole: a negative base keeps its sign.
        {"negative_base_huge_even_exponent", -8.0L, 2147483648.0L, inf},
        {"minus_one_to_huge_even_exponent", -1.0L, 2147483648.0L, 1.0L},
        {"minus_one_to_huge_odd_exponent", -1.0L, 2147483649.0L, -1.0L},
        {"minus_two_to_huge_odd_exponent", -2.0L, 2147483649.0L, -inf},
        {"infinity_to_minus_one", inf, -1.0L, 0.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": power(" + show(c.base) + ", " + show(c.exponent) + ")");
        EXPECT_TRUE(same_value(cad_cal::power(c.base, c.exponent), c.expected));
    }
}

// Expected values: the exact power rounded once to 64 bits, computed once at 400 bits
// as exp(e * ln b) and written with 21 digits.
TEST(power, other_exponents_are_correctly_rounded)
{
    const power_case cases[] = {
        // The square root of two to the last bit, as the processor's square root gives it.
        {"square_root_of_two", 2.0L, 0.5L, 1.41421356237309504876e+00L},
        {"fractional_power", 10.0L, 2.5L, 3.16227766016837933211e+02L},
        {"negative_fractional_exponent", 4.0L, -0.5L, 0.5L},
        {"fractional_power_near_e", 1.000001L, 1000000.0L, 2.71828046931944295687e+00L},
        {"fractional_power_of_fraction", 1.5L, 100.5L, 4.97933717093180188781e+17L},
        {"huge_whole_exponent_overflows", 2.0L, 2147483648.0L, inf},
        {"huge_whole_exponent_underflows", 0.5L, 2147483648.0L, 0.0L},
        {"infinite_exponent", 2.0L, inf, inf},
        {"minus_infinite_exponent", 2.0L, -inf, 0.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": power(" + show(c.base) + ", " + show(c.exponent) + ")");
        EXPECT_TRUE(same_value(cad_cal::power(c.base, c.exponent), c.expected));
    }
}

TEST(power, zero_base_and_undefined_cases)
{
    const power_case cases[] = {
        {"zero_to_fraction_is_zero", 0.0L, 0.5L, 0.0L},
        // C's pow: 0 to any negative power is +inf, a fraction too (this gave 0).
        {"zero_to_negative_fraction_is_infinity", 0.0L, -0.5L, inf},
        {"zero_to_infinity_is_zero", 0.0L, inf, 0.0L},
        {"zero_to_nan_is_nan", 0.0L, nan, nan},
        {"negative_base_fraction_is_nan", -8.0L, 1.0L / 3.0L, nan},
        {"negative_base_half_is_nan", -2.0L, 0.5L, nan},
        // An infinite exponent is a limit, not a fraction: |base| > 1 grows without
        // bound whatever its sign (this gave NaN), and 0 to -inf is +inf (this gave 0).
        {"negative_base_infinite_exponent_is_infinity", -2.0L, inf, inf},
        {"zero_to_minus_infinity_is_infinity", 0.0L, -inf, inf},
        // One to any power is one, NaN included.
        {"one_to_nan_is_one", 1.0L, nan, 1.0L},
        {"nan_base", nan, 2.0L, nan},
        {"nan_exponent", 2.0L, nan, nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": power(" + show(c.base) + ", " + show(c.exponent) + ")");
        EXPECT_TRUE(same_value(cad_cal::power(c.base, c.exponent), c.expected));
    }
}

}  // namespace
