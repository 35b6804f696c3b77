#pragma once
// Pure helpers of the function library.

#include "numeric.h"

namespace cad_cal {

// x! = gamma(x + 1), correctly rounded, for every x: n! for a whole n >= 0 (exact
// while 64 bits hold it), NaN at the poles (the negative whole numbers), at -infinity
// and for NaN, +inf once it leaves the extended range (a little above 1754.5).
[[nodiscard]] extended factorial(extended x);

}  // namespace cad_cal
