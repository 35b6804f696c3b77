#pragma once
// Results the engine can give without MPFR because they are exact, so that the
// common keypad values (sin 30 degrees, 2^10) cost nanoseconds instead of a
// microsecond. Each function answers only where it can prove its value is the exact
// result, which is then also the correctly rounded one MPFR would give, zeros' signs
// included; everywhere else it answers nothing and the caller asks MPFR.
//
// Internal to the engine.

#include "numeric.h"

#include <optional>

namespace cad_cal {

// The sine, cosine and tangent of x in units of which `turn` make a whole turn (360
// degrees, 400 gradians) where the value is rational: 0, +-1/2 and +-1 for the
// sine and cosine, 0 and +-1 for the tangent. The tangent answers nothing at its
// poles. A zero carries the sign MPFR gives it: the sine's and the tangent's follow
// x (odd functions), the cosine's is +0.
[[nodiscard]] std::optional<extended> exact_sine(extended x, unsigned long turn);
[[nodiscard]] std::optional<extended> exact_cosine(extended x, unsigned long turn);
[[nodiscard]] std::optional<extended> exact_tangent(extended x, unsigned long turn);

// base^exponent for a finite nonzero base and a whole nonzero exponent where the
// power of the base's significand fits in 64 bits (2^10, 3^40, 0.5^-3, 1.5^7) and
// the result is a normal number; a negative exponent then gives the reciprocal of
// that exact power, which the processor's division rounds once.
[[nodiscard]] std::optional<extended> exact_power(extended base, extended exponent);

// base^exponent for a positive base and a positive exponent that is a whole number and
// a half (0.5, 10.5), where base^(2 exponent) is exact by exact_power: the square root
// of that exact power, which the processor rounds once, correctly, as IEEE 754 requires
// of its square root (2^10.5 is the rounded square root of 2^21).
[[nodiscard]] std::optional<extended> square_root_of_exact_power(extended base, extended exponent);

}  // namespace cad_cal
