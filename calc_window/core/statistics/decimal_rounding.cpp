#include "statistics/decimal_rounding.h"

#include "statistics/power_of_ten.h"

#include <gmp.h>

namespace {

constexpr std::uint64_t smallest_significand = 100'000'000'000'000;  // 10^14
constexpr std::uint64_t significand_limit = 1'000'000'000'000'000;   // 10^15

// Which way the search for a rounded value's exponent goes from digits, the integer
// part of the value over 10^exponent: up while it has more than 15 digits, down while
// it has fewer, and it stops (0) at 15.
int exponent_step(const mpz_class& digits)
{
    if (digits >= significand_limit) return 1;
    if (digits < smallest_significand) return -1;
    return 0;
}

// Decimal digits of a and b: the estimate of the exponent of a / b is at most 2 off,
// since mpz_sizeinbase may count one digit too many.
std::int64_t digit_difference(const mpz_class& a, const mpz_class& b)
{
    return static_cast<std::int64_t>(mpz_sizeinbase(a.get_mpz_t(), 10)) -
           static_cast<std::int64_t>(mpz_sizeinbase(b.get_mpz_t(), 10));
}

std::int64_t floor_half(std::int64_t n)
{
    return n >= 0 ? n / 2 : -((-n + 1) / 2);
}

// One unit up from the truncated digits; 10^15 becomes 10^14 of the next exponent.
rounded_decimal round_up(rounded_decimal value)
{
    if (++value.significand == significand_limit) {
        value.significand = smallest_significand;
        ++value.exponent;
    }
    return value;
}

}  // namespace

rounded_decimal round_quotient(const mpz_class& numerator, const mpz_class& denominator)
{
    // Find the exponent e with 10^14 <= q = numerator / denominator x 10^-e < 10^15,
    // starting from the estimate; each step moves e by one.
    std::int64_t exponent = digit_difference(numerator, denominator) - rounded_digits;
    mpz_class digits;
    mpz_class remainder;
    exact_fraction scaled;
    int step = 0;
    do {
        exponent += step;
        scaled = over_power_of_ten(numerator, denominator, exponent);
        mpz_fdiv_qr(digits.get_mpz_t(), remainder.get_mpz_t(), scaled.numerator.get_mpz_t(),
                    scaled.denominator.get_mpz_t());
        step = exponent_step(digits);
    } while (step != 0);
    const rounded_decimal truncated{digits.get_ui(), exponent};
    // The dropped part is remainder / denominator: compare it with one half.
    const int half = cmp(2 * remainder, scaled.denominator);
    if (half > 0 || (half == 0 && truncated.significand % 2 == 1)) return round_up(truncated);
    return truncated;
}

rounded_decimal round_square_root(const mpz_class& numerator, const mpz_class& denominator)
{
    // Find e with 10^14 <= sqrt(X) < 10^15 for X = numerator / denominator x 10^-2e,
    // that is 10^28 <= X < 10^30. The integer square root of floor(X) is floor(sqrt(X)),
    // since d <= sqrt(X) exactly when d^2 <= floor(X) for a whole d.
    std::int64_t exponent = floor_half(digit_difference(numerator, denominator)) - rounded_digits;
    mpz_class digits;
    exact_fraction scaled;
    int step = 0;
    do {
        exponent += step;
        scaled = over_power_of_ten(numerator, denominator, 2 * exponent);
        const mpz_class whole = scaled.numerator / scaled.denominator;
        mpz_sqrt(digits.get_mpz_t(), whole.get_mpz_t());
        step = exponent_step(digits);
    } while (step != 0);
    const rounded_decimal truncated{digits.get_ui(), exponent};
    // sqrt(X) >= d + 1/2 exactly when X >= (d + 1/2)^2, that is when
    // 4 numerator >= (2d + 1)^2 denominator: an exact comparison of integers. Equality
    // is an exact tie (sqrt(X) is then rational), which goes to the even digit.
    const mpz_class odd = 2 * digits + 1;
    const int half = cmp(4 * scaled.numerator, odd * odd * scaled.denominator);
    if (half > 0 || (half == 0 && truncated.significand % 2 == 1)) return round_up(truncated);
    return truncated;
}
