#include "numeric.h"

#include <cmath>

namespace cad_cal {

namespace {
// 2^63 is exactly representable in extended precision; every value at or above it
// is a whole number.
constexpr extended two_pow_63 = 9223372036854775808.0L;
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
    constexpr extended max_int_exponent = 2147483647.0L;
    if (exponent == std::trunc(exponent) && std::fabs(exponent) <= max_int_exponent) {
        auto remaining = static_cast<std::uint32_t>(std::fabs(exponent));
        extended result = 1;
        extended square = base;
        while (remaining != 0) {
            if ((remaining & 1U) != 0) result *= square;
            remaining >>= 1U;
            if (remaining != 0) square *= square;
        }
        return exponent < 0 ? 1 / result : result;
    }
    if (base == 0) return 0;
    return std::exp(exponent * std::log(base));
}

}  // namespace cad_cal
