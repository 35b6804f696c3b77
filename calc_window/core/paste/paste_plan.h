#pragma once
// Pasted text turned into what the user would otherwise have typed, without touching
// the calculator: the window presses the planned keys or adds the planned numbers.
//
//   calculator panel: text -> blanks trimmed, length checked -> tokens (numbers,
//       + - * / ^, parentheses, a final "=") -> checked against how the keypad reads
//       them -> keypad_key sequence, or a refusal with its notice
//   statistics panel: text -> parts between separators (a comma separates or groups
//       thousands, decided for the whole text) -> each number in the form the list
//       holds when it is typed, the rest counted as skipped
//
// Numbers come out in the keypad's own form: 1.5E3 is typed as 1 . 5 Exp 3 and shows
// 1.5e+3, 1,234.5 is typed as 1 2 3 4 . 5. The notices are Chinese; paste_plan.cpp
// writes the calculator panel's, paste_statistics.cpp the statistics panel's.

#include "keys/keypad_key.h"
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
// paste; an arithmetic text is an expression paste, typed key by key. A number's
// integer digits may be grouped by thousands commas (1,234,567.5, read as
// paste_text::read_number says), which are not typed; any other comma is refused as a
// character the keypad does not know. A text whose meaning under the keypad's rules
// differs from its usual reading is refused.
[[nodiscard]] calculator_paste plan_calculator_paste(std::string_view text);

struct statistics_paste {
    std::vector<std::string> numbers;  // each as the list holds it when typed, to add in order
    // Parts that are no number, or a number the list does not take (more than four
    // exponent digits, digits beyond the list's bound, a European 1.234,50).
    std::size_t skipped = 0;
    // Commas read as separators that could also have been read within a number: one
    // followed by exactly three digits (1,234 in a comma-separated text), or the decimal
    // comma of a European number (1.234,50).
    std::size_t unclear_commas = 0;
    bool truncated = false;  // more than statistics_paste_max_numbers: the rest are not taken
};

// The numbers of a text separated by line breaks, blanks, tabs, semicolons and commas,
// where a comma may also group a number's thousands. What a spreadsheet user copies
// decides how commas are read:
// - a column or row copied from a spreadsheet shows its numbers grouped (1,234.50)
//   and separated by line breaks and tabs;
// - a CSV text separates its values by commas, and quotes a number it groups;
// so a text is read as one or the other, as a whole, never line by line (a CSV row
// 1,100,250 under a header id,qty,price is three values, not 1100250).
//
// A text is comma-separated when a comma in it, inside a part between separators,
// does not stand between a digit and exactly three digits: the last comma of 1,234,5,
// those of 1,2,3 and 12,34, the one after the word in a,123, an empty field ",,". Then
// every comma separates values, and each that could also have grouped thousands (the
// first comma of 1,234,5, read 1 and 234) is counted as unclear. Otherwise the commas
// group thousands: 1,234.50 is one number, 1234.50, and so is 100,200,300; a part
// whose commas group badly (1234,567, 0,123, $1,234) is skipped, as any part that is no
// number.
//
// Forms with rules of their own, counted wherever they may surprise:
// - a European number, points grouping thousands and a decimal comma (1.234,50), is
//   skipped rather than read as 1.234 and 50; in a comma-separated text its comma
//   separates like the others, and is counted as unclear;
// - a comma between digits that does not group them (12,5) separates values: in CSV
//   text it always does, while a decimal comma without grouping points cannot be told
//   from it, and counting every such comma of a CSV text would make the count useless;
// - blanks always separate and never group thousands (1 234.50 is 1 and 234.50):
//   numbers typed with blanks between them are the common case (100 200 300);
// - the full-width comma always separates, like the ideographic comma: Chinese text
//   puts it between items, and no number format groups digits with it;
// - a comma at the start or the end of a part is a list's separator (1,234, 5,678 is
//   1234 and 5678) and makes no text comma-separated.
[[nodiscard]] statistics_paste plan_statistics_paste(std::string_view text);

// The notice after a paste on the statistics panel: how many numbers were added, how
// many parts were skipped, how many commas could be read two ways, and whether the
// limit cut the paste short.
[[nodiscard]] std::string statistics_paste_notice(const statistics_paste& paste);
