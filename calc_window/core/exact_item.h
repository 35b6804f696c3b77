#pragma once
// One item of the statistics list read as the exact decimal it writes: "1700000000.123"
// is 1700000000123 x 10^-3, not the binary value nearest to it. Which texts count as
// numbers is the calculator's own rule (cad_cal::text_to_number_or_zero): blanks around
// the text, an optional sign, digits with at most one point, an optional exponent.
// Every other text counts as 0, and so do two kinds of number text, as they do when
// the calculator reads them:
//   - a value beyond the extended range (1e5000, 1e999999999): the calculator cannot
//     hold it and reads the text as no number;
//   - a value so small that it reads as 0 in the extended range (1e-5000).
// So every item taken exactly lies within the extended range, and its exponent is
// bounded by about 4951 plus the length of its text: an absurd exponent costs nothing.

#include <gmpxx.h>

#include <cstdint>
#include <string_view>

// significand x 10^exponent. The significand has no trailing zero digit, so that
// 1.50 and 1.5 are the same item; zero is 0 x 10^0.
struct exact_item {
    mpz_class significand;
    std::int64_t exponent = 0;
};

[[nodiscard]] exact_item read_exact_item(std::string_view text);
