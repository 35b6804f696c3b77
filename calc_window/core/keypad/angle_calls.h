#pragma once
// Where an expression text calls a function whose value depends on the angle unit.
//
// The engine evaluates every call in the unit set when it evaluates, but the keys
// write a call into the expression after showing its value in the unit set then.
// When the unit changes, the calls already written must keep the values they showed:
// the keypad finds them here and writes each one's value in its place.

#include <cstddef>
#include <string_view>
#include <vector>

struct text_range {
    std::size_t start = 0;
    std::size_t end = 0;  // one past the call's closing ")"

    friend bool operator==(const text_range&, const text_range&) = default;
};

// The outermost calls of sin, cos, tan and their inverses (any letter case), left to
// right; a call with no closing ")" is not one.
[[nodiscard]] std::vector<text_range> angle_unit_calls(std::string_view text);

// Where a position of the text stands once the range has been replaced by a text of
// new_length characters: unchanged before it, shifted after it, and inside it at the
// replacement's start or, for the end of a range of text (at_end), its end.
[[nodiscard]] std::size_t position_after_replacing(std::size_t position, text_range replaced, std::size_t new_length,
                                                   bool at_end) noexcept;
