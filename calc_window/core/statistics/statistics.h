#pragma once
// The six statistics of the statistics panel's data list, and their result text.
//   list texts -> exact_sums (exact running sums of the numbers as written)
//              -> compute_statistic: an exact fraction, or the square root of one,
//                 rounded once to 15 significant digits
//              -> statistic_text
// An item that is no number counts as 0 (exact_item.h says which texts are numbers).

#include <cstdint>
#include <optional>
#include <string>

class exact_sums;

enum class statistic {
    mean,                // x̄
    mean_of_squares,     // x̄²
    sum,                 // ∑x
    sum_of_squares,      // ∑x²
    population_sd,       // σₙ
    sample_sd,           // σₙ₋₁
};

enum class statistic_form {
    number,        // -significand x 10^exponent when negative, else significand x 10^exponent
    infinity,      // beyond the extended range: INF, or -INF when negative
    not_a_number,  // NAN; exact sums never give it, the text form keeps it
};

struct rounded_statistic {
    statistic_form form = statistic_form::number;
    bool negative = false;
    std::uint64_t significand = 0;  // at most 15 digits; 0 for zero
    std::int64_t exponent = 0;
};

// The statistic of the listed numbers, or nothing when the list is too short for it
// (empty, or a single item for the sample standard deviation). The exact statistic is
// rounded once to 15 significant digits, ties to even. It is infinite only when the
// exact value lies beyond the extended range (its magnitude exceeds the largest finite
// extended value, about 1.18973149535723E4932). A value below the smallest subnormal
// extended value is still shown as its rounded digits (1E-5000): the text is the
// statistic, and reading it back rounds it as any typed number is rounded, where 0
// would claim that the numbers sum to 0 or do not spread at all.
[[nodiscard]] std::optional<rounded_statistic> compute_statistic(statistic kind, const exact_sums& sums);

// 15 significant digits: fixed notation from 0.0001 up to below 10^15, otherwise
// d.dddE±x without "+" (1E-5, 1.5E20); "0", "INF", "-INF", "NAN".
[[nodiscard]] std::string statistic_text(const rounded_statistic& value);
