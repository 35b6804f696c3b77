#pragma once
// One item of the statistics list read as the exact decimal it writes: "1700000000.123"
// is 1700000000123 x 10^-3, not the binary value nearest to it. Which texts are numbers
// is the calculator's own grammar (cad_cal::text_to_number_or_zero): blanks around the
// text, an optional sign, digits with at most one point, an optional exponent. A text
// that is no number counts as 0.
//
// A number counts as exactly the number it writes, wherever it lies: 1.6E15000, beyond
// the extended range, makes the sum INF, and 1.8E-4951, which the extended range would
// round to 0, counts as itself. What bounds the cost is where its digits lie: every
// digit of an item must lie between 10^-item_digit_bound and 10^item_digit_bound. An
// item of the last place 10^-p makes every other item's term p digits longer, so the
// bound keeps each Add, paste and Delete cheap after the finest item (100,000 items
// after 1e-20000 take a fraction of a second), and 1e999999999 cannot ask for a
// billion-digit integer. The bound holds where numbers enter the list: a paste skips a
// number beyond it (and one with more than the four exponent digits the keypad's Exp
// takes), Add refuses one (a statistic's result can reach it: the square of a tiny
// item, or a result the digit keys continue, 3.7E464 then 9 0), and a kept list
// holding one is set aside as unreadable. A text beyond the bound
// given here anyway counts as 0 and costs nothing.

#include <gmpxx.h>

#include <cstdint>
#include <string_view>

// 1E20000 and 1E-20000 are items; 1E20001, 1.5E-20000 (its 5 lies at 10^-20001) and
// a number of 40,002 digits are not. Beyond the extended range on both sides, and far
// beyond the exponent of four digits that a paste takes.
inline constexpr std::int64_t item_digit_bound = 20'000;

// significand x 10^exponent. The significand has no trailing zero digit, so that
// 1.50 and 1.5 are the same item; zero is 0 x 10^0.
struct exact_item {
    mpz_class significand;
    std::int64_t exponent = 0;
};

[[nodiscard]] exact_item read_exact_item(std::string_view text);

// Whether text is a number (as read_exact_item reads numbers) with a digit beyond
// item_digit_bound. Costs one pass over the text, whatever its exponent.
[[nodiscard]] bool is_beyond_item_bound(std::string_view text);
