#pragma once
// The bounds of one evaluation, and a check of a text against them that evaluates
// nothing. A caller that builds its texts step by step (the keypad) asks before each
// step whether the text would still be evaluated, and refuses the step that would
// pass a bound, instead of finding out from a failed evaluation after the fact.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cad_cal {

// The token stacks hold this many tokens at every nesting level; the token list of a
// text holds one less, so that the end marker fits too, and no stack of the
// conversion or evaluation can overflow on a list that was accepted.
inline constexpr std::size_t token_stack_capacity = 2000;
inline constexpr std::size_t token_list_capacity = token_stack_capacity - 1;
// Bytes of one working text (after blanks go and the operator words shrink). Far more
// than a full token list of the numbers the keypad writes (30 bytes at most), and
// small enough that every nested copy stays cheap.
inline constexpr std::size_t working_text_capacity = 32768;
// A number text and a name as the scan keeps them.
inline constexpr std::size_t number_scan_buffer = 135;
inline constexpr std::size_t number_text_capacity = number_scan_buffer - 1;
inline constexpr std::size_t name_capacity = 16;
// Function calls and variable references inside one another.
inline constexpr int nesting_capacity = 256;

// Which bound a text passes.
enum class limit_excess : std::uint8_t {
    working_text,  // more than working_text_capacity bytes at some level
    tokens,        // more than token_list_capacity tokens at some level
    number_text,   // a number text longer than number_text_capacity
    name,          // a name longer than name_capacity
    nesting,       // calls nested deeper than nesting_capacity
};

// Blanks out, then "mod" and "yroot" become their one-character operators: the text
// the stages read.
[[nodiscard]] std::string cleaned_text(std::string_view text);

// The first bound that evaluating text would pass, scanning as the tokenizer does
// (calls by their arguments, a signed argument as "0.0" and the sign), or nothing
// when every bound holds. Variable references count as one token each; the formulas
// they refer to were checked when they were defined.
[[nodiscard]] std::optional<limit_excess> exceeded_limit(std::string_view text);

}  // namespace cad_cal
