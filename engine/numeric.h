#pragma once
// The number type of the whole product and the pure helpers built on it:
// rounding, the tolerant comparison, and the power and root of the engine's
// operators. Nothing here remembers anything between calls or reads the process
// locale.

#include <cstdint>
#include <limits>

namespace cad_cal {

// 80-bit x87 extended precision: every value the calculator computes or stores.
using extended = long double;
static_assert(std::numeric_limits<extended>::digits == 64,
              "the calculator needs the 80-bit extended type (64-bit significand)");
static_assert(std::numeric_limits<extended>::is_iec559);

// The extended value nearest to pi.
inline constexpr extended pi = 3.14159265358979323846264338327950288L;

// Nearest whole number, ties to the even neighbour, kept in extended precision.
// Values beyond the 64-bit range are already whole numbers and come back as they
// are; NaN and infinities pass through.
[[nodiscard]] extended nearest_integer(extended x);

// Nearest integer, ties to even, as a signed 64-bit integer. A value whose nearest
// integer does not fit (infinities and NaN included) gives -2^63, which the result
// formatting relies on to recognise "not an integer".
[[nodiscard]] std::int64_t round_to_integer(extended x);

enum class comparison { smaller, equal, greater };

// a and b count as equal when |a - b| <= max(min(|a|, |b|) * 1e-16, 1e-16);
// otherwise smaller when a < b and greater in every other case (NaN included).
[[nodiscard]] comparison tolerant_compare(extended a, extended b);

// base^exponent, correctly rounded (MPFR's pow, or the exact product where a small
// whole power fits the 64 bits of the significand), with the special values of C's pow
// (ISO C Annex F): any base to the power +-0 and 1 to any power, NaN included, give
// 1; -1 to the power +-inf gives 1; a zero base gives +-inf for a negative exponent
// (-inf only for -0 and an odd whole exponent) and +-0 for a positive one; |base| < 1
// and > 1 with an infinite exponent give 0 or +inf; an infinite base gives 0 or an
// infinity, signed for a negative one with an odd whole exponent; a negative finite
// base with a finite exponent that is not whole gives NaN. Every exponent from 2^64
// on is an even whole number.
[[nodiscard]] extended power(extended base, extended exponent);

// The y-th root of x (the "yroot" operator), x^(1/y): for a whole y the exact root,
// real for an odd root of a negative number (and -0 or -inf for one of -0), NaN for an
// even root of a negative number; for any other y power(x, 1 / y), 1 / y rounded
// first, so that an infinite y gives 1 for every x. The 0th root is NaN.
[[nodiscard]] extended root(extended x, extended y);

}  // namespace cad_cal
