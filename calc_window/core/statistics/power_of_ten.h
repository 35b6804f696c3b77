#pragma once
// 10^exponent as an exact integer, and fractions scaled by it, for the statistics'
// exact decimal arithmetic.

#include <gmpxx.h>

#include <cstdint>

[[nodiscard]] inline mpz_class power_of_ten(std::int64_t exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

// numerator / denominator, both integers, denominator > 0.
struct exact_fraction {
    mpz_class numerator;
    mpz_class denominator;
};

// numerator / (denominator x 10^places), the power of ten on whichever side keeps the
// fraction's parts whole.
[[nodiscard]] inline exact_fraction over_power_of_ten(const mpz_class& numerator, const mpz_class& denominator,
                                                      std::int64_t places)
{
    if (places >= 0) return {numerator, denominator * power_of_ten(places)};
    return {numerator * power_of_ten(-places), denominator};
}
