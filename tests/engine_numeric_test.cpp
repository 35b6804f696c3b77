/*
 * Tests the numeric helpers of cad_cal: rounding to an int64 or to a whole extended value, the
 * tolerant three-way comparison, the power function's edge cases, and the readers of number text.
 * Most tests are tables of named cases run in a loop under SCOPED_TRACE, so a failure names its
 * row. grammar_cases feeds the strict parse_number_text and the lenient text_to_number pair, and
 * texts_no_reader_accepts feeds both the rejection test and the throwing test, so one list fixes
 * what every reader refuses. The last test repeats the readers and Engine::evaluate_expression
 * under each global locale it can set, restored each time by global_locale_guard.
 */
#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine_test_support.h"
#include "number_text.h"
#include "numeric.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <locale>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace engine_test;
using engine_test::nan;  // not the C library's nan()
using engine_test::show;
using cad_cal::comparison;

// The smallest positive subnormal extended, the expected value for "3e-4951", which lies above
// half of it and so rounds up rather than to zero.
constexpr extended denorm_min = std::numeric_limits<extended>::denorm_min();
// round_to_integer returns int64_min for every value that cannot be rounded into range, so this is
// both a real result (-2^63) and the failure value.
constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();

// Names a comparison for failure messages; it overloads engine_test::show and is picked by the
// argument type. The switch has no default, so a value outside the three enumerators falls through
// to "?".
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
    // In the second table every row expects int64_min, the out-of-range result.
    std::int64_t expected;
};

// Ties go to the even neighbour on both sides of zero: 2.5 gives 2, 3.5 gives 4, -3.5 gives -4,
// and 0.5 and -0.5 both give 0.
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
    // The trace text carries the case name and x, so one failing row is named without stopping the
    // rest.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": x = " + show(c.x));
        EXPECT_EQ(cad_cal::round_to_integer(c.x), c.expected);
    }
}

// Everything whose rounded value lies outside [-2^63, 2^63 - 1] gives int64_min, as do both
// infinities and NaN; a caller cannot tell these from the exact -2^63 row of the previous test.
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

// nearest_integer returns an extended, so it has no range limit: values at or beyond 2^63 are
// already whole and come back unchanged, and infinities and NaN pass through instead of mapping to
// a sentinel.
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
    // The fixed absolute tolerance the rows are built around; it governs whenever the smaller
    // magnitude is tiny or zero.
    constexpr extended tolerance_floor = 1e-16L;
    struct compare_case {
        std::string_view name;
        extended a, b;
        comparison expected;
    };
    // The relative rows agree with a factor near 1e-16 of the smaller magnitude: at 1e20 a gap of
    // 5000 (5e-17 relative) is equal, a gap of 20000 (2e-16) is not.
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
        // comparison has no stream operator of its own here, so the message prints both results
        // through show(comparison).
        const comparison got = cad_cal::tolerant_compare(c.a, c.b);
        EXPECT_EQ(got, c.expected) << "got " << show(got) << ", expected " << show(c.expected);
    }
}

// ---------------------------------------------------------------------------
// power

struct power_case {
    // One row of a power table: power(base, exponent) must give expected, with NaN rows and signed
    // infinities compared through same_value.
    std::string_view name;
    extended base, exponent, expected;
};

// Whole exponents, including ones beyond the int range: the sign of a negative base follows the
// exponent's parity, so -1 to 2147483649 is -1 and -2 to the same power overflows to -inf, while
// -8 to 2147483648 overflows to +inf.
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
    // Each row's call is traced as "power(base, exponent)" so a failing case reads like the call
    // itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": power(" + show(c.base) + ", " + show(c.exponent) + ")");
        EXPECT_TRUE(same_value(cad_cal::power(c.base, c.exponent), c.expected));
    }
}

// Expected values: the exact power rounded once to 64 bits, computed once at 400 bits
// as exp(e * ln b) and written with 21 digits.
TEST(power, other_exponents_are_correctly_rounded)
{
    // 4^-0.5 is exactly 0.5, so it needs no rounding; 0.5^2147483648 is far below the smallest
    // subnormal and must come back as zero, not as a subnormal.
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

// The special rows follow C's pow: base 1 gives 1 even for a NaN exponent, while a NaN base with a
// non-zero exponent gives NaN, and 0 to a positive fraction is 0.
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

// ---------------------------------------------------------------------------
// Number texts

struct text_case {
    // name labels the row, text is given to the reader exactly as written, expected is its
    // correctly rounded value.
    std::string_view name, text;
    extended expected;
};

// Texts every reader accepts, with the correctly rounded value of each.
const text_case grammar_cases[] = {
    {"integer", "12", 12.0L},
    {"decimal", "1.5", 1.5L},
    {"point_first", ".5", 0.5L},
    {"point_last", "5.", 5.0L},
    {"lone_point_is_zero", ".", 0.0L},
    {"lone_point_with_exponent_is_zero", ".e5", 0.0L},
    {"exponent", "1e5", 1e5L},
    {"upper_case_exponent", "1E5", 1e5L},
    {"plus_exponent", "1e+5", 1e5L},
    {"minus_exponent", "1e-5", 1e-5L},
    {"point_and_exponent", "2.5E-3", 2.5e-3L},
    {"leading_zeros", "0000000000000000000000000001", 1.0L},
    // Extended precision: none of these survives a trip through double.
    {"tenth_correctly_rounded", "0.1", 0.1L},
    {"one_point_one", "1.1", 1.1L},
    {"twenty_digits", "12345678901234567890", 12345678901234567890.0L},
    {"pi_digits", "3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
    {"avogadro", "6.02214076e23", 6.02214076e23L},
    {"small", "9.87654321e-300", 9.87654321e-300L},
    {"beyond_double_range", "1e4000", 1e4000L},
    {"near_largest", "1.18e4932", 1.18e4932L},
    // Underflow is the nearest representable value, subnormals included.
    {"subnormal", "1e-4950", 1e-4950L},
    {"rounds_up_to_smallest_subnormal", "3e-4951", denorm_min},
    {"underflow_to_zero", "1e-5000", 0.0L},
    {"zero_with_huge_exponent", "0e99999999999999999999", 0.0L},
    {"exponent_beyond_any_int_underflows", "1e-99999999999999999999", 0.0L},
};

// ASSERT_TRUE here leaves only this helper, so a row that yields no value ends the remaining rows
// of that call but not the calling test.
void expect_parsed(std::span<const text_case> cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": text \"" + std::string(c.text) + "\"");
        const std::optional<extended> got = cad_cal::parse_number_text(c.text);
        ASSERT_TRUE(got.has_value());
        EXPECT_TRUE(same_value(*got, c.expected));
    }
}

TEST(parse_number_text, reads_the_decimal_grammar)
{
    expect_parsed(grammar_cases);
}

// Inside the strict reader overflow is a value, +inf, not a failure; text_to_number turns the same
// texts into a conversion_error.
TEST(parse_number_text, overflow_is_infinity)
{
    const text_case cases[] = {
        {"beyond_largest", "1.19e4932", inf},
        {"huge_exponent", "1e5000", inf},
        {"exponent_beyond_any_int", "1e99999999999999999999", inf},
    };
    expect_parsed(cases);
}

TEST(parse_number_text, long_digit_runs_are_read_in_full)
{
    // 300 digits are far beyond any 64-bit integer, so the reader must not stop after a fixed
    // count: "1" and 300 zeros is 1e300, and "0." then 300 zeros then "1" is 1e-301.
    const std::string big = "1" + std::string(300, '0');
    const std::string tiny = "0." + std::string(300, '0') + "1";
    const std::optional<extended> got_big = cad_cal::parse_number_text(big);
    const std::optional<extended> got_tiny = cad_cal::parse_number_text(tiny);
    ASSERT_TRUE(got_big.has_value());
    ASSERT_TRUE(got_tiny.has_value());
    EXPECT_TRUE(same_value(*got_big, 1e300L));
    EXPECT_TRUE(same_value(*got_tiny, 1e-301L));
}

// The tokenizer never hands a sign or a blank to the reader, so these are not numbers.
constexpr std::string_view texts_no_reader_accepts[] = {
    "", "abc", "1.2.3", "1e", "1e+", "1e-", "e5", "1,5", "--5", "+-5", "1 2", "5x", "0x10",
    "inf", "nan", "1e5.5", "1e5e5", "- 5", "1e--5", "+",
};

TEST(parse_number_text, rejects_texts_outside_the_grammar)
{
    // The shared list is extended with texts that only the lenient readers accept, because
    // parse_number_text takes no sign and no blanks.
    std::vector<std::string_view> texts(std::begin(texts_no_reader_accepts), std::end(texts_no_reader_accepts));
    // Only the whole text counts: no sign and no blanks at this level.
    texts.insert(texts.end(), {"-1", "+1", " 1", "1 ", "3$4"});
    for (const std::string_view text : texts) {
        SCOPED_TRACE("text \"" + std::string(text) + "\"");
        const std::optional<extended> got = cad_cal::parse_number_text(text);
        // gtest evaluates the streamed message only when the expectation fails, so *got is read
        // only when a value was actually produced.
        EXPECT_FALSE(got.has_value()) << "read as " << show(*got);
    }
}

// Both lenient readers must agree with parse_number_text on every grammar row, then also trim
// blanks on both sides and take one leading sign.
TEST(text_to_number, reads_the_grammar_with_blanks_and_sign)
{
    for (const auto& c : grammar_cases) {
        SCOPED_TRACE(std::string(c.name) + ": text \"" + std::string(c.text) + "\"");
        EXPECT_TRUE(same_value(cad_cal::text_to_number(c.text), c.expected));
        EXPECT_TRUE(same_value(cad_cal::text_to_number_or_zero(c.text), c.expected));
    }
    const text_case cases[] = {
        {"blanks_around", "  12  ", 12.0L},
        {"plus_sign", "+5", 5.0L},
        {"minus_sign", "-5", -5.0L},
        {"sign_and_point", "+.5", 0.5L},
        {"sign_and_exponent_with_blanks", "  -2.5E+2  ", -250.0L},
        {"negative_small", "-.5e-3", -0.5e-3L},
        {"negative_underflow_is_zero", "-1e-5000", 0.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": text \"" + std::string(c.text) + "\"");
        EXPECT_TRUE(same_value(cad_cal::text_to_number(c.text), c.expected));
        EXPECT_TRUE(same_value(cad_cal::text_to_number_or_zero(c.text), c.expected));
    }
}

// Every text the strict reader refuses, plus the overflowing ones, must make text_to_number throw
// and make text_to_number_or_zero return 0 without throwing.
TEST(text_to_number, unreadable_or_overflowing_text_throws_the_conversion_message)
{
    std::vector<std::string_view> texts(std::begin(texts_no_reader_accepts), std::end(texts_no_reader_accepts));
    // Overflow is a failure here, unlike inside expressions.
    texts.insert(texts.end(), {"1e5000", "-1e5000", "1.19e4932", "1e99999999999999999999"});
    for (const std::string_view text : texts) {
        SCOPED_TRACE("text \"" + std::string(text) + "\"");
        // For the text "abc" the expected message is "'abc' is not a valid floating point value.",
        // and text() must return the same text unquoted.
        const std::string expected_message = "'" + std::string(text) + "' is not a valid floating point value.";
        try {
            const extended got = cad_cal::text_to_number(text);
            ADD_FAILURE() << "no exception; read as " << show(got);
        } catch (const cad_cal::conversion_error& error) {
            EXPECT_EQ(std::string(error.what()), expected_message);
            EXPECT_EQ(error.text(), std::string(text));
        }
        // Starting at -1 means the check below fails if text_to_number_or_zero throws, because the
        // assignment would never happen.
        extended got = -1.0L;
        EXPECT_NO_THROW(got = cad_cal::text_to_number_or_zero(text));
        EXPECT_TRUE(same_value(got, 0.0L));
    }
}

TEST(text_to_number, conversion_error_is_an_invalid_argument)
{
    // The throw must be catchable as std::invalid_argument, so code that catches the standard type
    // also sees conversion errors.
    EXPECT_THROW((void)cad_cal::text_to_number("12a"), std::invalid_argument);
}

// ---------------------------------------------------------------------------
// Locale independence: the keypad runs under whatever locale the desktop sets, and
// a decimal comma there must not change how "1.5" reads.

class global_locale_guard {
public:
    // Saves the C++ global locale and a copy of the C locale's name; a copy is needed because the
    // string that setlocale returns may be overwritten by the next setlocale call.
    global_locale_guard() : saved_cpp_(std::locale()), saved_c_(std::setlocale(LC_ALL, nullptr)) {}
    ~global_locale_guard()
    {
        // The C++ global goes back first: std::locale::global with a named locale also sets the C
        // locale, so the C locale is restored after it and the saved C setting wins.
        std::locale::global(saved_cpp_);
        std::setlocale(LC_ALL, saved_c_.c_str());
    }
    // Copying is deleted so that exactly one guard restores each saved state.
    global_locale_guard(const global_locale_guard&) = delete;
    global_locale_guard& operator=(const global_locale_guard&) = delete;

private:
    std::locale saved_cpp_;
    std::string saved_c_;
};

// Sets the C++ and the C global locale; false when the machine lacks it.
bool use_global_locale(const std::string& name)
{
    // std::locale throws runtime_error for a name the machine lacks; if only the C setlocale then
    // fails, the C++ global has already changed and the caller's guard must undo it.
    try {
        std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
        return false;
    }
    return std::setlocale(LC_ALL, name.c_str()) != nullptr;
}

std::vector<std::string> locales_to_try()
{
    // "C" and "C.UTF-8" are always listed; at most one decimal-comma locale is added after them.
    std::vector<std::string> names = {"C", "C.UTF-8"};
    // The first decimal-comma locale installed, if any.
    for (const char* candidate : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // The guard restores the locale after each probe, so choosing a candidate leaves the
        // process locale as it was.
        const global_locale_guard guard;
        // A candidate counts only when it installs and localeconv reports "," as its decimal
        // point, which is the case this test needs.
        if (use_global_locale(candidate) && std::string_view(std::localeconv()->decimal_point) == ",") {
            names.emplace_back(candidate);
            break;
        }
    }
    return names;
}

// Under each locale both globals are set inside a guard. "1.5" must read as 1.5 and "1,5" must be
// refused, so the readers never take the locale's decimal point.
TEST(number_texts, read_the_same_under_any_global_locale)
{
    for (const std::string& name : locales_to_try()) {
        SCOPED_TRACE("locale " + name);
        const global_locale_guard guard;
        if (!use_global_locale(name)) {
            continue;  // "C.UTF-8" is missing on some systems; "C" never is
        }
        EXPECT_TRUE(same_value(cad_cal::text_to_number("1.5"), 1.5L));
        EXPECT_TRUE(same_value(cad_cal::text_to_number(" -2.25e+1 "), -22.5L));
        EXPECT_THROW((void)cad_cal::text_to_number("1,5"), cad_cal::conversion_error);
        EXPECT_TRUE(same_value(cad_cal::text_to_number_or_zero("1,5"), 0.0L));
        const std::optional<extended> parsed = cad_cal::parse_number_text("0.1");
        ASSERT_TRUE(parsed.has_value());
        EXPECT_TRUE(same_value(*parsed, 0.1L));
        EXPECT_FALSE(cad_cal::parse_number_text("0,1").has_value());

        // The whole Engine follows the same rule: evaluate_expression returns true and writes 1.75
        // into value for "1.5+0.25", and returns false for "1,5+1".
        cad_cal::Engine engine;
        extended value = 0;
        EXPECT_TRUE(engine.evaluate_expression("1.5+0.25", value));
        EXPECT_TRUE(same_value(value, 1.75L));
        EXPECT_FALSE(engine.evaluate_expression("1,5+1", value));
    }
}

}  // namespace
