#include <gtest/gtest.h>
#include "formatting/number_format.h"
#include "support/test_tables.h"

#include <array>
#include <charconv>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using cad_cal::extended;

constexpr extended inf = std::numeric_limits<extended>::infinity();
constexpr extended nan = std::numeric_limits<extended>::quiet_NaN();
constexpr extended largest = std::numeric_limits<extended>::max();
constexpr extended smallest_normal = std::numeric_limits<extended>::min();
constexpr extended smallest = std::numeric_limits<extended>::denorm_min();
constexpr extended two_pow_63 = 9223372036854775808.0L;

// The entry line shows these blanks, so their number is part of the text.
constexpr std::string_view padded_nan = "                 NAN";
constexpr std::string_view padded_inf = "                 INF";
constexpr std::string_view padded_minus_inf = "                -INF";
static_assert(padded_nan.size() == 20 && padded_inf.size() == 20 && padded_minus_inf.size() == 20);

struct format_case {
    std::string_view name;
    extended value;
    std::string_view expected;
};

// Failures print the row's input exactly: the shortest text that reads back as the value.
void PrintTo(const format_case& row, std::ostream* os)
{
    std::array<char, 64> buffer{};
    const auto converted = std::to_chars(buffer.data(), buffer.data() + buffer.size(), row.value);
    *os << row.name << " (value " << std::string_view(buffer.data(), converted.ptr - buffer.data()) << ")";
}

// Fixed form: F-E off.
constexpr format_case fixed_form_cases[] = {
    // The documented rows.
    {"integer", 7.0L, "7"},
    {"negative_integer", -42.0L, "-42"},
    {"decimal", 2.5L, "2.5"},
    {"negative_decimal", -2.5L, "-2.5"},
    {"half", 0.5L, "0.5"},
    {"tenth_hides_its_binary_error", 0.1L, "0.1"},
    {"third", 1.0L / 3.0L, "0.333333333333333333"},
    {"two_thirds_rounds_last_digit_up", 2.0L / 3.0L, "0.666666666666666667"},
    {"several_fraction_digits", 123456.789L, "123456.789"},
    {"small_fraction_without_exponent", 0.00001L, "0.00001"},
    // Within 1e-11 of 3, but its 13 significant digits are not those of 3.
    {"digits_within_snap_distance_stay", 3.000000000005L, "3.000000000005"},
    {"outside_snap_of_integer", 2.9999999999L, "2.9999999999"},
    // Its one digit lies within 18 decimal places.
    {"tiny_value_within_eighteen_places", 1e-12L, "0.000000000001"},
    {"ten_to_eighteen_is_an_integer", 1e18L, "1000000000000000000"},
    {"beyond_eighteen_digits_uses_exponent", 1.5e20L, "1.5e+20"},
    {"negative_beyond_eighteen_digits", -1.5e20L, "-1.5e+20"},
    {"twenty_digit_integer_rounds_at_eighteenth", 12345678901234567890.0L, "1.23456789012345679e+19"},
    {"single_significant_digit_keeps_plain_E", 1e20L, "1E20"},
    {"positive_overflow", inf, overflow_text},
    {"negative_overflow", -inf, overflow_text},

    // From 1 on the value is rounded at its 18th significant digit, not at 18 decimals.
    {"eighteen_significant_digits_above_one", 20.0L / 3.0L, "6.66666666666666667"},
    {"nine_integer_digits_leave_nine_decimals", 123456789.123456789123L, "123456789.123456789"},
    // Exactly 1.23456789012345678486...: rounding at 18 decimals first (…785) and then
    // at 18 digits would wrongly give …679.
    {"no_double_rounding_above_one", 1.2345678901234567849L, "1.23456789012345678"},
    // 99999999.99999999996: the 18th digit carries into the integer part, and the
    // point goes with the fraction that is left as zeros.
    {"carry_at_eighteenth_digit_drops_point", 99999999.99999999996L, "100000000"},
    {"eighteen_integer_digits_leave_no_fraction", 123456789012345678.25L, "123456789012345678"},

    // Below 1 it is rounded at 18 decimals, which keeps fewer digits there.
    {"eighteen_decimals_below_a_tenth", 1.0L / 30.0L, "0.033333333333333333"},
    {"eighteenth_decimal_rounds_up", 1.0L / 15.0L, "0.066666666666666667"},
    // Exactly 0.01234567890123456745...: rounding at the 18th digit first (…5675)
    // and then at 18 decimals would wrongly give …568.
    {"no_double_rounding_below_one", 0.01234567890123456745L, "0.012345678901234567"},
    {"tiny_value_outside_snap", 0.0000000000123L, "0.0000000000123"},

    // A nonzero value never shows as 0, and 18 decimal places must reach its first
    // 15 significant digits (all of them when it has fewer): otherwise it is written
    // in the exponent form of the large values, with the exponent's sign.
    {"tiny_product_keeps_its_digits", 6.626e-34L * 2, "1.3252e-33"},
    {"negative_tiny_value", -6.626e-34L * 2, "-1.3252e-33"},
    // 18 decimal places would keep 8 of its digits: 0.000000000014285714.
    {"tiny_quotient_keeps_eighteen_digits", 1.0L / 7e10L, "1.42857142857142857e-11"},
    // 0.000014285714285714 would keep 14.
    {"fourteen_digits_in_eighteen_places_are_too_few", 1.0L / 70000.0L, "1.42857142857142857e-5"},
    // 0.000123456789012346 keeps 15 of 0.000123456789012345678.
    {"fifteen_digits_in_eighteen_places_are_enough", 0.000123456789012345678L, "0.000123456789012346"},
    {"eighteenth_place_holds_one_digit", 1e-18L, "0.000000000000000001"},
    // One significant digit keeps a lower-case "e": the plain "E" is the large form's
    // mark of an unsigned exponent.
    {"single_digit_beyond_eighteenth_place", 1e-19L, "1e-19"},
    {"two_digits_need_the_nineteenth_place", 1.5e-18L, "1.5e-18"},
    // 1.1 + 2.2 - 3.3 leaves 2^-62 of rounding error, which shows now.
    {"rounding_error_of_a_sum_shows", 1.1L + 2.2L - 3.3L, "2.16840434497100887e-19"},

    // A whole number absorbs differences beyond the 15th significant digit only, and
    // only within 1e-11, taken below 1e-11 by more than the 1e-16 tolerance.
    {"sixteenth_digit_above_integer_snaps", 3.00000000000000012L, "3"},
    {"sixteenth_digit_below_integer_snaps", 2.99999999999999988L, "3"},
    {"half_of_fifteenth_digit_snaps", 5.000000000000004L, "5"},
    {"fifteenth_digit_stays", 5.00000000000001L, "5.00000000000001"},
    {"snap_bound_itself_is_not_snapped", 1e-11L, "0.00000000001"},
    {"snap_bound_above_integer", 5.00000000001L, "5.00000000001"},
    {"inside_tolerance_of_bound_is_not_snapped", 5.00000000000999995L, "5.00000000000999995"},
    // Within the distance by more than the tolerance, but 5.00000000001 in 15 digits.
    {"beyond_tolerance_below_bound_keeps_fifteenth_digit", 5.0000000000099998L, "5.0000000000099998"},
    // 15 digits of 12345 end at 1e-10: the 1e-11 distance is the closer bound there.
    {"within_distance_and_fifteen_digits_snaps", 12345.000000000005L, "12345"},
    {"fifteen_digits_but_beyond_distance_stays", 12345.00000000002L, "12345.00000000002"},
    {"negative_digits_within_snap_distance_stay", -3.000000000005L, "-3.000000000005"},
    {"negative_sixteenth_digit_snaps", -3.00000000000000012L, "-3"},
    {"negative_outside_snap", -2.99999999999L, "-2.99999999999"},
    {"negative_zero_is_zero", -0.0L, "0"},

    // The integer path stops at the 64-bit range.
    {"largest_64_bit_integer", two_pow_63 - 1, "9223372036854775807"},
    {"smallest_64_bit_integer", -two_pow_63, "-9223372036854775808"},
    {"first_value_past_64_bits", two_pow_63, "9.22337203685477581e+18"},
    // 999999999999999999.75 is no integer but rounds at 18 digits to 10^18, which
    // has 19 integer digits.
    {"carry_into_nineteenth_integer_digit", 999999999999999999.75L, "1E18"},
    {"negative_single_significant_digit", -1e20L, "-1E20"},
    {"huge_power_of_ten_keeps_plain_E", 1e4000L, "1E4000"},
    {"largest_finite", largest, "1.18973149535723177e+4932"},
    {"lowest_finite", -largest, "-1.18973149535723177e+4932"},
    {"smallest_subnormal_keeps_its_digits", smallest, "3.6451995318824746e-4951"},

    {"not_a_number", nan, padded_nan},
    {"negative_not_a_number", -nan, padded_nan},
};

class fixed_form : public testing::TestWithParam<format_case> {};

TEST_P(fixed_form, shows_expected_text)
{
    EXPECT_EQ(format_number(GetParam().value, false), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(number_format, fixed_form, testing::ValuesIn(fixed_form_cases), row_name);

// Scientific form: F-E on.
constexpr format_case scientific_form_cases[] = {
    // The documented rows.
    {"one_and_a_half", 1.5L, "1.5e+000"},
    {"zero", 0.0L, "0e+000"},
    {"power_of_ten_drops_point", 100.0L, "1e+002"},
    {"several_digits", 1234.5L, "1.2345e+003"},
    {"negative_with_negative_exponent", -0.00025L, "-2.5e-004"},
    {"third_keeps_eighteen_digits", 1.0L / 3.0L, "3.33333333333333333e-001"},
    {"avogadro", 6.02e23L, "6.02e+023"},
    {"three_digit_negative_exponent", 1e-300L, "1e-300"},
    {"four_digit_exponent", 1e4000L, "1e+4000"},
    {"positive_infinity", inf, padded_inf},

    {"negative_infinity", -inf, padded_minus_inf},
    {"not_a_number", nan, padded_nan},
    {"negative_zero_has_no_sign", -0.0L, "0e+000"},
    {"eighteenth_digit_rounds_up", 2.0L / 3.0L, "6.66666666666666667e-001"},
    // 10 - 2^-60 = 9.99999999999999999913...: the rounding carries into the exponent.
    {"rounding_carry_raises_exponent", 10.0L - 0x1p-60L, "1e+001"},
    {"twenty_digit_integer", 12345678901234567890.0L, "1.23456789012345679e+019"},
    {"integer_is_not_snapped", 3.000000000005L, "3.000000000005e+000"},
    {"largest_finite", largest, "1.18973149535723177e+4932"},
    {"lowest_finite", -largest, "-1.18973149535723177e+4932"},
    {"smallest_normal", smallest_normal, "3.36210314311209351e-4932"},
    {"smallest_subnormal", smallest, "3.6451995318824746e-4951"},
};

class scientific_form : public testing::TestWithParam<format_case> {};

TEST_P(scientific_form, shows_expected_text)
{
    EXPECT_EQ(format_number(GetParam().value, true), GetParam().expected);
    EXPECT_EQ(format_scientific(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(number_format, scientific_form, testing::ValuesIn(scientific_form_cases), row_name);

// The two conversions under the display forms, before any trimming.
constexpr format_case fixed_conversion_cases[] = {
    {"eighteen_fraction_digits", 2.5L, "2.500000000000000000"},
    {"significant_digits_end_in_zeros", 20.0L / 3.0L, "6.666666666666666670"},
    {"below_one_rounds_at_eighteen_decimals", 1.0L / 30.0L, "0.033333333333333333"},
    {"zero", 0.0L, "0.000000000000000000"},
    {"integer_keeps_its_point", 7.0L, "7.000000000000000000"},
    {"eighteen_integer_digits", 999999999999999999.0L, "999999999999999999.000000000000000000"},
    {"nineteen_integer_digits", 1e18L, "1E18"},
    {"exponent_form_with_fraction", 1.5e20L, "1.5E20"},
    {"negative_exponent_form", -1.5e20L, "-1.5E20"},
    {"exponent_form_single_digit", 1e20L, "1E20"},
    {"not_a_number", nan, padded_nan},
    {"positive_infinity", inf, padded_inf},
    {"negative_infinity", -inf, padded_minus_inf},
};

class fixed_conversion_text : public testing::TestWithParam<format_case> {};

TEST_P(fixed_conversion_text, is_exact)
{
    EXPECT_EQ(fixed_conversion(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(number_format, fixed_conversion_text, testing::ValuesIn(fixed_conversion_cases),
                         row_name);

constexpr format_case exponent_conversion_cases[] = {
    {"seventeen_digits_after_point", 1.5L, "1.50000000000000000E+000"},
    {"zero_has_positive_exponent", 0.0L, "0.00000000000000000E+000"},
    {"negative_value_and_exponent", -0.00025L, "-2.50000000000000000E-004"},
    {"exponent_widens_past_three_digits", 1e4000L, "1.00000000000000000E+4000"},
    {"third", 1.0L / 3.0L, "3.33333333333333333E-001"},
    {"not_a_number", nan, padded_nan},
    {"positive_infinity", inf, padded_inf},
    {"negative_infinity", -inf, padded_minus_inf},
};

class exponent_conversion_text : public testing::TestWithParam<format_case> {};

TEST_P(exponent_conversion_text, is_exact)
{
    EXPECT_EQ(exponent_conversion(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(number_format, exponent_conversion_text, testing::ValuesIn(exponent_conversion_cases),
                         row_name);

struct trim_case {
    std::string_view name, text, expected;
};

constexpr trim_case trim_cases[] = {
    {"trailing_zeros_go", "2.500", "2.5"},
    {"bare_point_goes_with_zeros", "3.000", "3"},
    {"zeros_before_point_stay", "100.000", "100"},
    {"leading_fraction_zeros_stay", "0.00100", "0.001"},
    {"negative_mantissa", "-2.50", "-2.5"},
    {"nothing_to_trim", "1.2345", "1.2345"},
    {"signed_exponent_kept", "1.50000000000000000E+000", "1.5e+000"},
    {"negative_exponent_kept", "1.00000000000000000E-300", "1e-300"},
    {"unsigned_exponent_gains_plus", "1.5E20", "1.5e+20"},
    {"zeros_in_exponent_untouched", "1.0E100", "1e+100"},
};

TEST(number_format, trim_zeros_trims_mantissa_and_normalises_exponent)
{
    for (const trim_case& row : trim_cases) {
        EXPECT_EQ(trim_zeros(row.text), row.expected) << row.name << ": input \"" << row.text << "\"";
    }
}

}  // namespace
