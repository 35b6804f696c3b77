// Exact fractions and their square roots rounded to 15 significant digits: the digits,
// the exponent, the carry into the next power of ten and the exact ties.

#include "statistics/decimal_rounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// One exact fraction and its expected rounding. Numerator and denominator are decimal strings so
// they can run far past 64 bits; the expected value is significand × 10^exponent, with a 15-digit
// significand.
struct rounding_case {
    std::string_view name;
    std::string_view numerator;  // decimal digits
    std::string_view denominator;
    std::uint64_t significand;
    std::int64_t exponent;
};

// Google Test finds this overload by argument lookup and prints a failing row as its name and
// fraction rather than as raw bytes.
void PrintTo(const rounding_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.numerator << " / " << row.denominator << "]";
}

// Gives each instantiated test its row's name, so every name within one table must be distinct.
std::string row_name(const testing::TestParamInfo<rounding_case>& info)
{
    return std::string(info.param.name);
}

// Carry example: 9999999999999999 / 10 = 999999999999999.9 rounds up to 10^15, which is 16 digits,
// so the significand drops back to 100000000000000 and the exponent becomes 1.
const rounding_case quotient_cases[] = {
    {"third_rounds_down", "1", "3", 333333333333333, -15},
    {"two_thirds_round_up", "2", "3", 666666666666667, -15},
    {"exact_value_is_kept", "5", "2", 250000000000000, -14},
    {"rounding_carries_into_the_next_power", "9999999999999999", "10", 100000000000000, 1},
    {"tie_stays_on_the_even_digit", "1234567890123445", "10", 123456789012344, 0},
    {"tie_rounds_up_to_the_even_digit", "1234567890123455", "10", 123456789012346, 0},
    {"just_above_a_tie_rounds_up", "12345678901234450000000000000001", "100000000000000000000000000000000",
     123456789012345, -15},
    {"rounded_at_15_digits", "129099444873580562", "100000000000000000", 129099444873581, -14},
    {"huge", "10000000000000000000000000000000000000000", "3", 333333333333333, 25},
    {"tiny", "2", "30000000000000000000000000000000000000000", 666666666666667, -55},
};

class quotients : public testing::TestWithParam<rounding_case> {};

TEST_P(quotients, are_rounded_once_ties_to_even)
{
    const rounding_case& row = GetParam();
    // mpz_class parses a std::string of decimal digits, so each view is copied into a string
    // first.
    const rounded_decimal rounded =
        round_quotient(mpz_class(std::string(row.numerator)), mpz_class(std::string(row.denominator)));
    EXPECT_EQ(rounded.significand, row.significand);
    EXPECT_EQ(rounded.exponent, row.exponent);
}

INSTANTIATE_TEST_SUITE_P(fractions, quotients, testing::ValuesIn(quotient_cases), row_name);

// (2d + 1)^2 / 4 has the square root d + 1/2 exactly: a tie.
constexpr std::string_view tie_below_even = "60966315012954182655093546721";  // (2 x 123456789012344 + 1)^2
// Its root over 2 is exactly 123456789012345.5, and ties to even give …346; the cases below go one
// unit under and over the tie squares.
constexpr std::string_view tie_below_odd = "60966315012955170309405645481";   // (2 x 123456789012345 + 1)^2

// Root example: the square root of 10^-57 is 10^-28.5 = 3.16227766016838 × 10^-29, which is
// 316227766016838 × 10^-43.
const rounding_case root_cases[] = {
    {"two", "2", "1", 141421356237310, -14},
    {"exact_root", "9", "4", 150000000000000, -14},
    {"root_of_a_third", "1", "3", 577350269189626, -15},
    {"root_just_below_the_next_power_carries", "99999999999999999999999999999999", "1", 100000000000000, 2},
    {"odd_power_of_ten", "1", "1000000000000000000000000000000000000000000000000000000000",
     316227766016838, -43},
    {"tie_stays_on_the_even_digit", tie_below_even, "4", 123456789012344, 0},
    {"tie_rounds_up_to_the_even_digit", tie_below_odd, "4", 123456789012346, 0},
    {"just_below_a_tie_rounds_down", "60966315012955170309405645480", "4", 123456789012345, 0},
    {"just_above_a_tie_rounds_up", "60966315012954182655093546722", "4", 123456789012345, 0},
};

class square_roots : public testing::TestWithParam<rounding_case> {};

TEST_P(square_roots, are_rounded_once_ties_to_even)
{
    const rounding_case& row = GetParam();
    const rounded_decimal rounded =
        round_square_root(mpz_class(std::string(row.numerator)), mpz_class(std::string(row.denominator)));
    EXPECT_EQ(rounded.significand, row.significand);
    EXPECT_EQ(rounded.exponent, row.exponent);
}

INSTANTIATE_TEST_SUITE_P(fractions, square_roots, testing::ValuesIn(root_cases), row_name);

}  // namespace
