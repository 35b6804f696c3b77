#pragma once
// 10^exponent as an exact integer, for the statistics' exact decimal arithmetic.

#include <gmpxx.h>

#include <cstdint>

[[nodiscard]] inline mpz_class power_of_ten(std::int64_t exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}
