#pragma once
// Angles written D.MMSS (whole degrees, two digits of minutes, then seconds with any
// further digits as their fraction) and decimal degrees, each turned into the other.
//
// Both read the argument as the display shows it: rounded once to 18 significant
// decimal digits. The binary value nearest to 45.3 lies a little below it, and cutting
// that value into minutes would find 29 minutes and 99.99... seconds; its 18 digits say
// 45.3000000000000000, 30 minutes. The arithmetic on those digits is exact (GMP), and
// the result is rounded once at the end.
//
// Both keep the sign apart (-45.3 is -(45.3)). NaN and the infinities give NaN. An
// argument whose 18 digits end at or above the units (from 1e17 on) shows no fraction
// to read minutes from: it is whole degrees either way and comes back unchanged.

#include "numeric.h"

namespace cad_cal {

// D.MMSS to decimal degrees: D + MM/60 + SS.ss/3600, correctly rounded. Minutes or
// seconds of 60 or more are still read digit by digit (10.75 is 10 degrees and 75
// minutes, 11.25): the notation has no digits to hold a carry, the calculator has no
// message for a malformed angle, and reading each pair at its place is what a user
// adding up the parts would do.
[[nodiscard]] extended dms_to_degrees(extended x);

// Decimal degrees to D.MMSS. The exact D.MMSS value is rounded at the argument's last
// shown decimal place (its 18th significant digit), since the result carries no more
// than the degrees it came from; that keeps the rounding of a converted value's 18
// digits (times 0.36 here) from showing. Seconds that round to 60 become a minute,
// and 60 minutes a degree: 10.3333... (10 degrees 19 minutes 59.99... seconds) is
// 10.2, not 10.196. The rounded decimal then becomes the extended value nearest to it,
// so its 18 digits show that decimal exactly.
[[nodiscard]] extended degrees_to_dms(extended x);

}  // namespace cad_cal
