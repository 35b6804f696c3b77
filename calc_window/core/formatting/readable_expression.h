#pragma once
// An expression as the history shows it to the user, from the text the keypad builds
// for the engine ("(2 +3) *4", "7 -1", "9 /4"): each binary operator with one blank on
// either side and the keys' own signs, parentheses and calls closed up:
//
//   "(2 + 3) × 4", "7 − 1", "9 ÷ 4", "sin(30) + 2 ^ 10", "27 yroot 3", "-5 × (-2)"
//
// A sign that belongs to a number (at the start, after "(" or after an operator) and
// the exponent's sign ("1.5e-3") stay the plain "-" the entry line shows. Only what is
// shown changes: the history keeps the engine's text.

#include <string>
#include <string_view>

[[nodiscard]] std::string readable_expression(std::string_view engine_text);
