// The statistics list's items read as exact decimals, and the exact running sums kept
// as items come and go.

#include "statistics/exact_sums.h"

#include "number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace {

struct item_case {
    std::string_view name;
    std::string_view text;
    std::string_view significand;  // decimal digits
    std::int64_t exponent;
    bool beyond_bound = false;
};

void PrintTo(const item_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.text << "]";
}

const item_case item_cases[] = {
    {"decimal_is_taken_as_written", "1700000000.123", "1700000000123", -3},
    {"tenth_is_not_its_binary_neighbour", "0.1", "1", -1},
    {"trailing_fraction_zeros_do_not_count", "1.50", "15", -1},
    {"trailing_integer_zeros_move_to_the_exponent", "1000", "1", 3},
    {"item_ending_in_a_point", "12.", "12", 0},
    {"leading_point", ".5", "5", -1},
    {"signs_and_blanks_around", "  +4  ", "4", 0},
    {"negative", "-0.25", "-25", -2},
    {"exponent_with_plus", "1.5E+20", "15", 19},
    {"exponent_beyond_the_double_range", "1e400", "1", 400},
    {"exponent_below_the_double_range", "-1e-300", "-1", -300},
    {"many_digits_are_all_kept", "3.14159265358979323846264338327950288", "314159265358979323846264338327950288",
     -35},
    {"leading_zeros_and_exponent_together", "000.00012e3", "12", -2},
    {"smallest_subnormal_reading_is_exact", "3e-4951", "3", -4951},
    {"largest_extended_value_is_exact", "1.18973149535723176502e4932", "118973149535723176502", 4912},
    {"long_text_that_is_small_after_its_exponent", "0.0000000000000000000000000000000000000001e40", "1", 0},
    // A number counts as itself beyond the extended range too, either way.
    {"beyond_the_extended_range", "1.2e4932", "12", 4931},
    {"far_beyond_the_extended_range", "1.6E15000", "16", 14999},
    {"below_half_the_smallest_subnormal", "1.8E-4951", "18", -4952},
    {"below_the_extended_range", "-1e-5000", "-1", -5000},
    // The bound lies on the first and the last digit, wherever point and exponent put them.
    {"first_digit_at_the_bound", "1e20000", "1", 20000},
    {"first_digit_at_the_bound_with_the_point_moved", "0.01e20002", "1", 20000},
    {"last_digit_at_the_bound", "-1.5e-19999", "-15", -20000},
    {"trailing_zeros_beyond_the_bound_are_no_digits", "1.000e-20000", "1", -20000},
    {"zero_with_any_exponent", "0.000e999999999", "0", 0},
    {"first_digit_beyond_the_bound", "1e20001", "0", 0, true},
    {"first_digit_beyond_the_bound_by_its_integer_digits", "10e20000", "0", 0, true},
    {"last_digit_beyond_the_bound", "1.5e-20000", "0", 0, true},
    {"last_digit_beyond_the_bound_by_its_zeros", "0.01e-19999", "0", 0, true},
    {"absurd_exponent", "1e999999999", "0", 0, true},
    {"exponent_beyond_64_bits", "1e99999999999999999999999", "0", 0, true},
    {"absurd_negative_exponent", "-1e-999999999", "0", 0, true},
    // Zero, and the texts the calculator reads as 0 (text_to_number_or_zero).
    {"zero", "0", "0", 0},
    {"negative_zero", "-0.0", "0", 0},
    {"lone_point", ".", "0", 0},
    {"lone_point_with_exponent", ".e5", "0", 0},
    {"prompt", "输入要计算的数据", "0", 0},
    {"empty", "", "0", 0},
    {"sign_alone", "-", "0", 0},
    {"two_signs", "--3", "0", 0},
    {"two_points", "1.2.3", "0", 0},
    {"exponent_without_mantissa", "e5", "0", 0},
    {"exponent_without_digits", "1e", "0", 0},
    {"exponent_sign_without_digits", "1e-", "0", 0},
    {"infinity_text", "INF", "0", 0},
    {"tab_is_not_a_blank", "\t5", "0", 0},
    {"comma", "1,5", "0", 0},
    {"thousands_comma", "1,500", "0", 0},
};

class exact_items : public testing::TestWithParam<item_case> {};

TEST_P(exact_items, are_the_decimals_as_written)
{
    const item_case& row = GetParam();
    const exact_item item = read_exact_item(row.text);
    EXPECT_EQ(item.significand.get_str(), row.significand);
    EXPECT_EQ(item.exponent, row.exponent);
}

TEST_P(exact_items, are_beyond_the_bound_only_where_a_digit_is)
{
    EXPECT_EQ(is_beyond_item_bound(GetParam().text), GetParam().beyond_bound);
}

// The calculator reads the exact decimal as it reads the text itself: the same texts
// are numbers, with the same value in extended precision (0 for one beyond its range,
// as for every text beyond the list's bound).
TEST_P(exact_items, read_as_the_calculator_reads_the_text)
{
    const item_case& row = GetParam();
    const exact_item item = read_exact_item(row.text);
    const std::string as_text = item.significand.get_str() + "e" + std::to_string(item.exponent);
    EXPECT_EQ(cad_cal::text_to_number_or_zero(as_text), cad_cal::text_to_number_or_zero(row.text)) << as_text;
}

INSTANTIATE_TEST_SUITE_P(texts, exact_items, testing::ValuesIn(item_cases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(exact_sums, hold_the_sums_as_integers_at_the_finest_scale)
{
    exact_sums sums;
    sums.add("1.5");
    sums.add("-0.25");
    sums.add("junk");
    EXPECT_EQ(sums.count(), 3U);
    EXPECT_EQ(sums.scale(), 2);
    EXPECT_EQ(sums.sum(), 125);              // 1.25 x 10^2
    EXPECT_EQ(sums.sum_of_squares(), 23125);  // 2.3125 x 10^4
}

TEST(exact_sums, of_multiples_of_a_power_of_ten_have_a_negative_scale)
{
    exact_sums sums;
    sums.add("1e400");
    sums.add("3e400");
    EXPECT_EQ(sums.scale(), -400);
    EXPECT_EQ(sums.sum(), 4);
    EXPECT_EQ(sums.sum_of_squares(), 10);
}

TEST(exact_sums, shrink_back_when_the_finest_item_goes)
{
    exact_sums sums;
    sums.add("2");
    sums.add("1e-300");
    sums.add("1e-300");
    EXPECT_EQ(sums.scale(), 300);
    sums.remove("1e-300");
    EXPECT_EQ(sums.scale(), 300) << "one item with 300 places is left";
    sums.remove("1e-300");
    EXPECT_EQ(sums.scale(), 0);
    EXPECT_EQ(sums.sum(), 2);
    EXPECT_EQ(sums.sum_of_squares(), 4);
    EXPECT_EQ(sums.count(), 1U);
}

// Each count of decimal places keeps its power of ten for the scale in force; a wider or
// narrower scale must not leave the old power in use.
TEST(exact_sums, stay_right_as_the_scale_widens_and_narrows)
{
    exact_sums sums;
    sums.add("1.5");    // scale 1
    sums.add("2");      // 2 x 10
    sums.add("0.001");  // scale 3
    sums.add("7");      // 7 x 1000
    sums.remove("0.001");  // scale 1 again
    sums.add("4");         // 4 x 10
    sums.remove("2");
    EXPECT_EQ(sums.scale(), 1);
    EXPECT_EQ(sums.sum(), 125);            // (1.5 + 7 + 4) x 10
    EXPECT_EQ(sums.sum_of_squares(), 6725);  // (2.25 + 49 + 16) x 100
}

TEST(exact_sums, removing_every_item_leaves_empty_sums)
{
    exact_sums sums;
    for (const std::string_view item : {"0.1", "-7", "x", "1e-20", "5e300"}) sums.add(item);
    for (const std::string_view item : {"-7", "1e-20", "x", "5e300", "0.1"}) sums.remove(item);
    EXPECT_EQ(sums.count(), 0U);
    EXPECT_EQ(sums.scale(), 0);
    EXPECT_EQ(sums.sum(), 0);
    EXPECT_EQ(sums.sum_of_squares(), 0);
}

TEST(exact_sums, ignore_an_item_with_places_no_added_item_has)
{
    exact_sums sums;
    sums.add("2");
    sums.remove("0.001");
    EXPECT_EQ(sums.count(), 1U);
    EXPECT_EQ(sums.sum(), 2);
}

// Where the digits of a long number lie decides, not its length or its exponent alone.
TEST(exact_items, of_long_texts_are_bounded_where_their_digits_lie)
{
    const auto bound = static_cast<std::size_t>(item_digit_bound);
    EXPECT_FALSE(is_beyond_item_bound(std::string(bound + 1, '9')));
    EXPECT_TRUE(is_beyond_item_bound(std::string(bound + 2, '9')));
    EXPECT_FALSE(is_beyond_item_bound("-0." + std::string(bound - 1, '0') + "7"));
    EXPECT_TRUE(is_beyond_item_bound("-0." + std::string(bound, '0') + "7"));
    EXPECT_FALSE(is_beyond_item_bound(std::string(bound * 2, '0') + "1e-20000"));
    const exact_item item = read_exact_item("5" + std::string(bound, '0') + "e-20000");
    EXPECT_EQ(item.significand, 5);
    EXPECT_EQ(item.exponent, 0);
}

// Beyond the extended range the sums hold the item exactly; 2E7 beside 1.6E15000 still
// counts to the last digit.
TEST(exact_sums, hold_an_item_beyond_the_extended_range_exactly)
{
    exact_sums sums;
    sums.add("1.6E15000");
    sums.add("2E7");
    EXPECT_EQ(sums.count(), 2U);
    EXPECT_EQ(sums.scale(), -7);  // every item a multiple of 10^7
    EXPECT_EQ(sums.sum(), mpz_class("16" + std::string(14992, '0')) + 2);
    sums.remove("1.6E15000");
    EXPECT_EQ(sums.scale(), -7);
    EXPECT_EQ(sums.sum(), 2);
    EXPECT_EQ(sums.sum_of_squares(), 4);
}

// After the finest item the list may hold, every other item joins sums 20,000 digits
// long; taking the finest away brings them back to the other items' own scale.
TEST(exact_sums, stay_exact_after_the_finest_item_within_the_bound)
{
    exact_sums sums;
    sums.add("1e-20000");
    for (int i = 0; i < 1000; ++i) sums.add(i % 2 == 0 ? "1.5" : "-0.25");
    EXPECT_EQ(sums.scale(), 20000);
    sums.remove("1e-20000");
    EXPECT_EQ(sums.scale(), 2);
    EXPECT_EQ(sums.sum(), 500 * 125);
    EXPECT_EQ(sums.sum_of_squares(), 500 * (22500 + 625));
}

// A text beyond the bound counts as 0 and never asks for its billion-digit integer.
TEST(exact_sums, count_a_text_beyond_the_bound_as_zero)
{
    exact_sums sums;
    sums.add("1e999999999");
    sums.add("-1e-999999999");
    sums.add("3");
    EXPECT_EQ(sums.count(), 3U);
    EXPECT_EQ(sums.scale(), 0);
    EXPECT_EQ(sums.sum(), 3);
    sums.remove("1e999999999");
    EXPECT_EQ(sums.count(), 2U);
}

TEST(exact_sums, clear_forgets_every_item)
{
    exact_sums sums;
    sums.add("0.001");
    sums.clear();
    sums.add("3");
    EXPECT_EQ(sums.count(), 1U);
    EXPECT_EQ(sums.scale(), 0);
    EXPECT_EQ(sums.sum(), 3);
}

}  // namespace
