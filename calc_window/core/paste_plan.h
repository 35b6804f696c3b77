#pragma once
// Pasted text turned into what the user would otherwise have typed, without touching
// the calculator: the window presses the planned keys or adds the planned numbers.
//
//   calculator panel: text -> blanks trimmed, length checked -> tokens (numbers,
//       + - * / ^, parentheses, a final "=") -> checked against how the keypad reads
//       them -> keypad_key sequence, or a refusal with its notice
//   statistics panel: text -> parts between separators -> each number in the form the
//       list holds when it is typed, the rest counted as skipped
//
// Numbers come out in the keypad's own form: 1.5E3 is typed as 1 . 5 Exp 3 and shows
// 1.5e+3. The notices are Chinese and all come from paste_plan.cpp.

#include "keypad_key.h"
#include "text_limits.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Longer texts are refused on the calculator panel before any key is pressed: they
// could never fit the engine's working text. (A shorter one that passes one of the
// engine's other bounds is refused whole once its keys reach it.)
inline constexpr std::size_t calculator_paste_max_characters = cad_cal::working_text_capacity;
// At most this many numbers are taken from one paste on the statistics panel.
inline constexpr std::size_t statistics_paste_max_numbers = 100'000;

// Why a text cannot be pasted on the calculator panel.
enum class paste_refusal : std::uint8_t {
    none,
    empty,                   // nothing but blanks
    too_long,                // more than calculator_paste_max_characters
    unknown_character,       // a letter or any character outside the arithmetic
    malformed_number,        // "1.2.3", "1e", "."
    exponent_too_long,       // more than the four exponent digits the keypad takes
    sign_after_operator,     // 2*-3: the keypad has no sign key between operator and number
    power_after_product,     // 2*3^2, 2^3^2: the keypad would compute (2*3)^2
    negative_power_base,     // -3^2: the keypad would compute (-3)^2
    sign_before_parenthesis, // -(1+2): ± negates numbers, not groups
    missing_operator,        // 2 3, 2(3), (1)(2)
    missing_operand,         // 2+, *3, (), =
    surplus_right_parenthesis,
    equals_not_at_end,
};

struct calculator_paste {
    enum class kind : std::uint8_t { number, expression, refused };
    kind what = kind::refused;
    std::vector<keypad_key> keys;  // to press in order; empty when refused
    paste_refusal refusal = paste_refusal::none;
    std::string reason;  // the notice for a refused text, empty otherwise
};

// What a paste on the calculator panel presses. A number (optional sign, digits with at
// most one ".", an optional exponent "e" or "E" with an optional sign) is a number
// paste; an arithmetic text is an expression paste, typed key by key. A text whose
// meaning under the keypad's rules differs from its usual reading is refused.
[[nodiscard]] calculator_paste plan_calculator_paste(std::string_view text);

struct statistics_paste {
    std::vector<std::string> numbers;  // each as the list holds it when typed, to add in order
    std::size_t skipped = 0;           // parts that are no number
    bool truncated = false;            // more than statistics_paste_max_numbers: the rest are not taken
};

// The numbers of a text separated by line breaks, blanks, tabs, commas or semicolons.
[[nodiscard]] statistics_paste plan_statistics_paste(std::string_view text);

// The notice after a paste on the statistics panel: how many numbers were added, how
// many parts were skipped, and whether the limit cut the paste short.
[[nodiscard]] std::string statistics_paste_notice(const statistics_paste& paste);
