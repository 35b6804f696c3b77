#include "exact_results.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace cad_cal {

namespace {

// The sine at each twelfth of a turn (0, 30, 60, ... degrees), where it is rational.
// The cosine reads the same table a quarter turn on.
constexpr std::array<std::optional<extended>, 12> sine_of_twelfths = {
    0.0L, 0.5L, std::nullopt, 1.0L, std::nullopt, 0.5L,
    0.0L, -0.5L, std::nullopt, -1.0L, std::nullopt, -0.5L,
};
constexpr int quarter_in_twelfths = 3;

// The tangent at each eighth of a turn (0, 45, 90, ... degrees); the poles have none.
// At a half turn the sine is +0 and the cosine -1, so MPFR's tangent is -0.
constexpr std::array<std::optional<extended>, 8> tangent_of_eighths = {
    0.0L, 1.0L, std::nullopt, -1.0L, -0.0L, 1.0L, std::nullopt, -1.0L,
};

// Where |x| lies on the circle, counted in whole steps of turn / parts, or nothing
// when it lies between steps (or x is not finite). fmod is exact, and so are the
// steps the callers use (30, 45, 50, 90 and 100), so nothing here rounds: a huge
// x is placed as exactly as a small one.
std::optional<int> steps_around(extended x, unsigned long turn, int parts)
{
    const auto whole_turn = static_cast<extended>(turn);
    const extended step = whole_turn / static_cast<extended>(parts);
    const extended on_circle = std::fmod(std::fabs(x), whole_turn);  // NaN for inf and NaN
    if (!(std::fmod(on_circle, step) == 0)) return std::nullopt;
    return static_cast<int>(on_circle / step);
}

// |x| in twelfths of a turn. A turn of 400 gradians has no whole twelfths, but its
// quarters are whole: the only rational values there are those of the quarter turns.
std::optional<int> twelfths_of_turn(extended x, unsigned long turn)
{
    if (turn % 12 == 0) return steps_around(x, turn, 12);
    if (turn % 4 != 0) return std::nullopt;
    const std::optional<int> quarters = steps_around(x, turn, 4);
    if (!quarters) return std::nullopt;
    return *quarters * quarter_in_twelfths;
}

// The value of an odd function at x from its value at |x|; -0 too gets its sign.
extended with_sign_of(extended x, extended value_at_magnitude)
{
    return std::signbit(x) ? -value_at_magnitude : value_at_magnitude;
}

// The exponents of 2 that bound a normal extended value v: 2^-16382 <= v < 2^16384.
constexpr int lowest_normal_exponent = std::numeric_limits<extended>::min_exponent - 1;
constexpr int highest_normal_exponent = std::numeric_limits<extended>::max_exponent - 1;
static_assert(lowest_normal_exponent == -16382 && highest_normal_exponent == 16383);

// Beyond this every base other than +-1 over- or underflows, and +-1 needs no help.
constexpr extended largest_exponent = 1 << 16;

// m^n in 64 bits, or nothing when it does not fit. For an odd m >= 3 the product
// overflows within 41 steps, so the loop is short whatever n is.
std::optional<std::uint64_t> whole_power(std::uint64_t m, int n)
{
    if (m == 1) return 1;
    std::uint64_t product = 1;
    for (int i = 0; i < n; ++i) {
        if (product > std::numeric_limits<std::uint64_t>::max() / m) return std::nullopt;
        product *= m;
    }
    return product;
}

}  // namespace

std::optional<extended> exact_sine(extended x, unsigned long turn)
{
    const std::optional<int> twelfths = twelfths_of_turn(x, turn);
    if (!twelfths) return std::nullopt;
    const std::optional<extended> value = sine_of_twelfths.at(static_cast<std::size_t>(*twelfths));
    if (!value) return std::nullopt;
    return with_sign_of(x, *value);
}

std::optional<extended> exact_cosine(extended x, unsigned long turn)
{
    const std::optional<int> twelfths = twelfths_of_turn(x, turn);
    if (!twelfths) return std::nullopt;
    // cos x = sin(x + a quarter turn), an even function: its zeros are +0.
    const auto shifted = static_cast<std::size_t>((*twelfths + quarter_in_twelfths) % 12);
    return sine_of_twelfths.at(shifted);
}

std::optional<extended> exact_tangent(extended x, unsigned long turn)
{
    if (turn % 8 != 0) return std::nullopt;
    const std::optional<int> eighths = steps_around(x, turn, 8);
    if (!eighths) return std::nullopt;
    const std::optional<extended> value = tangent_of_eighths.at(static_cast<std::size_t>(*eighths));
    if (!value) return std::nullopt;
    return with_sign_of(x, *value);
}

std::optional<extended> exact_power(extended base, extended exponent)
{
    if (!std::isfinite(base) || base == 0) return std::nullopt;
    if (!(std::fabs(exponent) <= largest_exponent) || exponent == 0 || exponent != std::trunc(exponent)) {
        return std::nullopt;
    }
    const auto n = static_cast<int>(std::fabs(exponent));

    // |base| = m * 2^shift with m odd: its significand without the trailing zeros.
    int binary_exponent = 0;
    const extended fraction = std::frexp(std::fabs(base), &binary_exponent);  // in [1/2, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));  // exact
    const int trailing_zeros = std::countr_zero(significand);
    const std::uint64_t m = significand >> trailing_zeros;
    const long shift = static_cast<long>(binary_exponent) - 64 + trailing_zeros;

    // |base|^n = m^n * 2^(n * shift), exact while m^n fits in the 64 bits of the
    // significand; it lies in [2^leading, 2^(leading + 1)).
    const std::optional<std::uint64_t> power_of_m = whole_power(m, n);
    if (!power_of_m) return std::nullopt;
    const long scale = shift * n;
    const long leading = static_cast<long>(std::bit_width(*power_of_m)) - 1 + scale;
    // A normal result is exact; a subnormal one would lose bits. The reciprocal of a
    // value in [2^leading, 2^(leading + 1)) lies in (2^-(leading + 1), 2^-leading], and
    // one rounding keeps it normal when both ends are.
    const long highest = exponent > 0 ? highest_normal_exponent : -lowest_normal_exponent - 1;
    if (leading < lowest_normal_exponent || leading > highest) return std::nullopt;

    // Exact: a 64-bit integer converts exactly and the scaling stays in the normal range.
    const extended magnitude = std::ldexp(static_cast<extended>(*power_of_m), static_cast<int>(scale));
    const extended value = exponent > 0 ? magnitude : 1 / magnitude;  // one rounding
    const bool negative = base < 0 && n % 2 == 1;
    return negative ? -value : value;
}

std::optional<extended> square_root_of_exact_power(extended base, extended exponent)
{
    if (!(base > 0) || !(exponent > 0)) return std::nullopt;
    const extended twice = 2 * exponent;  // exact unless it overflows to infinity
    if (!std::isfinite(twice) || twice != std::trunc(twice) || std::fmod(twice, 2) != 1) return std::nullopt;
    // A normal exact power has a normal square root: nothing underflows or overflows.
    const std::optional<extended> exact = exact_power(base, twice);
    if (!exact) return std::nullopt;
    return std::sqrt(*exact);
}

}  // namespace cad_cal
