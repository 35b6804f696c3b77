#include "numeric.h"

#include "exact_results.h"
#include "mpfr_functions.h"

#include <cmath>
#include <limits>
#include <optional>

namespace cad_cal {

namespace {
// 2^63 is exactly representable in extended precision; every value at or above it
// is a whole number.
constexpr extended two_pow_63 = 9223372036854775808.0L;

bool is_whole(extended x) { return std::isfinite(x) && x == std::trunc(x); }
}  // namespace

extended nearest_integer(extended x)
{
    if (!std::isfinite(x) || std::fabs(x) >= two_pow_63) return x;
    const extended below = std::floor(x);
    const extended fraction = x - below;  // exact: both share x's binade or finer
    if (fraction > 0.5L) return below + 1;
    if (fraction < 0.5L) return below;
    // A tie goes to the even neighbour.
    return std::fmod(below, 2.0L) == 0 ? below : below + 1;
}

std::int64_t round_to_integer(extended x)
{
    const extended whole = nearest_integer(x);
    if (!(whole >= -two_pow_63 && whole < two_pow_63)) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(whole);
}

comparison tolerant_compare(extended a, extended b)
{
    constexpr extended epsilon = 1e-16L;
    const extended scale = std::fmin(std::fabs(a), std::fabs(b)) * epsilon;
    const extended tolerance = scale > epsilon ? scale : epsilon;
    if (std::fabs(a - b) <= tolerance) return comparison::equal;
    if (a < b) return comparison::smaller;
    return comparison::greater;
}

extended power(extended base, extended exponent)
{
    // The small whole powers a user types (2^10) are exact: no need for MPFR.
    if (const std::optional<extended> exact = exact_power(base, exponent)) return *exact;
    // So are the square roots of those powers (2^10.5): the processor rounds them once.
    if (const std::optional<extended> root = square_root_of_exact_power(base, exponent)) return *root;
    // mpfr_pow gives C's special values of pow for zeros, infinities, NaN and the
    // huge exponents, which are all even whole numbers from 2^64 on.
    return correctly_rounded(mpfr_pow, base, exponent);
}

extended root(extended x, extended y)
{
    // 1/0 is no exponent: the 0th root is refused, whatever x.
    if (y == 0) return std::numeric_limits<extended>::quiet_NaN();
    if (!is_whole(y)) return power(x, 1 / y);
    constexpr auto largest_n = static_cast<extended>(std::numeric_limits<long>::max());
    if (std::fabs(y) <= largest_n) return correctly_rounded_root(x, static_cast<long>(y));
    // A whole y beyond long's range: 1/y is then so small that rounding it moves
    // x^(1/y) by a tiny fraction of a unit. Only y below 2^64 can be odd; an odd root
    // keeps the sign of x (of a zero too, as mpfr_rootn_si does), an even root of a
    // negative number is refused as for a small y, -infinity included.
    const bool odd = std::fmod(y, 2) != 0;
    if (odd && std::signbit(x)) return -power(-x, 1 / y);
    if (x < 0) return std::numeric_limits<extended>::quiet_NaN();
    return power(x, 1 / y);
}

}  // namespace cad_cal
