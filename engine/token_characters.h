#pragma once
// How the tokenizer tells the parts of a working text apart. The check of a text
// against the bounds (text_limits.cpp) scans by the same rules, so both read them here.

#include "text_util.h"

#include <string_view>

namespace cad_cal::token_characters {

inline constexpr std::string_view operators = "#%()*+-/^";
inline constexpr std::string_view number_delimiters = "#%)*+-/^";  // "(" continues a number: 2(3 is one text
inline constexpr std::string_view name_delimiters = "#%()*+-/^";

[[nodiscard]] constexpr bool is_in(std::string_view set, char c)
{
    return set.find(c) != std::string_view::npos;
}

// A sign belongs to the number when it follows an exponent letter that itself follows
// a digit or the point (1e-5, 2e+000): the keypad writes exponents with a sign.
[[nodiscard]] constexpr bool is_exponent_sign(std::string_view number_so_far, char c)
{
    if (c != '+' && c != '-') return false;
    const std::size_t n = number_so_far.size();
    if (n < 2) return false;
    const char letter = number_so_far[n - 1];
    const char before = number_so_far[n - 2];
    return (letter == 'e' || letter == 'E') && (is_ascii_digit(before) || before == '.');
}

}  // namespace cad_cal::token_characters
