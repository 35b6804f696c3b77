#pragma once
// Exact positive fractions, and their square roots, correctly rounded to the 15
// significant decimal digits the statistics show. Every digit is decided by integer
// arithmetic on the exact value, so the result is the exact value rounded once; an
// exact tie (a half unit of the 15th digit) goes to the even digit, as the
// calculator's other displays round an exactly halfway binary value.

#include <gmpxx.h>

#include <cstdint>

inline constexpr int rounded_digits = 15;

// significand x 10^exponent with 10^14 <= significand < 10^15.
struct rounded_decimal {
    std::uint64_t significand = 0;
    std::int64_t exponent = 0;
};

// numerator / denominator, both greater than 0.
[[nodiscard]] rounded_decimal round_quotient(const mpz_class& numerator, const mpz_class& denominator);

// The square root of numerator / denominator, both greater than 0.
[[nodiscard]] rounded_decimal round_square_root(const mpz_class& numerator, const mpz_class& denominator);
