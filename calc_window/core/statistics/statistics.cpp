#include "statistics/statistics.h"

#include "numeric.h"
#include "statistics/decimal_rounding.h"
#include "statistics/exact_sums.h"
#include "statistics/power_of_ten.h"

#include <gmp.h>

#include <limits>

namespace {

using extended_limits = std::numeric_limits<cad_cal::extended>;

// The largest finite extended value, (2^64 - 1) x 2^(16384 - 64), exactly.
mpz_class largest_extended()
{
    mpz_class largest = 1;
    largest <<= extended_limits::digits;
    largest -= 1;
    largest <<= extended_limits::max_exponent - extended_limits::digits;
    return largest;
}

std::int64_t bit_length(const mpz_class& x)
{
    return static_cast<std::int64_t>(mpz_sizeinbase(x.get_mpz_t(), 2));
}

// Whether numerator / denominator exceeds the largest extended value raised to power
// (1, or 2 for a variance against the square). That power is at least
// 2^(power x 16383), so a numerator with fewer bits than the denominator plus that
// exponent is below it, and the 16384-bit product is needed only near the limit.
bool exceeds_largest(const mpz_class& numerator, const mpz_class& denominator, int power)
{
    const std::int64_t least_exponent = std::int64_t{power} * (extended_limits::max_exponent - 1);
    if (bit_length(numerator) < bit_length(denominator) + least_exponent) return false;
    mpz_class limit = largest_extended();
    if (power == 2) limit *= limit;
    return numerator > limit * denominator;
}

rounded_statistic beyond_range(bool negative)
{
    return {statistic_form::infinity, negative, 0, 0};
}

rounded_statistic rounded(const exact_fraction& value)
{
    const int sign = sgn(value.numerator);
    if (sign == 0) return {};
    const mpz_class magnitude = abs(value.numerator);
    if (exceeds_largest(magnitude, value.denominator, 1)) return beyond_range(sign < 0);
    const rounded_decimal digits = round_quotient(magnitude, value.denominator);
    return {statistic_form::number, sign < 0, digits.significand, digits.exponent};
}

// The square root of a variance, which is never negative.
rounded_statistic rounded_root(const exact_fraction& variance)
{
    if (variance.numerator == 0) return {};
    // sqrt(v) > largest exactly when v > largest^2.
    if (exceeds_largest(variance.numerator, variance.denominator, 2)) return beyond_range(false);
    const rounded_decimal digits = round_square_root(variance.numerator, variance.denominator);
    return {statistic_form::number, false, digits.significand, digits.exponent};
}

}  // namespace

std::optional<rounded_statistic> compute_statistic(statistic kind, const exact_sums& sums)
{
    const std::size_t n = sums.count();
    if (n == 0 || (kind == statistic::sample_sd && n == 1)) return std::nullopt;
    const mpz_class count(static_cast<unsigned long>(n));
    const mpz_class one(1);
    const std::int64_t places = sums.scale();
    // n x sum(x^2) - sum(x)^2 = n x sum((x - mean)^2): n^2 times the population variance.
    // From exact sums this holds exactly, without the cancellation that makes the
    // one-pass formula useless in floating point.
    const auto spread = [&] { return mpz_class(count * sums.sum_of_squares() - sums.sum() * sums.sum()); };
    switch (kind) {
    case statistic::mean: return rounded(over_power_of_ten(sums.sum(), count, places));
    case statistic::mean_of_squares: return rounded(over_power_of_ten(sums.sum_of_squares(), count, 2 * places));
    case statistic::sum: return rounded(over_power_of_ten(sums.sum(), one, places));
    case statistic::sum_of_squares: return rounded(over_power_of_ten(sums.sum_of_squares(), one, 2 * places));
    case statistic::population_sd: return rounded_root(over_power_of_ten(spread(), count * count, 2 * places));
    case statistic::sample_sd:
        return rounded_root(over_power_of_ten(spread(), count * (count - 1), 2 * places));
    }
    return std::nullopt;
}

std::string statistic_text(const rounded_statistic& value)
{
    switch (value.form) {
    case statistic_form::not_a_number: return "NAN";
    case statistic_form::infinity: return value.negative ? "-INF" : "INF";
    case statistic_form::number: break;
    }
    if (value.significand == 0) return "0";

    std::string digits = std::to_string(value.significand);
    std::int64_t exponent = value.exponent;  // of the last digit
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    // The value is 0.d1d2... x 10^point.
    const std::int64_t point = exponent + static_cast<std::int64_t>(digits.size());
    std::string result = value.negative ? "-" : "";
    if (point >= -3 && point <= 15) {
        if (point <= 0) {
            result += "0.";
            result.append(static_cast<std::size_t>(-point), '0');
            result += digits;
        } else {
            const auto whole = static_cast<std::size_t>(point);
            if (digits.size() < whole) digits.append(whole - digits.size(), '0');
            result += digits.substr(0, whole);
            if (digits.size() > whole) result.append(1, '.').append(digits, whole);
        }
        return result;
    }
    const std::int64_t scientific = point - 1;
    result += digits.front();
    if (digits.size() > 1) result.append(1, '.').append(digits, 1);
    result += 'E';
    if (scientific < 0) result += '-';
    result += std::to_string(scientific < 0 ? -scientific : scientific);
    return result;
}
