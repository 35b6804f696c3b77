#pragma once
// Decimal number texts to extended values, always with "." as the decimal point
// whatever the process locale says (Qt sets the locale from the environment).

#include "numeric.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cad_cal {

// Thrown by text_to_number; what() is the text the error box shows:
// 'TEXT' is not a valid floating point value.
class conversion_error : public std::invalid_argument {
public:
    explicit conversion_error(std::string_view text);
    [[nodiscard]] const std::string& text() const noexcept { return text_; }

private:
    std::string text_;
};

// Reads the whole of text as: digits with at most one "." (at least one digit or the
// point), then optionally "e" or "E", an optional sign and at least one digit. A text
// without any digit before the exponent (".", ".e5") is 0. A value beyond the extended
// range is an infinity; one too small for it is the nearest representable value.
// Returns nothing when the text does not match the grammar as a whole.
[[nodiscard]] std::optional<extended> parse_number_text(std::string_view text);

// A keypad number's text as the keypad reads it: the spaces around it go, then one
// optional leading sign; body is what parse_number_text reads.
struct signed_number_text {
    bool negative = false;
    std::string_view body;
};
[[nodiscard]] signed_number_text split_keypad_number(std::string_view text) noexcept;

// The keypad's conversion: spaces around the text and an optional leading sign are
// allowed; a text that does not match, or whose value overflows, throws conversion_error.
[[nodiscard]] extended text_to_number(std::string_view text);

// As text_to_number, but 0 for every text it cannot read.
[[nodiscard]] extended text_to_number_or_zero(std::string_view text) noexcept;

}  // namespace cad_cal
