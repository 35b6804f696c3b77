#pragma once
// The engine's bridge to MPFR, which makes its functions correctly rounded: an
// argument goes in exactly (64 bits hold an extended value), the function is computed
// at 64-bit precision inside the exponent range of the 80-bit type, subnormals
// included, and the result is rounded once, to nearest. What comes back is the
// extended value nearest to the exact function of the extended argument.
//
// Internal to the engine: callers name the MPFR function they want, so that the
// function table says in one place which MPFR function computes which key.

#include "numeric.h"

#include <mpfr.h>

#include <optional>

namespace cad_cal {

// The functions of an angle that have tables of kept values at whole angles.
enum class trigonometric { sine, cosine, tangent };

// The shapes of the MPFR functions the engine calls.
using mpfr_unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using mpfr_binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
// A trigonometric function of a fraction of a turn of `turn` units (mpfr_sinu, ...).
using mpfr_of_turn = int (*)(mpfr_ptr, mpfr_srcptr, unsigned long, mpfr_rnd_t);

[[nodiscard]] extended correctly_rounded(mpfr_unary function, extended x);
[[nodiscard]] extended correctly_rounded(mpfr_binary function, extended x, extended y);
[[nodiscard]] extended correctly_rounded(mpfr_of_turn function, extended x, unsigned long turn);

// The sine, cosine or tangent of x in units of which `turn` (360 or 400) make a whole
// turn, for a whole x whose value is neither 0 nor a pole, from a table of MPFR's own
// values at the whole angles of the first quarter turn: sin 47 degrees is what
// mpfr_sinu gives for 47, in nanoseconds instead of a microsecond. Answers nothing for
// any other x (a fraction of a degree, infinity, NaN), and for a zero of the function,
// whose sign the exact shortcuts and MPFR settle; the caller then asks MPFR.
[[nodiscard]] std::optional<extended> correctly_rounded_at_whole_angle(trigonometric function, extended x,
                                                                       unsigned long turn);

// The n-th root (mpfr_rootn_si): real for an odd n and a negative x, NaN for an even
// n and a negative x, 1/x^(1/|n|) for a negative n.
[[nodiscard]] extended correctly_rounded_root(extended x, long n);

// k ln 2 for a whole k (the natural logarithm of 2^k), correctly rounded, from the ln 2
// that MPFR computes once per thread and keeps (mpfr_const_log2), in a tenth of the
// time of mpfr_log. Answers nothing in the (not known to occur) case where 128 bits
// of ln 2 do not settle the last bit; the caller then asks mpfr_log.
[[nodiscard]] std::optional<extended> correctly_rounded_multiple_of_log_two(long k);

// Gamma of x + 1 (mpfr_gamma), where x + 1 is formed exactly first: in the extended
// type 2.5e-30 + 1 would already be 1. MPFR's own values at the poles stand: NaN for
// x + 1 a negative whole number, +inf for x = -1 (the gamma of +0). The time grows
// with the bits x + 1 needs, up to seconds for a subnormal x.
[[nodiscard]] extended correctly_rounded_gamma_of_successor(extended x);

// numerator / denominator, exact integers of any size, rounded once to the extended
// value nearest to their quotient (a subnormal one too). The denominator must not be 0.
[[nodiscard]] extended correctly_rounded_quotient(mpz_srcptr numerator, mpz_srcptr denominator);

}  // namespace cad_cal
