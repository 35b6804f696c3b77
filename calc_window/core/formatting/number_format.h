#pragma once
// Result formatting: how an extended value becomes the text of the entry line.
//   F-E off: zero (either sign)              -> "0"
//            a 64-bit integer, or a value within 1e-11 of one that is the same
//              in its first 15 significant digits -> that integer
//            below 1, when 18 decimal places miss any of its first 15 significant
//              digits (of all, if it has fewer) -> small exponent form: 1.3252e-33
//            anything else -> fixed_conversion ("%20.18f" shape) -> trim_zeros
//            an infinity   -> overflow_text
//   F-E on:  exponent_conversion ("%20.18e" shape) -> trim_zeros
// So fixed form never shows a nonzero value as 0 and keeps at least 15 of the 18
// significant digits the scientific form shows; only differences beyond the 15th
// digit, the rounding errors of earlier steps, are absorbed into a whole number.
// The small exponent form is the large one's with a signed exponent: the first digit,
// "." and the further digits if any are not zero, "e-" and the exponent without
// leading zeros; a single digit stays lower-case (1e-19), since the plain "E" of 1E20
// marks an exponent without a sign.
// NaN, and infinities in scientific form, keep the conversions' 20-character
// right-aligned texts. Every digit comes from std::to_chars on the long double:
// correctly rounded, rounded once from the exact value, and always with "." as
// the decimal point whatever locale Qt installed for the process.

#include "cad_cal.h"

#include <string>
#include <string_view>

// Shown instead of an infinite result while F-E is off; the operator keys also
// put it in place of the scientific infinity text.
inline constexpr std::string_view overflow_text = "数据溢出...";

// The fixed conversion. NaN, INF and -INF right-aligned in 20 characters. Otherwise
// the value rounded once, at 18 significant digits when it is 1 or more and at 18
// decimal places below 1 (whichever keeps fewer digits), written with exactly 18
// fraction digits. A rounded value with more than 18 integer digits is written
// as its significant digits and "E" with an unsigned exponent: 1.5E20, 1E20.
[[nodiscard]] std::string fixed_conversion(cad_cal::extended value);

// The exponent conversion: NaN and infinities as in fixed_conversion, otherwise
// one digit, ".", 17 digits (18 significant digits), "E", the exponent's sign and
// at least 3 exponent digits: 1.50000000000000000E+000.
[[nodiscard]] std::string exponent_conversion(cad_cal::extended value);

// Drops trailing fraction zeros (and a bare point) from the part before the first
// "E", then writes the exponent marker as "e" and gives it a "+" when it has no
// sign: "2.500" -> "2.5", "1.5E20" -> "1.5e+20". The mantissa must hold a "."
// (zeros of an integer mantissa would be dropped too).
[[nodiscard]] std::string trim_zeros(std::string_view text);

// Scientific form: 1.5e+000, 0e+000, -2.5e-004, 1e+4000; NaN and infinities as the
// exponent conversion writes them.
[[nodiscard]] std::string format_scientific(cad_cal::extended value);

// The display text of a value: format_scientific while fe_mode is on, fixed form otherwise.
[[nodiscard]] std::string format_number(cad_cal::extended value, bool fe_mode);

// The shortest text that the engine reads back as exactly this finite value
// (std::to_chars' round-trip form: 7, 0.1, 1.3252e-33, 1e+20). The display's 18
// digits, or its snapping to whole numbers, would change a value that the keys
// hand on to the expression.
[[nodiscard]] std::string exact_text(cad_cal::extended value);
