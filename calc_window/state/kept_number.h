#pragma once
// Kept numbers as texts that read back to the same 80 bits in any locale: the shortest
// round-trip text (exact_text, from std::to_chars) for finite values, read back with the
// engine's own reader, which never consults the locale either. A JSON number would be
// read back as a double, so the files hold these texts as strings.

#include "cad_cal.h"

#include <optional>
#include <string>
#include <string_view>

// "0.1", "-0", "3.6451995318824746025e-4951", "1.189731495357231765e+4932"; and "inf",
// "-inf", "nan" for the values that are no number (M+ can overflow the register).
[[nodiscard]] std::string kept_number_text(cad_cal::extended value);

// The value of a kept number text: an optional "-", then the engine's number grammar,
// with a finite value; or one of the three words above. Nothing for any other text,
// also for one whose digits overflow the extended range.
[[nodiscard]] std::optional<cad_cal::extended> read_kept_number(std::string_view text);

// Whether two values have the same sign, exponent and significand bits (NaNs compare
// by their bits too); the padding bytes of a long double are not compared.
[[nodiscard]] bool same_bits(cad_cal::extended a, cad_cal::extended b) noexcept;
