#pragma once
// Pure helpers of the function library.

#include "numeric.h"

namespace cad_cal {

// n! of the nearest integer n, correctly rounded: 1 for n < 2, +inf from 1755 on
// (and for huge arguments), NaN for NaN.
[[nodiscard]] extended factorial(extended x);

// Decimal degrees to the D.MMSS form, and back. Neither rounds: each whole part is cut
// from what the extended arithmetic leaves, so a value held just below its decimal
// digits can lose a minute to its seconds.
[[nodiscard]] extended degrees_to_dms(extended x);
[[nodiscard]] extended dms_to_degrees(extended x);

}  // namespace cad_cal
